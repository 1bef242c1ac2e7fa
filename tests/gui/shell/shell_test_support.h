#pragma once

// What the shell suites share: a program started over the fake desktop with its own data folder
// and a scripted prompter, and a guard that fails a test on any Qt warning.

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_user.h"
#include "gui/shell/main_window.h"
#include "gui/shell/quillane_shell.h"
#include "gui/widgets/prompter.h"
#include "platform/fake/fake_desktop.h"
#include "qt_events.h"
#include "qt_warning_guard.h"
#include "scripted_prompter.h"

namespace quill::gui::test {

inline constexpr const char* kProgramName = "quillane";

// The program over a fake desktop, with the data folder in a temporary folder.
class Program {
public:
    Program() : desktop(Size{1280, 720}) { desktop.setApplicationDataFolder(home.path().toStdString()); }

    // Starts the program with these command-line parameters and shows its window.
    MainWindow& start(std::vector<std::string> params = {}) {
        ShellOptions options;
        options.params = std::move(params);
        options.programName = kProgramName;
        shell = std::make_unique<QuillaneShell>(desktop.platform(), prompter, std::move(options));
        window().show();
        QCoreApplication::processEvents();
        return window();
    }
    MainWindow& window() { return shell->window(); }
    std::string dataFolder() const { return home.path().toStdString() + "/" + kProgramName; }
    std::string path(const std::string& nameInHome) const {
        return home.path().toStdString() + "/" + nameInHome;
    }

    QTemporaryDir home;
    FakeDesktop desktop;
    ScriptedPrompter prompter;
    std::unique_ptr<QuillaneShell> shell;
};

// A configuration that sends Shift+F5 to the window titled title every 100 ms.
inline void WriteRunnableConfiguration(const std::string& path, const std::string& title) {
    TSettingsIO_User configuration;
    configuration.SetSendToName(title);
    const int index = configuration.AddProfile(-1);
    TSettingsIO_UserProfile& group = configuration.Profile(index);
    group.SetActivateOn(aoInterval);
    group.SetFrequency(100);
    TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
    action.SetActive(true);
    action.SetKeys("F5");
    action.SetShift(true);
    action.SetSendMethod(1);
    ConfigurationFile file(configuration);
    QVERIFY(file.SavedToFile(path, quill::build::kConfigPassphrase));
}

}  // namespace quill::gui::test
