#pragma once

// Registering global hot keys with the system, shared by the main window (start/stop and the
// status hot keys) and the dialogs. The table remembers which ids this program holds now,
// whichever window holds them, so that nothing is registered twice or released when it was
// never held. Used on the owner's thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hotkeys/hot_key_data.h"
#include "platform/platform.h"

namespace quill {

// Warnings of refused calls, for the caller to show one by one; a null report is silent.
using HotKeyWarnings = std::vector<std::string>;

// Results of ReregisterHotKeyItem.
enum ReregisterResult : int {
    rrRegistered = 0,       // the new combination holds
    rrNowUnregistered = 1,  // the old one was released and the new one refused
    rrOldStillHeld = 2,     // the old one could not be released; it is still in force
};

class HotKeyRegistered {
public:
    static constexpr int kIdCount = 256;
    // Status hot keys use the ids 1 to this; 255 belongs to the trigger pixels dialog.
    static constexpr int kLastStatusHotKeyId = 254;

    HotKeyRegistered(HotKeys& system, Input& input) : system_(system), input_(input) {}
    HotKeyRegistered(const HotKeyRegistered&) = delete;
    HotKeyRegistered& operator=(const HotKeyRegistered&) = delete;

    bool IsRegistered(int id) const { return ValidId(id) && registered_[static_cast<std::size_t>(id)]; }

    // True when the id is held afterwards or there is nothing to register (no modifier, no key).
    bool RegisterHotKeyItem(HotKeySink* window, bool shift, bool ctrl, HotKeyWarnings* report, int id,
                            std::string_view key, bool alt);
    bool UnregisterHotKeyItem(HotKeySink* window, std::string_view key, int id, HotKeyWarnings* report);
    // Every item is tried under its position from 1; a refusal does not stop the others.
    void RegisterHotKeyList(HotKeySink* window, const THotKeyDataList& list, HotKeyWarnings* report);
    void UnregisterHotKeyList(HotKeySink* window, const THotKeyDataList& list, HotKeyWarnings* report);
    ReregisterResult ReregisterHotKeyItem(HotKeySink* window, bool shift, bool ctrl, bool alt,
                                          std::string_view key, int id, HotKeyWarnings& report);

private:
    static bool ValidId(int id) { return id >= 0 && id < kIdCount; }
    // Nothing for a text of more than one character that is no key name.
    std::optional<int> VirtualKeyOf(std::string_view key);

    HotKeys& system_;
    Input& input_;
    std::array<bool, kIdCount> registered_{};
};

// The reason given for a key text that names no key.
inline constexpr std::string_view kUnknownKeyNameText = "No key has this name.";

// The warning for a refused call: the key text and the system's reason.
std::string HotKeyWarningText(std::string_view key, std::string_view reason);

}  // namespace quill
