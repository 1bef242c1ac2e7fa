#include "platform/wayland/composite_input.h"

namespace quill {

void CompositeInput::postKey(WindowId target, int virtualKey, bool down, int heldModifiers,
                             bool waitForTarget) {
    if (!IsNativeWindow(target)) x11_.postKey(target, virtualKey, down, heldModifiers, waitForTarget);
}

void CompositeInput::postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                                     bool waitForTarget) {
    if (!IsNativeWindow(target))
        x11_.postMouseButton(target, button, down, client, heldModifiers, waitForTarget);
}

void CompositeInput::inject(const std::vector<InputRecord>& records) {
    std::lock_guard lock(mutex_);
    bool nativeFocus = false;
    bool focusKnown = false;
    std::vector<InputRecord> x11Batch;
    // Kept in order: XTest's records wait while a native one goes out.
    auto flush = [&] {
        if (!x11Batch.empty()) x11_.inject(x11Batch);
        x11Batch.clear();
    };
    for (const InputRecord& r : records) {
        const std::pair key{r.kind, r.virtualKey};
        bool native = false;
        if (r.up) {
            native = nativeDown_.erase(key) > 0;
        } else if (r.kind == InputRecord::Kind::Mouse) {
            native = onNative(r.screen);
            if (native) nativeDown_.insert(key);
        } else {
            if (!focusKnown) nativeFocus = windows_.foregroundWindow() != kNoWindow;
            focusKnown = true;
            native = nativeFocus;
            if (native) nativeDown_.insert(key);
        }
        if (!native) {
            x11Batch.push_back(r);
            if (r.kind == InputRecord::Kind::Mouse) placed_.reset();
            continue;
        }
        flush();
        if (r.kind == InputRecord::Kind::Key) {
            keyboard_.virtualKey(r.virtualKey, r.up);
        } else {
            // As XTest does: the pointer moves to the record's point first.
            placeNative(r.screen);
            pointer_->button(r.virtualKey, r.up);
        }
    }
    flush();
}

void CompositeInput::placeNative(Point screen) {
    if (!pointer_->moveTo(screen)) return;
    placed_ = Placed{screen, x11_.cursorPos()};
}

Point CompositeInput::cursorPos() {
    std::lock_guard lock(mutex_);
    const Point x = x11_.cursorPos();
    if (placed_ && placed_->xWayland == x) return placed_->screen;
    placed_.reset();
    return x;
}

void CompositeInput::setCursorPos(Point screen) {
    std::lock_guard lock(mutex_);
    if (onNative(screen)) {
        placeNative(screen);
        return;
    }
    placed_.reset();
    x11_.setCursorPos(screen);
}

}  // namespace quill
