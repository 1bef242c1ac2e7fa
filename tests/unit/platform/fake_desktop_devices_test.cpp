#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace quill {
namespace {

using Kind = FakeInputEvent::Kind;

TEST(FakeDesktopInput, PostedEventsAreRecordedWithTheirTimeAndLeaveTheKeyStateAlone) {
    FakeDesktop desk;
    desk.setTickCount(500);
    desk.postKey(0x20, 'A', true, kModShift, false);
    desk.advance(30);
    desk.postMouseButton(0x20, kRightButton, false, {7, 8}, kModCtrl | kModAlt, true);

    const auto events = desk.inputEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PostKey);
    EXPECT_EQ(events[0].tick, 500u);
    EXPECT_EQ(events[0].target, 0x20u);
    EXPECT_EQ(events[0].code, 'A');
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(events[0].heldModifiers, kModShift);
    EXPECT_FALSE(events[0].waitForTarget);
    EXPECT_EQ(events[1].kind, Kind::PostMouseButton);
    EXPECT_EQ(events[1].tick, 530u);
    EXPECT_EQ(events[1].code, kRightButton);
    EXPECT_EQ(events[1].point, (Point{7, 8}));
    EXPECT_EQ(events[1].heldModifiers, kModCtrl | kModAlt);
    EXPECT_TRUE(events[1].waitForTarget);
    EXPECT_FALSE(desk.isKeyDown('A'));

    desk.clearInputEvents();
    EXPECT_TRUE(desk.inputEvents().empty());
}

TEST(FakeDesktopInput, InjectionHoldsKeysUntilReleasedAndMovesThePointer) {
    FakeDesktop desk;
    const std::vector<InputRecord> batch = {
        {InputRecord::Kind::Key, 0xA2, false, {}},  // left Ctrl down
        {InputRecord::Kind::Key, 'Q', false, {}},
        {InputRecord::Kind::Key, 'Q', true, {}},
        {InputRecord::Kind::Mouse, kLeftButton, false, {40, 50}},
    };
    desk.inject(batch);
    EXPECT_TRUE(desk.isKeyDown(0x11));  // either Ctrl counts as Ctrl
    EXPECT_TRUE(desk.isKeyDown(0xA2));
    EXPECT_FALSE(desk.isKeyDown('Q'));
    EXPECT_TRUE(desk.isKeyDown(kLeftButton));
    EXPECT_EQ(desk.cursorPos(), (Point{40, 50}));
    ASSERT_EQ(desk.inputEvents().size(), 1u);
    EXPECT_EQ(desk.inputEvents()[0].records, batch);

    desk.inject({{InputRecord::Kind::Key, 0xA2, true, {}}});
    EXPECT_FALSE(desk.isKeyDown(0x11));
    desk.setKeyDown(0x11, true);  // a test holding Ctrl itself
    EXPECT_TRUE(desk.isKeyDown(0x11));
    EXPECT_FALSE(desk.isKeyDown(-1));
    EXPECT_FALSE(desk.isKeyDown(256));
}

TEST(FakeDesktopInput, AKeyIsDownAloneWithNoOtherKeyOfTheKeyboard) {
    const struct {
        const char* what;
        std::vector<int> down;
        bool alone;
    } table[] = {
        {"nothing", {}, false},
        {"left Ctrl", {0xA2}, true},
        {"both Ctrl keys", {0xA2, 0xA3, 0x11}, true},
        {"Ctrl and a mouse button", {0x11, kLeftButton}, true},
        {"Ctrl+A", {0x11, 'A'}, false},
        {"Ctrl+Delete", {0xA3, 0x2E}, false},
        {"Ctrl and Shift", {0x11, 0xA0}, false},
        {"A alone", {'A'}, false},
    };
    for (const auto& row : table) {
        FakeDesktop desk;
        for (int key : row.down) desk.setKeyDown(key, true);
        EXPECT_EQ(desk.isKeyDownAlone(0x11), row.alone) << row.what;
    }
}

TEST(FakeDesktopInput, CursorMovesByTheProgramAreRecordedAndByTheTestAreNot) {
    FakeDesktop desk;
    desk.placeCursor({3, 4});
    EXPECT_TRUE(desk.inputEvents().empty());
    desk.setCursorPos({9, 9});
    EXPECT_EQ(desk.cursorPos(), (Point{9, 9}));
    ASSERT_EQ(desk.inputEvents().size(), 1u);
    EXPECT_EQ(desk.inputEvents()[0].kind, Kind::SetCursorPos);
    EXPECT_EQ(desk.inputEvents()[0].point, (Point{9, 9}));
}

