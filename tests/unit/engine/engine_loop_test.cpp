// The worker loop: visit order, shuffling, the loop reset, starting with nothing to send,
// the start and stop sounds, and the ways a run ends.

#include "engine_fixture.h"

#include "common/quill_error.h"
#include "engine/builtin_sounds.h"
#include "engine/sender.h"

namespace quill::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST_F(EngineTest, InterruptGroupIsVisitedBeforeEveryNormalVisit) {
    const int i1 = AddGroup(aoAlways);
    Group(i1).SetInterrupt(true);
    AddAction(i1, "F1");
    AddAction(AddGroup(aoAlways), "F2");
    AddAction(AddGroup(aoAlways), "F3");

    ASSERT_TRUE(StartAndRunFor(1));  // the loop delay after the first pass

    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF1, kVkF1, kVkF2, kVkF1, kVkF3));
}

TEST_F(EngineTest, TwoShuffledGroupsAlternateFromPassToPass) {
    config.SetRandomizeGroups(true);
    AddAction(AddGroup(aoAlways), "F1");
    AddAction(AddGroup(aoAlways), "F2");

    ASSERT_TRUE(StartAndRunFor(201));  // three passes, 100 ms apart

    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF2, kVkF1, kVkF1, kVkF2, kVkF2, kVkF1));
}

TEST_F(EngineTest, ResetLoopEndsThePassSkipsTheDelayAndRestartsEveryInterval) {
    const int interval = AddGroup(aoInterval);
    Group(interval).SetFrequency(1000);
    Group(interval).SetInstant(false);
    AddAction(interval, "F1");
    const int reset = AddGroup(aoInterval);
    Group(reset).SetFrequency(5000);  // Instant: fires at the first visit only
    AddAction(reset, "Reset loop", 3, 50);
    AddAction(reset, "F2");  // still runs: the reset ends the pass, not the Group
    AddAction(AddGroup(aoAlways), "F3");

    ASSERT_TRUE(StartAndRunFor(1200));

    EXPECT_THAT(SentAt(kCodeResetLoop), ElementsAre(0));
    EXPECT_THAT(SentAt(kVkF2), ElementsAre(50));
    // The third Group was not visited in the pass the reset ended, and the next pass began
    // without the loop delay.
    EXPECT_EQ(SentAt(kVkF3).front(), 50u);
    // The interval Group's timer restarted at 50: it fires at 1050, not at 1000.
    EXPECT_THAT(SentAt(kVkF1), ElementsAre(1050));
}

struct NothingToSendCase {
    const char* name;
    std::function<void(EngineTest&)> build;
};

class NothingToSendTest : public EngineTest, public ::testing::WithParamInterface<NothingToSendCase> {};

