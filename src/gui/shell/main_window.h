#pragma once

// The main window: owns the open configuration and the compact view, runs the start-up,
// first-show, close and destroy steps, and hands the rest to its controllers (files,
// start/stop, the start/stop hot key panel, the menus).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "common/data_folder.h"
#include "conditions/trigger_clipboard.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/shell/engine_host_bridge.h"
#include "gui/shell/main_window_ui.h"
#include "platform/platform.h"

namespace quill {
class HotKeyRegistered;
class StatusHotKeyDispatcher;
class TSenders;
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class CompactViewForm;
class FilesController;
class GridPanelsLayout;
struct GridDeps;
class SendersGridState;
class HintSwitch;
class HotKeyBridge;
class MenuCommands;
class Prompter;
class StartStopController;
class StartStopHotKeyPanel;

struct ShellOptions {
    // The command-line parameters after the program name.
    std::vector<std::string> params;
    // The program file's name without its extension: the caption and the data folder's name.
    std::string programName;
    // The window system's handle of a Qt window, so that lookups can leave the program's own
    // window out; none where the desktop is not the one Qt shows its windows on.
    std::function<WindowId(const QWidget&)> platformWindowOf;
};

struct MainWindowDeps {
    Platform platform;
    TSettingsIO_Quillane& settings;
    TSenders& engine;
    HotKeyRegistered& hotKeyRegistered;
    QtEngineHost& engineHost;
    HotKeyBridge& hotKeys;
    Prompter& prompter;
    ShellOptions options;
};

class MainWindow final : public QMainWindow, private EngineEvents, private ImportHost {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowDeps deps);
    ~MainWindow() override;

    // False when start-up could not go on (no data folder); the window must not be shown.
    bool initialised() const { return initialised_; }

    const MainWindowUi& ui() const { return ui_; }
    CompactViewForm& compactView() const { return *compactView_; }
    TSettingsIO_User& configuration() const { return *settingsUser_; }
    FilesController& files() const { return *files_; }
    StartStopController& startStop() const { return *startStop_; }
    GridPanelsLayout& gridPanels() const { return *gridLayout_; }
    const std::string& applicationSettingsFile() const { return settingsFile_; }
    const std::string& dataFolder() const { return dataFolder_.path(); }

    void StopSending(bool playSound);
    // A global hot key: 0 start/stop, from 1 the status hot keys of the run.
    void HotKeyPressed(int id);
    // Before a dialog that works on the target's screen: the Send To window, restored when
    // minimised, or kNoWindow once the user has been told why not.
    WindowId RestoreSendToWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void engineStarted() override;
    void actionSent(std::uint32_t code, int modifiers) override;
    void stopRequested(bool bringToFront) override;
    void statusHotKeyPosted(int id) override { HotKeyPressed(id); }
    void hotKeyEditorEnabled(bool enabled) override;
    void waitingForActiveWindow() override;
    void engineWarning(const std::string& text) override;
    void importedSettings() override;
    void importedGroups(int firstIndex, int count) override;

    bool FormCreate();
    void CreateControllers();
    void CreateGrids();
    void LoadControlHints();
    void InitialiseWindow();
    bool SaveApplicationSettings();
    bool CloseWithoutSettings();
    void ApplyNotificationPanel();
    void ApplyGroupsHeight();
    void ShowConfiguration();
    void AddFirstGroup();
    void EndInPlaceEdit();
    void SwitchToCompactView();
    void ShowMain();
    void EditTriggerPixels(int profileIdx, const QRect& button);

    Platform platform_;
    TSettingsIO_Quillane& settingsQuillane_;
    TSenders& senders_;
    HotKeyRegistered& hotKeyRegistered_;
    QtEngineHost& engineHost_;
    HotKeyBridge& hotKeys_;
    Prompter& prompter_;
    ShellOptions options_;

    MainWindowUi ui_;
    std::unique_ptr<CompactViewForm> compactView_;
    DataFolder dataFolder_;
    // What Copy in one Trigger Pixel(s) dialog leaves for Paste in another.
    TriggerClipboard triggerClipboard_;
    std::string settingsFile_;
    std::unique_ptr<TSettingsIO_User> settingsUser_;
    std::unique_ptr<StatusHotKeyDispatcher> dispatcher_;
    std::unique_ptr<SendersGridState> gridState_;
    std::unique_ptr<GridDeps> gridDeps_;
    GridPanelsLayout* gridLayout_ = nullptr;
    HintSwitch* hints_ = nullptr;
    FilesController* files_ = nullptr;
    StartStopController* startStop_ = nullptr;
    StartStopHotKeyPanel* hotKeyPanel_ = nullptr;
    MenuCommands* menu_ = nullptr;

    bool initialised_ = false;
    bool creating_ = false;
    bool quillJustExec_ = false;
};

}  // namespace quill::gui
