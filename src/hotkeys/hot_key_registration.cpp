#include "hotkeys/hot_key_registration.h"

#include <algorithm>

#include "common/key_names.h"
#include "common/unicode_text.h"

namespace quill {

std::string HotKeyWarningText(std::string_view key, std::string_view reason) {
    std::string text;
    text.reserve(key.size() + reason.size() + 4);
    text.append("\"").append(key).append("\" - ").append(reason);
    return text;
}

std::optional<int> HotKeyRegistered::VirtualKeyOf(std::string_view key) {
    if (key.empty()) return 0;
    const int row = IndexOfKeyName(key);
    if (row >= 0) return static_cast<int>(KeyNameTable[static_cast<std::size_t>(row)].code);
    std::size_t pos = 0;
    const char32_t first = DecodeUtf8(key, pos);
    // A longer text that names no key would otherwise grab the key of its first letter.
    if (pos < key.size()) return std::nullopt;
    // The layout's shift state is dropped: "A" and "a" are the same key. No key gives 255.
    return input_.virtualKeyForChar(first) & 0xFF;
}

bool HotKeyRegistered::RegisterHotKeyItem(HotKeySink* window, bool shift, bool ctrl, HotKeyWarnings* report,
                                          int id, std::string_view key, bool alt) {
    if (!ValidId(id)) return false;
    bool& registered = registered_[static_cast<std::size_t>(id)];
    if (registered) return true;
    const int modifiers = (shift ? kHotShift : 0) | (ctrl ? kHotCtrl : 0) | (alt ? kHotAlt : 0);
    if (modifiers == 0 && key.empty()) return true;
    std::string reason;
    if (const std::optional<int> virtualKey = VirtualKeyOf(key)) {
        registered = system_.registerHotKey(window, id, modifiers, *virtualKey, reason);
    } else {
        reason = std::string(kUnknownKeyNameText);
    }
    if (!registered && report != nullptr) report->push_back(HotKeyWarningText(key, reason));
    return registered;
}

bool HotKeyRegistered::UnregisterHotKeyItem(HotKeySink* window, std::string_view key, int id,
                                            HotKeyWarnings* report) {
    if (!IsRegistered(id)) return true;
    std::string reason;
    const bool released = system_.unregisterHotKey(window, id, reason);
    if (released) {
        registered_[static_cast<std::size_t>(id)] = false;
    } else if (report != nullptr) {
        report->push_back(HotKeyWarningText(key, reason));
    }
    return released;
}

void HotKeyRegistered::RegisterHotKeyList(HotKeySink* window, const THotKeyDataList& list,
                                          HotKeyWarnings* report) {
    const int count = std::min<int>(static_cast<int>(list.size()), kLastStatusHotKeyId);
    for (int p = 1; p <= count; ++p) {
        const THotKeyData& item = *list[static_cast<std::size_t>(p - 1)];
        RegisterHotKeyItem(window, item.isShift_, item.isCtrl_, report, p, item.hotKey_, item.isAlt_);
    }
}

void HotKeyRegistered::UnregisterHotKeyList(HotKeySink* window, const THotKeyDataList& list,
                                            HotKeyWarnings* report) {
    const int count = std::min<int>(static_cast<int>(list.size()), kLastStatusHotKeyId);
    for (int p = 1; p <= count; ++p) {
        UnregisterHotKeyItem(window, list[static_cast<std::size_t>(p - 1)]->hotKey_, p, report);
    }
}

ReregisterResult HotKeyRegistered::ReregisterHotKeyItem(HotKeySink* window, bool shift, bool ctrl, bool alt,
                                                        std::string_view key, int id,
                                                        HotKeyWarnings& report) {
    if (!UnregisterHotKeyItem(window, key, id, &report)) return rrOldStillHeld;
    return RegisterHotKeyItem(window, shift, ctrl, &report, id, key, alt) ? rrRegistered : rrNowUnregistered;
}

}  // namespace quill
