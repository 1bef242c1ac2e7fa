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
    TSender(TSenders& AOwner, TSettingsIO_UserProfile& AProfile, int AProfileIdx);
    ~TSender();
    TSender(const TSender&) = delete;
    TSender& operator=(const TSender&) = delete;

    // One visit. AExecuting runs the Group on demand: its Off status and the delay between
    // Groups are ignored, its condition is not. Runs on the caller's thread; a Group busy on
    // another thread is left alone. A condition that cannot be evaluated throws.
    void ActivateIfReady(TSettingsIO_User& ASettings_User, bool AExecuting);
    bool IsReady();

    TSettingsIO_UserProfile& Profile() const { return FProfile; }
    int ProfileIdx() const { return FProfileIdx; }
    TSenders& Owner() const { return FOwner; }

    // Decodes the area scan (QuillError when the text is malformed); done at Start.
    AreaScanCondition& UseAreaScan(std::string_view AAreaScanData);
    bool AreaScanUsed() const { return FAreaScan != nullptr; }
    // Where a mouse Action without a position of its own clicks, in client coordinates.
    Point AreaScanHitPoint() const { return FAreaScan->HitPoint(); }

    // The start of the current interval; written by whichever thread fires or switches it.
    std::atomic<std::uint32_t> FCountStart;

private:
    // A Group's test and Actions run on one thread at a time; the holding thread may enter
    // again (an Action that names its own Group).
    bool Hold();
    void Release();

    TSenders& FOwner;
    TSettingsIO_UserProfile& FProfile;
    int FProfileIdx;
    std::unique_ptr<TriggerPixelCondition> FTriggerPixels;
    std::unique_ptr<AreaScanCondition> FAreaScan;
    std::atomic<std::thread::id> FHolder{};
    int FHoldDepth = 0;  // touched by the holding thread only
};

}  // namespace quill
