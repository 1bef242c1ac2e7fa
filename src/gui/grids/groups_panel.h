#pragma once

// The "&Groups" box of the main window: the Groups grid with its scroll bar, the command
// buttons on its caption line, and the "When Started" options below the grid. It owns the one
// in-place editing state of both grids; the Actions box follows its selected Group.

#include <memory>
#include <string>

#include <QGroupBox>

#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_editing.h"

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
    explicit GroupsPanel(const GridDeps& deps, QWidget* parent = nullptr);
    ~GroupsPanel() override;

    GridView* groupsGrid() const { return GroupsGrid; }
    GroupsModel& model() const { return *model_; }
    GridEditing& editing() const { return *editing_; }
    // Shared with the Actions box, whichever of the two goes first.
    std::shared_ptr<GridEditing> sharedEditing() const { return editing_; }
    GroupCommands& commands() const { return *commands_; }
    WhenStartedBox* whenStarted() const { return whenStarted_; }
    ActionsPanel* actionsPanel() const { return actions_; }

    // The ID of the selected Group; empty when there is none.
    const std::string& profileID() const { return profileID_; }
    // The index of the current row's Group, or -1.
    int currentGroup() const;

    // The Groups anew; no Group is selected until SelectGroup.
    void RefreshGroupsGrid();
    // Makes the Group at index (0-based; clamped to the list) current and shows its Actions.
    void SelectGroup(int index);
    // Hides the in-place editor of either grid.
    void EndInPlaceEdit();
    // After a reset, open or import: the "When Started" controls from the configuration, the
    // Groups anew with the first selected, both grids at their first column.
    void ShowConfiguration();
    void UpdateGroupDelayControls();
    // After an import without Groups: the three "When Started" values an import may bring.
    void ShowImportedSettings();
    // The name of the first Group into its editor (a new configuration).
    void EditFirstGroupName();
    // Groups an import or the wizard appended: shown, the last selected, nothing edited.
    void ShowAddedGroups();
    // Rows are added by an import or the wizard: no cell opens its editor meanwhile.
    void setImporting(bool importing) { editing_->setImporting(importing); }

    // Both grids show the engine's state anew (sending began or ended).
    void RepaintGrids();
    // A status hot key changed the run-time status of the Group at index.
    void RefreshStatusCell(int index);
    // The engine's word on the status hot keys button (disabled while sending).
    void setHotKeyEditorEnabled(bool enabled);
    // A configuration is open (or not): the grid and the add button, and with them the others.
    void SetConfigurationEnabled(bool enabled);

    // Collapsing: the buttons, the grid and the "When Started" box shown or hidden.
    QToolButton* collapseButton() const { return GroupsVisible; }
    void showPanelContents(bool open);

    QToolButton* GroupsAdd;
    QToolButton* GroupsDelete;
    QToolButton* GroupsDuplicate;
    QToolButton* GroupsHotKeys;
    QToolButton* GroupsVisible;

signals:
    // Some Group's Active changed, or the list did: the start button follows.
    void activeGroupsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ActionsPanel;
    void attachActions(ActionsPanel* actions) { actions_ = actions; }

    void currentRowChanged(int row);
    void rowMoveRequested(int from, int to);
    void openDialog(const std::function<void(int)>& opener, int row);
    void updateButtons();

    GridDeps deps_;
    std::shared_ptr<GridEditing> editing_;
    GroupsModel* model_;
    GridView* GroupsGrid;
    GridDelegate* delegate_;
    QScrollBar* GroupsScrollBar;
    WhenStartedBox* whenStarted_;
    std::unique_ptr<GroupCommands> commands_;
    ActionsPanel* actions_ = nullptr;
    std::string profileID_;
    bool configurationEnabled_ = true;
    bool hotKeyEditorAllowed_ = true;
};

}  // namespace quill::gui
