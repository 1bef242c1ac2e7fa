#include "hotkeys/hot_key_data.h"

#include <filesystem>
#include <fstream>

#include "common/unicode_text.h"

namespace quill {

SoundCache LoadSoundCache(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size < 0) return nullptr;
    auto cache = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(cache->data()), size)) return nullptr;
    return cache;
}

THotKeyData::THotKeyData(const THotKeyDataList* list, std::string description, bool isShift, bool isCtrl,
                         bool isAlt, std::string hotKey, std::string groupsOff, std::string groupsExec,
                         std::string groupsOn, std::string playSound, std::string togglePlaySound,
                         bool toggle)
    : description_(std::move(description)),
      isShift_(isShift),
      isCtrl_(isCtrl),
      isAlt_(isAlt),
      hotKey_(std::move(hotKey)),
      groupsOff_(std::move(groupsOff)),
      groupsExec_(std::move(groupsExec)),
      groupsOn_(std::move(groupsOn)),
      list_(list),
      playSound_(std::move(playSound)),
      togglePlaySound_(std::move(togglePlaySound)),
      toggle_(toggle) {
    if (!playSound_.empty()) playSoundCache_ = LoadSoundCache(playSound_);
    if (!togglePlaySound_.empty()) togglePlaySoundCache_ = LoadSoundCache(togglePlaySound_);
}

std::string THotKeyData::GetDescription(bool forHotKeysDlg) const {
    std::string description = description_;
    if (TrimBlanks(description).empty()) {
        int position = 0;
        if (list_) {
            for (std::size_t i = 0; i < list_->size(); ++i) {
                if ((*list_)[i].get() == this) position = static_cast<int>(i) + 1;
            }
        }
        description = std::to_string(position) + " - Untitled Hot Key";
    }
    return forHotKeysDlg ? description : "Hot Key:" + description;
}

}  // namespace quill
