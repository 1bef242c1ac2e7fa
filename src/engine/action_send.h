#pragma once

// Performing one Action: its Keys text becomes one or more codes, each pressed in the Send To
// window with the Action's timing.

#include <cstdint>

#include "config/settings_user.h"
#include "platform/platform.h"

namespace quill {

class TSender;

// One Action being performed, as its codes are sent.
struct ActionSend {
    const TSettingsIO_UserKeySend& keySend;
    WindowId window;  // none: nothing is sent
    int profileIdx;   // -1 for a Group run on demand
    TSender& sender;
    TSettingsIO_User& settings;
    int modifiers;  // 1 Shift, 2 Alt, 4 Ctrl
};

// Keys naming a status hot key, a Group, a key of the name table, or else literal text typed
// character by character.
void SendKeys(const TSettingsIO_UserKeySend& keySend, WindowId window, int profileIdx, TSender& sender,
              TSettingsIO_User& settingsUser);
// One code: the pre-delay, the owner's notification, the press, the delay.
void SendCode(const ActionSend& action, std::uint32_t code);

// The modifier bits of an Action.
int ActionModifiers(const TSettingsIO_UserKeySend& keySend);

}  // namespace quill
