#include "engine/sender.h"

#include <algorithm>

#include "common/quill_error.h"
#include "engine/profile_on_timer.h"
#include "engine/senders.h"

namespace quill {

TSender::TSender(TSenders& owner, TSettingsIO_UserProfile& profile, int profileIdx)
    : countStart_(owner.GetPlatform().clock.tickCount()),
      owner_(owner),
      profile_(profile),
      profileIdx_(profileIdx) {
    if (profile_.Instant()) countStart_ -= static_cast<std::uint32_t>(profile_.Frequency());
    if (profile_.ActivateOn() == aoPelColor) {
        triggerPixels_ = std::make_unique<TriggerPixelCondition>(
            owner_.MakeConditionContext(), profile_.ColorExpression(), profile_.ColorExpressionManual(),
            profile_.ColorExpressionManualUse());
    }
}

TSender::~TSender() = default;

AreaScanCondition& TSender::UseAreaScan(std::string_view areaScanData) {
    try {
        areaScan_ = std::make_unique<AreaScanCondition>(owner_.MakeConditionContext(), areaScanData);
    } catch (const QuillError& e) {
        // A configuration has many Groups: the message says whose data is damaged.
        throw QuillError("Group \"" + profile_.GetDescription(false) + "\": " + e.what());
    }
    return *areaScan_;
}

bool TSender::Hold() {
    const std::thread::id me = std::this_thread::get_id();
    std::thread::id expected{};
    if (holder_.compare_exchange_strong(expected, me)) {
        holdDepth_ = 1;
        return true;
    }
    if (expected != me) return false;
    ++holdDepth_;
    return true;
}

void TSender::Release() {
    if (--holdDepth_ == 0) holder_.store(std::thread::id{});
}

void TSender::ActivateIfReady(TSettingsIO_User& settingsUser, bool executing) {
    if (!executing && owner_.SendingStatus(profileIdx_) == 0) return;
    if (!executing && settingsUser.DelayBetweenGroups()) {
        // Spent on every visit, before the test, whether or not the Group fires.
        const int delay = settingsUser.DelayBetweenGroupsRandom()
                              ? owner_.Random().Random(settingsUser.GroupDelay())
                              : settingsUser.GroupDelay();
        // A negative delay (stored or made outside the window) waits nothing, not 2^32 ms.
        owner_.Wait(static_cast<std::uint32_t>(std::max(delay, 0)), profileIdx_);
    }
    if (!Hold()) return;
    struct Releaser {
        TSender& s;
        ~Releaser() { s.Release(); }
    } releaser{*this};

    const TSenders::LookupScope sharedLookup(owner_);
    if (!IsReady()) return;
    ++owner_.firings_;
    Clock& clock = owner_.GetPlatform().clock;
    countStart_ = clock.tickCount();
    Profile_OnTimer(settingsUser, *this, executing ? -1 : profileIdx_);
    owner_.idleCount_ = clock.tickCount();
    // The worker, waiting for the screen, counts its times anew.
    owner_.WakeWorker();
}

bool TSender::IsReady() {
    PassReads& reads = owner_.Reads();
    // Only the worker's own reads are counted, and only it may look at them.
    if (!reads.recording()) return TestCondition();
    const std::size_t readsBefore = reads.readCount();
    const bool ready = TestCondition();
    // A screen test that read nothing (coordinates on no screen) hangs on what no drawing shows.
    if ((profile_.ActivateOn() == aoPelColor || profile_.ActivateOn() == aoAreaScan) &&
        reads.readCount() == readsBefore)
        reads.markUnwatched();
    return ready;
}

bool TSender::TestCondition() {
    const std::uint32_t now = owner_.GetPlatform().clock.tickCount();
    switch (profile_.ActivateOn()) {
        case aoInterval:
            return static_cast<std::uint32_t>(now - countStart_.load()) >=
                   static_cast<std::uint32_t>(profile_.Frequency());
        case aoPelColor:
            return triggerPixels_ && triggerPixels_->IsReady();
        case aoAlways:
            return true;
        case aoIdle:
            return static_cast<std::uint32_t>(now - owner_.idleCount_.load()) >=
                   static_cast<std::uint32_t>(profile_.Idle());
        case aoAreaScan:
            return areaScan_ && areaScan_->IsReady();
    }
    return false;
}

}  // namespace quill
