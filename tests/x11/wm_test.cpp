// What only a window manager brings: frames around clients, minimised windows, the active window.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <functional>
#include <vector>
#include "platform/x11/window_tree.h"

namespace quill::testing {
namespace {

std::vector<unsigned long> windowsProperty(Display* d, Window w, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 4096, False, XA_WINDOW, &type, &format,
                       &items, &after, &data);
    std::vector<unsigned long> ids;
    if (data && format == 32)
        ids.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + items);
    if (data) XFree(data);
    return ids;
}

bool hasProperty(Display* d, Window w, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 1, False, AnyPropertyType, &type, &format,
                       &items, &after, &data);
    if (data) XFree(data);
    return type != None;
}

bool holdsState(Display* d, Window w, const char* state) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type, &format,
                       &items, &after, &data);
    const Atom wanted = XInternAtom(d, state, False);
    bool found = false;
    for (unsigned long i = 0; data && format == 32 && i < items; ++i)
        found = found || reinterpret_cast<unsigned long*>(data)[i] == wanted;
    if (data) XFree(data);
    return found;
}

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
    // openbox lists a client and shows its frame before it gives the client WM_STATE, and writes
    // its client list last: until then the walk finds the frame, and the manager may still rewrite
    // the root's lists under a test.
    bool managed(Window w) {
        if (!listed(w) || !hasProperty(raw->get(), w, "WM_STATE")) return false;
        auto clients = windowsProperty(raw->get(), raw->root(), "_NET_CLIENT_LIST");
        return std::find(clients.begin(), clients.end(), w) != clients.end();
    }
};

TEST_F(WindowManagerTest, TheClientBelowTheFrameIsTheTopLevelWindow) {
    TargetProcess target({"--title", "Framed"});
    ASSERT_TRUE(waitUntil([&] { return managed(target.window()); }));
    Window frame = x11::rootChildOf(raw->get(), raw->root(), target.window());
    ASSERT_NE(frame, None);
    EXPECT_NE(frame, target.window());  // reparented into a frame
    EXPECT_FALSE(listed(frame));
    EXPECT_EQ(windows().topLevelAncestor(frame), target.window());
    EXPECT_EQ(windows().title(target.window()), "Framed");
}

TEST_F(WindowManagerTest, ThePointOverTheFrameIsTheFramedWindow) {
    TargetProcess target({"--title", "Framed"});
    ASSERT_TRUE(waitUntil([&] { return listed(target.window()); }));
    Display* d = raw->get();
    const Window frame = x11::rootChildOf(d, raw->root(), target.window());
    XWindowAttributes frameAttributes{};
    ASSERT_TRUE(XGetWindowAttributes(d, frame, &frameAttributes));
    int clientX = 0, clientY = 0;
    Window child = None;
    ASSERT_TRUE(XTranslateCoordinates(d, target.window(), raw->root(), 0, 0, &clientX, &clientY, &child));
    if (clientY <= frameAttributes.y) GTEST_SKIP() << "the window manager draws no title bar";
    // The title bar, as in other window systems, belongs to the window itself.
    const Point titleBar{clientX + 20, frameAttributes.y + (clientY - frameAttributes.y) / 2};
    EXPECT_EQ(windows().windowFromPoint(titleBar), target.window());
    EXPECT_EQ(windows().windowFromPoint(Point{clientX + 20, clientY + 20}), target.window());
}

TEST_F(WindowManagerTest, MinimisedWindowIsStillListedAndCanBeRestored) {
    TargetProcess target({"--title", "Minimise Me"});
    ASSERT_TRUE(waitUntil([&] { return managed(target.window()); }));
    raw->iconify(target.window());
    ASSERT_TRUE(waitUntil([&] { return windows().isMinimised(target.window()); }));
    EXPECT_TRUE(listed(target.window()));
    EXPECT_TRUE(windows().isVisible(target.window()));

    EXPECT_TRUE(windows().restore(target.window()));
    EXPECT_FALSE(windows().isMinimised(target.window()));
    EXPECT_TRUE(waitUntil([&] { return windows().foregroundWindow() == target.window(); }));
}

