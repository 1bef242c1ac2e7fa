#include "hotkeys/hot_key_registration.h"

#include <algorithm>

#include "common/key_names.h"
#include "common/unicode_text.h"

namespace quill {

std::string HotKeyWarningText(std::string_view AKey, std::string_view AReason) {
    std::string text;
    text.reserve(AKey.size() + AReason.size() + 4);
    text.append("\"").append(AKey).append("\" - ").append(AReason);
    return text;
}

int HotKeyRegistered::VirtualKeyOf(std::string_view AKey) {
    if (AKey.empty()) return 0;
    const int row = IndexOfKeyName(AKey);
    if (row >= 0) return static_cast<int>(KeyNameTable[static_cast<std::size_t>(row)].code);
    std::size_t pos = 0;
    // The layout's shift state is dropped: "A" and "a" are the same key. No key gives 255.
    return FInput.virtualKeyForChar(DecodeUtf8(AKey, pos)) & 0xFF;
}

bool HotKeyRegistered::RegisterHotKeyItem(HotKeySink* AWindow, bool AShift, bool ACtrl,
                                          HotKeyWarnings* AReport, int AId, std::string_view AKey,
                                          bool AAlt) {
    if (!ValidId(AId)) return false;
    bool& registered = FRegistered[static_cast<std::size_t>(AId)];
    if (registered) return true;
    const int modifiers = (AShift ? kHotShift : 0) | (ACtrl ? kHotCtrl : 0) | (AAlt ? kHotAlt : 0);
    if (modifiers == 0 && AKey.empty()) return true;
    std::string reason;
    registered = FSystem.registerHotKey(AWindow, AId, modifiers, VirtualKeyOf(AKey), reason);
    if (!registered && AReport != nullptr) AReport->push_back(HotKeyWarningText(AKey, reason));
    return registered;
}

bool HotKeyRegistered::UnregisterHotKeyItem(HotKeySink* AWindow, std::string_view AKey, int AId,
                                            HotKeyWarnings* AReport) {
    if (!IsRegistered(AId)) return true;
    std::string reason;
    const bool released = FSystem.unregisterHotKey(AWindow, AId, reason);
    if (released) {
        FRegistered[static_cast<std::size_t>(AId)] = false;
    } else if (AReport != nullptr) {
        AReport->push_back(HotKeyWarningText(AKey, reason));
    }
    return released;
}

void HotKeyRegistered::RegisterHotKeyList(HotKeySink* AWindow, const THotKeyDataList& AList,
                                          HotKeyWarnings* AReport) {
    const int count = std::min<int>(static_cast<int>(AList.size()), kLastStatusHotKeyId);
    for (int p = 1; p <= count; ++p) {
        const THotKeyData& item = *AList[static_cast<std::size_t>(p - 1)];
        RegisterHotKeyItem(AWindow, item.FIsShift, item.FIsCtrl, AReport, p, item.FHotKey, item.FIsAlt);
    }
}

void HotKeyRegistered::UnregisterHotKeyList(HotKeySink* AWindow, const THotKeyDataList& AList,
                                            HotKeyWarnings* AReport) {
    const int count = std::min<int>(static_cast<int>(AList.size()), kLastStatusHotKeyId);
    for (int p = 1; p <= count; ++p) {
        UnregisterHotKeyItem(AWindow, AList[static_cast<std::size_t>(p - 1)]->FHotKey, p, AReport);
    }
}

ReregisterResult HotKeyRegistered::ReregisterHotKeyItem(HotKeySink* AWindow, bool AShift, bool ACtrl,
                                                        bool AAlt, std::string_view AKey, int AId,
                                                        HotKeyWarnings& AReport) {
    if (!UnregisterHotKeyItem(AWindow, AKey, AId, &AReport)) return rrOldStillHeld;
    return RegisterHotKeyItem(AWindow, AShift, ACtrl, &AReport, AId, AKey, AAlt) ? rrRegistered
                                                                                 : rrNowUnregistered;
}

}  // namespace quill
