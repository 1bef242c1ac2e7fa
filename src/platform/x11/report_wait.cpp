#include "platform/x11/report_wait.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace quill::x11 {
namespace {

// Another thread reading on the same connection may take the reports off the socket into the
// queue while this one sleeps on the socket: it looks at the queue at least this often.
constexpr int kLongestSleepMs = 10;

}  // namespace

std::optional<int> damageEventBase(Display* d) {
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(d, &eventBase, &errorBase)) return std::nullopt;
    int major = 0, minor = 0;
    if (!XDamageQueryVersion(d, &major, &minor) || major < 1) return std::nullopt;
    return eventBase;
}

int makeWakeFd() {
    return eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

void wakeWaiter(int wakeFd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t put = write(wakeFd, &one, sizeof one);
}

bool waitForReports(XConnection& connection, int wakeFd, std::uint32_t milliseconds,
                    const std::function<bool()>& takeReports) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int socket = -1;
        {
            std::lock_guard lock(connection.mutex());
            if (!connection.lost()) {
                if (takeReports()) return true;
                socket = ConnectionNumber(connection.display());
            }
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fds[2] = {{wakeFd, POLLIN, 0}, {socket, POLLIN, 0}};
        const int timeout = static_cast<int>(std::min<std::int64_t>(left, kLongestSleepMs));
        if (poll(fds, socket < 0 ? 1 : 2, timeout) > 0 && (fds[0].revents & POLLIN)) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = read(wakeFd, &count, sizeof count);
            return true;
        }
    }
}

}  // namespace quill::x11
