#include "gui/grids/actions_panel.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_user.h"
#include "gui/grids/actions_commands.h"
#include "gui/grids/actions_key_lists.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_perform_editor.h"
#include "gui/grids/grid_delegate.h"
#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_header_buttons.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "gui/widgets/control_hints.h"

namespace quill::gui {

ActionsPanel::ActionsPanel(const GridDeps& deps, GroupsPanel& groups, QWidget* parent)
    : QGroupBox(QStringLiteral("&Actions"), parent),
      SendAdd(MakeHeaderButton(this, "SendAdd", QStringLiteral("+"), u"ActionAdd")),
      SendDelete(MakeHeaderButton(this, "SendDelete", QStringLiteral("\u2212"), u"ActionDelete")),
      SendDuplicate(MakeHeaderButton(this, "SendDuplicate", QStringLiteral("\u2750"), u"ActionDuplicate")),
      SendsVisible(MakeHeaderButton(this, "SendsVisible", QString(), u"")),
      deps_(deps),
      groups_(groups),
      editing_(groups.sharedEditing()),
      model_(new ActionsModel(deps_.configuration, deps_.engine)),
      SendGrid(new GridView(*model_, *editing_, SendsColSizes)),
      SendScrollBar(new QScrollBar(Qt::Vertical)),
      commands_(std::make_unique<ActionCommands>(deps_, *this, groups)) {
    setObjectName(QStringLiteral("SendsGroup"));
    model_->setParent(SendGrid);
    SendGrid->setObjectName(QStringLiteral("SendGrid"));
    SendScrollBar->setObjectName(QStringLiteral("SendScrollBar"));
    SetControlHint(SendGrid, u"Actions");
    SetArrowGlyph(SendsVisible, false);

    GridEditorHooks hooks;
    hooks.performEntries = [this] { return PerformListEntries(deps_.configuration); };
    hooks.mouseCoords = [this](int row, QWidget* button) { commands_->PickMousePosition(row, button); };
    hooks.playSound = [this](int row) { commands_->PickSoundFile(row); };
    hooks.activeChanged = [this] { emit groups_.activeGroupsChanged(); };
    delegate_ = new GridDelegate(*SendGrid, deps_.platform.screen, std::move(hooks));
    SendGrid->setItemDelegate(delegate_);
    SendGrid->attachScrollBar(SendScrollBar);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 4);
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    gridRow->addWidget(SendGrid, 1);
    gridRow->addWidget(SendScrollBar);
    column->addLayout(gridRow, 1);

    connect(SendGrid, &GridView::rowMoveRequested, this, &ActionsPanel::rowMoveRequested);
    connect(SendGrid, &GridView::insertRequested, this,
            [this] { commands_->Add(ActionAddOrigin::InsertKey); });
    connect(SendGrid, &GridView::deleteRequested, this, [this] { commands_->Delete(); });
    connect(SendAdd, &QToolButton::clicked, this, [this] { commands_->Add(ActionAddOrigin::Button); });
    connect(SendDelete, &QToolButton::clicked, this, [this] { commands_->Delete(); });
    connect(SendDuplicate, &QToolButton::clicked, this, [this] { commands_->Duplicate(); });
    groups.attachActions(this);
    RefreshActionsGrid();
}

ActionsPanel::~ActionsPanel() {
    editing_->end();
    if (!groupsGone_) groups_.attachActions(nullptr);
}

int ActionsPanel::currentAction() const {
    if (!model_->hasItems()) return -1;
    const QModelIndex current = SendGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ActionsPanel::RefreshActionsGrid() {
    // The current row stays where it was, as far as the new list reaches; no editor opens.
    const int row = SendGrid->currentIndex().isValid() ? SendGrid->currentIndex().row() : 0;
    model_->setProfileID(groups_.profileID());
    if (model_->hasItems()) {
        SendGrid->setCurrentQuietly(std::min(row, model_->itemCount() - 1), SendGrid->currentColumnOrLast());
    }
    updateButtons();
    SendGrid->syncScrollBar();
}

void ActionsPanel::SelectLastAction() {
    SendGrid->selectCell(model_->itemCount() - 1, SendGrid->currentColumnOrLast());
}

void ActionsPanel::FillKeyLists() {
    if (auto* editor = qobject_cast<PerformEditor*>(SendGrid->inPlaceEditor())) {
        editor->setEntries(PerformListEntries(deps_.configuration));
    }
}

void ActionsPanel::RepaintGrid() {
    model_->repaintAll();
}

void ActionsPanel::SetConfigurationEnabled(bool enabled) {
    configurationEnabled_ = enabled;
    SendAdd->setEnabled(enabled);
    SendGrid->setEnabled(enabled);
    updateButtons();
}

void ActionsPanel::showPanelContents(bool open) {
    for (QWidget* widget : {static_cast<QWidget*>(SendAdd), static_cast<QWidget*>(SendDelete),
                            static_cast<QWidget*>(SendDuplicate), static_cast<QWidget*>(SendGrid),
                            static_cast<QWidget*>(SendScrollBar)}) {
        widget->setVisible(open);
    }
    SendScrollBar->setEnabled(open);
    SetArrowGlyph(SendsVisible, !open);
}

void ActionsPanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceHeaderButtons(this, SendAdd, SendDelete, SendDuplicate, nullptr, SendsVisible);
}

void ActionsPanel::rowMoveRequested(int from, int to) {
    if (!model_->hasItems()) return;
    if (deps_.stopSending) deps_.stopSending();
    model_->moveItem(from, to);
    SendGrid->syncScrollBar();
    deps_.configuration.SetModified(true);
}

void ActionsPanel::updateButtons() {
    const bool actions = configurationEnabled_ && model_->hasItems();
    SendDelete->setEnabled(actions);
    SendDuplicate->setEnabled(actions);
}

}  // namespace quill::gui
