#include "gui/stay_on_top.h"

#include <QWidget>
#include <QWindow>

namespace quill::gui {

void SetStayOnTop(QWidget* window, bool onTop) {
    if (!window) return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (window->isVisible() && window->windowHandle()) {
        window->overrideWindowFlags(flags);
        window->windowHandle()->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

}  // namespace quill::gui
