#include "bare_reactor.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

#include "platform/x11/x_error_trap.h"

namespace quill::latency {

BareReactor::BareReactor(Screen& AScreen, Point AScreenPoint, Rgb ATrigger, Delivery ADelivery,
                         Window ATarget, unsigned long AKeysym)
    : FScreen(AScreen), FPoint(AScreenPoint), FTrigger(ATrigger), FDelivery(ADelivery), FTarget(ATarget) {
    FDisplay = XOpenDisplay(nullptr);
    if (!FDisplay) throw std::runtime_error("no X display for the bare loop");
    x11::registerDisplay(FDisplay, "bare loop");
    int event = 0, error = 0, major = 0, minor = 0;
    if (ADelivery == Delivery::XTest && !XTestQueryExtension(FDisplay, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    FKeycode = XKeysymToKeycode(FDisplay, AKeysym);
    if (FKeycode == 0) throw std::runtime_error("the keyboard has no key for the test key");
}

BareReactor::~BareReactor() {
    stop();
    XCloseDisplay(FDisplay);
    x11::unregisterDisplay(FDisplay);
}

std::string BareReactor::name() const {
    return FDelivery == Delivery::XTest ? "bare loop, XTest" : "bare loop, XSendEvent";
}

void BareReactor::start() {
    if (FThread.joinable()) return;
    FRunning = true;
    FThread = std::thread([this] { run(); });
}

void BareReactor::stop() {
    FRunning = false;
    if (FThread.joinable()) FThread.join();
}

void BareReactor::run() {
    RaiseThreadPriority();
    while (FRunning.load(std::memory_order_relaxed)) {
        if (FScreen.pixel(FPoint) == FTrigger) press();
    }
}

void BareReactor::press() {
    if (FDelivery == Delivery::XTest) {
        XTestFakeKeyEvent(FDisplay, FKeycode, True, CurrentTime);
        XTestFakeKeyEvent(FDisplay, FKeycode, False, CurrentTime);
        XFlush(FDisplay);
        return;
    }
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.type = KeyPress;
    key.display = FDisplay;
    key.window = FTarget;
    key.root = DefaultRootWindow(FDisplay);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = FKeycode;
    XSendEvent(FDisplay, FTarget, False, KeyPressMask, &event);
    key.type = KeyRelease;
    XSendEvent(FDisplay, FTarget, False, KeyReleaseMask, &event);
    XFlush(FDisplay);
}

}  // namespace quill::latency
