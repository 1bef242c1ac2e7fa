// Sending Actions: the order of key events for each method, the foreground rule of method 3,
// mouse click points, sounds, literal text, and an Action that names its own Group.

#include "engine_fixture.h"

#include "conditions/area_scan_data.h"
#include "config/settings_user_key_send.h"

namespace quill::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct PostedKey {
    int key;
    bool down;
    friend bool operator==(const PostedKey&, const PostedKey&) = default;
    friend std::ostream& operator<<(std::ostream& os, const PostedKey& k) {
        return os << k.key << (k.down ? " down" : " up");
    }
};

class MethodTest : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<PostedKey> PostedKeys(bool waitForTarget, int held) const {
        std::vector<PostedKey> keys;
        for (const FakeInputEvent& e : EventsOf(FakeInputEvent::Kind::PostKey)) {
            EXPECT_EQ(e.target, kTarget);
            EXPECT_EQ(e.waitForTarget, waitForTarget);
            EXPECT_EQ(e.heldModifiers, held);
            keys.push_back(PostedKey{e.code, e.down});
        }
        return keys;
    }
};

TEST_P(MethodTest, ModifiersGoDownFirstAndUpLast) {
    const int method = GetParam();
    TSettingsIO_UserKeySend& action = AddAction(AddGroup(aoAlways), "F1", method, 50);
    action.SetShift(true);
    action.SetAlt(true);
    action.SetCtrl(true);

    ASSERT_TRUE(StartAndRunFor(1));  // inside the first hold

    if (method == 3) {
        EXPECT_THAT(Batches(),
                    ElementsAre(ElementsAre(KeyDown(16), KeyDown(18), KeyDown(17), KeyDown(kVkF1))));
        ASSERT_TRUE(RunUntil(60));
        EXPECT_THAT(Batches()[1], ElementsAre(KeyUp(kVkF1), KeyUp(17), KeyUp(18), KeyUp(16)));
    } else {
        const std::vector<PostedKey> downs{{16, true}, {18, true}, {17, true}, {kVkF1, true}};
        EXPECT_EQ(PostedKeys(method == 2, 7), downs);
        ASSERT_TRUE(RunUntil(60));
        const std::vector<PostedKey> all{{16, true},     {18, true},  {17, true},  {kVkF1, true},
                                         {kVkF1, false}, {17, false}, {18, false}, {16, false}};
        EXPECT_EQ(PostedKeys(method == 2, 7), all);
    }
    EXPECT_EQ(host.Sent().front().modifiers, 7);
}

TEST_P(MethodTest, StopDuringTheHoldStillReleasesEverything) {
    const int method = GetParam();
    AddAction(AddGroup(aoAlways), "F1", method, 5000).SetShift(true);

    ASSERT_TRUE(StartAndRunFor(2000));
    StopEngine();

    if (method == 3) {
        EXPECT_THAT(Batches(), ElementsAre(ElementsAre(KeyDown(16), KeyDown(kVkF1)),
                                           ElementsAre(KeyUp(kVkF1), KeyUp(16))));
    } else {
        const std::vector<PostedKey> all{{16, true}, {kVkF1, true}, {kVkF1, false}, {16, false}};
        EXPECT_EQ(PostedKeys(method == 2, 1), all);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, MethodTest, ::testing::Values(1, 2, 3));

TEST_F(EngineTest, MethodThreeSkipsATargetNotInTheForeground) {
    desktop.setForegroundWindow(kOther);
    const int g = AddGroup(aoAlways);
    AddAction(g, "F1", 3);
    AddAction(g, "F2", 1);

    ASSERT_TRUE(StartAndRunFor(1));

    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF2));  // no notification for the skipped key
    EXPECT_THAT(Batches(), IsEmpty());
    EXPECT_EQ(EventsOf(FakeInputEvent::Kind::PostKey).size(), 2u);
}

// A Group's test and its firing look the Send To window up once between them: the lookups that
// follow would find the same window microseconds later. A wait ends the sharing.
TEST_F(EngineTest, AVisitLooksTheSendToWindowUpOnceUntilAWait) {
    const int g = AddGroup(aoAlways);
    AddAction(g, "F1", 1, 20);  // held 20 ms: the lookup for F2 comes after a wait
    AddAction(g, "F2", 1);
    AddAction(g, "F3", 1);

    ASSERT_TRUE(StartAndRunFor(1));
    const int before = desktop.windowListCount();
    ASSERT_TRUE(RunUntil(1000));
    const int visits = static_cast<int>(SentAt(kVkF1).size());
    ASSERT_GT(visits, 1);
    // One for the visit, whatever its number of Actions, and one after the hold of its last key.
    // One for the test and F1, one after F1's hold for F2 and F3.
    EXPECT_NEAR(desktop.windowListCount() - before, 2 * visits, 2);
}

struct ClickCase {
    const char* name;
    int method;
    double xPercent, yPercent;
    bool xSet, ySet;
    Point cursor;    // screen
    Point expected;  // screen
};

