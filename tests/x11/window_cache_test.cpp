// Window lookups answer from what they read before, kept current by the server's events: a change
// another program has made is seen by the very next call, and an unchanged desktop costs no more
// than the map states and origins of the listed clients.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/x11/x_connection.h"

namespace quill::testing {
namespace {

// A window manager's announcement written by hand on a bare server, so that every root property
// is the test's to change: a manager window naming itself, two clients listed, the first active.
class AnnouncedDesktop {
public:
    explicit AnnouncedDesktop(RawDisplay& raw) : raw_(raw) {
        manager = raw.createWindow(0, 0, 1, 1, None, false);
        setWindows(manager, "_NET_SUPPORTING_WM_CHECK", {manager});
        setWindows(raw.root(), "_NET_SUPPORTING_WM_CHECK", {manager});
        first = client("First", 0);
        second = client("Second", 120);
        setWindows(raw.root(), "_NET_CLIENT_LIST_STACKING", {first, second});
        setWindows(raw.root(), "_NET_ACTIVE_WINDOW", {first});
    }

    Window client(const std::string& title, int x) {
        Window w = raw_.createWindow(x, 0, 100, 80);
        raw_.setProperty(w, "_NET_WM_NAME", "UTF8_STRING", title);
        raw_.setProperty(w, "WM_NAME", "STRING", "Legacy " + title);
        setLongs(w, "WM_STATE", "WM_STATE", {NormalState, None});
        return w;
    }
    void setWindows(Window w, const char* property, std::vector<unsigned long> ids) {
        setLongs(w, property, "WINDOW", std::move(ids));
    }
    void setLongs(Window w, const char* property, const char* type, std::vector<unsigned long> values) {
        Display* d = raw_.get();
        XChangeProperty(d, w, atom(property), atom(type), 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(values.data()), static_cast<int>(values.size()));
        XSync(d, False);
    }
    void remove(Window w, const char* property) {
        XDeleteProperty(raw_.get(), w, atom(property));
        XSync(raw_.get(), False);
    }
    void destroy(Window w) {
        XDestroyWindow(raw_.get(), w);
        XSync(raw_.get(), False);
    }
    void focus(Window w) {
        XSetInputFocus(raw_.get(), w, RevertToParent, CurrentTime);
        XSync(raw_.get(), False);
    }
    Atom atom(const char* name) { return XInternAtom(raw_.get(), name, False); }

