#pragma once

// sway's IPC socket: the window tree with the geometry the Wayland protocols do not give, and
// sway's commands. Each request waits for its reply on the caller's thread; one thread at a
// time may use a connection.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace quill {

struct SwayView {               // one window (leaf con or floating con) of sway's tree
    std::int64_t conId = 0;     // sway's con id: increases with creation order
    std::string title;          // "name"
    std::string appId;          // "app_id" (native) or "" (X11: see windowClass)
    std::string shell;          // "xdg_shell" or "xwayland"
    std::string windowClass;    // "window_properties" "class" of an xwayland view, else ""
    std::uint32_t xWindow = 0;  // "window": the X window id of an xwayland view, else 0
    Rect content;               // the client area on the output, in output coordinates
    bool focused = false;
    bool visible = false;
};

class SwayIpc {
public:
    // nullptr when $SWAYSOCK is unset or the socket does not answer.
    static std::unique_ptr<SwayIpc> connect();
    // Over a connected stream socket, which it takes over (the tests hand one end of a pair).
    explicit SwayIpc(int socket);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // The views of the tree, depth first (tiling then floating per workspace); empty on failure.
    std::vector<SwayView> views();
    // Runs a sway command ("[con_id=5] focus"); false with `error` set when sway refuses it.
    bool command(const std::string& command, std::string& error);

    // Subscribes the connection to sway's events (a JSON list of their names); from then on it
    // carries events, so make no more requests on it.
    bool subscribe(const std::string& events);
    // The socket: readable when events have come.
    int descriptor() const { return socket_; }
    // The payloads of the events of that type that have come, without waiting for more.
    std::vector<std::string> takeEvents(std::uint32_t type);
    // Drops the events that have come, without waiting for more: how many there were; nullopt
    // once sway has hung up or sent what cannot be framed.
    std::optional<std::size_t> dropEvents();

    // Message types of the protocol.
    static constexpr std::uint32_t kRunCommand = 0;
    static constexpr std::uint32_t kSubscribe = 2;
    static constexpr std::uint32_t kGetTree = 4;
    static constexpr std::uint32_t kGetVersion = 7;
    static constexpr std::uint32_t kGetConfig = 9;
    static constexpr std::uint32_t kBindingEvent = 0x80000005;

    // Sends one message and returns the payload of its reply; nullopt when the reply is missing,
    // malformed or too large. A reply out of step with its request closes the connection, since
    // every later reply would be read out of step too.
    std::optional<std::string> request(std::uint32_t type, const std::string& payload);

private:
    void close();
    // Reads what has come on the socket and hands each whole event to `take`; false on a
    // hang-up or bytes out of step.
    bool receiveEvents(const std::function<void(std::uint32_t type, std::string&& payload)>& take);

    int socket_;
    std::string eventBytes_;  // of events not yet taken
};

}  // namespace quill
