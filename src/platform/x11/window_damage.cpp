#include "platform/x11/window_damage.h"

#include <unistd.h>

#include <algorithm>

#include "platform/x11/report_wait.h"
#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"

namespace quill::x11 {
namespace {

bool touchesAny(const Rect& area, const std::vector<Rect>& screen) {
    return std::any_of(screen.begin(), screen.end(), [&](const Rect& r) {
        return area.left < r.right && r.left < area.right && area.top < r.bottom && r.top < area.bottom;
    });
}

Rect outside(int x, int y, int width, int height, int border) {
    return Rect{x, y, x + width + 2 * border, y + height + 2 * border};
}

}  // namespace

std::unique_ptr<WindowDamage> WindowDamage::watch(XConnection& connection) {
    std::lock_guard lock(connection.mutex());
    if (connection.lost()) return nullptr;
    Display* d = connection.display();
    const std::optional<int> eventBase = damageEventBase(d);
    if (!eventBase) return nullptr;
    const int wakeFd = makeWakeFd();
    if (wakeFd < 0) return nullptr;
    ErrorTrap trap(d);
    XSelectInput(d, connection.root(), SubstructureNotifyMask);
    if (!trap.sync()) {
        close(wakeFd);
        return nullptr;
    }
    return std::unique_ptr<WindowDamage>(new WindowDamage(connection, *eventBase, wakeFd));
}

WindowDamage::WindowDamage(XConnection& connection, int eventBase, int wakeFd)
    : c_(connection), eventBase_(eventBase), wakeFd_(wakeFd) {}

WindowDamage::~WindowDamage() {
    {
        std::lock_guard lock(c_.mutex());
        if (!c_.lost()) {
            Display* d = c_.display();
            ErrorTrap trap(d);
            XSelectInput(d, c_.root(), NoEventMask);
            for (const auto& [window, damage] : damages_) XDamageDestroy(d, damage);
            trap.sync();
            takeReports({});
        }
    }
    close(wakeFd_);
}

void WindowDamage::forget(Window window) {
    places_.erase(window);
    // The server destroys a window's damage with the window.
    damages_.erase(window);
}

bool WindowDamage::takeReports(const std::vector<Rect>& screen) {
    Display* d = c_.display();
    XEventsQueued(d, QueuedAfterFlush);
    bool touched = false;
    // A notice about a window whose place is not known may concern the rectangles: a change.
    const auto wasThere = [&](Window window) {
        const auto place = places_.find(window);
        return place == places_.end() || touchesAny(place->second, screen);
    };
    while (XEventsQueued(d, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        switch (event.type) {
            case CreateNotify: {
                const XCreateWindowEvent& e = event.xcreatewindow;
                places_[e.window] = outside(e.x, e.y, e.width, e.height, e.border_width);
                break;  // created unmapped
            }
            case ConfigureNotify: {
                const XConfigureEvent& e = event.xconfigure;
                if (e.window == c_.root()) break;
                const Rect now = outside(e.x, e.y, e.width, e.height, e.border_width);
                touched = touched || wasThere(e.window) || touchesAny(now, screen);
                places_[e.window] = now;
                break;
            }
            case MapNotify:
                touched = touched || wasThere(event.xmap.window);
                break;
            case UnmapNotify:
                touched = touched || wasThere(event.xunmap.window);
                break;
            case CirculateNotify:
                touched = touched || wasThere(event.xcirculate.window);
                break;
            case GravityNotify:
                touched = touched || wasThere(event.xgravity.window);
                places_.erase(event.xgravity.window);
                break;
            case ReparentNotify:
            case DestroyNotify:
                touched = touched || wasThere(event.xany.window);
                forget(event.xany.window);
                break;
            default:
                if (event.type == eventBase_ + XDamageNotify) {
                    const auto& report = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    const auto watched = damages_.find(report.drawable);
                    if (watched == damages_.end() || watched->second != report.damage) break;
                    // The area is the window's own; the geometry gives where the window is on the screen.
                    const Rect drawn{report.geometry.x + report.area.x, report.geometry.y + report.area.y,
                                     report.geometry.x + report.area.x + report.area.width,
                                     report.geometry.y + report.area.y + report.area.height};
                    touched = touched || touchesAny(drawn, screen);
                }
                break;
        }
    }
    return touched;
}

bool WindowDamage::watchWindowsUnder(const std::vector<Rect>& screen) {
    Display* d = c_.display();
    std::map<Window, Damage> kept;
    bool added = false;
    places_.clear();
    const std::vector<RootChild> children = rootChildrenTopFirst(d, c_.root(), false, topLevelsLastTime_);
    for (const RootChild& child : children) places_[child.window] = child.area;
    ErrorTrap trap(d);
    bool requested = false;
    for (const Rect& r : screen) {
        // As the reads go: topmost first, down to the first window that fills the rectangle.
        for (const RootChild& child : children) {
            if (!child.inputOutput || child.mapping.mapState != IsViewable || !touchesAny(child.area, {r}))
                continue;
            if (!kept.contains(child.window)) {
                if (const auto old = damages_.find(child.window); old != damages_.end()) {
                    kept.insert(*old);
                    damages_.erase(old);
                } else {
                    kept[child.window] = XDamageCreate(d, child.window, XDamageReportRawRectangles);
                    added = requested = true;
                }
            }
            if (child.area.left <= r.left && child.area.top <= r.top && r.right <= child.area.right &&
                r.bottom <= child.area.bottom)
                break;
        }
    }
    for (const auto& [window, damage] : damages_) XDamageDestroy(d, damage);
    requested = requested || !damages_.empty();
    damages_ = std::move(kept);
    // A window gone meanwhile leaves an error here, and its notice ends a later wait.
    if (requested) trap.sync();
    return added;
}

void WindowDamage::arm() {
    std::lock_guard lock(c_.mutex());
    if (!c_.lost()) takeReports({});
}

bool WindowDamage::waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) {
    {
        std::lock_guard lock(c_.mutex());
        if (!c_.lost()) {
            const bool drawn = takeReports(screen);
            if (watchWindowsUnder(screen) || drawn) return true;
        }
    }
    return waitForReports(c_, wakeFd_, milliseconds, [&] { return takeReports(screen); });
}

void WindowDamage::wake() {
    wakeWaiter(wakeFd_);
}

}  // namespace quill::x11
