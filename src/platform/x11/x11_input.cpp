#include "platform/x11/x11_input.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

#include "platform/keysyms/virtual_keysyms.h"
#include "platform/x11/key_watchdog.h"
#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

namespace {

// X button numbers of the mouse virtual keys; 0 for other codes.
unsigned xButton(int virtualKey) {
    switch (virtualKey) {
        case kLeftButton:
            return Button1;
        case kRightButton:
            return Button3;
        case kMiddleButton:
            return Button2;
        case 5:
            return 8;  // first side button
        case 6:
            return 9;
        default:
            return 0;
    }
}

unsigned buttonMask(unsigned button) {
    return button >= 1 && button <= 5 ? (Button1Mask << (button - 1)) : 0;
}

// Whether XQueryKeymap's answer has the keycode down.
bool keymapHas(const char (&keys)[32], KeyCode keycode) {
    return (keys[keycode / 8] & (1 << (keycode % 8))) != 0;
}

}  // namespace

X11Input::X11Input(XConnection& connection)
    : c_(connection), map_(connection.display()), spares_(map_.spareKeycodes()) {
    // A few borrowed keycodes are plenty; taking them all would leave other programs none.
    if (spares_.size() > 4) spares_.resize(4);
}

X11Input::~X11Input() {
    std::lock_guard lock(c_.mutex());
    releaseAllLocked();
}

void X11Input::handleEvent(const XEvent& event) {
    clients_.handleEvent(event);
    if (event.type == MappingNotify) {
        XMappingEvent mapping = event.xmapping;
        XRefreshKeyboardMapping(&mapping);
        map_.refresh();
    }
}

void X11Input::drainEvents() {
    Display* d = c_.display();
    while (XPending(d) > 0) {
        XEvent event{};
        XNextEvent(d, &event);
        handleEvent(event);
    }
}

bool X11Input::keycodeHeld(KeyCode keycode) const {
    if (injectedKeys_.count(keycode)) return true;
    return std::any_of(postedKeys_.begin(), postedKeys_.end(),
                       [&](const auto& k) { return k.second == keycode; });
}

bool X11Input::keysHeldFor(Window target) const {
    return std::any_of(postedKeys_.begin(), postedKeys_.end(),
                       [&](const auto& k) { return k.first == target; });
}

KeyCode X11Input::borrowKeycode(KeySym keysym) {
    for (Remap& r : remaps_) {
        if (r.keysym == keysym) {
            r.lastUse = ++useCounter_;
            return r.keycode;
        }
    }
    // A free spare first, else the least recently used one that no key holds down.
    KeyCode chosen = 0;
    for (KeyCode kc : spares_) {
        bool used =
            std::any_of(remaps_.begin(), remaps_.end(), [&](const Remap& r) { return r.keycode == kc; });
        if (!used) {
            chosen = kc;
            break;
        }
    }
    if (chosen == 0) {
        Remap* oldest = nullptr;
        for (Remap& r : remaps_)
            if (!keycodeHeld(r.keycode) && (!oldest || r.lastUse < oldest->lastUse)) oldest = &r;
        if (!oldest) return 0;
        chosen = oldest->keycode;
        remaps_.erase(remaps_.begin() + (oldest - remaps_.data()));
    }
    Display* d = c_.display();
    ErrorTrap trap(d);
    KeySym row[1] = {keysym};
    XChangeKeyboardMapping(d, chosen, 1, row, 1);
    if (!trap.sync()) return 0;
    map_.refresh();
    // Kept until releaseAll(): clients look the mapping up lazily, after the key has long been sent.
    remaps_.push_back({chosen, keysym, ++useCounter_});
    return chosen;
}

KeyCode X11Input::keycodeForVirtualKey(int virtualKey) {
    KeySym keysym = keysymForVirtualKey(virtualKey);
    if (keysym == NoSymbol) return 0;
    if (KeyCode kc = map_.keycodeFor(keysym)) return kc;
    return borrowKeycode(keysym);
}

unsigned X11Input::modifierState(int heldModifiers) const {
    unsigned state = 0;
    if (heldModifiers & kModShift) state |= ShiftMask;
    if (heldModifiers & kModCtrl) state |= ControlMask;
    if (heldModifiers & kModAlt) state |= map_.altMask();
    return state;
}

