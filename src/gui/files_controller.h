#pragma once

// The configuration files of the main window: New, Open, Save and Save As, the question
// before unsaved changes are lost, the recent files of the File menu, the caption that names
// the open file, and the opening of the starting configuration.

#include <functional>
#include <string>
#include <vector>

#include <QObject>

class QAction;
class QMainWindow;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class Prompter;
struct MainWindowUi;

inline const QString kConfigurationFilter =
    QStringLiteral("Quill Configuration (*.quillane);;All Files (*.*)");

struct FilesHooks {
    // Stops the engine without the stop sound (every file command does first).
    std::function<void()> stopSending;
    std::function<void()> endInPlaceEdit;
    // The configuration's values into the window's controls: the Send To box and instance,
    // the "When Started" controls, the grids (selecting the first Group).
    std::function<void()> showConfiguration;
    // Appends a Group with one new Action and selects it, as the Groups add button does, then
    // starts editing its name.
    std::function<void()> addFirstGroup;
    // The Actions grid's key lists anew.
    std::function<void()> fillKeyLists;
    // The start/stop buttons anew (the configuration may now have active Groups or none).
    std::function<void()> refreshActiveButton;
};

class FilesController final : public QObject {
    Q_OBJECT
public:
    FilesController(MainWindowUi& AUi, QMainWindow* AWindow, TSettingsIO_Quillane& ASettings,
                    TSettingsIO_User& AConfiguration, Prompter& APrompter, std::string ADataFolder,
                    std::string AProgramName, FilesHooks AHooks);
    ~FilesController() override;

    bool QuerySaveChanges();
    void NewConfiguration();
    void OpenClicked();
    void OpenConfiguration(const std::string& APath, bool AFallBackToNew);
    void SaveClicked();
    void SaveAsClicked();
    bool SaveConfiguration(const std::string& APath);
    void ResetConfigurationView(bool AActive);
    void EnableConfigurationControls(bool AEnabled);
    void UpdateCaption(bool AActive);
    // After a resize: the caption for the new width.
    void RefreshCaption() { UpdateCaption(FSettingsActive); }
    void OpenRecentFile(int AIndex);
    // The File menu's recent-file items for these entries (most recent first, at most five).
    void RebuildRecentFiles(const std::vector<std::string>& AEntries);
    // The command line's file= switch, else the last file, else a new configuration.
    void OpenStartingConfiguration(const std::vector<std::string>& AParams);

    std::string CurrentFileName() const;
    bool IsNew() const { return FNew; }
    bool SettingsActive() const { return FSettingsActive; }

private:
    void finishLoad();

    MainWindowUi& FUi;
    QMainWindow* FWindow;
    TSettingsIO_Quillane& FSettings;
    TSettingsIO_User& FConfiguration;
    Prompter& FPrompter;
    std::string FDataFolder;
    QString FProgramName;
    FilesHooks FHooks;
    bool FNew = false;
    bool FSettingsActive = false;
    std::vector<QAction*> FRecentActions;
};

// The "--name=" spelling of a switch accepted as "-name=": the switch rules look for one
// leading "-" or "/".
std::vector<std::string> WithLongSwitchesShortened(const std::vector<std::string>& AParams);

}  // namespace quill::gui
