#pragma once

// What a status hot key does while sending runs: turns its Turn Off Groups off, runs its
// Execute Groups once, turns its Turn On Groups on, then plays its sound. The owner calls it
// on its own thread for every press with an id from 1 (the system's, or one posted by an
// Action); the start/stop hot key (id 0) stays with the owner.

#include <functional>
#include <string_view>

#include "config/settings_user.h"
#include "engine/senders.h"

namespace quill {

struct StatusHotKeyHooks {
    // One pass of the owner's event loop until nothing is pending, so that the program stays
    // responsive during a long list.
    std::function<void()> processPendingEvents;
    // The run-time status of the Group at that index changed: repaint its Status cell.
    std::function<void(int profileIdx)> repaintStatusCell;
};

enum class GroupListMode { TurnOff, Execute, TurnOn };

class StatusHotKeyDispatcher {
public:
    StatusHotKeyDispatcher(TSenders& senders, StatusHotKeyHooks hooks);

    // Ignored unless sending runs and no other status hot key is being applied. Executed
    // Groups run here, on the caller's thread; an error in their condition escapes.
    void HotKeyPressed(int id, TSettingsIO_User& settingsUser);
    bool InWMHotKey() const { return inWMHotKey_; }

    // groupIds: Group IDs joined by U+0007. With toggle, a Group no longer at its configured
    // status is switched back instead, and toggled is set.
    void ApplyGroupList(std::string_view groupIds, bool toggle, GroupListMode mode, bool& toggled,
                        TSettingsIO_User& settingsUser);

private:
    void ApplyToGroup(std::string_view id, bool toggle, GroupListMode mode, bool& toggled,
                      TSettingsIO_User& settingsUser);

    TSenders& senders_;
    StatusHotKeyHooks hooks_;
    bool inWMHotKey_ = false;
};

}  // namespace quill
