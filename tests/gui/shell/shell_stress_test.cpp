// Every edit path of the shell while the worker sends, in a loop: grid cells of every column,
// adding, deleting, duplicating and importing Groups and Actions, and status hot keys. Built
// with ThreadSanitizer by the test command, where any unordered access between the worker and
// the window fails it.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "config/export_text.h"
#include "engine/senders.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_panel.h"
#include "hotkeys/hot_key_text.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr WindowId kTarget = 0x20;
constexpr int kRounds = 3;

// Two Groups that fire often, and a status hot key that turns the second off and on and runs
// the first once.
void writeStressConfiguration(const std::string& path) {
    TSettingsIO_User configuration;
    configuration.SetSendToName("Target");
    std::vector<std::string> ids;
    for (int g = 0; g < 2; ++g) {
        TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
        group.SetActivateOn(g == 0 ? aoInterval : aoAlways);
        group.SetFrequency(10);
        ids.push_back(group.ID());
        for (const char* keys : {"F5", "Left mouse button"}) {
            TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
            action.SetKeys(keys);
            action.SetSendMethod(g + 1);
            action.SetDuration(1);
        }
    }
    THotKeyDataList hotKeys;
    hotKeys.push_back(std::make_unique<THotKeyData>(&hotKeys, "", false, true, false, "F9", ids[1], ids[0],
                                                    "", "", "", true));
    configuration.SetSecondaryHotKeys(EncodeHotKeyData(hotKeys));
    ConfigurationFile file(configuration);
    QVERIFY(file.SavedToFile(path, quill::build::kConfigPassphrase));
}

}  // namespace

class ShellStressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void everyEditWhileSending() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        const std::string file = program.path("stress.quillane");
        writeStressConfiguration(file);
        MainWindow& window = program.start({"-file=" + file});
        settle();
        TSenders& engine = program.shell->engine();
        GroupsPanel& groups = *window.ui().GroupsGroup;
        ActionsPanel& actions = *window.ui().SendsGroup;
        {
            TSettingsIO_User source;
            TSettingsIO_UserProfile& group = source.Profile(source.AddProfile(-1));
            group.SetActivateOn(aoAlways);
            source.AddKeySend(group.ID(), -1).SetKeys("F3");
            QGuiApplication::clipboard()->setText(
                QString::fromStdString(BuildExportText(source, {group.ID()}, '.')));
        }

        const auto startSending = [&] {
            if (!engine.Sending()) QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
            QTRY_VERIFY(engine.Sending());
            // Let the worker run a while against what the window holds.
            QTest::qWait(5);
        };
        // Each cell written with the value it shows, which still counts as an edit.
        const auto editEveryColumn = [&](GridModel& model) {
            for (int column = 0; column < model.columnCount(); ++column) {
                startSending();
                const QModelIndex cell = model.index(0, column);
                model.setData(cell, model.data(cell, Qt::EditRole));
                settle();
            }
        };
        const auto click = [&](QToolButton* button, bool confirm) {
            startSending();
            if (confirm) program.prompter.answers.push_back(MessageButton::Yes);
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
        };
        const auto importGroups = [&] {
            startSending();
            QTimer::singleShot(0, &window, [] {
                auto* dialog = qobject_cast<TImportDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->pasteFromClipboard();
                dialog->runImport();
            });
            window.ui().ImportItem->trigger();
            settle();
        };
        const auto statusHotKeys = [&] {
            startSending();
            for (int i = 0; i < 20; ++i) {
                window.HotKeyPressed(1);
                QTest::qWait(1);
            }
        };

        for (int round = 0; round < kRounds; ++round) {
            editEveryColumn(groups.model());
            editEveryColumn(actions.model());
            click(groups.GroupsAdd, false);
            click(actions.SendAdd, false);
            click(groups.GroupsDuplicate, false);
            click(actions.SendDuplicate, false);
            importGroups();
            statusHotKeys();
            click(actions.SendDelete, true);
            click(groups.GroupsDelete, true);
        }
        window.StopSending(false);
        QTRY_VERIFY(!engine.Sending() && !engine.HasWorker());
        QVERIFY(groups.model().itemCount() >= 2);
        program.prompter.messages.clear();
    }
};

QTEST_MAIN(ShellStressTest)
#include "shell_stress_test.moc"
