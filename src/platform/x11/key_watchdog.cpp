#include "platform/x11/key_watchdog.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quill::x11 {

namespace {

constexpr int kReapTries = 400;
constexpr useconds_t kReapStepUs = 5000;

}  // namespace

std::unique_ptr<KeyWatchdog> KeyWatchdog::Start(const std::string& displayName) {
    int fds[2];
    // Records keep their bounds; neither end leaks into programs started later.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0) return nullptr;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return nullptr;
    }
    if (pid == 0) {
        // Nothing of the parent's but the socket and standard error: a held pipe or X connection
        // would keep others waiting for this process.
        const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(fds[1], 3);
        ::close_range(4, ~0U, 0);
        // A terminal's Ctrl+C goes to the whole group; the parent stops cleanly and says so by
        // closing the socket, which is the one way this process ends.
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) ::signal(sig, SIG_IGN);
        ::_exit(RunKeyWatchdog(3, displayName));
    }
    ::close(fds[1]);
    return std::unique_ptr<KeyWatchdog>(new KeyWatchdog(fds[0], pid));
}

KeyWatchdog::~KeyWatchdog() {
    ::close(socket_);
    // Reaped here: left to end after this process, it would be a zombie wherever the parent
    // does not reap orphans. It ends at once when nothing is down, else once it has released
    // what is; one that hangs (a stalled server) is not waited for long.
    for (int i = 0; i < kReapTries; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) != 0) return;
        ::usleep(kReapStepUs);
    }
}

void KeyWatchdog::send(const WatchRecord& record) {
    // A helper that is gone or behind must never hold up a press.
    (void)::send(socket_, &record, sizeof record, MSG_DONTWAIT | MSG_NOSIGNAL);
}

void KeyWatchdog::keyInjected(KeyCode keycode, bool down) {
    send({down ? WatchRecord::Down : WatchRecord::Up, WatchRecord::InjectedKey, keycode});
}

void KeyWatchdog::buttonInjected(unsigned button, bool down) {
    send({down ? WatchRecord::Down : WatchRecord::Up, WatchRecord::InjectedButton, button});
}

void KeyWatchdog::keyPosted(Window target, KeyCode keycode, unsigned state, bool down) {
    send({down ? WatchRecord::Down : WatchRecord::Up, WatchRecord::PostedKey, keycode, state, target});
}

void KeyWatchdog::buttonPosted(Window target, unsigned button, int x, int y, int xRoot, int yRoot,
                               unsigned state, bool down) {
    send({down ? WatchRecord::Down : WatchRecord::Up, WatchRecord::PostedButton, button, state, target, x, y,
          xRoot, yRoot});
}

void KeyWatchdog::allReleased() {
    send({WatchRecord::AllReleased});
}

}  // namespace quill::x11
