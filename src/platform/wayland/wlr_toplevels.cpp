#include "platform/wayland/wlr_toplevels.h"

#include <wayland-client.h>

#include <utility>

#include "foreign-toplevel-client.h"
#include "platform/wayland/wayland_connection.h"

namespace quill {

namespace {
// The protocol's state values.
constexpr std::uint32_t kStateMinimised = 1;
constexpr std::uint32_t kStateActivated = 2;
}  // namespace

std::unique_ptr<WlrToplevels> WlrToplevels::create(WaylandConnection& connection) {
    auto* manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        connection.bind(zwlr_foreign_toplevel_manager_v1_interface, 1));
    if (manager == nullptr) return nullptr;
    auto* seat = static_cast<wl_seat*>(connection.bind(wl_seat_interface, 1));
    return std::unique_ptr<WlrToplevels>(new WlrToplevels(connection, manager, seat));
}

WlrToplevels::WlrToplevels(WaylandConnection& connection, zwlr_foreign_toplevel_manager_v1* manager,
                           wl_seat* seat)
    : connection_(connection), manager_(manager), seat_(seat) {
    // Bound, the manager announces every toplevel at once: listen before the next dispatch.
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {&WlrToplevels::onToplevel,
                                                                       &WlrToplevels::onFinished};
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &listener, this);
}

WlrToplevels::~WlrToplevels() {
    for (Entry& entry : entries_) zwlr_foreign_toplevel_handle_v1_destroy(entry.handle);
    if (manager_ != nullptr) zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    if (seat_ != nullptr) wl_seat_destroy(seat_);
}

std::vector<WlrToplevels::Toplevel> WlrToplevels::snapshot() {
    update(true);
    return toplevels();
}

bool WlrToplevels::update(bool roundTrip) {
    if (!failed_ && !(roundTrip ? connection_.roundtrip() : connection_.dispatchPending()))
        failed_ = changed_ = true;
    return std::exchange(changed_, false);
}

std::vector<WlrToplevels::Toplevel> WlrToplevels::toplevels() const {
    std::vector<Toplevel> result;
    if (failed_) return result;
    for (const Entry& entry : entries_)
        if (entry.announced) result.push_back(entry.current);
    return result;
}

WindowId WlrToplevels::find(std::string_view title, SameTitle same) {
    for (const Toplevel& toplevel : snapshot())
        if (same(toplevel.title, title)) return toplevel.id;
    return kNoWindow;
}

bool WlrToplevels::activate(WindowId id) {
    if (seat_ == nullptr || !connection_.roundtrip()) return false;
    for (const Entry& entry : entries_) {
        if (!entry.announced || entry.current.id != id) continue;
        if (entry.current.minimised) zwlr_foreign_toplevel_handle_v1_unset_minimized(entry.handle);
        zwlr_foreign_toplevel_handle_v1_activate(entry.handle, seat_);
        return connection_.roundtrip();
    }
    return false;
}

void WlrToplevels::onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                              zwlr_foreign_toplevel_handle_v1* handle) {
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        &WlrToplevels::onTitle,
        &WlrToplevels::onAppId,
        [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        &WlrToplevels::onState,
        &WlrToplevels::onDone,
        &WlrToplevels::onClosed,
    };
    auto* self = static_cast<WlrToplevels*>(data);
    Entry& entry = self->entries_.emplace_back(Entry{self, handle, {}, false, {}});
    entry.pending.id = kNativeWindowTag | self->nextNumber_++;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, &entry);
}

void WlrToplevels::onFinished(void* data, zwlr_foreign_toplevel_manager_v1*) {
    // The compositor stops the list; the manager is gone, its toplevels stay until closed.
    auto* self = static_cast<WlrToplevels*>(data);
    zwlr_foreign_toplevel_manager_v1_destroy(self->manager_);
    self->manager_ = nullptr;
}

void WlrToplevels::onTitle(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
    static_cast<Entry*>(data)->pending.title = title;
}

void WlrToplevels::onAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
    static_cast<Entry*>(data)->pending.appId = appId;
}

void WlrToplevels::onState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* state) {
    Toplevel& pending = static_cast<Entry*>(data)->pending;
    pending.activated = false;
    pending.minimised = false;
    const auto* values = static_cast<const std::uint32_t*>(state->data);
    for (std::size_t i = 0; i < state->size / sizeof(std::uint32_t); ++i) {
        if (values[i] == kStateActivated) pending.activated = true;
        if (values[i] == kStateMinimised) pending.minimised = true;
    }
}

void WlrToplevels::onDone(void* data, zwlr_foreign_toplevel_handle_v1*) {
    // The events since the last "done" form one change.
    auto* entry = static_cast<Entry*>(data);
    entry->current = entry->pending;
    entry->announced = true;
    entry->owner->changed_ = true;
}

void WlrToplevels::onClosed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    auto* entry = static_cast<Entry*>(data);
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
    entry->owner->changed_ = entry->owner->changed_ || entry->announced;
    entry->owner->entries_.remove_if([entry](const Entry& e) { return &e == entry; });
}

}  // namespace quill
