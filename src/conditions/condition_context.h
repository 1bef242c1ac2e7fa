#pragma once

// What a Group's screen condition needs from its owner: the platform services, a way to find
// the Send To window (looked up anew for every read, since the target may come and go while
// the engine runs), and a way to ask the owner to stop sending and come to the front (posted,
// never waited for).

#include <functional>

#include "common/client_pixel.h"
#include "platform/platform.h"

namespace quill {

struct ConditionContext {
    Windows& windows;
    Screen& screen;
    Input& input;
    Sound& sound;
    std::function<PlacedWindow()> findSendToWindow;
    std::function<void()> requestStopAndBringToFront;
};

}  // namespace quill
