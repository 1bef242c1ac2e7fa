#include "gui/groups_panel.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_user.h"
#include "gui/actions_panel.h"
#include "gui/control_hints.h"
#include "gui/grid_delegate.h"
#include "gui/grid_header_buttons.h"
#include "gui/grid_view.h"
#include "gui/group_commands.h"
#include "gui/groups_model.h"
#include "gui/groups_when_started.h"

namespace quill::gui {

GroupsPanel::GroupsPanel(const GridDeps& ADeps, QWidget* AParent)
    : QGroupBox(QStringLiteral("&Groups"), AParent),
      GroupsAdd(MakeHeaderButton(this, "GroupsAdd", QStringLiteral("+"), u"GroupAdd")),
      GroupsDelete(MakeHeaderButton(this, "GroupsDelete", QStringLiteral("\u2212"), u"GroupDelete")),
      GroupsDuplicate(MakeHeaderButton(this, "GroupsDuplicate", QStringLiteral("\u2750"), u"GroupDuplicate")),
      GroupsHotKeys(MakeHeaderButton(this, "GroupsHotKeys", QStringLiteral("\u2328"), u"")),
      GroupsVisible(MakeHeaderButton(this, "GroupsVisible", QString(), u"")),
      FDeps(ADeps),
      FEditing(std::make_shared<GridEditing>()),
      FModel(new GroupsModel(FDeps.configuration, FDeps.engine, FDeps.platform.screen)),
      GroupsGrid(new GridView(*FModel, *FEditing, GroupsColSizes)),
      GroupsScrollBar(new QScrollBar(Qt::Vertical)),
      FWhenStarted(new WhenStartedBox(FDeps.configuration, FDeps.settings, FDeps.stopSending)),
      FCommands(std::make_unique<GroupCommands>(FDeps, *this)) {
    setObjectName(QStringLiteral("GroupsGroup"));
    // The model goes with its grid, never before it.
    FModel->setParent(GroupsGrid);
    GroupsGrid->setObjectName(QStringLiteral("GroupsGrid"));
    GroupsScrollBar->setObjectName(QStringLiteral("GroupsScrollBar"));
    SetControlHint(GroupsGrid, u"Groups");
    SetArrowGlyph(GroupsVisible, true);

    GridEditorHooks hooks;
    if (FDeps.dialogs.triggerPixels) {
        hooks.triggerPixels = [this](int ARow) { openDialog(FDeps.dialogs.triggerPixels, ARow); };
    }
    if (FDeps.dialogs.areaScan)
        hooks.areaScan = [this](int ARow) { openDialog(FDeps.dialogs.areaScan, ARow); };
    hooks.activeChanged = [this] { emit activeGroupsChanged(); };
    FDelegate = new GridDelegate(*GroupsGrid, FDeps.platform.screen, std::move(hooks));
    GroupsGrid->setItemDelegate(FDelegate);
    GroupsGrid->attachScrollBar(GroupsScrollBar);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 4);
    column->setSpacing(4);
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    gridRow->addWidget(GroupsGrid, 1);
    gridRow->addWidget(GroupsScrollBar);
    column->addLayout(gridRow, 1);
    column->addWidget(FWhenStarted);

    connect(GroupsGrid, &GridView::currentRowChanged, this, &GroupsPanel::currentRowChanged);
    connect(GroupsGrid, &GridView::rowMoveRequested, this, &GroupsPanel::rowMoveRequested);
    connect(GroupsGrid, &GridView::insertRequested, this,
            [this] { FCommands->Add(GroupAddOrigin::InsertKey); });
    connect(GroupsGrid, &GridView::deleteRequested, this, [this] { FCommands->Delete(); });
    connect(GroupsAdd, &QToolButton::clicked, this, [this] { FCommands->Add(GroupAddOrigin::Button); });
    connect(GroupsDelete, &QToolButton::clicked, this, [this] { FCommands->Delete(); });
    connect(GroupsDuplicate, &QToolButton::clicked, this, [this] { FCommands->Duplicate(); });
    connect(GroupsHotKeys, &QToolButton::clicked, this, [this] {
        if (!FDeps.dialogs.statusHotKeys) return;
        FDeps.dialogs.statusHotKeys();
        if (FActions) FActions->FillKeyLists();
    });
    updateButtons();
}

GroupsPanel::~GroupsPanel() {
    // The editor's callbacks reach the panels; it goes before them.
    FEditing->end();
    if (FActions) FActions->FGroupsGone = true;
}

