// The Groups and Actions boxes in the main window: what the window asks of them (a new
// configuration, the engine's state, imports, the stored layout) and RestoreSendToWindow.

#include <filesystem>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "conditions/color_data.h"
#include "config/export_text.h"
#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/actions_model.h"
#include "gui/actions_panel.h"
#include "gui/area_scan_dialog.h"
#include "gui/color_expr_dialog.h"
#include "gui/grid_panels_layout.h"
#include "gui/grid_view.h"
#include "gui/groups_activate_on_editor.h"
#include "gui/groups_model.h"
#include "gui/groups_panel.h"
#include "gui/import_dialog.h"
#include "gui/send_to_combo.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr WindowId kTarget = 0x20;

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

MainWindow& startRunnable(Program& program) {
    program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
    const std::string file = program.path("run.quillane");
    WriteRunnableConfiguration(file, "Target");
    return program.start({"-file=" + file});
}

}  // namespace

class ShellGridsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void newConfigurationEditsTheFirstGroupsName() {
        Program program;
        MainWindow& window = program.start();
        settle();
        GridView* groups = window.ui().GroupsGroup->groupsGrid();
        QCOMPARE(window.ui().GroupsGroup->model().itemCount(), 1);
        QCOMPARE(window.ui().SendsGroup->model().itemCount(), 1);
        auto* name = qobject_cast<QLineEdit*>(groups->inPlaceEditor());
        QVERIFY(name);
        QCOMPARE(groups->inPlaceEditorIndex().row(), 0);
        QVERIFY(!window.configuration().Modified());

