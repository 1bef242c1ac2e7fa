#include <gtest/gtest.h>

#include <cmath>

#include "common/quill_error.h"
#include "conditions/colour.h"
#include "conditions/colour_distance.h"
#include "conditions/colour_swatch.h"
#include "conditions/hsv.h"
#include "conditions/luminosity_range.h"
#include "fake_target.h"

namespace quill {
namespace {

using test::RGB;

class ColourModel : public ::testing::Test {
protected:
    FakeDesktop screen;
};

struct RangeCase {
    Rgb seen;
    TColor reference;
    int negative;
    int positive;
    bool match;
};

TEST_F(ColourModel, ColourInRangeComparesEachChannelInclusively) {
    const RangeCase cases[] = {
        {RGB(100, 150, 200), RGB(100, 150, 200), 0, 0, true},
        {RGB(101, 150, 200), RGB(100, 150, 200), 0, 0, false},
        {RGB(0, 118, 255), RGB(5, 128, 250), -10, 10, true},
        {RGB(0, 117, 255), RGB(5, 128, 250), -10, 10, false},
        {RGB(15, 138, 255), RGB(5, 128, 250), -10, 10, true},
        {RGB(16, 138, 255), RGB(5, 128, 250), -10, 10, false},
        {RGB(80, 130, 180), RGB(100, 150, 200), -20, 10, true},
        {RGB(110, 160, 210), RGB(100, 150, 200), -20, 10, true},
        {RGB(79, 130, 180), RGB(100, 150, 200), -20, 10, false},
        {RGB(110, 160, 211), RGB(100, 150, 200), -20, 10, false},
        {RGB(230, 0, 108), RGB(250, 5, 128), -20, 10, true},
        {RGB(255, 15, 138), RGB(250, 5, 128), -20, 10, true},
        {RGB(255, 16, 138), RGB(250, 5, 128), -20, 10, false},
        // Only the low edge moves when the positive offset is 0.
        {RGB(95, 145, 195), RGB(100, 150, 200), -5, 0, true},
        {RGB(101, 150, 200), RGB(100, 150, 200), -5, 0, false},
        // An unreadable point goes through the system-colour conversion like any other value
        // (index 255 is no system colour and resolves to black) but equals no exact reference.
        {kUnreadablePixel, RGB(5, 5, 5), -10, 10, true},
        {kUnreadablePixel, 0xFFFFFFFF, 0, 0, false},
    };
    for (const RangeCase& c : cases) {
        TSharedGlobal_RGBInfo low, high;
        EXPECT_EQ(ColourInRange(c.seen, c.reference, c.negative, c.positive, low, high, screen), c.match)
            << std::hex << c.seen << " against " << c.reference << std::dec << " " << c.negative << "/"
            << c.positive;
    }
}

TEST_F(ColourModel, SystemColourReferencesResolveToTheCurrentRgb) {
    screen.setSystemColour(15, RGB(212, 208, 200));
    TSharedGlobal_RGBInfo low, high;
    EXPECT_TRUE(ColourInRange(RGB(212, 208, 200), clBtnFace, 0, 0, low, high, screen));
    EXPECT_TRUE(ColourInRange(RGB(202, 198, 190), clBtnFace, -10, 5, low, high, screen));
    EXPECT_EQ(low.r, 202);
    EXPECT_EQ(high.b, 205);
    EXPECT_EQ(ColourToHexText(clBtnFace, screen), "D4D0C8");
}

TEST_F(ColourModel, BoundsAreComputedOnceAndThenUsedAsCached) {
    TSharedGlobal_RGBInfo low, high;
    EXPECT_FALSE(ColourInRange(RGB(50, 50, 50), RGB(100, 150, 200), 0, 0, low, high, screen));
    EXPECT_FALSE(low.gotRGB) << "an exact test leaves the records alone";

    EXPECT_TRUE(ColourInRange(RGB(95, 145, 195), RGB(100, 150, 200), -10, 10, low, high, screen));
    EXPECT_TRUE(low.gotRGB);
    EXPECT_TRUE(high.gotRGB);
    EXPECT_EQ((std::array<int, 3>{low.r, low.g, low.b}), (std::array<int, 3>{90, 140, 190}));
    EXPECT_EQ((std::array<int, 3>{high.r, high.g, high.b}), (std::array<int, 3>{110, 160, 210}));

    // A different reference with the same records still tests against the cached bounds.
    EXPECT_TRUE(ColourInRange(RGB(95, 145, 195), RGB(0, 0, 0), -10, 10, low, high, screen));
}

TEST_F(ColourModel, ClampChannelClampsThenRoundsHalfToEven) {
    const std::pair<double, int> cases[] = {{-5.0, 0},    {0.4, 0},     {0.5, 0},     {1.5, 2},
                                            {127.5, 128}, {128.5, 128}, {254.5, 254}, {255.4, 255},
                                            {300.0, 255}, {NAN, 0}};
    for (auto [x, expected] : cases) EXPECT_EQ(ClampChannel(x), expected) << x;
    EXPECT_EQ(ShiftColour(250, 5, 128, 10), RGB(255, 15, 138));
    EXPECT_EQ(ShiftColour(250, 5, 128, -255), RGB(0, 0, 0));
}

TEST_F(ColourModel, GetColourRangeShiftsChannelsNotLightness) {
    const ColourRange a = GetColourRange(RGB(100, 150, 200), -20, 10, screen);
    EXPECT_EQ(a.low, RGB(80, 130, 180));
    EXPECT_EQ(a.high, RGB(110, 160, 210));
    const ColourRange b = GetColourRange(RGB(250, 5, 128), -20, 10, screen);
    EXPECT_EQ(b.low, RGB(230, 0, 108));
    EXPECT_EQ(b.high, RGB(255, 15, 138));
}

TEST_F(ColourModel, HsvRoundTripsEveryColourOfAGrid) {
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                const HSV hsv = RGBtoHSV(r, g, b);
                ASSERT_TRUE(std::isnan(hsv.H) == (r == g && g == b)) << r << "," << g << "," << b;
                double R = -1, G = -1, B = -1;
                HSVtoRGB(hsv.H, hsv.S, hsv.V, R, G, B);
                ASSERT_EQ(MakeRgb(ClampChannel(R), ClampChannel(G), ClampChannel(B)), RGB(r, g, b))
                    << r << "," << g << "," << b << " via H " << hsv.H;
            }
        }
    }
}

