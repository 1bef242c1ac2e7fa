// The main window's start-up, configuration files, recent files and close.

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "config/recent_files.h"
#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "gui/grids/groups_when_started.h"
#include "gui/shell/files_controller.h"
#include "gui/shell/send_to_combo.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

bool exists(const std::string& path) {
    return std::filesystem::exists(std::filesystem::path(path));
}

QStringList recentItems(const MainWindow& window) {
    QStringList items;
    bool inRecent = false;
    for (QAction* action : window.ui().FileMenu->actions()) {
        if (action == window.ui().RecentSeparator) {
            inRecent = true;
        } else if (action == window.ui().ExitItem) {
            break;
        } else if (inRecent && !action->isSeparator()) {
            items.append(action->text());
        }
    }
    return items;
}

}  // namespace

class ShellFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void startsWithDefaultsAndWritesSettingsAtExit() {
        Program program;
        MainWindow& window = program.start();

        QVERIFY(window.initialised());
        QVERIFY(program.prompter.messages.isEmpty());
        QCOMPARE(window.size(), QSize(kDesignedWidth, kDesignedHeight));
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane -  Untitled.quillane"));
        QCOMPARE(window.configuration().Profiles().size(), 1u);
        QCOMPARE(window.configuration().KeySends().size(), 1u);
        QVERIFY(!window.configuration().Modified());
        QVERIFY(window.ui().SaveItem->isEnabled());
        QVERIFY(window.ui().GroupsGroup->groupsGrid()->isEnabled());
        QVERIFY(window.ui().StatusBar->isVisible());
        QVERIFY(window.ui().ShowHintsItem->isChecked());
        QCOMPARE(window.files().CurrentFileName(), program.dataFolder() + "/Untitled.quillane");

        const std::string settingsFile = program.dataFolder() + "/Quill.face";
        QCOMPARE(window.applicationSettingsFile(), settingsFile);
        QVERIFY(!exists(settingsFile));
        QVERIFY(window.close());
        QVERIFY(exists(settingsFile));

