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

    // screenPoint is read through screen; trigger is 0x00BBGGRR as the read returns it.
    BareReactor(Screen& screen, Point screenPoint, Rgb trigger, Delivery delivery, Window target,
                unsigned long keysym);
    ~BareReactor() override;

    std::string name() const override;
    void start() override;
    void stop() override;
    std::string failure() const override { return {}; }

private:
    void run();
    void press();

    Screen& screen_;
    const Point point_;
    const Rgb trigger_;
    const Delivery delivery_;
    const Window target_;
    Display* display_ = nullptr;
    unsigned keycode_ = 0;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

}  // namespace quill::latency
