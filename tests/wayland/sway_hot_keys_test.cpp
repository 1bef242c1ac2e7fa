// SwayHotKeys: the combinations it writes, what it finds bound in a configuration, and hot keys
// pressed on the sway that scripts/with-wayland.sh started.

#include <gtest/gtest.h>
#include <poll.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fake_sway.h"
#include "native_window_process.h"
#include "platform/wayland/sway_hot_keys.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_keyboard.h"

namespace quill::testing {
namespace {

class RecordingSink : public HotKeySink {
public:
    void hotKeyPressed(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

TEST(SwayConfigBindings, CombinationsAreWrittenAsSwayReadsThem) {
    struct Case {
        int modifiers;
        int virtualKey;
        const char* combination;
    };
    const Case cases[] = {
        {kHotCtrl | kHotAlt, 'K', "Ctrl+Alt+k"},
        {kHotShift, 112, "Shift+F1"},
        {kHotCtrl | kHotAlt | kHotShift, '5', "Ctrl+Alt+Shift+5"},
        {0, 13, "Return"},
        {kHotAlt, 189, "Alt+minus"},
        {kHotCtrl, 1, ""},  // a mouse button
        {kHotCtrl, 7, ""},  // unassigned
    };
    for (const Case& c : cases) EXPECT_EQ(SwayCombination(c.modifiers, c.virtualKey), c.combination);
}

TEST(SwayConfigBindings, FindsTheDefaultModesBindingsOnly) {
    const std::string config = R"(# sway configuration
set $mod Mod4
set $alt Mod1
set $left h
bindsym $mod+Return exec foot
bindsym --no-repeat Ctrl+$alt+k exec one
  bindsym --to-code --release control+SHIFT+F2 exec two
bindsym {
    Ctrl+Mod1+j exec three
    --locked Shift+F5 exec four
}
# bindsym Ctrl+Alt+q exec commented
mode "resize" {
    bindsym Ctrl+Alt+l resize grow width 10px
    bindsym $left resize shrink width 10px
}
bar {
    bindsym button4 workspace next
    colors {
        background #000000
    }
}
bindsym Alt+$left focus left
bindcode 24 exec by-code
)";
    struct Case {
        const char* combination;
        bool bound;
    };
    const Case cases[] = {
        {"Ctrl+Alt+k", true},     // variable, flag
        {"Alt+Ctrl+K", true},     // order and case do not matter
        {"Ctrl+Shift+F2", true},  // several flags, names in other case
        {"Ctrl+Alt+j", true},     // in a bindsym block
        {"Shift+F5", true},
        {"Alt+h", true},        // after the blocks closed
        {"Return", false},      // bound with the logo key only
        {"Ctrl+Alt+q", false},  // commented out
        {"Ctrl+Alt+l", false},  // another mode's
        {"h", false},
        {"Ctrl+k", false},
        {"Ctrl+Alt+Shift+k", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SwayConfigBinds(config, c.combination), c.bound) << c.combination;
    EXPECT_FALSE(SwayConfigBinds("", "Ctrl+Alt+k"));
    EXPECT_FALSE(SwayConfigBinds("}\n}\nbindsym {\n", "Ctrl+Alt+k"));
}

// Waits until the descriptor is readable; a guard against a hang, not a speed requirement.
bool Readable(int descriptor) {
    pollfd fd{descriptor, POLLIN, 0};
    return poll(&fd, 1, 10000) == 1;
}

std::string BindingEvent(const std::string& change, const std::string& command) {
    return Frame(SwayIpc::kBindingEvent,
                 R"({"change": ")" + change + R"(", "binding": {"command": ")" + command + R"("}})");
}

TEST(SwayHotKeysReplies, RefusesWhatTheConfigurationBindsAndFiresOnlyItsOwnBindings) {
    RecordingSink sink;
    std::string error;
    {
        FakeSway commands, events;
        commands.answer(
            Frame(SwayIpc::kGetConfig, R"({"config": "set $m Mod1\nbindsym Ctrl+$m+k exec x\n"})"));
        SwayHotKeys hotKeys(std::move(commands.ipc), std::move(events.ipc));
        EXPECT_FALSE(hotKeys.registerHotKey(&sink, 1, kHotCtrl | kHotAlt, 'K', error));
        EXPECT_EQ(error, "Hot key is already registered by another program.");
    }

    FakeSway commands, events;
    commands.answer(Frame(SwayIpc::kGetConfig, R"({"config": "bindsym Ctrl+Alt+j exec x\n"})") +
                        Frame(SwayIpc::kRunCommand, R"([{"success": true}])") +
                        Frame(SwayIpc::kRunCommand, R"([{"success": true}])"),
                    false);
    SwayHotKeys hotKeys(std::move(commands.ipc), std::move(events.ipc));
    ASSERT_TRUE(hotKeys.registerHotKey(&sink, 1, kHotCtrl | kHotAlt, 'K', error)) << error;
    const std::string sent = commands.sent();
    const std::size_t bind = sent.find("bindsym --no-repeat Ctrl+Alt+k nop quillane-hotkey ");
    ASSERT_NE(bind, std::string::npos) << sent;
    const std::string own = sent.substr(sent.find("nop ", bind));

    events.answer(BindingEvent("run", "nop quillane-hotkey 1-1") +
                      Frame(SwayIpc::kBindingEvent, "{\"change\": ") + BindingEvent("run", own) +
                      BindingEvent("other", own) + Frame(SwayIpc::kRunCommand, R"({"change": "run"})") +
                      BindingEvent("run", own + "0") + BindingEvent("run", own),
                  false);
    while (sink.ids.size() < 2 && Readable(hotKeys.eventDescriptor())) hotKeys.dispatchPending();
    EXPECT_EQ(sink.ids, (std::vector<int>{1, 1}));

    ASSERT_TRUE(hotKeys.unregisterHotKey(&sink, 1, error)) << error;
    EXPECT_NE(commands.sent().find("unbindsym --no-repeat Ctrl+Alt+k"), std::string::npos);
}

// Hot keys pressed through a virtual keyboard: the compositor sees its keys as the user's own.
class SwayHotKeysLive : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr) << "no connection to the compositor";
        keyboard = WlrKeyboard::create(*connection);
        ASSERT_NE(keyboard, nullptr) << "sway offers no virtual keyboard";
        hotKeys = SwayHotKeys::connect();
        ASSERT_NE(hotKeys, nullptr) << "no answer on $SWAYSOCK";
        window = StartNativeWindow("Quillane hot keys", "FFFFFF");
        ASSERT_NE(window, nullptr);
    }