void X11Input::awaitTarget(Window target) {
    waiter_.wait(target, replyTimeoutMs_, [this](const XEvent& e) { handleEvent(e); });
}

void X11Input::postKey(WindowId targetId, int virtualKey, bool down, int heldModifiers, bool waitForTarget) {
    if (!plausibleWindowId(targetId)) return;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return;
    drainEvents();
    Display* d = c_.display();
    const Window target = static_cast<Window>(targetId);
    KeyCode keycode = keycodeForVirtualKey(virtualKey);
    if (keycode == 0) return;

    unsigned state = modifierState(heldModifiers);
    // Keypad digits are meant whatever the NumLock state.
    if (isKeypadNumberKey(virtualKey)) state |= map_.numLockMask();

    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.type = down ? KeyPress : KeyRelease;
    key.display = d;
    key.window = target;
    key.root = c_.root();
    key.subwindow = None;
    key.time = CurrentTime;
    key.x = key.y = key.x_root = key.y_root = 1;
    key.state = state;
    key.keycode = keycode;
    key.same_screen = True;
    // The watchdog hears of a press before it is made and of a release after: a kill in between
    // costs at most a release of a key that is not down.
    if (watchdog_ && down) watchdog_->keyPosted(target, keycode, state, true);
    if (down) focusLoan_.lend(target);
    {
        ErrorTrap trap(d);
        XSendEvent(d, target, True, down ? KeyPressMask : KeyReleaseMask, &event);
        if (!trap.sync()) return;  // the window has gone
    }
    if (down)
        postedKeys_.insert({target, keycode});
    else
        postedKeys_.erase({target, keycode});
    if (watchdog_ && !down) watchdog_->keyPosted(target, keycode, state, false);
    // The server has taken the event already (the sync above); method 2 also waits for the target.
    if (waitForTarget) awaitTarget(target);
    if (!keysHeldFor(target))
        focusLoan_.giveBack(target, replyTimeoutMs_, [this](const XEvent& e) { handleEvent(e); });
}

bool X11Input::sendButton(Window target, unsigned button, bool down, Point client, unsigned state) {
    Display* d = c_.display();
    ErrorTrap trap(d);
    int rootX = 0, rootY = 0;
    Window child = None;
    if (!XTranslateCoordinates(d, target, c_.root(), client.x, client.y, &rootX, &rootY, &child) ||
        trap.failed())
        return false;
    XEvent event{};
    XButtonEvent& b = event.xbutton;
    b.type = down ? ButtonPress : ButtonRelease;
    b.display = d;
    b.window = target;
    b.root = c_.root();
    b.subwindow = None;
    b.time = CurrentTime;
    b.x = client.x;
    b.y = client.y;
    b.x_root = rootX;
    b.y_root = rootY;
    // As in real events, the state is the one before the event: a release still shows its button.
    b.state = state | (down ? 0 : buttonMask(button));
    b.button = button;
    b.same_screen = True;
    // The release the watchdog would send is this press's own; told before a press, after a release.
    const unsigned releaseState = state | buttonMask(button);
    if (watchdog_ && down)
        watchdog_->buttonPosted(target, button, client.x, client.y, rootX, rootY, releaseState, true);
    XSendEvent(d, target, True, down ? ButtonPressMask : ButtonReleaseMask, &event);
    const bool sent = trap.sync();
    if (watchdog_ && !down)
        watchdog_->buttonPosted(target, button, client.x, client.y, rootX, rootY, releaseState, false);
    return sent;
}

void X11Input::postMouseButton(WindowId targetId, int virtualKey, bool down, Point client, int heldModifiers,
                               bool waitForTarget) {
    const unsigned button = xButton(virtualKey);
    if (!plausibleWindowId(targetId) || button == 0) return;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return;
    drainEvents();
    const Window target = static_cast<Window>(targetId);
    sendButton(target, button, down, client, modifierState(heldModifiers));
    if (down)
        postedButtons_[{target, button}] = client;
    else
        postedButtons_.erase({target, button});
    if (waitForTarget) awaitTarget(target);
}