    RawDisplay& raw_;
    Window manager = None;
    Window first = None;
    Window second = None;
};

// Asks everything once, so that whatever the lookups keep is held when the change comes.
void askEverything(x11::X11Windows& windows, const AnnouncedDesktop& desk) {
    windows.visibleTopLevelWindows();
    windows.foregroundWindow();
    windows.titledForegroundWindow();
    for (Window w : {desk.first, desk.second}) {
        windows.title(w);
        windows.isMinimised(w);
        windows.titledTopLevelAncestor(w);
    }
}

std::vector<std::pair<WindowId, std::string>> listing(x11::X11Windows& windows) {
    std::vector<std::pair<WindowId, std::string>> result;
    for (const TitledWindow& w : windows.visibleTopLevelWindows()) result.emplace_back(w.window, w.title);
    return result;
}

using Listing = std::vector<std::pair<WindowId, std::string>>;

struct Change {
    const char* name;
    std::function<void(AnnouncedDesktop&)> make;
    std::function<void(x11::X11Windows&, AnnouncedDesktop&)> check;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class WindowCacheTest : public X11Fixture, public ::testing::WithParamInterface<Change> {};

TEST_P(WindowCacheTest, TheNextCallSeesAChangeAnotherProgramMade) {
    AnnouncedDesktop desk(*raw);
    ASSERT_EQ(listing(windows()), (Listing{{desk.second, "Second"}, {desk.first, "First"}}));
    askEverything(windows(), desk);
    GetParam().make(desk);
    GetParam().check(windows(), desk);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WindowCacheTest,
    ::testing::Values(
        Change{"Renamed",
               [](AnnouncedDesktop& desk) {
                   desk.raw_.setProperty(desk.first, "_NET_WM_NAME", "UTF8_STRING", "Renamed");
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(windows.title(desk.first), "Renamed");
                   EXPECT_EQ(listing(windows), (Listing{{desk.second, "Second"}, {desk.first, "Renamed"}}));
               }},
        Change{"UnicodeNameRemoved", [](AnnouncedDesktop& desk) { desk.remove(desk.second, "_NET_WM_NAME"); },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(windows.titledTopLevelAncestor(desk.second).title, "Legacy Second");
               }},
        Change{"Iconified",
               [](AnnouncedDesktop& desk) {
                   desk.setLongs(desk.first, "WM_STATE", "WM_STATE", {IconicState, None});
                   XUnmapWindow(desk.raw_.get(), desk.first);
                   desk.raw_.sync();
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_TRUE(windows.isMinimised(desk.first));
                   EXPECT_EQ(listing(windows), (Listing{{desk.second, "Second"}, {desk.first, "First"}}));
               }},
        Change{"HiddenByState",
               [](AnnouncedDesktop& desk) {
                   desk.setLongs(desk.second, "_NET_WM_STATE", "ATOM", {desk.atom("_NET_WM_STATE_HIDDEN")});
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_TRUE(windows.isMinimised(desk.second));
               }},
        Change{"ClientAdded",
               [](AnnouncedDesktop& desk) {
                   Window third = desk.client("Third", 240);
                   desk.setWindows(desk.raw_.root(), "_NET_CLIENT_LIST_STACKING",
                                   {desk.first, desk.second, third});
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   auto all = listing(windows);
                   ASSERT_EQ(all.size(), 3u);
                   EXPECT_EQ(all[0].second, "Third");
                   EXPECT_EQ(all[1].first, desk.second);
               }},
        Change{"ActivationMoved",
               [](AnnouncedDesktop& desk) {
                   desk.setWindows(desk.raw_.root(), "_NET_ACTIVE_WINDOW", {desk.second});
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(windows.foregroundWindow(), desk.second);
                   const TitledWindow front = windows.titledForegroundWindow();
                   EXPECT_EQ(front.window, desk.second);
                   EXPECT_EQ(front.title, "Second");
               }},
        // A manager without a seat publishes 0 (weston's), one may keep naming a window it has
        // closed, and one may publish nothing: the input focus tells then.
        Change{"ActiveWindowZero",
               [](AnnouncedDesktop& desk) {
                   desk.focus(desk.second);
                   desk.setWindows(desk.raw_.root(), "_NET_ACTIVE_WINDOW", {None});
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(windows.foregroundWindow(), desk.second);
                   EXPECT_EQ(windows.titledForegroundWindow().title, "Second");
               }},
        Change{"ActiveWindowGone",
               [](AnnouncedDesktop& desk) {
                   desk.focus(desk.second);
                   desk.destroy(desk.first);
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(windows.foregroundWindow(), desk.second);
                   EXPECT_EQ(windows.titledForegroundWindow().title, "Second");
               }},
        Change{"ActiveWindowRemoved",
               [](AnnouncedDesktop& desk) {
                   desk.focus(desk.second);
                   desk.remove(desk.raw_.root(), "_NET_ACTIVE_WINDOW");
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(windows.foregroundWindow(), desk.second);
                   EXPECT_EQ(windows.titledForegroundWindow().title, "Second");
               }},
        Change{"Moved",
               [](AnnouncedDesktop& desk) {
                   XMoveWindow(desk.raw_.get(), desk.first, 40, 30);
                   desk.raw_.sync();
               },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   for (const TitledWindow& w : windows.visibleTopLevelWindows()) {
                       const Point expected = w.window == desk.first ? Point{40, 30} : Point{120, 0};
                       EXPECT_EQ(w.origin, expected) << w.title;
                   }
               }},
        Change{"ListedClientDestroyed", [](AnnouncedDesktop& desk) { desk.destroy(desk.second); },
               [](x11::X11Windows& windows, AnnouncedDesktop& desk) {
                   EXPECT_EQ(listing(windows), (Listing{{desk.first, "First"}}));
                   EXPECT_EQ(windows.title(desk.second), "");
                   EXPECT_EQ(windows.titledTopLevelAncestor(desk.second).window, kNoWindow);
               }},
        Change{"ManagerGone",
               [](AnnouncedDesktop& desk) {
                   // Unlisted but mapped: only the walk of the root's children finds it.
                   desk.client("Unlisted", 240);
                   desk.destroy(desk.manager);
               },
               [](x11::X11Windows& windows, AnnouncedDesktop&) {
                   auto all = listing(windows);
                   ASSERT_EQ(all.size(), 3u);
                   EXPECT_EQ(all[0].second, "Unlisted");
               }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Requests sent on a connection: xcb's own requests count once Xlib takes the connection back.
unsigned long requestsSent(Display* d) {
    XNoOp(d);
    XFlush(d);
    return NextRequest(d) - 1;
}

TEST(WindowCacheCost, AnUnchangedDesktopCostsOnlyTheMapStatesAndOriginsOfItsClients) {
    RawDisplay raw;
    AnnouncedDesktop desk(raw);
    x11::XConnection connection("");
    x11::X11Windows windows(connection);
    Display* d = connection.display();
    askEverything(windows, desk);

    struct Cost {
        const char* call;
        std::function<void()> ask;
        unsigned long requests;
    };
    const std::vector<Cost> costs{
        // One batch: the map state and the origin of each client, and the input focus.
        {"visibleTopLevelWindows", [&] { windows.visibleTopLevelWindows(); }, 5},
        {"topLevelWindows", [&] { windows.topLevelWindows(); }, 5},
        {"title", [&] { windows.title(desk.first); }, 1},  // the rest are one wait for the server
        {"isMinimised", [&] { windows.isMinimised(desk.first); }, 1},
        {"foregroundWindow", [&] { windows.foregroundWindow(); }, 1},
        {"titledTopLevelAncestor", [&] { windows.titledTopLevelAncestor(desk.second); }, 1},
        {"titledForegroundWindow", [&] { windows.titledForegroundWindow(); }, 1},
        // The focus came with the last listing, and the active window is in the cache.
        {"titledForegroundWindowAsListed", [&] { windows.titledForegroundWindowAsListed(); }, 0},
    };
    for (const Cost& cost : costs) {
        const unsigned long before = requestsSent(d);
        cost.ask();
        EXPECT_EQ(requestsSent(d) - before - 1, cost.requests) << cost.call;
    }
}

// Without a manager's list the walk goes through the root's children: the tree and the input focus,
// then one batch for all of them (attributes, geometry and children of each), whatever their number.
TEST(WindowCacheCost, ADesktopWithoutAManagerCostsTheTreeAndOneBatch) {
    RawDisplay raw;
    const std::vector<Window> clients{raw.createWindow(0, 0, 100, 80), raw.createWindow(120, 0, 100, 80),
                                      raw.createWindow(240, 0, 100, 80)};
    x11::XConnection connection("");
    x11::X11Windows windows(connection);
    Display* d = connection.display();
    windows.visibleTopLevelWindows();

    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(raw.get(), raw.root(), &root, &parent, &children, &count);
    XFree(children);
    const unsigned long before = requestsSent(d);
    const auto listed = windows.visibleTopLevelWindows();
    EXPECT_EQ(requestsSent(d) - before - 1, 2 + 3 * count);
    for (Window w : clients)
        EXPECT_NE(
            std::find_if(listed.begin(), listed.end(), [w](const TitledWindow& t) { return t.window == w; }),
            listed.end());
}

// Without a manager the focus names a window, and the last walk knows which children of the root
// are their own top-level window: one question, until the tree changes under it.
TEST(WindowCacheCost, WithoutAManagerTheFocusCostsOneQuestionUntilTheTreeChanges) {
    RawDisplay raw;
    const Window focused = raw.createWindow(0, 0, 100, 80);
    XSetInputFocus(raw.get(), focused, RevertToParent, CurrentTime);
    raw.sync();
    x11::XConnection connection("");
    x11::X11Windows windows(connection);
    windows.visibleTopLevelWindows();

    unsigned long before = requestsSent(connection.display());
    EXPECT_EQ(windows.foregroundWindow(), focused);
    EXPECT_EQ(requestsSent(connection.display()) - before - 1, 1u);
    before = requestsSent(connection.display());
    EXPECT_EQ(windows.titledForegroundWindowAsListed().window, focused);
    EXPECT_EQ(requestsSent(connection.display()) - before - 1, 0u) << "the listing brought the focus";

    // As a starting manager would: the window goes into a frame, and the frame is the top level now.
    const Window frame = raw.createWindow(200, 0, 200, 200);
    XReparentWindow(raw.get(), focused, frame, 0, 0);
    XMapWindow(raw.get(), focused);
    raw.sync();
    XSetInputFocus(raw.get(), focused, RevertToParent, CurrentTime);
    raw.sync();
    EXPECT_EQ(windows.foregroundWindow(), frame);
}

}  // namespace
}  // namespace quill::testing
