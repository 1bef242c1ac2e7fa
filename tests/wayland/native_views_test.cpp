// Pairing the foreign toplevel list with sway's tree: which toplevels are native windows, and
// where each lies.

#include <gtest/gtest.h>

#include "platform/wayland/native_views.h"

namespace quill {
namespace {

WlrToplevels::Toplevel Top(std::uint64_t n, std::string title, std::string appId, bool activated = false) {
    return {kNativeWindowTag | n, std::move(title), std::move(appId), activated, false};
}

SwayView View(std::int64_t conId, std::string title, std::string appId, std::string shell, int left) {
    SwayView v;
    v.conId = conId;
    v.title = std::move(title);
    v.appId = std::move(appId);
    v.shell = std::move(shell);
    v.content = {left, 20, left + 100, 120};
    v.visible = true;
    return v;
}

struct Paired {
    std::uint64_t number;
    int left;
    friend bool operator==(const Paired&, const Paired&) = default;
    friend void PrintTo(const Paired& p, std::ostream* os) {
        *os << "toplevel " << p.number << " at " << p.left;
    }
};

std::vector<Paired> Pairs(const std::vector<NativeView>& views) {
    std::vector<Paired> result;
    for (const NativeView& v : views) result.push_back({v.toplevel & ~kNativeWindowTag, v.content.left});
    return result;
}

TEST(NativeViews, PairsByAppIdAndTitleThenCreationOrder) {
    struct Case {
        const char* what;
        std::vector<WlrToplevels::Toplevel> toplevels;
        std::vector<SwayView> views;
        std::vector<Paired> expected;  // the toplevel's number, the view's place
    };
    const std::vector<Case> cases = {
        {"an XWayland window is the X11 backend's, even where its class looks like an app id",
         {Top(1, "Editor", "foot"), Top(2, "Editor", "foot")},
         {View(4, "Editor", "foot", "xwayland", 0), View(5, "Editor", "foot", "xdg_shell", 200)},
         {{1, 200}}},
        {"twins pair in creation order, whatever the tree's order",
         {Top(1, "Twin", "foot"), Top(2, "Twin", "foot")},
         {View(9, "Twin", "foot", "xdg_shell", 500), View(7, "Twin", "foot", "xdg_shell", 300)},
         {{1, 300}, {2, 500}}},
        {"a toplevel the tree lacks yet is left out",
         {Top(1, "Old", "foot"), Top(2, "New", "foot")},
         {View(3, "Old", "foot", "xdg_shell", 0)},
         {{1, 0}}},
        {"oldest window first, whatever order the toplevels came in",
         {Top(1, "B", "foot"), Top(2, "A", "foot")},
         {View(3, "A", "foot", "xdg_shell", 0), View(4, "B", "foot", "xdg_shell", 100)},
         {{2, 0}, {1, 100}}},
        {"the app id must agree as well as the title",
         {Top(1, "Same", "foot"), Top(2, "Same", "kitty")},
         {View(3, "Same", "kitty", "xdg_shell", 40)},
         {{2, 40}}},
        {"a view with no toplevel pairs with nothing", {}, {View(3, "Alone", "foot", "xdg_shell", 0)}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pairs(PairNativeViews(c.toplevels, c.views)), c.expected) << c.what;
}

TEST(NativeViews, CarriesStateFromTheToplevelAndPlaceFromTheTree) {
    SwayView view = View(3, "Tool", "foot", "xdg_shell", 60);
    view.visible = false;
    const auto views = PairNativeViews({Top(1, "Tool", "foot", true)}, {view});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].id, kNativeWindowTag | 3) << "the window is numbered by sway";
    EXPECT_EQ(views[0].toplevel, kNativeWindowTag | 1);
    EXPECT_EQ(views[0].title, "Tool");
    EXPECT_TRUE(views[0].activated);
    EXPECT_FALSE(views[0].visible);
    EXPECT_EQ(views[0].content, (Rect{60, 20, 160, 120}));
}

}  // namespace
}  // namespace quill
