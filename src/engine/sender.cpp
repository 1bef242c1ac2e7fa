#include "engine/sender.h"

#include "engine/profile_on_timer.h"
#include "engine/senders.h"

namespace quill {

TSender::TSender(TSenders& AOwner, TSettingsIO_UserProfile& AProfile, int AProfileIdx)
    : FCountStart(AOwner.GetPlatform().clock.tickCount()),
      FOwner(AOwner),
      FProfile(AProfile),
      FProfileIdx(AProfileIdx) {
    if (FProfile.Instant()) FCountStart -= static_cast<std::uint32_t>(FProfile.Frequency());
    if (FProfile.ActivateOn() == aoPelColor) {
        FTriggerPixels = std::make_unique<TriggerPixelCondition>(
            FOwner.MakeConditionContext(), FProfile.ColorExpression(), FProfile.ColorExpressionManual(),
            FProfile.ColorExpressionManualUse());
    }
}

TSender::~TSender() = default;

AreaScanCondition& TSender::UseAreaScan(std::string_view AAreaScanData) {
    FAreaScan = std::make_unique<AreaScanCondition>(FOwner.MakeConditionContext(), AAreaScanData);
    return *FAreaScan;
}

bool TSender::Hold() {
    const std::thread::id me = std::this_thread::get_id();
    std::thread::id expected{};
    if (FHolder.compare_exchange_strong(expected, me)) {
        FHoldDepth = 1;
        return true;
    }
    if (expected != me) return false;
    ++FHoldDepth;
    return true;
}

void TSender::Release() {
    if (--FHoldDepth == 0) FHolder.store(std::thread::id{});
}

void TSender::ActivateIfReady(TSettingsIO_User& ASettings_User, bool AExecuting) {
    if (!AExecuting && FOwner.SendingStatus(FProfileIdx) == 0) return;
    if (!AExecuting && ASettings_User.DelayBetweenGroups()) {
        // Spent on every visit, before the test, whether or not the Group fires.
        const int delay = ASettings_User.DelayBetweenGroupsRandom()
                              ? FOwner.Random().Random(ASettings_User.GroupDelay())
                              : ASettings_User.GroupDelay();
        FOwner.Wait(static_cast<std::uint32_t>(delay), FProfileIdx);
    }
    if (!Hold()) return;
    struct Releaser {
        TSender& s;
        ~Releaser() { s.Release(); }
    } releaser{*this};

    if (!IsReady()) return;
    Clock& clock = FOwner.GetPlatform().clock;
    FCountStart = clock.tickCount();
    Profile_OnTimer(ASettings_User, *this, AExecuting ? -1 : FProfileIdx);
    FOwner.FIdleCount = clock.tickCount();
}

bool TSender::IsReady() {
    const std::uint32_t now = FOwner.GetPlatform().clock.tickCount();
    switch (FProfile.ActivateOn()) {
        case aoInterval:
            return static_cast<std::uint32_t>(now - FCountStart.load()) >=
                   static_cast<std::uint32_t>(FProfile.Frequency());
        case aoPelColor:
            return FTriggerPixels && FTriggerPixels->IsReady();
        case aoAlways:
            return true;
        case aoIdle:
            return static_cast<std::uint32_t>(now - FOwner.FIdleCount.load()) >=
                   static_cast<std::uint32_t>(FProfile.Idle());
        case aoAreaScan:
            return FAreaScan && FAreaScan->IsReady();
    }
    return false;
}

}  // namespace quill
