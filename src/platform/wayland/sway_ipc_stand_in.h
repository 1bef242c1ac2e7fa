#pragma once

// Stands in for the sway IPC client and the keyboard's virtual keys being written on another
// branch, with the same interface, until that branch lands.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace quill {

class WlrKeyboard;

struct SwayView {
    std::int64_t conId = 0;
    std::string title;
    std::string appId;
    std::string shell;
    std::uint32_t xWindow = 0;
    Rect content;
    bool focused = false;
    bool visible = false;
};

class SwayIpc {
public:
    static std::unique_ptr<SwayIpc> connect();
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    std::vector<SwayView> views();
    bool command(const std::string& command, std::string& error);

private:
    explicit SwayIpc(int fd) : fd_(fd) {}
    bool request(std::uint32_t type, const std::string& payload, std::string& reply);
    int fd_;
};

// WlrKeyboard::virtualKey: a few keys only.
bool PressVirtualKey(WlrKeyboard& keyboard, int virtualKey, bool up);

}  // namespace quill
