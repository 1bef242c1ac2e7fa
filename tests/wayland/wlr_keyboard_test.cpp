// The program's virtual-key codes through WlrKeyboard's keymap, under the sway that
// scripts/with-wayland.sh started: what the focused native window receives (evdev codes,
// linux/input-event-codes.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "native_window_process.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_keyboard.h"

namespace quill::testing {
namespace {

class WlrVirtualKeys : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr) << "no connection to the compositor";
        // Made before the window: the window takes its keyboard once the seat has one.
        keyboard = WlrKeyboard::create(*connection);
        ASSERT_NE(keyboard, nullptr) << "sway offers no virtual keyboard";
        ipc = SwayIpc::connect();
        ASSERT_NE(ipc, nullptr) << "no answer on $SWAYSOCK";
        const std::string title =
            "Quillane virtual keys " +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        window = StartNativeWindow(title, "FFFFFF");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitUntil([&] {
            for (const SwayView& v : ipc->views())
                if (v.title == title) return v.focused;
            return false;
        }));
        // A neutral modifier state on entering: tap a key and read up to it.
        ASSERT_TRUE(keyboard->virtualKey('Q', false));
        ASSERT_TRUE(keyboard->virtualKey('Q', true));
        for (std::string line = nextLine(); line != "key 16 up"; line = nextLine()) ASSERT_NE(line, "");
    }

    // The next line the window printed; empty when none came.
    std::string nextLine() { return window->ReadLine(10000).value_or(""); }
    std::vector<std::string> nextLines(std::size_t count) {
        std::vector<std::string> lines;
        while (lines.size() < count) lines.push_back(nextLine());
        return lines;
    }
    // The next key line, passing over modifier lines.
    std::string nextKey() {
        std::string line = nextLine();
        while (line.starts_with("modifiers")) line = nextLine();
        return line;
    }

    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrKeyboard> keyboard;
    std::unique_ptr<SwayIpc> ipc;
    std::unique_ptr<ChildProcess> window;
};

TEST_F(WlrVirtualKeys, EachVirtualKeyArrivesAsItsKey) {
    struct Case {
        int virtualKey;
        int evdev;
    };
    const Case cases[] = {
        {'A', 30}, {'Z', 44}, {'0', 11},  {'1', 2},  {'9', 10}, {112, 59},   // F1
        {121, 68}, {122, 87}, {123, 88},  {13, 28},  {27, 1},   {32, 57},    // F10 F11 F12 Enter Esc Space
        {9, 15},   {8, 14},   {37, 105},  {38, 103}, {39, 106}, {40, 108},   // Tab Back arrows
        {36, 102}, {35, 107}, {33, 104},  {34, 109}, {45, 110}, {46, 111},   // Home End PgUp PgDn Ins Del
        {16, 42},  {17, 29},  {18, 56},   {160, 42}, {161, 54}, {162, 29},   // Shift Ctrl Alt, left and right
        {163, 97}, {164, 56}, {165, 100}, {20, 58},  {91, 125}, {93, 127},   // Caps, Win, Menu
        {96, 82},  {101, 76}, {105, 73},  {110, 83}, {106, 55}, {107, 78},   // keypad
        {109, 74}, {111, 98}, {144, 69},  {186, 39}, {187, 13}, {188, 51},   // NumLock ; = ,
        {189, 12}, {190, 52}, {191, 53},  {192, 41}, {219, 26}, {220, 43},   // - . / ` [ backslash
        {221, 27}, {222, 40}, {19, 119},  {145, 70}, {44, 99},  {173, 113},  // ] ' Pause Scroll Print Mute
        {226, 86}, {12, 76},  // the 102nd key's "<" (Shift level of the comma key), keypad 5 without NumLock
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(keyboard->virtualKey(c.virtualKey, false)) << c.virtualKey;
        ASSERT_TRUE(keyboard->virtualKey(c.virtualKey, true)) << c.virtualKey;
        const std::string code = std::to_string(c.evdev);
        EXPECT_EQ(nextKey(), "key " + code + " down") << "virtual key " << c.virtualKey;
        EXPECT_EQ(nextKey(), "key " + code + " up") << "virtual key " << c.virtualKey;
    }
    // CapsLock and NumLock were pressed once each: press them again to leave them off.
    for (int lockKey : {20, 144}) {
        keyboard->virtualKey(lockKey, false);
        keyboard->virtualKey(lockKey, true);
    }
}

TEST_F(WlrVirtualKeys, KeysTheKeymapLacksAreRefusedAndSendNothing) {
    for (int lacking : {0, 1, 2, 7, 10, 255, 100000, -5})
        EXPECT_FALSE(keyboard->virtualKey(lacking, false)) << lacking;
    ASSERT_TRUE(keyboard->virtualKey('B', false));
    ASSERT_TRUE(keyboard->virtualKey('B', true));
    EXPECT_EQ(nextKey(), "key 48 down");
}

TEST_F(WlrVirtualKeys, ModifierKeysHeldChangeTheKeysBetweenThem) {
    struct Step {
        int virtualKey;
        bool up;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Shift+A",
         {{16, false}, {'A', false}, {'A', true}, {16, true}},
         {"key 42 down", "modifiers 1", "key 30 down", "key 30 up", "key 42 up", "modifiers 0"}},
        {"Ctrl+C",
         {{17, false}, {'C', false}, {'C', true}, {17, true}},
         {"key 29 down", "modifiers 4", "key 46 down", "key 46 up", "key 29 up", "modifiers 0"}},
        {"right Shift+2",
         {{161, false}, {'2', false}, {'2', true}, {161, true}},
         {"key 54 down", "modifiers 1", "key 3 down", "key 3 up", "key 54 up", "modifiers 0"}},
        // NumLock is locked for the press of a keypad digit and unlocked after it.
        {"keypad 7", {{103, false}, {103, true}}, {"modifiers 0", "key 71 down", "modifiers 0", "key 71 up"}},
    };
    for (const Case& c : cases) {
        for (const Step& s : c.steps) ASSERT_TRUE(keyboard->virtualKey(s.virtualKey, s.up)) << c.what;
        EXPECT_EQ(nextLines(c.lines.size()), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace quill::testing
