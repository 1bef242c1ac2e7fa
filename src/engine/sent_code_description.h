#pragma once

// How the notification panel names a code the engine is about to press; the GUI and the
// console runner show the same words.

#include <cstdint>
#include <string>

#include "config/settings_user.h"
#include "hotkeys/hot_key_data.h"
#include "platform/platform.h"

namespace quill {

// A status hot key by its wrapped description ("Hot Key:..."), a Group by its full one
// ("Group:..."), otherwise the key's name (what the layout types for it, with Shift when the
// modifiers hold Shift), "?" when that is empty, with "Shift+", "Ctrl+" and "Alt+" in front
// in that order. hotKeys is the hot key list of the run.
std::string DescribeSentCode(std::uint32_t code, int modifiers, const THotKeyDataList& hotKeys,
                             const TSettingsIO_User& settingsUser, Input& input);

}  // namespace quill
