// Status hot keys while sending: turning Groups off and on, the toggle rule and its sounds,
// Groups executed on demand, and hot keys performed by Actions.

#include "engine_fixture.h"

#include "engine/sender.h"

namespace quill::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kVkF9 = 0x78;

TEST_F(EngineTest, TurningAHoldingGroupOffEndsTheHoldReleasesTheKeyAndSkipsTheRest) {
    const int g = AddGroup(aoAlways);
    AddAction(g, "F1", 3, 5000);
    AddAction(g, "F2");
    SetHotKeys({HotKeySpec{"Off", "F9", {Group(g).ID()}}});

    ASSERT_TRUE(StartAndRunFor(1000));
    desktop.press(0, kVkF9);
    desktop.dispatchPending();  // the owner's thread, as its event loop would
    ASSERT_TRUE(RunUntil(3000));

    EXPECT_EQ(senders.SendingStatus(g), 0);
    EXPECT_THAT(repainted, ElementsAre(g));
    EXPECT_EQ(senders.SendersList()[0]->countStart_.load(), t0 + 1000);
    const auto injects = EventsOf(FakeInputEvent::Kind::Inject);
    ASSERT_EQ(injects.size(), 2u);
    EXPECT_EQ(injects[1].records, std::vector<InputRecord>{KeyUp(kVkF1)});
    EXPECT_EQ(injects[1].tick - t0, 1000u);
    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF1));
}

TEST_F(EngineTest, TogglingHotKeySwitchesGroupsBackAndPlaysItsSecondSound) {
    const int on = AddGroup(aoInterval);  // configured On
    AddAction(on, "F1");
    const int off = AddGroup(aoInterval);
    Group(off).SetStatusOffOn(0);
    AddAction(off, "F2");
    HotKeySpec toggle{"Toggle", "F9", {Group(on).ID(), Group(off).ID()}};
    toggle.toggle = true;
    toggle.sound = WriteFile("normal.wav", {1});
    toggle.toggleSound = WriteFile("toggle.wav", {2});
    HotKeySpec silent = toggle;
    silent.description = "Silent";
    silent.toggleSound.clear();
    SetHotKeys({toggle, silent});
    ASSERT_TRUE(StartAndRunFor(1));

    struct Press {
        int hotKey;
        int statusOn, statusOff;
        std::vector<std::uint8_t> sound;  // empty: none
    };
    // Configured On: off, back on, off. Configured Off: stays off, not counted as toggled.
    std::vector<Press> presses{{1, 0, 0, {1}}, {1, 1, 0, {2}}, {1, 0, 0, {1}}, {2, 1, 0, {}}};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(i);
        desktop.clearSoundEvents();
        dispatcher.HotKeyPressed(presses[i].hotKey, config);
        EXPECT_EQ(senders.SendingStatus(on), presses[i].statusOn);
        EXPECT_EQ(senders.SendingStatus(off), presses[i].statusOff);
        const auto sounds = Sounds();
        if (presses[i].sound.empty()) {
            EXPECT_THAT(sounds, IsEmpty());
        } else {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].wav, presses[i].sound);
        }
    }

    // Something else turned the configured-Off Group on: the press keeps it on.
    senders.SetSendingStatus(off, 1);
    desktop.clearSoundEvents();
    dispatcher.HotKeyPressed(1, config);
    EXPECT_EQ(senders.SendingStatus(off), 1);
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0].wav, std::vector<std::uint8_t>{2});
}

TEST_F(EngineTest, TurnOnIsAppliedLastAndEveryListedGroupRestartsItsInterval) {
    const int g = AddGroup(aoInterval);
    AddAction(g, "F1");
    SetHotKeys({HotKeySpec{"Both", "F9", {Group(g).ID(), "{stale}"}, {}, {Group(g).ID()}}});
    ASSERT_TRUE(StartAndRunFor(500));

    dispatcher.HotKeyPressed(1, config);

    EXPECT_EQ(senders.SendingStatus(g), 1);
    EXPECT_THAT(repainted, ElementsAre(g, g));
    EXPECT_EQ(eventPasses, 3);  // once before every ID, the stale one included
    EXPECT_EQ(senders.SendersList()[0]->countStart_.load(), t0 + 500);
}

TEST_F(EngineTest, GroupExecutedOnDemandIgnoresItsOffStatusAndTheDelayButNotItsCondition) {
    config.SetDelayBetweenGroups(true);
    config.SetGroupDelay(100);
    const int g = AddGroup(aoInterval);
    Group(g).SetInstant(false);
    Group(g).SetStatusOffOn(0);
    AddAction(g, "F1");
    SetHotKeys({HotKeySpec{"Run", "F9", {}, {Group(g).ID()}}});

    ASSERT_TRUE(StartAndRunFor(500));
    dispatcher.HotKeyPressed(1, config);  // not due yet
    EXPECT_THAT(host.Sent(), IsEmpty());
    ASSERT_TRUE(RunUntil(1500));
    dispatcher.HotKeyPressed(1, config);

    // Sent at once, on the owner's thread, although the Group is off.
    EXPECT_THAT(SentAt(kVkF1), ElementsAre(1500));
    EXPECT_EQ(senders.SendingStatus(g), 0);
}

TEST_F(EngineTest, AnActionPerformsAStatusHotKeyButNotFromAGroupRunOnDemand) {
    const int target = AddGroup(aoAlways);
    AddAction(target, "F3");
    const int caller = AddGroup(aoAlways);
    AddAction(caller, "Hot Key:Off", 1);
    const int onDemand = AddGroup(aoAlways);
    Group(onDemand).SetStatusOffOn(0);
    AddAction(onDemand, "Hot Key:Off", 1);
    SetHotKeys({HotKeySpec{"Off", "F9", {Group(target).ID()}},
                HotKeySpec{"Run", "F10", {}, {Group(onDemand).ID()}}});
    const std::uint32_t offCode = 1u << 16 | kCodeStatusHotKey;

    ASSERT_TRUE(StartAndRunFor(1));
    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF3, offCode));
    dispatcher.HotKeyPressed(2, config);  // runs the on-demand Group: notified, not performed
    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF3, offCode, offCode));
    const std::vector<int> posted = host.TakePostedHotKeys();
    EXPECT_THAT(posted, ElementsAre(1));  // the worker's, only

    for (const int id : posted) dispatcher.HotKeyPressed(id, config);
    host.ClearSent();
    ASSERT_TRUE(RunUntil(101));
    EXPECT_THAT(host.SentCodes(), ElementsAre(offCode));  // the target Group is off now
}

TEST_F(EngineTest, StatusHotKeyIsIgnoredWhileIdleAndWhileAnotherIsApplied) {
    const int g = AddGroup(aoAlways);
    AddAction(g, "F1");
    SetHotKeys({HotKeySpec{"Off", "F9", {Group(g).ID()}}, HotKeySpec{"On", "F10", {}, {}, {Group(g).ID()}}});

    dispatcher.HotKeyPressed(1, config);  // not sending
    EXPECT_EQ(eventPasses, 0);

    ASSERT_TRUE(StartAndRunFor(1));
    bool nested = false;
    onEventPass = [&] {
        if (std::exchange(nested, true)) return;
        EXPECT_TRUE(dispatcher.InWMHotKey());
        dispatcher.HotKeyPressed(2, config);  // ignored
    };
    dispatcher.HotKeyPressed(1, config);

    EXPECT_EQ(senders.SendingStatus(g), 0);
    EXPECT_FALSE(dispatcher.InWMHotKey());
}

}  // namespace
}  // namespace quill::test
