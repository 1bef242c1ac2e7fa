#include "platform/x11/screen_damage.h"

#include <unistd.h>

#include <algorithm>

#include "platform/x11/report_wait.h"
#include "platform/x11/x_error_trap.h"

namespace quill::x11 {
namespace {

bool touches(const XRectangle& area, const Rect& r) {
    const int left = area.x, top = area.y;
    const int right = left + area.width, bottom = top + area.height;
    return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
}

}  // namespace

std::unique_ptr<ScreenDamage> ScreenDamage::watch(XConnection& connection) {
    std::lock_guard lock(connection.mutex());
    if (connection.lost()) return nullptr;
    Display* d = connection.display();
    const std::optional<int> eventBase = damageEventBase(d);
    if (!eventBase) return nullptr;
    const int wakeFd = makeWakeFd();
    if (wakeFd < 0) return nullptr;
    ErrorTrap trap(d);
    const Damage damage = XDamageCreate(d, connection.root(), XDamageReportRawRectangles);
    if (!trap.sync()) {
        close(wakeFd);
        return nullptr;
    }
    return std::unique_ptr<ScreenDamage>(new ScreenDamage(connection, *eventBase, damage, wakeFd));
}

ScreenDamage::ScreenDamage(XConnection& connection, int eventBase, Damage damage, int wakeFd)
    : c_(connection), eventBase_(eventBase), damage_(damage), wakeFd_(wakeFd) {}

ScreenDamage::~ScreenDamage() {
    {
        std::lock_guard lock(c_.mutex());
        if (!c_.lost()) {
            ErrorTrap trap(c_.display());
            XDamageDestroy(c_.display(), damage_);
            trap.sync();
            takeReports({});
        }
    }
    close(wakeFd_);
}

bool ScreenDamage::takeReports(const std::vector<Rect>& screen) {
    Display* d = c_.display();
    // Reads what the socket holds, without waiting. Nothing else takes events off the screen
    // reader's connection, so the queue is emptied whole: an event left there (a keyboard
    // mapping notice) would keep Xlib from reading the socket again.
    XEventsQueued(d, QueuedAfterFlush);
    bool touched = false;
    while (XEventsQueued(d, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != eventBase_ + XDamageNotify) continue;
        const auto& report = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (report.damage != damage_) continue;
        touched = touched || std::any_of(screen.begin(), screen.end(),
                                         [&](const Rect& r) { return touches(report.area, r); });
    }
    return touched;
}

void ScreenDamage::arm() {
    std::lock_guard lock(c_.mutex());
    // What the socket holds now was drawn before the reads that follow.
    if (!c_.lost()) takeReports({});
}

bool ScreenDamage::waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) {
    return waitForReports(c_, wakeFd_, milliseconds, [&] { return takeReports(screen); });
}

void ScreenDamage::wake() {
    wakeWaiter(wakeFd_);
}

}  // namespace quill::x11
