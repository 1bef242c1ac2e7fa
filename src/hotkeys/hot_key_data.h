#pragma once

// One status hot key: a key combination that, while sending runs, turns Groups off, runs
// Groups once and turns Groups on, optionally playing a sound. A hot key is identified by its
// 1-based position in its list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quill {

class THotKeyData;
using THotKeyDataList = std::vector<std::unique_ptr<THotKeyData>>;
using SoundCache = std::shared_ptr<std::vector<std::uint8_t>>;

// The whole content of a wave file, or nullptr when it cannot be read (nothing is reported).
SoundCache LoadSoundCache(const std::string& path);

class THotKeyData {
public:
    // Stores every argument and loads the sound files that are named. list is the list the
    // caller will put the record in (not owned; used only to number an untitled hot key); the
    // constructor does not add the record to it.
    THotKeyData(const THotKeyDataList* list, std::string description, bool isShift, bool isCtrl, bool isAlt,
                std::string hotKey, std::string groupsOff, std::string groupsExec, std::string groupsOn,
                std::string playSound, std::string togglePlaySound, bool toggle);

    // The description, or "<position> - Untitled Hot Key" when it is blank; unless
    // forHotKeysDlg, wrapped as "Hot Key:<description>", the name Actions use.
    std::string GetDescription(bool forHotKeysDlg) const;

    std::string description_;
    bool isShift_;
    bool isCtrl_;
    bool isAlt_;
    std::string hotKey_;
    // Group-ID lists: IDs joined by U+0007, in the order they are applied.
    std::string groupsOff_;
    std::string groupsExec_;
    std::string groupsOn_;
    const THotKeyDataList* list_;
    std::string playSound_;
    std::string togglePlaySound_;
    // Loaded at creation only: changing the paths later does not reload them.
    SoundCache playSoundCache_;
    SoundCache togglePlaySoundCache_;
    bool toggle_;
};

// The object behind each entry of the hot key groups dialog's lists: the Group's ID.
class TGroupData {
public:
    explicit TGroupData(std::string guid) : guid_(std::move(guid)) {}

    std::string guid_;
};

}  // namespace quill
