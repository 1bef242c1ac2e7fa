#include "platform/x11/client_waiter.h"

#include <poll.h>

#include <chrono>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

bool ClientWaiter::wait(Window target, int timeoutMs,
                        const std::function<void(const XEvent&)>& onOtherEvent) {
    Display* d = c_.display();
    const Atoms& atoms = c_.atoms();
    const TargetClients::Client& found = clients_.of(target);
    const Window client = found.window;
    if (client == None || !found.answersPing) {
        ErrorTrap trap(d);
        trap.sync();
        return !c_.lost();
    }

    // The answer goes to the root window; listen there only while waiting for it.
    const long stamp = nextStamp_++;
    XSelectInput(d, c_.root(), SubstructureNotifyMask);
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = client;
    ping.xclient.message_type = atoms.wmProtocols;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(atoms.netWmPing);
    ping.xclient.data.l[1] = stamp;
    ping.xclient.data.l[2] = static_cast<long>(client);
    {
        ErrorTrap trap(d);
        XSendEvent(d, client, False, NoEventMask, &ping);
        if (!trap.sync()) {
            XSelectInput(d, c_.root(), NoEventMask);
            return false;
        }
    }

    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool answered = false;
    while (!answered && !c_.lost()) {
        while (XPending(d) > 0) {
            XEvent event{};
            XNextEvent(d, &event);
            if (event.type == ClientMessage && event.xclient.message_type == atoms.wmProtocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == atoms.netWmPing &&
                event.xclient.data.l[1] == stamp) {
                answered = true;
            } else if (onOtherEvent) {
                onOtherEvent(event);
            }
        }
        if (answered) break;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()) + 1);
    }
    XSelectInput(d, c_.root(), NoEventMask);
    XFlush(d);
    return answered;
}

}  // namespace quill::x11
