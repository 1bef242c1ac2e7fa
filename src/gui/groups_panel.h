#pragma once

// The "&Groups" box of the main window: the Groups grid with its scroll bar, the command
// buttons on its caption line, and the "When Started" options below the grid. It owns the one
// in-place editing state of both grids; the Actions box follows its selected Group.

#include <memory>
#include <string>

#include <QGroupBox>

#include "gui/grid_deps.h"
#include "gui/grid_editing.h"

class QScrollBar;
class QToolButton;

namespace quill::gui {

class ActionsPanel;
class GridDelegate;
class GridView;
class GroupCommands;
class GroupsModel;
class WhenStartedBox;

class GroupsPanel final : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupsPanel(const GridDeps& ADeps, QWidget* AParent = nullptr);
    ~GroupsPanel() override;

    GridView* groupsGrid() const { return GroupsGrid; }
    GroupsModel& model() const { return *FModel; }
    GridEditing& editing() const { return *FEditing; }
    // Shared with the Actions box, whichever of the two goes first.
    std::shared_ptr<GridEditing> sharedEditing() const { return FEditing; }
    GroupCommands& commands() const { return *FCommands; }
    WhenStartedBox* whenStarted() const { return FWhenStarted; }
    ActionsPanel* actionsPanel() const { return FActions; }

    // The ID of the selected Group; empty when there is none.
    const std::string& profileID() const { return FProfileID; }
    // The index of the current row's Group, or -1.
    int currentGroup() const;

    // The Groups anew; no Group is selected until SelectGroup.
    void RefreshGroupsGrid();
    // Makes the Group at AIndex (0-based; clamped to the list) current and shows its Actions.
    void SelectGroup(int AIndex);
    // Hides the in-place editor of either grid.
    void EndInPlaceEdit();
    // After a reset, open or import: the "When Started" controls from the configuration, the
    // Groups anew with the first selected, both grids at their first column.
    void ShowConfiguration();
    void UpdateGroupDelayControls();
    // The name of the first Group into its editor (a new configuration).
    void EditFirstGroupName();
    // Groups an import or the wizard appended: shown, the last selected, nothing edited.
    void ShowAddedGroups();
    // Rows are added by an import or the wizard: no cell opens its editor meanwhile.
    void setImporting(bool AImporting) { FEditing->setImporting(AImporting); }

    // Both grids show the engine's state anew (sending began or ended).
    void RepaintGrids();
    // A status hot key changed the run-time status of the Group at AIndex.
    void RefreshStatusCell(int AIndex);
    // The engine's word on the status hot keys button (disabled while sending).
    void setHotKeyEditorEnabled(bool AEnabled);
    // A configuration is open (or not): the grid and the add button, and with them the others.
    void SetConfigurationEnabled(bool AEnabled);

    // Collapsing: the buttons, the grid and the "When Started" box shown or hidden.
    QToolButton* collapseButton() const { return GroupsVisible; }
    void showPanelContents(bool AOpen);

    QToolButton* GroupsAdd;
    QToolButton* GroupsDelete;
    QToolButton* GroupsDuplicate;
    QToolButton* GroupsHotKeys;
    QToolButton* GroupsVisible;

signals:
    // Some Group's Active changed, or the list did: the start button follows.
    void activeGroupsChanged();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    friend class ActionsPanel;
    void attachActions(ActionsPanel* AActions) { FActions = AActions; }

    void currentRowChanged(int ARow);
    void rowMoveRequested(int AFrom, int ATo);
    void openDialog(const std::function<void(int)>& AOpener, int ARow);
    void updateButtons();

    GridDeps FDeps;
    std::shared_ptr<GridEditing> FEditing;
    GroupsModel* FModel;
    GridView* GroupsGrid;
    GridDelegate* FDelegate;
    QScrollBar* GroupsScrollBar;
    WhenStartedBox* FWhenStarted;
    std::unique_ptr<GroupCommands> FCommands;
    ActionsPanel* FActions = nullptr;
    std::string FProfileID;
    bool FConfigurationEnabled = true;
    bool FHotKeyEditorAllowed = true;
};

}  // namespace quill::gui
