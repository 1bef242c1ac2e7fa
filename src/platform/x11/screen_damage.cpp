#include "platform/x11/screen_damage.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {
namespace {

// Another thread reading on the same connection may take the reports off the socket into the
// queue while this one sleeps on the socket: it looks at the queue at least this often.
constexpr int kLongestSleepMs = 10;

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
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(d, &eventBase, &errorBase)) return nullptr;
    int major = 0, minor = 0;
    if (!XDamageQueryVersion(d, &major, &minor) || major < 1) return nullptr;
    const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) return nullptr;
    ErrorTrap trap(d);
    const Damage damage = XDamageCreate(d, connection.root(), XDamageReportRawRectangles);
    if (!trap.sync()) {
        close(wakeFd);
        return nullptr;
    }
    return std::unique_ptr<ScreenDamage>(new ScreenDamage(connection, eventBase, damage, wakeFd));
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
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int socket = -1;
        {
            std::lock_guard lock(c_.mutex());
            if (!c_.lost()) {
                if (takeReports(screen)) return true;
                socket = ConnectionNumber(c_.display());
            }
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {socket, POLLIN, 0}};
        const int timeout = static_cast<int>(std::min<std::int64_t>(left, kLongestSleepMs));
        if (poll(fds, socket < 0 ? 1 : 2, timeout) > 0 && (fds[0].revents & POLLIN)) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = read(wakeFd_, &count, sizeof count);
            return true;
        }
    }
}

void ScreenDamage::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t put = write(wakeFd_, &one, sizeof one);
}

}  // namespace quill::x11