TEST_P(NothingToSendTest, StartsNothingAndWarns) {
    SetHotKeys({HotKeySpec{"Switch", "F9"}});
    GetParam().build(*this);

    senders.Start(settings, config);

    EXPECT_FALSE(senders.Sending());
    EXPECT_FALSE(senders.HasWorker());
    EXPECT_THAT(host.Warnings(), ElementsAre("Using the current configuration nothing can be sent."));
    EXPECT_EQ(senders.SendingStatusCount(), 0);
    EXPECT_TRUE(senders.HotKeyData().empty());
    EXPECT_FALSE(registered.IsRegistered(1));  // registered at the start, undone
    EXPECT_EQ(desktop.hotKeyLog().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Configurations, NothingToSendTest,
                         ::testing::Values(NothingToSendCase{"NoGroups", [](EngineTest&) {}},
                                           NothingToSendCase{"InactiveGroups",
                                                             [](EngineTest& test) {
                                                                 const int g = test.AddGroup(aoAlways);
                                                                 test.AddAction(g, "F1");
                                                                 test.Group(g).SetActive(false);
                                                             }},
                                           NothingToSendCase{"NoSendToWindow",
                                                             [](EngineTest& test) {
                                                                 test.AddAction(test.AddGroup(aoAlways),
                                                                                "F1");
                                                                 test.host.SetSendToText("Missing");
                                                             }},
                                           NothingToSendCase{"OnlyInactiveOrEmptyActions",
                                                             [](EngineTest& test) {
                                                                 const int g = test.AddGroup(aoAlways);
                                                                 test.AddAction(g, "F1").SetActive(false);
                                                                 test.AddAction(g, "");
                                                             }}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(EngineTest, ModifierAloneMakesAnActionValid) {
    AddAction(AddGroup(aoAlways), "").SetShift(true);

    ASSERT_TRUE(StartAndRunFor(1));

    EXPECT_TRUE(host.Warnings().empty());
    EXPECT_TRUE(host.Sent().empty());  // but an empty Keys sends nothing
}

TEST_F(EngineTest, StartAndStopTellTheOwnerAndPlayTheChimes) {
    senders.CacheSounds(settings);
    AddAction(AddGroup(aoAlways), "F1");

    ASSERT_TRUE(StartAndRunFor(1));
    EXPECT_EQ(host.Started(), 1);
    StopEngine(true);

    const auto sounds = Sounds();
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[0].kind, FakeSoundEvent::Kind::Stop);
    EXPECT_EQ(sounds[1].wav, *StartSound());
    EXPECT_EQ(sounds[2].kind, FakeSoundEvent::Kind::Stop);
    EXPECT_EQ(sounds[3].wav, *StopSound());
    EXPECT_THAT(host.EditorEnabled(), ElementsAre(false, true));
    EXPECT_FALSE(senders.Sending());
    EXPECT_TRUE(senders.SendersList().empty());
}

TEST_F(EngineTest, SoundsFollowTheSettings) {
    settings.SetStartSoundFile(WriteFile("start.wav", {1, 2, 3}));
    settings.SetStopSoundFile((folder / "missing.wav").string());
    senders.CacheSounds(settings);
    AddAction(AddGroup(aoAlways), "F1");

    ASSERT_TRUE(StartAndRunFor(1));
    StopEngine(true);  // the stop sound cannot be read: silent
    settings.SetPlaySounds(false);
    ASSERT_TRUE(StartAndRunFor(1));
    StopEngine(false);

    const auto sounds = Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].wav, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(EngineTest, StopKeepsTheOwnersEventsFlowingWhileTheWorkerWaitsForIt) {
    host.SetCallsWaitForOwner(true);
    AddAction(AddGroup(aoAlways), "F1");

    senders.Start(settings, config);
    while (host.WaitingCalls() == 0) std::this_thread::yield();  // the worker waits for the owner
    senders.Stop(false);

    EXPECT_FALSE(senders.HasWorker());
    EXPECT_EQ(host.WaitingCalls(), 0);
}

TEST_F(EngineTest, WorkerThatFailsAsksTheOwnerToStopAndStopEndsTheRun) {
    host.SetFailOnStart(true);
    SetHotKeys({HotKeySpec{"One", "F9"}});
    AddAction(AddGroup(aoAlways), "F1");

    senders.Start(settings, config);
    while (host.StopRequests().empty()) std::this_thread::yield();
    EXPECT_FALSE(senders.Sending());
    EXPECT_TRUE(senders.HasWorker());
    EXPECT_THAT(host.StopRequests(), ElementsAre(false));
    EXPECT_THAT(host.StopReasons(), ElementsAre("the owner is gone"));  // the error's own text
    senders.Stop(false);                                                // as the owner does on the request

    EXPECT_FALSE(senders.HasWorker());
    EXPECT_FALSE(registered.IsRegistered(1));
    EXPECT_THAT(host.EditorEnabled(), ElementsAre(false, true));
}

TEST_F(EngineTest, StopWithoutARunDoesNothing) {
    senders.Stop(true);

    EXPECT_TRUE(host.EditorEnabled().empty());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(EngineTest, StatusHotKeysAreHeldOnlyWhileSending) {
    SetHotKeys({HotKeySpec{"One", "F9"}, HotKeySpec{"Two", "F10"}});
    AddAction(AddGroup(aoAlways), "F1");

    ASSERT_TRUE(StartAndRunFor(1));
    EXPECT_TRUE(registered.IsRegistered(1));
    EXPECT_TRUE(registered.IsRegistered(2));
    StopEngine();

    EXPECT_FALSE(registered.IsRegistered(1));
    EXPECT_FALSE(registered.IsRegistered(2));
    EXPECT_EQ(senders.HotKeyData().size(), 2u);  // kept for describing what was sent
}

TEST_F(EngineTest, MalformedAreaScanFailsTheStartNamingTheGroupAndUndoesIt) {
    SetHotKeys({HotKeySpec{"One", "F9"}});
    AddAction(AddGroup(aoInterval, "Fine"), "F2");
    const int g = AddGroup(aoAreaScan, "Watch the bar");
    Group(g).SetAreaScanData("10;20;x;40;0;0;0;0;0;0;0;0;0;0;0");
    AddAction(g, "F1");

    try {
        senders.Start(settings, config);
        ADD_FAILURE() << "the start succeeded";
    } catch (const QuillError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Group \"Watch the bar\": Invalid area scan data: field 2 \"x\" is not a number.");
    }

    EXPECT_FALSE(senders.Sending());
    EXPECT_FALSE(senders.HasWorker());
    EXPECT_EQ(senders.SendingStatusCount(), 0);
    EXPECT_FALSE(registered.IsRegistered(1));
}

TEST_F(EngineTest, TheFrameMarksTheScanRectangleUntilClosedAndTheScanGoesOnWithoutIt) {
    AreaScanSettings scan;
    scan.areaScanRect = Rect{100, 50, 200, 150};
    scan.areaScanFrame = 1;
    scan.areaScanColor = 0x0000FF;  // absent: Colour NOT Found fires at every test
    const int g = AddGroup(aoAreaScan, "Watch the bar");
    Group(g).SetAreaScanData(EncodeAreaScanData(scan, Size{800, 600}, '.'));
    AddAction(g, "F1");
    const int noFrame = AddGroup(aoAreaScan);
    scan.areaScanFrame = 0;
    Group(noFrame).SetAreaScanData(EncodeAreaScanData(scan, Size{800, 600}, '.'));
    AddAction(noFrame, "F2");

    ASSERT_TRUE(StartAndRunFor(1));

    ASSERT_EQ(host.FrameRequests().size(), 1u);
    const AreaScanFrameRequest& request = host.FrameRequests()[0];
    EXPECT_EQ(request.screenRect, (Rect{50 + 100, 40 + 50, 50 + 200, 40 + 150}));
    EXPECT_EQ(request.description, "Watch the bar");
    EXPECT_EQ(host.ShownFrames(), 1);

    request.close();
    EXPECT_EQ(host.ShownFrames(), 0);
    host.ClearSent();
    ASSERT_TRUE(RunUntil(250));  // past the next loop delays
    EXPECT_THAT(host.SentCodes(), Contains(static_cast<std::uint32_t>(kVkF1)));

    // A frame left open goes with the run.
    StopEngine();
    ASSERT_TRUE(StartAndRunFor(1));
    EXPECT_EQ(host.ShownFrames(), 1);
    StopEngine();
    EXPECT_EQ(host.ShownFrames(), 0);
}

TEST_F(EngineTest, TheStatusArrayStartsFromEachGroupsConfiguredStatus) {
    const int on = AddGroup(aoAlways);
    AddAction(on, "F1");
    const int off = AddGroup(aoAlways);
    Group(off).SetStatusOffOn(0);
    AddAction(off, "F2");
    AddGroup(aoAlways);  // no Actions: no runtime, but a status entry

    ASSERT_TRUE(StartAndRunFor(1));

    ASSERT_EQ(senders.SendingStatusCount(), 3);
    EXPECT_EQ(senders.SendingStatus(on), 1);
    EXPECT_EQ(senders.SendingStatus(off), 0);
    EXPECT_EQ(senders.SendersList().size(), 2u);
    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF1));
}

class MissingTargetTest : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MissingTargetTest, StopsTheEngineOnlyWhenAsked) {
    const bool stopOnNoSendTo = GetParam();
    settings.SetStopOnNoSendTo(stopOnNoSendTo);
    AddAction(AddGroup(aoAlways), "F1");

    ASSERT_TRUE(StartAndRunFor(1));
    host.SetSendToText("Gone");
    host.ClearSent();
    ASSERT_TRUE(RunUntil(101));

    EXPECT_TRUE(host.Sent().empty());
    EXPECT_EQ(host.StopRequests(), stopOnNoSendTo ? std::vector<bool>{false} : std::vector<bool>{});
}

INSTANTIATE_TEST_SUITE_P(StopOnNoSendTo, MissingTargetTest, ::testing::Bool());

}  // namespace
}  // namespace quill::test
