#include "gui/widgets/spin_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/int_parse.h"

namespace quill::gui {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {}

std::optional<int> SpinEdit::integer() const {
    return TryStrToInt(lineEdit()->text().trimmed().toStdString());
}

void SpinEdit::setInteger(int value) {
    setValue(value);
    lineEdit()->setText(QString::number(value));
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // The spin box would put its last value back before the dialog's default button sees Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !integer()) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    if (integer()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // Only the text field hears of it: the spin box would correct the text.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

}  // namespace quill::gui
