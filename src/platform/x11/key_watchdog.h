#pragma once

// A helper process that releases the keys and buttons this process holds down if it dies
// without a clean stop (SIGKILL, a crash), when the X server would otherwise keep them down for
// good. It is forked with the desktop, holds its own X connection, is told each press and
// release as it happens (one non-blocking write each), and ends when this process's end of
// their socket closes: at once when nothing is down, else after releasing what is.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

namespace quill::x11 {

// One message to the helper.
struct WatchRecord {
    enum Op : std::uint8_t { Down, Up, AllReleased };
    enum Kind : std::uint8_t { InjectedKey, InjectedButton, PostedKey, PostedButton };
    Op op = Down;
    Kind kind = InjectedKey;
    std::uint32_t code = 0;  // keycode or button
    std::uint32_t state = 0;
    std::uint64_t window = 0;
    std::int32_t x = 0, y = 0, xRoot = 0, yRoot = 0;
};

class KeyWatchdog {
public:
    // Forks the helper for the named display ($DISPLAY when empty). Null when it cannot be
    // started; the program then runs as before, without the guard.
    static std::unique_ptr<KeyWatchdog> Start(const std::string& displayName);
    // Closing the socket ends the helper.
    ~KeyWatchdog();
    KeyWatchdog(const KeyWatchdog&) = delete;
    KeyWatchdog& operator=(const KeyWatchdog&) = delete;

    // Method 3 (XTest).
    void keyInjected(KeyCode keycode, bool down);
    void buttonInjected(unsigned button, bool down);
    // Methods 1 and 2: for a press, the event that would release it.
    void keyPosted(Window target, KeyCode keycode, unsigned state, bool down);
    void buttonPosted(Window target, unsigned button, int x, int y, int xRoot, int yRoot, unsigned state,
                      bool down);
    // Everything was released by this process itself.
    void allReleased();

    pid_t helperPid() const { return pid_; }

private:
    KeyWatchdog(int socket, pid_t pid) : socket_(socket), pid_(pid) {}
    void send(const WatchRecord& record);

    int socket_;
    pid_t pid_;
};

// The helper's life: reads records from the socket until it closes, then releases what is
// still down. Returns the process's exit status.
int RunKeyWatchdog(int socket, const std::string& displayName);

}  // namespace quill::x11
