// The X11 backend on XWayland, under the compositor that scripts/with-wayland.sh started: pixels
// come from the windows themselves, since the root of a rootless XWayland has none.

#include "xwayland_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>
#include <algorithm>
#include <climits>

namespace quill::testing {
namespace {

// The compositor focuses a new window (the fixture waits for that); its manager may or may not
// publish it as the active window.
TEST_F(XWaylandDesktop, IsKnownAsXWayland) {
    EXPECT_TRUE(desktop->onXWayland());
    EXPECT_NE(desktop->xwaylandNote(), "");
    EXPECT_TRUE(screen().readsWindows());
}

TEST_F(XWaylandDesktop, ReadsThePaintedColoursFromTheTargetWindow) {
    target->command(fill(0, 0, 400, 300, 0x336699));
    target->command(fill(40, 20, 30, 30, 0xCC0000));
    target->command(fill(105, 103, 3, 2, 0xABCDEF));
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(onScreen(50, 30)) == bgr(0xCC0000); }));
    EXPECT_EQ(screen().pixel(onScreen(0, 0)), bgr(0x336699));

    // A radius square: one capture, the same pixels as one read each. Weston may still move the
    // window a little after it shows, so the comparison is made again until a pass sees it still.
    Image square;
    std::vector<Rgb> reads;
    ASSERT_TRUE(waitUntil([&] {
        const Point corner = onScreen(100, 100);
        screen().capture({corner.x, corner.y, corner.x + 19, corner.y + 19}, square);
        reads.clear();
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x) reads.push_back(screen().pixel({corner.x + x, corner.y + y}));
        return square.pixels == reads && onScreen(100, 100) == corner;
    }));
    EXPECT_EQ(square.at(6, 4), bgr(0xABCDEF));

    // The whole window, through shared memory the server can attach and without.
    const Point origin = onScreen(0, 0);
    const Rect client = windows().clientRect(target->window()).value_or(Rect{});
    const Rect whole{origin.x, origin.y, origin.x + client.width(), origin.y + client.height()};
    Image plain, shared;
    screen().setSharedMemoryThreshold(LONG_MAX);
    screen().capture(whole, plain);
    screen().setSharedMemoryThreshold(0);
    screen().capture(whole, shared);
    EXPECT_TRUE(screen().sharedMemoryAvailable());
    EXPECT_EQ(plain.pixels, shared.pixels);
    EXPECT_EQ(plain.at(45, 25), bgr(0xCC0000));
    EXPECT_EQ(std::count(plain.pixels.begin(), plain.pixels.end(), kUnreadablePixel), 0);
}

TEST_F(XWaylandDesktop, APointOnNoXWindowReadsAsUnreadable) {
    target->command(fill(0, 0, 400, 300, 0x20A040));
    const Point point = onScreen(10, 10);
    ASSERT_TRUE(waitUntil([&] { return screen().pixel(point) == bgr(0x20A040); }));
    target->command("unmap");
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(point) == kUnreadablePixel; }));
    Image image;
    screen().capture({point.x, point.y, point.x + 5, point.y + 5}, image);
    EXPECT_EQ(image.pixels, std::vector<Rgb>(25, kUnreadablePixel));
}

// An X window over the target (here an unmanaged one, as menus are) is what a read finds there,
// as on any X server.
TEST_F(XWaylandDesktop, AnXWindowOnTopOfTheTargetIsWhatIsRead) {
    target->command(fill(0, 0, 400, 300, 0xFF0000));
    const Point point = onScreen(60, 60);
    ASSERT_TRUE(waitUntil([&] { return screen().pixel(point) == bgr(0xFF0000); }));

    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0x00FF00;
    Window cover =
        XCreateWindow(raw->get(), raw->root(), point.x - 20, point.y - 20, 40, 40, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(raw->get(), cover);
    raw->sync();
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(point) == bgr(0x00FF00); }));
    Image image;
    screen().capture({point.x - 30, point.y, point.x + 30, point.y + 1}, image);
    EXPECT_EQ(image.at(0, 0), bgr(0xFF0000));
    EXPECT_EQ(image.at(30, 0), bgr(0x00FF00));

    XDestroyWindow(raw->get(), cover);
    raw->sync();
    EXPECT_TRUE(waitUntil([&] { return screen().pixel(point) == bgr(0xFF0000); }));
}

}  // namespace
}  // namespace quill::testing
