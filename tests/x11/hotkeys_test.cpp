// Global hot keys: grabs, presses delivered through the event descriptor, and refusals.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <string>

#include "platform/x11/x11_hotkeys.h"
#include "platform/x11/x_error_trap.h"

namespace quill::testing {
namespace {

struct RecordingSink : HotKeySink {
    std::vector<int> ids;
    void hotKeyPressed(int id) override { ids.push_back(id); }
};

class HotKeysTest : public X11Fixture {
protected:
    x11::X11HotKeys& hotKeys() { return desktop->hotKeys(); }

    void pressCtrlF5() {
        input().inject({{InputRecord::Kind::Key, 17, false, {}},
                        {InputRecord::Kind::Key, 116, false, {}},
                        {InputRecord::Kind::Key, 116, true, {}},
                        {InputRecord::Kind::Key, 17, true, {}}});
    }

    // Waits on the descriptor as an owner's event loop would, dispatching until a press arrives.
    bool dispatchUntilPressed(RecordingSink& target) {
        return waitUntil([&] {
            pollfd fd{hotKeys().eventDescriptor(), POLLIN, 0};
            poll(&fd, 1, 50);
            hotKeys().dispatchPending();
            return !target.ids.empty();
        });
    }

    void lockModifiers(unsigned mask) {
        XkbLockModifiers(raw->get(), XkbUseCoreKbd, mask, mask);
        raw->sync();
    }

