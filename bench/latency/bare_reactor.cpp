#include "bare_reactor.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

#include "platform/x11/x_error_trap.h"

namespace quill::latency {

BareReactor::BareReactor(Screen& screen, Point screenPoint, Rgb trigger, Delivery delivery, Window target,
                         unsigned long keysym)
    : screen_(screen), point_(screenPoint), trigger_(trigger), delivery_(delivery), target_(target) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("no X display for the bare loop");
    x11::registerDisplay(display_, "bare loop");
    int event = 0, error = 0, major = 0, minor = 0;
    if (delivery == Delivery::XTest && !XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    keycode_ = XKeysymToKeycode(display_, keysym);
    if (keycode_ == 0) throw std::runtime_error("the keyboard has no key for the test key");
}

BareReactor::~BareReactor() {
    stop();
    XCloseDisplay(display_);
    x11::unregisterDisplay(display_);
}

std::string BareReactor::name() const {
    return delivery_ == Delivery::XTest ? "bare loop, XTest" : "bare loop, XSendEvent";
}

void BareReactor::start() {
    if (thread_.joinable()) return;
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

void BareReactor::stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
}

void BareReactor::run() {
    RaiseThreadPriority();
    while (running_.load(std::memory_order_relaxed)) {
        if (screen_.pixel(point_) == trigger_) press();
    }
}

void BareReactor::press() {
    if (delivery_ == Delivery::XTest) {
        XTestFakeKeyEvent(display_, keycode_, True, CurrentTime);
        XTestFakeKeyEvent(display_, keycode_, False, CurrentTime);
        XFlush(display_);
        return;
    }
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.type = KeyPress;
    key.display = display_;
    key.window = target_;
    key.root = DefaultRootWindow(display_);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = keycode_;
    XSendEvent(display_, target_, False, KeyPressMask, &event);
    key.type = KeyRelease;
    XSendEvent(display_, target_, False, KeyReleaseMask, &event);
    XFlush(display_);
}

}  // namespace quill::latency
