#include "engine/profile_on_timer.h"

#include "common/quill_error.h"
#include "engine/send_keys.h"
#include "engine/sender.h"
#include "engine/senders.h"

namespace quill {
namespace {

class ReentryGuard {
public:
    explicit ReentryGuard(std::atomic<bool>& AFlag) : FFlag(AFlag), FTaken(!AFlag.exchange(true)) {}
    ~ReentryGuard() {
        if (FTaken) FFlag = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool Taken() const { return FTaken; }

private:
    std::atomic<bool>& FFlag;
    bool FTaken;
};

void RunActions(TSettingsIO_User& ASettings_User, TSender& ASender, int AProfileIdx) {
    TSenders& senders = ASender.Owner();
    if (senders.FindSendTo(false) == kNoWindow) {
        // Never shown: the owner stops without a message.
        if (senders.Settings_Quillane().StopOnNoSendTo()) throw QuillError("Send To window not found");
        return;
    }
    const std::string& groupId = ASender.Profile().ID();
    const std::size_t count = ASettings_User.KeySends().size();
    for (std::size_t j = 0; j < count && j < ASettings_User.KeySends().size(); ++j) {
        if (senders.IsSendingStopped(AProfileIdx)) break;
        const TSettingsIO_UserKeySend& keySend = *ASettings_User.KeySends()[j];
        if (keySend.ID() != groupId || !keySend.Active() || keySend.Keys().empty()) continue;
        const WindowId target = senders.FindSendTo(keySend.GetSendMethod() == 3);
        SendKeys(keySend, target, AProfileIdx, ASender, ASettings_User);
    }
}

}  // namespace

void Profile_OnTimer(TSettingsIO_User& ASettings_User, TSender& ASender, int AProfileIdx) {
    ReentryGuard reentry(ASender.Profile().ReentryFlag());
    if (!reentry.Taken()) return;
    try {
        RunActions(ASettings_User, ASender, AProfileIdx);
    } catch (...) {
        ASender.Owner().Host().requestStop(false);
    }
}

}  // namespace quill
