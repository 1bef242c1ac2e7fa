#include <gtest/gtest.h>

#include "common/quill_error.h"
#include "conditions/area_scan.h"
#include "conditions/area_scan_condition.h"
#include "conditions/area_scan_data.h"
#include "fake_target.h"

namespace quill {
namespace {

using test::FakeTarget;
using test::RGB;

constexpr Rgb kRed = RGB(255, 0, 0);
constexpr Rgb kGrey = RGB(128, 128, 128);

TEST(AreaScanData, EncodesPercentagesWithEightDecimalsAndTheCallersSeparator) {
    AreaScanSettings s;
    s.areaScanRect = Rect{100, 50, 300, 150};
    s.areaScanColor = 0x0000FF;
    s.areaScanTolerance = 10;
    s.areaScanNFF = 1;
    s.areaScanTrack = 1;
    s.areaScanOfsX = 5;
    s.areaScanOfsY = -3;
    EXPECT_EQ(EncodeAreaScanData(s, Size{800, 600}, '.'),
              "12.50000000;8.33333333;37.50000000;25.00000000;0;255;10;1;1;5;-3;0;0;0;0");
    EXPECT_EQ(EncodeAreaScanData(s, Size{800, 600}, ','),
              "12,50000000;8,33333333;37,50000000;25,00000000;0;255;10;1;1;5;-3;0;0;0;0");

    s.areaScanColor = clBtnFace;
    s.areaScanRect = Rect{0, 0, 1, 3};
    EXPECT_EQ(EncodeAreaScanData(s, Size{3, 0}, '.'),
              "0.00000000;0.00000000;33.33333333;0.00000000;0;-16777201;10;1;1;5;-3;0;0;0;0");
}

TEST(AreaScanData, DecodesAgainstTheClientSizeOfTheMoment) {
    const std::string text = "12.50000000;8.33333333;37.50000000;25.00000000;1;255;10;1;1;5;-3;1;7;0;9";
    AreaScanSettings s = DecodeAreaScanData(text, Size{800, 600});
    EXPECT_EQ(s.areaScanRect, (Rect{100, 50, 300, 150}));
    EXPECT_EQ(EncodeAreaScanData(s, Size{800, 600}, '.'), text);
    EXPECT_EQ(s.areaScanFrame, 1);
    EXPECT_EQ(s.areaScanXThreshold, 7);
    EXPECT_EQ(s.areaScanYThreshold, 9);

    // 801 / 100 x 12.5 = 100.125; 601 / 100 x 25 = 150.25; ties go to even.
    EXPECT_EQ(DecodeAreaScanData(text, Size{801, 601}).areaScanRect, (Rect{100, 50, 300, 150}));
    EXPECT_EQ(DecodeAreaScanData("12.5;0.5;37.5;50;0;0;0;0;0;0;0;0;0;0;0", Size{4, 100}).areaScanRect,
              (Rect{0, 0, 2, 50}));  // 0.5 and 1.5 round to 0 and 2
    EXPECT_EQ(DecodeAreaScanData("37.5;0;62.5;0;0;0;0;0;0;0;0;0;0;0;0", Size{4, 100}).areaScanRect,
              (Rect{2, 0, 2, 0}));
}

TEST(AreaScanData, ReadsEitherDecimalSeparator) {
    const Size client{800, 600};
    const Rect expected{100, 50, 300, 150};
    EXPECT_EQ(
        DecodeAreaScanData("12,50000000;8,33333333;37,5;25;0;255;10;1;1;5;-3;0;0;0;0", client).areaScanRect,
        expected);
    EXPECT_EQ(DecodeAreaScanData("12.5;8,33333333;37.5;25,0;0;255;10;1;1;5;-3;0;0;0;0", client).areaScanRect,
              expected);
}

TEST(AreaScanData, EmptyTextGivesTheDefaults) {
    const AreaScanSettings s = DecodeAreaScanData("", Size{800, 600});
    EXPECT_EQ(s, AreaScanSettings{});
    EXPECT_EQ(s.areaScanColor, clBtnFace);
    EXPECT_TRUE(s.areaScanRect.isEmpty());
}

TEST(AreaScanData, MalformedFieldsFail) {
    const char* bad[] = {
        "12.5;8.3;37.5;25;0;255;10;1;1;5;-3;0;0;0",  // field 14 missing
        "12.5;8.3;37.5;25;0;255;10;1;1;5;-3;0;0;0;x",
        "12.5;8.3;37.5;;0;255;10;1;1;5;-3;0;0;0;0",       // empty percentage
        "12.5;8.3;1,234.5;25;0;255;10;1;1;5;-3;0;0;0;0",  // both separators
        "12.5;8.3;1e300;25;0;255;10;1;1;5;-3;0;0;0;0",    // no pixel count holds it
        "12.5;8.3;37.5;25;0;2.5;10;1;1;5;-3;0;0;0;0",    " ",
    };
    for (const char* text : bad) EXPECT_THROW(DecodeAreaScanData(text, Size{800, 600}), QuillError) << text;
}

TEST(AreaScanMotion, ExtentsTreatZeroAsNotSet) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    UpdateMotionExtents(Point{5, 0}, minX, maxX, minY, maxY);
    EXPECT_EQ((std::array<int, 4>{minX, maxX, minY, maxY}), (std::array<int, 4>{5, 5, 0, 0}));
    UpdateMotionExtents(Point{9, 3}, minX, maxX, minY, maxY);
    UpdateMotionExtents(Point{0, 1}, minX, maxX, minY, maxY);
    EXPECT_EQ((std::array<int, 4>{minX, maxX, minY, maxY}), (std::array<int, 4>{0, 9, 1, 3}));
    UpdateMotionExtents(Point{4, 2}, minX, maxX, minY, maxY);
    EXPECT_EQ(minX, 4) << "an unset minimum takes the next hit";
}

class AreaScan : public ::testing::Test {
protected:
    AreaScan() { target.desktop.placeCursor(Point{600, 500}); }  // over the target

