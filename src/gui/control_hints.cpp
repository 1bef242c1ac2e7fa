#include "gui/control_hints.h"

#include <QApplication>
#include <QEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "gui/hint_texts.h"

namespace quill::gui {

QString HintToolTip(const QString& AHintText) {
    if (AHintText.isEmpty()) return {};
    QTextDocument measure;
    measure.setDefaultFont(QToolTip::font());
    measure.setHtml(AHintText);
    if (measure.idealWidth() <= kHintMaxWidth) return QStringLiteral("<qt>%1</qt>").arg(AHintText);
    // A fixed-width table is the one width limit Qt's rich text honours in a tooltip.
    return QStringLiteral(
               "<qt><table width=\"%1\" cellspacing=\"0\" "
               "cellpadding=\"0\"><tr><td>%2</td></tr></table></qt>")
        .arg(QString::number(kHintMaxWidth), AHintText);
}

void SetControlHint(QWidget* AControl, QStringView AKey) {
    if (!AControl) return;
    AControl->setToolTip(HintToolTip(GetHintText(AKey)));
    AControl->setToolTipDuration(kHintHidePause);
}

HintSwitch::HintSwitch(QWidget* AWindow, bool AShown) : QObject(AWindow), window_(AWindow), shown_(AShown) {
    // Tooltip events go to the control under the pointer, so only the application sees them all.
    qApp->installEventFilter(this);
}

HintSwitch::~HintSwitch() {
    if (qApp) qApp->removeEventFilter(this);
}

void HintSwitch::setShown(bool AShown) {
    shown_ = AShown;
    if (!shown_) QToolTip::hideText();
}

bool HintSwitch::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (shown_ || AEvent->type() != QEvent::ToolTip || !window_) return false;
    auto* widget = qobject_cast<QWidget*>(AWatched);
    return widget && widget->window() == window_;
}

}  // namespace quill::gui
