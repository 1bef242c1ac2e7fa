// Starting and stopping from the main window, the compact view and the start/stop hot key;
// the notification panel; the start/stop hot key panel; Find Send To.

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "conditions/trigger_pixel_record.h"
#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/compact_view.h"
#include "gui/shell/find_send_to_dialog.h"
#include "gui/shell/send_to_combo.h"
#include "gui/shell/shell_glyphs.h"
#include "gui/shell/start_stop_controller.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/hint_texts.h"
#include "hotkeys/hot_key_data.h"
#include "hotkeys/hot_key_text.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr WindowId kTarget = 0x20;
constexpr int kVkF8 = 119;
constexpr int kVkF9 = 120;
constexpr int kVkF10 = 121;
constexpr int kVkControl = 0x11;
constexpr int kActionOnColumn = 2;

QString glyphOf(const QPushButton* button) {
    return button->property("glyph").toString();
}

// A program with the runnable configuration open and its target on the desktop.
MainWindow& startRunnable(Program& program, std::vector<std::string> extra = {}) {
    program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
    const std::string file = program.path("run.quillane");
    WriteRunnableConfiguration(file, "Target");
    extra.insert(extra.begin(), "-file=" + file);
    return program.start(extra);
}

}  // namespace

class ShellStartStopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void startAndStopWithNotification() {
        Program program;
        MainWindow& window = startRunnable(program);
        TSenders& engine = program.shell->engine();
        QPushButton* button = window.ui().ActiveButton;
        QVERIFY(button->isEnabled());
        QCOMPARE(glyphOf(button), kStartLargeGlyph);
        QCOMPARE(button->toolTip(), HintToolTip(GetHintText(u"StartButton")));

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(engine.Sending());
        QTRY_COMPARE(glyphOf(button), kStopLargeGlyph);
        QCOMPARE(button->toolTip(), HintToolTip(GetHintText(u"StopButton")));
        QCOMPARE(glyphOf(window.compactView().activeButton()), kStopLargeGlyph);
        QTRY_VERIFY(window.ui().SentLabel->text().startsWith(QStringLiteral("Shift+F5")));
        QTRY_VERIFY(window.ui().SentLabel->text().startsWith(QStringLiteral("Shift+F5,Shift+F5")));
        QVERIFY(window.compactView().sentLabel()->text().startsWith(QStringLiteral("Shift+F5")));

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!engine.Sending());
        QVERIFY(!engine.HasWorker());
        QCOMPARE(glyphOf(button), kStartLargeGlyph);
        // The text of the last run stays until the next start.
        const QString last = window.ui().SentLabel->text();
        QVERIFY(!last.isEmpty());
        QVERIFY(program.prompter.messages.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(window.ui().SentLabel->text(), last);

        // Any edit while sending stops the engine at once, without the stop sound.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!window.ui().SentLabel->text().isEmpty());  // the start sound came before
        program.desktop.clearSoundEvents();
        QTest::keyClicks(window.ui().SendToComboBox->lineEdit(), "x");
        QVERIFY(!engine.Sending());
        QVERIFY(program.desktop.soundEvents().empty());
        QCOMPARE(glyphOf(button), kStartLargeGlyph);
    }

    void statusHotKeyTurnsGroupOffWhileSending() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        const std::string file = program.path("hotkey.quillane");
        {
            TSettingsIO_User configuration;
            configuration.SetSendToName("Target");
            TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
            group.SetActivateOn(aoInterval);
            group.SetFrequency(100);
            TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
            action.SetKeys("F5");
            action.SetSendMethod(1);
            THotKeyDataList hotKeys;
            hotKeys.push_back(std::make_unique<THotKeyData>(&hotKeys, "Pause", false, false, false, "F8",
                                                            group.ID(), "", "", "", "", false));
            configuration.SetSecondaryHotKeys(EncodeHotKeyData(hotKeys));
            ConfigurationFile stored(configuration);
            QVERIFY(stored.SavedToFile(file, quill::build::kConfigPassphrase));
        }
        MainWindow& window = program.start({"-file=" + file});
        TSenders& engine = program.shell->engine();

        // Not while idle: the hot key is registered only while sending.
        QVERIFY(!program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 1));
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(engine.Sending());
        QVERIFY(program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 1));
        QCOMPARE(engine.SendingStatus(0), 1);

        program.desktop.press(0, kVkF8);
        program.desktop.dispatchPending();
        QCOMPARE(engine.SendingStatus(0), 0);
        QVERIFY(engine.Sending());
        window.StopSending(false);
        QVERIFY(!program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 1));
    }

    void optionsMenuChecksStoreTheSettings() {
        Program program;
        MainWindow& window = program.start();
        TSettingsIO_Quillane& settings = program.shell->settings();
        QVERIFY(window.ui().ShowHintsItem->isChecked());
        window.ui().ShowHintsItem->trigger();
        QVERIFY(!settings.ShowQuillHints());
        QVERIFY(!window.ui().StayOnTopItem->isChecked());
        window.ui().StayOnTopItem->trigger();
        QVERIFY(settings.StayOnTop());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        window.ui().StayOnTopItem->trigger();
        QVERIFY(!settings.StayOnTop());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void targetGoneWhileSendingEndsTheRun() {
        Program program;
        MainWindow& window = startRunnable(program);
        TSenders& engine = program.shell->engine();
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(engine.Sending());
        // With "Stop If Send To Not Found" (the default) the worker fails and asks to stop.
        program.desktop.removeWindow(kTarget);
        QTRY_VERIFY(!engine.HasWorker());
        QVERIFY(!engine.Sending());
        QCOMPARE(glyphOf(window.ui().ActiveButton), kStartLargeGlyph);
        QVERIFY(program.prompter.messages.isEmpty());
    }

    void notificationRestartsWhenFull() {
        Program program;
        MainWindow& window = startRunnable(program);
        window.resize(kMinimumWidth, kMinimumHeight);
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        // Grows until the next name would not fit, then starts again with that name alone.
        QTRY_VERIFY(window.ui().SentLabel->text().count(QLatin1Char(',')) >= 3);
        QTRY_COMPARE(window.ui().SentLabel->text(), QStringLiteral("Shift+F5"));
        window.StopSending(false);
    }

    void startRefused_data() {
        QTest::addColumn<QString>("sendTo");
        QTest::addColumn<int>("instance");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("empty") << QString() << 1 << QStringLiteral("Send To not set.")
                               << static_cast<int>(MessageKind::Information);
        QTest::newRow("no such window")
            << QStringLiteral("Nope") << 1 << QStringLiteral("Send To \"Nope\". Instance 1 not found.")
            << static_cast<int>(MessageKind::Warning);
        QTest::newRow("instance beyond")
            << QStringLiteral("Target") << 3 << QStringLiteral("Send To \"Target\". Instance 3 not found.")
            << static_cast<int>(MessageKind::Warning);
    }

    void startRefused() {
        QFETCH(QString, sendTo);
        QFETCH(int, instance);
        QFETCH(QString, message);
        QFETCH(int, kind);
        Program program;
        MainWindow& window = startRunnable(program);
        QComboBox* combo = window.ui().SendToComboBox;
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), sendTo);
        window.ui().SendToInstEdit->setValue(instance);
        QCOMPARE(window.configuration().SendToInstNo(), instance);

        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QVERIFY(!program.shell->engine().Sending());
        QCOMPARE(program.prompter.messages.size(), 1);
        QCOMPARE(program.prompter.messages.front().text, message);
        QCOMPARE(static_cast<int>(program.prompter.messages.front().kind), kind);
        QCOMPARE(glyphOf(window.ui().ActiveButton), kStartLargeGlyph);
    }

    void nothingToSendIsTheEnginesWarning() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        MainWindow& window = program.start();  // a new configuration: one Group, one empty Action
        QTest::keyClicks(window.ui().SendToComboBox->lineEdit(), "Target");
        QVERIFY(window.ui().ActiveButton->isEnabled());
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QCOMPARE(program.prompter.texts(),
                 QStringList{QStringLiteral("Using the current configuration nothing can be sent.")});
        QCOMPARE(program.prompter.messages.front().kind, MessageKind::Warning);
        QVERIFY(!program.shell->engine().Sending());
        QCOMPARE(glyphOf(window.ui().ActiveButton), kStartLargeGlyph);
    }

    void startStopHotKeyStartsAndStops() {
        Program program;
        {
            TSettingsIO_Quillane settings;
            settings.SetSSKey("F9");
            std::filesystem::create_directories(program.dataFolder());
            QVERIFY(settings.SavedToFile(program.dataFolder() + "/Quill.face",
                                         quill::build::kSettingsPassphrase));
        }
        MainWindow& window = startRunnable(program);
        QCOMPARE(window.ui().StartStopCombo->currentText(), QStringLiteral("F9"));
        // Registered once the first show's request has been handled.
        QTRY_VERIFY(program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 0).has_value());
        QCOMPARE(*program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 0), std::make_pair(0, kVkF9));

        program.desktop.press(0, kVkF9);
        program.desktop.dispatchPending();
        QTRY_VERIFY(program.shell->engine().Sending());
        program.desktop.press(0, kVkF9);
        program.desktop.dispatchPending();
        QVERIFY(!program.shell->engine().Sending());

        // Closing the window gives the key back.
        program.shell.reset();
        const FakeHotKeyCall last = program.desktop.hotKeyLog().back();
        QVERIFY(last.kind == FakeHotKeyCall::Kind::Unregister);
        QCOMPARE(last.id, 0);
        QVERIFY(last.succeeded);
    }

    void refusedStartStopChangesRolledBack() {
        Program program;
        {
            TSettingsIO_Quillane settings;
            settings.SetSSKey("F9");
            std::filesystem::create_directories(program.dataFolder());
            QVERIFY(settings.SavedToFile(program.dataFolder() + "/Quill.face",
                                         quill::build::kSettingsPassphrase));
        }
        program.desktop.refuseHotKey(kHotCtrl, kVkF9, "held by another program");
        program.desktop.refuseHotKey(0, kVkF10, "held by another program");
        MainWindow& window = program.start();
        QTRY_VERIFY(program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 0).has_value());
        TSettingsIO_Quillane& settings = program.shell->settings();

        // Ctrl ticked: refused, unticked again, the old combination registered again.
        QTest::mouseClick(window.ui().StartStopCtrl, Qt::LeftButton);
        QCOMPARE(program.prompter.texts(), QStringList{QStringLiteral("\"F9\" - held by another program")});
        QVERIFY(!window.ui().StartStopCtrl->isChecked());
        QVERIFY(!settings.SSCtrl());
        QCOMPARE(*program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 0), std::make_pair(0, kVkF9));

        // Another key: refused, and the combo goes back to the old key once its change is done.
        window.ui().StartStopCombo->setCurrentText(QStringLiteral("F10"));
        QCOMPARE(program.prompter.texts().size(), 2);
        QCOMPARE(program.prompter.texts().back(), QStringLiteral("\"F10\" - held by another program"));
        QTRY_COMPARE(window.ui().StartStopCombo->currentText(), QStringLiteral("F9"));
        QCOMPARE(settings.SSKey(), std::string("F9"));
        QCOMPARE(*program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 0), std::make_pair(0, kVkF9));

        // An accepted change holds.
        window.ui().StartStopCombo->setCurrentText(QStringLiteral("F12"));
        QCOMPARE(program.prompter.texts().size(), 2);
        QCOMPARE(settings.SSKey(), std::string("F12"));
        QCOMPARE(*program.desktop.hotKeyRegistration(&program.shell->hotKeys(), 0), std::make_pair(0, 123));
    }

    void compactViewAndEscapeBack() {
        Program program;
        MainWindow& window = startRunnable(program);
        CompactViewForm& compact = window.compactView();

        QTest::mouseClick(window.ui().CompactView, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QVERIFY(compact.isVisible());
        QVERIFY(!window.ui().CompactView->isEnabled());
        QVERIFY(compact.compactViewButton()->isEnabled());
        QVERIFY(compact.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Its button starts and stops like the main one.
        QTest::mouseClick(compact.activeButton(), Qt::LeftButton);
        QTRY_VERIFY(program.shell->engine().Sending());
        QTRY_VERIFY(compact.sentLabel()->text().startsWith(QStringLiteral("Shift+F5")));
        QTest::mouseClick(compact.activeButton(), Qt::LeftButton);
        QVERIFY(!program.shell->engine().Sending());

        QTest::keyClick(compact.activeButton(), Qt::Key_Escape);
        QVERIFY(!compact.isVisible());
        QTRY_VERIFY(window.isVisible());
        QVERIFY(window.ui().CompactView->isEnabled());
        QVERIFY(program.prompter.messages.isEmpty());
    }

    void frontRequestFromCompactViewLeavesOnlyMainVisible() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        const std::string file = program.path("broken.quillane");
        {
            // A manual colour expression that cannot be evaluated asks to stop and come to the front.
            TSettingsIO_User configuration;
            configuration.SetSendToName("Target");
            TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
            group.SetActivateOn(aoPelColor);
            group.SetColorExpressionManualUse(true);
            group.SetColorExpressionManual("((");
            TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
            action.SetKeys("F5");
            action.SetSendMethod(1);
            ConfigurationFile stored(configuration);
            QVERIFY(stored.SavedToFile(file, quill::build::kConfigPassphrase));
        }
        MainWindow& window = program.start({"-file=" + file});
        CompactViewForm& compact = window.compactView();
        QTest::mouseClick(window.ui().CompactView, Qt::LeftButton);
        QVERIFY(compact.isVisible());

        QTest::mouseClick(compact.activeButton(), Qt::LeftButton);
        QTRY_VERIFY(window.isVisible());
        QVERIFY(!program.shell->engine().Sending());
        QVERIFY(!compact.isVisible());
        QVERIFY(window.ui().CompactView->isEnabled());
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible() != compact.isVisible());
    }

    void skippedFiringsSayWhatTheyWaitFor() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        program.desktop.addWindow(0x21, "Other", Rect{0, 0, 50, 50});
        program.desktop.setForegroundWindow(0x21);
        const std::string file = program.path("synthesis.quillane");
        {
            TSettingsIO_User configuration;
            configuration.SetSendToName("Target");
            TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
            group.SetActivateOn(aoInterval);
            group.SetFrequency(100);
            TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
            action.SetKeys("F5");
            action.SetSendMethod(3);
            ConfigurationFile stored(configuration);
            QVERIFY(stored.SavedToFile(file, quill::build::kConfigPassphrase));
        }
        MainWindow& window = program.start({"-file=" + file});
        QLabel* label = window.ui().SentLabel;
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(program.shell->engine().Sending());
        const QString waiting = QStringLiteral("Waiting for \"Target\" to be the active window");
        QTRY_COMPARE(label->text(), waiting);
        QCOMPARE(window.compactView().sentLabel()->text(), waiting);
        QCOMPARE(label->foregroundRole(), QPalette::PlaceholderText);

        // Once the target is in front, the next sent code replaces the text.
        program.desktop.setForegroundWindow(kTarget);
        QTRY_VERIFY(label->text().startsWith(QStringLiteral("F5")));
        QCOMPARE(label->foregroundRole(), QPalette::WindowText);
        window.StopSending(false);
    }

    void aGroupWithoutRecordedTriggerPixelsIsNamed() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        const std::string file = program.path("unrecorded.quillane");
        {
            TSettingsIO_User configuration;
            configuration.SetSendToName("Target");
            // Off, recorded, unrecorded: only the last one is waited for in vain.
            for (const char* name : {"Off", "Recorded", "Heal"}) {
                TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
                group.SetDescription(name);
                TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
                action.SetKeys("F5");
                action.SetSendMethod(1);
            }
            configuration.Profile(0).SetStatusOffOn(0);
            configuration.Profile(1).SetColorExpression(
                EncodeColorData({TColorData(false, false, false, 5, 5, 0x00FFFFFF, 0, 0, 0, Rect{})}));
            ConfigurationFile stored(configuration);
            QVERIFY(stored.SavedToFile(file, quill::build::kConfigPassphrase));
        }
        MainWindow& window = program.start({"-file=" + file});
        GridView* grid = window.ui().GroupsGroup->groupsGrid();
        const auto hintOver = [&](int row) {
            const QRect cell = grid->visualRect(grid->model()->index(row, kActionOnColumn));
            QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(grid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(hintOver(1), QString());
        QVERIFY(hintOver(2).startsWith(QStringLiteral("Trigger pixels not recorded yet")));

        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(program.shell->engine().Sending());
        const QString waiting = QStringLiteral("Waiting for the trigger pixels of \"Heal\" to be recorded");
        QCOMPARE(window.ui().SentLabel->text(), waiting);
        QCOMPARE(window.compactView().sentLabel()->text(), waiting);
        QCOMPARE(window.ui().SentLabel->foregroundRole(), QPalette::PlaceholderText);
        window.StopSending(false);
    }

    void comingBackFromTheCompactViewKeepsThePlace() {
        Program program;
        MainWindow& window = program.start();
        QVERIFY(!window.testAttribute(Qt::WA_Moved));  // first run: the desktop placed it
        const QPoint placed = window.pos();
        QTest::mouseClick(window.ui().CompactView, Qt::LeftButton);
        QTest::keyClick(window.compactView().activeButton(), Qt::Key_Escape);
        QTRY_VERIFY(window.isVisible());
        // Set, so that the window manager does not place it anew on every show.
        QVERIFY(window.testAttribute(Qt::WA_Moved));
        QCOMPARE(window.pos(), placed);
    }

    void findSendToByPointing() {
        Program program;
        program.desktop.addWindow(0x30, "Game", Rect{100, 100, 600, 500});
        program.desktop.addWindow(0x31, "", Rect{150, 150, 250, 200}, 0x30);
        MainWindow& window = program.start();
        QVERIFY(!window.configuration().Modified());

        TFindSendToDialog dialog(program.desktop, program.desktop, kNoWindow, window.ui().SendToComboBox,
                                 [&window](const std::string& text) {
                                     window.ui().SendToComboBox->setEditText(QString::fromStdString(text));
                                 });
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Find Send To"));
        program.desktop.placeCursor(Point{160, 160});
        dialog.Tick();  // Ctrl is up: nothing
        QVERIFY(window.ui().SendToComboBox->currentText().isEmpty());
        program.desktop.setKeyDown(kVkControl, true);
        dialog.Tick();
        QCOMPARE(window.ui().SendToComboBox->currentText(), QStringLiteral("Game;0"));
        program.desktop.placeCursor(Point{400, 400});
        dialog.Tick();
        QCOMPARE(window.ui().SendToComboBox->currentText(), QStringLiteral("Game"));
        QCOMPARE(window.configuration().SendToName(), std::string("Game"));
        QVERIFY(window.configuration().Modified());
    }

    void sendToListOffersOpenWindows() {
        Program program;
        program.desktop.addWindow(0x40, "Editor", Rect{0, 0, 100, 100});
        program.desktop.addWindow(0x41, "editor", Rect{0, 0, 100, 100});
        program.desktop.addWindow(0x42, "  ", Rect{0, 0, 100, 100});
        program.desktop.addWindow(0x43, "Browser", Rect{0, 0, 100, 100});
        MainWindow& window = program.start();
        SendToCombo* combo = window.ui().SendToComboBox;
        QTest::keyClicks(combo->lineEdit(), "typed");
        combo->FillFromWindows();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Browser"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Editor"));
        QCOMPARE(combo->currentText(), QStringLiteral("typed"));
    }
};

QTEST_MAIN(ShellStartStopTest)
#include "shell_start_stop_test.moc"
