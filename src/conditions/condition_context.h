#pragma once

// What a Group's screen condition needs from its owner: the platform services, a way to find
// the Send To window, and a way to ask the owner to stop sending and come to the front (posted,
// never waited for). How fresh the window is, is the owner's choice: the engine looks it up once
// for a Group's test and firing, anew after each wait (the target may come and go while it
// runs); a dialog hands the window it found for its tick.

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
