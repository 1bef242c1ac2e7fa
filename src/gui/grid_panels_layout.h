#pragma once

// The Groups and Actions boxes in the main window's splitter: collapsing either to its caption
// strip (never both at once), opening it again at the remembered height, and the splitter's
// look and the stored height while a panel is collapsed.

#include <QObject>

class QSplitter;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class ActionsPanel;
class GroupsPanel;

// The height of a collapsed box: its caption strip.
constexpr int kCollapsedPanelHeight = 20;

class GridPanelsLayout final : public QObject {
    Q_OBJECT
public:
    // ASplitter holds AGroups above AActions.
    GridPanelsLayout(QSplitter& ASplitter, GroupsPanel& AGroups, ActionsPanel& AActions,
                     TSettingsIO_Quillane& ASettings, QObject* AParent = nullptr);

    // At start-up: the panels the settings say are collapsed are collapsed, without storing
    // a height; the Groups box otherwise takes the stored height.
    void ApplySettings();

    void SetGroupsPanelOpen(bool AOpen, bool AStoreHeight, bool ARefreshOrder);
    void SetActionsPanelOpen(bool AOpen, bool AStoreHeight);
    // The collapse buttons.
    void GroupsVisibleClick();
    void SendsVisibleClick();
    // The user moved the splitter.
    void SplitterMoved();

    bool groupsOpen() const { return FGroupsOpen; }
    bool actionsOpen() const { return FActionsOpen; }

private:
    void setGroupsHeight(int AHeight);
    void setSplitterActive(bool AActive);
    int total() const;

    QSplitter& FSplitter;
    GroupsPanel& FGroups;
    ActionsPanel& FActions;
    TSettingsIO_Quillane& FSettings;
    bool FGroupsOpen = true;
    bool FActionsOpen = true;
};

}  // namespace quill::gui