void X11Input::inject(const std::vector<InputRecord>& records) {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return;
    drainEvents();
    Display* d = c_.display();
    ErrorTrap trap(d);
    for (const InputRecord& r : records) {
        if (r.kind == InputRecord::Kind::Mouse) {
            unsigned button = xButton(r.virtualKey);
            if (button == 0) continue;
            XTestFakeMotionEvent(d, c_.screen(), r.screen.x, r.screen.y, CurrentTime);
            if (watchdog_ && !r.up) watchdog_->buttonInjected(button, true);
            XTestFakeButtonEvent(d, button, r.up ? False : True, CurrentTime);
            if (r.up)
                injectedButtons_.erase(button);
            else
                injectedButtons_.insert(button);
            if (watchdog_ && r.up) watchdog_->buttonInjected(button, false);
            continue;
        }
        KeyCode keycode = keycodeForVirtualKey(r.virtualKey);
        if (keycode == 0) continue;
        // Keypad digits are meant whatever the NumLock state: lock it around the press when it is off.
        bool lockNumLock = false;
        if (!r.up && isKeypadNumberKey(r.virtualKey) && map_.numLockMask()) {
            XkbStateRec state{};
            if (XkbGetState(d, XkbUseCoreKbd, &state) == Success && !(state.locked_mods & map_.numLockMask()))
                lockNumLock = true;
        }
        if (lockNumLock) XkbLockModifiers(d, XkbUseCoreKbd, map_.numLockMask(), map_.numLockMask());
        if (watchdog_ && !r.up) watchdog_->keyInjected(keycode, true);
        XTestFakeKeyEvent(d, keycode, r.up ? False : True, CurrentTime);
        if (lockNumLock) XkbLockModifiers(d, XkbUseCoreKbd, map_.numLockMask(), 0);
        if (r.up)
            injectedKeys_.erase(keycode);
        else
            injectedKeys_.insert(keycode);
        if (watchdog_ && r.up) watchdog_->keyInjected(keycode, false);
    }
    trap.sync();
}

Point X11Input::cursorPos() {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    Window root = None, child = None;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(c_.display(), c_.root(), &root, &child, &x, &y, &wx, &wy, &mask);
    return {x, y};
}

void X11Input::setCursorPos(Point screen) {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return;
    ErrorTrap trap(c_.display());
    XWarpPointer(c_.display(), None, c_.root(), 0, 0, 0, 0, screen.x, screen.y);
    trap.sync();
}

bool X11Input::isKeyDown(int virtualKey) {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return false;
    drainEvents();
    Display* d = c_.display();
    if (unsigned button = xButton(virtualKey)) {
        Window root = None, child = None;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(d, c_.root(), &root, &child, &x, &y, &wx, &wy, &mask);
        return (mask & buttonMask(button)) != 0;
    }
    const std::vector<KeyCode> keycodes = keycodesOf(virtualKey);
    if (keycodes.empty()) return false;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    return std::any_of(keycodes.begin(), keycodes.end(), [&](KeyCode kc) { return keymapHas(keys, kc); });
}

bool X11Input::isKeyDownAlone(int virtualKey) {
    std::lock_guard lock(c_.mutex());
    if (c_.lost() || xButton(virtualKey)) return false;
    drainEvents();
    const std::vector<KeyCode> keycodes = keycodesOf(virtualKey);
    char keys[32] = {};
    XQueryKeymap(c_.display(), keys);
    bool down = false;
    for (int kc = 0; kc < 256; ++kc) {
        if (!keymapHas(keys, static_cast<KeyCode>(kc))) continue;
        if (std::find(keycodes.begin(), keycodes.end(), kc) == keycodes.end()) return false;
        down = true;
    }
    return down;
}

std::vector<KeyCode> X11Input::keycodesOf(int virtualKey) const {
    std::vector<KeySym> keysyms{keysymForVirtualKey(virtualKey)};
    // The generic modifier codes stand for either hand's key.
    if (virtualKey == 16) keysyms.push_back(XK_Shift_R);
    if (virtualKey == 17) keysyms.push_back(XK_Control_R);
    if (virtualKey == 18) keysyms.insert(keysyms.end(), {XK_Alt_R, XK_Meta_L, XK_ISO_Level3_Shift});
    std::vector<KeyCode> keycodes;
    for (KeySym s : keysyms) {
        auto found = map_.keycodesWith(s);
        keycodes.insert(keycodes.end(), found.begin(), found.end());
        if (KeyCode any = map_.keycodeFor(s)) keycodes.push_back(any);
    }
    return keycodes;
}