        // The next start reads the window's place back from it, without a message.
        Program again;
        std::filesystem::create_directories(again.dataFolder());
        std::filesystem::copy_file(settingsFile, again.dataFolder() + "/Quill.face");
        MainWindow& second = again.start();
        QVERIFY(again.prompter.messages.isEmpty());
        QCOMPARE(second.size(), QSize(kDesignedWidth, kDesignedHeight));
    }

    void missingFileFromCommandLine_data() {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("file");
        QTest::newRow("-file=") << QStringList{QStringLiteral("-file=/nowhere/a.quillane")}
                                << QStringLiteral("/nowhere/a.quillane");
        QTest::newRow("/FILE: with colon") << QStringList{QStringLiteral("/FILE=:/nowhere/b.quillane")}
                                           << QStringLiteral("/nowhere/b.quillane");
        QTest::newRow("--file=") << QStringList{QStringLiteral("--file=/nowhere/c.quillane")}
                                 << QStringLiteral("/nowhere/c.quillane");
        // The next parameter is taken unless it looks like a switch itself (so not "/...").
        QTest::newRow("--file PATH") << QStringList{QStringLiteral("--file"),
                                                    QStringLiteral("/nowhere/e.quillane")}
                                     << QStringLiteral("/nowhere/e.quillane");
        QTest::newRow("switch, then path")
            << QStringList{QStringLiteral("-file="), QStringLiteral("nowhere/d.quillane")}
            << QStringLiteral("nowhere/d.quillane");
    }

    void missingFileFromCommandLine() {
        QFETCH(QStringList, params);
        QFETCH(QString, file);
        std::vector<std::string> args;
        for (const QString& p : params) args.push_back(p.toStdString());

        Program program;
        MainWindow& window = program.start(args);

        QCOMPARE(program.prompter.texts(), QStringList{QStringLiteral("File not found.\r") + file});
        QCOMPARE(program.prompter.messages.front().kind, MessageKind::Warning);
        // No configuration, not a new one.
        QCOMPARE(window.configuration().Profiles().size(), 0u);
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane"));
        QVERIFY(!window.ui().SaveItem->isEnabled());
        QVERIFY(!window.ui().SaveAsItem->isEnabled());
        QVERIFY(!window.ui().GroupsGroup->groupsGrid()->isEnabled());
        QVERIFY(!window.ui().GroupsGroup->GroupsAdd->isEnabled());
        QVERIFY(!window.ui().SendsGroup->sendGrid()->isEnabled());
        QVERIFY(!window.ui().SendsGroup->SendAdd->isEnabled());
        QVERIFY(!window.ui().ActiveButton->isEnabled());
        // The "When Started" box shows the real values, its dependent controls following.
        const auto* box = window.ui().GroupsGroup->findChild<WhenStartedBox*>();
        QCOMPARE(box->InternalDelayEdit->text(), QString::number(program.shell->settings().InternalDelay()));
        QCOMPARE(box->InternalDelayEdit->text(), QStringLiteral("100"));
        QVERIFY(!box->GroupsDelayCheckBox->isChecked());
        QVERIFY(!box->GroupsDelayEdit->isEnabled());
        QVERIFY(!box->GroupsDelayRandomCheckBox->isEnabled());
    }

    void faceSwitchNamesTheSettingsFile_data() {
        QTest::addColumn<bool>("joined");
        QTest::newRow("--face=PATH") << true;
        QTest::newRow("--face PATH") << false;
    }

    void faceSwitchNamesTheSettingsFile() {
        QFETCH(bool, joined);
        Program program;
        const std::string face = program.path("elsewhere/my.face");
        MainWindow& window = program.start(joined ? std::vector<std::string>{"--face=" + face}
                                                  : std::vector<std::string>{"--face", face});
        QCOMPARE(window.applicationSettingsFile(), face);
        QVERIFY(window.close());
        QVERIFY(exists(face));
        QVERIFY(!exists(program.dataFolder() + "/Quill.face"));
    }

    void firstRunProposesAFolderThatExists() {
        Program program;
        MainWindow& window = program.start();
        QVERIFY(!exists(program.dataFolder() + "/Quill.face"));
        window.ui().SaveAsItem->trigger();  // cancelled
        QCOMPARE(program.prompter.fileDialogs.size(), 1);
        const QFileInfo proposed(program.prompter.fileDialogs.front().at(1));
        QVERIFY(proposed.dir().exists());
        QVERIFY(proposed.dir() == QDir(QString::fromStdString(program.dataFolder())) ||
                proposed.dir() == QDir::home());
    }

    void unwritableSettingsStillLetTheUserClose() {
        Program program;
        const std::string folder = program.path("a-folder.face");
        std::filesystem::create_directories(folder);
        MainWindow& window = program.start({"-face=" + folder});
        program.prompter.messages.clear();

        // Refused with the message, as long as the user wants to keep the window.
        program.prompter.answers = {MessageButton::Ok, MessageButton::No};
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(program.prompter.messages.size(), 2);
        QCOMPARE(program.prompter.messages.front().kind, MessageKind::Error);
        QCOMPARE(program.prompter.messages.back().text, QStringLiteral("Close without saving the settings?"));
        QCOMPARE(program.prompter.messages.back().kind, MessageKind::Confirmation);

        program.prompter.answers = {MessageButton::Ok, MessageButton::Yes};
        QVERIFY(window.close());
        QVERIFY(std::filesystem::is_directory(folder));
    }

    void newSaveAsEditSaveOpenRoundTrip() {
        Program program;
        MainWindow& window = program.start();

        // Save of a new configuration is Save As; a typed extension becomes ".quillane".
        program.prompter.files = {QString::fromStdString(program.path("first.txt"))};
        window.ui().SaveItem->trigger();
        const std::string first = program.path("first.quillane");
        QVERIFY(exists(first));
        QVERIFY(!exists(program.path("first.txt")));
        QCOMPARE(program.prompter.fileDialogs.back(),
                 (QStringList{QStringLiteral(" Save Quill Configuration"),
                              QString::fromStdString(program.dataFolder() + "/Untitled.quillane"),
                              kConfigurationFilter}));
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane -  first.quillane"));
        QVERIFY(!window.configuration().Modified());

        // An edit of the Send To box marks the configuration; Save writes it under its name.
        QTest::keyClicks(window.ui().SendToComboBox->lineEdit(), "Notepad");
        QVERIFY(window.configuration().Modified());
        window.ui().SaveItem->trigger();
        QVERIFY(!window.configuration().Modified());
        QCOMPARE(program.prompter.fileDialogs.size(), 1);

        // New, then Open brings the file back.
        window.ui().NewItem->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane -  Untitled.quillane"));
        program.prompter.files = {QString::fromStdString(first)};
        window.ui().OpenItem->trigger();
        QCOMPARE(program.prompter.fileDialogs.back().front(), QStringLiteral(" Open Quill Configuration"));
        QCOMPARE(window.ui().SendToComboBox->currentText(), QStringLiteral("Notepad"));
        QCOMPARE(window.configuration().SendToName(), std::string("Notepad"));
        QCOMPARE(window.configuration().Profiles().size(), 1u);
        QVERIFY(!window.configuration().Modified());
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane -  first.quillane"));
        QVERIFY(program.prompter.messages.isEmpty());
    }

    void longFileNameCutToFitTheCaption() {
        Program program;
        MainWindow& window = program.start();
        window.resize(kMinimumWidth, kMinimumHeight);
        const std::string name = std::string(120, 'n') + ".quillane";
        program.prompter.files = {QString::fromStdString(program.path(name))};
        window.ui().SaveAsItem->trigger();
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("...")));
        const QString prefix = QStringLiteral("quillane -  ");
        QVERIFY(window.windowTitle().startsWith(prefix));
        const QString shown = window.windowTitle().mid(prefix.size()).chopped(3);
        QVERIFY(QString::fromStdString(name).startsWith(shown));
        QVERIFY(window.fontMetrics().horizontalAdvance(shown) <= window.width() - 196);

        // Wide enough again: the whole name.
        window.resize(3000, kMinimumHeight);
        QTRY_COMPARE(window.windowTitle(), prefix + QString::fromStdString(name));
    }

    void unreadableFileLeavesNoConfiguration() {
        Program program;
        const std::string bad = program.path("bad.quillane");
        {
            std::ofstream out(bad, std::ios::binary);
            out << "not a configuration at all, just some bytes";
        }
        MainWindow& window = program.start({"-file=" + bad});
        QCOMPARE(program.prompter.messages.size(), 1);
        QCOMPARE(program.prompter.messages.front().kind, MessageKind::Error);
        QVERIFY(program.prompter.messages.front().text.startsWith(QStringLiteral("Cannot open ")));
        QVERIFY(!window.ui().SaveItem->isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane"));
        QVERIFY(!window.configuration().Modified());
    }

    void recentFilesMoveToFront() {
        Program program;
        MainWindow& window = program.start();
        QVERIFY(recentItems(window).isEmpty());
        const std::string a = program.path("a.quillane");
        const std::string b = program.path("b.quillane");

        program.prompter.files = {QString::fromStdString(a)};
        window.ui().SaveAsItem->trigger();
        program.prompter.files = {QString::fromStdString(b)};
        window.ui().SaveAsItem->trigger();
        QCOMPARE(recentItems(window),
                 (QStringList{QStringLiteral("1 - b.quillane"), QStringLiteral("2 - a.quillane")}));

        // A again, through its recent-file item: to the front, not twice.
        QAction* itemA = window.ui().FileMenu->findChild<QAction*>(QStringLiteral("RecentFile1"));
        QVERIFY(itemA);
        itemA->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("quillane -  a.quillane"));
        QCOMPARE(recentItems(window),
                 (QStringList{QStringLiteral("1 - a.quillane"), QStringLiteral("2 - b.quillane")}));
        QCOMPARE(program.shell->settings().MRU(), a + '\x01' + b + '\x01');
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // At most five: a sixth name pushes the oldest out.
        for (const char* name : {"c", "d", "e", "f"}) {
            program.prompter.files = {QString::fromStdString(program.path(std::string(name) + ".quillane"))};
            window.ui().SaveAsItem->trigger();
        }
        QCOMPARE(recentItems(window).size(), 5);
        QCOMPARE(recentItems(window).front(), QStringLiteral("1 - f.quillane"));
        QCOMPARE(recentItems(window).back(), QStringLiteral("5 - a.quillane"));
        QCOMPARE(RecentFileEntries(program.shell->settings().MRU()).size(), 5u);
    }

    void closeWithUnsavedChangesAndCancel() {
        Program program;
        program.desktop.addWindow(0x20, "Target", Rect{100, 100, 500, 400});
        const std::string file = program.path("run.quillane");
        WriteRunnableConfiguration(file, "Target");
        MainWindow& window = program.start({"-file=" + file});

        // Modified first (any later edit would stop the engine), then sending.
        QTest::keyClick(window.ui().SendToComboBox->lineEdit(), Qt::Key_End);
        QTest::keyClicks(window.ui().SendToComboBox->lineEdit(), "x");
        QTest::keyClick(window.ui().SendToComboBox->lineEdit(), Qt::Key_Backspace);
        QVERIFY(window.configuration().Modified());
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(program.shell->engine().Sending());

        program.prompter.answers = {MessageButton::Cancel};
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QVERIFY(!program.shell->engine().Sending());
        QVERIFY(!program.shell->engine().HasWorker());
        QCOMPARE(program.prompter.texts(),
                 QStringList{QStringLiteral("Save changes to %1 ?").arg(QString::fromStdString(file))});
        QVERIFY(window.configuration().Modified());
        QVERIFY(!exists(program.dataFolder() + "/Quill.face"));

        // No: the window closes without saving the configuration.
        program.prompter.answers = {MessageButton::No};
        QVERIFY(window.close());
        QVERIFY(exists(program.dataFolder() + "/Quill.face"));
    }
};

QTEST_MAIN(ShellFilesTest)
#include "shell_files_test.moc"
