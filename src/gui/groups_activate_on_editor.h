#pragma once

// The Action On editor of the Groups grid: a combo box cut down to its drop-down button at the
// cell's left, and beside it the accessory of the Group's kind: the number edit of an
// interval or idle time, or the button of the trigger pixel or area scan dialog at the cell's
// right end. The cell's own painting shows through the rest.

#include <QWidget>

class QToolButton;

namespace quill::gui {

class DropDownCombo;
class InPlaceLineEdit;

constexpr int kActivateOnNumberLength = 8;

class ActivateOnEditor final : public QWidget {
    Q_OBJECT
public:
    explicit ActivateOnEditor(QWidget* AParent = nullptr);

    DropDownCombo* combo() const { return FCombo; }
    InPlaceLineEdit* numberEdit() const { return FNumberEdit; }
    QToolButton* pixelButton() const { return FPixelButton; }
    QToolButton* areaScanButton() const { return FAreaScanButton; }

    // Shows the accessory of AKind: the number edit (loaded with ANumber and focused), the
    // trigger pixel or the area scan button, or none; hides the others.
    void showExtras(int AKind, const QString& ANumber);
    void hideExtras();
    bool areaScanButtonShown() const;

signals:
    // The user picked a kind from the list.
    void kindChosen(int AKind);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void placeExtras();
    int comboWidth() const;

    DropDownCombo* FCombo;
    InPlaceLineEdit* FNumberEdit;
    QToolButton* FPixelButton;
    QToolButton* FAreaScanButton;
};

}  // namespace quill::gui
