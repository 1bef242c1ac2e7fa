#include "gui/widgets/compact_layout.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace quill::gui {
namespace {

constexpr int kWindowMargin = 6;
constexpr int kBoxMargin = 4;
constexpr int kSpacing = 2;
// Above the text's height: room for the style's frame, and no more.
constexpr int kControlPadding = 7;

void tighten(QLayout* layout, int margin) {
    QMargins m = layout->contentsMargins();
    m = QMargins(std::min(m.left(), margin), std::min(m.top(), margin), std::min(m.right(), margin),
                 std::min(m.bottom(), margin));
    layout->setContentsMargins(m);
    if (layout->spacing() > kSpacing) layout->setSpacing(kSpacing);
}

}  // namespace

void UseDesignedFont(QWidget* widget) {
    QFont font = widget->font();
    if (font.pointSizeF() > kDesignedPointSize) {
        font.setPointSizeF(kDesignedPointSize);
        widget->setFont(font);
    }
}

void UseCompactLayout(QWidget* dialog) {
    UseDesignedFont(dialog);
    for (QLayout* layout : dialog->findChildren<QLayout*>())
        tighten(layout, layout->parent() == dialog ? kWindowMargin : kBoxMargin);
    // One line of text high: the stock style pads edits and buttons for larger fonts.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QPushButton*>(control)) {
            const int height = control->fontMetrics().height() + kControlPadding;
            if (control->maximumHeight() > height) control->setMaximumHeight(height);
        }
    }
}

}  // namespace quill::gui
