#include "conditions/area_scan_condition.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "conditions/area_scan.h"

namespace quill {
namespace {

Size ClientSize(const ConditionContext& AContext) {
    const auto rect = AContext.windows.clientRect(AContext.findSendToWindow().window);
    return rect ? Size{rect->width(), rect->height()} : Size{};
}

// Offsets from a damaged text must not overflow; such points lie off every screen anyway.
int Saturate(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

AreaScanCondition::AreaScanCondition(ConditionContext AContext, std::string_view AAreaScanData)
    : FContext(std::move(AContext)), FSettings(DecodeAreaScanData(AAreaScanData, ClientSize(FContext))) {}

Point AreaScanCondition::HitPoint() const {
    const Rect& r = FSettings.FAreaScanRect;
    return Point{Saturate(std::int64_t{r.left} + FSettings.FAreaScanOfsX + FAreaScanPos.x),
                 Saturate(std::int64_t{r.top} + FSettings.FAreaScanOfsY + FAreaScanPos.y)};
}

bool AreaScanCondition::IsReady() {
    const bool found = ScanAreaForColour(FContext, FSettings.FAreaScanColor, FSettings.FAreaScanTolerance,
                                         FSettings.FAreaScanRect, FAreaScanPos, FImage);
    if (FSettings.FAreaScanNF_F == 0) return !found;

    if (found && FSettings.FAreaScanTrack == 1) {
        const Point client = HitPoint();
        const Point offset = FContext.findSendToWindow().ToScreen(FContext.windows, Point{0, 0});
        MoveCursorToHit(FContext, Point{Saturate(std::int64_t{client.x} + offset.x),
                                        Saturate(std::int64_t{client.y} + offset.y)});
    }
    if (!found) {
        ResetExtents();
        return false;
    }
    if (FSettings.FAreaScanUseX == 0 && FSettings.FAreaScanUseY == 0) return true;
    return ThresholdsPassed();
}

bool AreaScanCondition::ThresholdsPassed() {
    UpdateMotionExtents(FAreaScanPos, FAreaScanMinX, FAreaScanMaxX, FAreaScanMinY, FAreaScanMaxY);
    if (FAreaScanMinX == 0 || FAreaScanMaxX == 0 || FAreaScanMinY == 0 || FAreaScanMaxY == 0) return false;
    const bool useX = FSettings.FAreaScanUseX != 0;
    const bool useY = FSettings.FAreaScanUseY != 0;
    const bool xPassed = FAreaScanMaxX - FAreaScanMinX > FSettings.FAreaScanXThreshold;
    const bool yPassed = FAreaScanMaxY - FAreaScanMinY > FSettings.FAreaScanYThreshold;
    const bool fire = useX && useY ? xPassed && yPassed : useX ? xPassed : yPassed;
    if (fire) ResetExtents();
    return fire;
}

}  // namespace quill
