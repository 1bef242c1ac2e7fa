#include "platform/x11/focus_loan.h"

#include <vector>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

namespace {

// Older than any focus change, so the server ignores the XSetInputFocus Wine answers with;
// CurrentTime would move the real focus.
constexpr long kStaleTime = 1;

}  // namespace

Window FocusLoan::focusClient() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(c_.display(), &focus, &revert);
    if (focus == None || focus == PointerRoot || focus == c_.root()) return None;
    return clientOf(focus);
}

void FocusLoan::sendTakeFocus(Window client) {
    Display* d = c_.display();
    if (wmTakeFocus_ == None) wmTakeFocus_ = XInternAtom(d, "WM_TAKE_FOCUS", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client;
    event.xclient.message_type = c_.atoms().wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(wmTakeFocus_);
    event.xclient.data.l[1] = kStaleTime;
    ErrorTrap trap(d);
    XSendEvent(d, client, False, NoEventMask, &event);
    trap.sync();
}

void FocusLoan::sendFocusOut(Window client) {
    Display* d = c_.display();
    XEvent event{};
    event.xfocus.type = FocusOut;
    event.xfocus.display = d;
    event.xfocus.window = client;
    event.xfocus.mode = NotifyNormal;
    event.xfocus.detail = NotifyNonlinear;
    ErrorTrap trap(d);
    XSendEvent(d, client, False, FocusChangeMask, &event);
    trap.sync();
}

void FocusLoan::lend(Window target) {
    const Window client = clientOf(target);
    if (client == None || lent_.count(client) || !globallyActive(client)) return;
    if (focusClient() == client) return;
    sendTakeFocus(client);
    lent_.insert(client);
}

void FocusLoan::giveBack(Window target, int timeoutMs,
                         const std::function<void(const XEvent&)>& onOtherEvent) {
    if (lent_.empty()) return;
    const Window client = clientOf(target);
    if (client == None || !lent_.erase(client)) return;
    // Wine reads X events only while the program's queue is empty: the second answer means the
    // program has taken the keys, and with them its activation.
    if (!waiter_.wait(client, timeoutMs, onOtherEvent) || !waiter_.wait(client, timeoutMs, onOtherEvent))
        return;
    const Window owner = focusClient();
    if (owner == client) return;
    if (owner != None && globallyActive(owner)) {
        // It reads the deactivation notice first, which would otherwise undo the WM_TAKE_FOCUS.
        if (!waiter_.wait(owner, timeoutMs, onOtherEvent)) return;
        sendTakeFocus(owner);
    } else {
        sendFocusOut(client);
    }
}

void FocusLoan::giveBackAll(int timeoutMs, const std::function<void(const XEvent&)>& onOtherEvent) {
    const std::vector<Window> clients(lent_.begin(), lent_.end());
    for (Window client : clients) giveBack(client, timeoutMs, onOtherEvent);
    lent_.clear();  // windows that have gone
}

}  // namespace quill::x11
