#include "gui/stay_on_top.h"

#include <QWidget>
#include <QWindow>

namespace quill::gui {

void SetStayOnTop(QWidget* AWindow, bool AOnTop) {
    if (!AWindow) return;
    Qt::WindowFlags flags = AWindow->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, AOnTop);
    if (AWindow->isVisible() && AWindow->windowHandle()) {
        AWindow->overrideWindowFlags(flags);
        AWindow->windowHandle()->setFlags(flags);
    } else {
        AWindow->setWindowFlags(flags);
    }
}

}  // namespace quill::gui
