#include "conditions/area_scan_condition.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "conditions/area_scan.h"

namespace quill {
namespace {

Size ClientSize(const ConditionContext& context) {
    const auto rect = context.windows.clientRect(context.findSendToWindow().window);
    return rect ? Size{rect->width(), rect->height()} : Size{};
}

// Offsets from a damaged text must not overflow; such points lie off every screen anyway.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

AreaScanCondition::AreaScanCondition(ConditionContext context, std::string_view areaScanData)
    : context_(std::move(context)), settings_(DecodeAreaScanData(areaScanData, ClientSize(context_))) {}

Point AreaScanCondition::HitPoint() const {
    const Rect& r = settings_.areaScanRect;
    return Point{Saturate(std::int64_t{r.left} + settings_.areaScanOfsX + areaScanPos_.x),
                 Saturate(std::int64_t{r.top} + settings_.areaScanOfsY + areaScanPos_.y)};
}

Rect AreaScanCondition::ScreenRect() const {
    const Rect& r = settings_.areaScanRect;
    const Point origin = context_.findSendToWindow().ToScreen(context_.windows, Point{0, 0});
    return Rect{Saturate(std::int64_t{r.left} + origin.x), Saturate(std::int64_t{r.top} + origin.y),
                Saturate(std::int64_t{r.right} + origin.x), Saturate(std::int64_t{r.bottom} + origin.y)};
}

bool AreaScanCondition::IsReady() {
    const bool found = ScanAreaForColour(context_, settings_.areaScanColor, settings_.areaScanTolerance,
                                         settings_.areaScanRect, areaScanPos_, image_);
    if (settings_.areaScanNFF == 0) return !found;

    if (found && settings_.areaScanTrack == 1) {
        const Point client = HitPoint();
        const Point offset = context_.findSendToWindow().ToScreen(context_.windows, Point{0, 0});
        MoveCursorToHit(context_, Point{Saturate(std::int64_t{client.x} + offset.x),
                                        Saturate(std::int64_t{client.y} + offset.y)});
    }
    if (!found) {
        ResetExtents();
        return false;
    }
    if (settings_.areaScanUseX == 0 && settings_.areaScanUseY == 0) return true;
    return ThresholdsPassed();
}

bool AreaScanCondition::ThresholdsPassed() {
    UpdateMotionExtents(areaScanPos_, areaScanMinX_, areaScanMaxX_, areaScanMinY_, areaScanMaxY_);
    if (areaScanMinX_ == 0 || areaScanMaxX_ == 0 || areaScanMinY_ == 0 || areaScanMaxY_ == 0) return false;
    const bool useX = settings_.areaScanUseX != 0;
    const bool useY = settings_.areaScanUseY != 0;
    const bool xPassed = areaScanMaxX_ - areaScanMinX_ > settings_.areaScanXThreshold;
    const bool yPassed = areaScanMaxY_ - areaScanMinY_ > settings_.areaScanYThreshold;
    const bool fire = useX && useY ? xPassed && yPassed : useX ? xPassed : yPassed;
    if (fire) ResetExtents();
    return fire;
}

}  // namespace quill
