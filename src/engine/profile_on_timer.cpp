#include "engine/profile_on_timer.h"

#include "common/quill_error.h"
#include "engine/action_send.h"
#include "engine/sender.h"
#include "engine/senders.h"

namespace quill {
namespace {

class ReentryGuard {
public:
    explicit ReentryGuard(std::atomic<bool>& flag) : flag_(flag), taken_(!flag.exchange(true)) {}
    ~ReentryGuard() {
        if (taken_) flag_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool Taken() const { return taken_; }

private:
    std::atomic<bool>& flag_;
    bool taken_;
};

void RunActions(TSettingsIO_User& settingsUser, TSender& sender, int profileIdx) {
    TSenders& senders = sender.Owner();
    if (senders.FindSendTo(false) == kNoWindow) {
        // Never shown: the owner stops without a message.
        if (senders.Settings_Quillane().StopOnNoSendTo()) throw QuillError("Send To window not found");
        return;
    }
    const std::string& groupId = sender.Profile().ID();
    const std::size_t count = settingsUser.KeySends().size();
    for (std::size_t j = 0; j < count && j < settingsUser.KeySends().size(); ++j) {
        if (senders.IsSendingStopped(profileIdx)) break;
        const TSettingsIO_UserKeySend& keySend = *settingsUser.KeySends()[j];
        if (keySend.ID() != groupId || !keySend.Active() || keySend.Keys().empty()) continue;
        const WindowId target = senders.FindSendTo(keySend.GetSendMethod() == 3);
        // Input synthesis goes to whatever is in front: the owner tells why nothing is sent.
        if (target == kNoWindow && keySend.GetSendMethod() == 3) senders.Host().waitingForActiveWindow();
        SendKeys(keySend, target, profileIdx, sender, settingsUser);
    }
}

}  // namespace

void Profile_OnTimer(TSettingsIO_User& settingsUser, TSender& sender, int profileIdx) {
    ReentryGuard reentry(sender.Profile().ReentryFlag());
    if (!reentry.Taken()) return;
    try {
        RunActions(settingsUser, sender, profileIdx);
    } catch (const std::exception& error) {
        sender.Owner().Host().requestStop(false, error.what());
    }
}

}  // namespace quill
