// Watching the screen for drawing through DAMAGE: what ends a wait, the engine answering a colour
// painted after a still period or shown by a window renamed to the Send To title, and a server
// without DAMAGE, where the engine polls.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "conditions/trigger_pixel_record.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/senders.h"
#include "hotkeys/hot_key_registration.h"
#include "private_x_server.h"

namespace quill::testing {
namespace {

constexpr char kTitle[] = "Quillane Practice Target";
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

class NoHotKeys final : public HotKeySink {
public:
    void hotKeyPressed(int) override {}
};

// The engine's owner, answering at once on the calling thread.
class Host final : public EngineHost {
public:
    void engineStarted() override {}
    void actionSent(std::uint32_t, int) override {}
    void requestStop(bool, const std::string&) override {}
    void postStatusHotKey(int) override {}
    std::string sendToText() override { return kTitle; }
    int sendToInstance() override { return 1; }
    void setHotKeyEditorEnabled(bool) override {}
    void showWarning(const std::string&) override {}
    void processEvents() override {}
};

// One trigger-pixel Group at loop delay 0 over the practice target, with a key Action.
class EngineRun {
public:
    explicit EngineRun(const Platform& platform) : registered_(platform.hotKeys, platform.input) {
        settings_.SetInternalDelay(0);
        settings_.SetPlaySounds(false);
        configuration_.SetSendToName(kTitle);
        TSettingsIO_UserProfile& group = configuration_.Profile(configuration_.AddProfile(-1));
        group.SetActivateOn(aoPelColor);
        group.SetColorExpression(EncodeColorData(
            {TColorData(false, false, false, kClient.x, kClient.y, bgr(kTrigger), 0, 0, 0, Rect{})}));
        TSettingsIO_UserKeySend& action = configuration_.AddKeySend(group.ID(), -1);
        action.SetKeys("q");
        action.SetSendMethod(1);
        senders_ = std::make_unique<TSenders>(platform, host_, registered_, sink_);
        configuration_.SetSendToProbe([this] { return senders_->FindSendTo(false) != kNoWindow; });
    }
    ~EngineRun() { senders_->Stop(false); }

    // Starts sending, and leaves the engine a still period.
    bool startAndKeepStill() {
        senders_->Start(settings_, configuration_);
        if (!senders_->Sending()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    }
    // Paints the trigger colour after a still period; true once the key arrived.
    bool answersPaintAfterStillPeriod(TargetProcess& target) {
        if (!startAndKeepStill()) return false;
        target.command(fill(kClient.x, kClient.y, 1, 1, kTrigger));
        return keyArrived(target);
    }
    static bool keyArrived(const TargetProcess& target) {
        const LogEntry key = target.waitForEntry([](const LogEntry& e) {
            return e.count("event") && e.at("event") == "key" && e.at("down") == "true";
        });
        return !key.empty();
    }

    static constexpr Point kClient{80, 60};
    static constexpr unsigned kTrigger = 0xE0B030;

private:
    TSettingsIO_Quillane settings_;
    TSettingsIO_User configuration_;
    Host host_;
    NoHotKeys sink_;
    HotKeyRegistered registered_;
    std::unique_ptr<TSenders> senders_;
};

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
