#pragma once

// The Group commands of the Groups box: add (button or Insert), delete (button or Ctrl+Delete,
// after a question) and duplicate with all its Actions.

#include "gui/grid_deps.h"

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
    GroupCommands(const GridDeps& ADeps, GroupsPanel& APanel) : FDeps(ADeps), FPanel(APanel) {}

    void Add(GroupAddOrigin AOrigin);
    // Asks first; No changes nothing.
    void Delete();
    void Duplicate();

private:
    void begin();
    // The Group's fields copied from the one at ASource into the one at ATarget.
    void copyGroup(int ASource, int ATarget);
    // Appends to Group ATarget a copy of every Action of Group ASource; returns how many.
    int copyActions(const std::string& ASource, const std::string& ATarget);

    const GridDeps& FDeps;
    GroupsPanel& FPanel;
};

}  // namespace quill::gui
