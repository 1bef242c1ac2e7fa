// The Trigger Pixel(s) dialog and the trigger tester against a real X server and the practice
// target: a pixel recorded by pointing with Ctrl held (both through XTest), the tester's
// preview of the target's area, and the key test's press arriving in the target.

// Qt's headers and the dialogs' before Xlib's (its macros break Qt's), Xlib's after gtest's.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>

#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_user.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/grids/grid_view.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "support/qt_waits.h"
#include "support/target_dialog_fixture.h"

namespace quill::testing {
namespace {

constexpr int kVkControl = 0x11;

class TriggerDialogsTest : public TargetDialogFixture {
protected:
    TriggerDialogsTest() : TargetDialogFixture("300x200+120+90") {}
};

TEST_F(TriggerDialogsTest, PointerAndCtrlThroughXTestRecordTheTargetsColour) {
    target->command(fill(40, 30, 12, 12, 0x12AB34));
    gui::TColorExprDialog dialog(
        nullptr, QRect(), 0,
        gui::ColorExprDeps{configuration, settings, desktop->platform(), prompter, *registered, clipboard});
    dialog.show();
    ASSERT_TRUE(
        waitProcessing([&] { return dialog.grid() && !dialog.pixels().empty() && dialog.isVisible(); }));
    ASSERT_TRUE(waitProcessing(
        [&] { return dialog.findChild<QWidget*>(QStringLiteral("InPlaceButtonsPanel"))->isVisible(); }));
    pointAt(onTarget(45, 36));
    input().inject({{InputRecord::Kind::Key, kVkControl, false, {}}});
    ASSERT_TRUE(waitUntil([&] { return input().isKeyDown(kVkControl); }));
    dialog.TimerTimer();
    input().inject({{InputRecord::Kind::Key, kVkControl, true, {}}});
    EXPECT_EQ(dialog.pixels()[0].x, 45);
    EXPECT_EQ(dialog.pixels()[0].y, 36);
    EXPECT_EQ(dialog.pixels()[0].color, bgr(0x12AB34));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.texts().join(' ').toStdString();
}

// What the dialog recorded, saved as the caller stores it, fires under quillane-cli run.
TEST_F(TriggerDialogsTest, SavedRecordingFiresUnderTheCommandLineRunner) {
    target->command(fill(80, 60, 6, 6, 0x6633CC));
    {
        gui::TColorExprDialog dialog(nullptr, QRect(), 0,
                                     gui::ColorExprDeps{configuration, settings, desktop->platform(),
                                                        prompter, *registered, clipboard});
        dialog.show();
        ASSERT_TRUE(waitProcessing([&] { return dialog.grid()->currentIndex().isValid(); }));
        pointAt(onTarget(82, 62));
        input().inject({{InputRecord::Kind::Key, kVkControl, false, {}}});
        ASSERT_TRUE(waitUntil([&] { return input().isKeyDown(kVkControl); }));
        dialog.TimerTimer();
        input().inject({{InputRecord::Kind::Key, kVkControl, true, {}}});
        ASSERT_EQ(dialog.pixels()[0].color, bgr(0x6633CC));
        TSettingsIO_UserProfile& group = configuration.Profile(0);
        group.SetActivateOn(aoPelColor);
        group.SetColorExpression(dialog.EncodeColorData());
    }
    TSettingsIO_UserKeySend& action = configuration.AddKeySend(configuration.Profile(0).ID(), -1);
    action.SetActive(true);
    action.SetKeys("F3");
    action.SetSendMethod(1);
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("recorded.quillane")).toStdString();
    ConfigurationFile stored(configuration);
    ASSERT_TRUE(stored.SavedToFile(file, quill::build::kConfigPassphrase));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(QUILL_CLI_PATH), {QStringLiteral("run"), QString::fromStdString(file)});
    ASSERT_TRUE(run.waitForStarted());
    const LogEntry pressed = target->waitForEntry([](const LogEntry& e) { return e.at("keysym") == "F3"; });
    run.terminate();
    run.waitForFinished(5000);
    EXPECT_FALSE(pressed.empty()) << run.readAllStandardError().toStdString();
}

TEST_F(TriggerDialogsTest, TesterPreviewShowsTheTargetsArea) {
    target->command(fill(0, 0, 300, 200, 0x000000));
    target->command(fill(60, 50, 8, 8, 0xFF0000));
    target->command(fill(68, 50, 8, 8, 0x0000FF));
    gui::SendToTarget sendTo(desktop->platform(), kPracticeTitle, 1);
    gui::TTweakDialog tester(nullptr, sendTo, settings,
                             TColorData(false, false, false, 62, 52, 0, 0, 0, 0, Rect{60, 50, 76, 66}),
                             false);
    tester.PreviewRefreshClick();
    const QImage& image = tester.preview()->image();
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0xFF, 0, 0));
    EXPECT_EQ(image.pixel(7, 7), qRgb(0xFF, 0, 0));
    EXPECT_EQ(image.pixel(8, 0), qRgb(0, 0, 0xFF));
    EXPECT_EQ(image.pixel(15, 7), qRgb(0, 0, 0xFF));
    EXPECT_EQ(image.pixel(0, 8), qRgb(0, 0, 0));
}

TEST_F(TriggerDialogsTest, KeyTestPressReachesTheTarget) {
    target->command(fill(10, 10, 4, 4, 0x336699));
    gui::SendToTarget sendTo(desktop->platform(), kPracticeTitle, 1);
    gui::TTweakDialog tester(nullptr, sendTo, settings,
                             TColorData(false, false, false, 11, 11, bgr(0x336699), 0, 0, 0, Rect{}), false);
    tester.findChild<QCheckBox*>(QStringLiteral("TestingPressKey"))->click();
    tester.findChild<QLineEdit*>(QStringLiteral("TestingPressKeyKey"))->setText(QStringLiteral("1"));
    tester.findChild<QSpinBox*>(QStringLiteral("TestingPressKeyCast"))->setValue(0);
    tester.DetectTimerTimer();
    EXPECT_TRUE(tester.detected());
    EXPECT_FALSE(
        target
            ->waitForEntry([](const LogEntry& e) { return e.at("keysym") == "1" && e.at("down") == "true"; })
            .empty());
    EXPECT_FALSE(
        target
            ->waitForEntry([](const LogEntry& e) { return e.at("keysym") == "1" && e.at("down") == "false"; })
            .empty());
}

}  // namespace
}  // namespace quill::testing

int main(int argc, char** argv) {
    // The dialogs draw offscreen; the desktop they point at is the X server of $DISPLAY.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
