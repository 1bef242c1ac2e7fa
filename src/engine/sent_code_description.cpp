#include "engine/sent_code_description.h"

#include "common/key_names.h"

namespace quill {

std::string DescribeSentCode(std::uint32_t code, int modifiers, const THotKeyDataList& hotKeys,
                             const TSettingsIO_User& settingsUser, Input& input) {
    const std::uint32_t number = code >> 16;
    switch (code & 0xFFFF) {
        case kCodeStatusHotKey:
            if (number >= 1 && number <= hotKeys.size()) return hotKeys[number - 1]->GetDescription(false);
            return "?";
        case kCodeExecuteGroup:
            if (number < settingsUser.Profiles().size()) {
                return settingsUser.Profiles()[number]->GetDescription(true);
            }
            return "?";
        default:
            break;
    }
    std::string text = GetKeyName(static_cast<int>(code), (modifiers & kModShift) != 0, input);
    if (text.empty()) text.push_back('?');
    // Shift+Ctrl+Alt+ in front, in that order.
    std::string prefix;
    if (modifiers & kModShift) prefix.append("Shift+");
    if (modifiers & kModCtrl) prefix.append("Ctrl+");
    if (modifiers & kModAlt) prefix.append("Alt+");
    return prefix.append(text);
}

}  // namespace quill
