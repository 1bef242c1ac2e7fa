// SwayIpc against a stand-in for sway on the other end of a socket pair: what it makes of a
// tree, and that broken or hostile replies give nothing instead of a crash or a hang.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "fake_sway.h"
#include "platform/wayland/sway_ipc.h"

namespace quill::testing {
namespace {

// Two outputs side by side; tiled views in a split, a floating one, and the scratchpad's.
constexpr const char* kTree =
    R"({"id": 1, "type": "root", "name": "root", "rect": {"x": 0, "y": 0, "width": 2560, "height": 720},
 "nodes": [
  {"id": 2147483647, "type": "output", "name": "__i3", "rect": {"x": 0, "y": 0, "width": 2560, "height": 720},
   "nodes": [{"id": 2147483646, "type": "workspace", "name": "__i3_scratch", "nodes": [], "floating_nodes": [
     {"id": 9, "type": "floating_con", "name": "Stashed", "app_id": "stash", "shell": "xdg_shell", "window": null,
      "rect": {"x": 100, "y": 100, "width": 200, "height": 100}, "window_rect": {"x": 0, "y": 0, "width": 200, "height": 100},
      "focused": false, "visible": false, "nodes": [], "floating_nodes": []}]}]},
  {"id": 3, "type": "output", "name": "HEADLESS-1", "rect": {"x": 0, "y": 0, "width": 1280, "height": 720},
   "nodes": [{"id": 4, "type": "workspace", "name": "1", "rect": {"x": 0, "y": 0, "width": 1280, "height": 720},
     "nodes": [
       {"id": 5, "type": "con", "name": "Tiled native", "app_id": "quillane-native-window", "shell": "xdg_shell",
        "window": null, "rect": {"x": 0, "y": 25, "width": 640, "height": 695},
        "window_rect": {"x": 2, "y": 0, "width": 636, "height": 693},
        "deco_rect": {"x": 0, "y": 0, "width": 640, "height": 25}, "focused": false, "visible": true,
        "nodes": [], "floating_nodes": []},
       {"id": 7, "type": "con", "name": null, "layout": "splitv", "rect": {"x": 640, "y": 0, "width": 640, "height": 720},
        "nodes": [
          {"id": 8, "type": "con", "name": "Inner", "app_id": "inner", "shell": "xdg_shell", "window": null,
           "rect": {"x": 640, "y": 25, "width": 640, "height": 335}, "window_rect": {"x": 2, "y": 0, "width": 636, "height": 333},
           "focused": false, "visible": true, "nodes": [], "floating_nodes": []}],
        "floating_nodes": []}],
     "floating_nodes": [
       {"id": 6, "type": "floating_con", "name": "X target", "app_id": null, "shell": "xwayland", "window": 4194305,
        "window_properties": {"class": "QuillanePracticeTarget", "instance": "quillane-target"},
        "rect": {"x": 438, "y": 210, "width": 404, "height": 302}, "window_rect": {"x": 2, "y": 0, "width": 400, "height": 300},
        "deco_rect": {"x": 438, "y": 185, "width": 404, "height": 25}, "focused": true, "visible": true,
        "nodes": [], "floating_nodes": []}]}]},
  {"id": 10, "type": "output", "name": "HEADLESS-2", "rect": {"x": 1280, "y": 0, "width": 1280, "height": 720},
   "nodes": [{"id": 11, "type": "workspace", "name": "2", "nodes": [
     {"id": 12, "type": "con", "name": "Right", "app_id": "right", "shell": "xdg_shell", "window": null,
      "rect": {"x": 1280, "y": 25, "width": 1280, "height": 695}, "window_rect": {"x": 2, "y": 0, "width": 1276, "height": 693},
      "focused": false, "visible": true, "nodes": [], "floating_nodes": []}], "floating_nodes": []}]}]})";