    // Rectangle (10, 10)-(40, 40) of an 800 x 600 client, red, tolerance 0.
    static std::string Data(int found, int track = 0, int ofsX = 0, int ofsY = 0, int useX = 0,
                            int xThreshold = 0, int useY = 0, int yThreshold = 0, int frame = 0) {
        return "1.25;1.66666667;5;6.66666667;" + std::to_string(frame) + ";255;0;" + std::to_string(found) +
               ";" + std::to_string(track) + ";" + std::to_string(ofsX) + ";" + std::to_string(ofsY) + ";" +
               std::to_string(useX) + ";" + std::to_string(xThreshold) + ";" + std::to_string(useY) + ";" +
               std::to_string(yThreshold);
    }

    bool Scan(const Rect& rect, Rgb colour, int tolerance, Point& hit) {
        return ScanAreaForColour(context, colour, tolerance, rect, hit, image);
    }

    FakeTarget target;
    ConditionContext context = target.context();
    Image image;
};

TEST_F(AreaScan, FindsTheFirstHitRowByRow) {
    const Rect rect{10, 10, 20, 20};
    Point hit{-1, -1};
    EXPECT_FALSE(Scan(rect, kRed, 0, hit));
    EXPECT_EQ(hit, (Point{-1, -1})) << "a miss leaves the position";

    target.set(15, 12, kRed);
    EXPECT_TRUE(Scan(rect, kRed, 0, hit));
    EXPECT_EQ(hit, (Point{5, 2}));

    target.set(15, 12, RGB(255, 255, 255));
    target.set(18, 11, kRed);
    target.set(12, 14, kRed);
    target.desktop.resetScreenCounters();
    EXPECT_TRUE(Scan(rect, kRed, 0, hit));
    EXPECT_EQ(hit, (Point{8, 1}));
    EXPECT_EQ(target.desktop.captureCount(), 1);
    EXPECT_EQ(target.desktop.pixelReadCount(), 0);
    EXPECT_EQ(target.desktop.lastCaptureRect(), (Rect{60, 50, 70, 60}));

    target.set(20, 10, kRed);  // right and bottom edges are outside
    target.set(10, 20, kRed);
    target.set(18, 11, RGB(255, 255, 255));
    target.set(12, 14, RGB(255, 255, 255));
    EXPECT_FALSE(Scan(rect, kRed, 0, hit));
    EXPECT_FALSE(Scan(Rect{10, 10, 10, 20}, kRed, 0, hit)) << "empty rectangle";
}

TEST_F(AreaScan, ToleranceIsTheLuminosityRangeDistance) {
    target.set(10, 10, RGB(128, 128, 128));
    Point hit;
    // The HLS round trip of (128, 128, 128) is 127.5 rounded to 128, so tolerance 0 still finds it.
    EXPECT_TRUE(Scan(Rect{10, 10, 11, 11}, kGrey, 0, hit));
    target.set(10, 10, RGB(118, 128, 128));
    EXPECT_FALSE(Scan(Rect{10, 10, 11, 11}, kGrey, 0, hit));
    EXPECT_TRUE(Scan(Rect{10, 10, 11, 11}, kGrey, 10, hit)) << "24 lightness steps are about 25 per channel";

    // The round trip of (0, 0, 10) is (0, 0, 11): tolerance 0 accepts one step off too.
    target.set(10, 10, RGB(0, 0, 11));
    EXPECT_TRUE(Scan(Rect{10, 10, 11, 11}, RGB(0, 0, 10), 0, hit));
    target.set(10, 10, RGB(0, 0, 9));
    EXPECT_TRUE(Scan(Rect{10, 10, 11, 11}, RGB(0, 0, 10), 0, hit));
    target.set(10, 10, RGB(0, 1, 11));
    EXPECT_FALSE(Scan(Rect{10, 10, 11, 11}, RGB(0, 0, 10), 0, hit));
}

TEST_F(AreaScan, PartsOffTheScreenAreNotCapturedAndNeverMatch) {
    target.desktop.moveWindow(FakeTarget::kWindow, Point{-100, -100});
    target.set(150, 150, kRed);  // screen (50, 50)
    Point hit;
    target.desktop.resetScreenCounters();
    // White is within every tolerance of white; off-screen points do not count as white.
    EXPECT_TRUE(Scan(Rect{0, 0, 200, 200}, RGB(255, 255, 255), 0, hit));
    EXPECT_EQ(hit, (Point{100, 100}));
    EXPECT_EQ(target.desktop.lastCaptureRect(), (Rect{0, 0, 100, 100}));
    EXPECT_TRUE(Scan(Rect{0, 0, 200, 200}, kRed, 0, hit));
    EXPECT_EQ(hit, (Point{150, 150}));
    EXPECT_FALSE(Scan(Rect{-2147483647 - 1, 0, 2147483647, 1}, kRed, 0, hit));
    EXPECT_FALSE(Scan(Rect{0, 0, 50, 50}, kRed, 0, hit));
}

TEST_F(AreaScan, NotFoundModeFiresExactlyWhenAbsent) {
    AreaScanCondition condition(target.context(), Data(0));
    EXPECT_EQ(condition.Settings().areaScanRect, (Rect{10, 10, 40, 40}));
    EXPECT_TRUE(condition.IsReady());
    target.set(15, 15, kRed);
    EXPECT_FALSE(condition.IsReady());

    AreaScanCondition empty(target.context(), "");
    EXPECT_TRUE(empty.IsReady()) << "an empty rectangle never finds the colour";
    EXPECT_THROW(AreaScanCondition(target.context(), "1;2;3"), QuillError);
}

TEST_F(AreaScan, FoundModeWithoutThresholdsFiresOnEveryHit) {
    AreaScanCondition condition(target.context(), Data(1, 0, 5, -3));
    EXPECT_FALSE(condition.IsReady());
    EXPECT_EQ(condition.HitPoint(), (Point{15, 7})) << "no hit yet: position (0, 0)";
    target.set(18, 11, kRed);
    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(condition.AreaScanPos(), (Point{8, 1}));
    EXPECT_EQ(condition.HitPoint(), (Point{23, 8}));
    EXPECT_TRUE(target.desktop.inputEvents().empty()) << "no tracking";
}

TEST_F(AreaScan, XThresholdFiresOnTheThirdSpreadingHitAndAMissResets) {
    const int columns[] = {5, 9, 16};
    for (bool missBeforeThird : {false, true}) {
        AreaScanCondition condition(target.context(), Data(1, 0, 0, 0, 1, 10));
        std::vector<bool> fired;
        for (int i = 0; i < 3; ++i) {
            if (missBeforeThird && i == 2) {
                EXPECT_FALSE(condition.IsReady());
            }
            target.set(10 + columns[i], 12, kRed);
            fired.push_back(condition.IsReady());
            target.set(10 + columns[i], 12, RGB(255, 255, 255));
        }
        if (!missBeforeThird) {
            EXPECT_EQ(fired, (std::vector<bool>{false, false, true})) << "16 - 5 = 11 > 10";
            target.set(10 + 16, 12, kRed);
            EXPECT_FALSE(condition.IsReady()) << "firing reset the extents";
            target.set(10 + 16, 12, RGB(255, 255, 255));
        } else {
            EXPECT_EQ(fired, (std::vector<bool>{false, false, false}));
        }
    }
}

TEST_F(AreaScan, ThresholdsNeedEveryExtentSet) {
    // Hits in column 0 leave the X minimum unset, so no spread is ever measured.
    AreaScanCondition column0(target.context(), Data(1, 0, 0, 0, 1, 0));
    target.set(10, 12, kRed);
    EXPECT_FALSE(column0.IsReady());
    target.set(10, 12, RGB(255, 255, 255));
    target.set(19, 15, kRed);
    EXPECT_FALSE(column0.IsReady()) << "MinX became 9 only now";
    target.set(19, 15, RGB(255, 255, 255));
    target.set(10, 16, kRed);
    EXPECT_FALSE(column0.IsReady()) << "a hit in column 0 makes MinX unset again";

    // Both thresholds: each spread must exceed its own.
    AreaScanCondition both(target.context(), Data(1, 0, 0, 0, 1, 2, 1, 2));
    target.set(10, 16, RGB(255, 255, 255));
    target.set(11, 11, kRed);
    EXPECT_FALSE(both.IsReady());
    target.set(11, 11, RGB(255, 255, 255));
    target.set(15, 13, kRed);
    EXPECT_FALSE(both.IsReady()) << "dx 4 > 2 but dy 2 is not > 2";
    target.set(15, 13, RGB(255, 255, 255));
    target.set(15, 14, kRed);
    EXPECT_TRUE(both.IsReady());
}

TEST_F(AreaScan, TrackingMovesThePointerOnlyWhileItIsOverTheTarget) {
    AreaScanCondition condition(target.context(), Data(1, 1, 5, -3));
    target.set(18, 11, kRed);
    EXPECT_TRUE(condition.IsReady());
    const Point expected{FakeTarget::kOrigin.x + 23, FakeTarget::kOrigin.y + 8};
    EXPECT_EQ(target.desktop.cursorPos(), expected);
    ASSERT_EQ(target.desktop.inputEvents().size(), 1u);

    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(target.desktop.inputEvents().size(), 1u) << "already there";

    target.desktop.placeCursor(Point{1000, 700});  // off the target
    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(target.desktop.cursorPos(), (Point{1000, 700}));
    EXPECT_EQ(target.desktop.inputEvents().size(), 1u);

    target.desktop.placeCursor(Point{600, 500});
    target.desktop.addWindow(200, "Other", Rect{590, 490, 610, 510});  // over the target, under the pointer
    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(target.desktop.inputEvents().size(), 1u);
}

TEST_F(AreaScan, TrackingCountsThePointerOverADescendantAsOverTheTarget) {
    AreaScanCondition condition(target.context(), Data(1, 1));
    // A child over part of the client area holds a grandchild, as Wine's OpenGL child would.
    target.desktop.addWindow(101, "", Rect{50, 40, 450, 340}, FakeTarget::kWindow);
    target.desktop.addWindow(102, "", Rect{250, 150, 350, 250}, 101);
    target.desktop.setWindowPixel(101, Point{18, 11}, kRed);
    const Point hit{FakeTarget::kOrigin.x + 18, FakeTarget::kOrigin.y + 11};

    target.desktop.placeCursor(Point{300, 200});  // over the grandchild
    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(target.desktop.cursorPos(), hit);

    // The Send To names the child: the top-level outside it does not count, its grandchild does.
    target.sendTo = 101;
    target.desktop.placeCursor(Point{600, 500});
    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(target.desktop.cursorPos(), (Point{600, 500}));
    target.desktop.placeCursor(Point{300, 200});
    EXPECT_TRUE(condition.IsReady());
    EXPECT_EQ(target.desktop.cursorPos(), hit);
}

TEST_F(AreaScan, FrameHook) {
    struct Frame : AreaScanFrame {
        explicit Frame(bool& alive) : alive_(alive) { alive_ = true; }
        ~Frame() override { alive_ = false; }
        bool& alive_;
    };
    bool alive = false;
    {
        AreaScanCondition condition(target.context(), Data(1, 0, 0, 0, 0, 0, 0, 0, 1));
        EXPECT_TRUE(condition.WantsFrame());
        condition.AttachFrame(std::make_unique<Frame>(alive));
        EXPECT_TRUE(alive);
        condition.CloseAreaScanFrameDialog();
        EXPECT_FALSE(alive);
        EXPECT_FALSE(condition.IsReady()) << "scanning goes on without the frame";
        condition.AttachFrame(std::make_unique<Frame>(alive));
    }
    EXPECT_FALSE(alive) << "the end of the run closes it";
    EXPECT_FALSE(AreaScanCondition(target.context(), Data(1)).WantsFrame());
}

}  // namespace
}  // namespace quill