TEST(FakeDesktopInput, UsLayout) {
    FakeDesktop desk;
    const struct {
        char32_t ch;
        int vk;
    } chars[] = {
        // clang-format off
        {U'a', 'A'}, {U'Z', 'Z'}, {U'0', '0'}, {U'(', '9'}, {U' ', 0x20}, {U';', 0xBA},
        {U'"', 0xDE}, {U'~', 0xC0},
        {U'é', -1}, {U'\n', -1}, {U'€', -1},  // not on the layout
        // clang-format on
    };
    for (const auto& c : chars) EXPECT_EQ(desk.virtualKeyForChar(c.ch), c.vk) << static_cast<int>(c.ch);

    const struct {
        int vk;
        bool shift;
        const char* text;
    } texts[] = {
        // clang-format off
        {'A', false, "a"}, {'A', true, "A"}, {'1', true, "!"}, {0xBF, true, "?"}, {0x20, false, " "},
        {0x70, false, ""}, {kLeftButton, false, ""},  // keys that type nothing
        // clang-format on
    };
    for (const auto& t : texts) EXPECT_EQ(desk.keyText(t.vk, t.shift), t.text) << t.vk;

    EXPECT_TRUE(desk.hasKey('A'));
    EXPECT_TRUE(desk.hasKey(0x70));  // F1
    EXPECT_FALSE(desk.hasKey(kLeftButton));
    EXPECT_FALSE(desk.hasKey(0xFF));
}

TEST(FakeDesktopInput, TestsCanChangeTheLayout) {
    FakeDesktop desk;
    desk.setCharKey(U'é', 0xDE);
    desk.setCharKey(U'a', -1);
    desk.setKeyText(0xDE, false, "é");
    desk.setHasKey(0x70, false);
    EXPECT_EQ(desk.virtualKeyForChar(U'é'), 0xDE);
    EXPECT_EQ(desk.virtualKeyForChar(U'a'), -1);
    EXPECT_EQ(desk.keyText(0xDE, false), "é");
    EXPECT_FALSE(desk.hasKey(0x70));
}

class RecordingSink : public HotKeySink {
public:
    void hotKeyPressed(int id) override {
        ids.push_back(id);
        if (onPress) onPress(id);
    }
    std::vector<int> ids;
    std::function<void(int)> onPress;
};

TEST(FakeDesktopHotKeys, RegistrationRefusalsAndConflicts) {
    FakeDesktop desk;
    RecordingSink main, dialog;
    std::string error;
    EXPECT_TRUE(desk.registerHotKey(&main, 0, kHotCtrl, 'S', error));
    EXPECT_TRUE(error.empty());

    desk.refuseHotKey(kHotAlt, 'X', "Taken by another program.");
    EXPECT_FALSE(desk.registerHotKey(&main, 1, kHotAlt, 'X', error));
    EXPECT_EQ(error, "Taken by another program.");
    EXPECT_FALSE(desk.registerHotKey(&dialog, 1, kHotCtrl, 'S', error));  // held by the main window
    EXPECT_EQ(error, "Hot key is already registered.");
    EXPECT_TRUE(desk.registerHotKey(&main, 0, kHotCtrl, 'S', error));  // its own holder may repeat

    desk.allowHotKey(kHotAlt, 'X');
    EXPECT_TRUE(desk.registerHotKey(&main, 1, kHotAlt, 'X', error));
    EXPECT_EQ(desk.hotKeyRegistration(&main, 1), (FakeHotKeyTable::Combination{kHotAlt, 'X'}));

    EXPECT_TRUE(desk.unregisterHotKey(&main, 1, error));
    EXPECT_FALSE(desk.unregisterHotKey(&main, 1, error));
    EXPECT_EQ(error, "Hot key is not registered.");
    EXPECT_FALSE(desk.hotKeyRegistration(&main, 1).has_value());

    const auto log = desk.hotKeyLog();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[1].kind, FakeHotKeyCall::Kind::Register);
    EXPECT_FALSE(log[1].succeeded);
    EXPECT_EQ(log[1].error, "Taken by another program.");
    EXPECT_EQ(log[6].kind, FakeHotKeyCall::Kind::Unregister);
    EXPECT_FALSE(log[6].succeeded);
}

