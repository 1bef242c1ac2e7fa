#include "engine/still_wait.h"

#include <algorithm>

#include "engine/sender.h"
#include "engine/senders.h"

namespace quill {
namespace {

// Time left of a period that began at `since`, as the readiness test counts it.
std::uint32_t TimeLeft(std::int32_t period, std::uint32_t since, std::uint32_t now) {
    const auto elapsed = static_cast<std::uint32_t>(now - since);
    const auto length = static_cast<std::uint32_t>(period);
    return elapsed >= length ? 0 : length - elapsed;
}

}  // namespace

std::optional<std::uint32_t> StillWaitTime(const TSenders& senders, const TSettingsIO_User& settingsUser,
                                           std::uint32_t now) {
    if (senders.Settings_Quillane().InternalDelay() != 0) return std::nullopt;
    // A random delay below 1 is always 0.
    if (settingsUser.DelayBetweenGroups() &&
        settingsUser.GroupDelay() > (settingsUser.DelayBetweenGroupsRandom() ? 1 : 0))
        return std::nullopt;
    std::uint32_t wait = kLongestStillMs;
    for (const auto& sender : senders.SendersList()) {
        if (senders.SendingStatus(sender->ProfileIdx()) == 0) continue;
        const TSettingsIO_UserProfile& group = sender->Profile();
        switch (group.ActivateOn()) {
            case aoInterval:
                wait = std::min(wait, TimeLeft(group.Frequency(), sender->countStart_.load(), now));
                break;
            case aoIdle:
                wait = std::min(wait, TimeLeft(group.Idle(), senders.idleCount_.load(), now));
                break;
            case aoPelColor:
            case aoAreaScan:
                break;
            case aoAlways:
                return std::nullopt;
        }
    }
    if (wait == 0) return std::nullopt;
    return wait;
}

}  // namespace quill
