// Watching the screen for drawing through DAMAGE: what ends a wait, the engine answering a colour
// painted after a still period or shown by a window renamed to the Send To title, and a server
// without DAMAGE, where the engine polls.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "private_x_server.h"
#include "support/engine_run.h"

namespace quill::testing {
namespace {

// Long enough never to pass on a machine however slow: a wait that should end, ends far sooner.
constexpr std::uint32_t kNever = 30000;

class ScreenWatchTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "400x300+100+100"});
        ASSERT_TRUE(bringToFront(target->window()));
        target->command(fill(0, 0, 400, 300, 0x204060));
    }
    void TearDown() override {
        target.reset();
        X11Fixture::TearDown();
    }
    Rect pixelAt(int x, int y) {
        const Point p = windows().clientToScreen(target->window(), {x, y});
        return Rect{p.x, p.y, p.x + 1, p.y + 1};
    }

    std::unique_ptr<TargetProcess> target;
};

TEST_F(ScreenWatchTest, DrawingInAWatchedRectangleOrAWakeEndsTheWaitAndDrawingElsewhereDoesNot) {
    const std::unique_ptr<ScreenWatch> watch = screen().watchChanges();
    ASSERT_NE(watch, nullptr) << "Xvfb offers DAMAGE";
    const std::vector<Rect> watched{pixelAt(50, 50)};

    // Drawn before a read that came before arm(): forgotten.
    target->command(fill(40, 40, 20, 20, 0xE0B030));
    screen().pixel(Point{watched[0].left, watched[0].top});
    watch->arm();
    // Elsewhere in the window, then in the watched pixel; each command returns once it is on screen.
    target->command(fill(200, 200, 20, 20, 0xE0B030));
    EXPECT_FALSE(watch->waitForChange(watched, 200));
    target->command(fill(45, 45, 10, 10, 0x30B0E0));
    EXPECT_TRUE(watch->waitForChange(watched, kNever));

    watch->arm();
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        watch->wake();
    });
    EXPECT_TRUE(watch->waitForChange(watched, kNever));
    waker.join();
}

TEST_F(ScreenWatchTest, TheEngineAnswersAColourPaintedAfterAStillPeriod) {
    EngineRun run(desktop->platform());
    EXPECT_TRUE(run.answersPaintAfterStillPeriod(*target));
}

TEST_F(ScreenWatchTest, TheEngineFindsAWindowRenamedToTheSendToTitleThoughNothingIsDrawnWhereItReads) {
    TargetProcess other(
        std::vector<std::string>{"--title", "Another Target", "--geometry", "400x300+600+100"});
    other.command(fill(0, 0, 400, 300, EngineRun::kTrigger));
    EngineRun run(desktop->platform());
    ASSERT_TRUE(run.startAndKeepStill());

    target->command("title Renamed");
    other.command(std::string("title ") + kTitle);

    EXPECT_TRUE(EngineRun::keyArrived(other));
}

// The practice target and the desktop on a server of the test's own, without DAMAGE.
TEST(ScreenWatchWithoutDamageTest, ThereIsNoWatchAndTheEngineStillAnswers) {
    PrivateXServer server("640x480x24", "DAMAGE");
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", server.display().c_str(), 1);
    {
        x11::X11Desktop desktop;
        EXPECT_EQ(desktop.screen().watchChanges(), nullptr);
        TargetProcess target(std::vector<std::string>{"--geometry", "400x300+10+10"});
        target.command(fill(0, 0, 400, 300, 0x204060));
        EngineRun run(desktop.platform());
        EXPECT_TRUE(run.answersPaintAfterStillPeriod(target));
    }
    setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
}  // namespace quill::testing
