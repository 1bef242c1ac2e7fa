#pragma once

// The one in-place editor of the two grids: beginning to edit a cell of one grid ends the
// editing in the other, and an import adds rows without editing any.

#include <QPointer>

namespace quill::gui {

class GridView;

class GridEditing {
public:
    GridEditing() = default;
    GridEditing(const GridEditing&) = delete;
    GridEditing& operator=(const GridEditing&) = delete;

    // The grid whose editor is shown, if any.
    GridView* activeGrid() const;
    // grid is about to show its editor.
    void begin(GridView* grid);
    // Hides the editor of whichever grid shows one.
    void end();
    // Whether the shown editor, or a control inside it, has the keyboard focus.
    bool editorHasFocus() const;

    bool importing() const { return importing_; }
    void setImporting(bool importing) { importing_ = importing; }

private:
    QPointer<GridView> active_;
    bool importing_ = false;
};

}  // namespace quill::gui
