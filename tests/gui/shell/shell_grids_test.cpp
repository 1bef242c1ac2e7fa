// The Groups and Actions boxes in the main window: what the window asks of them (a new
// configuration, the engine's state, imports, the stored layout) and RestoreSendToWindow.

#include <filesystem>
#include <span>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include "common/crypto.h"
#include "conditions/trigger_pixel_record.h"
#include "config/export_text.h"
#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/dialogs/area_scan/area_scan_dialog.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_activate_on_editor.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_panel.h"
#include "gui/grids/groups_when_started.h"
#include "gui/shell/main_window_splitter.h"
#include "gui/shell/send_to_combo.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr WindowId kTarget = 0x20;

MainWindow& startRunnable(Program& program) {
    program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
    const std::string file = program.path("run.quillane");
    WriteRunnableConfiguration(file, "Target");
    return program.start({"-file=" + file});
}

// A configuration of Groups named "A", "B", "C", ... each with one Action.
std::string WriteGroups(Program& program, int count) {
    const std::string file = program.path("groups.quillane");
    TSettingsIO_User configuration;
    for (int i = 0; i < count; ++i) {
        TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
        group.SetDescription(std::string(1, static_cast<char>('A' + i)));
        configuration.AddKeySend(group.ID(), -1).SetKeys("F2");
    }
    ConfigurationFile stored(configuration);
    if (!stored.SavedToFile(file, quill::build::kConfigPassphrase)) return {};
    return file;
}

// Drags the splitter handle dy pixels down (up when negative), as the mouse does.
void dragHandle(QWidget* handle, int dy) {
    const QPoint at(handle->width() / 2, handle->height() / 2);
    const QPoint global = handle->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    const QPoint to = at + QPoint(0, dy);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
    settle();
}