    void press(const std::vector<int>& chord) {
        for (int key : chord) ASSERT_TRUE(keyboard->virtualKey(key, false));
        for (auto key = chord.rbegin(); key != chord.rend(); ++key)
            ASSERT_TRUE(keyboard->virtualKey(*key, true));
    }
    // Dispatches until the sink has heard `count` presses in all.
    bool heard(std::size_t count) {
        while (sink.ids.size() < count && Readable(hotKeys->eventDescriptor())) hotKeys->dispatchPending();
        return sink.ids.size() == count;
    }

    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrKeyboard> keyboard;
    std::unique_ptr<SwayHotKeys> hotKeys;
    std::unique_ptr<ChildProcess> window;
    RecordingSink sink;
};

TEST_F(SwayHotKeysLive, BoundCombinationsFireTheirSinkUntilUnregistered) {
    std::string error;
    ASSERT_TRUE(hotKeys->registerHotKey(&sink, 7, kHotCtrl | kHotAlt, 'K', error)) << error;
    ASSERT_TRUE(hotKeys->registerHotKey(&sink, 8, kHotShift, 112, error)) << error;
    ASSERT_TRUE(hotKeys->registerHotKey(&sink, 9, kHotCtrl, 0, error)) << error;  // no key: nothing bound

    press({17, 18, 'K'});
    ASSERT_TRUE(heard(1));
    press({16, 112});
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(sink.ids, (std::vector<int>{7, 8}));

    EXPECT_FALSE(hotKeys->registerHotKey(&sink, 10, kHotCtrl | kHotAlt, 'K', error));
    EXPECT_EQ(error, "Hot key is already registered.");
    EXPECT_FALSE(hotKeys->registerHotKey(&sink, 8, kHotCtrl | kHotAlt, 'J', error));
    EXPECT_FALSE(hotKeys->registerHotKey(&sink, 11, kHotCtrl, 1, error));
    EXPECT_EQ(error, "The keyboard has no key for this hot key.");

    // Unbound, Ctrl+Alt+K fires nothing (the Shift+F1 after it arrives alone) and its K reaches
    // the focused window.
    ASSERT_TRUE(hotKeys->unregisterHotKey(&sink, 7, error)) << error;
    press({17, 18, 'K'});
    press({16, 112});
    ASSERT_TRUE(heard(3));
    EXPECT_EQ(sink.ids, (std::vector<int>{7, 8, 8}));
    std::string line;
    while ((line = window->ReadLine(10000).value_or("")) != "key 37 down") ASSERT_NE(line, "");
    EXPECT_FALSE(hotKeys->unregisterHotKey(&sink, 7, error));
    EXPECT_EQ(error, "Hot key is not registered.");
}

TEST_F(SwayHotKeysLive, BindingsGoWithTheirOwner) {
    std::string error;
    ASSERT_TRUE(hotKeys->registerHotKey(&sink, 1, kHotCtrl | kHotAlt, 'K', error)) << error;
    hotKeys.reset();
    press({17, 18, 'K'});
    std::string line;
    while ((line = window->ReadLine(10000).value_or("")) != "key 37 down") ASSERT_NE(line, "");
}

}  // namespace
}  // namespace quill::testing
