#include "gui/grids/groups_panel.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_user.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_delegate.h"
#include "gui/grids/grid_header_buttons.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/group_commands.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_when_started.h"
#include "gui/widgets/control_hints.h"

namespace quill::gui {

GroupsPanel::GroupsPanel(const GridDeps& deps, QWidget* parent)
    : QGroupBox(QStringLiteral("&Groups"), parent),
      GroupsAdd(MakeHeaderButton(this, "GroupsAdd", QStringLiteral("+"), u"GroupAdd")),
      GroupsDelete(MakeHeaderButton(this, "GroupsDelete", QStringLiteral("\u2212"), u"GroupDelete")),
      GroupsDuplicate(MakeHeaderButton(this, "GroupsDuplicate", QStringLiteral("\u2750"), u"GroupDuplicate")),
      GroupsHotKeys(MakeHeaderButton(this, "GroupsHotKeys", QStringLiteral("\u2328"), u"")),
      GroupsVisible(MakeHeaderButton(this, "GroupsVisible", QString(), u"")),
      deps_(deps),
      editing_(std::make_shared<GridEditing>()),
      model_(new GroupsModel(deps_.configuration, deps_.engine, deps_.platform.screen)),
      GroupsGrid(new GridView(*model_, *editing_, GroupsColSizes)),
      GroupsScrollBar(new QScrollBar(Qt::Vertical)),
      whenStarted_(new WhenStartedBox(deps_.configuration, deps_.settings, deps_.stopSending)),
      commands_(std::make_unique<GroupCommands>(deps_, *this)) {
    setObjectName(QStringLiteral("GroupsGroup"));
    // The model goes with its grid, never before it.
    model_->setParent(GroupsGrid);
    GroupsGrid->setObjectName(QStringLiteral("GroupsGrid"));
    GroupsScrollBar->setObjectName(QStringLiteral("GroupsScrollBar"));
    SetControlHint(GroupsGrid, u"Groups");
    SetArrowGlyph(GroupsVisible, true);

    GridEditorHooks hooks;
    if (deps_.dialogs.triggerPixels) {
        hooks.triggerPixels = [this](int row, const QRect& button) {
            openDialog([this, button](int profileIdx) { deps_.dialogs.triggerPixels(profileIdx, button); },
                       row);
        };
    }
    if (deps_.dialogs.areaScan) hooks.areaScan = [this](int row) { openDialog(deps_.dialogs.areaScan, row); };
    hooks.activeChanged = [this] { emit activeGroupsChanged(); };
    delegate_ = new GridDelegate(*GroupsGrid, deps_.platform.screen, std::move(hooks));
    GroupsGrid->setItemDelegate(delegate_);
    GroupsGrid->attachScrollBar(GroupsScrollBar);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 4);
    column->setSpacing(4);
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    gridRow->addWidget(GroupsGrid, 1);
    gridRow->addWidget(GroupsScrollBar);
    column->addLayout(gridRow, 1);
    column->addWidget(whenStarted_);

    connect(GroupsGrid, &GridView::currentRowChanged, this, &GroupsPanel::currentRowChanged);
    connect(GroupsGrid, &GridView::rowMoveRequested, this, &GroupsPanel::rowMoveRequested);
    connect(GroupsGrid, &GridView::insertRequested, this,
            [this] { commands_->Add(GroupAddOrigin::InsertKey); });
    connect(GroupsGrid, &GridView::deleteRequested, this, [this] { commands_->Delete(); });
    connect(GroupsAdd, &QToolButton::clicked, this, [this] { commands_->Add(GroupAddOrigin::Button); });
    connect(GroupsDelete, &QToolButton::clicked, this, [this] { commands_->Delete(); });
    connect(GroupsDuplicate, &QToolButton::clicked, this, [this] { commands_->Duplicate(); });
    connect(GroupsHotKeys, &QToolButton::clicked, this, [this] {
        if (!deps_.dialogs.statusHotKeys) return;
        deps_.dialogs.statusHotKeys();
        if (actions_) actions_->FillKeyLists();
    });
    updateButtons();
}

GroupsPanel::~GroupsPanel() {
    // The editor's callbacks reach the panels; it goes before them.
    editing_->end();
    if (actions_) actions_->groupsGone_ = true;
}

