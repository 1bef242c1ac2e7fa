#pragma once

// The Action commands of the Actions box: add (button or Insert), delete (button or
// Ctrl+Delete, after a question) and duplicate; and the two buttons of the Perform editor,
// the mouse position and the sound file.

#include <string>

#include "gui/grids/grid_deps.h"

class QWidget;

namespace quill {
class TSettingsIO_User;
}

namespace quill::gui {

class ActionsPanel;
class GroupsPanel;

enum class ActionAddOrigin {
    // Appended; the last row becomes current unless rows are being imported.
    Button,
    // Inserted before the current row's Action.
    InsertKey,
};

class ActionCommands {
public:
    ActionCommands(const GridDeps& deps, ActionsPanel& panel, GroupsPanel& groups)
        : deps_(deps), panel_(panel), groups_(groups) {}

    // With no Group selected, a Group is added first.
    void Add(ActionAddOrigin origin);
    // Asks first; No changes nothing.
    void Delete();
    void Duplicate();

    // The mouse position dialog for the Action at row, opened over button.
    void PickMousePosition(int row, QWidget* button);
    // The sound file dialog for the Action at row.
    void PickSoundFile(int row);

private:
    void begin();

    const GridDeps& deps_;
    ActionsPanel& panel_;
    GroupsPanel& groups_;
};

// The fields a duplicate takes from its source: occurrence source of Group sourceID into
// occurrence target of Group targetID.
void CopyAction(TSettingsIO_User& configuration, const std::string& sourceID, int source,
                const std::string& targetID, int target);

}  // namespace quill::gui
