#pragma once

// The Perform editor of the Actions grid: an editable combo box listing the status hot keys,
// the Groups and the key names, with the mouse position button beside it for a mouse button
// and the sound file button for "Play Sound".

#include <QStringList>
#include <QWidget>

class QToolButton;

namespace quill::gui {

class DropDownCombo;
class InPlaceLineEdit;

constexpr int kPerformVisibleItems = 20;

class PerformEditor final : public QWidget {
    Q_OBJECT
public:
    explicit PerformEditor(QWidget* AParent = nullptr);

    DropDownCombo* combo() const { return FCombo; }
    InPlaceLineEdit* lineEdit() const { return FLineEdit; }
    QToolButton* mouseCoordsButton() const { return FMouseCoordsButton; }
    QToolButton* playSoundButton() const { return FPlaySoundButton; }

    // The program's text; no change is reported.
    void load(const QString& AKeys);
    // The list anew; the text stays.
    void setEntries(const QStringList& AEntries);
    // Shows the mouse position button for a mouse button's name, the sound button for
    // "Play Sound", neither for anything else.
    void showButtons(const QString& AKeys);

signals:
    // Typed or chosen from the list.
    void keysChanged(const QString& AKeys);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void place();

    DropDownCombo* FCombo;
    InPlaceLineEdit* FLineEdit;
    QToolButton* FMouseCoordsButton;
    QToolButton* FPlaySoundButton;
    bool FLoading = false;
};

// Which button Perform text calls for: 1 mouse position, 2 sound file, 0 none.
int PerformButtonFor(const QString& AKeys);

}  // namespace quill::gui