TEST(SwayIpcReplies, ReadsTheViewsOfTheTreeDepthFirstWithTheirClientAreaOnTheirOutput) {
    FakeSway sway;
    sway.answer(Frame(SwayIpc::kGetTree, kTree));
    const std::vector<SwayView> views = sway.ipc->views();
    ASSERT_EQ(views.size(), 5u);
    // The scratchpad's output comes first in sway's tree; then tiling before floating.
    EXPECT_EQ(views[0].conId, 9);
    EXPECT_FALSE(views[0].visible);
    EXPECT_EQ(views[1].conId, 5);
    EXPECT_EQ(views[2].conId, 8);
    EXPECT_EQ(views[3].conId, 6);
    EXPECT_EQ(views[4].conId, 12);

    EXPECT_EQ(views[1].title, "Tiled native");
    EXPECT_EQ(views[1].appId, "quillane-native-window");
    EXPECT_EQ(views[1].shell, "xdg_shell");
    EXPECT_EQ(views[1].xWindow, 0u);
    EXPECT_EQ(views[1].windowClass, "");
    EXPECT_EQ(views[1].content, (Rect{2, 25, 638, 718}));
    EXPECT_TRUE(views[1].visible);
    EXPECT_FALSE(views[1].focused);

    EXPECT_EQ(views[3].title, "X target");
    EXPECT_EQ(views[3].appId, "");
    EXPECT_EQ(views[3].shell, "xwayland");
    EXPECT_EQ(views[3].xWindow, 4194305u);
    EXPECT_EQ(views[3].windowClass, "QuillanePracticeTarget");
    EXPECT_EQ(views[3].content, (Rect{440, 210, 840, 510}));
    EXPECT_TRUE(views[3].focused);

    // The second output starts at x 1280: its view's client area is in that output's coordinates.
    EXPECT_EQ(views[4].content, (Rect{2, 25, 1278, 718}));
}

TEST(SwayIpcReplies, BrokenRepliesGiveNoViews) {
    const std::string tree = Frame(SwayIpc::kGetTree, kTree);
    std::string hugeLength = Frame(SwayIpc::kGetTree, "[]");
    std::memset(hugeLength.data() + 6, 0xFF, 4);
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += R"({"nodes":[)";
    deep += R"({"shell":"xdg_shell","id":1})";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t views;
    };
    const Case cases[] = {
        {"nothing", "", 0},
        {"a short header", "i3-ip", 0},
        {"another magic", Frame(SwayIpc::kGetTree, "[]", "i4-ipc"), 0},
        {"a length of 4 GiB", hugeLength, 0},
        {"a truncated payload", tree.substr(0, tree.size() / 2), 0},
        {"a reply of another type", Frame(SwayIpc::kRunCommand, kTree), 0},
        {"bad JSON", Frame(SwayIpc::kGetTree, R"({"nodes": [{"shell": )"), 0},
        {"not an object", Frame(SwayIpc::kGetTree, "[1, \"two\", null]"), 0},
        {"children not in a list", Frame(SwayIpc::kGetTree, R"({"nodes": {"shell": "xdg_shell"}})"), 0},
        {"fields of the wrong kinds",
         Frame(SwayIpc::kGetTree,
               R"({"nodes": [{"shell": 3, "id": "5", "name": 7, "rect": "wide", "window_rect": [1],
                   "window": -4, "focused": "yes", "window_properties": "none"}]})"),
         1},
        {"rectangles at int's limits",
         Frame(SwayIpc::kGetTree,
               R"({"type": "output", "rect": {"x": -9223372036854775808}, "nodes": [{"shell": "xdg_shell",
                   "rect": {"x": 18446744073709551615, "y": 2147483647}, "window_rect": {"x": 2147483647,
                   "y": 2147483647, "width": 2147483647, "height": 1e300}}]})"),
         1},
        {"views nested 100000 deep", Frame(SwayIpc::kGetTree, deep), 1},
    };
    for (const Case& c : cases) {
        FakeSway sway;
        sway.answer(c.bytes);
        EXPECT_EQ(sway.ipc->views().size(), c.views) << c.what;
    }
}

