#pragma once

// The colour vocabulary shared by trigger pixels and the area scan: colour values, per-channel
// ranges with cached bounds, and the hex text the dialogs and the Groups grid show.

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace quill {

// 0x00BBGGRR; a negative value (high byte 0xFF) names a system colour by its low byte.
using TColor = std::uint32_t;
constexpr TColor clNone = 0x1FFFFFFFu;
constexpr TColor clBtnFace = 0xFF00000Fu;

inline std::uint8_t RedOf(Rgb colour) {
    return static_cast<std::uint8_t>(colour & 0xFFu);
}
inline std::uint8_t GreenOf(Rgb colour) {
    return static_cast<std::uint8_t>((colour >> 8) & 0xFFu);
}
inline std::uint8_t BlueOf(Rgb colour) {
    return static_cast<std::uint8_t>((colour >> 16) & 0xFFu);
}
inline Rgb MakeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Rgb>(r) | (static_cast<Rgb>(g) << 8) | (static_cast<Rgb>(b) << 16);
}

// System colours resolve through the screen; every other value passes unchanged (also clNone
// and colours with stray high bits, which channel arithmetic ignores).
inline Rgb ColourToRgb(TColor colour, Screen& screen) {
    return (colour & 0x80000000u) != 0 ? screen.systemColour(static_cast<int>(colour & 0xFFu)) : colour;
}

// A cached range bound of one trigger pixel; zeroed means "not computed yet".
struct TSharedGlobal_RGBInfo {
    bool gotRGB = false;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};
static_assert(sizeof(TSharedGlobal_RGBInfo) == 4);

// x clamped to 0..255, then rounded (ties to even).
std::uint8_t ClampChannel(double x);
Rgb ShiftColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, int delta);

struct ColourRange {
    Rgb low = 0;
    Rgb high = 0;
};
ColourRange GetColourRange(TColor colour, int negative, int positive, Screen& screen);

// The trigger-pixel test. With both offsets 0 the screen colour must equal the reference
// exactly; otherwise each channel must lie within the bounds, which are computed into the two
// records on first use and reused as they are afterwards.
bool ColourInRange(Rgb screenColour, TColor colour, int negative, int positive, TSharedGlobal_RGBInfo& low,
                   TSharedGlobal_RGBInfo& high, Screen& screen);

// "F1AE2B" for red 0xF1, green 0xAE, blue 0x2B.
std::string ColourToHexText(TColor colour, Screen& screen);
// Readable text colour on a field painted in the colour itself.
inline Rgb HexTextColour(Rgb colour) {
    return colour ^ 0xFFFFFFu;
}

}  // namespace quill