TEST_F(ColourModel, HsvEdges) {
    double r = -1, g = -1, b = -1;
    HSVtoRGB(360.0, 1.0, 255.0, r, g, b);
    EXPECT_EQ(MakeRgb(ClampChannel(r), ClampChannel(g), ClampChannel(b)), RGB(255, 0, 0));

    try {
        HSVtoRGB(30.0, 0.0, 100.0, r, g, b);
        FAIL() << "no error";
    } catch (const QuillError& e) {
        EXPECT_STREQ(e.what(), "HSVtoRGB: S = 0 and H has a value");
    }

    r = g = b = -1;
    HSVtoRGB(400.0, 0.5, 100.0, r, g, b);  // no sector: outputs untouched
    EXPECT_EQ(r, -1);
}

TEST_F(ColourModel, ReferenceValueKeepsTheScreenHueAtTheReferenceBrightness) {
    EXPECT_EQ(ReferenceValueColour(RGB(200, 0, 0), RGB(100, 0, 0), screen), RGB(200, 0, 0));
    EXPECT_EQ(ReferenceValueColour(RGB(200, 0, 0), RGB(90, 90, 90), screen), RGB(200, 200, 200));
    EXPECT_EQ(ReferenceValueColour(RGB(0, 0, 100), RGB(0, 200, 100), screen), RGB(0, 100, 50));
}

TEST_F(ColourModel, ColourDistancePercent) {
    EXPECT_DOUBLE_EQ(ColourDistancePercent(RGB(0, 0, 0), RGB(255, 255, 255)), 100.0);
    EXPECT_NEAR(ColourDistancePercent(RGB(0, 0, 0), RGB(255, 0, 0)), 100.0 / std::sqrt(3.0), 1e-12);
    EXPECT_EQ(ColourDistancePercent(RGB(7, 8, 9), RGB(7, 8, 9)), 0.0);
}

TEST_F(ColourModel, SquaredLimitAcceptsExactlyWhatThePercentageAccepts) {
    std::vector<double> thresholds = {0.0,   1e-9, 0.39215686274509803, 5.0, 57.735026918962575, 99.999,
                                      100.0, -1.0};
    for (Rgb c : {RGB(255, 255, 255), RGB(10, 200, 30), RGB(128, 128, 128), RGB(1, 2, 3)}) {
        for (int tolerance : {0, 1, 7, 33, 100}) {
            TColor colour = c;
            thresholds.push_back(GetLuminosityRange(colour, tolerance, screen).highDistance);
        }
    }
    for (double t : thresholds) {
        const int limit = SquaredDistanceLimit(t);
        for (int d2 = 0; d2 <= kMaxSquaredDistance; ++d2) {
            ASSERT_EQ(d2 <= limit, DistancePercentOfSquared(d2) <= t) << "threshold " << t << " d2 " << d2;
        }
    }
}

