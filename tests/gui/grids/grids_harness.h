#pragma once

// A window that shows the Groups and Actions boxes on their own, over
// an in-memory desktop, with an engine stand-in and a prompter that answers from a script
// (an unscripted question is answered No); and the helpers the grid suites drive it with.

#include <memory>
#include <vector>

#include <QSplitter>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_engine_state.h"
#include "gui/widgets/prompter.h"
#include "platform/fake/fake_desktop.h"
#include "qt_events.h"
#include "qt_warning_guard.h"
#include "scripted_prompter.h"

class QTableView;

namespace quill::gui {
class ActionsPanel;
class GridPanelsLayout;
class GridView;
class GroupsPanel;
}  // namespace quill::gui

namespace quill::gui::test {

// What the engine shows the grids: the tests switch sending on and set the run-time states.
class FakeGridEngine final : public GridEngineState {
public:
    bool Sending() const override { return sending; }
    int SendingStatus(int profileIdx) const override {
        return profileIdx >= 0 && profileIdx < static_cast<int>(status.size())
                   ? status[static_cast<std::size_t>(profileIdx)]
                   : 0;
    }
    bool IsValidProfile(int /*profileIdx*/) const override { return valid; }

    bool sending = false;
    std::vector<int> status;
    bool valid = true;
};

class GridsHarness final : public QWidget {
    Q_OBJECT
public:
    // groups Groups named "G1", "G2", ... each with actionsEach Actions whose Keys are
    // "K<group>.<action>".
    explicit GridsHarness(int groups = 0, int actionsEach = 0, GridDialogOpeners dialogs = {});
    ~GridsHarness() override;

    // The engine runs: the grids show run-time states until something stops it.
    void startSending(std::vector<int> status);

    FakeDesktop desktop;
    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    FakeGridEngine engine;
    ScriptedPrompter prompter;
    // Calls of the owner's StopSending, and of them those that found the engine running.
    int stopCalls = 0;
    int stopsWhileSending = 0;
    int restoreCalls = 0;
    int activeChanges = 0;

    QSplitter* splitter = nullptr;
    GroupsPanel* groups = nullptr;
    ActionsPanel* actions = nullptr;
    GridPanelsLayout* layout = nullptr;

private:
    void stopSending();
    WindowId restoreSendToWindow();

    std::unique_ptr<GridDeps> deps_;
};

// Handles what the grids posted (cell edits, deleted editors), and gives the harness back the
// activation a closed popup took.
void SettleGrids();
// Clicks the middle of a cell, as the user does.
void ClickCell(QTableView* view, int row, int column);
QPoint CellCentre(QTableView* view, int row, int column);
// The in-place editor the grid shows, if any.
QWidget* Editor(GridView* view);
template <typename T>
T* EditorAs(GridView* view) {
    return qobject_cast<T*>(Editor(view));
}
// The Keys of every Action in list order, as "K1.1" and so on.
QStringList KeysInListOrder(const TSettingsIO_User& configuration);

}  // namespace quill::gui::test
