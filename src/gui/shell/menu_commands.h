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
    MenuCommands(MainWindowUi& ui, QMainWindow* window, TSettingsIO_Quillane& settings,
                 TSettingsIO_User& configuration, TSenders& engine, Prompter& prompter, HintSwitch& hints,
                 ImportHost& importHost, MenuHooks hooks);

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
    MainWindowUi& ui_;
    QMainWindow* window_;
    TSettingsIO_Quillane& settings_;
    TSettingsIO_User& configuration_;
    TSenders& engine_;
    Prompter& prompter_;
    HintSwitch& hints_;
    ImportHost& importHost_;
    MenuHooks hooks_;
    QPointer<TManualDialog> manual_;
};

}  // namespace quill::gui
