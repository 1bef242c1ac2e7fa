#include "engine/status_hot_key_dispatcher.h"

#include <string>

#include "engine/sender.h"
#include "hotkeys/hot_key_text.h"

namespace quill {

StatusHotKeyDispatcher::StatusHotKeyDispatcher(TSenders& senders, StatusHotKeyHooks hooks)
    : senders_(senders), hooks_(std::move(hooks)) {}

void StatusHotKeyDispatcher::HotKeyPressed(int id, TSettingsIO_User& settingsUser) {
    if (id < 1 || !senders_.Sending() || inWMHotKey_) return;
    const THotKeyDataList& list = senders_.HotKeyData();
    if (static_cast<std::size_t>(id) > list.size()) return;
    inWMHotKey_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{inWMHotKey_};

    // Copied: events handled between the Groups may stop and start the engine, which
    // rebuilds the hot key list.
    const THotKeyData& hotKey = *list[static_cast<std::size_t>(id - 1)];
    const std::string off = hotKey.groupsOff_;
    const std::string exec = hotKey.groupsExec_;
    const std::string on = hotKey.groupsOn_;
    const bool toggle = hotKey.toggle_;
    const SoundCache sound = hotKey.playSoundCache_;
    const SoundCache toggleSound = hotKey.togglePlaySoundCache_;

    bool toggled = false;
    ApplyGroupList(off, toggle, GroupListMode::TurnOff, toggled, settingsUser);
    ApplyGroupList(exec, toggle, GroupListMode::Execute, toggled, settingsUser);
    ApplyGroupList(on, toggle, GroupListMode::TurnOn, toggled, settingsUser);
    // No fall-back from one sound to the other; the Play Sounds preference does not apply.
    const SoundCache& play = toggled ? toggleSound : sound;
    if (play) senders_.GetPlatform().sound.playWav(play);
}

void StatusHotKeyDispatcher::ApplyGroupList(std::string_view groupIds, bool toggle, GroupListMode mode,
                                            bool& isToggled, TSettingsIO_User& settingsUser) {
    std::string_view remaining = groupIds;
    while (!remaining.empty()) {
        if (hooks_.processPendingEvents) hooks_.processPendingEvents();
        const std::size_t separator = remaining.find(kGroupIdSeparator);
        ApplyToGroup(remaining.substr(0, separator), toggle, mode, isToggled, settingsUser);
        remaining =
            separator == std::string_view::npos ? std::string_view{} : remaining.substr(separator + 1);
    }
}

void StatusHotKeyDispatcher::ApplyToGroup(std::string_view id, bool toggle, GroupListMode mode,
                                          bool& isToggled, TSettingsIO_User& settingsUser) {
    const int index = senders_.IndexOfSender(id);
    if (index < 0) return;
    TSender& sender = *senders_.SendersList()[static_cast<std::size_t>(index)];
    if (mode == GroupListMode::Execute) {
        sender.ActivateIfReady(settingsUser, true);
        return;
    }
    const int target = mode == GroupListMode::TurnOn ? 1 : 0;
    int status = target;
    const int profileIdx = sender.ProfileIdx();
    if (toggle && sender.Profile().StatusOffOn() != senders_.SendingStatus(profileIdx)) {
        status = 1 - target;
        isToggled = true;
    }
    senders_.SetSendingStatus(profileIdx, status);
    if (hooks_.repaintStatusCell) hooks_.repaintStatusCell(profileIdx);
    sender.countStart_ = senders_.GetPlatform().clock.tickCount();
}

}  // namespace quill
