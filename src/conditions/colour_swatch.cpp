#include "conditions/colour_swatch.h"

#include "conditions/rounding.h"

namespace quill {
namespace {

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, int i, int n) {
    if (n <= 1) return from;
    const double v = from + (static_cast<double>(to) - from) * i / (n - 1);
    return static_cast<std::uint8_t>(RoundHalfEven(v));
}

void Gradient(Rgb from, Rgb to, int n, std::vector<Rgb>& out) {
    for (int i = 0; i < n; ++i) {
        out.push_back(MakeRgb(Blend(RedOf(from), RedOf(to), i, n), Blend(GreenOf(from), GreenOf(to), i, n),
                              Blend(BlueOf(from), BlueOf(to), i, n)));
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
