#pragma once

// The Action commands of the Actions box: add (button or Insert), delete (button or
// Ctrl+Delete, after a question) and duplicate; and the two buttons of the Perform editor,
// the mouse position and the sound file.

#include <string>

#include "gui/grid_deps.h"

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
    ActionCommands(const GridDeps& ADeps, ActionsPanel& APanel, GroupsPanel& AGroups)
        : FDeps(ADeps), FPanel(APanel), FGroups(AGroups) {}

    // With no Group selected, a Group is added first.
    void Add(ActionAddOrigin AOrigin);
    // Asks first; No changes nothing.
    void Delete();
    void Duplicate();

    // The mouse position dialog for the Action at ARow, opened over AButton.
    void PickMousePosition(int ARow, QWidget* AButton);
    // The sound file dialog for the Action at ARow.
    void PickSoundFile(int ARow);

private:
    void begin();

    const GridDeps& FDeps;
    ActionsPanel& FPanel;
    GroupsPanel& FGroups;
};

// The fields a duplicate takes from its source: occurrence ASource of Group ASourceID into
// occurrence ATarget of Group ATargetID.
void CopyAction(TSettingsIO_User& AConfiguration, const std::string& ASourceID, int ASource,
                const std::string& ATargetID, int ATarget);

}  // namespace quill::gui
