#pragma once

// The least a program can do: poll the pixel through the backend's screen read and, while it
// shows the trigger colour, press and release a key, with no lookup and no bookkeeping.

#include <X11/Xlib.h>

#include <atomic>
#include <thread>

#include "platform/platform.h"
#include "reactor.h"

namespace quill::latency {

class BareReactor final : public Reactor {
public:
    enum class Delivery { XTest, SendEvent };

    // AScreenPoint is read through AScreen; ATrigger is 0x00BBGGRR as the read returns it.
    BareReactor(Screen& AScreen, Point AScreenPoint, Rgb ATrigger, Delivery ADelivery, Window ATarget,
                unsigned long AKeysym);
    ~BareReactor() override;

    std::string name() const override;
    void start() override;
    void stop() override;
    std::string failure() const override { return {}; }

private:
    void run();
    void press();

    Screen& FScreen;
    const Point FPoint;
    const Rgb FTrigger;
    const Delivery FDelivery;
    const Window FTarget;
    Display* FDisplay = nullptr;
    unsigned FKeycode = 0;
    std::atomic<bool> FRunning{false};
    std::thread FThread;
};

}  // namespace quill::latency
