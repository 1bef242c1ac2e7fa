#include "cli/stop_signals.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace quill::cli {
namespace {

// The slots a handler may touch: lock-free atomics only.
std::atomic<int> gWakeDescriptor{-1};
std::atomic<int> gReceived{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int signal) {
    int none = 0;
    gReceived.compare_exchange_strong(none, signal);
    const int fd = gWakeDescriptor.load();
    if (fd < 0) return;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    errno = saved;
}

}  // namespace

StopSignals::StopSignals(const WakePipe& wake) {
    gReceived = 0;
    gWakeDescriptor = wake.writeDescriptor();
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &oldPipe_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGPIPE, &oldPipe_, nullptr);
    gWakeDescriptor = -1;
}

int StopSignals::received() const {
    return gReceived.load();
}

}  // namespace quill::cli
