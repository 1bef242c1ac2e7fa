// The native windows of sway as the program's Windows, under the sway that
// scripts/with-wayland.sh started: native windows of the tests' own beside an X window of
// XWayland, which the native side must leave to the X11 backend.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "native_window_process.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_screen.h"
#include "platform/wayland/wlr_toplevels.h"

namespace quill::testing {
namespace {

class NativeWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        windows = NativeWindows::open();
        ASSERT_NE(windows, nullptr) << "no foreign toplevel list or no answer from sway's IPC";
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr);
        screen = WlrScreen::create(*connection);
        ASSERT_NE(screen, nullptr) << "sway offers no screencopy";
    }

    std::vector<std::string> listedTitles() {
        std::vector<std::string> titles;
        for (const TitledWindow& w : windows->visibleTopLevelWindows()) titles.push_back(w.title);
        return titles;
    }

    TitledWindow listed(const std::string& title) {
        for (TitledWindow& w : windows->visibleTopLevelWindows())
            if (w.title == title) return w;
        return {};
    }

    std::unique_ptr<NativeWindows> windows;
    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrScreen> screen;
};

TEST_F(NativeWindowsTest, ListsOnlyNativeWindowsWithTheirPlaceAndFocus) {
    // An X window first: the foreign toplevel list holds it too.
    const std::string xTitle = "Quillane XWayland neighbour";
    ChildProcess xWindow({QUILL_TARGET_PATH, "--title", xTitle, "--geometry", "300x200+0+0"});
    std::optional<std::string> line;
    while ((line = xWindow.ReadLine()) && !line->starts_with("ready")) {
    }
    ASSERT_TRUE(line) << xWindow.Err();
    auto toplevels = WlrToplevels::create(*connection);
    ASSERT_NE(toplevels, nullptr);
    ASSERT_TRUE(WaitUntil([&] {
        const auto all = toplevels->snapshot();
        return std::any_of(all.begin(), all.end(), [&](const auto& t) { return t.title == xTitle; });
    })) << "the X window never reached the foreign toplevel list";

    NativeWindow left("Native left", "3366CC");
    ASSERT_TRUE(left.shown());
    NativeWindow right("Native right", "C03020");
    ASSERT_TRUE(right.shown());
    ASSERT_TRUE(WaitUntil([&] {
        return listedTitles() == std::vector<std::string>{"Native left", "Native right"};
    })) << ::testing::PrintToString(listedTitles());
    // Sway lays the windows out over a few frames: the listed places hold once each shows its colour there.
    ASSERT_TRUE(WaitUntil([&] {
        const TitledWindow a = listed("Native left"), b = listed("Native right");
        return a.origin && b.origin && screen->pixel(*a.origin) == 0xCC6633u &&
               screen->pixel(*b.origin) == 0x2030C0u &&
               windows->clientToScreen(a.window, {0, 0}) == *a.origin &&
               windows->clientToScreen(b.window, {0, 0}) == *b.origin;
    }));
    const TitledWindow l = listed("Native left"), r = listed("Native right");
    EXPECT_TRUE(IsNativeWindow(l.window));
    EXPECT_LT(l.window, r.window) << "numbered in the order they appeared";
    EXPECT_EQ(windows->topLevelWindows(), (std::vector<WindowId>{l.window, r.window}));

    // Each window's client area is where its colour shows; just above it is sway's title bar.
    struct Case {
        TitledWindow window;
        Rgb colour;
    };
    for (const Case& c : {Case{l, 0xCC6633u}, Case{r, 0x2030C0u}}) {
        SCOPED_TRACE(c.window.title);
        const auto client = windows->clientRect(c.window.window);
        ASSERT_TRUE(client);
        EXPECT_EQ(client->left, 0);
        EXPECT_EQ(client->top, 0);
        ASSERT_GT(client->width(), 0);
        const Point origin = windows->clientToScreen(c.window.window, {0, 0});
        ASSERT_TRUE(c.window.origin);
        EXPECT_EQ(origin, *c.window.origin);
        const Point last =
            windows->clientToScreen(c.window.window, {client->width() - 1, client->height() - 1});
        EXPECT_EQ(windows->screenToClient(c.window.window, last),
                  (Point{client->width() - 1, client->height() - 1}));
        ASSERT_TRUE(WaitUntil([&] { return screen->pixel(origin) == c.colour; }))
            << std::hex << screen->pixel(origin);
        EXPECT_EQ(screen->pixel(last), c.colour);
        EXPECT_NE(screen->pixel({origin.x, origin.y - 1}), c.colour);
        const Point middle{(origin.x + last.x) / 2, (origin.y + last.y) / 2};
        EXPECT_EQ(windows->windowFromPoint(middle), c.window.window);
        // A window of its own, with nothing inside.
        EXPECT_TRUE(windows->isWindow(c.window.window));
        EXPECT_TRUE(windows->isVisible(c.window.window));
        EXPECT_EQ(windows->title(c.window.window), c.window.title);
        EXPECT_TRUE(windows->descendants(c.window.window).empty());
        EXPECT_EQ(windows->topLevelAncestor(c.window.window), c.window.window);
        EXPECT_FALSE(windows->isMinimised(c.window.window));
    }
    EXPECT_EQ(windows->windowFromPoint({l.origin->x - 5, l.origin->y - 5}), kNoWindow);

    // The newest has the focus; restoring the older one gives it the focus.
    EXPECT_EQ(windows->foregroundWindow(), r.window);
    EXPECT_EQ(windows->titledForegroundWindow().title, "Native right");
    ASSERT_TRUE(windows->restore(l.window));
    ASSERT_TRUE(WaitUntil([&] { return windows->foregroundWindow() == l.window; }));
    EXPECT_EQ(windows->titledForegroundWindowAsListed().window, l.window);

    // Ids that are not its own or have gone.
    for (WindowId other : {WindowId{0x400001}, kNativeWindowTag | 9999}) {
        EXPECT_FALSE(windows->isWindow(other));
        EXPECT_EQ(windows->topLevelAncestor(other), kNoWindow);
        EXPECT_FALSE(windows->clientRect(other));
        EXPECT_FALSE(windows->restore(other));
    }
    right.close();
    EXPECT_TRUE(WaitUntil([&] { return !windows->isWindow(r.window); }));
    EXPECT_EQ(listedTitles(), std::vector<std::string>{"Native left"});
    xWindow.CloseInput();
    xWindow.Finish();
}

