#pragma once

// The "&Actions" box of the main window: the Actions grid of the Group selected in the Groups
// box, its scroll bar and the command buttons on its caption line.

#include <memory>

#include <QGroupBox>

#include "gui/grids/grid_deps.h"

class QScrollBar;
class QToolButton;

namespace quill::gui {

class ActionCommands;
class ActionsModel;
class GridDelegate;
class GridEditing;
class GridView;
class GroupsPanel;

class ActionsPanel final : public QGroupBox {
    Q_OBJECT
public:
    ActionsPanel(const GridDeps& deps, GroupsPanel& groups, QWidget* parent = nullptr);
    ~ActionsPanel() override;

    GridView* sendGrid() const { return SendGrid; }
    ActionsModel& model() const { return *model_; }
    ActionCommands& commands() const { return *commands_; }

    // The row of the current Action, or -1.
    int currentAction() const;
    // The Actions of the selected Group anew.
    void RefreshActionsGrid();
    // The last row becomes current, which opens its editor.
    void SelectLastAction();
    // The Perform list of an open editor anew (a file was opened, the hot keys changed); the
    // list is filled anew whenever it drops down as well.
    void FillKeyLists();
    void RepaintGrid();
    void SetConfigurationEnabled(bool enabled);

    // Collapsing: the buttons and the grid shown or hidden.
    QToolButton* collapseButton() const { return SendsVisible; }
    void showPanelContents(bool open);

    QToolButton* SendAdd;
    QToolButton* SendDelete;
    QToolButton* SendDuplicate;
    QToolButton* SendsVisible;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowMoveRequested(int from, int to);
    void updateButtons();

    friend class GroupsPanel;

    GridDeps deps_;
    GroupsPanel& groups_;
    std::shared_ptr<GridEditing> editing_;
    bool groupsGone_ = false;
    ActionsModel* model_;
    GridView* SendGrid;
    GridDelegate* delegate_;
    QScrollBar* SendScrollBar;
    std::unique_ptr<ActionCommands> commands_;
    bool configurationEnabled_ = true;
};

}  // namespace quill::gui
