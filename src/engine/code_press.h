#pragma once

// Pressing one code in the target window by an Action's method: 1 posts events to the window,
// 2 posts them and waits for the target, 3 injects system input. Whatever ends a hold early
// (a stop, the Group turned off, an error), every key and button sent down is sent up again.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/settings_user.h"
#include "platform/platform.h"

namespace quill {

class TSender;

struct KeyPress {
    WindowId window;
    std::uint32_t code;
    std::shared_ptr<const std::vector<std::uint8_t>> soundCache;  // null: the default beep
    TSender& sender;
    int method;
    int profileIdx;
    Point point;  // mouse buttons: the screen point; -1 in a coordinate means "none given"
    int duration;
    int modifiers;
};

inline bool IsMouseButtonCode(std::uint32_t keyCode) {
    return keyCode == kLeftButton || keyCode == kRightButton || keyCode == kMiddleButton;
}

void SendKey(TSettingsIO_User& settingsUser, const KeyPress& press);

}  // namespace quill
