#include "gui/grids/grid_editing.h"

#include <QApplication>

#include "gui/grids/grid_view.h"

namespace quill::gui {

GridView* GridEditing::activeGrid() const {
    return active_ && active_->inPlaceEditor() ? active_.data() : nullptr;
}

void GridEditing::begin(GridView* grid) {
    if (active_ && active_ != grid) active_->closeInPlaceEditor();
    active_ = grid;
}

void GridEditing::end() {
    if (active_) active_->closeInPlaceEditor();
}

bool GridEditing::editorHasFocus() const {
    GridView* grid = activeGrid();
    if (!grid) return false;
    QWidget* editor = grid->inPlaceEditor();
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == editor || editor->isAncestorOf(focus));
}

}  // namespace quill::gui
