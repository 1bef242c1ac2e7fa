#include "conditions/hsv.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/quill_error.h"

namespace quill {

HSV RGBtoHSV(double r, double g, double b) {
    HSV out;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    out.V = max;
    out.S = max != 0.0 ? delta / max : 0.0;
    if (out.S == 0.0) {
        out.H = std::numeric_limits<double>::quiet_NaN();
        return out;
    }
    if (r == max) {
        out.H = (g - b) * 60.0 / delta;
    } else if (g == max) {
        out.H = (b - r) * 60.0 / delta + 120.0;
    } else {
        out.H = (r - g) * 60.0 / delta + 240.0;
    }
    if (out.H < 0.0) out.H += 360.0;
    return out;
}

void HSVtoRGB(double h, double s, double v, double& r, double& g, double& b) {
    if (s == 0.0) {
        if (!std::isnan(h)) throw QuillError("HSVtoRGB: S = 0 and H has a value");
        r = g = b = v;
        return;
    }
    if (h == 360.0) h = 0.0;
    const double sector = h / 60.0;
    const double i = std::trunc(sector);
    if (!(i >= 0.0 && i <= 5.0)) return;  // NaN included: no sector, outputs unset
    const double f = sector - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    // (R, G, B) by sector.
    const double sectors[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const double* rgb = sectors[static_cast<int>(i)];
    r = rgb[0];
    g = rgb[1];
    b = rgb[2];
}

Rgb ColourAtValue(double referenceValue, Rgb screenPixel, Screen& screen) {
    const Rgb c = ColourToRgb(screenPixel, screen);
    const HSV hsv = RGBtoHSV(RedOf(c), GreenOf(c), BlueOf(c));
    double r = 0.0, g = 0.0, b = 0.0;
    HSVtoRGB(hsv.H, hsv.S, referenceValue, r, g, b);
    return MakeRgb(ClampChannel(r), ClampChannel(g), ClampChannel(b));
}

Rgb ReferenceValueColour(TColor reference, Rgb screenPixel, Screen& screen) {
    const Rgb ref = ColourToRgb(reference, screen);
    return ColourAtValue(RGBtoHSV(RedOf(ref), GreenOf(ref), BlueOf(ref)).V, screenPixel, screen);
}

}  // namespace quill
