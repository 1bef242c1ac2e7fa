// The program's hot keys on a desktop as a user has it: openbox, the practice target, Qt on its
// xcb platform in the same process as the X11 backend (made first, as the program makes it), and
// real key presses through XTest. A held hot key must let the engine's keys through, and a
// combination that another X client holds must be refused with its message.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "conditions/trigger_clipboard.h"
#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/senders.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_view.h"
#include "gui/shell/main_window.h"
#include "gui/shell/main_window_ui.h"
#include "gui/shell/quillane_shell.h"
#include "hotkeys/hot_key_text.h"
#include "scripted_prompter.h"
#include "support/qt_waits.h"
#include "support/x11_fixture.h"

namespace quill::testing {
namespace {

constexpr const char* kTitle = "Quillane Practice Target";
constexpr int kVkControl = 0x11, kVk1 = 0x31, kVkF8 = 0x77, kVkF9 = 0x78;
const QString kTaken = QStringLiteral("Hot key is already registered by another program.");

QApplication& application() {
    static int argc = 1;
    static char name[] = "quill_x11_hot_key_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The engine's input, passed on unchanged, counting the key presses it sends by XTest.
class CountingInput final : public Input {
public:
    CountingInput(Input& input, int virtualKey) : input_(input), virtualKey_(virtualKey) {}
    void postKey(WindowId target, int key, bool down, int held, bool wait) override {
        input_.postKey(target, key, down, held, wait);
    }
    void postMouseButton(WindowId target, int button, bool down, Point client, int held, bool wait) override {
        input_.postMouseButton(target, button, down, client, held, wait);
    }
    void inject(const std::vector<InputRecord>& records) override {
        input_.inject(records);
        for (const InputRecord& r : records)
            if (r.kind == InputRecord::Kind::Key && r.virtualKey == virtualKey_ && !r.up) ++sent;
    }
    Point cursorPos() override { return input_.cursorPos(); }
    void setCursorPos(Point screen) override { input_.setCursorPos(screen); }
    bool isKeyDown(int key) override { return input_.isKeyDown(key); }
    bool isKeyDownAlone(int key) override { return input_.isKeyDownAlone(key); }
    int virtualKeyForChar(char32_t ch) override { return input_.virtualKeyForChar(ch); }
    bool hasKey(int key) override { return input_.hasKey(key); }
    std::string keyText(int key, bool shift) override { return input_.keyText(key, shift); }

    std::atomic<int> sent{0};

private:
    Input& input_;
    int virtualKey_;
};

class HotKeyGrabsTest : public X11Fixture {
protected:
    void SetUp() override {
        // Before the desktop starts SDL's audio thread, which reads the environment as setenv
        // may move it.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(home.isValid());
        setenv("XDG_CONFIG_HOME", home.path().toStdString().c_str(), 1);
        X11Fixture::SetUp();
        application();
        counting = std::make_unique<CountingInput>(desktop->input(), kVk1);
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--title", kTitle});
    }
    void TearDown() override {
        if (shell) {
            shell->window().StopSending(false);
            shell->window().configuration().SetModified(false);
        }
        shell.reset();
        target.reset();
        X11Fixture::TearDown();
    }

    std::string folder() const { return home.path().toStdString(); }

    void writeSettings(bool ctrl, const std::string& key) {
        TSettingsIO_Quillane settings;
        settings.SetSSCtrl(ctrl);
        settings.SetSSKey(key);
        std::filesystem::create_directories(folder() + "/quillane");
        ASSERT_TRUE(
            settings.SavedToFile(folder() + "/quillane/Quill.face", quill::build::kSettingsPassphrase));
    }

    // One Group pressing "1" into the target every 100 ms by XTest, and status hot keys.
    std::string writeConfiguration(const std::vector<std::pair<std::string, bool>>& hotKeys) {
        TSettingsIO_User configuration;
        configuration.SetSendToName(kTitle);
        TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
        group.SetActivateOn(aoInterval);
        group.SetFrequency(100);
        group.SetInstant(true);
        TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
        action.SetActive(true);
        action.SetKeys("1");
        action.SetSendMethod(3);
        THotKeyDataList list;
        for (const auto& [key, alt] : hotKeys)
            list.push_back(std::make_unique<THotKeyData>(&list, "Held", false, false, alt, key, "", "", "",
                                                         "", "", false));
        configuration.SetSecondaryHotKeys(EncodeHotKeyData(list));
        const std::string path = folder() + "/held.quillane";
        ConfigurationFile file(configuration);
        EXPECT_TRUE(file.SavedToFile(path, quill::build::kConfigPassphrase));
        return path;
    }

    gui::MainWindow& startShell(const std::string& file) {
        gui::ShellOptions options;
        if (!file.empty()) options.params = {"-file=" + file};
        options.programName = "quillane";
        Platform platform = desktop->platform();
        shell = std::make_unique<gui::QuillaneShell>(
            Platform{platform.windows, platform.screen, *counting, platform.hotKeys, platform.sound,
                     platform.clock, platform.system},
            prompter, options);
        shell->window().show();
        // Qt activates its window only once it sees the map: let that happen before the target is
        // brought forward, or the first key sent can miss the target.
        EXPECT_TRUE(waitProcessing([&] { return shell->window().isActiveWindow(); }));
        return shell->window();
    }

    // Another X client (the test's own connection) takes the combination, in every lock variant.
    void holdElsewhere(const char* keysym, unsigned modifiers) {
        const KeyCode code = XKeysymToKeycode(raw->get(), XStringToKeysym(keysym));
        for (unsigned locks : {0u, unsigned{LockMask}, unsigned{Mod2Mask}, unsigned{LockMask | Mod2Mask}})
            XGrabKey(raw->get(), code, modifiers | locks, raw->root(), False, GrabModeAsync, GrabModeAsync);
        raw->sync();
    }

    int logged(const std::string& keysym, bool down) const {
        int count = 0;
        for (const LogEntry& e : target->log())
            if (e.at("event") == "key" && e.at("keysym") == keysym &&
                e.at("down") == (down ? "true" : "false"))
                ++count;
        return count;
    }

    // Every key the engine sent arrived, press and release.
    void expectEverySentKeyArrived() {
        const int sent = counting->sent;
        EXPECT_GT(sent, 0);
        EXPECT_TRUE(waitUntil([&] { return logged("1", true) >= sent && logged("1", false) >= sent; }))
            << sent << " sent, " << logged("1", true) << " pressed, " << logged("1", false) << " released";
        EXPECT_EQ(logged("1", true), sent);
        EXPECT_EQ(logged("1", false), sent);
    }

    QTemporaryDir home;
    std::unique_ptr<TargetProcess> target;
    std::unique_ptr<CountingInput> counting;
    gui::test::ScriptedPrompter prompter;
    std::unique_ptr<gui::QuillaneShell> shell;
};

TEST_F(HotKeyGrabsTest, StartHotKeyHeldWhileStartingLosesNoKey) {
    writeSettings(true, "F9");
    gui::MainWindow& window = startShell(writeConfiguration({}));
    ASSERT_TRUE(waitProcessing([&] { return shell->hotKeyRegistered().IsRegistered(0); }));
    ASSERT_TRUE(bringToFront(target->window()));

    input().inject(
        {{InputRecord::Kind::Key, kVkControl, false, {}}, {InputRecord::Kind::Key, kVkF9, false, {}}});
    // Held while the first keys go out.
    ASSERT_TRUE(waitProcessing([&] { return shell->engine().Sending() && counting->sent >= 3; }));
    input().inject(
        {{InputRecord::Kind::Key, kVkF9, true, {}}, {InputRecord::Kind::Key, kVkControl, true, {}}});
    window.StopSending(false);
    expectEverySentKeyArrived();
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.texts().join('\n').toStdString();
}

TEST_F(HotKeyGrabsTest, StatusHotKeyHeldWhileSendingLetsEveryKeyThrough) {
    gui::MainWindow& window = startShell(writeConfiguration({{"F8", false}}));
    ASSERT_TRUE(bringToFront(target->window()));
    window.ui().ActiveButton->click();
    ASSERT_TRUE(waitProcessing([&] { return shell->engine().Sending() && counting->sent >= 2; }));
    ASSERT_TRUE(shell->hotKeyRegistered().IsRegistered(1));

    input().inject({{InputRecord::Kind::Key, kVkF8, false, {}}});
    pump(700);
    input().inject({{InputRecord::Kind::Key, kVkF8, true, {}}});
    const int sentWhileHeld = counting->sent;
    ASSERT_TRUE(waitProcessing([&] { return counting->sent >= sentWhileHeld + 2; }));
    window.StopSending(false);
    expectEverySentKeyArrived();
}

TEST_F(HotKeyGrabsTest, CombinationsHeldElsewhereAreRefusedWithTheirMessage) {
    holdElsewhere("F7", ControlMask);
    holdElsewhere("F8", Mod1Mask);
    // The start/stop key of the settings, at the first show.
    writeSettings(true, "F7");
    gui::MainWindow& window = startShell(writeConfiguration({{"F8", true}}));
    ASSERT_TRUE(waitProcessing([&] { return !prompter.messages.isEmpty(); }));
    EXPECT_EQ(prompter.texts(), QStringList{"\"F7\" - " + kTaken});
    EXPECT_FALSE(shell->hotKeyRegistered().IsRegistered(0));

    // Another key is accepted; going back to the held one is refused and rolled back.
    window.ui().StartStopCombo->setCurrentText(QStringLiteral("F6"));
    EXPECT_TRUE(shell->hotKeyRegistered().IsRegistered(0));
    window.ui().StartStopCombo->setCurrentText(QStringLiteral("F7"));
    EXPECT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.texts().back(), "\"F7\" - " + kTaken);
    EXPECT_TRUE(
        waitProcessing([&] { return window.ui().StartStopCombo->currentText() == QStringLiteral("F6"); }));
    EXPECT_EQ(shell->settings().SSKey(), "F6");
    EXPECT_TRUE(shell->hotKeyRegistered().IsRegistered(0));

    // The Status Hot Keys dialog: the message, and the row's bullet red.
    prompter.messages.clear();
    gui::THotKeysDialog dialog(gui::HotKeysDialogDeps{shell->settings(), window.configuration(),
                                                      shell->hotKeyRegistered(), prompter, desktop->screen()},
                               &window);
    EXPECT_EQ(prompter.texts(), QStringList{"\"F8\" - " + kTaken});
    EXPECT_EQ(dialog.model().headerData(0, Qt::Vertical, Qt::ForegroundRole).value<QColor>(),
              gui::kStatusOffColour);
}

TEST_F(HotKeyGrabsTest, ShiftRHeldElsewhereIsToldOnceAndTakenWhenFree) {
    holdElsewhere("r", ShiftMask);
    TSettingsIO_User configuration;
    configuration.SetSendToName(kTitle);
    configuration.AddProfile(-1);
    TSettingsIO_Quillane settings;
    HotKeyRegistered registered(desktop->platform().hotKeys, desktop->platform().input);
    TriggerClipboard clipboard;
    const gui::ColorExprDeps deps{configuration, settings,   desktop->platform(),
                                  prompter,      registered, clipboard};
    {
        gui::TColorExprDialog dialog(nullptr, QRect(), 0, deps);
        EXPECT_EQ(prompter.texts(), QStringList{"\"R\" - " + kTaken});
        EXPECT_FALSE(registered.IsRegistered(255));
        // The trigger tester withdraws the key and asks for it again when it closes: not told again.
        dialog.show();
        ASSERT_TRUE(waitProcessing([&] { return dialog.grid()->currentIndex().isValid(); }));
        QTimer::singleShot(0, [] {
            if (auto* tester = qobject_cast<QDialog*>(QApplication::activeModalWidget())) tester->reject();
        });
        dialog.TweakButtonClick();
        EXPECT_EQ(prompter.messages.size(), 1);
        EXPECT_FALSE(registered.IsRegistered(255));
    }
    XUngrabKey(raw->get(), AnyKey, AnyModifier, raw->root());
    raw->sync();
    prompter.messages.clear();
    gui::TColorExprDialog dialog(nullptr, QRect(), 0, deps);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.texts().join('\n').toStdString();
    EXPECT_TRUE(registered.IsRegistered(255));
}

}  // namespace
}  // namespace quill::testing
