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
    explicit ActivateOnEditor(QWidget* parent = nullptr);

    DropDownCombo* combo() const { return combo_; }
    InPlaceLineEdit* numberEdit() const { return numberEdit_; }
    QToolButton* pixelButton() const { return pixelButton_; }
    QToolButton* areaScanButton() const { return areaScanButton_; }

    // Shows the accessory of kind: the number edit (loaded with number and focused), the
    // trigger pixel or the area scan button, or none; hides the others.
    void showExtras(int kind, const QString& number);
    void hideExtras();
    bool areaScanButtonShown() const;

signals:
    // The user picked a kind from the list.
    void kindChosen(int kind);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeExtras();
    int comboWidth() const;

    DropDownCombo* combo_;
    InPlaceLineEdit* numberEdit_;
    QToolButton* pixelButton_;
    QToolButton* areaScanButton_;
};

}  // namespace quill::gui
