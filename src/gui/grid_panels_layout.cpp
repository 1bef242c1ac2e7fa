#include "gui/grid_panels_layout.h"

#include <algorithm>

#include <QSplitter>
#include <QToolButton>

#include "config/settings_io_quillane.h"
#include "gui/actions_panel.h"
#include "gui/groups_panel.h"
#include "gui/main_window_ui.h"

namespace quill::gui {

GridPanelsLayout::GridPanelsLayout(QSplitter& ASplitter, GroupsPanel& AGroups, ActionsPanel& AActions,
                                   TSettingsIO_Quillane& ASettings, QObject* AParent)
    : QObject(AParent), FSplitter(ASplitter), FGroups(AGroups), FActions(AActions), FSettings(ASettings) {
    FActions.setMinimumHeight(kMinActionsHeight);
    connect(FGroups.collapseButton(), &QToolButton::clicked, this, &GridPanelsLayout::GroupsVisibleClick);
    connect(FActions.collapseButton(), &QToolButton::clicked, this, &GridPanelsLayout::SendsVisibleClick);
    connect(&FSplitter, &QSplitter::splitterMoved, this, &GridPanelsLayout::SplitterMoved);
}

void GridPanelsLayout::ApplySettings() {
    if (FSettings.ProfilesGroupClosed()) {
        SetGroupsPanelOpen(false, false, true);
    } else if (FSettings.ProfilesGroupHeight() != 0) {
        setGroupsHeight(FSettings.ProfilesGroupHeight());
    }
    if (FSettings.SendsGroupClosed()) SetActionsPanelOpen(false, false);
}

void GridPanelsLayout::SetGroupsPanelOpen(bool AOpen, bool AStoreHeight, bool ARefreshOrder) {
    if (AOpen) {
        FGroups.showPanelContents(true);
        FGroups.setMaximumHeight(QWIDGETSIZE_MAX);
        setGroupsHeight(FSettings.ProfilesGroupHeight() > 0 ? FSettings.ProfilesGroupHeight()
                                                            : kSplitterMinSize);
        setSplitterActive(true);
    } else {
        if (AStoreHeight) FSettings.SetProfilesGroupHeight(FGroups.height());
        FGroups.showPanelContents(false);
        FGroups.setMaximumHeight(kCollapsedPanelHeight);
        setGroupsHeight(kCollapsedPanelHeight);
        setSplitterActive(false);
    }
    FGroupsOpen = AOpen;
    FSettings.SetProfilesGroupClosed(!AOpen);
    if (ARefreshOrder) {
        FGroups.collapseButton()->lower();
        FGroups.collapseButton()->raise();
    }
}

void GridPanelsLayout::SetActionsPanelOpen(bool AOpen, bool AStoreHeight) {
    if (AOpen) {
        FActions.showPanelContents(true);
        FActions.setMaximumHeight(QWIDGETSIZE_MAX);
        FActions.setMinimumHeight(kMinActionsHeight);
        // The Groups box gives way so that the Actions box keeps its least height.
        const int largest = std::max(total() - kMinActionsHeight, 0);
        if (FSettings.ProfilesGroupHeight() > largest) FSettings.SetProfilesGroupHeight(largest);
        setGroupsHeight(FSettings.ProfilesGroupHeight());
        setSplitterActive(true);
    } else {
        if (AStoreHeight) FSettings.SetProfilesGroupHeight(FGroups.height());
        FActions.showPanelContents(false);
        FActions.setMinimumHeight(kCollapsedPanelHeight);
        FActions.setMaximumHeight(kCollapsedPanelHeight);
        setGroupsHeight(total() - kCollapsedPanelHeight);
        setSplitterActive(false);
    }
    FActionsOpen = AOpen;
    FSettings.SetSendsGroupClosed(!AOpen);
}

void GridPanelsLayout::GroupsVisibleClick() {
    // Both panels are never collapsed at once.
    if (FGroupsOpen && !FActionsOpen) SetActionsPanelOpen(true, true);
    FGroups.EndInPlaceEdit();
    SetGroupsPanelOpen(!FGroupsOpen, true, false);
}

void GridPanelsLayout::SendsVisibleClick() {
    if (FActionsOpen && !FGroupsOpen) SetGroupsPanelOpen(true, true, true);
    FGroups.EndInPlaceEdit();
    SetActionsPanelOpen(!FActionsOpen, true);
}

void GridPanelsLayout::SplitterMoved() {
    FGroups.EndInPlaceEdit();
    FSettings.SetProfilesGroupHeight(FGroups.height());
}

void GridPanelsLayout::setGroupsHeight(int AHeight) {
    const int all = total();
    if (all <= 0) return;
    const int groups = std::clamp(AHeight, 0, all);
    FSplitter.setSizes({groups, all - groups});
}

void GridPanelsLayout::setSplitterActive(bool AActive) {
    if (QSplitterHandle* handle = FSplitter.handle(1)) {
        handle->setEnabled(AActive);
        handle->setStyleSheet(AActive ? QStringLiteral("background: black;")
                                      : QStringLiteral("background: #333333;"));
    }
}

int GridPanelsLayout::total() const {
    const QList<int> sizes = FSplitter.sizes();
    return sizes.value(0) + sizes.value(1);
}

}  // namespace quill::gui
