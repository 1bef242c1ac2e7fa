#include "gui/grid_editing.h"

#include <QApplication>

#include "gui/grid_view.h"

namespace quill::gui {

GridView* GridEditing::activeGrid() const {
    return FActive && FActive->inPlaceEditor() ? FActive.data() : nullptr;
}

void GridEditing::begin(GridView* AGrid) {
    if (FActive && FActive != AGrid) FActive->closeInPlaceEditor();
    FActive = AGrid;
}

void GridEditing::end() {
    if (FActive) FActive->closeInPlaceEditor();
}

bool GridEditing::editorHasFocus() const {
    GridView* grid = activeGrid();
    if (!grid) return false;
    QWidget* editor = grid->inPlaceEditor();
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == editor || editor->isAncestorOf(focus));
}

}  // namespace quill::gui
