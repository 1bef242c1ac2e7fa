#include "engine/action_send.h"

#include "common/key_names.h"
#include "common/unicode_text.h"
#include "conditions/rounding.h"
#include "engine/code_press.h"
#include "engine/sender.h"
#include "engine/senders.h"

namespace quill {

int ActionModifiers(const TSettingsIO_UserKeySend& keySend) {
    return (keySend.Shift() ? kModShift : 0) | (keySend.Alt() ? kModAlt : 0) |
           (keySend.Ctrl() ? kModCtrl : 0);
}

void SendKeys(const TSettingsIO_UserKeySend& keySend, WindowId window, int profileIdx, TSender& sender,
              TSettingsIO_User& settingsUser) {
    const ActionSend action{keySend, window, profileIdx, sender, settingsUser, ActionModifiers(keySend)};
    const std::string& keys = keySend.Keys();
    TSenders& senders = sender.Owner();

    const THotKeyDataList& hotKeys = senders.HotKeyData();
    for (std::size_t p = 0; p < hotKeys.size(); ++p) {
        if (hotKeys[p]->GetDescription(false) == keys) {
            SendCode(action, (static_cast<std::uint32_t>(p + 1) << 16) | kCodeStatusHotKey);
            return;
        }
    }
    const auto& profiles = settingsUser.Profiles();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (SameTextIgnoringCase(profiles[i]->GetDescription(true), keys)) {
            SendCode(action, (static_cast<std::uint32_t>(i) << 16) | kCodeExecuteGroup);
            return;
        }
    }
    const int row = IndexOfKeyName(std::string_view(keys));
    if (row >= 0) {
        SendCode(action, KeyNameTable[static_cast<std::size_t>(row)].code);
        return;
    }
    Input& input = senders.GetPlatform().input;
    std::size_t pos = 0;
    while (pos < keys.size()) {
        if (senders.IsSendingStopped(profileIdx)) return;
        const char32_t ch = DecodeUtf8(keys, pos);
        // Only the Action's own modifiers are held: "A" and "a" press the same key.
        SendCode(action, static_cast<std::uint32_t>(input.virtualKeyForChar(ch) & 0xFF));
    }
}

void SendCode(const ActionSend& action, std::uint32_t code) {
    if (action.window == kNoWindow) return;
    TSenders& senders = action.sender.Owner();
    const TSettingsIO_UserKeySend& keySend = action.keySend;

    Point point{};
    if (IsMouseButtonCode(code)) {
        Windows& windows = senders.GetPlatform().windows;
        const Rect client = windows.clientRect(action.window).value_or(Rect{});
        const Point clientPoint{
            static_cast<int>(RoundHalfEven(client.width() / 100.0 * keySend.XCoordClient())),
            static_cast<int>(RoundHalfEven(client.height() / 100.0 * keySend.YCoordClient()))};
        point = windows.clientToScreen(action.window, clientPoint);
        if (keySend.XCoordScreen() == -1) point.x = -1;
        if (keySend.YCoordScreen() == -1) point.y = -1;
    }
    if (keySend.PreDelay() != 0) {
        senders.Wait(static_cast<std::uint32_t>(keySend.PreDelay()), action.profileIdx);
    }
    senders.Host().actionSent(code, action.modifiers);
    SendKey(action.settings,
            KeyPress{action.window, code, keySend.PlaySoundCache(), action.sender, keySend.GetSendMethod(),
                     action.profileIdx, point, keySend.Duration(), action.modifiers});
    if (keySend.Delay() != 0) senders.Wait(static_cast<std::uint32_t>(keySend.Delay()), action.profileIdx);
}

}  // namespace quill
