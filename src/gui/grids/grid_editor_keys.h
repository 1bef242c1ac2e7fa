#pragma once

// The keys and the wheel while an in-place editor has the focus, one set for every editor of
// both grids: Up and Down move by row, Tab and Enter by column, Insert and Ctrl+Delete run the
// grid's commands, Esc undoes or ends the editing, and typed characters are held to what the
// editor accepts.

class QEvent;
class QObject;
class QWidget;

namespace quill::gui {

class GridView;
struct TGlobal_ColInfo;

// True when the event was handled and must go no further.
bool HandleInPlaceEditorEvent(GridView& view, const TGlobal_ColInfo& column, QWidget* editor,
                              QObject* watched, QEvent* event);

}  // namespace quill::gui
