#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/send_to_lookup.h"
#include "engine/send_to_picking.h"
#include "platform/fake/fake_desktop.h"

namespace quill {
namespace {

TEST(SendToCandidateTitles, SkipsHiddenBlankOwnAndRepeatedTitlesAndSorts) {
    FakeDesktop desk;
    // clang-format off
    const char* titles[] = {"Zeta", "alpha", "Alpha", "Hidden", "   ", "\t", "", "QUILLANE", "  padded ",
                            "Ärger", "beta", "ALPHA"};
    // clang-format on
    WindowId id = 1;
    for (const char* t : titles) desk.addWindow(id++, t, {0, 0, 10, 10});
    desk.setVisible(4, false);

    EXPECT_EQ(SendToCandidateTitles(desk, "Quillane"),
              (std::vector<std::string>{"  padded ", "alpha", "beta", "Zeta", "Ärger"}));
}

constexpr WindowId kGame = 0x20, kPanel = 0x21, kButton = 0x22, kSecond = 0x23, kOwn = 0x70,
                   kOwnButton = 0x71, kUntitled = 0x60, kUntitledChild = 0x61;

// A 400x200 screen: the game with a panel holding a button and a second child, the program's
// own window, and an untitled window.
class SendToPointing : public ::testing::Test {
protected:
    SendToPointing() : desk(Size{400, 200}) {
        desk.addWindow(kGame, "Game", {0, 0, 200, 200});
        desk.addWindow(kPanel, "", {10, 10, 100, 100}, kGame);
        desk.addWindow(kButton, "Fire", {20, 20, 40, 40}, kPanel);
        desk.addWindow(kSecond, "", {120, 10, 190, 100}, kGame);
        desk.addWindow(kOwn, "Quillane", {200, 0, 300, 100});
        desk.addWindow(kOwnButton, "Start", {210, 10, 230, 30}, kOwn);
        desk.addWindow(kUntitled, "", {300, 0, 400, 100});
        desk.addWindow(kUntitledChild, "x", {310, 10, 330, 30}, kUntitled);
    }
    FakeDesktop desk;
};

TEST_F(SendToPointing, PointingGivesTheTitleAndTheDescendantNumber) {
    const struct {
        Point at;
        std::optional<std::string> text;
    } cases[] = {
        // clang-format off
        {{5, 150}, "Game"},           // the top-level window itself: the bare title
        {{50, 50}, "Game;0"},         // the panel
        {{25, 25}, "Game;1"},         // the button inside it, depth first
        {{150, 50}, "Game;2"},
        {{250, 50}, std::nullopt},    // the program's own window
        {{215, 15}, std::nullopt},    // ... and anything in it
        {{350, 50}, std::nullopt},    // an untitled window
        {{315, 15}, std::nullopt},
        {{350, 150}, std::nullopt},   // bare desktop
        {{-10, 50}, std::nullopt},    // off the screen
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        const auto text = SendToTextAtPoint(desk, c.at, kOwn);
        EXPECT_EQ(text, c.text);
        // What pointing writes finds the window that was pointed at.
        if (text) {
            EXPECT_EQ(FindSendToWindow(desk, *text, 1, false), desk.windowFromPoint(c.at));
        }
    }
}

}  // namespace
}  // namespace quill
