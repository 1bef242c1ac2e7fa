// When Groups fire: intervals, the delay between Groups, Loop Idle, the stop test inside
// every wait, and the wrap of the tick counter.

#include "engine_fixture.h"

#include <set>

namespace quill::test {
namespace {

using ::testing::ElementsAre;

TEST_F(EngineTest, AnInstantIntervalGroupFiresAtOnceThenEveryInterval) {
    const int g = AddGroup(aoInterval);
    Group(g).SetFrequency(1000);
    AddAction(g, "F1", 3, 300);  // the time spent sending counts inside the interval

    ASSERT_TRUE(StartAndRunFor(2500));

    EXPECT_THAT(SentAt(kVkF1), ElementsAre(0, 1000, 2000));
}

TEST_F(EngineTest, WithoutInstantTheFirstIntervalIsWaitedFor) {
    const int g = AddGroup(aoInterval);
    Group(g).SetFrequency(1000);
    Group(g).SetInstant(false);
    AddAction(g, "F1");

    ASSERT_TRUE(StartAndRunFor(2500));

    EXPECT_THAT(SentAt(kVkF1), ElementsAre(1000, 2000));
}

TEST_F(EngineTest, TheDelayBetweenGroupsIsSpentOnEveryVisit) {
    settings.SetInternalDelay(0);
    config.SetDelayBetweenGroups(true);
    config.SetGroupDelay(100);
    AddAction(AddGroup(aoAlways), "F1");
    for (int i = 0; i < 4; ++i) {
        const int idle = AddGroup(aoInterval);
        Group(idle).SetFrequency(1000000);
        Group(idle).SetInstant(false);
        AddAction(idle, "F2");
    }

    ASSERT_TRUE(StartAndRunFor(1200));

    // Five visits of 100 ms each make a pass, though only one Group fires.
    EXPECT_THAT(SentAt(kVkF1), ElementsAre(100, 600, 1100));
}

TEST_F(EngineTest, NegativeGroupDelayWaitsNothing) {
    settings.SetInternalDelay(100);
    config.SetDelayBetweenGroups(true);
    config.SetGroupDelay(-5);
    AddAction(AddGroup(aoAlways), "F1");

    ASSERT_TRUE(StartAndRunFor(250));

    EXPECT_THAT(SentAt(kVkF1), ElementsAre(0, 100, 200));
}

TEST_F(EngineTest, RandomDelayStaysBelowTheGroupDelay) {
    settings.SetInternalDelay(10);
    config.SetDelayBetweenGroups(true);
    config.SetDelayBetweenGroupsRandom(true);
    for (const int groupDelay : {1, 60}) {
        SCOPED_TRACE(groupDelay);
        config.SetGroupDelay(groupDelay);
        if (config.Profiles().empty()) AddAction(AddGroup(aoAlways), "F1");
        host.ClearSent();

        ASSERT_TRUE(StartAndRunFor(2000));
        StopEngine();

        const auto ticks = SentAt(kVkF1);
        ASSERT_GT(ticks.size(), 20u);
        std::set<std::uint32_t> gaps;
        for (std::size_t i = 1; i < ticks.size(); ++i) gaps.insert(ticks[i] - ticks[i - 1]);
        // The loop delay, plus the drawn delay rounded up to the 10 ms sleeps.
        EXPECT_GE(*gaps.begin(), 10u);
        EXPECT_LE(*gaps.rbegin(), groupDelay == 1 ? 10u : 70u);
        if (groupDelay == 60) {
            EXPECT_GT(gaps.size(), 3u);
        }
    }
}

TEST_F(EngineTest, LoopIdleNeverFiresNextToABusyGroup) {
    const int busy = AddGroup(aoInterval);
    Group(busy).SetFrequency(500);
    AddAction(busy, "F1");
    const int idle = AddGroup(aoIdle);
    Group(idle).SetIdle(2000);
    AddAction(idle, "F2");

    ASSERT_TRUE(StartAndRunFor(6000));

    EXPECT_EQ(SentAt(kVkF1).size(), 12u);
    EXPECT_TRUE(SentAt(kVkF2).empty());
}

TEST_F(EngineTest, LoopIdleAloneFiresAfterItsIdleTimePlusItsActions) {
    const int idle = AddGroup(aoIdle);
    Group(idle).SetIdle(2000);
    AddAction(idle, "F2", 3, 100);

    ASSERT_TRUE(StartAndRunFor(6500));

    // Idle time counts from the end of the last firing, and from the engine's creation at first.
    EXPECT_THAT(SentAt(kVkF2), ElementsAre(2000, 4100, 6200));
}

TEST_F(EngineTest, StopEndsAHoldAtOnceAndReleasesTheKeys) {
    settings.SetInternalDelay(0);  // a loop delay would add its one 10 ms step after the hold
    AddAction(AddGroup(aoAlways), "F1", 3, 5000).SetCtrl(true);

    ASSERT_TRUE(StartAndRunFor(1000));
    const std::uint64_t sleeps = pauser.WorkerSleeps();
    StopEngine();

    // The worker was held inside a 10 ms sleep of the hold; it ended without another one.
    EXPECT_EQ(pauser.WorkerSleeps(), sleeps);
    EXPECT_THAT(Batches(),
                ElementsAre(ElementsAre(KeyDown(17), KeyDown(kVkF1)), ElementsAre(KeyUp(kVkF1), KeyUp(17))));
    EXPECT_FALSE(desktop.isKeyDown(kVkF1));
    EXPECT_FALSE(desktop.isKeyDown(17));
}

enum class LongWait { LoopDelay, PreDelay, Delay, GroupDelay };

class StopDuringWaitTest : public EngineTest, public ::testing::WithParamInterface<LongWait> {};

TEST_P(StopDuringWaitTest, EndsTheWaitAtOnce) {
    const LongWait wait = GetParam();
    settings.SetInternalDelay(wait == LongWait::LoopDelay ? 60000 : 0);
    config.SetDelayBetweenGroups(wait == LongWait::GroupDelay);
    config.SetGroupDelay(60000);
    TSettingsIO_UserKeySend& action = AddAction(AddGroup(aoAlways), "F1");
    action.SetPreDelay(wait == LongWait::PreDelay ? 60000 : 0);
    action.SetDelay(wait == LongWait::Delay ? 60000 : 0);

    ASSERT_TRUE(StartAndRunFor(1000));
    const std::uint64_t sleeps = pauser.WorkerSleeps();
    StopEngine();

    EXPECT_EQ(pauser.WorkerSleeps(), sleeps);
    EXPECT_FALSE(senders.HasWorker());
}

INSTANTIATE_TEST_SUITE_P(Waits, StopDuringWaitTest,
                         ::testing::Values(LongWait::LoopDelay, LongWait::PreDelay, LongWait::Delay,
                                           LongWait::GroupDelay));

TEST_F(EngineTest, WaitAcrossTheWrapOfTheTickCounterLastsItsFullTime) {
    desktop.setTickCount(0xFFFFFFFFu - 300);
    const int g = AddGroup(aoInterval);
    Group(g).SetFrequency(1000);
    AddAction(g, "F1", 3, 500);

    ASSERT_TRUE(StartAndRunFor(2600));

    const auto injects = EventsOf(FakeInputEvent::Kind::Inject);
    ASSERT_EQ(injects.size(), 6u);
    EXPECT_EQ(injects[1].tick - injects[0].tick, 500u);   // the hold crossed the wrap
    EXPECT_EQ(injects[2].tick - injects[0].tick, 1000u);  // and so did the interval
    EXPECT_THAT(SentAt(kVkF1), ElementsAre(0, 1000, 2000));
}

}  // namespace
}  // namespace quill::test
