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
    Rect areaScanRect_{};  // client pixels
    int areaScanFrame_ = 0;
    TColor areaScanColor_ = clBtnFace;
    int areaScanTolerance_ = 0;
    int areaScanNFF_ = 0;  // 1: fire when found; 0: when not found
    int areaScanTrack_ = 0;
    int areaScanOfsX_ = 0;
    int areaScanOfsY_ = 0;
    int areaScanUseX_ = 0;
    int areaScanXThreshold_ = 0;
    int areaScanUseY_ = 0;
    int areaScanYThreshold_ = 0;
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
