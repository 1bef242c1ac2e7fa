// The desktop of sway with both kinds of windows, under the sway that scripts/with-wayland.sh
// started: every call goes to the backend that owns the window, X windows (XWayland) to the X11
// backend, native ones to sway's protocols.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/send_to_lookup.h"
#include "native_window_process.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/sway_desktop.h"

namespace quill::testing {
namespace {

constexpr int kVkA = 'A';
constexpr int kVkB = 'B';

class SwayDesktopTest : public X11Fixture {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "400x300+0+0"});
        target->command(fill(0, 0, 400, 300, 0x12EF9A));
        // Made before the native window, which then takes the focus: the newest window has it.
        sway = SwayDesktop::open(desktop->platform());
        ASSERT_NE(sway, nullptr) << "sway did not answer with its protocols and IPC";
        native.emplace("Quillane native beside X", "3366CC");
        ASSERT_TRUE(native->shown());
        Windows& windows = sway->platform().windows;
        ASSERT_TRUE(WaitUntil([&] {
            const TitledWindow front = windows.titledForegroundWindow();
            return IsNativeWindow(front.window) && front.title == "Quillane native beside X";
        }));
        nativeId = windows.foregroundWindow();
        // The tiles settle once both windows are drawn.
        ASSERT_TRUE(WaitUntil([&] {
            return sway->platform().screen.pixel(windows.clientToScreen(nativeId, {5, 5})) == 0xCC6633u;
        }));
    }
    void TearDown() override {
        if (native) native->close();
        sway.reset();
        target.reset();
        X11Fixture::TearDown();
    }

    std::unique_ptr<TargetProcess> target;
    std::optional<NativeWindow> native;
    std::unique_ptr<SwayDesktop> sway;
    WindowId nativeId = kNoWindow;
};

TEST_F(SwayDesktopTest, ListsXWindowsFirstAndAsksEachBackendAboutItsOwn) {
    Windows& windows = sway->platform().windows;
    std::vector<WindowId> order;
    for (const TitledWindow& w : windows.visibleTopLevelWindows())
        if (w.window == target->window() || w.window == nativeId) order.push_back(w.window);
    EXPECT_EQ(order, (std::vector<WindowId>{target->window(), nativeId}));
    EXPECT_EQ(windows.title(nativeId), "Quillane native beside X");
    EXPECT_EQ(windows.title(target->window()), desktop->windows().title(target->window()));
    EXPECT_EQ(windows.clientRect(target->window()), desktop->windows().clientRect(target->window()));
    EXPECT_FALSE(windows.isWindowOrDescendant(nativeId, target->window()));
    EXPECT_FALSE(windows.isWindowOrDescendant(target->window(), nativeId));
    EXPECT_TRUE(windows.isWindowOrDescendant(nativeId, nativeId));
    const Point nativePoint = windows.clientToScreen(nativeId, {5, 5});
    EXPECT_EQ(windows.windowFromPoint(nativePoint), nativeId);
    EXPECT_EQ(
        windows.topLevelAncestor(windows.windowFromPoint(windows.clientToScreen(target->window(), {5, 5}))),
        target->window());
}

// Each read goes where it is right: the native window through the compositor, the X window
// from its own pixels; a rectangle over both is read by the compositor, which shows both.
TEST_F(SwayDesktopTest, ReadsEachKindOfWindowWhereItShows) {
    Windows& windows = sway->platform().windows;
    Screen& screen = sway->platform().screen;
    const Point xPoint = windows.clientToScreen(target->window(), {10, 10});
    const Point nativePoint = windows.clientToScreen(nativeId, {10, 10});
    EXPECT_EQ(screen.pixel(xPoint), bgr(0x12EF9A));
    EXPECT_EQ(screen.pixel(nativePoint), 0xCC6633u);
    // The X11 backend alone cannot see the native window.
    EXPECT_NE(desktop->screen().pixel(nativePoint), 0xCC6633u);

    ASSERT_LT(xPoint.x, nativePoint.x) << "sway tiles the older window on the left";
    const Rect across{xPoint.x, nativePoint.y, nativePoint.x + 1, nativePoint.y + 1};
    Image image;
    screen.capture(across, image);
    ASSERT_EQ(image.width, across.width());
    EXPECT_EQ(image.at(0, 0), bgr(0x12EF9A));
    EXPECT_EQ(image.at(image.width - 1, 0), 0xCC6633u);
    EXPECT_EQ(screen.watchChanges(), nullptr) << "nothing tells when a native window draws";
}

// Method 3 goes to the window in front; methods 1 and 2 cannot address a native window and
// press nothing there.
TEST_F(SwayDesktopTest, KeysReachTheNativeWindowByInjectionOnly) {
    Input& input = sway->platform().input;
    input.postKey(nativeId, kVkB, true, 0, false);
    input.postKey(nativeId, kVkB, false, 0, true);
    input.inject({{InputRecord::Kind::Key, kVkA, false, {}}});
    input.inject({{InputRecord::Kind::Key, kVkA, true, {}}});
    std::string line = native->nextLine();
    while (line.starts_with("modifiers")) line = native->nextLine();
    EXPECT_EQ(line, "key 30 down") << "B (48) would mean a posted key arrived";
    EXPECT_EQ(native->nextLine(), "key 30 up");
    EXPECT_EQ(target->log().size(), 0u) << "the X window got input meant for the native one";
}

// What a read and a window lookup cost through the routing: printed, not asserted.
TEST_F(SwayDesktopTest, PrintsTheCostOfOneRead) {
    Platform platform = sway->platform();
    auto cost = [](const std::function<void()>& call) {
        std::vector<double> us;
        for (int i = 0; i < 300; ++i) {
            const auto start = std::chrono::steady_clock::now();
            call();
            us.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(us.begin(), us.end());
        char text[80];
        std::snprintf(text, sizeof text, "median %.0f us, p99 %.0f us", us[us.size() / 2],
                      us[us.size() * 99 / 100]);
        return std::string(text);
    };
    const Point xPoint = platform.windows.clientToScreen(target->window(), {10, 10});
    const Point nativePoint = platform.windows.clientToScreen(nativeId, {10, 10});
    std::printf("one read, 1x1 on the native window: %s\n",
                cost([&] { platform.screen.pixel(nativePoint); }).c_str());
    std::printf("one read, 1x1 on the X window: %s\n", cost([&] { platform.screen.pixel(xPoint); }).c_str());
    std::printf("the visible windows listed: %s\n",
                cost([&] { platform.windows.visibleTopLevelWindows(); }).c_str());
    std::printf("the foreground window: %s\n", cost([&] { platform.windows.foregroundWindow(); }).c_str());
    // A pass of a Group that reads a pixel of an X window: what sway's desktop adds to X11's cost.
    const std::string xTitle = desktop->windows().title(target->window());
    auto pass = [&](Platform p) {
        return [p, &xTitle] {
            const WindowId w = FindSendToWindow(p.windows, xTitle, 1, false);
            p.screen.pixel(p.windows.clientToScreen(w, {10, 10}));
        };
    };
    ASSERT_EQ(FindSendToWindow(platform.windows, xTitle, 1, false), target->window());
    std::printf("a pass on the X window (lookup, 1x1 read), sway's desktop: %s\n",
                cost(pass(platform)).c_str());
    std::printf("a pass on the X window (lookup, 1x1 read), X11 alone: %s\n",
                cost(pass(desktop->platform())).c_str());
}

}  // namespace
}  // namespace quill::testing
