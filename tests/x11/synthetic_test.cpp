// A program that drops sent events, as many games do, still gets injected input; and method 2 does
// not hang on a window that never answers.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quill::testing {
namespace {

using SyntheticTest = X11Fixture;

constexpr unsigned kFirstButtonReady = 0xE04040, kCooldown = 0x505050;
TEST_F(SyntheticTest, InjectedInputReachesAProgramThatIgnoresSentEvents) {
    TargetProcess target({"--ignore-synthetic", "--geometry", "640x360+0+0", "--cooldown", "600000"});
    ASSERT_TRUE(bringToFront(target.window()));
    Point button = windows().clientToScreen(target.window(), {30, 30});  // the ability bound to "1"
    ASSERT_EQ(screen().pixel(button), bgr(kFirstButtonReady));

    input().postKey(target.window(), '1', true, 0, true);
    input().postKey(target.window(), '1', false, 0, true);
    LogEntry sent = target.waitForEntry([](const LogEntry& e) { return e.at("keysym") == "1"; });
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.at("ignored"), "true");
    EXPECT_EQ(screen().pixel(button), bgr(kFirstButtonReady));

    input().inject({{InputRecord::Kind::Key, '1', false, {}}, {InputRecord::Kind::Key, '1', true, {}}});
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(button) == bgr(kCooldown); }));
    LogEntry real = target.waitForEntry(
        [](const LogEntry& e) { return e.at("keysym") == "1" && e.at("synthetic") == "false"; });
    EXPECT_EQ(real.at("ignored"), "false");
}

TEST_F(SyntheticTest, WaitingGivesUpOnAWindowThatNeverAnswers) {
    // Advertises the ping protocol but never reads its events.
    Window silent = raw->createWindow(10, 10, 50, 50);
    Atom protocols[] = {XInternAtom(raw->get(), "_NET_WM_PING", False)};
    XSetWMProtocols(raw->get(), silent, protocols, 1);
    XStoreName(raw->get(), silent, "Silent");
    raw->sync();
    input().setReplyTimeout(100);
    input().postKey(silent, 'A', true, 0, true);
    input().postKey(silent, 'A', false, 0, true);
    EXPECT_FALSE(desktop->connectionLost());
}

TEST_F(SyntheticTest, WaitingOnAWindowWithoutPingIsARoundTrip) {
    TargetProcess target({"--no-ping"});
    input().postKey(target.window(), 'B', true, 0, true);
    input().postKey(target.window(), 'B', false, 0, true);
    EXPECT_FALSE(target.waitForEntry([](const LogEntry& e) { return e.at("keysym") == "b"; }).empty());
}

}  // namespace
}  // namespace quill::testing