TEST(SwayIpcReplies, AReplyOutOfStepEndsTheConnectionABadTreeDoesNot) {
    {
        FakeSway sway;
        sway.answer(Frame(SwayIpc::kGetTree, "{") + Frame(SwayIpc::kGetTree, kTree));
        EXPECT_TRUE(sway.ipc->views().empty());
        EXPECT_EQ(sway.ipc->views().size(), 5u);
    }
    {
        FakeSway sway;
        sway.answer(Frame(SwayIpc::kRunCommand, "[]") + Frame(SwayIpc::kGetTree, kTree), false);
        EXPECT_TRUE(sway.ipc->views().empty());
        EXPECT_TRUE(sway.ipc->views().empty());
        std::string error;
        EXPECT_FALSE(sway.ipc->command("focus", error));
        EXPECT_NE(error, "");
    }
}

// Events are counted as they come and a part of one waits for the rest; a hang-up or bytes out
// of step say that no more will come.
TEST(SwayIpcReplies, DroppedEventsAreCountedUntilNoMoreCanCome) {
    const std::string window = Frame(0x80000003, R"({"change": "new"})");
    const std::string workspace = Frame(0x80000000, R"({"change": "focus"})");
    // Drops until `done` holds of the total or a generous deadline passes; the last answer.
    auto drop = [](SwayIpc& ipc, std::size_t& total,
                   const std::function<bool(std::optional<std::size_t>)>& done) {
        std::optional<std::size_t> dropped;
        for (int i = 0; i < 5000; ++i) {
            dropped = ipc.dropEvents();
            total += dropped.value_or(0);
            if (done(dropped)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return dropped;
    };
    {
        FakeSway sway;
        sway.answer(window + workspace + window.substr(0, 20), false);
        std::size_t total = 0;
        drop(*sway.ipc, total, [&](auto) { return total >= 2; });
        EXPECT_EQ(total, 2u);
        EXPECT_EQ(sway.ipc->dropEvents(), std::size_t{0}) << "the part of the third waits";
    }
    for (const std::string& bytes : {window + workspace, window + "i3-ipX" + workspace}) {
        FakeSway sway;
        sway.answer(bytes, bytes.find("i3-ipX") == std::string::npos);
        std::size_t total = 0;
        EXPECT_EQ(drop(*sway.ipc, total, [](auto dropped) { return !dropped; }), std::nullopt);
    }
}

TEST(SwayIpcReplies, CommandsSucceedOnlyWhenSwayAgrees) {
    struct Case {
        const char* reply;
        bool success;
        const char* error;
    };
    const Case cases[] = {
        {R"([{"success": true}])", true, ""},
        {R"([{"success": true}, {"success": true}])", true, ""},
        {R"([{"success": false, "parse_error": true, "error": "Unknown/invalid command 'frob'"}])", false,
         "Unknown/invalid command 'frob'"},
        {R"([{"success": true}, {"success": false, "error": "No matching node."}])", false,
         "No matching node."},
        {R"([{"success": false}])", false, "sway refused the command"},
        {R"([])", false, "sway did not answer the command"},
        {R"({"success": true})", false, "sway did not answer the command"},
        {R"([{"success": tru)", false, "sway did not answer the command"},
        {R"([{"success": "true"}])", false, "sway refused the command"},
    };
    for (const Case& c : cases) {
        FakeSway sway;
        sway.answer(Frame(SwayIpc::kRunCommand, c.reply));
        std::string error;
        EXPECT_EQ(sway.ipc->command("[con_id=5] focus", error), c.success) << c.reply;
        EXPECT_EQ(error, c.error) << c.reply;
    }
}

}  // namespace
}  // namespace quill::testing
