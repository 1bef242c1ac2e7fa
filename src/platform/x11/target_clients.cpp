#include "platform/x11/target_clients.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"
#include "platform/x11/x_properties.h"

namespace quill::x11 {

namespace {

// A desktop that makes and destroys windows all day is not remembered without end.
constexpr std::size_t kMaxWatched = 4096;

}  // namespace

const TargetClients::Client& TargetClients::of(Window target) {
    if (auto it = byTarget_.find(target); it != byTarget_.end()) return it->second;
    if (watched_.size() >= kMaxWatched) clear();
    const Client client = read(target);
    return byTarget_.emplace(target, client).first->second;
}

TargetClients::Client TargetClients::read(Window target) {
    Display* d = c_.display();
    const Atoms& atoms = c_.atoms();
    if (wmTakeFocus_ == None) wmTakeFocus_ = XInternAtom(d, "WM_TAKE_FOCUS", False);
    Client client;
    ErrorTrap trap(d);
    // Watching before reading leaves no gap for a change to pass unseen.
    if (watched_.insert(target).second) XSelectInput(d, target, StructureNotifyMask | PropertyChangeMask);
    client.window = topLevelClientOf(d, atoms, c_.root(), target);
    if (client.window != None) {
        watchPath(target, client.window);
        client.answersPing = hasProtocol(d, atoms, client.window, atoms.netWmPing);
        bool noInput = false;
        if (XWMHints* hints = XGetWMHints(d, client.window)) {
            noInput = (hints->flags & InputHint) && !hints->input;
            XFree(hints);
        }
        client.globallyActive = noInput && hasProtocol(d, atoms, client.window, wmTakeFocus_);
    }
    // A window that has gone is asked again next time rather than remembered as nobody's.
    if (!trap.sync()) {
        watched_.erase(target);
        return Client{};
    }
    return client;
}

void TargetClients::watchPath(Window target, Window client) {
    Display* d = c_.display();
    if (target == client) return;
    // The client may lie beside the target's ancestors (inside a frame); the walk then ends at the
    // root's child, which is watched as well.
    Window w = target;
    for (int depth = 0; depth < 64 && w != client; ++depth) {
        w = parentOf(d, w);
        if (w == None || w == c_.root()) break;
        if (watched_.insert(w).second) XSelectInput(d, w, StructureNotifyMask | PropertyChangeMask);
    }
    if (watched_.insert(client).second) XSelectInput(d, client, StructureNotifyMask | PropertyChangeMask);
}

void TargetClients::handleEvent(const XEvent& event) {
    switch (event.type) {
        case DestroyNotify:
        case ReparentNotify:
            if (watched_.count(event.xany.window)) clear();
            break;
        case PropertyNotify: {
            const Atom a = event.xproperty.atom;
            const Atoms& atoms = c_.atoms();
            if (watched_.count(event.xproperty.window) &&
                (a == atoms.wmState || a == atoms.wmProtocols || a == XA_WM_HINTS))
                clear();
            break;
        }
        default:
            break;
    }
}

void TargetClients::clear() {
    byTarget_.clear();
    watched_.clear();
}

}  // namespace quill::x11
