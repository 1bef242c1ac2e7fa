#include "hotkeys/hot_key_data.h"

#include <filesystem>
#include <fstream>

#include "common/unicode_text.h"

namespace quill {

SoundCache LoadSoundCache(const std::string& APath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(APath, ec)) return nullptr;
    std::ifstream in(APath, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size < 0) return nullptr;
    auto cache = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(cache->data()), size)) return nullptr;
    return cache;
}

THotKeyData::THotKeyData(const THotKeyDataList* AList, std::string ADescription, bool AIsShift, bool AIsCtrl,
                         bool AIsAlt, std::string AHotKey, std::string AGroupsOff, std::string AGroupsExec,
                         std::string AGroupsOn, std::string APlaySound, std::string ATogglePlaySound,
                         bool AToggle)
    : FDescription(std::move(ADescription)),
      FIsShift(AIsShift),
      FIsCtrl(AIsCtrl),
      FIsAlt(AIsAlt),
      FHotKey(std::move(AHotKey)),
      FGroupsOff(std::move(AGroupsOff)),
      FGroupsExec(std::move(AGroupsExec)),
      FGroupsOn(std::move(AGroupsOn)),
      FList(AList),
      FPlaySound(std::move(APlaySound)),
      FTogglePlaySound(std::move(ATogglePlaySound)),
      FToggle(AToggle) {
    if (!FPlaySound.empty()) FPlaySoundCache = LoadSoundCache(FPlaySound);
    if (!FTogglePlaySound.empty()) FTogglePlaySoundCache = LoadSoundCache(FTogglePlaySound);
}

std::string THotKeyData::GetDescription(bool AForHotKeysDlg) const {
    std::string description = FDescription;
    if (TrimBlanks(description).empty()) {
        int position = 0;
        if (FList) {
            for (std::size_t i = 0; i < FList->size(); ++i) {
                if ((*FList)[i].get() == this) position = static_cast<int>(i) + 1;
            }
        }
        description = std::to_string(position) + " - Untitled Hot Key";
    }
    return AForHotKeysDlg ? description : "Hot Key:" + description;
}

}  // namespace quill