    RecordingSink sink;
};

class HotKeyLockTest : public HotKeysTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(HotKeyLockTest, PressReachesItsSinkWhateverTheLocks) {
    std::string error;
    ASSERT_TRUE(hotKeys().registerHotKey(&sink, 7, kHotCtrl, 116, error)) << error;
    lockModifiers(GetParam());
    pressCtrlF5();
    ASSERT_TRUE(dispatchUntilPressed(sink));
    EXPECT_EQ(sink.ids, std::vector<int>{7});
    XkbLockModifiers(raw->get(), XkbUseCoreKbd, GetParam(), 0);
    raw->sync();
}

std::string lockName(const ::testing::TestParamInfo<unsigned>& info) {
    const char* names[] = {"None", "CapsLock", "NumLock", "Both"};
    return names[(info.param & LockMask ? 1 : 0) + (info.param & Mod2Mask ? 2 : 0)];
}

INSTANTIATE_TEST_SUITE_P(Locks, HotKeyLockTest,
                         ::testing::Values(0u, LockMask, Mod2Mask, LockMask | Mod2Mask), lockName);

TEST_F(HotKeysTest, KeyHeldByAnotherProgramIsRefusedWithAReason) {
    KeyCode f5 = XKeysymToKeycode(raw->get(), XStringToKeysym("F5"));
    // The other program holds only the NumLock variant: the registration must still fail whole.
    XGrabKey(raw->get(), f5, ControlMask | Mod2Mask, raw->root(), False, GrabModeAsync, GrabModeAsync);
    raw->sync();
    std::string error;
    EXPECT_FALSE(hotKeys().registerHotKey(&sink, 1, kHotCtrl, 116, error));
    EXPECT_NE(error.find("another program"), std::string::npos) << error;

    // Nothing of the refused registration stays behind: once free, the key can be had.
    XUngrabKey(raw->get(), f5, ControlMask | Mod2Mask, raw->root());
    raw->sync();
    EXPECT_TRUE(hotKeys().registerHotKey(&sink, 1, kHotCtrl, 116, error)) << error;
}

int keysLogged(const TargetProcess& target, const std::string& keysym, bool down) {
    int count = 0;
    for (const LogEntry& e : target.log())
        if (e.at("event") == "key" && e.at("keysym") == keysym && e.at("down") == (down ? "true" : "false"))
            ++count;
    return count;
}

// While a hot key is down, keys sent by XTest (as the engine sends them) still go to the focus
// window, each with its release, though nobody dispatches the press meanwhile.
TEST_F(HotKeysTest, KeysSentWhileAHotKeyIsHeldReachTheFocusWindow) {
    constexpr int kVkF8 = 0x77, kVk1 = 0x31, kKeys = 5;
    TargetProcess target;
    ASSERT_TRUE(bringToFront(target.window()));
    std::string error;
    ASSERT_TRUE(hotKeys().registerHotKey(&sink, 2, 0, kVkF8, error)) << error;
    input().inject({{InputRecord::Kind::Key, kVkF8, false, {}}});
    for (int i = 0; i < kKeys; ++i)
        input().inject({{InputRecord::Kind::Key, kVk1, false, {}}, {InputRecord::Kind::Key, kVk1, true, {}}});
    input().inject({{InputRecord::Kind::Key, kVkF8, true, {}}});
    EXPECT_TRUE(waitUntil([&] { return keysLogged(target, "1", false) == kKeys; }));
    EXPECT_EQ(keysLogged(target, "1", true), kKeys);
    // The hot key itself is taken: its press never reaches the window.
    EXPECT_EQ(keysLogged(target, "F8", true), 0);
    ASSERT_TRUE(dispatchUntilPressed(sink));
    EXPECT_EQ(sink.ids, std::vector<int>{2});
}

int toolkitErrors = 0;
int toolkitHandler(Display*, XErrorEvent*) {
    ++toolkitErrors;
    return 0;
}

// A toolkit in the process (Qt's xcb platform) replaces Xlib's error handler with one that drops
// every error: a refused grab must still be seen, and the toolkit's display keeps its handler.
TEST_F(HotKeysTest, RefusalSeenAfterAToolkitReplacedTheErrorHandler) {
    Display* toolkit = XOpenDisplay(nullptr);
    ASSERT_NE(toolkit, nullptr);
    const XErrorHandler before = XSetErrorHandler(toolkitHandler);
    toolkitErrors = 0;
    KeyCode f5 = XKeysymToKeycode(raw->get(), XStringToKeysym("F5"));
    XGrabKey(raw->get(), f5, ControlMask, raw->root(), False, GrabModeAsync, GrabModeAsync);
    raw->sync();

    std::string error;
    EXPECT_FALSE(hotKeys().registerHotKey(&sink, 1, kHotCtrl, 116, error));
    EXPECT_NE(error.find("another program"), std::string::npos) << error;
    EXPECT_EQ(toolkitErrors, 0);

    const Window gone = XCreateSimpleWindow(toolkit, DefaultRootWindow(toolkit), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(toolkit, gone);
    XDestroyWindow(toolkit, gone);
    XSync(toolkit, False);
    EXPECT_EQ(toolkitErrors, 1);

    XSetErrorHandler(before);
    XCloseDisplay(toolkit);
}

TEST_F(HotKeysTest, UnregisteringFreesTheKeyForOthers) {
    std::string error;
    ASSERT_TRUE(hotKeys().registerHotKey(&sink, 3, kHotAlt | kHotShift, 'Q', error)) << error;
    ASSERT_TRUE(hotKeys().unregisterHotKey(&sink, 3, error)) << error;

    x11::ErrorTrap trap(raw->get());
    KeyCode q = XKeysymToKeycode(raw->get(), XStringToKeysym("q"));
    XGrabKey(raw->get(), q, Mod1Mask | ShiftMask, raw->root(), False, GrabModeAsync, GrabModeAsync);
    EXPECT_TRUE(trap.sync());
}

TEST_F(HotKeysTest, DoubleAndUnknownRegistrationsAreRefused) {
    RecordingSink other;
    std::string error;
    ASSERT_TRUE(hotKeys().registerHotKey(&sink, 1, kHotCtrl, 'A', error));
    EXPECT_FALSE(hotKeys().registerHotKey(&sink, 1, kHotCtrl, 'B', error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(hotKeys().registerHotKey(&other, 9, kHotCtrl, 'A', error));  // the same combination
    EXPECT_TRUE(hotKeys().registerHotKey(&other, 1, kHotCtrl, 'B', error));   // the same id, another sink
    EXPECT_FALSE(hotKeys().unregisterHotKey(&sink, 2, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(hotKeys().registerHotKey(&sink, 4, 0, 0, error));  // no key at all
    EXPECT_TRUE(hotKeys().unregisterHotKey(&sink, 1, error));
    EXPECT_TRUE(hotKeys().registerHotKey(&sink, 1, kHotCtrl, 'A', error));
}

TEST_F(HotKeysTest, ModifiersWithoutAKeyAreAcceptedAndHoldNothing) {
    std::string error;
    // Nothing can be pressed, so nothing is grabbed and nothing is refused.
    EXPECT_TRUE(hotKeys().registerHotKey(&sink, 0, kHotCtrl, 0, error)) << error;
    EXPECT_TRUE(hotKeys().registerHotKey(&sink, 7, kHotCtrl, 116, error)) << error;
    pressCtrlF5();
    ASSERT_TRUE(dispatchUntilPressed(sink));
    EXPECT_EQ(sink.ids, std::vector<int>{7});
    EXPECT_FALSE(hotKeys().registerHotKey(&sink, 0, kHotAlt, 0, error));  // id 0 is still held
    EXPECT_TRUE(hotKeys().unregisterHotKey(&sink, 0, error)) << error;
    EXPECT_TRUE(hotKeys().registerHotKey(&sink, 0, kHotAlt, 0, error)) << error;
}

}  // namespace
}  // namespace quill::testing
