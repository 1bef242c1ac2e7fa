#pragma once

// One client connection to a Wayland compositor and the globals it offers. The parts of the
// native backend each bind what they use from it, so every listener is in place before the
// compositor's first events arrive.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_interface;

namespace quill {

class WaylandConnection {
public:
    // Connects to the compositor named by WAYLAND_DISPLAY (or `socket`, a name or a path);
    // nullptr when there is none to connect to.
    static std::unique_ptr<WaylandConnection> connect(const char* socket = nullptr);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return display_; }
    // Binds the first global of that interface at the lower of its version and maxVersion;
    // nullptr when the compositor does not offer it.
    void* bind(const wl_interface& interface, std::uint32_t maxVersion);
    // Sends every request and dispatches every event the compositor sent in answer; false once
    // the connection has failed.
    bool roundtrip();
    // Blocks for and dispatches the next events; false once the connection has failed.
    bool dispatch();
    // Dispatches the events that have come, without waiting for more; false once the connection
    // has failed.
    bool dispatchPending();

private:
    struct Global {
        std::uint32_t name;
        std::string interface;
        std::uint32_t version;
    };
    explicit WaylandConnection(wl_display* display);
    static void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                         std::uint32_t version);
    static void onGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    std::vector<Global> globals_;
};

}  // namespace quill
