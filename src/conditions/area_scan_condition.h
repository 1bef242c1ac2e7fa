#pragma once

// The "Area Scan" condition of one Group while the engine runs.
//
// Seam for the engine: at engine start a Group's runtime constructs one from the Group's
// AreaScanData (the rectangle is converted against the Send To window's client size at that
// moment; a malformed text throws QuillError for the engine start's error handling) and calls
// IsReady at every readiness test, which scans the rectangle and, when tracking, may move the
// pointer. Mouse-button Actions without a position of their own click at HitPoint(), in
// client coordinates of the Send To window. When WantsFrame(), the GUI creates the frame
// window at engine start and hands it over with AttachFrame; the condition owns it from then
// on. Not thread-safe: the engine keeps one Group's tests from running on two threads at
// once; the frame is attached and closed on the user-interface thread only.

#include <memory>
#include <string_view>

#include "conditions/area_scan_data.h"
#include "conditions/condition_context.h"

namespace quill {

// The red frame that marks the rectangle on screen; the GUI implements it.
class AreaScanFrame {
public:
    virtual ~AreaScanFrame() = default;
};

class AreaScanCondition {
public:
    AreaScanCondition(ConditionContext context, std::string_view areaScanData);
    AreaScanCondition(const AreaScanCondition&) = delete;
    AreaScanCondition& operator=(const AreaScanCondition&) = delete;

    bool IsReady();

    // Rectangle's top-left + offset + last hit (the top-left + offset until the first hit).
    Point HitPoint() const;

    const AreaScanSettings& Settings() const { return settings_; }
    // The rectangle in screen coordinates, through the Send To window as it stands now.
    Rect ScreenRect() const;
    // The last hit relative to the rectangle's top-left.
    Point AreaScanPos() const { return areaScanPos_; }

    bool WantsFrame() const { return settings_.areaScanFrame != 0; }
    void AttachFrame(std::unique_ptr<AreaScanFrame> frame) { areaScanFrameDialog_ = std::move(frame); }
    // The frame's close button and the end of the run: the scan goes on without it.
    void CloseAreaScanFrameDialog() { areaScanFrameDialog_.reset(); }

private:
    void ResetExtents() { areaScanMinX_ = areaScanMaxX_ = areaScanMinY_ = areaScanMaxY_ = 0; }
    bool ThresholdsPassed();

    ConditionContext context_;
    AreaScanSettings settings_;
    Point areaScanPos_{};
    int areaScanMinX_ = 0;
    int areaScanMaxX_ = 0;
    int areaScanMinY_ = 0;
    int areaScanMaxY_ = 0;
    Image image_;
    std::unique_ptr<AreaScanFrame> areaScanFrameDialog_;
};

}  // namespace quill
