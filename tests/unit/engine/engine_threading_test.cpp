// The engine's two threads together: the owner starts and stops the engine over and over and
// applies status hot keys (which also run Groups on its own thread) while the worker sends.
// Run under ThreadSanitizer as well.

#include "engine_fixture.h"

#include <map>
#include <thread>

namespace quill::test {
namespace {

constexpr int kVkF9 = 0x78;

TEST_F(EngineTest, StartStopCyclesWhileStatusHotKeysFire) {
    settings.SetInternalDelay(5);
    const int holding = AddGroup(aoAlways);
    AddAction(holding, "F1", 3, 20).SetShift(true);
    const int clicking = AddGroup(aoInterval);
    Group(clicking).SetFrequency(30);
    AddAction(clicking, "Left mouse button", 1, 10);
    const int interrupt = AddGroup(aoAlways);
    Group(interrupt).SetInterrupt(true);
    AddAction(interrupt, "Hot Key:Toggle", 2);
    AddAction(interrupt, "F2", 2, 5).SetCtrl(true);
    const int executed = AddGroup(aoAlways, "Executed");
    AddAction(executed, "F3", 3, 15);
    AddAction(executed, "Group:Executed", 1);
    HotKeySpec toggle{"Toggle", "F9", {Group(holding).ID()}, {Group(executed).ID()}, {Group(clicking).ID()}};
    toggle.toggle = true;
    SetHotKeys({toggle});
    desktop.placeCursor(Point{100, 100});

    for (int cycle = 0; cycle < 40; ++cycle) {
        senders.Start(settings, config);
        ASSERT_TRUE(senders.Sending());
        for (int press = 0; press < 15; ++press) {
            desktop.press(0, kVkF9);
            desktop.dispatchPending();
            for (const int id : host.TakePostedHotKeys()) dispatcher.HotKeyPressed(id, config);
            std::this_thread::yield();
        }
        senders.Stop(cycle % 2 == 0);
        ASSERT_FALSE(senders.HasWorker());
        ASSERT_FALSE(registered.IsRegistered(1));
    }

    // Whatever was pressed was released.
    for (const int key : {16, 17, kVkF1, kVkF2, kVkF3}) EXPECT_FALSE(desktop.isKeyDown(key)) << key;
    std::map<std::pair<int, int>, int> balance;  // (kind, code) -> downs minus ups
    for (const FakeInputEvent& e : desktop.inputEvents()) {
        if (e.kind == FakeInputEvent::Kind::PostKey || e.kind == FakeInputEvent::Kind::PostMouseButton) {
            balance[{static_cast<int>(e.kind), e.code}] += e.down ? 1 : -1;
        }
    }
    for (const auto& [key, count] : balance) EXPECT_EQ(count, 0) << key.second;
    EXPECT_FALSE(host.Sent().empty());
}

}  // namespace
}  // namespace quill::test
