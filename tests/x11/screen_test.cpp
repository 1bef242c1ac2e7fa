// Pixel reads and captures of what is visible, against colours the practice target paints.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>
#include <climits>
#include <cstdio>

namespace quill::testing {
namespace {

class ScreenTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "400x300+100+100"});
        ASSERT_TRUE(bringToFront(target->window()));
    }
    void TearDown() override {
        target.reset();
        X11Fixture::TearDown();
    }
    Point onScreen(int x, int y) { return windows().clientToScreen(target->window(), {x, y}); }

    std::unique_ptr<TargetProcess> target;
};

class PixelColourTest : public ScreenTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(PixelColourTest, ReadsThePaintedColour) {
    target->command(fill(20, 100, 30, 30, GetParam()));
    EXPECT_EQ(screen().pixel(onScreen(35, 115)), bgr(GetParam()));
    EXPECT_EQ(screen().pixel(onScreen(20, 100)), bgr(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Colours, PixelColourTest,
                         ::testing::Values(0xFF0000u, 0x00FF00u, 0x0000FFu, 0x123456u, 0xFFFFFFu, 0x000000u),
                         [](const auto& paramInfo) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Rgb%06X", paramInfo.param);
                             return std::string(name);
                         });

TEST_F(ScreenTest, CapturesAgreeWithAndWithoutSharedMemory) {
    target->command(fill(10, 100, 200, 100, 0x336699));
    target->command(fill(50, 120, 19, 19, 0xCC0000));
    target->command(fill(68, 138, 1, 1, 0x00EE00));
    Point origin = onScreen(10, 100);
    Rect area{origin.x, origin.y, origin.x + 200, origin.y + 100};

    Image plain, shared;
    screen().setSharedMemoryThreshold(LONG_MAX);
    screen().capture(area, plain);
    screen().setSharedMemoryThreshold(0);
    screen().capture(area, shared);

    ASSERT_EQ(plain.width, 200);
    ASSERT_EQ(plain.height, 100);
    EXPECT_EQ(plain.pixels, shared.pixels);
    EXPECT_EQ(plain.at(0, 0), bgr(0x336699));
    EXPECT_EQ(plain.at(40, 20), bgr(0xCC0000));
    EXPECT_EQ(plain.at(58, 38), bgr(0x00EE00));
    EXPECT_EQ(plain.at(199, 99), bgr(0x336699));
}

TEST_F(ScreenTest, SmallCaptureMatchesSinglePixelReads) {
    target->command(fill(100, 100, 19, 19, 0x445566));
    target->command(fill(105, 103, 3, 2, 0xABCDEF));
    Point origin = onScreen(100, 100);
    Image image;
    screen().capture({origin.x, origin.y, origin.x + 19, origin.y + 19}, image);
    ASSERT_EQ(image.pixels.size(), 19u * 19u);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) ASSERT_EQ(image.at(x, y), screen().pixel({origin.x + x, origin.y + y}));
    EXPECT_EQ(image.at(6, 4), bgr(0xABCDEF));
}

TEST_F(ScreenTest, CoveredAreaReadsTheWindowOnTop) {
    target->command(fill(0, 0, 400, 300, 0xFF0000));
    TargetProcess cover({"--geometry", "100x100+150+150"});
    cover.command(fill(0, 0, 100, 100, 0x00FF00));
    ASSERT_TRUE(bringToFront(cover.window()));
    Point covered = windows().clientToScreen(cover.window(), {50, 50});
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(covered) == bgr(0x00FF00); }));
    // The covered window's own coordinates lead to the same visible pixel.
    Point viaTarget = windows().screenToClient(target->window(), covered);
    EXPECT_EQ(screen().pixel(onScreen(viaTarget.x, viaTarget.y)), bgr(0x00FF00));
}

TEST_F(ScreenTest, PointsOffTheScreenReadAsUnreadable) {
    Size size = screen().screenSize();
    EXPECT_EQ(size, (Size{1280, 720}));
    for (Point p :
         {Point{-1, 0}, Point{0, -1}, Point{size.width, 0}, Point{0, size.height}, Point{INT_MIN, INT_MAX}})
        EXPECT_EQ(screen().pixel(p), kUnreadablePixel) << p.x << "," << p.y;
    EXPECT_NE(screen().pixel({0, 0}), kUnreadablePixel);
}

TEST_F(ScreenTest, CaptureAcrossTheScreenEdgeFillsTheOutsideWithUnreadable) {
    TargetProcess corner({"--geometry", "60x60+1220+660"});
    corner.command(fill(0, 0, 60, 60, 0x102030));
    ASSERT_TRUE(bringToFront(corner.window()));
    Point inside = windows().clientToScreen(corner.window(), {40, 40});
    Image image;
    screen().capture({inside.x, inside.y, inside.x + 100, inside.y + 100}, image);
    ASSERT_EQ(image.width, 100);
    int visibleWidth = 1280 - inside.x, visibleHeight = 720 - inside.y;
    EXPECT_EQ(image.at(0, 0), bgr(0x102030));
    EXPECT_EQ(image.at(visibleWidth - 1, visibleHeight - 1), bgr(0x102030));
    EXPECT_EQ(image.at(visibleWidth, 0), kUnreadablePixel);
    EXPECT_EQ(image.at(0, visibleHeight), kUnreadablePixel);
    EXPECT_EQ(image.at(99, 99), kUnreadablePixel);

    screen().capture({-50, -50, -10, -10}, image);
    EXPECT_EQ(image.pixels, std::vector<Rgb>(40 * 40, kUnreadablePixel));
}

TEST_F(ScreenTest, AbsurdRectanglesGiveEmptyImages) {
    Image image;
    for (Rect r : {Rect{10, 10, 5, 20}, Rect{0, 0, 0, 0}, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                   Rect{0, 0, 1 << 20, 1 << 20}}) {
        screen().capture(r, image);
        EXPECT_EQ(image.width * image.height, 0);
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST_F(ScreenTest, TheWorkAreaLiesOnTheScreenAndSystemColoursAreFixed) {
    Rect area = screen().workArea();
    EXPECT_FALSE(area.isEmpty());
    EXPECT_GE(area.left, 0);
    EXPECT_LE(area.right, 1280);
    EXPECT_LE(area.bottom, 720);
    EXPECT_EQ(screen().systemColour(15), 0xF0F0F0u);  // button face
    EXPECT_EQ(screen().systemColour(-1), 0u);
    EXPECT_EQ(screen().systemColour(31), 0u);
}

}  // namespace
}  // namespace quill::testing