TEST(FakeDesktopHotKeys, PressesWaitForDispatchAndGoToTheHolderOfTheCombination) {
    FakeDesktop desk;
    RecordingSink main;
    std::string error;
    ASSERT_TRUE(desk.registerHotKey(&main, 3, kHotShift, 0x70, error));
    ASSERT_TRUE(desk.registerHotKey(&main, 4, 0, 'K', error));

    desk.press(kHotShift, 0x70);
    desk.press(kHotCtrl, 0x70);  // nobody holds it
    desk.press(0, 'K');
    EXPECT_TRUE(main.ids.empty());
    EXPECT_EQ(desk.pendingHotKeyPresses(), 3u);
    desk.dispatchPending();
    EXPECT_EQ(main.ids, (std::vector<int>{3, 4}));
    EXPECT_EQ(desk.pendingHotKeyPresses(), 0u);

    // A sink may change registrations while it handles a press.
    main.onPress = [&](int id) {
        std::string e;
        desk.unregisterHotKey(&main, id, e);
    };
    desk.press(0, 'K');
    desk.dispatchPending();
    desk.press(0, 'K');
    desk.dispatchPending();
    EXPECT_EQ(main.ids, (std::vector<int>{3, 4, 4}));
}

TEST(FakeDesktopSound, CallsAreRecordedWithTheirTime) {
    FakeDesktop desk;
    desk.setTickCount(10);
    desk.playWav(
        std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}));
    desk.advance(5);
    desk.stop();
    desk.beep();
    desk.playWav(nullptr);

    const auto events = desk.soundEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, FakeSoundEvent::Kind::PlayWav);
    EXPECT_EQ(events[0].tick, 10u);
    EXPECT_EQ(events[0].wav, (std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}));
    EXPECT_EQ(events[1].kind, FakeSoundEvent::Kind::Stop);
    EXPECT_EQ(events[1].tick, 15u);
    EXPECT_EQ(events[2].kind, FakeSoundEvent::Kind::Beep);
    EXPECT_TRUE(events[3].wav.empty());
    desk.clearSoundEvents();
    EXPECT_TRUE(desk.soundEvents().empty());
}

TEST(FakeDesktopClock, SleepAdvancesTheVirtualTickAndWrapsAt2To32) {
    FakeDesktop desk;
    desk.setTickCount(0xFFFFFFF0u);
    std::vector<std::uint32_t> seen;
    desk.setSleepHook([&](std::uint32_t now) { seen.push_back(now); });
    desk.sleep(0x10);
    desk.sleep(0x25);
    desk.advance(1);  // no hook
    EXPECT_EQ(desk.tickCount(), 0x26u);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0u, 0x25u}));
    EXPECT_EQ(desk.sleepCount(), 2u);
}

TEST(FakeDesktopClock, TheHookMayDriveTheDesktopAndOtherThreadsMayShareIt) {
    FakeDesktop desk;
    desk.addWindow(1, "", {0, 0, 10, 10}, kNoWindow, 0);
    desk.setTickCount(0);
    // The hook turns the window white at 1000 ms, as a scripted scene would.
    desk.setSleepHook([&](std::uint32_t now) {
        if (now == 1000) desk.fillWindow(1, 0xFFFFFF);
    });
    std::thread worker([&] {
        while (desk.pixel({5, 5}) != 0xFFFFFF) {
            desk.postKey(1, 'A', true, 0, false);
            desk.sleep(10);
        }
    });
    for (int i = 0; i < 100; ++i) desk.inputEvents();
    worker.join();
    EXPECT_EQ(desk.tickCount(), 1000u);
    EXPECT_EQ(desk.inputEvents().size(), 100u);
}

TEST(FakeDesktopSystem, DataFolderAndPlatformBundle) {
    FakeDesktop desk;
    EXPECT_EQ(desk.applicationDataFolder(), "");
    desk.setApplicationDataFolder("/tmp/q");
    Platform p = desk.platform();
    EXPECT_EQ(p.system.applicationDataFolder(), "/tmp/q");
    EXPECT_EQ(&p.clock, static_cast<Clock*>(&desk));
    EXPECT_EQ(&p.windows, static_cast<Windows*>(&desk));
}

}  // namespace
}  // namespace quill
