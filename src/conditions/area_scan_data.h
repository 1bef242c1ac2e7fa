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
    Rect areaScanRect{};  // client pixels
    int areaScanFrame = 0;
    TColor areaScanColor = clBtnFace;
    int areaScanTolerance = 0;
    int areaScanNFF = 0;  // 1: fire when found; 0: when not found
    int areaScanTrack = 0;
    int areaScanOfsX = 0;
    int areaScanOfsY = 0;
    int areaScanUseX = 0;
    int areaScanXThreshold = 0;
    int areaScanUseY = 0;
    int areaScanYThreshold = 0;
    friend bool operator==(const AreaScanSettings&, const AreaScanSettings&) = default;
};

// A zero client width or height writes 0 percentages for that direction: no rectangle can be
// placed in such a window, and the text stays readable.
std::string EncodeAreaScanData(const AreaScanSettings& settings, Size client, char decimalSeparator);

// The rectangle is converted against client now. Percentages are read with either separator,
// "." or ",", whichever the writing system used. The empty text gives the defaults (an empty
// rectangle, colour clBtnFace); a missing or malformed field throws QuillError.
AreaScanSettings DecodeAreaScanData(std::string_view text, Size client);

}  // namespace quill