TEST_F(ColourModel, HlsOfPrimariesAndGreys) {
    struct Case {
        Rgb rgb;
        HLS hls;
    };
    const Case cases[] = {{RGB(255, 0, 0), {0, 120, 240}},   {RGB(0, 255, 0), {80, 120, 240}},
                          {RGB(0, 0, 255), {160, 120, 240}}, {RGB(255, 255, 255), {160, 240, 0}},
                          {RGB(0, 0, 0), {160, 0, 0}},       {RGB(128, 128, 128), {160, 120, 0}}};
    for (const Case& c : cases) {
        const HLS hls = RGBtoHLS(c.rgb);
        EXPECT_EQ(hls.H, c.hls.H) << std::hex << c.rgb;
        EXPECT_EQ(hls.L, c.hls.L) << std::hex << c.rgb;
        EXPECT_EQ(hls.S, c.hls.S) << std::hex << c.rgb;
        EXPECT_EQ(HLStoRGB(hls), c.rgb) << std::hex << c.rgb;
    }
}

TEST_F(ColourModel, LuminosityRangeWithoutToleranceIsTheRoundTrip) {
    for (Rgb c : {RGB(255, 0, 0), RGB(13, 77, 201), RGB(128, 128, 128), RGB(250, 240, 5)}) {
        TColor colour = c;
        const LuminosityRange range = GetLuminosityRange(colour, 0, screen);
        const Rgb roundTrip = HLStoRGB(RGBtoHLS(c));
        EXPECT_EQ(range.low, roundTrip);
        EXPECT_EQ(range.high, roundTrip);
        EXPECT_EQ(range.highDistance, ColourDistancePercent(c, roundTrip));
    }
    TColor dark = RGB(0, 0, 10);
    EXPECT_NEAR(GetLuminosityRange(dark, 0, screen).highDistance, 0.2264, 1e-4)
        << "round trip gives (0, 0, 11)";
}

TEST_F(ColourModel, LuminosityRangeOfWhiteSwapsToTheFartherDarkVariant) {
    TColor white = RGB(255, 255, 255);
    const LuminosityRange range = GetLuminosityRange(white, 10, screen);
    EXPECT_EQ(range.low, RGB(255, 255, 255));
    EXPECT_EQ(range.high, RGB(230, 230, 230));  // lightness 216: 229.5, rounded to even
    EXPECT_EQ(range.lowDistance, 0.0);
    EXPECT_NEAR(range.highDistance, 25.0 / 255.0 * 100.0, 1e-12);

    TColor system = clBtnFace;
    GetLuminosityRange(system, 10, screen);
    EXPECT_EQ(system, screen.systemColour(15)) << "the colour is replaced by its RGB value";
}

TEST_F(ColourModel, HexText) {
    EXPECT_EQ(ColourToHexText(0x002BAEF1, screen), "F1AE2B");
    EXPECT_EQ(ColourToHexText(0, screen), "000000");
    EXPECT_EQ(HexTextColour(0x002BAEF1), 0x00D4510Eu);
}

TEST_F(ColourModel, SwatchRunsFromLowThroughTheColourToHigh) {
    EXPECT_TRUE(DrawColourRange(0, 0, 0, 0, screen).empty());
    EXPECT_EQ(DrawColourRange(1, RGB(0, 0, 0), RGB(200, 200, 200), RGB(100, 100, 100), screen),
              std::vector<Rgb>{RGB(100, 100, 100)});

    const std::vector<Rgb> columns =
        DrawColourRange(7, RGB(0, 0, 0), RGB(200, 100, 40), RGB(100, 50, 20), screen);
    // Left part: 3 columns from low to the colour; right part: 4 from the colour to high.
    const std::vector<Rgb> expected = {RGB(0, 0, 0),     RGB(50, 25, 10),  RGB(100, 50, 20), RGB(100, 50, 20),
                                       RGB(133, 67, 27), RGB(167, 83, 33), RGB(200, 100, 40)};
    EXPECT_EQ(columns, expected);

    const std::vector<Rgb> solid = DrawColourRange(5, clBtnFace, clBtnFace, clBtnFace, screen);
    EXPECT_EQ(solid, std::vector<Rgb>(5, screen.systemColour(15)));
}

}  // namespace
}  // namespace quill
