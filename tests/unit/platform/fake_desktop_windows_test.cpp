#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/fake/fake_desktop.h"

namespace quill {
namespace {

constexpr Rgb kDesktop = 0x111111;
constexpr Rgb kRed = 0x0000FF;
constexpr Rgb kBlue = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kGrandChild = 0x123456;
constexpr Rgb kLaterChild = 0x654321;
constexpr Rgb kOverhang = 0x0A0B0C;
constexpr Rgb kMinimised = 0xABCDEF;

constexpr WindowId kA = 0x30, kB = 0x20, kChild = 0x31, kGrand = 0x32, kLater = 0x33, kOver = 0x34,
                   kHiddenChild = 0x21, kHidden = 0x40, kMin = 0x50;

// A 200x100 screen: A with a child tree, B above A, a hidden window over everything and a
// minimised one.
class FakeDesktopScene : public ::testing::Test {
protected:
    FakeDesktopScene() : desk(Size{200, 100}) {
        desk.setDesktopColour(kDesktop);
        desk.addWindow(kA, "A", {10, 10, 110, 60}, kNoWindow, kRed);
        desk.addWindow(kChild, "child", {20, 20, 40, 40}, kA, kGreen);
        desk.addWindow(kGrand, "", {25, 25, 30, 30}, kChild, kGrandChild);
        desk.addWindow(kLater, "", {35, 35, 60, 50}, kA, kLaterChild);
        desk.addWindow(kOver, "", {100, 45, 130, 70}, kA, kOverhang);
        desk.addWindow(kB, "B", {90, 0, 160, 30}, kNoWindow, kBlue);
        desk.addWindow(kHiddenChild, "", {95, 5, 105, 15}, kB, 0);
        desk.setVisible(kHiddenChild, false);
        desk.addWindow(kHidden, "", {0, 0, 200, 100}, kNoWindow, 0);
        desk.setVisible(kHidden, false);
        desk.addWindow(kMin, "", {150, 50, 200, 100}, kNoWindow, kMinimised);
        desk.setMinimised(kMin, true);
    }
    FakeDesktop desk;
};

struct PointCase {
    Point at;
    WindowId window;
    Rgb colour;
};

TEST_F(FakeDesktopScene, PixelAndWindowAtPointFollowTheStacking) {
    const PointCase cases[] = {
        // clang-format off
        {{5, 5}, kNoWindow, kDesktop},           // bare desktop
        {{15, 15}, kA, kRed},                    // top-level client area
        {{22, 22}, kChild, kGreen},              // child over its parent
        {{27, 27}, kGrand, kGrandChild},         // grandchild, deepest wins
        {{38, 38}, kLater, kLaterChild},         // a later sibling lies above an earlier one
        {{100, 10}, kB, kBlue},                  // B above A; its hidden child shows nothing
        {{95, 20}, kB, kBlue},
        {{105, 50}, kOver, kOverhang},           // a child is seen inside its parent only
        {{120, 65}, kNoWindow, kDesktop},        // ... and clipped outside it
        {{170, 70}, kNoWindow, kDesktop},        // minimised windows are not on screen
        {{-1, 0}, kNoWindow, kUnreadablePixel},  // off screen
        {{200, 50}, kNoWindow, kUnreadablePixel},
        {{50, 100}, kNoWindow, kUnreadablePixel},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(desk.windowFromPoint(c.at), c.window);
        EXPECT_EQ(desk.pixel(c.at), c.colour);
    }
}

TEST_F(FakeDesktopScene, CaptureAgreesWithPixelReadsEverywhere) {
    const Rect area{-5, -5, 205, 105};
    Image image;
    desk.capture(area, image);
    ASSERT_EQ(image.width, 210);
    ASSERT_EQ(image.height, 110);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ASSERT_EQ(image.at(x - area.left, y - area.top), desk.pixel({x, y})) << x << "," << y;
        }
    }
}

TEST_F(FakeDesktopScene, CountsReadsAndRemembersTheLastCapture) {
    Image image;
    desk.pixel({1, 1});
    desk.pixel({-1, -1});
    desk.capture({0, 0, 3, 2}, image);
    desk.capture({5, 5, 5, 9}, image);  // empty rectangles are still one read
    EXPECT_EQ(desk.pixelReadCount(), 2);
    EXPECT_EQ(desk.captureCount(), 2);
    EXPECT_EQ(desk.lastCaptureRect(), (Rect{5, 5, 5, 9}));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
    desk.resetScreenCounters();
    EXPECT_EQ(desk.pixelReadCount(), 0);
    EXPECT_EQ(desk.captureCount(), 0);
    EXPECT_FALSE(desk.lastCaptureRect().has_value());
}

TEST_F(FakeDesktopScene, ChangesToTheSceneShowOnTheScreen) {
    desk.setVisible(kHidden, true);
    EXPECT_EQ(desk.windowFromPoint({15, 15}), kHidden);
    desk.removeWindow(kHidden);
    EXPECT_FALSE(desk.isWindow(kHidden));

    desk.raiseWindow(kA);
    EXPECT_EQ(desk.windowFromPoint({95, 20}), kA);
    desk.raiseWindow(kChild);  // now above its later sibling
    EXPECT_EQ(desk.windowFromPoint({38, 38}), kChild);

    EXPECT_TRUE(desk.restore(kMin));
    EXPECT_FALSE(desk.isMinimised(kMin));
    EXPECT_EQ(desk.pixel({170, 70}), kMinimised);

    desk.moveWindow(kA, {0, 0});  // children move along
    EXPECT_EQ(desk.windowFromPoint({17, 17}), kGrand);
    EXPECT_EQ(desk.clientToScreen(kGrand, {0, 0}), (Point{15, 15}));
}

