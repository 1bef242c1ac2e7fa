#include "gui/shell/main_window_splitter.h"

#include <algorithm>

#include <QSplitter>
#include <QToolButton>

#include "config/settings_io_quillane.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/main_window_ui.h"

namespace quill::gui {

GridPanelsLayout::GridPanelsLayout(QSplitter& splitter, GroupsPanel& groups, ActionsPanel& actions,
                                   TSettingsIO_Quillane& settings, QObject* parent)
    : QObject(parent), splitter_(splitter), groups_(groups), actions_(actions), settings_(settings) {
    actions_.setMinimumHeight(kMinActionsHeight);
    connect(groups_.collapseButton(), &QToolButton::clicked, this, &GridPanelsLayout::GroupsVisibleClick);
    connect(actions_.collapseButton(), &QToolButton::clicked, this, &GridPanelsLayout::SendsVisibleClick);
    connect(&splitter_, &QSplitter::splitterMoved, this, &GridPanelsLayout::SplitterMoved);
}

void GridPanelsLayout::ApplySettings() {
    if (settings_.ProfilesGroupClosed()) {
        SetGroupsPanelOpen(false, false, true);
    } else if (settings_.ProfilesGroupHeight() != 0) {
        setGroupsHeight(settings_.ProfilesGroupHeight());
    }
    if (settings_.SendsGroupClosed()) SetActionsPanelOpen(false, false);
}

void GridPanelsLayout::SetGroupsPanelOpen(bool open, bool storeHeight, bool refreshOrder) {
    if (open) {
        groups_.showPanelContents(true);
        groups_.setMaximumHeight(QWIDGETSIZE_MAX);
        setGroupsHeight(settings_.ProfilesGroupHeight() > 0 ? settings_.ProfilesGroupHeight()
                                                            : kSplitterMinSize);
        setSplitterActive(true);
    } else {
        if (storeHeight) settings_.SetProfilesGroupHeight(groups_.height());
        groups_.showPanelContents(false);
        groups_.setMaximumHeight(kCollapsedPanelHeight);
        setGroupsHeight(kCollapsedPanelHeight);
        setSplitterActive(false);
    }
    groupsOpen_ = open;
    settings_.SetProfilesGroupClosed(!open);
    if (refreshOrder) {
        groups_.collapseButton()->lower();
        groups_.collapseButton()->raise();
    }
}

void GridPanelsLayout::SetActionsPanelOpen(bool open, bool storeHeight) {
    if (open) {
        actions_.showPanelContents(true);
        actions_.setMaximumHeight(QWIDGETSIZE_MAX);
        actions_.setMinimumHeight(kMinActionsHeight);
        // The Groups box gives way so that the Actions box keeps its least height.
        const int largest = std::max(total() - kMinActionsHeight, 0);
        if (settings_.ProfilesGroupHeight() > largest) settings_.SetProfilesGroupHeight(largest);
        setGroupsHeight(settings_.ProfilesGroupHeight());
        setSplitterActive(true);
    } else {
        if (storeHeight) settings_.SetProfilesGroupHeight(groups_.height());
        actions_.showPanelContents(false);
        actions_.setMinimumHeight(kCollapsedPanelHeight);
        actions_.setMaximumHeight(kCollapsedPanelHeight);
        setGroupsHeight(total() - kCollapsedPanelHeight);
        setSplitterActive(false);
    }
    actionsOpen_ = open;
    settings_.SetSendsGroupClosed(!open);
}

void GridPanelsLayout::GroupsVisibleClick() {
    // Both panels are never collapsed at once.
    if (groupsOpen_ && !actionsOpen_) SetActionsPanelOpen(true, true);
    groups_.EndInPlaceEdit();
    SetGroupsPanelOpen(!groupsOpen_, true, false);
}

void GridPanelsLayout::SendsVisibleClick() {
    if (actionsOpen_ && !groupsOpen_) SetGroupsPanelOpen(true, true, true);
    groups_.EndInPlaceEdit();
    SetActionsPanelOpen(!actionsOpen_, true);
}

void GridPanelsLayout::SplitterMoved() {
    groups_.EndInPlaceEdit();
    // A drag leaves both boxes the splitter's minimum; only a smaller window takes the Actions
    // box below it.
    const int all = total();
    if (all >= 2 * kSplitterMinSize) {
        const int groups = std::clamp(splitter_.sizes().value(0), kSplitterMinSize, all - kSplitterMinSize);
        if (groups != splitter_.sizes().value(0)) splitter_.setSizes({groups, all - groups});
    }
    settings_.SetProfilesGroupHeight(groups_.height());
}

void GridPanelsLayout::setGroupsHeight(int height) {
    const int all = total();
    if (all <= 0) return;
    const int groups = std::clamp(height, 0, all);
    splitter_.setSizes({groups, all - groups});
}

void GridPanelsLayout::setSplitterActive(bool active) {
    if (QSplitterHandle* handle = splitter_.handle(1)) handle->setEnabled(active);
    // On the splitter itself: the main window's sheet would win over one on the handle.
    splitter_.setStyleSheet(active ? kActiveSplitterStyle : kInactiveSplitterStyle);
}

int GridPanelsLayout::total() const {
    const QList<int> sizes = splitter_.sizes();
    return sizes.value(0) + sizes.value(1);
}

}  // namespace quill::gui
