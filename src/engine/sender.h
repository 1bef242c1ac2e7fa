#pragma once

// A Group's runtime while the engine runs: its interval start, its screen condition, and the
// decision, at each visit, whether the Group fires.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

#include "conditions/area_scan_condition.h"
#include "conditions/trigger_pixel_condition.h"
#include "config/settings_user.h"
#include "platform/geometry.h"

namespace quill {

class TSenders;

class TSender {
public:
    // An Instant Group's first interval has already elapsed.
    TSender(TSenders& owner, TSettingsIO_UserProfile& profile, int profileIdx);
    ~TSender();
    TSender(const TSender&) = delete;
    TSender& operator=(const TSender&) = delete;

    // One visit. executing runs the Group on demand: its Off status and the delay between
    // Groups are ignored, its condition is not. Runs on the caller's thread; a Group busy on
    // another thread is left alone. A condition that cannot be evaluated throws.
    void ActivateIfReady(TSettingsIO_User& settingsUser, bool executing);
    bool IsReady();

    TSettingsIO_UserProfile& Profile() const { return profile_; }
    int ProfileIdx() const { return profileIdx_; }
    TSenders& Owner() const { return owner_; }

    // Decodes the area scan (QuillError when the text is malformed); done at Start.
    AreaScanCondition& UseAreaScan(std::string_view areaScanData);
    bool AreaScanUsed() const { return areaScan_ != nullptr; }
    // Where a mouse Action without a position of its own clicks, in client coordinates.
    Point AreaScanHitPoint() const { return areaScan_->HitPoint(); }

    // The start of the current interval; written by whichever thread fires or switches it.
    std::atomic<std::uint32_t> countStart_;

private:
    // A Group's test and Actions run on one thread at a time; the holding thread may enter
    // again (an Action that names its own Group).
    bool TestCondition();
    bool Hold();
    void Release();

    TSenders& owner_;
    TSettingsIO_UserProfile& profile_;
    int profileIdx_;
    std::unique_ptr<TriggerPixelCondition> triggerPixels_;
    std::unique_ptr<AreaScanCondition> areaScan_;
    std::atomic<std::thread::id> holder_{};
    int holdDepth_ = 0;  // touched by the holding thread only
};

}  // namespace quill