TEST_F(FakeDesktopScene, WindowPixelsAreClientCoordinatesAndClipped) {
    desk.setWindowPixel(kA, {0, 0}, 0x010203);
    desk.setWindowPixel(kA, {-1, 500}, 0x999999);          // outside: ignored
    desk.fillWindowRect(kA, {-5, 45, 3, 1000}, 0x040506);  // partly outside: clipped
    EXPECT_EQ(desk.pixel({10, 10}), 0x010203u);
    EXPECT_EQ(desk.pixel({12, 59}), 0x040506u);
    EXPECT_EQ(desk.pixel({13, 59}), kRed);
    EXPECT_EQ(desk.pixel({12, 54}), kRed);

    desk.resizeWindow(kA, {5, 5});
    EXPECT_EQ(desk.clientRect(kA), (Rect{0, 0, 5, 5}));
    EXPECT_EQ(desk.pixel({10, 10}), 0x010203u);  // kept
    EXPECT_EQ(desk.pixel({20, 20}), kDesktop);   // children clipped away with the parent
    desk.resizeWindow(kA, {20, 20});
    EXPECT_EQ(desk.pixel({12, 28}), kRed);  // new pixels take the window's fill colour
    desk.fillWindow(kA, 0x777777);
    EXPECT_EQ(desk.pixel({11, 11}), 0x777777u);
}

TEST_F(FakeDesktopScene, TreeQueries) {
    EXPECT_EQ(desk.topLevelWindows(), (std::vector<WindowId>{kA, kB, kHidden, kMin}));  // order added
    EXPECT_EQ(desk.descendants(kA), (std::vector<WindowId>{kChild, kGrand, kLater, kOver}));
    EXPECT_TRUE(desk.descendants(kGrand).empty());
    EXPECT_EQ(desk.topLevelAncestor(kGrand), kA);
    EXPECT_EQ(desk.topLevelAncestor(kA), kA);
    EXPECT_EQ(desk.topLevelAncestor(0x999), kNoWindow);
    EXPECT_EQ(desk.title(kA), "A");
    EXPECT_EQ(desk.title(0x999), "");
    EXPECT_FALSE(desk.isVisible(kHidden));
    EXPECT_TRUE(desk.isVisible(kMin));  // minimised windows stay visible, as on the desktop
    desk.setVisible(kA, false);
    EXPECT_FALSE(desk.isVisible(kGrand));  // hidden with its parent
    desk.setVisible(kA, true);

    desk.removeWindow(kChild);  // takes its subtree along
    EXPECT_FALSE(desk.isWindow(kGrand));
    EXPECT_EQ(desk.descendants(kA), (std::vector<WindowId>{kLater, kOver}));
}

TEST_F(FakeDesktopScene, ClientGeometry) {
    EXPECT_EQ(desk.clientRect(kChild), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(desk.clientToScreen(kChild, {3, 4}), (Point{23, 24}));
    EXPECT_EQ(desk.screenToClient(kChild, {23, 24}), (Point{3, 4}));
    EXPECT_FALSE(desk.clientRect(0x999).has_value());
    EXPECT_EQ(desk.clientToScreen(0x999, {3, 4}), (Point{3, 4}));
    EXPECT_EQ(desk.screenSize(), (Size{200, 100}));
    EXPECT_EQ(desk.workArea(), (Rect{0, 0, 200, 100}));
    desk.setWorkArea({0, 0, 200, 80});
    EXPECT_EQ(desk.workArea(), (Rect{0, 0, 200, 80}));
}

TEST_F(FakeDesktopScene, RestoreAndForeground) {
    desk.setRestoreFails(kMin, true);
    EXPECT_FALSE(desk.restore(kMin));
    EXPECT_TRUE(desk.isMinimised(kMin));
    EXPECT_FALSE(desk.restore(0x999));

    EXPECT_EQ(desk.foregroundWindow(), kNoWindow);
    desk.setForegroundWindow(kChild);
    EXPECT_EQ(desk.foregroundWindow(), kChild);
    desk.removeWindow(kA);  // a destroyed window is no longer in front
    EXPECT_EQ(desk.foregroundWindow(), kNoWindow);
}

TEST(FakeDesktopSetup, MistakesInTheSetupThrow) {
    FakeDesktop desk;
    desk.addWindow(1, "", {});
    EXPECT_THROW(desk.addWindow(kNoWindow, "", {}), std::invalid_argument);
    EXPECT_THROW(desk.addWindow(1, "", {}), std::invalid_argument);
    EXPECT_THROW(desk.addWindow(2, "", {}, 7), std::invalid_argument);
    EXPECT_THROW(desk.setTitle(7, "x"), std::invalid_argument);
    EXPECT_THROW(desk.setForegroundWindow(7), std::invalid_argument);
    EXPECT_THROW(desk.setSystemColour(31, 0), std::invalid_argument);
}

TEST(FakeDesktopSetup, SystemColoursAreATable) {
    FakeDesktop desk;
    EXPECT_EQ(desk.systemColour(15), 0xF0F0F0u);  // button face of a fresh desktop
    desk.setSystemColour(15, 0x123456);
    EXPECT_EQ(desk.systemColour(15), 0x123456u);
    EXPECT_EQ(desk.systemColour(-1), 0u);
    EXPECT_EQ(desk.systemColour(200), 0u);
}

}  // namespace
}  // namespace quill
