#pragma once

// The Group commands of the Groups box: add (button or Insert), delete (button or Ctrl+Delete,
// after a question) and duplicate with all its Actions.

#include "gui/grids/grid_deps.h"

namespace quill::gui {

class GroupsPanel;

enum class GroupAddOrigin {
    // Appended, then given one Action as the Actions add button gives it.
    Button,
    // Inserted at the current row, then given one Action.
    InsertKey,
    // Appended for the Actions add button (or an import), which adds the Actions itself.
    ForActions,
};

class GroupCommands {
public:
    GroupCommands(const GridDeps& deps, GroupsPanel& panel) : deps_(deps), panel_(panel) {}

    void Add(GroupAddOrigin origin);
    // Asks first; No changes nothing.
    void Delete();
    void Duplicate();

private:
    void begin();
    // The Group's fields copied from the one at source into the one at target.
    void copyGroup(int source, int target);
    // Appends to Group target a copy of every Action of Group source; returns how many.
    int copyActions(const std::string& source, const std::string& target);

    const GridDeps& deps_;
    GroupsPanel& panel_;
};

}  // namespace quill::gui
