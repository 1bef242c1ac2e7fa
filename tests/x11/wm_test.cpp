// What only a window manager brings: frames around clients, minimised windows, the active window.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>
#include <algorithm>
#include "platform/x11/window_tree.h"

namespace quill::testing {
namespace {

class WindowManagerTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        ASSERT_TRUE(raw->windowManagerRuns()) << "run these tests with with-xvfb.sh --openbox";
    }
    bool listed(WindowId w) {
        auto all = windows().topLevelWindows();
        return std::find(all.begin(), all.end(), w) != all.end();
    }
};

TEST_F(WindowManagerTest, TheClientBelowTheFrameIsTheTopLevelWindow) {
    TargetProcess target({"--title", "Framed"});
    ASSERT_TRUE(waitUntil([&] { return listed(target.window()); }));
    Window frame = x11::rootChildOf(raw->get(), raw->root(), target.window());
    ASSERT_NE(frame, None);
    EXPECT_NE(frame, target.window());  // reparented into a frame
    EXPECT_FALSE(listed(frame));
    EXPECT_EQ(windows().topLevelAncestor(frame), target.window());
    EXPECT_EQ(windows().title(target.window()), "Framed");
}

TEST_F(WindowManagerTest, AMinimisedWindowIsStillListedAndCanBeRestored) {
    TargetProcess target({"--title", "Minimise Me"});
    ASSERT_TRUE(waitUntil([&] { return listed(target.window()); }));
    raw->iconify(target.window());
    ASSERT_TRUE(waitUntil([&] { return windows().isMinimised(target.window()); }));
    EXPECT_TRUE(listed(target.window()));
    EXPECT_TRUE(windows().isVisible(target.window()));

    EXPECT_TRUE(windows().restore(target.window()));
    EXPECT_FALSE(windows().isMinimised(target.window()));
    EXPECT_TRUE(waitUntil([&] { return windows().foregroundWindow() == target.window(); }));
}

TEST_F(WindowManagerTest, TheWorkAreaComesFromTheManager) {
    ASSERT_TRUE(waitUntil([&] {
        Rect area = screen().workArea();
        return area == Rect{0, 0, 1280, 720};
    }));
}

}  // namespace
}  // namespace quill::testing
