// Window enumeration, titles, the tree, and coordinates; built for a bare server and under openbox.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>
#include <algorithm>

namespace quill::testing {
namespace {

using WindowsTest = X11Fixture;

bool contains(const std::vector<WindowId>& list, WindowId w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

TEST_F(WindowsTest, ListsTheTargetAsAVisibleTopLevelWithItsTitle) {
    TargetProcess target({"--title", "Alpha Target", "--geometry", "300x200+50+60"});
    ASSERT_TRUE(waitUntil([&] { return contains(windows().topLevelWindows(), target.window()); }));
    EXPECT_EQ(windows().title(target.window()), "Alpha Target");
    EXPECT_TRUE(windows().isWindow(target.window()));
    EXPECT_TRUE(windows().isVisible(target.window()));
    EXPECT_FALSE(windows().isMinimised(target.window()));
    EXPECT_EQ(windows().clientRect(target.window()), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(windows().topLevelAncestor(target.window()), target.window());
}

TEST_F(WindowsTest, TwoInstancesWithOneTitleAreBothListed) {
    TargetProcess first({"--title", "Twin"});
    TargetProcess second({"--title", "Twin"});
    ASSERT_TRUE(waitUntil([&] {
        auto all = windows().topLevelWindows();
        return contains(all, first.window()) && contains(all, second.window());
    }));
    EXPECT_NE(first.window(), second.window());
    EXPECT_EQ(windows().title(first.window()), windows().title(second.window()));
}

TEST_F(WindowsTest, HiddenWindowIsNeitherListedNorVisible) {
    TargetProcess target({"--title", "Hide And Seek"});
    ASSERT_TRUE(waitUntil([&] { return contains(windows().topLevelWindows(), target.window()); }));
    target.command("unmap");
    ASSERT_TRUE(waitUntil([&] { return !contains(windows().topLevelWindows(), target.window()); }));
    EXPECT_FALSE(windows().isVisible(target.window()));
    EXPECT_TRUE(windows().isWindow(target.window()));
    target.command("map");
    EXPECT_TRUE(waitUntil([&] { return windows().isVisible(target.window()); }));
}

struct TitleCase {
    const char* name;
    const char* property;
    const char* type;
    std::string bytes;
    std::string expected;
};

class TitleTest : public X11Fixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, ReadsTheTitleAsUtf8) {
    const TitleCase& c = GetParam();
    Window w = raw->createWindow(10, 10, 50, 50);
    raw->setProperty(w, c.property, c.type, c.bytes);
    EXPECT_EQ(windows().title(w), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, TitleTest,
    ::testing::Values(TitleCase{"NetWmName", "_NET_WM_NAME", "UTF8_STRING", "Ünïcode ✓ 日本語",
                                "Ünïcode ✓ 日本語"},
                      TitleCase{"WmNameLatin1", "WM_NAME", "STRING", "Caf\xE9", "Café"},
                      TitleCase{"WmNameUtf8", "WM_NAME", "UTF8_STRING", "Straße", "Straße"},
                      TitleCase{"BrokenUtf8", "_NET_WM_NAME", "UTF8_STRING", "A\xFF\xC3", "A\uFFFD\uFFFD"},
                      TitleCase{"Empty", "WM_NAME", "STRING", "", ""}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(WindowsTest, DescendantsComeDepthFirstTopmostFirst) {
    Window top = raw->createWindow(200, 200, 120, 120);
    Window a = raw->createWindow(0, 0, 60, 60, top);
    Window a1 = raw->createWindow(10, 10, 20, 20, a);
    Window b = raw->createWindow(60, 60, 60, 60, top);  // created later: above a
    EXPECT_EQ(windows().descendants(top), (std::vector<WindowId>{b, a, a1}));
    // A window manager takes the window into a frame a moment after it maps.
    EXPECT_TRUE(waitUntil(
        [&] { return windows().topLevelAncestor(a1) == top && windows().topLevelAncestor(top) == top; }));
    EXPECT_TRUE(waitUntil([&] {
        return windows().windowFromPoint(windows().clientToScreen(a1, {5, 5})) == a1;
    }));
}

// A program's inner windows belong to it: the Send To window counts for points over them, and a
// child named by number counts for its own descendants only.
TEST_F(WindowsTest, WindowsUnderAPointBelongToTheTargetAndToTheChildThatHoldsThem) {
    TargetProcess target({"--nested-child", "--geometry", "300x200+40+50"});
    const WindowId top = target.window();
    std::vector<WindowId> inside;
    ASSERT_TRUE(waitUntil([&] {
        inside = windows().descendants(top);
        return inside.size() == 2 && windows().isVisible(top);
    }));
    const WindowId child = inside[0], grandchild = inside[1];
    const Point overGrandchild = windows().clientToScreen(top, {90, 117});
    const Point overChildOnly = windows().clientToScreen(top, {15, 85});
    ASSERT_TRUE(waitUntil([&] { return windows().windowFromPoint(overGrandchild) == grandchild; }));
    EXPECT_TRUE(windows().isWindowOrDescendant(grandchild, top));
    EXPECT_TRUE(windows().isWindowOrDescendant(grandchild, child));
    EXPECT_TRUE(windows().isWindowOrDescendant(grandchild, grandchild));
    EXPECT_EQ(windows().windowFromPoint(overChildOnly), child);
    EXPECT_TRUE(windows().isWindowOrDescendant(child, top));
    EXPECT_FALSE(windows().isWindowOrDescendant(child, grandchild));
    EXPECT_FALSE(windows().isWindowOrDescendant(top, child));
    EXPECT_FALSE(windows().isWindowOrDescendant(kNoWindow, top));
}

TEST_F(WindowsTest, ClientAndScreenCoordinatesRoundTrip) {
    TargetProcess target({"--geometry", "200x150+100+80"});
    ASSERT_TRUE(waitUntil([&] { return windows().isVisible(target.window()); }));
    Point screenPoint = windows().clientToScreen(target.window(), {5, 7});
    EXPECT_EQ(windows().screenToClient(target.window(), screenPoint), (Point{5, 7}));
    EXPECT_TRUE(waitUntil([&] { return windows().windowFromPoint(screenPoint) == target.window(); }));
    if (!raw->windowManagerRuns()) {
        EXPECT_EQ(screenPoint, (Point{105, 87}));
    }
}

TEST_F(WindowsTest, TheBareDesktopAndPointsOffTheScreenHaveNoWindow) {
    EXPECT_EQ(windows().windowFromPoint({-5, 10}), kNoWindow);
    EXPECT_EQ(windows().windowFromPoint({100000, 10}), kNoWindow);
}

TEST_F(WindowsTest, TheForegroundFollowsActivation) {
    TargetProcess first({"--title", "First", "--geometry", "200x100+0+0"});
    TargetProcess second({"--title", "Second", "--geometry", "200x100+300+0"});
    EXPECT_TRUE(bringToFront(first.window()));
    EXPECT_TRUE(bringToFront(second.window()));
    EXPECT_TRUE(bringToFront(first.window()));
}

class BadWindowTest : public X11Fixture, public ::testing::WithParamInterface<unsigned long long> {};

TEST_P(BadWindowTest, AnythingThatIsNoWindowIsHarmless) {
    WindowId w = GetParam();
    if (w == 1) {  // a window that existed and has gone
        Window gone = raw->createWindow(0, 0, 10, 10);
        XDestroyWindow(raw->get(), gone);
        raw->sync();
        w = gone;
    }
    EXPECT_FALSE(windows().isWindow(w));
    EXPECT_FALSE(windows().isVisible(w));
    EXPECT_EQ(windows().title(w), "");
    EXPECT_TRUE(windows().descendants(w).empty());
    EXPECT_EQ(windows().topLevelAncestor(w), kNoWindow);
    EXPECT_FALSE(windows().isMinimised(w));
    EXPECT_FALSE(windows().restore(w));
    EXPECT_EQ(windows().clientRect(w), std::nullopt);
    EXPECT_EQ(windows().clientToScreen(w, {3, 4}), (Point{3, 4}));
    windows().keepOffTaskBar(w);
    input().postKey(w, 'A', true, 0, true);
    input().postMouseButton(w, kLeftButton, true, {1, 1}, 0, true);
    EXPECT_FALSE(desktop->connectionLost());
}

INSTANTIATE_TEST_SUITE_P(Ids, BadWindowTest,
                         ::testing::Values(0ull, 1ull, 0x1FFFFFFEull, 0xFFFFFFFFull, 0xFFFFFFFFFFFFFFFFull),
                         [](const auto& paramInfo) {
                             return paramInfo.param == 1 ? std::string("Destroyed")
                                                         : "Id" + std::to_string(paramInfo.param);
                         });

}  // namespace
}  // namespace quill::testing