int X11Input::virtualKeyForChar(char32_t ch) {
    KeySym keysym = keysymForChar(ch);
    if (keysym == NoSymbol) return -1;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return -1;
    drainEvents();
    KeyCode kc = map_.keycodeFor(keysym);
    if (kc == 0) return -1;
    // The key's own (unshifted) symbol names it: '!' is typed on the key of '1'.
    int vk = virtualKeyForKeysym(map_.keysymAt(kc, 0));
    if (vk < 0) vk = virtualKeyForKeysym(keysym);
    return vk < 0 ? -1 : (vk & 0xFF);
}

bool X11Input::hasKey(int virtualKey) {
    KeySym keysym = keysymForVirtualKey(virtualKey);
    if (keysym == NoSymbol) return false;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return false;
    drainEvents();
    return map_.keycodeFor(keysym) != 0 || !spares_.empty();
}

std::string X11Input::keyText(int virtualKey, bool shift) {
    KeySym keysym = keysymForVirtualKey(virtualKey);
    if (keysym == NoSymbol) return {};
    // Keypad digits type their digit, as they do with NumLock on.
    if (isKeypadNumberKey(virtualKey)) return textOfKeysym(keysym);
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    drainEvents();
    KeyCode kc = map_.keycodeFor(keysym);
    if (kc == 0) return shift ? std::string{} : textOfKeysym(keysym);
    KeySym typed = map_.keysymAt(kc, shift ? 1 : 0);
    if (shift && typed == NoSymbol) {
        KeySym lower = NoSymbol, upper = NoSymbol;
        XConvertCase(map_.keysymAt(kc, 0), &lower, &upper);
        typed = upper;
    }
    return textOfKeysym(typed);
}

void X11Input::releaseAll() {
    std::lock_guard lock(c_.mutex());
    releaseAllLocked();
}

void X11Input::releaseAllLocked() {
    if (c_.lost()) {
        if (watchdog_) watchdog_->allReleased();
        injectedKeys_.clear();
        injectedButtons_.clear();
        postedKeys_.clear();
        postedButtons_.clear();
        remaps_.clear();
        focusLoan_.forgetAll();
        clients_.clear();
        return;
    }
    Display* d = c_.display();
    ErrorTrap trap(d);
    for (KeyCode kc : injectedKeys_) XTestFakeKeyEvent(d, kc, False, CurrentTime);
    for (unsigned button : injectedButtons_) XTestFakeButtonEvent(d, button, False, CurrentTime);
    injectedKeys_.clear();
    injectedButtons_.clear();
    for (const auto& [target, keycode] : postedKeys_) {
        XEvent event{};
        XKeyEvent& key = event.xkey;
        key.type = KeyRelease;
        key.display = d;
        key.window = target;
        key.root = c_.root();
        key.time = CurrentTime;
        key.keycode = keycode;
        key.same_screen = True;
        XSendEvent(d, target, True, KeyReleaseMask, &event);
    }
    postedKeys_.clear();
    auto buttons = std::move(postedButtons_);
    postedButtons_.clear();
    trap.sync();  // a target that has gone is no reason to stop
    for (const auto& [key, client] : buttons) sendButton(key.first, key.second, false, client, 0);
    // Only now: a kill before this point still leaves the watchdog something to release.
    if (watchdog_) watchdog_->allReleased();
    focusLoan_.giveBackAll(replyTimeoutMs_, [this](const XEvent& e) { handleEvent(e); });
    ErrorTrap restoreTrap(d);
    for (const Remap& r : remaps_) {
        KeySym none[1] = {NoSymbol};
        XChangeKeyboardMapping(d, r.keycode, 1, none, 1);
    }
    remaps_.clear();
    restoreTrap.sync();
    map_.refresh();
}

}  // namespace quill::x11
