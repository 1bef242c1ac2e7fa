#include "gui/actions_panel.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_user.h"
#include "gui/actions_commands.h"
#include "gui/actions_key_lists.h"
#include "gui/actions_model.h"
#include "gui/actions_perform_editor.h"
#include "gui/control_hints.h"
#include "gui/grid_delegate.h"
#include "gui/grid_editing.h"
#include "gui/grid_header_buttons.h"
#include "gui/grid_view.h"
#include "gui/groups_panel.h"

namespace quill::gui {

ActionsPanel::ActionsPanel(const GridDeps& ADeps, GroupsPanel& AGroups, QWidget* AParent)
    : QGroupBox(QStringLiteral("&Actions"), AParent),
      SendAdd(MakeHeaderButton(this, "SendAdd", QStringLiteral("+"), u"ActionAdd")),
      SendDelete(MakeHeaderButton(this, "SendDelete", QStringLiteral("\u2212"), u"ActionDelete")),
      SendDuplicate(MakeHeaderButton(this, "SendDuplicate", QStringLiteral("\u2750"), u"ActionDuplicate")),
      SendsVisible(MakeHeaderButton(this, "SendsVisible", QString(), u"")),
      FDeps(ADeps),
      FGroups(AGroups),
      FEditing(AGroups.sharedEditing()),
      FModel(new ActionsModel(FDeps.configuration, FDeps.engine)),
      SendGrid(new GridView(*FModel, *FEditing, SendsColSizes)),
      SendScrollBar(new QScrollBar(Qt::Vertical)),
      FCommands(std::make_unique<ActionCommands>(FDeps, *this, AGroups)) {
    setObjectName(QStringLiteral("SendsGroup"));
    FModel->setParent(SendGrid);
    SendGrid->setObjectName(QStringLiteral("SendGrid"));
    SendScrollBar->setObjectName(QStringLiteral("SendScrollBar"));
    SetControlHint(SendGrid, u"Actions");
    SetArrowGlyph(SendsVisible, false);

    GridEditorHooks hooks;
    hooks.performEntries = [this] { return PerformListEntries(FDeps.configuration); };
    hooks.mouseCoords = [this](int ARow, QWidget* AButton) { FCommands->PickMousePosition(ARow, AButton); };
    hooks.playSound = [this](int ARow) { FCommands->PickSoundFile(ARow); };
    hooks.activeChanged = [this] { emit FGroups.activeGroupsChanged(); };
    FDelegate = new GridDelegate(*SendGrid, FDeps.platform.screen, std::move(hooks));
    SendGrid->setItemDelegate(FDelegate);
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
            [this] { FCommands->Add(ActionAddOrigin::InsertKey); });
    connect(SendGrid, &GridView::deleteRequested, this, [this] { FCommands->Delete(); });
    connect(SendAdd, &QToolButton::clicked, this, [this] { FCommands->Add(ActionAddOrigin::Button); });
    connect(SendDelete, &QToolButton::clicked, this, [this] { FCommands->Delete(); });
    connect(SendDuplicate, &QToolButton::clicked, this, [this] { FCommands->Duplicate(); });
    AGroups.attachActions(this);
    RefreshActionsGrid();
}

ActionsPanel::~ActionsPanel() {
    FEditing->end();
    if (!FGroupsGone) FGroups.attachActions(nullptr);
}

int ActionsPanel::currentAction() const {
    if (!FModel->hasItems()) return -1;
    const QModelIndex current = SendGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ActionsPanel::RefreshActionsGrid() {
    // The current row stays where it was, as far as the new list reaches; no editor opens.
    const int row = SendGrid->currentIndex().isValid() ? SendGrid->currentIndex().row() : 0;
    FModel->setProfileID(FGroups.profileID());
    if (FModel->hasItems()) {
        SendGrid->setCurrentQuietly(std::min(row, FModel->itemCount() - 1), SendGrid->currentColumnOrLast());
    }
    updateButtons();
    SendGrid->syncScrollBar();
}

void ActionsPanel::SelectLastAction() {
    SendGrid->selectCell(FModel->itemCount() - 1, SendGrid->currentColumnOrLast());
}

void ActionsPanel::FillKeyLists() {
    if (auto* editor = qobject_cast<PerformEditor*>(SendGrid->inPlaceEditor())) {
        editor->setEntries(PerformListEntries(FDeps.configuration));
    }
}

void ActionsPanel::RepaintGrid() {
    FModel->repaintAll();
}

void ActionsPanel::SetConfigurationEnabled(bool AEnabled) {
    FConfigurationEnabled = AEnabled;
    SendAdd->setEnabled(AEnabled);
    SendGrid->setEnabled(AEnabled);
    updateButtons();
}

void ActionsPanel::showPanelContents(bool AOpen) {
    for (QWidget* widget : {static_cast<QWidget*>(SendAdd), static_cast<QWidget*>(SendDelete),
                            static_cast<QWidget*>(SendDuplicate), static_cast<QWidget*>(SendGrid),
                            static_cast<QWidget*>(SendScrollBar)}) {
        widget->setVisible(AOpen);
    }
    SendScrollBar->setEnabled(AOpen);
    SetArrowGlyph(SendsVisible, !AOpen);
}

void ActionsPanel::resizeEvent(QResizeEvent* AEvent) {
    QGroupBox::resizeEvent(AEvent);
    PlaceHeaderButtons(this, SendAdd, SendDelete, SendDuplicate, nullptr, SendsVisible);
}

void ActionsPanel::rowMoveRequested(int AFrom, int ATo) {
    if (!FModel->hasItems()) return;
    if (FDeps.stopSending) FDeps.stopSending();
    FModel->moveItem(AFrom, ATo);
    SendGrid->syncScrollBar();
    FDeps.configuration.SetModified(true);
}

void ActionsPanel::updateButtons() {
    const bool actions = FConfigurationEnabled && FModel->hasItems();
    SendDelete->setEnabled(actions);
    SendDuplicate->setEnabled(actions);
}

}  // namespace quill::gui
