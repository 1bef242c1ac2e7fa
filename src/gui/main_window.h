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
#include "gui/engine_host_bridge.h"
#include "gui/import_dialog.h"
#include "gui/main_window_ui.h"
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
    explicit MainWindow(MainWindowDeps ADeps);
    ~MainWindow() override;

    // False when start-up could not go on (no data folder); the window must not be shown.
    bool initialised() const { return FInitialised; }

    const MainWindowUi& ui() const { return FUi; }
    CompactViewForm& compactView() const { return *FCompactView; }
    TSettingsIO_User& configuration() const { return *FSettings_User; }
    FilesController& files() const { return *FFiles; }
    StartStopController& startStop() const { return *FStartStop; }
    GridPanelsLayout& gridPanels() const { return *FGridLayout; }
    const std::string& applicationSettingsFile() const { return FSettingsFile; }
    const std::string& dataFolder() const { return FDataFolder.path(); }

    void StopSending(bool APlaySound);
    // A global hot key: 0 start/stop, from 1 the status hot keys of the run.
    void HotKeyPressed(int AId);
    // The compatibility note, while its setting asks for it.
    void ShowCompatibilityNote();
    // Before a dialog that works on the target's screen: the Send To window, restored when
    // minimised, or kNoWindow once the user has been told why not.
    WindowId RestoreSendToWindow();

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void engineStarted() override;
    void actionSent(std::uint32_t code, int modifiers) override;
    void stopRequested(bool bringToFront) override;
    void statusHotKeyPosted(int id) override { HotKeyPressed(id); }
    void hotKeyEditorEnabled(bool enabled) override;
    void engineWarning(const std::string& text) override;
    void importedSettings() override;
    void importedGroups(int AFirstIndex, int ACount) override;

    bool FormCreate();
    void CreateControllers();
    void CreateGrids();
    void LoadControlHints();
    void InitialiseWindow();
    bool SaveApplicationSettings();
    void ApplyNotificationPanel();
    void ApplyGroupsHeight();
    void ShowConfiguration();
    void AddFirstGroup();
    void EndInPlaceEdit();
    void SwitchToCompactView();
    void ShowMain();

    Platform FPlatform;
    TSettingsIO_Quillane& FSettings_Quillane;
    TSenders& FSenders;
    HotKeyRegistered& FHotKeyRegistered;
    QtEngineHost& FEngineHost;
    HotKeyBridge& FHotKeys;
    Prompter& FPrompter;
    ShellOptions FOptions;

    MainWindowUi FUi;
    std::unique_ptr<CompactViewForm> FCompactView;
    DataFolder FDataFolder;
    std::string FSettingsFile;
    std::unique_ptr<TSettingsIO_User> FSettings_User;
    std::unique_ptr<StatusHotKeyDispatcher> FDispatcher;
    std::unique_ptr<SendersGridState> FGridState;
    std::unique_ptr<GridDeps> FGridDeps;
    GridPanelsLayout* FGridLayout = nullptr;
    HintSwitch* FHints = nullptr;
    FilesController* FFiles = nullptr;
    StartStopController* FStartStop = nullptr;
    StartStopHotKeyPanel* FHotKeyPanel = nullptr;
    MenuCommands* FMenu = nullptr;

    bool FInitialised = false;
    bool FCreating = false;
    bool FQuillJustExec = false;
};

}  // namespace quill::gui
