#pragma once

// The "Options" and "Help" menus of the main window: import and export, the two window
// options, the preferences, the help pages, the update notice and the about box.

#include <functional>

#include <QObject>
#include <QPointer>

class QMainWindow;

namespace quill {
class TSenders;
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class HintSwitch;
class ImportHost;
class Prompter;
class TManualDialog;
struct MainWindowUi;

struct MenuHooks {
    std::function<void()> endInPlaceEdit;
    // The notification panel shown or hidden as the settings now say.
    std::function<void()> applyNotificationPanel;
};

class MenuCommands final : public QObject {
    Q_OBJECT
public:
    MenuCommands(MainWindowUi& AUi, QMainWindow* AWindow, TSettingsIO_Quillane& ASettings,
                 TSettingsIO_User& AConfiguration, TSenders& AEngine, Prompter& APrompter, HintSwitch& AHints,
                 ImportHost& AImportHost, MenuHooks AHooks);

    // The menu checks and the window from the settings (start-up).
    void ShowSettings();
    void ApplyStayOnTop();

    void ShowHintsClicked();
    void StayOnTopClicked();
    void PreferencesClicked();
    void ImportClicked();
    void ExportClicked();
    void HelpTopicsClicked();
    void AboutClicked();

private:
    MainWindowUi& FUi;
    QMainWindow* FWindow;
    TSettingsIO_Quillane& FSettings;
    TSettingsIO_User& FConfiguration;
    TSenders& FEngine;
    Prompter& FPrompter;
    HintSwitch& FHints;
    ImportHost& FImportHost;
    MenuHooks FHooks;
    QPointer<TManualDialog> FManual;
};

}  // namespace quill::gui