        QTest::keyClicks(name, "Heal");
        QTest::keyClick(name, Qt::Key_Return);
        settle();
        QCOMPARE(window.configuration().Profile(0).Description(), std::string("Heal"));
        QVERIFY(window.configuration().Modified());
    }

    void gridsFollowTheEngine() {
        Program program;
        MainWindow& window = startRunnable(program);
        settle();
        TSenders& engine = program.shell->engine();
        GroupsPanel& groups = *window.ui().GroupsGroup;
        QVERIFY(groups.GroupsHotKeys->isEnabled());

        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(engine.Sending());
        // The status hot keys dialog would register the running hot keys' combinations.
        QTRY_VERIFY(!groups.GroupsHotKeys->isEnabled());
        QTRY_VERIFY(!window.ui().SentLabel->text().isEmpty());  // the start sound came before
        // While sending the Status column shows the engine's run-time state.
        QCOMPARE(groups.model().shownStatus(0), engine.SendingStatus(0));

        // Adding an Action is an edit: the engine stops at once, without the stop sound.
        program.desktop.clearSoundEvents();
        QTest::mouseClick(window.ui().SendsGroup->SendAdd, Qt::LeftButton);
        settle();
        QVERIFY(!engine.Sending());
        QTRY_VERIFY(groups.GroupsHotKeys->isEnabled());
        QVERIFY(program.desktop.soundEvents().empty());
        QCOMPARE(window.configuration().KeySends().size(), 2u);
        QCOMPARE(window.ui().SendsGroup->model().itemCount(), 2);
    }

    void importedGroupsAreShownWithTheLastSelected() {
        Program program;
        MainWindow& window = program.start();
        settle();
        {
            TSettingsIO_User source;
            std::vector<std::string> ids;
            for (const char* name : {"Alpha", "Beta"}) {
                TSettingsIO_UserProfile& group = source.Profile(source.AddProfile(-1));
                group.SetDescription(name);
                source.AddKeySend(group.ID(), -1).SetKeys("F2");
                ids.push_back(group.ID());
            }
            QGuiApplication::clipboard()->setText(QString::fromStdString(BuildExportText(source, ids, '.')));
        }
        QTimer::singleShot(0, &window, [] {
            auto* dialog = qobject_cast<TImportDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->pasteFromClipboard();
            dialog->runImport();
        });
        window.ui().ImportItem->trigger();
        settle();

        GroupsPanel& groups = *window.ui().GroupsGroup;
        QCOMPARE(groups.model().itemCount(), 3);
        QCOMPARE(groups.currentGroup(), 2);
        QCOMPARE(groups.profileID(), window.configuration().Profile(2).ID());
        QCOMPARE(window.ui().SendsGroup->model().itemCount(), 1);
        QVERIFY(!groups.groupsGrid()->inPlaceEditor());
        QCOMPARE(program.prompter.texts(), QStringList{QStringLiteral("Import completed.")});
    }

    void areaScanButtonOpensTheDialogForItsGroup() {
        Program program;
        MainWindow& window = startRunnable(program);
        settle();
        window.configuration().Profile(0).SetActivateOn(aoAreaScan);
        GridView* grid = window.ui().GroupsGroup->groupsGrid();
        const QPoint cell = grid->visualRect(grid->model()->index(0, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        settle();
        auto* editor = grid->findChild<ActivateOnEditor*>();
        QVERIFY(editor && editor->areaScanButton()->isEnabled());
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            auto* dialog = qobject_cast<TAreaScanDialog*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog) dialog->reject();
        });
        QTest::mouseClick(editor->areaScanButton(), Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(program.prompter.asked.isEmpty());
    }

    void collapsedBoxesComeBackCollapsed() {
        Program first;
        const std::string settingsFile = first.dataFolder() + "/Quill.face";
        {
            MainWindow& window = first.start();
            settle();
            QTest::mouseClick(window.ui().GroupsGroup->collapseButton(), Qt::LeftButton);
            QVERIFY(!window.gridPanels().groupsOpen());
            QVERIFY(window.close());
        }
        Program second;
        std::filesystem::create_directories(second.dataFolder());
        std::filesystem::copy_file(settingsFile, second.dataFolder() + "/Quill.face");
        MainWindow& window = second.start();
        settle();
        QVERIFY(!window.gridPanels().groupsOpen());
        QVERIFY(window.gridPanels().actionsOpen());
        QVERIFY(!window.ui().GroupsGroup->groupsGrid()->isVisible());

        // File > New opens the Groups box again to edit the new Group's name.
        window.ui().NewItem->trigger();
        settle();
        QVERIFY(window.gridPanels().groupsOpen());
        QVERIFY(window.ui().GroupsGroup->groupsGrid()->inPlaceEditor());
    }

    void restoreSendToWindow_data() {
        QTest::addColumn<QString>("sendTo");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("restoreFails");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("no Send To") << QString() << false << false << false
                                    << QStringLiteral("Send To not specified.") << int(MessageKind::Warning);
        QTest::newRow("not found") << QStringLiteral("Nowhere") << false << false << false
                                   << QStringLiteral("Send To \"Nowhere\". Instance 1 not found.")
                                   << int(MessageKind::Warning);
        QTest::newRow("shown") << QStringLiteral("Target") << false << false << true << QString() << 0;
        QTest::newRow("minimised, restored")
            << QStringLiteral("Target") << true << false << true << QString() << 0;
        QTest::newRow("minimised, not restored")
            << QStringLiteral("Target") << true << true << false
            << QStringLiteral("\"Target\" not responding.") << int(MessageKind::Error);
    }

    void restoreSendToWindow() {
        QFETCH(QString, sendTo);
        QFETCH(bool, minimised);
        QFETCH(bool, restoreFails);
        QFETCH(bool, found);
        QFETCH(QString, message);
        QFETCH(int, kind);

        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        program.desktop.setMinimised(kTarget, minimised);
        program.desktop.setRestoreFails(kTarget, restoreFails);
        MainWindow& window = program.start();
        settle();
        QApplication::setActiveWindow(&window);
        window.configuration().SetSendToName(sendTo.toStdString());
        program.prompter.asked.clear();

        QCOMPARE(window.RestoreSendToWindow(), found ? kTarget : kNoWindow);
        if (message.isEmpty()) {
            QVERIFY(program.prompter.asked.isEmpty());
            QVERIFY(!program.desktop.isMinimised(kTarget));
        } else {
            QCOMPARE(program.prompter.texts(), QStringList{message});
            QCOMPARE(int(program.prompter.asked.front().kind), kind);
        }
        if (sendTo.isEmpty()) QVERIFY(window.ui().SendToComboBox->hasFocus());
    }

    void triggerPixelButtonOpensTheDialogUnderItAndStoresItsPixels() {
        Program program;
        MainWindow& main = startRunnable(program);
        main.configuration().Profile(0).SetActivateOn(aoPelColor);
        main.configuration().SetModified(false);
        main.ui().GroupsGroup->RepaintGrids();
        program.desktop.setWindowPixel(kTarget, Point{0, 0}, 0x00224466);
        GridView* grid = main.ui().GroupsGroup->groupsGrid();
        grid->selectCell(0, 2);
        ActivateOnEditor* editor = nullptr;
        QTRY_VERIFY((editor = qobject_cast<ActivateOnEditor*>(grid->inPlaceEditor())) != nullptr);
        QVERIFY(editor->pixelButton()->isEnabled());
        const int buttonBottom =
            editor->pixelButton()->mapToGlobal(QPoint(0, editor->pixelButton()->height())).y();
        int dialogTop = 0;
        QTimer::singleShot(0, [&dialogTop] {
            auto* dialog = qobject_cast<TColorExprDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialogTop = dialog->geometry().top();
            dialog->ColorAddClick();
            dialog->accept();
        });
        QTest::mouseClick(editor->pixelButton(), Qt::LeftButton);
        QVERIFY(dialogTop >= buttonBottom);
        std::vector<TColorData> stored;
        DecodeColorData(main.configuration().Profile(0).ColorExpression(), stored);
        QCOMPARE(stored.size(), std::size_t{2});
        QCOMPARE(stored[1].color_, TColor{0x00224466});
        QCOMPARE(main.configuration().Profile(0).ColorExpressionManual(), std::string("A and B"));
        QVERIFY(main.configuration().Modified());
    }
};

QTEST_MAIN(ShellGridsTest)
#include "shell_grids_test.moc"
