#pragma once

#include <X11/Xlib.h>

#include <mutex>
#include <string>

namespace quill::x11 {

// The atoms the backend asks about, interned once per connection.
struct Atoms {
    Atom wmState = None;
    Atom wmName = None;
    Atom wmProtocols = None;
    Atom netWmName = None;
    Atom utf8String = None;
    Atom netActiveWindow = None;
    Atom netWmState = None;
    Atom netWmStateHidden = None;
    Atom netWmStateSkipTaskbar = None;
    Atom netWmPing = None;
    Atom netWorkArea = None;
    Atom netCurrentDesktop = None;
    Atom netSupportingWmCheck = None;
    Atom netClientListStacking = None;  // bottom first
    Atom netClientList = None;          // oldest first
};

// One connection to the X server with the lock that its users take: every role (windows, screen,
// input, hot keys) has its own, so that a thread waiting on one never stalls another.
class XConnection {
public:
    // Opens the named display ($DISPLAY when empty); throws std::runtime_error with a text for the user.
    explicit XConnection(const std::string& displayName);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return root_; }
    int screen() const { return screen_; }
    const Atoms& atoms() const { return atoms_; }
    std::mutex& mutex() { return mutex_; }
    bool lost() const;
    // For a connection to a server that another connection found gone: nothing may use it again.
    void markLost();
    // The server closed the socket, whether or not a request has noticed yet.
    bool serverHungUp() const;
    const std::string& name() const { return name_; }

private:
    Display* display_ = nullptr;
    Window root_ = None;
    int screen_ = 0;
    Atoms atoms_;
    std::mutex mutex_;
    std::string name_;
};

// The message shown when no X display can be reached.
std::string noDisplayMessage(const std::string& displayName);

}  // namespace quill::x11
