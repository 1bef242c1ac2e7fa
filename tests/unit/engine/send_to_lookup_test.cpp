#include <gtest/gtest.h>

#include <string>

#include "engine/send_to_lookup.h"
#include "platform/fake/fake_desktop.h"

namespace quill {
namespace {

constexpr WindowId kGameHigh = 0x30, kGameLow = 0x20, kGameHidden = 0x10, kOther = 0x40, kGreek = 0x50,
                   kUntitled = 0x60;
constexpr WindowId kChild0 = 0x21, kGrandChild1 = 0x22, kChild2 = 0x23, kUntitledChild = 0x61;

// Two visible "Game" windows enumerated high handle first, a hidden third, and some others.
class SendToLookup : public ::testing::Test {
protected:
    SendToLookup() {
        desk.addWindow(kGameHigh, "Game", {0, 0, 100, 100});
        desk.addWindow(kGameLow, "game", {100, 0, 200, 100});
        desk.addWindow(kChild0, "OK", {110, 10, 150, 50}, kGameLow);
        desk.addWindow(kGrandChild1, "", {115, 15, 120, 20}, kChild0);
        desk.addWindow(kChild2, "Cancel", {150, 10, 190, 50}, kGameLow);
        desk.addWindow(kGameHidden, "Game", {0, 100, 100, 200});
        desk.setVisible(kGameHidden, false);
        desk.addWindow(kOther, "Other", {200, 0, 300, 100});
        desk.addWindow(kGreek, "Ωmega Привет", {300, 0, 400, 100});
        desk.addWindow(kUntitled, "", {400, 0, 500, 100});
        desk.addWindow(kUntitledChild, "", {410, 10, 420, 20}, kUntitled);
    }
    FakeDesktop desk;
};

TEST_F(SendToLookup, FindsByTitleInstanceAndChildNumber) {
    const struct {
        const char* sendTo;
        int instance;
        WindowId expected;
    } cases[] = {
        // clang-format off
        {"Game", 1, kGameLow},            // lowest handle first, whatever the enumeration order
        {"Game", 2, kGameHigh},
        {"GAME", 1, kGameLow},            // letter case ignored
        {"ωMEGA пРИВЕТ", 1, kGreek},
        {"Game", 3, kNoWindow},           // the hidden window is no instance
        {"Game ", 1, kNoWindow},          // titles are not trimmed
        {"Gam", 1, kNoWindow},
        {"Game;", 1, kGameLow},           // empty child field: the window itself
        {"Game;0", 1, kChild0},
        {"Game;1", 1, kGrandChild1},      // descendants depth first
        {"Game;2", 1, kChild2},
        {"Game;01", 1, kGrandChild1},
        {"Game;2;extra", 1, kChild2},     // only up to a second ";"
        {"Game;3", 1, kNoWindow},         // fewer descendants
        {"Game;0", 2, kNoWindow},         // the second instance has no children
        {"Game;x", 1, kNoWindow},         // child numbers are decimal digits only
        {"Game;-1", 1, kNoWindow},
        {"Game;+1", 1, kNoWindow},
        {"Game; 1", 1, kNoWindow},
        {"Game;$1", 1, kNoWindow},
        {"Game;99999999999999999999", 1, kNoWindow},
        {"", 1, kNoWindow},               // an empty title never matches
        {";0", 1, kNoWindow},
        {"Game", 0, kNoWindow},           // instance numbers from a damaged file
        {"Game", -3, kNoWindow},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.sendTo << "\" instance " << c.instance);
        EXPECT_EQ(FindSendToWindow(desk, c.sendTo, c.instance, false), c.expected);
    }
}

TEST_F(SendToLookup, ReportsWhatWasNotFound) {
    std::string message = "untouched";
    EXPECT_EQ(FindSendToWindow(desk, "Game", 1, false, &message), kGameLow);
    EXPECT_EQ(message, "untouched");

    EXPECT_EQ(FindSendToWindow(desk, "Game;7", 3, false, &message), kNoWindow);
    EXPECT_EQ(message, "Send To \"Game;7\". Instance 3 not found.");

    message = "untouched";
    desk.setForegroundWindow(kOther);
    EXPECT_EQ(FindSendToWindow(desk, "Game", 1, true, &message), kNoWindow);
    EXPECT_EQ(message, "untouched");  // the foreground form never reports
}

TEST_F(SendToLookup, ForegroundFormAcceptsAnyWindowOfTheTitle) {
    const struct {
        WindowId foreground;
        const char* sendTo;
        int instance;
        WindowId expected;
    } cases[] = {
        // clang-format off
        {kGameHigh, "game", 1, kGameHigh},          // instance number plays no part
        {kGrandChild1, "GAME;2", 9, kGrandChild1},  // inside the titled window; child number ignored
        {kChild0, "Other", 1, kNoWindow},
        {kOther, "Game", 1, kNoWindow},
        {kNoWindow, "Game", 1, kNoWindow},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "foreground " << c.foreground << " \"" << c.sendTo << '"');
        desk.setForegroundWindow(c.foreground);
        EXPECT_EQ(FindSendToWindow(desk, c.sendTo, c.instance, true), c.expected);
    }
}

TEST_F(SendToLookup, IsSendToWindowLooksAtTheTopLevelTitle) {
    EXPECT_TRUE(IsSendToWindow(desk, kGrandChild1, "GAME;5"));
    EXPECT_TRUE(IsSendToWindow(desk, kGameHidden, "Game"));
    EXPECT_FALSE(IsSendToWindow(desk, kChild0, "OK"));  // the child's own title is not the Send To title
    EXPECT_FALSE(IsSendToWindow(desk, 0x999, "Game"));
    EXPECT_FALSE(IsSendToWindow(desk, kNoWindow, "Game"));
}

TEST_F(SendToLookup, PlacedLookupBringsTheOriginOfATopLevelWindowOnly) {
    const PlacedWindow game = FindPlacedSendToWindow(desk, "Game", 1);
    EXPECT_EQ(game.window, kGameLow);
    EXPECT_EQ(game.origin, (Point{100, 0}));
    const PlacedWindow child = FindPlacedSendToWindow(desk, "Game;0", 1);
    EXPECT_EQ(child.window, kChild0);
    EXPECT_EQ(child.origin, std::nullopt);  // asked for when needed
    EXPECT_EQ(child.ToScreen(desk, Point{1, 2}), (Point{111, 12}));
    EXPECT_EQ(FindPlacedSendToWindow(desk, "Nothing", 1).window, kNoWindow);
}

TEST_F(SendToLookup, EveryLookupSeesTheWindowsAsTheyAreNow) {
    desk.removeWindow(kGameLow);
    EXPECT_EQ(FindSendToWindow(desk, "Game", 1, false), kGameHigh);
    desk.setVisible(kGameHidden, true);
    EXPECT_EQ(FindSendToWindow(desk, "Game", 1, false), kGameHidden);
    desk.setTitle(kGameHidden, "Renamed");
    EXPECT_EQ(FindSendToWindow(desk, "Game", 1, false), kGameHigh);
    EXPECT_EQ(GetWindowCaption(desk, kGameHidden), "Renamed");
    EXPECT_EQ(GetWindowCaption(desk, kGameLow), "");
}

}  // namespace
}  // namespace quill
