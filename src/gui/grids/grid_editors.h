#pragma once

// The small in-place editors the grids share: the text edit, the digits-only rule, the
// combo box whose list is filled and widened as it drops down, and the status panel.

#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace quill::gui {

// Empty, or digits whose number fits a stored integer; pasted text is held to it too.
class DigitsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A line edit that reports the user's changes (typed, pasted, or undone with Esc), never the
// program's.
class InPlaceLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit InPlaceLineEdit(QWidget* parent = nullptr);
    // The program's text: no change is reported and there is nothing to undo.
    void load(const QString& text);
    // Esc: undoes the user's change and reports the text it restored; false when there is
    // nothing to undo.
    bool undoChange();

signals:
    void userChanged(const QString& text);

private:
    bool reported_ = false;
};

// A combo box that, before its list drops down, lets its owner fill the list and makes the
// list as wide as its widest entry.
class DropDownCombo final : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* parent = nullptr);
    void setBeforePopup(std::function<void()> hook) { beforePopup_ = std::move(hook); }
    void showPopup() override;

private:
    std::function<void()> beforePopup_;
};

// Widens a combo box's drop-down list to dropDownWidth + 5, plus a scroll bar when the list
// holds more entries than it shows at once; a combo at least that wide keeps its list width.
void InitComboDropDown(QComboBox* combo, int dropDownWidth);
// The widest entry's text width + 1.
int ComboDropDownWidth(const QComboBox* combo);

// The status editor: "Off", "On" or "?" on the status colour; a press toggles the status.
class StatusOffOnPanel final : public QLabel {
    Q_OBJECT
public:
    explicit StatusOffOnPanel(QWidget* parent = nullptr);
    void showStatus(int status);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Colours an editor's field and its text.
void SetEditorColours(QWidget* editor, const QColor& background);

}  // namespace quill::gui
