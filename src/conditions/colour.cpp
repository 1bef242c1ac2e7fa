#include "conditions/colour.h"

#include "conditions/rounding.h"

namespace quill {

std::uint8_t ClampChannel(double x) {
    if (!(x > 0.0)) return 0;  // also NaN
    if (x > 255.0) return 255;
    return static_cast<std::uint8_t>(RoundHalfEven(x));
}

Rgb ShiftColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, int delta) {
    const double d = delta;
    return MakeRgb(ClampChannel(r + d), ClampChannel(g + d), ClampChannel(b + d));
}

ColourRange GetColourRange(TColor colour, int negative, int positive, Screen& screen) {
    const Rgb c = ColourToRgb(colour, screen);
    return {ShiftColour(RedOf(c), GreenOf(c), BlueOf(c), negative),
            ShiftColour(RedOf(c), GreenOf(c), BlueOf(c), positive)};
}

bool ColourInRange(Rgb screenColour, TColor colour, int negative, int positive, TSharedGlobal_RGBInfo& low,
                   TSharedGlobal_RGBInfo& high, Screen& screen) {
    if (negative == 0 && positive == 0) {
        return screenColour == ColourToRgb(colour, screen);
    }
    const Rgb c = ColourToRgb(screenColour, screen);
    if (!low.gotRGB) {
        const ColourRange range = GetColourRange(colour, negative, positive, screen);
        low = {true, RedOf(range.low), GreenOf(range.low), BlueOf(range.low)};
        high = {true, RedOf(range.high), GreenOf(range.high), BlueOf(range.high)};
    }
    const std::uint8_t r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    return low.r <= r && r <= high.r && low.g <= g && g <= high.g && low.b <= b && b <= high.b;
}

std::string ColourToHexText(TColor colour, Screen& screen) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Rgb c = ColourToRgb(colour, screen);
    std::string text(6, '0');
    const std::uint8_t channels[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
    for (int i = 0; i < 3; ++i) {
        text[static_cast<std::size_t>(2 * i)] = kDigits[channels[i] >> 4];
        text[static_cast<std::size_t>(2 * i + 1)] = kDigits[channels[i] & 0xF];
    }
    return text;
}

}  // namespace quill
