#include "platform/x11/x_error_trap.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace quill::x11 {

int onXError(Display* display, XErrorEvent* event);

namespace {

struct DisplayState {
    std::string name;
    ErrorTrap* innermost = nullptr;
    bool lost = false;
};

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::unordered_map<Display*, DisplayState>& registry() {
    static std::unordered_map<Display*, DisplayState> r;
    return r;
}

int onIoError(Display* display) {
    std::string name;
    bool first = false;
    {
        std::lock_guard lock(registryMutex());
        auto it = registry().find(display);
        if (it != registry().end()) {
            it->second.lost = true;
            name = it->second.name;
        }
        // Each role has its own connection; one report per server is enough.
        static std::set<std::string> reported;
        first = reported.insert(name).second;
    }
    if (first) {
        std::fprintf(
            stderr,
            "quillane: lost the connection to the X server%s%s; screen, input and hot keys stop working\n",
            name.empty() ? "" : " ", name.c_str());
    }
    return 0;
}

// Returning from here keeps the process alive; Xlib then fails every later request on the display.
void onIoExit(Display*, void*) {}

// Xlib's own handler, which ends the process: never one to pass an error on to.
XErrorHandler xlibDefault = nullptr;
// The handler that another part of the process installed over ours, for the errors of its displays.
std::atomic<XErrorHandler> displaced{nullptr};

void installHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Installing the default first makes the next call name it.
        const XErrorHandler before = XSetErrorHandler(nullptr);
        xlibDefault = XSetErrorHandler(onXError);
        if (before != xlibDefault) displaced = before;
        XSetIOErrorHandler(onIoError);
    });
}

// A toolkit sets its own handler when it opens its display (Qt's xcb platform drops every error),
// which would leave each trap blind: a trap puts ours back.
void reclaimErrorHandler() {
    installHandlers();
    const XErrorHandler previous = XSetErrorHandler(onXError);
    if (previous != onXError && previous != xlibDefault) displaced = previous;
}

}  // namespace

int onXError(Display* display, XErrorEvent* event) {
    XErrorHandler other = nullptr;
    {
        std::lock_guard lock(registryMutex());
        auto it = registry().find(display);
        if (it != registry().end()) {
            for (ErrorTrap* trap = it->second.innermost; trap; trap = trap->outer_) {
                if (event->serial < trap->firstSerial_) continue;
                if (!trap->failed_) {
                    trap->failed_ = true;
                    trap->error_ = {event->error_code, event->request_code, event->minor_code};
                }
                return 0;
            }
        } else {
            other = displaced.load();
        }
    }
    if (other) return other(display, event);
    char text[160] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "quillane: X error %s (request %d.%d, resource 0x%lx)\n", text, event->request_code,
                 event->minor_code, event->resourceid);
    return 0;
}

void registerDisplay(Display* display, const std::string& name) {
    installHandlers();
    XSetIOErrorExitHandler(display, onIoExit, nullptr);
    std::lock_guard lock(registryMutex());
    registry()[display] = DisplayState{name, nullptr, false};
}

void unregisterDisplay(Display* display) {
    std::lock_guard lock(registryMutex());
    registry().erase(display);
}

bool displayLost(Display* display) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(display);
    return it != registry().end() && it->second.lost;
}

void markDisplayLost(Display* display) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(display);
    if (it != registry().end()) it->second.lost = true;
}

ErrorTrap::ErrorTrap(Display* display) : display_(display), firstSerial_(NextRequest(display)) {
    reclaimErrorHandler();
    std::lock_guard lock(registryMutex());
    auto it = registry().find(display);
    if (it != registry().end()) {
        outer_ = it->second.innermost;
        it->second.innermost = this;
    }
}

ErrorTrap::~ErrorTrap() {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(display_);
    if (it != registry().end() && it->second.innermost == this) it->second.innermost = outer_;
}

bool ErrorTrap::sync() {
    if (displayLost(display_)) {
        failed_ = true;
        return false;
    }
    XSync(display_, False);
    if (displayLost(display_)) failed_ = true;
    return !failed_;
}

std::string ErrorTrap::errorText() const {
    if (!failed_) return {};
    if (error_.code == 0) return "the connection to the X server was lost";
    char text[160] = {};
    XGetErrorText(display_, error_.code, text, sizeof text);
    return text;
}

}  // namespace quill::x11
