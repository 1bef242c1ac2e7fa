#include "engine/sent_code_description.h"

#include "common/key_names.h"

namespace quill {

std::string DescribeSentCode(std::uint32_t ACode, int AModifiers, const THotKeyDataList& AHotKeys,
                             const TSettingsIO_User& ASettings_User, Input& AInput) {
    const std::uint32_t number = ACode >> 16;
    switch (ACode & 0xFFFF) {
        case kCodeStatusHotKey:
            if (number >= 1 && number <= AHotKeys.size()) return AHotKeys[number - 1]->GetDescription(false);
            return "?";
        case kCodeExecuteGroup:
            if (number < ASettings_User.Profiles().size()) {
                return ASettings_User.Profiles()[number]->GetDescription(true);
            }
            return "?";
        default:
            break;
    }
    std::string text = GetKeyName(static_cast<int>(ACode), (AModifiers & kModShift) != 0, AInput);
    if (text.empty()) text.push_back('?');
    // Shift+Ctrl+Alt+ in front, in that order.
    std::string prefix;
    if (AModifiers & kModShift) prefix.append("Shift+");
    if (AModifiers & kModCtrl) prefix.append("Ctrl+");
    if (AModifiers & kModAlt) prefix.append("Alt+");
    return prefix.append(text);
}

}  // namespace quill
