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
SoundCache LoadSoundCache(const std::string& APath);

class THotKeyData {
public:
    // Stores every argument and loads the sound files that are named. AList is the list the
    // caller will put the record in (not owned; used only to number an untitled hot key); the
    // constructor does not add the record to it.
    THotKeyData(const THotKeyDataList* AList, std::string ADescription, bool AIsShift, bool AIsCtrl,
                bool AIsAlt, std::string AHotKey, std::string AGroupsOff, std::string AGroupsExec,
                std::string AGroupsOn, std::string APlaySound, std::string ATogglePlaySound, bool AToggle);

    // The description, or "<position> - Untitled Hot Key" when it is blank; unless
    // AForHotKeysDlg, wrapped as "Hot Key:<description>", the name Actions use.
    std::string GetDescription(bool AForHotKeysDlg) const;

    std::string FDescription;
    bool FIsShift;
    bool FIsCtrl;
    bool FIsAlt;
    std::string FHotKey;
    // Group-ID lists: IDs joined by U+0007, in the order they are applied.
    std::string FGroupsOff;
    std::string FGroupsExec;
    std::string FGroupsOn;
    const THotKeyDataList* FList;
    std::string FPlaySound;
    std::string FTogglePlaySound;
    // Loaded at creation only: changing the paths later does not reload them.
    SoundCache FPlaySoundCache;
    SoundCache FTogglePlaySoundCache;
    bool FToggle;
};

// The object behind each entry of the hot key groups dialog's lists: the Group's ID.
class TGroupData {
public:
    explicit TGroupData(std::string AGUID) : FGUID(std::move(AGUID)) {}

    std::string FGUID;
};

}  // namespace quill
