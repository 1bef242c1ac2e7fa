#include "grids_harness.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "engine/send_to_lookup.h"
#include "gui/dialogs/mouse_coords_dialog.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/main_window_splitter.h"

namespace quill::gui::test {

GridsHarness::GridsHarness(int groupCount, int actionsEach, GridDialogOpeners dialogs) {
    setObjectName(QStringLiteral("GridsHarness"));
    prompter.answer = MessageButton::No;
    for (int g = 1; g <= groupCount; ++g) {
        const int index = configuration.AddProfile(-1);
        configuration.SetFieldValue(ufProfileDescription, index, {}, "G" + std::to_string(g));
        const std::string id = configuration.Profile(index).ID();
        for (int a = 1; a <= actionsEach; ++a) {
            configuration.AddKeySend(id, -1);
            configuration.SetFieldValue(ufSendSend, a - 1, id,
                                        "K" + std::to_string(g) + "." + std::to_string(a));
        }
    }
    configuration.SetStopSendingHook([this] {
        if (engine.sending) stopSending();
    });
    configuration.SetModified(false);

    if (!dialogs.mousePosition) {
        dialogs.mousePosition = [this](const MousePositionRequest& request) {
            return PickMousePosition(
                request.button,
                MouseCoordsTarget{request.window, configuration.SendToName(), configuration.SendToInstNo()},
                request.x, request.y, settings, deps_->platform, prompter);
        };
    }
    deps_ = std::make_unique<GridDeps>(
        GridDeps{configuration, settings, engine, prompter, desktop.platform(), [this] { stopSending(); },
                 [this] { return restoreSendToWindow(); }, std::move(dialogs)});
    groups = new GroupsPanel(*deps_);
    actions = new ActionsPanel(*deps_, *groups);
    splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(groups);
    splitter->addWidget(actions);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(splitter);
    layout = new GridPanelsLayout(*splitter, *groups, *actions, settings, this);
    connect(groups, &GroupsPanel::activeGroupsChanged, this, [this] { ++activeChanges; });

    resize(760, 620);
    show();
    QApplication::setActiveWindow(this);
    splitter->setSizes({260, 300});
    groups->ShowConfiguration();
    configuration.SetModified(false);
    SettleGrids();
}

GridsHarness::~GridsHarness() {
    // The boxes go while the configuration they show still exists.
    delete splitter;
    configuration.SetStopSendingHook(nullptr);
}

void GridsHarness::startSending(std::vector<int> status) {
    engine.sending = true;
    engine.status = std::move(status);
    groups->RepaintGrids();
}

void GridsHarness::stopSending() {
    ++stopCalls;
    if (!engine.sending) return;
    engine.sending = false;
    ++stopsWhileSending;
    groups->RepaintGrids();
}

WindowId GridsHarness::restoreSendToWindow() {
    ++restoreCalls;
    if (configuration.SendToName().empty()) {
        prompter.messageDialog(this, QStringLiteral("Send To not specified."), MessageKind::Warning,
                               static_cast<int>(MessageButton::Ok), MessageButton::None);
        return kNoWindow;
    }
    std::string notFound;
    const WindowId window =
        FindSendToWindow(desktop, configuration.SendToName(), configuration.SendToInstNo(), false, &notFound);
    if (window == kNoWindow) {
        prompter.messageDialog(this, QString::fromStdString(notFound), MessageKind::Warning,
                               static_cast<int>(MessageButton::Ok), MessageButton::None);
    }
    return window;
}

void SettleGrids() {
    settle();
    // A closed popup leaves no window active where no window manager gives it back.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String("GridsHarness") &&
            QApplication::activeWindow() != window && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget()) {
            QApplication::setActiveWindow(window);
        }
    }
}

QPoint CellCentre(QTableView* view, int row, int column) {
    return view->visualRect(view->model()->index(row, column)).center();
}

void ClickCell(QTableView* view, int row, int column) {
    // Where an editor covers the cell, the click lands on the editor.
    const QPoint at = CellCentre(view, row, column);
    QWidget* target = view->viewport()->childAt(at);
    if (target) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(view->viewport(), at));
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    SettleGrids();
}

QWidget* Editor(GridView* view) {
    return view->inPlaceEditor();
}

QStringList KeysInListOrder(const TSettingsIO_User& configuration) {
    QStringList keys;
    for (const auto& action : configuration.KeySends()) keys.append(QString::fromStdString(action->Keys()));
    return keys;
}

}  // namespace quill::gui::test