void wheel(QWidget* widget, int delta) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    settle();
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

    void openAndDeleteOpenNoEditor() {
        Program program;
        const std::string file = WriteGroups(program, 3);
        MainWindow& window = program.start({"-file=" + file});
        settle();
        GroupsPanel& groups = *window.ui().GroupsGroup;
        QCOMPARE(groups.currentGroup(), 0);
        QVERIFY(!groups.groupsGrid()->inPlaceEditor());

        program.prompter.answers.push_back(MessageButton::Yes);
        QTest::mouseClick(groups.GroupsDelete, Qt::LeftButton);
        settle();
        QCOMPARE(window.configuration().Profile(0).Description(), std::string("B"));
        QCOMPARE(groups.currentGroup(), 0);
        QVERIFY(!groups.groupsGrid()->inPlaceEditor());

        program.prompter.answers.push_back(MessageButton::No);  // the deletion is not saved
        program.prompter.files.push_back(QString::fromStdString(file));
        window.ui().OpenItem->trigger();
        settle();
        QCOMPARE(window.configuration().Profiles().size(), 3u);
        QCOMPARE(groups.currentGroup(), 0);
        QVERIFY(!groups.groupsGrid()->inPlaceEditor());
        QVERIFY(!window.configuration().Modified());
    }

    void wheelMovesOnlyAFocusedEditor() {
        Program program;
        MainWindow& window = program.start({"-file=" + WriteGroups(program, 2)});
        settle();
        QApplication::setActiveWindow(&window);
        QSpinBox* instance = window.ui().SendToInstEdit;
        QComboBox* key = window.ui().StartStopCombo;
        const QString keyBefore = key->currentText();
        for (QWidget* control : {static_cast<QWidget*>(instance), static_cast<QWidget*>(key)}) {
            wheel(control, 120);
            wheel(control, -120);
            QVERIFY(!control->hasFocus());
        }
        QCOMPARE(instance->value(), 1);
        QCOMPARE(key->currentText(), keyBefore);
        QVERIFY(!window.configuration().Modified());
        QVERIFY(program.prompter.messages.isEmpty());

        // With the Action On editor open, the wheel over any control moves that editor down.
        GridView* grid = window.ui().GroupsGroup->groupsGrid();
        grid->setCurrentIndex(grid->model()->index(0, 2));
        settle();
        QVERIFY(grid->inPlaceEditor());
        QVERIFY(window.ui().GroupsGroup->editing().editorHasFocus());
        wheel(instance, -120);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 2));
        QCOMPARE(instance->value(), 1);
        QVERIFY(!window.configuration().Modified());
    }

    void importWithoutGroupsSetsOnlyTheWhenStartedValues() {
        Program program;
        MainWindow& window = program.start({"-file=" + WriteGroups(program, 2)});
        settle();
        GroupsPanel& groups = *window.ui().GroupsGroup;
        groups.SelectGroup(1);
        settle();
        groups.EndInPlaceEdit();
        {
            // A text of the current version with its settings line and no Group line.
            const std::string body = std::string("8") + kExportLineSeparator +
                                     "0\x01"
                                     "0\x01"
                                     "5\x01";
            const std::string inner = body + kExportLineSeparator + ExportDigestLine(body);
            const std::string text = crypto::base64Encode(
                std::span(reinterpret_cast<const std::uint8_t*>(inner.data()), inner.size()));
            QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        }
        window.configuration().SetRandomizeGroups(true);
        window.configuration().SetDelayBetweenGroups(true);
        window.configuration().SetGroupDelay(250);
        window.configuration().SetThreadAttach(true);
        QTimer::singleShot(0, &window, [] {
            auto* dialog = qobject_cast<TImportDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->pasteFromClipboard();
            dialog->runImport();
            dialog->reject();  // a text without Groups leaves the dialog open
        });
        window.ui().ImportItem->trigger();
        settle();

        QVERIFY(program.prompter.messages.isEmpty());
        WhenStartedBox* box = groups.findChild<WhenStartedBox*>();
        QVERIFY(box->GroupsRandomizeCheckBox->isChecked());
        QVERIFY(box->GroupsDelayCheckBox->isChecked());
        QCOMPARE(box->GroupsDelayEdit->text(), QStringLiteral("250"));
        QVERIFY(box->GroupsDelayEdit->isEnabled());
        // Nothing else is shown anew: the Group stays selected, the other boxes as they were.
        QVERIFY(!box->AttachThreadCheckBox->isChecked());
        QCOMPARE(groups.currentGroup(), 1);
        QCOMPARE(groups.profileID(), window.configuration().Profile(1).ID());
    }

    void splitterHoldsBothBoxesAndShowsWhetherItMoves() {
        Program program;
        MainWindow& window = program.start();
        settle();
        // The Send To panel takes its share of the top panel from the start.
        QCOMPARE(window.ui().SendToPanel->width(), qRound(window.ui().TopPanel->width() / 3.5));

        QSplitter* splitter = window.ui().Splitter;
        QSplitterHandle* handle = splitter->handle(1);
        for (const int dy : {2000, -2000}) {
            dragHandle(handle, dy);
            // The Actions box stops at the splitter's minimum; the Groups box at that or at its
            // own contents' least height.
            const QList<int> sizes = splitter->sizes();
            if (dy > 0) {
                QCOMPARE(sizes.value(1), kSplitterMinSize);
            } else {
                QVERIFY(sizes.value(0) >= kSplitterMinSize);
                QVERIFY(sizes.value(0) < 250);
            }
        }

        const auto centre = [handle] {
            const QImage image = handle->grab().toImage();
            return image.pixelColor(image.width() / 2, image.height() / 2);
        };
        const auto edge = [handle] { return handle->grab().toImage().pixelColor(1, 1); };
        QCOMPARE(edge(), QColor(Qt::black));
        QTest::mouseClick(window.ui().GroupsGroup->collapseButton(), Qt::LeftButton);
        settle();
        QCOMPARE(edge(), QColor(0x33, 0x33, 0x33));
        QCOMPARE(centre(), QColor(0x33, 0x33, 0x33));
        QTest::mouseClick(window.ui().GroupsGroup->collapseButton(), Qt::LeftButton);
        settle();
        QCOMPARE(edge(), QColor(Qt::black));
        if (!QImageReader::supportedImageFormats().contains("svg"))
            QSKIP("No SVG image plugin: grip unchecked");
        QVERIFY(centre() != QColor(Qt::black));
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

    void importAfterNewShowsTheFirstRowAndTheBarMovesWithoutEditing() {
        Program program;
        MainWindow& window = program.start();
        settle();
        window.ui().NewItem->trigger();
        settle();
        {
            TSettingsIO_User source;
            std::vector<std::string> ids;
            for (const char* name : {"Alpha", "Beta", "Gamma"}) {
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
        GridView* grid = groups.groupsGrid();
        QCOMPARE(groups.model().itemCount(), 4);
        QCOMPARE(groups.currentGroup(), 3);
        const QRect current = grid->visualRect(grid->currentIndex());
        QVERIFY(current.top() >= 0 && current.bottom() < grid->viewport()->height());
        // All four fit: nothing is scrolled out of sight above.
        QCOMPARE(grid->rowAt(0), 0);

        // The bar's arrow moves the current row up; it opens no editor.
        auto* bar = groups.findChild<QScrollBar*>(QStringLiteral("GroupsScrollBar"));
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
        settle();
        QCOMPARE(groups.currentGroup(), 2);
        QVERIFY(!grid->inPlaceEditor());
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
        QVERIFY(program.prompter.messages.isEmpty());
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
        program.prompter.messages.clear();

        QCOMPARE(window.RestoreSendToWindow(), found ? kTarget : kNoWindow);
        if (message.isEmpty()) {
            QVERIFY(program.prompter.messages.isEmpty());
            QVERIFY(!program.desktop.isMinimised(kTarget));
        } else {
            QCOMPARE(program.prompter.texts(), QStringList{message});
            QCOMPARE(int(program.prompter.messages.front().kind), kind);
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
        QCOMPARE(stored[1].color, TColor{0x00224466});
        QCOMPARE(main.configuration().Profile(0).ColorExpressionManual(), std::string("A and B"));
        QVERIFY(main.configuration().Modified());
    }
};

QTEST_MAIN(ShellGridsTest)
#include "shell_grids_test.moc"
