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
    State validate(QString& AInput, int& APos) const override;
};

// A line edit that reports the user's changes (typed, pasted, or undone with Esc), never the
// program's.
class InPlaceLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit InPlaceLineEdit(QWidget* AParent = nullptr);
    // The program's text: no change is reported and there is nothing to undo.
    void load(const QString& AText);
    // Esc: undoes the user's change and reports the text it restored; false when there is
    // nothing to undo.
    bool undoChange();

signals:
    void userChanged(const QString& AText);

private:
    bool FReported = false;
};

// A combo box that, before its list drops down, lets its owner fill the list and makes the
// list as wide as its widest entry.
class DropDownCombo final : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* AParent = nullptr);
    void setBeforePopup(std::function<void()> AHook) { FBeforePopup = std::move(AHook); }
    void showPopup() override;

private:
    std::function<void()> FBeforePopup;
};

// Widens a combo box's drop-down list to ADropDownWidth + 5, plus a scroll bar when the list
// holds more entries than it shows at once; a combo at least that wide keeps its list width.
void InitComboDropDown(QComboBox* ACombo, int ADropDownWidth);
// The widest entry's text width + 1.
int ComboDropDownWidth(const QComboBox* ACombo);

// The status editor: "Off", "On" or "?" on the status colour; a press toggles the status.
class StatusOffOnPanel final : public QLabel {
    Q_OBJECT
public:
    explicit StatusOffOnPanel(QWidget* AParent = nullptr);
    void showStatus(int AStatus);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* AEvent) override;
};

// Colours an editor's field and its text.
void SetEditorColours(QWidget* AEditor, const QColor& ABackground);

}  // namespace quill::gui