class ClickPointTest : public EngineTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickPointTest, ClicksAtThePercentagesOfTheClientArea) {
    const ClickCase& c = GetParam();
    desktop.placeCursor(c.cursor);
    TSettingsIO_UserKeySend& action = AddAction(AddGroup(aoAlways), "Left mouse button", c.method);
    action.SetXCoordClient(c.xPercent);
    action.SetYCoordClient(c.yPercent);
    action.SetXCoordScreen(c.xSet ? 1 : -1);
    action.SetYCoordScreen(c.ySet ? 1 : -1);

    ASSERT_TRUE(StartAndRunFor(1));

    if (c.method == 3) {
        const InputRecord down{InputRecord::Kind::Mouse, kLeftButton, false, c.expected};
        const InputRecord up{InputRecord::Kind::Mouse, kLeftButton, true, c.expected};
        EXPECT_THAT(Batches(), ElementsAre(ElementsAre(down), ElementsAre(up)));
    } else {
        const auto clicks = EventsOf(FakeInputEvent::Kind::PostMouseButton);
        ASSERT_EQ(clicks.size(), 2u);
        const Point client{c.expected.x - kClientOrigin.x, c.expected.y - kClientOrigin.y};
        EXPECT_EQ(clicks[0].point, client);
        EXPECT_TRUE(clicks[0].down);
        EXPECT_EQ(clicks[1].point, client);
        EXPECT_FALSE(clicks[1].down);
        EXPECT_EQ(desktop.cursorPos(), c.expected);  // the pointer was moved there first
    }
}

