#include <gtest/gtest.h>

#include <random>

#include "common/quill_error.h"
#include "conditions/hsv.h"
#include "conditions/pixel_reads.h"
#include "conditions/trigger_pixel_checks.h"
#include "conditions/trigger_pixel_condition.h"
#include "fake_target.h"

namespace quill {
namespace {

using test::FakeTarget;
using test::RGB;

constexpr Rgb kRed = RGB(255, 0, 0);
constexpr Rgb kGreen = RGB(0, 255, 0);
constexpr Rgb kBlue = RGB(0, 0, 255);
constexpr Rgb kWhite = RGB(255, 255, 255);

TColorData PixelAt(int x, int y, Rgb colour, bool isAnd = false, bool isOr = false, bool isNot = false,
                   int radius = 0) {
    return TColorData(isAnd, isOr, isNot, x, y, colour, 0, 0, radius, Rect{});
}

class TriggerPixels : public ::testing::Test {
protected:
    bool Evaluate(std::vector<TColorData> list) { return EvaluatePixelList(context, list, scratch); }

    FakeTarget target;
    ConditionContext context = target.context();
    PixelTestScratch scratch;
};

TEST_F(TriggerPixels, TwoPixelsCombinedWithOr) {
    const std::vector<TColorData> list = {PixelAt(10, 10, kRed), PixelAt(20, 20, kGreen, false, true)};
    const struct {
        bool a, b, expected;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (auto c : cases) {
        target.set(10, 10, c.a ? kRed : kWhite);
        target.set(20, 20, c.b ? kGreen : kWhite);
        EXPECT_EQ(Evaluate(list), c.expected) << c.a << c.b;
    }
}

TEST_F(TriggerPixels, NotOnTheFirstPixelInvertsItsContribution) {
    const std::vector<TColorData> list = {PixelAt(10, 10, kRed, false, false, true)};
    target.set(10, 10, kRed);
    EXPECT_FALSE(Evaluate(list));
    target.set(10, 10, kBlue);
    EXPECT_TRUE(Evaluate(list));
    EXPECT_FALSE(Evaluate({})) << "an empty list never holds";
}

TEST_F(TriggerPixels, ListTestsAtTheReferenceBrightness) {
    target.set(10, 10, RGB(100, 0, 0));
    EXPECT_TRUE(Evaluate({PixelAt(10, 10, RGB(200, 0, 0))}))
        << "a darker shade of the hue compares as the reference";
    EXPECT_FALSE(Evaluate({PixelAt(10, 10, RGB(200, 200, 0))}));
}

TEST_F(TriggerPixels, RadiusSearchCoversTheSquareAndNothingBeyond) {
    TColorData pixel = PixelAt(100, 100, kBlue, false, false, false, 2);
    target.set(102, 98, kBlue);
    target.desktop.resetScreenCounters();
    EXPECT_TRUE(TestTriggerPixel(context, pixel, scratch));
    EXPECT_EQ(target.desktop.captureCount(), 1);
    EXPECT_EQ(target.desktop.pixelReadCount(), 0);
    EXPECT_EQ(target.desktop.lastCaptureRect(), (Rect{50 + 98, 40 + 98, 50 + 103, 40 + 103}));

    target.set(102, 98, kWhite);
    target.set(103, 100, kBlue);
    EXPECT_FALSE(TestTriggerPixel(context, pixel, scratch));
}

// What the search means: each point of the square read on its own, in order.
bool SearchPointByPoint(const ConditionContext& context, const TColorData& pixel) {
    TSharedGlobal_RGBInfo low, high;
    for (int y = pixel.y - pixel.radius; y <= pixel.y + pixel.radius; ++y) {
        for (int x = pixel.x - pixel.radius; x <= pixel.x + pixel.radius; ++x) {
            const Rgb seen = ReadPixelAtReferenceValue(context, pixel.color, x, y);
            if (ColourInRange(seen, pixel.color, pixel.colorRangeNeg, pixel.colorRangePos, low, high,
                              context.screen)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(TriggerPixels, OneCaptureGivesWhatPointByPointReadsGive) {
    // The window reaches past the screen's top-left corner, so squares there are partly off
    // the screen (read as unreadable either way).
    target.desktop.moveWindow(FakeTarget::kWindow, Point{-20, -20});
    std::mt19937 random(7);
    const Rgb palette[] = {kRed, RGB(120, 0, 0), RGB(100, 100, 100), RGB(0, 0, 0), RGB(30, 60, 90), kWhite};
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) target.set(x, y, palette[random() % 6]);
    }
    int matches = 0;
    for (int i = 0; i < 400; ++i) {
        TColorData pixel =
            PixelAt(static_cast<int>(random() % 50), static_cast<int>(random() % 50), palette[random() % 6],
                    false, false, false, 1 + static_cast<int>(random() % 9));
        pixel.colorRangeNeg = -static_cast<int>(random() % 3) * 10;
        pixel.colorRangePos = static_cast<int>(random() % 3) * 10;
        const bool expected = SearchPointByPoint(context, pixel);
        matches += expected;
        ASSERT_EQ(TestPixelRadius(context, pixel, scratch), expected)
            << pixel.x << "," << pixel.y << " r" << pixel.radius;
    }
    EXPECT_GT(matches, 0);
    EXPECT_LT(matches, 400);
}

TEST_F(TriggerPixels, FarCoordinatesReadAsUnreadableWithoutOverflow) {
    TColorData pixel = PixelAt(2147483647, -2147483647 - 1, RGB(90, 90, 90), false, false, false, 9);
    pixel.colorRangeNeg = -10;
    pixel.colorRangePos = 10;
    // Unreadable resolves like a system colour (black on the fake), i.e. the reference grey.
    EXPECT_TRUE(TestPixelRadius(context, pixel, scratch));
    pixel.radius = 1000;  // searched as radius 9
    EXPECT_TRUE(TestPixelRadius(context, pixel, scratch));
    EXPECT_EQ(ReadSendToPixel(context, 2147483647, 0), kUnreadablePixel);
}

TEST_F(TriggerPixels, ListResultIsAlwaysTheFullLeftToRightCombination) {
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        const int n = 1 + static_cast<int>(random() % 8);
        std::vector<TColorData> list;
        std::vector<bool> matches;
        for (int i = 0; i < n; ++i) {
            const int link = static_cast<int>(random() % 5);  // mostly And/Or, sometimes neither
            const bool match = random() % 2;
            list.push_back(PixelAt(i, 0, kRed, link < 2, link >= 2 && link < 4, random() % 3 == 0));
            target.set(i, 0, match ? kRed : kWhite);
            matches.push_back(match);
        }
        bool full = matches[0] != list[0].isNot;
        for (int i = 1; i < n; ++i) {
            const bool v = matches[static_cast<std::size_t>(i)] != list[static_cast<std::size_t>(i)].isNot;
            if (list[static_cast<std::size_t>(i)].isAnd) {
                full = full && v;
            } else if (list[static_cast<std::size_t>(i)].isOr) {
                full = full || v;
            }
        }
        target.desktop.resetScreenCounters();
        ASSERT_EQ(Evaluate(list), full) << "round " << round;
        ASSERT_LE(target.desktop.pixelReadCount(), n);
    }
}

TEST_F(TriggerPixels, PixelsThatCannotChangeTheResultAreNotRead) {
    target.set(0, 0, kWhite);  // A fails
    target.desktop.resetScreenCounters();
    EXPECT_FALSE(Evaluate({PixelAt(0, 0, kRed), PixelAt(1, 0, kRed, true), PixelAt(2, 0, kRed, true)}));
    EXPECT_EQ(target.desktop.pixelReadCount(), 1);

    target.set(3, 0, kRed);
    target.desktop.resetScreenCounters();
    EXPECT_TRUE(Evaluate({PixelAt(0, 0, kRed), PixelAt(1, 0, kRed, true), PixelAt(3, 0, kRed, false, true)}))
        << "a later Or pixel can still make it true";
    EXPECT_EQ(target.desktop.pixelReadCount(), 2);
}

class TriggerPixelConditionTest : public TriggerPixels {
protected:
    TriggerPixelCondition Make(const std::vector<TColorData>& list, std::string manual, bool manualUse) {
        return TriggerPixelCondition(target.context(), EncodeColorData(list), std::move(manual), manualUse);
    }
};

TEST_F(TriggerPixelConditionTest, BlankManualTextUsesTheListWithExpressionPrecedence) {
    const std::vector<TColorData> list = {PixelAt(0, 0, kRed), PixelAt(1, 0, kRed, false, true),
                                          PixelAt(2, 0, kRed, true)};
    target.set(0, 0, kRed);  // A matches, B and C do not
    TriggerPixelCondition chain = Make(list, "", false);
    TriggerPixelCondition manual = Make(list, "   ", true);
    EXPECT_FALSE(chain.IsReady()) << "((A or B) and C)";
    EXPECT_TRUE(manual.IsReady()) << "A or (B and C)";
    EXPECT_EQ(manual.ColorData().size(), 3u);
    EXPECT_EQ(target.stopRequests, 0);
}

TEST_F(TriggerPixelConditionTest, ManualExpressionsReadPixelsRawAndEveryOccurrence) {
    std::vector<TColorData> list = {PixelAt(0, 0, RGB(200, 0, 0)), PixelAt(1, 0, kRed)};
    target.set(0, 0, RGB(100, 0, 0));
    target.set(1, 0, kGreen);
    TriggerPixelCondition manual = Make(list, "not a AND NOT (b)", true);
    target.desktop.resetScreenCounters();
    EXPECT_TRUE(manual.IsReady()) << "no brightness matching in a manual expression";
    EXPECT_TRUE(manual.IsReady());
    EXPECT_EQ(target.desktop.pixelReadCount(), 4);

    for (int i = 2; i < 24; ++i) list.push_back(PixelAt(i, 0, kRed));
    target.set(23, 0, kRed);
    EXPECT_TRUE(Make(list, "A or X", true).IsReady()) << "X is the 24th pixel";
}

TEST_F(TriggerPixelConditionTest, ManualErrorsStopBeepAndReadAsNotReady) {
    const std::vector<TColorData> two = {PixelAt(0, 0, kRed), PixelAt(1, 0, kRed)};
    target.set(0, 0, kRed);
    const std::pair<std::vector<TColorData>, std::string> cases[] = {
        {two, "A and Z"},            // beyond the list
        {two, "A ANDY"},             // normalises to "A &Y"
        {two, "(A or B"}, {{}, ""},  // nothing to build: "Expression is empty."
        {two, "A and"},
    };
    int expectedStops = 0;
    for (const auto& [list, manual] : cases) {
        TriggerPixelCondition condition = Make(list, manual, true);
        EXPECT_FALSE(condition.IsReady()) << manual;
        EXPECT_EQ(target.stopRequests, ++expectedStops) << manual;
        EXPECT_EQ(target.beeps(), expectedStops) << manual;
    }
}

TEST_F(TriggerPixelConditionTest, UndecodableListsReachTheEngine) {
    const std::string broken =
        "0\x04"
        "0\x04"
        "0\x04"
        "x\x04"
        "1\x04"
        "255";
    TriggerPixelCondition list(target.context(), broken, "", false);
    EXPECT_THROW(list.IsReady(), QuillError);
    TriggerPixelCondition manual(target.context(), broken, "A", true);
    EXPECT_THROW(manual.IsReady(), QuillError);
    EXPECT_EQ(target.stopRequests, 0);
    EXPECT_FALSE(TriggerPixelCondition(target.context(), "", "", false).IsReady());
}

TEST_F(TriggerPixels, ResolvePixelVariable) {
    std::vector<TColorData> list = {PixelAt(5, 5, kRed), PixelAt(40, 40, kBlue, false, false, true, 3)};
    target.set(5, 5, kRed);
    target.set(43, 37, kBlue);
    EXPECT_EQ(ResolvePixelVariable(context, list, 'a', scratch), 1.0);
    EXPECT_EQ(ResolvePixelVariable(context, list, 'B', scratch), 1.0)
        << "a radius searches; Not plays no part";
    try {
        ResolvePixelVariable(context, list, 'c', scratch);
        FAIL();
    } catch (const QuillError& e) {
        EXPECT_STREQ(e.what(), "Unrecognised ID \"C\"");
    }
}

}  // namespace
}  // namespace quill
