#include "platform/x11/property_cache.h"

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

namespace {

// Beyond this many entries the cache starts again rather than grow without end on a desktop
// that makes and destroys windows all day.
constexpr std::size_t kMaxEntries = 20000;

}  // namespace

void PropertyCache::takeEvents() {
    XEvent event;
    while (XEventsQueued(d_, QueuedAfterReading) > 0) {
        XNextEvent(d_, &event);
        if (event.type == PropertyNotify) {
            entries_.erase(Key{event.xproperty.window, event.xproperty.atom});
        } else if (event.type == DestroyNotify && event.xdestroywindow.event == event.xdestroywindow.window) {
            forget(event.xdestroywindow.window);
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
    if (!watching) XSelectInput(d_, w, PropertyChangeMask | StructureNotifyMask);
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
