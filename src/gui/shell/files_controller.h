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
    FilesController(MainWindowUi& ui, QMainWindow* window, TSettingsIO_Quillane& settings,
                    TSettingsIO_User& configuration, Prompter& prompter, std::string dataFolder,
                    std::string programName, FilesHooks hooks);
    ~FilesController() override;

    bool QuerySaveChanges();
    void NewConfiguration();
    void OpenClicked();
    void OpenConfiguration(const std::string& path, bool fallBackToNew);
    void SaveClicked();
    void SaveAsClicked();
    bool SaveConfiguration(const std::string& path);
    void ResetConfigurationView(bool active);
    void EnableConfigurationControls(bool enabled);
    void UpdateCaption(bool active);
    // After a resize: the caption for the new width.
    void RefreshCaption() { UpdateCaption(settingsActive_); }
    void OpenRecentFile(int index);
    // The File menu's recent-file items for these entries (most recent first, at most five).
    void RebuildRecentFiles(const std::vector<std::string>& entries);
    // The command line's file= switch, else the last file, else a new configuration.
    void OpenStartingConfiguration(const std::vector<std::string>& params);

    std::string CurrentFileName() const;
    // Where a file dialog starts for path: a folder that exists.
    std::string ProposedPath(const std::string& path) const;

private:
    void finishLoad();

    MainWindowUi& ui_;
    QMainWindow* window_;
    TSettingsIO_Quillane& settings_;
    TSettingsIO_User& configuration_;
    Prompter& prompter_;
    std::string dataFolder_;
    QString programName_;
    FilesHooks hooks_;
    bool new_ = false;
    bool settingsActive_ = false;
    std::vector<QAction*> recentActions_;
};

// The "--name=" spelling of a switch accepted as "-name=" (the switch rules look for one
// leading "-" or "/"), and "--file PATH" and "--face PATH" as "-file=PATH" and "-face=PATH".
std::vector<std::string> WithLongSwitchesShortened(const std::vector<std::string>& params);

}  // namespace quill::gui
