#include "platform/x11/property_cache.h"

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

namespace {

// Beyond this many entries the cache starts again rather than grow without end on a desktop
// that makes and destroys windows all day.
constexpr std::size_t kMaxEntries = 20000;

constexpr long kWindowEvents = PropertyChangeMask | StructureNotifyMask;

}  // namespace

PropertyCache::PropertyCache(Display* display, Atom wmState)
    : d_(display), root_(DefaultRootWindow(display)), wmState_(wmState) {
    XSelectInput(d_, root_, kWindowEvents | SubstructureNotifyMask);
    watched_.insert(root_);
}

void PropertyCache::takeEvents() {
    XEvent event;
    while (XEventsQueued(d_, QueuedAfterReading) > 0) {
        XNextEvent(d_, &event);
        switch (event.type) {
            case PropertyNotify:
                entries_.erase(Key{event.xproperty.window, event.xproperty.atom});
                if (event.xproperty.atom == wmState_) ++treeChanges_;
                break;
            case DestroyNotify:
                if (event.xdestroywindow.event == event.xdestroywindow.window)
                    forget(event.xdestroywindow.window);
                if (event.xdestroywindow.event == root_) ++treeChanges_;
                break;
            case CreateNotify:
                if (event.xcreatewindow.parent == root_) ++treeChanges_;
                break;
            case ReparentNotify:
                if (event.xreparent.event == root_) ++treeChanges_;
                break;
            default:
                break;
        }
    }
}

void PropertyCache::settle() {
    XSync(d_, False);
    takeEvents();
}

const RawProperty* PropertyCache::get(Window w, Atom property, long maxLongs) {
    if (auto it = entries_.find(Key{w, property}); it != entries_.end())
        return it->second ? &*it->second : nullptr;
    if (entries_.size() >= kMaxEntries) entries_.clear();
    ErrorTrap trap(d_);
    const bool watching = watched_.count(w) != 0;
    // Watching before reading leaves no gap for a change to pass unseen.
    if (!watching) XSelectInput(d_, w, kWindowEvents);
    std::optional<RawProperty> value = readProperty(d_, w, property, maxLongs);
    if (trap.failed()) {
        // The window has gone (or never was): nothing to hold, nothing to watch.
        forget(w);
        return nullptr;
    }
    if (!watching) watched_.insert(w);
    auto [it, inserted] = entries_.emplace(Key{w, property}, std::move(value));
    return it->second ? &*it->second : nullptr;
}

void PropertyCache::forget(Window w) {
    watched_.erase(w);
    std::erase_if(entries_, [w](const auto& entry) { return entry.first.window == w; });
}

}  // namespace quill::x11