// A shown window's states are its manager's: asked of the manager, the state outlives the
// manager's next rewrite of the property (here on minimising).
TEST_F(WindowManagerTest, AShownWindowIsKeptOffTheTaskBarByItsManager) {
    TargetProcess target({"--title", "No Button"});
    ASSERT_TRUE(waitUntil([&] { return managed(target.window()); }));
    Display* d = raw->get();
    EXPECT_FALSE(holdsState(d, target.window(), "_NET_WM_STATE_SKIP_TASKBAR"));
    windows().keepOffTaskBar(target.window());
    EXPECT_TRUE(waitUntil([&] { return holdsState(d, target.window(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
    raw->iconify(target.window());
    ASSERT_TRUE(waitUntil([&] { return holdsState(d, target.window(), "_NET_WM_STATE_HIDDEN"); }));
    EXPECT_TRUE(holdsState(d, target.window(), "_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(WindowManagerTest, TheWorkAreaComesFromTheManager) {
    ASSERT_TRUE(waitUntil([&] {
        Rect area = screen().workArea();
        return area == Rect{0, 0, 1280, 720};
    }));
}

void setWindowsProperty(Display* d, Window w, const char* property, std::vector<unsigned long> ids) {
    XChangeProperty(d, w, XInternAtom(d, property, False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(ids.data()), static_cast<int>(ids.size()));
    XSync(d, False);
}

// What the manager announces on the root can be out of date; the listing must neither show a window
// that has gone nor trust the list of a manager that has gone.
struct StaleAnnouncement {
    const char* name;
    // Rewrites the root's announcement; `gone` is a window that no longer exists.
    std::function<void(RawDisplay&, x11::X11Windows&, Window gone)> rewrite;
};

class StaleAnnouncementTest : public WindowManagerTest,
                              public ::testing::WithParamInterface<StaleAnnouncement> {};

TEST_P(StaleAnnouncementTest, ListsTheLiveClientsOnly) {
    TargetProcess target({"--title", "Announced"});
    ASSERT_TRUE(waitUntil([&] { return managed(target.window()); }));
    Display* d = raw->get();
    const auto check = windowsProperty(d, raw->root(), "_NET_SUPPORTING_WM_CHECK");
    const auto stacking = windowsProperty(d, raw->root(), "_NET_CLIENT_LIST_STACKING");
    Window gone = raw->createWindow(0, 0, 10, 10, None, false);
    XDestroyWindow(d, gone);
    raw->sync();

    GetParam().rewrite(*raw, windows(), gone);
    auto all = windows().topLevelWindows();
    EXPECT_EQ(std::count(all.begin(), all.end(), target.window()), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), gone), 0);
    EXPECT_EQ(windows().topLevelAncestor(target.window()), target.window());
    EXPECT_EQ(windows().topLevelAncestor(gone), kNoWindow);

    // The manager keeps running for the tests after this one.
    setWindowsProperty(d, raw->root(), "_NET_SUPPORTING_WM_CHECK", check);
    setWindowsProperty(d, raw->root(), "_NET_CLIENT_LIST_STACKING", stacking);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleAnnouncementTest,
    ::testing::Values(
        StaleAnnouncement{"ListedClientGone",
                          [](RawDisplay& raw, x11::X11Windows&, Window gone) {
                              auto list = windowsProperty(raw.get(), raw.root(), "_NET_CLIENT_LIST_STACKING");
                              list.push_back(gone);
                              setWindowsProperty(raw.get(), raw.root(), "_NET_CLIENT_LIST_STACKING", list);
                          }},
        StaleAnnouncement{"ClientListedTwice",
                          [](RawDisplay& raw, x11::X11Windows&, Window) {
                              auto list = windowsProperty(raw.get(), raw.root(), "_NET_CLIENT_LIST_STACKING");
                              auto twice = list;
                              twice.insert(twice.end(), list.begin(), list.end());
                              setWindowsProperty(raw.get(), raw.root(), "_NET_CLIENT_LIST_STACKING", twice);
                          }},
        StaleAnnouncement{"ManagerWindowGone",
                          [](RawDisplay& raw, x11::X11Windows&, Window gone) {
                              setWindowsProperty(raw.get(), raw.root(), "_NET_SUPPORTING_WM_CHECK", {gone});
                              setWindowsProperty(raw.get(), raw.root(), "_NET_CLIENT_LIST_STACKING", {gone});
                          }},
        StaleAnnouncement{
            "ManagerGoneAfterBeingSeen",
            [](RawDisplay& raw, x11::X11Windows& windows, Window gone) {
                Window manager = raw.createWindow(0, 0, 1, 1, None, false);
                setWindowsProperty(raw.get(), manager, "_NET_SUPPORTING_WM_CHECK", {manager});
                setWindowsProperty(raw.get(), raw.root(), "_NET_SUPPORTING_WM_CHECK", {manager});
                setWindowsProperty(raw.get(), raw.root(), "_NET_CLIENT_LIST_STACKING", {gone});
                EXPECT_TRUE(windows.topLevelWindows().empty());  // its list is believed while it lasts
                XDestroyWindow(raw.get(), manager);
                raw.sync();
            }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace quill::testing
