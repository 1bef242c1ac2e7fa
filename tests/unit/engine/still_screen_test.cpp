// Waiting on a still screen at loop delay 0: the engine sends exactly what a loop that tests again
// every millisecond sends, while it reads the screen only when something is drawn where its Groups
// read or a Group's time comes; a stop or a status hot key ends the wait at once.

#include <algorithm>
#include <functional>
#include <tuple>

#include "conditions/area_scan_data.h"
#include "conditions/trigger_pixel_record.h"
#include "engine/still_wait.h"
#include "engine_fixture.h"

namespace quill::test {
namespace {

using ::testing::ElementsAre;

constexpr Rgb kWhite = 0x00FFFFFF;  // the target's fill
constexpr Rgb kRed = 0x000000FF;
constexpr Rgb kBlue = 0x00FF0000;
// Each firing holds its key this long, so that a Group that stays ready lets time pass.
constexpr int kHold = 20;

// A Group that fires while the client pixel is (or, with isNot, is not) red.
int AddPixelGroup(EngineTest& t, Point client, bool isNot, const std::string& keys) {
    const int g = t.AddGroup(aoPelColor);
    t.Group(g).SetColorExpression(
        EncodeColorData({TColorData(false, false, isNot, client.x, client.y, kRed, 0, 0, 0, Rect{})}));
    t.AddAction(g, keys, 3, kHold);
    return g;
}

int AddTimeGroup(EngineTest& t, TSettingsIO_UserProfile_ActivateOn on, int milliseconds,
                 const std::string& keys) {
    const int g = t.AddGroup(on);
    t.Group(g).SetFrequency(milliseconds);
    t.Group(g).SetIdle(milliseconds);
    t.Group(g).SetInstant(false);
    t.AddAction(g, keys, 3, kHold);
    return g;
}

void Paint(EngineTest& t, Point client, Rgb colour) {
    t.desktop.setWindowPixel(kTarget, client, colour);
}

struct Step {
    std::uint32_t at;  // after start
    std::function<void(EngineTest&)> act;
};

struct StillCase {
    const char* name;
    std::function<void(EngineTest&)> build;
    std::vector<Step> steps;
    std::uint32_t end;
    bool waits = true;  // false where delays set the pace and nothing is left to save
};

struct Outcome {
    std::vector<std::tuple<std::uint32_t, std::uint32_t>> sent;     // (tick after start, code)
    std::vector<std::tuple<std::uint32_t, int, int>> pointerMoves;  // (tick after start, x, y)
    int reads = 0;
};

class Run final : public EngineTest {
public:
    void TestBody() override {}
};

Outcome RunCase(const StillCase& c, FakeScreenWatchMode mode) {
    Run run;
    run.settings.SetInternalDelay(0);
    run.desktop.setScreenWatchMode(mode);
    c.build(run);
    run.desktop.resetScreenCounters();
    std::uint32_t at = 1;
    EXPECT_TRUE(run.StartAndRunFor(at));
    for (const Step& step : c.steps) {
        if (step.at > at) {
            EXPECT_TRUE(run.RunUntil(at = step.at));
        }
        step.act(run);
    }
    EXPECT_TRUE(run.RunUntil(c.end));
    run.StopEngine();
    Outcome outcome;
    for (const SentAction& s : run.host.Sent()) outcome.sent.emplace_back(s.tick - run.t0, s.code);
    // Random order: Groups that fire at the same moment may come in another order.
    if (run.config.RandomizeGroups()) std::sort(outcome.sent.begin(), outcome.sent.end());
    for (const FakeInputEvent& e : run.EventsOf(FakeInputEvent::Kind::SetCursorPos))
        outcome.pointerMoves.emplace_back(e.tick - run.t0, e.point.x, e.point.y);
    outcome.reads = run.desktop.pixelReadCount() + run.desktop.captureCount();
    return outcome;
}

void PrintTo(const StillCase& c, std::ostream* os) {
    *os << c.name;
}

class StillScreenTest : public ::testing::TestWithParam<StillCase> {};

TEST_P(StillScreenTest, SendsWhatTestingEveryMillisecondSendsAndReadsFarLess) {
    const StillCase& c = GetParam();
    const Outcome polled = RunCase(c, FakeScreenWatchMode::EveryMillisecond);
    const Outcome waited = RunCase(c, FakeScreenWatchMode::Damage);

    ASSERT_FALSE(polled.sent.empty());
    EXPECT_EQ(waited.sent, polled.sent);
    EXPECT_EQ(waited.pointerMoves, polled.pointerMoves);
    if (c.waits) {
        EXPECT_LT(waited.reads * 4, polled.reads)
            << "reads: " << waited.reads << " waiting, " << polled.reads << " testing every millisecond";
    }
}

const Point kP1{10, 10}, kP2{30, 10}, kP3{50, 10};

std::vector<StillCase> StillCases() {
    return {StillCase{"PixelsWithNot",
                      [](EngineTest& t) {
                          AddPixelGroup(t, kP1, false, "F1");
                          AddPixelGroup(t, kP2, true, "F2");  // fires while P2 is not red
                          Paint(t, kP2, kRed);
                      },
                      {{300, [](EngineTest& t) { Paint(t, kP1, kRed); }},
                       {350, [](EngineTest& t) { Paint(t, kP1, kWhite); }},
                       {600, [](EngineTest& t) { Paint(t, kP2, kBlue); }},
                       {660, [](EngineTest& t) { Paint(t, kP2, kRed); }},
                       // Elsewhere in the window: nothing the Groups read.
                       {800,
                        [](EngineTest& t) {
                            Paint(t, Point{400, 400}, kRed);
                        }}},
                      2000},
            StillCase{"IntervalAndIdleBesidePixels",
                      [](EngineTest& t) {
                          AddPixelGroup(t, kP1, false, "F1");
                          AddTimeGroup(t, aoInterval, 370, "F2");
                          AddTimeGroup(t, aoIdle, 250, "F3");
                      },
                      {{500, [](EngineTest& t) { Paint(t, kP1, kRed); }},
                       {530, [](EngineTest& t) { Paint(t, kP1, kWhite); }}},
                      3000},
            StillCase{"IdleAloneAfterALongPause",
                      [](EngineTest& t) {
                          t.desktop.advance(5000);  // the idle time counts from the engine's creation
                          AddPixelGroup(t, kP1, false, "F1");
                          AddTimeGroup(t, aoIdle, 700, "F3");
                      },
                      {},
                      3000},
            StillCase{"InterruptGroups",
                      [](EngineTest& t) {
                          AddPixelGroup(t, kP1, false, "F1");
                          t.Group(AddPixelGroup(t, kP2, false, "F2")).SetInterrupt(true);
                          AddPixelGroup(t, kP3, false, "F3");
                          t.Group(AddTimeGroup(t, aoInterval, 450, "F4")).SetInterrupt(true);
                      },
                      {{200,
                        [](EngineTest& t) {
                            Paint(t, kP1, kRed);
                            Paint(t, kP2, kRed);
                            Paint(t, kP3, kRed);
                        }},
                       {260,
                        [](EngineTest& t) {
                            Paint(t, kP1, kWhite);
                            Paint(t, kP2, kWhite);
                            Paint(t, kP3, kWhite);
                        }}},
                      1500},
            StillCase{"RandomOrder",
                      [](EngineTest& t) {
                          t.config.SetRandomizeGroups(true);
                          AddPixelGroup(t, kP1, false, "F1");
                          AddPixelGroup(t, kP2, false, "F2");
                          AddPixelGroup(t, kP3, true, "F3");
                          AddTimeGroup(t, aoInterval, 400, "F4");
                          Paint(t, kP3, kRed);
                      },
                      {{300,
                        [](EngineTest& t) {
                            Paint(t, kP1, kRed);
                            Paint(t, kP2, kRed);
                        }},
                       {330,
                        [](EngineTest& t) {
                            Paint(t, kP1, kWhite);
                            Paint(t, kP2, kWhite);
                        }}},
                      1500},
            StillCase{"AreaScanWithThresholds",
                      [](EngineTest& t) {
                          AreaScanSettings scan;
                          scan.areaScanRect = Rect{100, 50, 200, 150};
                          scan.areaScanColor = kBlue;
                          scan.areaScanNFF = 1;
                          scan.areaScanUseX = 1;
                          scan.areaScanXThreshold = 30;
                          const int g = t.AddGroup(aoAreaScan);
                          t.Group(g).SetAreaScanData(EncodeAreaScanData(scan, Size{800, 600}, '.'));
                          t.AddAction(g, "F1", 3, kHold);
                          AddPixelGroup(t, kP1, false, "F2");
                      },
                      // Found, but it has not moved far enough; then it moves; then it goes.
                      {{200,
                        [](EngineTest& t) {
                            Paint(t, Point{110, 60}, kBlue);
                        }},
                       {400,
                        [](EngineTest& t) {
                            Paint(t, Point{110, 60}, kWhite);
                            Paint(t, Point{160, 60}, kBlue);
                        }},
                       {600,
                        [](EngineTest& t) {
                            Paint(t, Point{160, 60}, kWhite);
                        }},
                       {900, [](EngineTest& t) { Paint(t, kP1, kRed); }},
                       {930, [](EngineTest& t) { Paint(t, kP1, kWhite); }}},
                      1500},
            StillCase{"AreaScanTrackingPollsWhileItHoldsThePointer",
                      [](EngineTest& t) {
                          t.desktop.placeCursor(Point{400, 400});  // over the target: tracking moves it
                          AreaScanSettings scan;
                          scan.areaScanRect = Rect{100, 50, 200, 150};
                          scan.areaScanColor = kBlue;
                          scan.areaScanNFF = 1;
                          scan.areaScanTrack = 1;
                          scan.areaScanUseY = 1;
                          scan.areaScanYThreshold = 20;
                          const int g = t.AddGroup(aoAreaScan);
                          t.Group(g).SetAreaScanData(EncodeAreaScanData(scan, Size{800, 600}, '.'));
                          t.AddAction(g, "F1", 3, kHold);
                      },
                      {{300,
                        [](EngineTest& t) {
                            Paint(t, Point{120, 60}, kBlue);
                        }},
                       // The user takes the pointer away: the scan puts it back on the colour.
                       {350,
                        [](EngineTest& t) {
                            t.desktop.placeCursor(Point{300, 300});
                        }},
                       {400,
                        [](EngineTest& t) {
                            Paint(t, Point{120, 60}, kWhite);
                            Paint(t, Point{120, 100}, kBlue);
                        }},
                       {450,
                        [](EngineTest& t) {
                            Paint(t, Point{120, 100}, kWhite);
                        }}},
                      2000},
            StillCase{"SendToWindowGoneAndBack",
                      [](EngineTest& t) { AddPixelGroup(t, kP1, false, "F1"); },
                      // Nothing is read while it is gone: what brings it back is no drawing where
                      // the Group read.
                      {{300, [](EngineTest& t) { t.desktop.removeWindow(kTarget); }},
                       {500,
                        [](EngineTest& t) {
                            t.desktop.addWindow(kTarget, "Target", Rect{50, 40, 850, 640});
                            t.desktop.setForegroundWindow(kTarget);
                            Paint(t, kP1, kRed);
                        }},
                       {530, [](EngineTest& t) { Paint(t, kP1, kWhite); }}},
                      2500},
            StillCase{"DelaysBetweenGroupsSetThePace",
                      [](EngineTest& t) {
                          t.config.SetDelayBetweenGroups(true);
                          t.config.SetGroupDelay(30);
                          AddPixelGroup(t, kP1, false, "F1");
                          AddTimeGroup(t, aoInterval, 250, "F2");
                      },
                      {{200, [](EngineTest& t) { Paint(t, kP1, kRed); }},
                       {300, [](EngineTest& t) { Paint(t, kP1, kWhite); }}},
                      1000,
                      false}};
}

INSTANTIATE_TEST_SUITE_P(Configurations, StillScreenTest, ::testing::ValuesIn(StillCases()),
                         [](const ::testing::TestParamInfo<StillCase>& param) {
                             return std::string(param.param.name);
                         });

// The fixture's own engine, waiting on a still screen.
class WaitingEngineTest : public EngineTest {
public:
    WaitingEngineTest() {
        settings.SetInternalDelay(0);
        desktop.setScreenWatchMode(FakeScreenWatchMode::Damage);
    }
};

TEST_F(WaitingEngineTest, AGroupMadeReadyByTimeAloneFiresOnTime) {
    AddPixelGroup(*this, kP1, false, "F1");
    AddTimeGroup(*this, aoInterval, 333, "F2");

    ASSERT_TRUE(StartAndRunFor(1100));

    EXPECT_THAT(SentAt(kVkF2), ElementsAre(333, 666, 999));
    // A pass at each firing, not one every millisecond.
    EXPECT_LT(desktop.pixelReadCount(), 20);
}

TEST_F(WaitingEngineTest, AStillScreenIsNotReadAgainWhateverTheNumberOfGroups) {
    constexpr int kGroups = 300;
    for (int g = 0; g < kGroups; ++g) AddPixelGroup(*this, Point{g % 200, g / 200}, false, "F1");
    desktop.resetScreenCounters();

    ASSERT_TRUE(StartAndRunFor(10 * kLongestStillMs));

    // The first pass, and no other: nothing was drawn, no Group's time came, and the Send To
    // window stayed where it was.
    EXPECT_EQ(desktop.pixelReadCount(), kGroups);
}

struct UndrawnChange {
    const char* name;
    std::function<void(EngineTest&)> act;
};

void PrintTo(const UndrawnChange& c, std::ostream* os) {
    *os << c.name;
}

class UndrawnChangeTest : public WaitingEngineTest, public ::testing::WithParamInterface<UndrawnChange> {};

// What no drawing where the Groups read shows still reaches them: the lookup finds another window.
TEST_P(UndrawnChangeTest, IsSeenWithinTheLongestStillWait) {
    AddPixelGroup(*this, kP1, false, "F1");
    Paint(*this, kP1, kWhite);
    constexpr std::uint32_t kAt = 300;

    ASSERT_TRUE(StartAndRunFor(kAt));
    GetParam().act(*this);
    ASSERT_TRUE(RunUntil(kAt + kLongestStillMs + 1));

    ASSERT_FALSE(SentAt(kVkF1).empty()) << "the change was never seen";
    EXPECT_GE(SentAt(kVkF1).front(), kAt);
    EXPECT_LE(SentAt(kVkF1).front(), kAt + kLongestStillMs);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndrawnChangeTest,
    ::testing::Values(
        UndrawnChange{"ARenameMakesAnotherWindowTheSendToWindow",
                      [](EngineTest& test) {
                          test.desktop.setWindowPixel(kOther, kP1, kRed);
                          test.desktop.setTitle(kTarget, "Renamed");
                          test.desktop.setTitle(kOther, "Target");
                          test.desktop.setForegroundWindow(kOther);  // method 3 sends there
                      }},
        // Instances follow the window ids: a lower id comes first.
        UndrawnChange{
            "ANewFirstInstanceAppearsElsewhere",
            [](EngineTest& test) {
                test.desktop.addWindow(kTarget - 1, "Target", Rect{900, 320, 1200, 600}, kNoWindow, kRed);
            }}),
    [](const ::testing::TestParamInfo<UndrawnChange>& param) { return std::string(param.param.name); });

TEST_F(WaitingEngineTest, StopEndsTheWaitAtOnce) {
    AddPixelGroup(*this, kP1, false, "F1");

    ASSERT_TRUE(StartAndRunFor(kLongestStillMs / 2));
    const std::uint64_t sleeps = pauser.WorkerSleeps();
    StopEngine();

    // Held inside a step of its wait, the worker ended without another one.
    EXPECT_EQ(pauser.WorkerSleeps(), sleeps);
}

TEST_F(WaitingEngineTest, AStatusHotKeyEndsTheWaitAtOnce) {
    AddPixelGroup(*this, kP1, false, "F1");
    const int off = AddPixelGroup(*this, kP2, false, "F2");
    Group(off).SetStatusOffOn(0);
    Paint(*this, kP2, kRed);  // ready as soon as it is on
    SetHotKeys({HotKeySpec{"On", "F9", {}, {}, {Group(off).ID()}}});

    ASSERT_TRUE(StartAndRunFor(300));
    desktop.press(0, 0x78);
    desktop.dispatchPending();  // the owner's thread, as its event loop would
    ASSERT_TRUE(RunUntil(400));

    ASSERT_FALSE(SentAt(kVkF2).empty());
    EXPECT_EQ(SentAt(kVkF2).front(), 300u);
}

TEST_F(WaitingEngineTest, WithoutAScreenWatchTheEnginePollsAsBefore) {
    desktop.setScreenWatchMode(FakeScreenWatchMode::None);
    settings.SetInternalDelay(10);
    AddPixelGroup(*this, kP1, false, "F1");

    ASSERT_TRUE(StartAndRunFor(1000));

    // One read per pass, a pass per loop delay.
    EXPECT_GE(desktop.pixelReadCount(), 90);
}

}  // namespace
}  // namespace quill::test
