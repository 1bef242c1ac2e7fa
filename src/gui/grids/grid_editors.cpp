#include "gui/grids/grid_editors.h"

#include <limits>

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyle>

#include "gui/grids/grid_cell_painter.h"

namespace quill::gui {

QValidator::State DigitsValidator::validate(QString& input, int& /*pos*/) const {
    for (QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
    }
    if (input.isEmpty()) return Acceptable;
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    return ok && value <= std::numeric_limits<std::int32_t>::max() ? Acceptable : Invalid;
}

InPlaceLineEdit::InPlaceLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        reported_ = true;
        emit userChanged(text);
    });
}

void InPlaceLineEdit::load(const QString& text) {
    // setText clears the undo history.
    setText(text);
}

bool InPlaceLineEdit::undoChange() {
    if (!isUndoAvailable()) return false;
    // Some Qt versions report an undo as an edit themselves.
    reported_ = false;
    undo();
    if (!reported_) emit userChanged(text());
    return true;
}

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {}

void DropDownCombo::showPopup() {
    if (beforePopup_) beforePopup_();
    InitComboDropDown(this, ComboDropDownWidth(this));
    QComboBox::showPopup();
}

void InitComboDropDown(QComboBox* combo, int dropDownWidth) {
    int width = dropDownWidth + 5;
    if (combo->count() > combo->maxVisibleItems()) {
        width += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    }
    if (combo->width() < width) combo->view()->setMinimumWidth(width);
}

int ComboDropDownWidth(const QComboBox* combo) {
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    return widest + 1;
}

StatusOffOnPanel::StatusOffOnPanel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
}

void StatusOffOnPanel::showStatus(int status) {
    setText(StatusText(status));
    SetEditorColours(this, StatusColour(status));
}

void StatusOffOnPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    event->accept();
}

void SetEditorColours(QWidget* editor, const QColor& background) {
    QPalette colours = editor->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        colours.setColor(role, background);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        colours.setColor(role, kGridTextColour);
    }
    editor->setPalette(colours);
}

}  // namespace quill::gui
