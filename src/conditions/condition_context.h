#pragma once

// What a Group's screen condition needs from its owner: the platform services, a way to find
// the Send To window (looked up anew for every read, since the target may come and go while
// the engine runs), and a way to ask the owner to stop sending and come to the front (posted,
// never waited for).

#include <functional>
#include <string>

#include "common/client_pixel.h"
#include "platform/platform.h"

namespace quill {

struct ConditionContext {
    Windows& windows;
    Screen& screen;
    Input& input;
    Sound& sound;
    std::function<PlacedWindow()> findSendToWindow;
    // reason: what went wrong, for an owner that has no window to bring forward.
    std::function<void(const std::string& reason)> requestStopAndBringToFront;
};

}  // namespace quill
