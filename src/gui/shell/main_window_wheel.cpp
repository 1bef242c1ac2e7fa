#include "gui/shell/main_window_wheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_view.h"

namespace quill::gui {

MainWindowWheel::MainWindowWheel(QWidget& window, std::shared_ptr<GridEditing> editing)
    : QObject(&window), window_(window), editing_(std::move(editing)) {
    // Seen before any widget gets the event; a wheel over a control never gives it the focus.
    qApp->installEventFilter(this);
    for (QWidget* child : window_.findChildren<QWidget*>()) {
        if (child->focusPolicy() == Qt::WheelFocus) child->setFocusPolicy(Qt::StrongFocus);
    }
}

bool MainWindowWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != &window_) return false;
    if (GridView* grid = editing_->editorHasFocus() ? editing_->activeGrid() : nullptr) {
        grid->moveInPlaceEdit(false, static_cast<QWheelEvent*>(event)->angleDelta().y() < 0);
    }
    return true;
}

}  // namespace quill::gui
