#include "gui/grid_editors.h"

#include <limits>

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyle>

#include "gui/grid_cell_painter.h"

namespace quill::gui {

QValidator::State DigitsValidator::validate(QString& AInput, int& /*APos*/) const {
    for (QChar c : AInput) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
    }
    if (AInput.isEmpty()) return Acceptable;
    bool ok = false;
    const qlonglong value = AInput.toLongLong(&ok);
    return ok && value <= std::numeric_limits<std::int32_t>::max() ? Acceptable : Invalid;
}

InPlaceLineEdit::InPlaceLineEdit(QWidget* AParent) : QLineEdit(AParent) {
    setFrame(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& AText) {
        FReported = true;
        emit userChanged(AText);
    });
}

void InPlaceLineEdit::load(const QString& AText) {
    // setText clears the undo history.
    setText(AText);
}

bool InPlaceLineEdit::undoChange() {
    if (!isUndoAvailable()) return false;
    // Some Qt versions report an undo as an edit themselves.
    FReported = false;
    undo();
    if (!FReported) emit userChanged(text());
    return true;
}

DropDownCombo::DropDownCombo(QWidget* AParent) : QComboBox(AParent) {}

void DropDownCombo::showPopup() {
    if (FBeforePopup) FBeforePopup();
    InitComboDropDown(this, ComboDropDownWidth(this));
    QComboBox::showPopup();
}

void InitComboDropDown(QComboBox* ACombo, int ADropDownWidth) {
    int width = ADropDownWidth + 5;
    if (ACombo->count() > ACombo->maxVisibleItems()) {
        width += ACombo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ACombo);
    }
    if (ACombo->width() < width) ACombo->view()->setMinimumWidth(width);
}

int ComboDropDownWidth(const QComboBox* ACombo) {
    const QFontMetrics metrics(ACombo->font());
    int widest = 0;
    for (int i = 0; i < ACombo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ACombo->itemText(i)));
    return widest + 1;
}

StatusOffOnPanel::StatusOffOnPanel(QWidget* AParent) : QLabel(AParent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
}

void StatusOffOnPanel::showStatus(int AStatus) {
    setText(StatusText(AStatus));
    SetEditorColours(this, StatusColour(AStatus));
}

void StatusOffOnPanel::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() == Qt::LeftButton) emit pressed();
    AEvent->accept();
}

void SetEditorColours(QWidget* AEditor, const QColor& ABackground) {
    QPalette colours = AEditor->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        colours.setColor(role, ABackground);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        colours.setColor(role, kGridTextColour);
    }
    AEditor->setPalette(colours);
}

}  // namespace quill::gui
