#pragma once

// The AreaScanData text of a Group: 15 fields separated by ";". The rectangle is kept as
// percentages of the Send To window's client size (8 decimals, the user's decimal separator),
// so it scales with the window; the other fields are decimal integers.

#include <string>
#include <string_view>

#include "conditions/colour.h"
#include "platform/geometry.h"

namespace quill {

struct AreaScanSettings {
    Rect FAreaScanRect{};  // client pixels
    int FAreaScanFrame = 0;
    TColor FAreaScanColor = clBtnFace;
    int FAreaScanTolerance = 0;
    int FAreaScanNF_F = 0;  // 1: fire when found; 0: when not found
    int FAreaScanTrack = 0;
    int FAreaScanOfsX = 0;
    int FAreaScanOfsY = 0;
    int FAreaScanUseX = 0;
    int FAreaScanXThreshold = 0;
    int FAreaScanUseY = 0;
    int FAreaScanYThreshold = 0;
    friend bool operator==(const AreaScanSettings&, const AreaScanSettings&) = default;
};

// A zero client width or height writes 0 percentages for that direction: no rectangle can be
// placed in such a window, and the text stays readable.
std::string EncodeAreaScanData(const AreaScanSettings& ASettings, Size AClient, char ADecimalSeparator);

// The rectangle is converted against AClient now. Percentages are read with either separator,
// "." or ",", whichever the writing system used. The empty text gives the defaults (an empty
// rectangle, colour clBtnFace); a missing or malformed field throws QuillError.
AreaScanSettings DecodeAreaScanData(std::string_view AText, Size AClient);

}  // namespace quill