int GroupsPanel::currentGroup() const {
    if (!model_->hasItems()) return -1;
    const QModelIndex current = GroupsGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GroupsPanel::RefreshGroupsGrid() {
    // The current cell stays where it was (the first row at first), as far as the new list
    // reaches: selecting that row again is no change and opens no editor.
    const QModelIndex current = GroupsGrid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = GroupsGrid->currentColumnOrLast();
    emit activeGroupsChanged();
    model_->refresh();
    updateButtons();
    if (model_->hasItems()) GroupsGrid->setCurrentQuietly(std::min(row, model_->itemCount() - 1), column);
    profileID_.clear();
    GroupsGrid->syncScrollBar();
}

void GroupsPanel::SelectGroup(int groupIndex) {
    const int count = model_->itemCount();
    const int index = std::clamp(groupIndex, 0, std::max(count - 1, 0));
    profileID_ = model_->profileID(index);
    if (actions_) actions_->RefreshActionsGrid();
    if (count > 0) GroupsGrid->selectCell(index, GroupsGrid->currentColumnOrLast());
}

void GroupsPanel::EndInPlaceEdit() {
    editing_->end();
    GroupsGrid->viewport()->update();
}

void GroupsPanel::ShowConfiguration() {
    whenStarted_->ShowConfiguration();
    RefreshGroupsGrid();
    GroupsGrid->setCurrentColumn(0);
    if (actions_) actions_->sendGrid()->setCurrentColumn(0);
    SelectGroup(0);
}

void GroupsPanel::ShowImportedSettings() {
    whenStarted_->ShowImportedSettings();
}

void GroupsPanel::UpdateGroupDelayControls() {
    whenStarted_->UpdateGroupDelayControls();
}

void GroupsPanel::EditFirstGroupName() {
    if (!model_->hasItems()) return;
    GroupsGrid->selectCell(0, 0);
    GroupsGrid->beginInPlaceEdit();
}

void GroupsPanel::ShowAddedGroups() {
    EndInPlaceEdit();
    RefreshGroupsGrid();
    const int last = model_->itemCount() - 1;
    profileID_ = model_->profileID(last);
    if (actions_) actions_->RefreshActionsGrid();
    if (last >= 0) GroupsGrid->setCurrentQuietly(last, GroupsGrid->currentColumnOrLast());
}

void GroupsPanel::RepaintGrids() {
    model_->repaintAll();
    delegate_->refreshStatusEditor();
    if (actions_) actions_->RepaintGrid();
}

void GroupsPanel::RefreshStatusCell(int groupIndex) {
    model_->repaintRow(groupIndex);
    delegate_->refreshStatusEditor();
}

void GroupsPanel::setHotKeyEditorEnabled(bool enabled) {
    hotKeyEditorAllowed_ = enabled;
    updateButtons();
}

void GroupsPanel::SetConfigurationEnabled(bool enabled) {
    configurationEnabled_ = enabled;
    if (!enabled) EndInPlaceEdit();
    GroupsAdd->setEnabled(enabled);
    GroupsGrid->setEnabled(enabled);
    updateButtons();
    if (actions_) actions_->SetConfigurationEnabled(enabled);
}

void GroupsPanel::showPanelContents(bool open) {
    for (QWidget* widget : {static_cast<QWidget*>(GroupsAdd), static_cast<QWidget*>(GroupsDelete),
                            static_cast<QWidget*>(GroupsDuplicate), static_cast<QWidget*>(GroupsHotKeys),
                            static_cast<QWidget*>(GroupsGrid), static_cast<QWidget*>(GroupsScrollBar),
                            static_cast<QWidget*>(whenStarted_)}) {
        widget->setVisible(open);
    }
    GroupsScrollBar->setEnabled(open);
    SetArrowGlyph(GroupsVisible, open);
    // The collapse button stays on the caption line, above the box's other children.
    GroupsVisible->lower();
    GroupsVisible->raise();
}

void GroupsPanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceHeaderButtons(this, GroupsAdd, GroupsDelete, GroupsDuplicate, GroupsHotKeys, GroupsVisible);
}

void GroupsPanel::currentRowChanged(int row) {
    const std::string id = model_->profileID(row);
    if (id == profileID_) return;
    profileID_ = id;
    if (actions_) actions_->RefreshActionsGrid();
}

void GroupsPanel::rowMoveRequested(int from, int to) {
    if (!model_->hasItems()) return;
    if (deps_.stopSending) deps_.stopSending();
    model_->moveItem(from, to);
    GroupsGrid->syncScrollBar();
    deps_.configuration.SetModified(true);
}

void GroupsPanel::openDialog(const std::function<void(int)>& opener, int row) {
    if (!deps_.restoreSendToWindow || deps_.restoreSendToWindow() == kNoWindow) return;
    opener(row);
    model_->repaintRow(row);
}

void GroupsPanel::updateButtons() {
    const bool groups = configurationEnabled_ && model_->hasItems();
    GroupsDelete->setEnabled(groups);
    GroupsDuplicate->setEnabled(groups);
    const bool hotKeysAvailable = bool(deps_.dialogs.statusHotKeys);
    GroupsHotKeys->setEnabled(groups && hotKeyEditorAllowed_ && hotKeysAvailable);
    if (hotKeysAvailable) {
        SetControlHint(GroupsHotKeys, u"StatusHotkeysButton");
    } else {
        GroupsHotKeys->setToolTip(QStringLiteral("The Status Hot Keys editor is not available yet."));
    }
}

}  // namespace quill::gui
