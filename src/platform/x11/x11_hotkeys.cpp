#include "platform/x11/x11_hotkeys.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "platform/keysyms/virtual_keysyms.h"
#include "platform/x11/x_error_trap.h"

namespace quill::x11 {
namespace {

void wake(int fd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(fd, &one, sizeof one);
}

void drain(int fd) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = read(fd, &count, sizeof count);
}

}  // namespace

X11HotKeys::X11HotKeys(XConnection& connection) : c_(connection), map_(connection.display()) {
    pressedFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    readerFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (pressedFd_ < 0 || readerFd_ < 0) {
        const int error = errno;
        if (pressedFd_ >= 0) close(pressedFd_);
        if (readerFd_ >= 0) close(readerFd_);
        throw std::system_error(error, std::generic_category(), "hot keys");
    }
    reader_ = std::thread([this] { readPresses(); });
}

X11HotKeys::~X11HotKeys() {
    {
        std::lock_guard lock(c_.mutex());
        stopping_ = true;
    }
    wake(readerFd_);
    reader_.join();
    {
        std::lock_guard lock(c_.mutex());
        if (!c_.lost()) {
            ErrorTrap trap(c_.display());
            for (const Registration& r : registrations_) ungrab(r.keycode, r.modifiers);
            trap.sync();
        }
    }
    close(pressedFd_);
    close(readerFd_);
}

int X11HotKeys::eventDescriptor() {
    return pressedFd_;
}

std::vector<unsigned> X11HotKeys::lockVariants() const {
    // A grab matches exact modifiers: CapsLock and NumLock must not make a hot key go dead.
    std::vector<unsigned> variants{0, LockMask};
    if (unsigned num = map_.numLockMask()) variants.insert(variants.end(), {num, num | LockMask});
    return variants;
}

void X11HotKeys::ungrab(KeyCode keycode, unsigned modifiers) {
    for (unsigned variant : lockVariants()) XUngrabKey(c_.display(), keycode, modifiers | variant, c_.root());
}

void X11HotKeys::wakeReaderIfQueued() {
    if (XQLength(c_.display()) > 0) wake(readerFd_);
}

bool X11HotKeys::registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey, std::string& error) {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) {
        error = "The connection to the X server was lost.";
        return false;
    }
    if (virtualKey == 0 && modifiers != 0) {
        // Modifiers without a key: accepted as the system of the stored format accepts it, with
        // nothing to grab, since no press can match it.
        for (const Registration& r : registrations_) {
            if (r.sink == sink && r.id == id) {
                error = "Hot key is already registered.";
                return false;
            }
        }
        registrations_.push_back({sink, id, 0, 0});
        return true;
    }
    KeySym keysym = keysymForVirtualKey(virtualKey);
    KeyCode keycode = map_.keycodeFor(keysym);
    if (keycode == 0) {
        error = "The keyboard has no key for this hot key.";
        return false;
    }
    unsigned mask = 0;
    if (modifiers & kHotAlt) mask |= map_.altMask();
    if (modifiers & kHotCtrl) mask |= ControlMask;
    if (modifiers & kHotShift) mask |= ShiftMask;

    for (const Registration& r : registrations_) {
        if (r.sink == sink && r.id == id) {
            error = "Hot key is already registered.";
            return false;
        }
        if (r.keycode == keycode && r.modifiers == mask) {
            error = "Hot key is already registered.";
            return false;
        }
    }

    Display* d = c_.display();
    ErrorTrap trap(d);
    // Synchronous for the keyboard: at a press it freezes, holding every key behind the press in
    // the server until the reader ends the grab; asynchronous, the grab would take them all for
    // as long as the hot key is held.
    for (unsigned variant : lockVariants())
        XGrabKey(d, keycode, mask | variant, c_.root(), False, GrabModeAsync, GrabModeSync);
    bool granted = trap.sync();
    if (!granted) {
        bool taken = trap.error().code == BadAccess;
        ErrorTrap undo(d);
        ungrab(keycode, mask);
        undo.sync();
        error = taken ? "Hot key is already registered by another program."
                      : "The X server refused the hot key (" + trap.errorText() + ").";
        wakeReaderIfQueued();
        return false;
    }
    registrations_.push_back({sink, id, keycode, mask});
    wakeReaderIfQueued();
    return true;
}

bool X11HotKeys::unregisterHotKey(HotKeySink* sink, int id, std::string& error) {
    std::lock_guard lock(c_.mutex());
    auto it = std::find_if(registrations_.begin(), registrations_.end(),
                           [&](const Registration& r) { return r.sink == sink && r.id == id; });
    if (it == registrations_.end()) {
        error = "Hot key is not registered.";
        return false;
    }
    Registration r = *it;
    registrations_.erase(it);
    if (c_.lost() || r.keycode == 0) return true;
    ErrorTrap trap(c_.display());
    ungrab(r.keycode, r.modifiers);
    trap.sync();
    wakeReaderIfQueued();
    return true;
}

void X11HotKeys::readPresses() {
    const int socket = ConnectionNumber(c_.display());
    for (;;) {
        pollfd fds[2] = {{socket, POLLIN, 0}, {readerFd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
        if (fds[1].revents & POLLIN) drain(readerFd_);
        std::lock_guard lock(c_.mutex());
        if (stopping_ || c_.lost()) return;
        takeEvents();
        // A server that hung up sends nothing more.
        if (fds[0].revents & (POLLHUP | POLLERR)) return;
    }
}

void X11HotKeys::takeEvents() {
    Display* d = c_.display();
    const unsigned relevant = ShiftMask | ControlMask | map_.altMask();
    bool taken = false;
    while (XPending(d) > 0) {
        XEvent event{};
        XNextEvent(d, &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            map_.refresh();
            continue;
        }
        if (event.type != KeyPress) continue;
        // Only a grab sends this connection keys, and the keyboard waits for it to end.
        XUngrabKeyboard(d, event.xkey.time);
        XFlush(d);
        for (const Registration& r : registrations_) {
            if (r.keycode == event.xkey.keycode && (event.xkey.state & relevant) == r.modifiers) {
                presses_.emplace_back(r.sink, r.id);
                taken = true;
            }
        }
    }
    if (taken) wake(pressedFd_);
}

void X11HotKeys::dispatchPending() {
    std::vector<std::pair<HotKeySink*, int>> presses;
    {
        std::lock_guard lock(c_.mutex());
        drain(pressedFd_);
        presses.swap(presses_);
    }
    // Outside the lock: a sink may register or unregister hot keys, even those of later presses.
    for (auto [sink, id] : presses) {
        bool stillRegistered = false;
        {
            std::lock_guard lock(c_.mutex());
            stillRegistered =
                std::any_of(registrations_.begin(), registrations_.end(),
                            [&](const Registration& r) { return r.sink == sink && r.id == id; });
        }
        if (stillRegistered && sink) sink->hotKeyPressed(id);
    }
}

}  // namespace quill::x11