// The windows are kept between lookups: each change must still reach them, whether sway reports
// it (a new window, a new title, floating, closing) or not (a floating window moved).
TEST_F(NativeWindowsTest, SeesEachChangeOnceItsEventsHaveCome) {
    EXPECT_TRUE(listedTitles().empty());
    NativeWindow window("Quillane kept", "3366CC");
    ASSERT_TRUE(window.shown());
    ASSERT_TRUE(WaitUntil([&] { return listedTitles() == std::vector<std::string>{"Quillane kept"}; }))
        << ::testing::PrintToString(listedTitles());
    const WindowId id = listed("Quillane kept").window;

    window.retitle("Quillane kept, renamed");
    ASSERT_TRUE(WaitUntil([&] {
        return listedTitles() == std::vector<std::string>{"Quillane kept, renamed"};
    })) << ::testing::PrintToString(listedTitles());
    EXPECT_EQ(listed("Quillane kept, renamed").window, id);
    EXPECT_EQ(windows->title(id), "Quillane kept, renamed");

    // Where the window shows its colour and, just left of it, does not.
    auto shownAt = [&](Point origin) {
        return windows->clientToScreen(id, {0, 0}) == origin && screen->pixel(origin) == 0xCC6633u &&
               screen->pixel({origin.x - 1, origin.y}) != 0xCC6633u;
    };
    auto sway = SwayIpc::connect();
    ASSERT_NE(sway, nullptr);
    const std::string con = "[con_id=" + std::to_string(id & ~kNativeWindowTag) + "] ";
    std::string error;
    ASSERT_TRUE(sway->command(con + "floating enable, resize set 300 200, move position 100 120", error))
        << error;
    // The client area lies within the borders and title bar of the container sway placed; the
    // window draws its new place a frame or more after sway moved it.
    auto shownNear = [&](Point container) {
        const Point origin = windows->clientToScreen(id, {0, 0});
        return origin.x >= container.x && origin.x < container.x + 50 && origin.y >= container.y &&
               origin.y < container.y + 50 && shownAt(origin);
    };
    ASSERT_TRUE(WaitUntil([&] { return shownNear({100, 120}); })) << "floating";
    ASSERT_TRUE(sway->command(con + "move position 400 300", error)) << error;
    ASSERT_TRUE(WaitUntil([&] {
        return shownNear({400, 300});
    })) << "moved, which sway reports with no event";
    const Point moved = windows->clientToScreen(id, {0, 0});
    EXPECT_EQ(windows->windowFromPoint({moved.x + 10, moved.y + 10}), id);

    window.close();
    EXPECT_TRUE(WaitUntil([&] { return listedTitles().empty(); }));
    EXPECT_FALSE(windows->isWindow(id));
}

// With nothing changed, lookups answer from what is kept: sway's tree is read again only as it
// ages.
TEST_F(NativeWindowsTest, LookupsWithNothingChangedReadTheTreeOnce) {
    NativeWindow window("Quillane unchanged", "3366CC");
    ASSERT_TRUE(window.shown());
    ASSERT_TRUE(WaitUntil([&] { return listed("Quillane unchanged").window != kNoWindow; }));
    const WindowId id = listed("Quillane unchanged").window;
    ASSERT_TRUE(WaitUntil([&] { return windows->foregroundWindow() == id; }));
    const Point inside = windows->clientToScreen(id, {5, 5});

    const auto reads = windows->treeReads();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(windows->visibleTopLevelWindows().size(), 1u);
        EXPECT_EQ(windows->foregroundWindow(), id);
        EXPECT_EQ(windows->title(id), "Quillane unchanged");
        EXPECT_EQ(windows->windowFromPoint(inside), id);
        EXPECT_EQ(windows->visibleContent().size(), 1u);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // One read for what came while the window settled, one per age that passed meanwhile.
    EXPECT_LE(windows->treeReads() - reads,
              1u + static_cast<std::uint64_t>(elapsed / NativeWindows::kTreeAge));
    window.close();
}

}  // namespace
}  // namespace quill::testing
