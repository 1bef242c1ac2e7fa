#include "engine/status_hot_key_dispatcher.h"

#include <string>

#include "engine/sender.h"
#include "hotkeys/hot_key_text.h"

namespace quill {

StatusHotKeyDispatcher::StatusHotKeyDispatcher(TSenders& ASenders, StatusHotKeyHooks AHooks)
    : FSenders(ASenders), FHooks(std::move(AHooks)) {}

void StatusHotKeyDispatcher::HotKeyPressed(int AId, TSettingsIO_User& ASettings_User) {
    if (AId < 1 || !FSenders.Sending() || FInWMHotKey) return;
    const THotKeyDataList& list = FSenders.HotKeyData();
    if (static_cast<std::size_t>(AId) > list.size()) return;
    FInWMHotKey = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{FInWMHotKey};

    // Copied: events handled between the Groups may stop and start the engine, which
    // rebuilds the hot key list.
    const THotKeyData& hotKey = *list[static_cast<std::size_t>(AId - 1)];
    const std::string off = hotKey.FGroupsOff;
    const std::string exec = hotKey.FGroupsExec;
    const std::string on = hotKey.FGroupsOn;
    const bool toggle = hotKey.FToggle;
    const SoundCache sound = hotKey.FPlaySoundCache;
    const SoundCache toggleSound = hotKey.FTogglePlaySoundCache;

    bool toggled = false;
    ApplyGroupList(off, toggle, GroupListMode::TurnOff, toggled, ASettings_User);
    ApplyGroupList(exec, toggle, GroupListMode::Execute, toggled, ASettings_User);
    ApplyGroupList(on, toggle, GroupListMode::TurnOn, toggled, ASettings_User);
    // No fall-back from one sound to the other; the Play Sounds preference does not apply.
    const SoundCache& play = toggled ? toggleSound : sound;
    if (play) FSenders.GetPlatform().sound.playWav(play);
}

void StatusHotKeyDispatcher::ApplyGroupList(std::string_view AGroupIds, bool AToggle, GroupListMode AMode,
                                            bool& AToggled, TSettingsIO_User& ASettings_User) {
    std::string_view remaining = AGroupIds;
    while (!remaining.empty()) {
        if (FHooks.processPendingEvents) FHooks.processPendingEvents();
        const std::size_t separator = remaining.find(kGroupIdSeparator);
        ApplyToGroup(remaining.substr(0, separator), AToggle, AMode, AToggled, ASettings_User);
        remaining =
            separator == std::string_view::npos ? std::string_view{} : remaining.substr(separator + 1);
    }
}

void StatusHotKeyDispatcher::ApplyToGroup(std::string_view AID, bool AToggle, GroupListMode AMode,
                                          bool& AToggled, TSettingsIO_User& ASettings_User) {
    const int index = FSenders.IndexOfSender(AID);
    if (index < 0) return;
    TSender& sender = *FSenders.SendersList()[static_cast<std::size_t>(index)];
    if (AMode == GroupListMode::Execute) {
        sender.ActivateIfReady(ASettings_User, true);
        return;
    }
    const int target = AMode == GroupListMode::TurnOn ? 1 : 0;
    int status = target;
    const int profileIdx = sender.ProfileIdx();
    if (AToggle && sender.Profile().StatusOffOn() != FSenders.SendingStatus(profileIdx)) {
        status = 1 - target;
        AToggled = true;
    }
    FSenders.SetSendingStatus(profileIdx, status);
    if (FHooks.repaintStatusCell) FHooks.repaintStatusCell(profileIdx);
    sender.FCountStart = FSenders.GetPlatform().clock.tickCount();
}

}  // namespace quill