int GroupsPanel::currentGroup() const {
    if (!FModel->hasItems()) return -1;
    const QModelIndex current = GroupsGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GroupsPanel::RefreshGroupsGrid() {
    FProfileID.clear();
    emit activeGroupsChanged();
    FModel->refresh();
    updateButtons();
    GroupsGrid->syncScrollBar();
}

void GroupsPanel::SelectGroup(int AIndex) {
    const int count = FModel->itemCount();
    const int index = std::clamp(AIndex, 0, std::max(count - 1, 0));
    FProfileID = FModel->profileID(index);
    if (FActions) FActions->RefreshActionsGrid();
    if (count > 0) GroupsGrid->selectCell(index, GroupsGrid->currentColumnOrLast());
}

void GroupsPanel::EndInPlaceEdit() {
    FEditing->end();
    GroupsGrid->viewport()->update();
}

void GroupsPanel::ShowConfiguration() {
    FWhenStarted->ShowConfiguration();
    RefreshGroupsGrid();
    GroupsGrid->setCurrentColumn(0);
    if (FActions) FActions->sendGrid()->setCurrentColumn(0);
    SelectGroup(0);
}

void GroupsPanel::UpdateGroupDelayControls() {
    FWhenStarted->UpdateGroupDelayControls();
}

void GroupsPanel::EditFirstGroupName() {
    if (!FModel->hasItems()) return;
    GroupsGrid->selectCell(0, 0);
    GroupsGrid->beginInPlaceEdit();
}

void GroupsPanel::ShowAddedGroups() {
    EndInPlaceEdit();
    RefreshGroupsGrid();
    const int last = FModel->itemCount() - 1;
    FProfileID = FModel->profileID(last);
    if (FActions) FActions->RefreshActionsGrid();
    if (last >= 0) GroupsGrid->setCurrentQuietly(last, GroupsGrid->currentColumnOrLast());
}

void GroupsPanel::RepaintGrids() {
    FModel->repaintAll();
    FDelegate->refreshStatusEditor();
    if (FActions) FActions->RepaintGrid();
}

void GroupsPanel::RefreshStatusCell(int AIndex) {
    FModel->repaintRow(AIndex);
    FDelegate->refreshStatusEditor();
}

void GroupsPanel::setHotKeyEditorEnabled(bool AEnabled) {
    FHotKeyEditorAllowed = AEnabled;
    updateButtons();
}

void GroupsPanel::SetConfigurationEnabled(bool AEnabled) {
    FConfigurationEnabled = AEnabled;
    if (!AEnabled) EndInPlaceEdit();
    GroupsAdd->setEnabled(AEnabled);
    GroupsGrid->setEnabled(AEnabled);
    updateButtons();
    if (FActions) FActions->SetConfigurationEnabled(AEnabled);
}

void GroupsPanel::showPanelContents(bool AOpen) {
    for (QWidget* widget : {static_cast<QWidget*>(GroupsAdd), static_cast<QWidget*>(GroupsDelete),
                            static_cast<QWidget*>(GroupsDuplicate), static_cast<QWidget*>(GroupsHotKeys),
                            static_cast<QWidget*>(GroupsGrid), static_cast<QWidget*>(GroupsScrollBar),
                            static_cast<QWidget*>(FWhenStarted)}) {
        widget->setVisible(AOpen);
    }
    GroupsScrollBar->setEnabled(AOpen);
    SetArrowGlyph(GroupsVisible, AOpen);
    // The collapse button stays on the caption line, above the box's other children.
    GroupsVisible->lower();
    GroupsVisible->raise();
}

void GroupsPanel::resizeEvent(QResizeEvent* AEvent) {
    QGroupBox::resizeEvent(AEvent);
    PlaceHeaderButtons(this, GroupsAdd, GroupsDelete, GroupsDuplicate, GroupsHotKeys, GroupsVisible);
}

void GroupsPanel::currentRowChanged(int ARow) {
    const std::string id = FModel->profileID(ARow);
    if (id == FProfileID) return;
    FProfileID = id;
    if (FActions) FActions->RefreshActionsGrid();
}

void GroupsPanel::rowMoveRequested(int AFrom, int ATo) {
    if (!FModel->hasItems()) return;
    if (FDeps.stopSending) FDeps.stopSending();
    FModel->moveItem(AFrom, ATo);
    GroupsGrid->syncScrollBar();
    FDeps.configuration.SetModified(true);
}

void GroupsPanel::openDialog(const std::function<void(int)>& AOpener, int ARow) {
    if (!FDeps.restoreSendToWindow || FDeps.restoreSendToWindow() == kNoWindow) return;
    AOpener(ARow);
    FModel->repaintRow(ARow);
}

void GroupsPanel::updateButtons() {
    const bool groups = FConfigurationEnabled && FModel->hasItems();
    GroupsDelete->setEnabled(groups);
    GroupsDuplicate->setEnabled(groups);
    const bool hotKeysAvailable = bool(FDeps.dialogs.statusHotKeys);
    GroupsHotKeys->setEnabled(groups && FHotKeyEditorAllowed && hotKeysAvailable);
    if (hotKeysAvailable) {
        SetControlHint(GroupsHotKeys, u"StatusHotkeysButton");
    } else {
        GroupsHotKeys->setToolTip(QStringLiteral("The Status Hot Keys editor is not available yet."));
    }
}

}  // namespace quill::gui
