// Method 3 buttons through sway's desktop, under the nested sway of scripts/with-wayland.sh
// --nested: a button on a native window goes through the virtual pointer, one on an X window
// through XTest, and a release follows its press.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "native_window_process.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/sway_desktop.h"

namespace quill::testing {
namespace {

class SwayClickTest : public X11Fixture {
protected:
    void SetUp() override {
        if (!UnderNestedSway()) GTEST_SKIP() << kNestedSwayOnly;
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "400x300+0+0"});
        target->command(fill(0, 0, 400, 300, 0x12EF9A));
        sway = SwayDesktop::open(desktop->platform());
        ASSERT_NE(sway, nullptr) << "sway did not answer with its protocols and IPC";
        native.emplace("Quillane native clicks", "3366CC");
        ASSERT_TRUE(native->shown());
        Windows& windows = sway->platform().windows;
        ASSERT_TRUE(WaitUntil([&] {
            const TitledWindow front = windows.titledForegroundWindow();
            nativeId = front.window;
            return IsNativeWindow(front.window) && front.title == "Quillane native clicks";
        }));
        // The tiles settle once both windows are drawn.
        ASSERT_TRUE(WaitUntil([&] {
            Screen& screen = sway->platform().screen;
            return screen.pixel(windows.clientToScreen(nativeId, {0, 0})) == 0xCC6633u &&
                   screen.pixel(windows.clientToScreen(target->window(), {0, 0})) == bgr(0x12EF9A);
        }));
    }
    void TearDown() override {
        if (native) native->close();
        sway.reset();
        target.reset();
        X11Fixture::TearDown();
    }

    Point nativePoint(Point client) { return sway->platform().windows.clientToScreen(nativeId, client); }
    Point xPoint(Point client) { return sway->platform().windows.clientToScreen(target->window(), client); }
    static InputRecord button(int b, bool up, Point screen) {
        return {InputRecord::Kind::Mouse, b, up, screen};
    }

    // The native window's next button line with the point the pointer was last seen at before it.
    std::string nextButton() {
        std::string at;
        for (std::string line = native->nextLine(); !line.empty(); line = native->nextLine()) {
            if (line.starts_with("pointer button")) return at + " " + line.substr(8);
            if (line.starts_with("pointer ")) at = line.substr(line.find(' ', 8) + 1);
        }
        return "none";
    }
    std::size_t xButtons() {
        std::size_t n = 0;
        for (const LogEntry& e : target->log()) n += e.at("event") == "button";
        return n;
    }

    std::unique_ptr<TargetProcess> target;
    std::optional<NativeWindow> native;
    std::unique_ptr<SwayDesktop> sway;
    WindowId nativeId = kNoWindow;
};

TEST_F(SwayClickTest, ButtonsGoToTheWindowUnderTheirPoint) {
    Input& input = sway->platform().input;
    input.inject({button(kRightButton, false, nativePoint({40, 30})),
                  button(kRightButton, true, nativePoint({40, 30}))});
    EXPECT_EQ(nextButton(), "40 30 button 273 down");
    EXPECT_EQ(nextButton(), " button 273 up");
    EXPECT_EQ(xButtons(), 0u) << "the X window got a click meant for the native one";

    input.inject({button(kLeftButton, false, xPoint({25, 35})), button(kLeftButton, true, xPoint({25, 35}))});
    const LogEntry up = target->waitForEntry(
        [](const LogEntry& e) { return e.at("event") == "button" && e.at("down") == "false"; });
    ASSERT_FALSE(up.empty()) << "the X window got no click";
    EXPECT_EQ(up.at("x") + "," + up.at("y"), "25,35");
    EXPECT_EQ(up.at("button"), "1");
}

// A release goes where its press went, wherever its own point lies.
TEST_F(SwayClickTest, AReleaseFollowsItsPress) {
    Input& input = sway->platform().input;
    input.inject({button(kLeftButton, false, nativePoint({5, 6}))});
    input.inject({button(kLeftButton, true, xPoint({5, 6}))});
    EXPECT_EQ(nextButton(), "5 6 button 272 down");
    // The pointer moved off the native window first: a held button keeps it there.
    EXPECT_TRUE(nextButton().ends_with(" button 272 up"));
    EXPECT_EQ(xButtons(), 0u);
}

// The pointer stays where it was put: on a native window by the virtual pointer, which the
// position then answers until XWayland sees the pointer move.
TEST_F(SwayClickTest, ThePointerStaysWhereItWasPut) {
    Input& input = sway->platform().input;
    input.setCursorPos(nativePoint({60, 70}));
    EXPECT_EQ(input.cursorPos(), nativePoint({60, 70}));
    input.inject({button(kMiddleButton, false, nativePoint({61, 71})),
                  button(kMiddleButton, true, nativePoint({61, 71}))});
    EXPECT_EQ(nextButton(), "61 71 button 274 down");
    EXPECT_EQ(input.cursorPos(), nativePoint({61, 71}));
    input.setCursorPos(xPoint({30, 40}));
    EXPECT_EQ(input.cursorPos(), xPoint({30, 40}));
}

// What one click on a native window costs through the routing (the move, the press and the
// release, each handled by the compositor): printed, not asserted.
TEST_F(SwayClickTest, PrintsTheCostOfAClick) {
    Input& input = sway->platform().input;
    const int clicks = 200;
    std::vector<double> ms;
    for (int i = 0; i < clicks; ++i) {
        const Point p = nativePoint({10 + i % 50, 10 + i % 40});
        const auto start = std::chrono::steady_clock::now();
        input.inject({button(kLeftButton, false, p), button(kLeftButton, true, p)});
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    int arrived = 0;
    while (arrived < clicks && nextButton().ends_with("button 272 down") &&
           nextButton().ends_with("button 272 up"))
        ++arrived;
    EXPECT_EQ(arrived, clicks);
    std::sort(ms.begin(), ms.end());
    std::printf("a click on the native window (move, press, release): median %.2f ms, p99 %.2f ms (n=%d)\n",
                ms[ms.size() / 2], ms[ms.size() * 99 / 100], clicks);
}

}  // namespace
}  // namespace quill::testing
