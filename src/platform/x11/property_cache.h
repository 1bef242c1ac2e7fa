#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/x11/x_properties.h"

namespace quill::x11 {

// Window properties as last read, so that a lookup costs one round trip rather than one per
// property. Every window read is watched for property changes and for its destruction, and the
// events drop what they make stale: once a round trip has returned and takeEvents() has run, an
// entry is what reading the property would give at that moment.
//
// The cache owns its connection's event queue: nothing else on that connection may wait for
// events.
class PropertyCache {
public:
    // Watches the root's children as well (see treeChanges).
    PropertyCache(Display* display, Atom wmState);

    // Drops what the events queued so far say has changed.
    void takeEvents();
    // Waits for the server to process every request sent so far, then takes the events it sent
    // before: the entries are then current.
    void settle();
    // The property (nullptr when absent or when the window has gone), read now if not held.
    // maxLongs must be the same for every read of a given property name.
    const RawProperty* get(Window w, Atom property, long maxLongs);
    // Counts the events taken so far that can change which client a child of the root stands for:
    // a child of the root created, destroyed or reparented, a WM_STATE set or removed. Equal counts
    // before and after mean nothing of the kind happened in between.
    std::uint64_t treeChanges() const { return treeChanges_; }

private:
    // Forgets everything held about a window that has gone.
    void forget(Window w);

    struct Key {
        Window window;
        Atom property;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return std::hash<unsigned long>()(k.window) * 31u ^ std::hash<unsigned long>()(k.property);
        }
    };

    Display* d_;
    Window root_;
    Atom wmState_;
    std::uint64_t treeChanges_ = 0;
    std::unordered_map<Key, std::optional<RawProperty>, KeyHash> entries_;
    std::unordered_set<Window> watched_;
};

}  // namespace quill::x11
