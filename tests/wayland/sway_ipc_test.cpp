// SwayIpc against the sway that scripts/with-wayland.sh started: a native window of the tests'
// own (quill_native_window) and the practice target under XWayland.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "native_window_process.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_screen.h"

namespace quill::testing {
namespace {

class SwayIpcLive : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        ipc = SwayIpc::connect();
        ASSERT_NE(ipc, nullptr) << "no answer on $SWAYSOCK";
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr) << "no connection to the compositor";
        screen = WlrScreen::create(*connection);
        ASSERT_NE(screen, nullptr) << "sway offers no screencopy";
    }

    std::optional<SwayView> view(const std::string& title) {
        for (SwayView& v : ipc->views())
            if (v.title == title) return v;
        return std::nullopt;
    }

    // Whether the window's colour fills the area exactly: its corners have it, the pixels just
    // outside (border, title bar, desktop) do not. The screen follows the tree a frame or more
    // later, so tests wait for this.
    bool fillsExactly(const Rect& area, Rgb colour) {
        const Size output = screen->screenSize();
        return area.left >= 0 && area.top >= 0 && area.right <= output.width &&
               area.bottom <= output.height && screen->pixel({area.left, area.top}) == colour &&
               screen->pixel({area.right - 1, area.bottom - 1}) == colour &&
               screen->pixel({area.left - 1, area.top}) != colour &&
               screen->pixel({area.left, area.top - 1}) != colour &&
               (area.right == output.width || screen->pixel({area.right, area.bottom - 1}) != colour) &&
               (area.bottom == output.height || screen->pixel({area.right - 1, area.bottom}) != colour);
    }

    std::unique_ptr<SwayIpc> ipc;
    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrScreen> screen;
};

std::string Describe(const std::optional<SwayView>& view) {
    if (!view) return "not listed";
    const Rect& r = view->content;
    return "content " + std::to_string(r.left) + "," + std::to_string(r.top) + " to " +
           std::to_string(r.right) + "," + std::to_string(r.bottom) +
           (view->focused ? ", focused" : ", not focused");
}

TEST_F(SwayIpcLive, ListsTheNativeWindowWithItsClientAreaTiledAndFloating) {
    const std::string title = "Sway IPC native window";
    auto window = StartNativeWindow(title, "3366CC");
    ASSERT_NE(window, nullptr);
    constexpr Rgb kColour = 0xCC6633u;
    std::optional<SwayView> tiled;
    ASSERT_TRUE(WaitUntil([&] {
        tiled = view(title);
        return tiled && tiled->focused && fillsExactly(tiled->content, kColour);
    })) << Describe(tiled);
    EXPECT_GT(tiled->conId, 0);
    EXPECT_EQ(tiled->appId, "quillane-native-window");
    EXPECT_EQ(tiled->shell, "xdg_shell");
    EXPECT_EQ(tiled->xWindow, 0u);
    EXPECT_TRUE(tiled->visible);

    std::string error;
    ASSERT_TRUE(ipc->command("[con_id=" + std::to_string(tiled->conId) + "] floating enable", error))
        << error;
    std::optional<SwayView> floating;
    ASSERT_TRUE(WaitUntil([&] {
        floating = view(title);
        return floating && floating->content != tiled->content && fillsExactly(floating->content, kColour);
    })) << Describe(floating);
    EXPECT_EQ(floating->conId, tiled->conId);
}

TEST_F(SwayIpcLive, TellsXWaylandWindowsByTheirXWindowAndMovesTheFocusOnCommand) {
    const std::string nativeTitle = "Sway IPC focus native";
    auto native = StartNativeWindow(nativeTitle, "000000");
    ASSERT_NE(native, nullptr);
    const std::string xTitle = "Sway IPC focus X target";
    ChildProcess target({QUILL_TARGET_PATH, "--title", xTitle, "--geometry", "300x200+0+0"});
    std::optional<std::string> line;
    while ((line = target.ReadLine()) && !line->starts_with("ready ")) {
    }
    ASSERT_TRUE(line) << target.Err();
    const auto xWindow = static_cast<std::uint32_t>(std::stoul(line->substr(6), nullptr, 16));

    std::optional<SwayView> x;
    ASSERT_TRUE(WaitUntil([&] {
        x = view(xTitle);
        return x && x->focused;
    }));
    EXPECT_EQ(x->shell, "xwayland");
    EXPECT_EQ(x->xWindow, xWindow);
    EXPECT_EQ(x->appId, "");
    EXPECT_EQ(x->windowClass, "QuillanePracticeTarget");
    const std::optional<SwayView> n = view(nativeTitle);
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->focused);
    EXPECT_LT(n->conId, x->conId);

    std::string error;
    ASSERT_TRUE(ipc->command("[con_id=" + std::to_string(n->conId) + "] focus", error)) << error;
    EXPECT_TRUE(WaitUntil([&] {
        const auto nowNative = view(nativeTitle), nowX = view(xTitle);
        return nowNative && nowX && nowNative->focused && !nowX->focused;
    }));

    for (const char* refused : {"[con_id=999999] focus", "frobnicate"}) {
        error.clear();
        EXPECT_FALSE(ipc->command(refused, error)) << refused;
        EXPECT_NE(error, "") << refused;
    }
    EXPECT_TRUE(view(nativeTitle)->focused);
}

}  // namespace
}  // namespace quill::testing