// The client area is 800 x 600 at (50, 40).
INSTANTIATE_TEST_SUITE_P(
    Points, ClickPointTest,
    ::testing::Values(ClickCase{"Percentages", 3, 25.0, 50.0, true, true, {100, 100}, {250, 340}},
                      ClickCase{"TiesToEven", 3, 0.3125, 0.25, true, true, {100, 100}, {52, 42}},
                      ClickCase{"CursorForUnsetX", 3, 25.0, 50.0, false, true, {120, 130}, {120, 340}},
                      ClickCase{"CursorForBoth", 3, 25.0, 50.0, false, false, {120, 130}, {120, 130}},
                      ClickCase{"PostedPercentages", 1, 25.0, 50.0, true, true, {100, 100}, {250, 340}},
                      ClickCase{"SentAtTheCursor", 2, 0.0, 0.0, false, false, {300, 200}, {300, 200}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(EngineTest, MouseButtonsNeedThePointerOverTheTarget) {
    desktop.placeCursor(Point{1000, 100});  // over the other window
    const int g = AddGroup(aoAlways);
    AddAction(g, "Left mouse button", 3);
    AddAction(g, "Right mouse button", 1);

    ASSERT_TRUE(StartAndRunFor(1));

    // Notified, but nothing pressed.
    EXPECT_THAT(host.SentCodes(), ElementsAre(kLeftButton, kRightButton));
    EXPECT_THAT(Batches(), IsEmpty());
    EXPECT_THAT(EventsOf(FakeInputEvent::Kind::PostMouseButton), IsEmpty());
}

struct NestedClickCase {
    const char* name;
    const char* sendTo;
    Point cursor;      // screen
    WindowId clicked;  // kNoWindow: nothing is sent
    Point client;      // in the clicked window
};

class NestedClickTest : public EngineTest, public ::testing::WithParamInterface<NestedClickCase> {};

// A child of the target holds a grandchild, as Wine's OpenGL child sits in a program's window.
TEST_P(NestedClickTest, PointerOverADescendantCountsAsOverTheTarget) {
    const NestedClickCase& c = GetParam();
    desktop.addWindow(101, "", Rect{100, 100, 400, 400}, kTarget);
    desktop.addWindow(102, "", Rect{150, 150, 300, 300}, 101);
    config.SetSendToName(c.sendTo);
    host.SetSendToText(c.sendTo);
    desktop.placeCursor(c.cursor);
    TSettingsIO_UserKeySend& action = AddAction(AddGroup(aoAlways), "Left mouse button", 1);
    action.SetXCoordScreen(-1);
    action.SetYCoordScreen(-1);

    ASSERT_TRUE(StartAndRunFor(1));

    const auto clicks = EventsOf(FakeInputEvent::Kind::PostMouseButton);
    if (c.clicked == kNoWindow) {
        EXPECT_THAT(clicks, IsEmpty());
        return;
    }
    ASSERT_EQ(clicks.size(), 2u);
    for (const FakeInputEvent& e : clicks) {
        EXPECT_EQ(e.target, c.clicked);
        EXPECT_EQ(e.point, c.client);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NestedClickTest,
    ::testing::Values(NestedClickCase{"TopLevelOverGrandchild", "Target", {200, 200}, kTarget, {150, 160}},
                      NestedClickCase{"TopLevelOverChild", "Target", {120, 120}, kTarget, {70, 80}},
                      NestedClickCase{"ChildOverGrandchild", "Target;0", {200, 200}, 101, {100, 100}},
                      NestedClickCase{"GrandchildItself", "Target;1", {200, 200}, 102, {50, 50}},
                      NestedClickCase{"ChildNotOverIt", "Target;0", {600, 500}, kNoWindow, {}},
                      NestedClickCase{"GrandchildOverItsParent", "Target;1", {120, 120}, kNoWindow, {}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(EngineTest, MouseActionWithoutAPointClicksWhereTheAreaScanFoundTheColour) {
    desktop.placeCursor(Point{100, 100});
    desktop.setWindowPixel(kTarget, Point{130, 70}, 0x0000FF);
    AreaScanSettings scan;
    scan.areaScanRect = Rect{100, 50, 200, 150};
    scan.areaScanColor = 0x0000FF;
    scan.areaScanNFF = 1;
    scan.areaScanOfsX = 2;
    scan.areaScanOfsY = -1;
    const int g = AddGroup(aoAreaScan);
    Group(g).SetAreaScanData(EncodeAreaScanData(scan, Size{800, 600}, '.'));
    AddAction(g, "Left mouse button", 3);

    ASSERT_TRUE(StartAndRunFor(1));

    const Point hit{kClientOrigin.x + 130 + 2, kClientOrigin.y + 70 - 1};
    EXPECT_THAT(Batches(),
                ElementsAre(ElementsAre(InputRecord{InputRecord::Kind::Mouse, kLeftButton, false, hit}),
                            ElementsAre(InputRecord{InputRecord::Kind::Mouse, kLeftButton, true, hit})));
}

enum class SoundCacheKind { None, Empty, Loaded };

class PlaySoundTest : public EngineTest, public ::testing::WithParamInterface<SoundCacheKind> {};

TEST_P(PlaySoundTest, PlaysTheCacheOrBeepsWithoutOne) {
    const SoundCacheKind kind = GetParam();
    const int g = AddGroup(aoAlways);
    if (kind == SoundCacheKind::None) {
        auto blank = TSettingsIO_UserKeySend::CreateBlank();
        blank->SetID(Group(g).ID());
        blank->SetActive(true);
        blank->SetKeys("Play Sound");
        blank->SetSendMethod(1);
        config.AdoptKeySend(std::move(blank));
    } else {
        TSettingsIO_UserKeySend& action = AddAction(g, "Play Sound", 2);
        if (kind == SoundCacheKind::Loaded) action.SetPlaySound(WriteFile("ding.wav", {7, 8, 9}));
    }

    ASSERT_TRUE(StartAndRunFor(1));

    const auto sounds = Sounds();
    switch (kind) {
        case SoundCacheKind::None:
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].kind, FakeSoundEvent::Kind::Beep);
            break;
        case SoundCacheKind::Empty:
            EXPECT_THAT(sounds, IsEmpty());
            break;
        case SoundCacheKind::Loaded:
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].wav, (std::vector<std::uint8_t>{7, 8, 9}));
            break;
    }
    EXPECT_THAT(host.SentCodes(), ElementsAre(kCodePlaySound));
    EXPECT_THAT(desktop.inputEvents(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Caches, PlaySoundTest,
                         ::testing::Values(SoundCacheKind::None, SoundCacheKind::Empty,
                                           SoundCacheKind::Loaded));

TEST_F(EngineTest, TextThatIsNoNameIsTypedKeyByKey) {
    const int g = AddGroup(aoAlways);
    AddAction(g, "spacebar", 1);   // names match case-sensitively
    AddAction(g, "A\xC3\xA9", 1);  // A, then a character the layout lacks

    ASSERT_TRUE(StartAndRunFor(1));

    EXPECT_THAT(host.SentCodes(), ElementsAre('S', 'P', 'A', 'C', 'E', 'B', 'A', 'R', 'A', 255));
}

TEST_F(EngineTest, AnActionNamingItsOwnGroupDoesNotRunItAgain) {
    const int g = AddGroup(aoAlways, "Self");
    AddAction(g, "F1");
    AddAction(g, "group:SELF");  // Group names ignore letter case
    AddAction(g, "F2");

    ASSERT_TRUE(StartAndRunFor(1));

    EXPECT_THAT(host.SentCodes(), ElementsAre(kVkF1, kCodeExecuteGroup, kVkF2));
}

TEST_F(EngineTest, AnActionNamingAnotherGroupRunsItWhenItsConditionHolds) {
    const int caller = AddGroup(aoAlways, "Caller");
    AddAction(caller, "Group:Due", 1);
    AddAction(caller, "Group:NotDue", 1);
    const int due = AddGroup(aoInterval, "Due");
    Group(due).SetStatusOffOn(0);  // off: only runs on demand
    AddAction(due, "F2");
    const int notDue = AddGroup(aoInterval, "NotDue");
    Group(notDue).SetInstant(false);
    AddAction(notDue, "F3");

    ASSERT_TRUE(StartAndRunFor(1));

    EXPECT_THAT(host.SentCodes(),
                ElementsAre(1u << 16 | kCodeExecuteGroup, kVkF2, 2u << 16 | kCodeExecuteGroup));
}

}  // namespace
}  // namespace quill::test
