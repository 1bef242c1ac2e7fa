#include "gui/widgets/control_hints.h"

#include <QApplication>
#include <QEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "gui/widgets/hint_texts.h"

namespace quill::gui {

QString HintToolTip(const QString& hintText) {
    if (hintText.isEmpty()) return {};
    QTextDocument measure;
    measure.setDefaultFont(QToolTip::font());
    measure.setHtml(hintText);
    if (measure.idealWidth() <= kHintMaxWidth) return QStringLiteral("<qt>%1</qt>").arg(hintText);
    // A fixed-width table is the one width limit Qt's rich text honours in a tooltip.
    return QStringLiteral(
               "<qt><table width=\"%1\" cellspacing=\"0\" "
               "cellpadding=\"0\"><tr><td>%2</td></tr></table></qt>")
        .arg(QString::number(kHintMaxWidth), hintText);
}

void SetControlHint(QWidget* control, QStringView key) {
    if (!control) return;
    control->setToolTip(HintToolTip(GetHintText(key)));
    control->setToolTipDuration(kHintHidePause);
}

HintSwitch::HintSwitch(QWidget* window, bool shown) : QObject(window), window_(window), shown_(shown) {
    // Tooltip events go to the control under the pointer, so only the application sees them all.
    qApp->installEventFilter(this);
}

HintSwitch::~HintSwitch() {
    if (qApp) qApp->removeEventFilter(this);
}

void HintSwitch::setShown(bool shown) {
    shown_ = shown;
    if (!shown_) QToolTip::hideText();
}

bool HintSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (shown_ || event->type() != QEvent::ToolTip || !window_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == window_;
}

}  // namespace quill::gui
