#include "conditions/colour_swatch.h"

#include "conditions/rounding.h"

namespace quill {
namespace {

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, int step, int steps) {
    if (steps <= 1) return from;
    const double v = from + (static_cast<double>(to) - from) * step / (steps - 1);
    return static_cast<std::uint8_t>(RoundHalfEven(v));
}

void Gradient(Rgb from, Rgb to, int steps, std::vector<Rgb>& out) {
    for (int i = 0; i < steps; ++i) {
        out.push_back(MakeRgb(Blend(RedOf(from), RedOf(to), i, steps),
                              Blend(GreenOf(from), GreenOf(to), i, steps),
                              Blend(BlueOf(from), BlueOf(to), i, steps)));
    }
}

}  // namespace

std::vector<Rgb> DrawColourRange(int width, TColor low, TColor high, TColor colour, Screen& screen) {
    std::vector<Rgb> columns;
    if (width <= 0) return columns;
    columns.reserve(static_cast<std::size_t>(width));
    const Rgb c = ColourToRgb(colour, screen);
    const int leftWidth = width / 2;
    Gradient(ColourToRgb(low, screen), c, leftWidth, columns);
    Gradient(c, ColourToRgb(high, screen), width - leftWidth, columns);
    return columns;
}

}  // namespace quill
