// Watching for drawing on a rootless XWayland, where the screen is read window by window: what ends
// a wait, and the engine answering a colour painted after a still period.

#include "xwayland_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/engine_run.h"

namespace quill::testing {
namespace {

// Long enough never to pass on a machine however slow: a wait that should end, ends far sooner.
constexpr std::uint32_t kNever = 30000;
// Long enough for the report of a drawing made before it to arrive.
constexpr std::uint32_t kQuiet = 200;

class XWaylandWatch : public XWaylandDesktop {
protected:
    void SetUp() override {
        XWaylandDesktop::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        target->command(fill(0, 0, 400, 300, 0x204060));
        watch = screen().watchChanges();
        ASSERT_NE(watch, nullptr) << "XWayland offers DAMAGE";
        point = onScreen(50, 50);
        watched = {Rect{point.x, point.y, point.x + 1, point.y + 1}};
    }
    void TearDown() override {
        watch.reset();
        XWaylandDesktop::TearDown();
    }
    // As the engine after a pass in which nothing fired: forget, read, wait; again until the watch
    // has nothing left to report (a window watched for the first time is one report).
    void quieten() {
        for (int pass = 0; pass < 10; ++pass) {
            watch->arm();
            screen().pixel(point);
            if (!watch->waitForChange(watched, kQuiet)) return;
        }
        FAIL() << "the watch keeps reporting on a still screen";
    }

    std::unique_ptr<ScreenWatch> watch;
    Point point;
    std::vector<Rect> watched;
};

TEST_F(XWaylandWatch, DrawingInTheWatchedRectangleOrAWakeEndsTheWaitAndDrawingElsewhereDoesNot) {
    const Point origin = onScreen(0, 0);
    // Where the watched point lies in window coordinates when taken for screen ones, if it is
    // inside the window; elsewhere in the window otherwise.
    const Point elsewhere =
        origin.x + origin.y > 0 && point.x + 4 < 400 && point.y + 4 < 300 ? point : Point{200, 200};
    // Drawn after the first read, before the watch knew the window: not missed.
    watch->arm();
    screen().pixel(point);
    target->command(fill(45, 45, 10, 10, 0xE0B030));
    EXPECT_TRUE(watch->waitForChange(watched, kNever));

    ASSERT_NO_FATAL_FAILURE(quieten());
    target->command(fill(elsewhere.x, elsewhere.y, 4, 4, 0xE0B030));
    EXPECT_FALSE(watch->waitForChange(watched, kQuiet));
    target->command(fill(45, 45, 10, 10, 0x30B0E0));
    EXPECT_TRUE(watch->waitForChange(watched, kNever));

    ASSERT_NO_FATAL_FAILURE(quieten());
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        watch->wake();
    });
    EXPECT_TRUE(watch->waitForChange(watched, kNever));
    waker.join();
}

// What lies at the point changes without anything drawn in the watched window: an unmanaged
// window (as menus are) mapped, moved, unmapped and restacked there.
TEST_F(XWaylandWatch, AWindowComingOverTheWatchedRectangleOrLeavingItEndsTheWait) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0x00FF00;
    Display* d = raw->get();
    const Window cover =
        XCreateWindow(d, raw->root(), point.x + 100, point.y + 100, 40, 40, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    raw->sync();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool ends;
    };
    const Step steps[] = {
        {"mapped elsewhere", [&] { XMapRaised(d, cover); }, false},
        {"moved over it", [&] { XMoveWindow(d, cover, point.x - 20, point.y - 20); }, true},
        {"unmapped", [&] { XUnmapWindow(d, cover); }, true},
        {"mapped over it", [&] { XMapRaised(d, cover); }, true},
        {"lowered below the target", [&] { XLowerWindow(d, cover); }, true},
        {"raised again", [&] { XRaiseWindow(d, cover); }, true},
        {"moved away", [&] { XMoveWindow(d, cover, point.x + 100, point.y + 100); }, true},
    };
    for (const Step& step : steps) {
        ASSERT_NO_FATAL_FAILURE(quieten()) << step.what;
        // While the wait is under way, as a window that comes during a still period.
        std::thread actor([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            step.act();
            raw->sync();
        });
        EXPECT_EQ(watch->waitForChange(watched, step.ends ? kNever : kQuiet), step.ends) << step.what;
        actor.join();
    }
    XDestroyWindow(d, cover);
    raw->sync();
}

// Counts the reads, to tell a waiting engine from a polling one.
class CountingScreen final : public Screen {
public:
    explicit CountingScreen(Screen& screen) : screen_(screen) {}
    std::unique_ptr<ScreenWatch> watchChanges() override { return screen_.watchChanges(); }
    Size screenSize() override { return screen_.screenSize(); }
    Rect workArea() override { return screen_.workArea(); }
    Rgb pixel(Point screen) override {
        ++reads;
        return screen_.pixel(screen);
    }
    void capture(const Rect& screen, Image& out) override {
        ++reads;
        screen_.capture(screen, out);
    }
    Rgb systemColour(int index) override { return screen_.systemColour(index); }

    std::atomic<long> reads = 0;

private:
    Screen& screen_;
};

TEST_F(XWaylandWatch, TheEngineWaitsOnAStillScreenAndAnswersAColourPaintedAfterwards) {
    const Platform real = desktop->platform();
    CountingScreen counting(real.screen);
    const Platform platform{real.windows, counting,   real.input, real.hotKeys,
                            real.sound,   real.clock, real.system};
    EngineRun run(platform);
    ASSERT_TRUE(run.startAndKeepStill());
    const long before = counting.reads;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A polling engine reads hundreds of times meanwhile.
    EXPECT_LT(counting.reads - before, 10) << "the engine polled the still screen";

    target->command(fill(EngineRun::kClient.x, EngineRun::kClient.y, 1, 1, EngineRun::kTrigger));
    EXPECT_TRUE(EngineRun::keyArrived(*target));
}

}  // namespace
}  // namespace quill::testing
