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
    AreaScanCondition(ConditionContext AContext, std::string_view AAreaScanData);
    AreaScanCondition(const AreaScanCondition&) = delete;
    AreaScanCondition& operator=(const AreaScanCondition&) = delete;

    bool IsReady();

    // Rectangle's top-left + offset + last hit (the top-left + offset until the first hit).
    Point HitPoint() const;

    const AreaScanSettings& Settings() const { return FSettings; }
    // The last hit relative to the rectangle's top-left.
    Point AreaScanPos() const { return FAreaScanPos; }

    bool WantsFrame() const { return FSettings.FAreaScanFrame != 0; }
    void AttachFrame(std::unique_ptr<AreaScanFrame> AFrame) { FAreaScanFrameDialog = std::move(AFrame); }
    bool HasFrame() const { return FAreaScanFrameDialog != nullptr; }
    // The frame's close button and the end of the run: the scan goes on without it.
    void CloseAreaScanFrameDialog() { FAreaScanFrameDialog.reset(); }

private:
    void ResetExtents() { FAreaScanMinX = FAreaScanMaxX = FAreaScanMinY = FAreaScanMaxY = 0; }
    bool ThresholdsPassed();

    ConditionContext FContext;
    AreaScanSettings FSettings;
    Point FAreaScanPos{};
    int FAreaScanMinX = 0;
    int FAreaScanMaxX = 0;
    int FAreaScanMinY = 0;
    int FAreaScanMaxY = 0;
    Image FImage;
    std::unique_ptr<AreaScanFrame> FAreaScanFrameDialog;
};

}  // namespace quill
