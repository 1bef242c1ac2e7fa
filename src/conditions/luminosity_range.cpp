#include "conditions/luminosity_range.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "conditions/colour_distance.h"
#include "conditions/rounding.h"

namespace quill {
namespace {

constexpr double RGBMAX = 255.0;
constexpr double kUndefinedHue = HLSMAX * 2.0 / 3.0;

double HueToChannel(double m1, double m2, double hue) {
    if (hue < 0.0) {
        hue += HLSMAX;
    } else if (hue > HLSMAX) {
        hue -= HLSMAX;
    }
    double v;
    if (hue < HLSMAX / 6.0) {
        v = m1 + ((m2 - m1) * hue + HLSMAX / 12.0) / (HLSMAX / 6.0);
    } else if (hue < HLSMAX / 2.0) {
        v = m2;
    } else if (hue < HLSMAX * 2.0 / 3.0) {
        v = m1 + ((m2 - m1) * (HLSMAX * 2.0 / 3.0 - hue) + HLSMAX / 12.0) / (HLSMAX / 6.0);
    } else {
        v = m1;
    }
    return RoundHalfEven(v);
}

std::uint8_t FinalChannel(double value) {
    if (value > RGBMAX) return 255;
    const double r = RoundHalfEven(value);
    // Only lightness far outside 0..240 (a tolerance beyond 0..100) gets below 0.
    return r < 0.0 ? 0 : static_cast<std::uint8_t>(r);
}

}  // namespace

HLS RGBtoHLS(Rgb colour) {
    const double r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    HLS out;
    out.L = std::trunc(((max + min) * HLSMAX + RGBMAX) / (2.0 * RGBMAX));
    if (max == min) {
        out.H = kUndefinedHue;
        out.S = 0.0;
        return out;
    }
    const double delta = max - min;
    if (out.L <= HLSMAX / 2.0) {
        out.S = std::trunc((delta * HLSMAX + (max + min) / 2.0) / (max + min));
    } else {
        out.S = std::trunc((delta * HLSMAX + (2.0 * RGBMAX - max - min) / 2.0) / (2.0 * RGBMAX - max - min));
    }
    const double rDelta = std::trunc(((max - r) * (HLSMAX / 6.0) + delta / 2.0) / delta);
    const double gDelta = std::trunc(((max - g) * (HLSMAX / 6.0) + delta / 2.0) / delta);
    const double bDelta = std::trunc(((max - b) * (HLSMAX / 6.0) + delta / 2.0) / delta);
    if (r == max) {
        out.H = bDelta - gDelta;
    } else if (g == max) {
        out.H = HLSMAX / 3.0 + rDelta - bDelta;
    } else {
        out.H = 2.0 * HLSMAX / 3.0 + gDelta - rDelta;
    }
    if (out.H < 0.0) out.H += HLSMAX;
    if (out.H > HLSMAX) out.H -= HLSMAX;
    out.H = RoundHalfEven(out.H);
    return out;
}

Rgb HLStoRGB(const HLS& hls) {
    double r, g, b;
    if (hls.S == 0.0) {
        r = g = b = hls.L * RGBMAX / HLSMAX;
    } else {
        const double m2 = hls.L <= HLSMAX / 2.0 ? (hls.L * (hls.S + HLSMAX) + HLSMAX / 2.0) / HLSMAX
                                                : hls.L + hls.S - (hls.L * hls.S + HLSMAX / 2.0) / HLSMAX;
        const double m1 = 2.0 * hls.L - m2;
        r = (HueToChannel(m1, m2, hls.H + HLSMAX / 3.0) * RGBMAX + HLSMAX / 2.0) / HLSMAX;
        g = (HueToChannel(m1, m2, hls.H) * RGBMAX + HLSMAX / 2.0) / HLSMAX;
        b = (HueToChannel(m1, m2, hls.H - HLSMAX / 3.0) * RGBMAX + HLSMAX / 2.0) / HLSMAX;
    }
    return MakeRgb(FinalChannel(r), FinalChannel(g), FinalChannel(b));
}

LuminosityRange GetLuminosityRange(TColor& colour, int tolerance, Screen& screen) {
    colour = ColourToRgb(colour, screen);
    const HLS hls = RGBtoHLS(colour);
    const double shift = tolerance * 2.4;

    double darker = hls.L - shift;
    darker = darker < 0.0 ? 0.0 : RoundHalfEven(darker);
    double lighter = hls.L + shift;
    lighter = lighter > HLSMAX ? HLSMAX : RoundHalfEven(lighter);

    LuminosityRange out;
    out.low = HLStoRGB({hls.H, darker, hls.S});
    out.high = HLStoRGB({hls.H, lighter, hls.S});
    out.lowDistance = ColourDistancePercent(colour, out.low);
    out.highDistance = ColourDistancePercent(colour, out.high);
    if (out.lowDistance > out.highDistance) {
        std::swap(out.low, out.high);
        std::swap(out.lowDistance, out.highDistance);
    }
    return out;
}

}  // namespace quill
