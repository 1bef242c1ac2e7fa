#pragma once

// What the shell suites share: a prompter answering from a script and recording every
// question, a guard that fails a test on any Qt warning, and a program started over the fake
// desktop with its own data folder.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_user.h"
#include "gui/shell/main_window.h"
#include "gui/shell/quillane_shell.h"
#include "gui/widgets/prompter.h"
#include "platform/fake/fake_desktop.h"
#include "qt_warning_guard.h"

namespace quill::gui::test {

struct Asked {
    QString text;
    MessageKind kind;
    int buttons;
};

class ScriptedPrompter final : public Prompter {
public:
    MessageButton messageDialog(QWidget*, const QString& text, MessageKind kind, int buttons,
                                MessageButton) override {
        asked.append({text, kind, buttons});
        if (answers.empty())
            return (buttons & static_cast<int>(MessageButton::Ok)) ? MessageButton::Ok
                                                                   : MessageButton::Cancel;
        const MessageButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString& caption, const QString& directory,
                         const QString& filter) override {
        fileDialogs.append(QStringList{caption, directory, filter});
        return takeFile();
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& path,
                         const QString& filter) override {
        fileDialogs.append(QStringList{caption, path, filter});
        return takeFile();
    }

    QStringList texts() const {
        QStringList result;
        for (const Asked& a : asked) result.append(a.text);
        return result;
    }

    QList<Asked> asked;
    QList<QStringList> fileDialogs;
    std::deque<MessageButton> answers;
    std::deque<QString> files;  // answers of the file dialogs, in order; none: cancelled

private:
    QString takeFile() {
        if (files.empty()) return {};
        QString f = files.front();
        files.pop_front();
        return f;
    }
};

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
