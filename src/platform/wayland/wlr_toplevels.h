#pragma once

// The native toplevel windows of a wlroots desktop, as its foreign toplevel list announces
// them, kept current by the compositor's events.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;
struct wl_array;
struct wl_seat;

namespace quill {

class WaylandConnection;

// Native windows have no X window id: they are numbered in the order they appeared, with the
// top bit set so they never collide with an X window's id and sort after every X window.
constexpr WindowId kNativeWindowTag = WindowId{1} << 63;
constexpr bool IsNativeWindow(WindowId w) {
    return (w & kNativeWindowTag) != 0;
}

class WlrToplevels {
public:
    struct Toplevel {
        WindowId id = kNoWindow;
        std::string title;
        std::string appId;
        bool activated = false;
        bool minimised = false;
    };
    using SameTitle = bool (*)(std::string_view, std::string_view);

    // nullptr when the compositor offers no foreign toplevel list.
    static std::unique_ptr<WlrToplevels> create(WaylandConnection& connection);
    ~WlrToplevels();
    WlrToplevels(const WlrToplevels&) = delete;
    WlrToplevels& operator=(const WlrToplevels&) = delete;

    // The toplevels as the compositor has them now, oldest first; empty once the connection
    // has failed.
    std::vector<Toplevel> snapshot();
    // Takes in the compositor's events that have come (with `roundTrip`, all it sends in answer to
    // one); true when the list has changed since the last update, or the connection has failed.
    bool update(bool roundTrip);
    // The toplevels as of the last update, oldest first; empty once the connection has failed.
    std::vector<Toplevel> toplevels() const;
    // The oldest toplevel whose title `same` finds equal to `title`; kNoWindow when none.
    WindowId find(std::string_view title, SameTitle same);
    // Asks the compositor to bring the toplevel to the front with the keyboard focus, restored
    // first when minimised; false for a toplevel that has gone or a failed connection.
    bool activate(WindowId id);

private:
    struct Entry {
        WlrToplevels* owner;
        zwlr_foreign_toplevel_handle_v1* handle;
        Toplevel pending;
        bool announced = false;  // its first "done" has arrived
        Toplevel current;
    };
    WlrToplevels(WaylandConnection& connection, zwlr_foreign_toplevel_manager_v1* manager, wl_seat* seat);
    static void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1* manager,
                           zwlr_foreign_toplevel_handle_v1* handle);
    static void onFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager);
    static void onTitle(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* title);
    static void onAppId(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* appId);
    static void onState(void* data, zwlr_foreign_toplevel_handle_v1* handle, wl_array* state);
    static void onDone(void* data, zwlr_foreign_toplevel_handle_v1* handle);
    static void onClosed(void* data, zwlr_foreign_toplevel_handle_v1* handle);

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_;
    wl_seat* seat_;  // the seat whose focus activation moves; nullptr when there is none
    // A list: the handles' listeners keep pointers to their entries.
    std::list<Entry> entries_;
    std::uint64_t nextNumber_ = 1;
    bool changed_ = false;  // since the last update
    bool failed_ = false;
};

}  // namespace quill
