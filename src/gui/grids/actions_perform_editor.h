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
    explicit PerformEditor(QWidget* parent = nullptr);

    DropDownCombo* combo() const { return combo_; }
    InPlaceLineEdit* lineEdit() const { return lineEdit_; }
    QToolButton* mouseCoordsButton() const { return mouseCoordsButton_; }
    QToolButton* playSoundButton() const { return playSoundButton_; }

    // The program's text; no change is reported.
    void load(const QString& keys);
    // The list anew; the text stays.
    void setEntries(const QStringList& entries);
    // Shows the mouse position button for a mouse button's name, the sound button for
    // "Play Sound", neither for anything else.
    void showButtons(const QString& keys);

signals:
    // Typed or chosen from the list.
    void keysChanged(const QString& keys);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    DropDownCombo* combo_;
    InPlaceLineEdit* lineEdit_;
    QToolButton* mouseCoordsButton_;
    QToolButton* playSoundButton_;
    bool loading_ = false;
};

// Which button Perform text calls for: 1 mouse position, 2 sound file, 0 none.
int PerformButtonFor(const QString& keys);

}  // namespace quill::gui
