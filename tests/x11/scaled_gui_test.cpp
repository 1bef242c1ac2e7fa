// Where Qt scales its windows (QT_SCALE_FACTOR, set per run of this suite: 1, 1.5 and 2) and the
// X server does not: the area scan's frame lies over the scanned rectangle, and the trigger
// tester's preview shows the target's area pixel for pixel and points into it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>

#include "config/settings_io_quillane.h"
#include "gui/dialogs/area_scan/area_scan_frame_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "support/qt_waits.h"
#include "support/x11_fixture.h"

namespace quill::testing {
namespace {

constexpr Rgb kRed = 0x0000FF;
constexpr Rgb kStrip = 0x333333;
constexpr const char* kTitle = "Quillane Practice Target";

QApplication& application() {
    static int argc = 1;
    static char name[] = "quill_x11_scaled_gui_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qApp;
}

class ScaledGuiTest : public X11Fixture {
protected:
    void SetUp() override {
        application();
        X11Fixture::SetUp();
        ASSERT_TRUE(raw->windowManagerRuns()) << "run these tests with with-xvfb.sh --openbox";
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "460x320+0+0"});
        ASSERT_TRUE(bringToFront(target->window()));
        origin = windows().clientToScreen(target->window(), Point{0, 0});
    }
    void TearDown() override {
        target.reset();
        X11Fixture::TearDown();
    }
    Rgb screenAt(Point client) { return screen().pixel(Point{origin.x + client.x, origin.y + client.y}); }
    // Whether one of the pixels from client point from, count steps of step, is red.
    bool redAmong(Point from, Point step, int count) {
        for (int i = 0; i < count; ++i)
            if (screenAt(Point{from.x + i * step.x, from.y + i * step.y}) == kRed) return true;
        return false;
    }

    std::unique_ptr<TargetProcess> target;
    Point origin{};
};

TEST_F(ScaledGuiTest, TheFrameLiesOverTheScannedRectangle) {
    const Rect r{101, 103, 151, 143};  // odd places, which 1.5 does not divide
    auto frame = gui::ShowAreaScanFrame(AreaScanFrameRequest{
        Rect{origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom}, "Watch", {}});
    // The strip's grey left of its caption, where the close button never is.
    ASSERT_TRUE(waitProcessing([&] { return screenAt(Point{r.left + 2, r.top - 2}) == kStrip; }));
    const int mid = (r.top + r.bottom) / 2;
    // The border just outside each edge (a scaled pixel is up to two of the server's wide).
    EXPECT_TRUE(redAmong(Point{r.left - 1, mid}, Point{-1, 0}, 3));
    EXPECT_TRUE(redAmong(Point{r.right, mid}, Point{1, 0}, 3));
    EXPECT_TRUE(redAmong(Point{r.left + 20, r.bottom}, Point{0, 1}, 3));
    // Nothing of it over the rectangle, nor far outside it.
    for (const Point p : {Point{r.left + 1, mid}, Point{r.right - 2, mid}, Point{r.left + 20, r.bottom - 2},
                          Point{r.left + 25, mid}, Point{r.right + 6, mid}, Point{r.left - 6, mid}}) {
        EXPECT_NE(screenAt(p), kRed) << p.x << "," << p.y;
        EXPECT_NE(screenAt(p), kStrip) << p.x << "," << p.y;
    }
}

TEST_F(ScaledGuiTest, TheTestersPreviewShowsTheAreaAndPointsIntoIt) {
    // A pattern in the area: four squares of their own colours.
    const Rect area{40, 150, 72, 182};
    target->command("fill 40 150 16 16 FF0000");
    target->command("fill 56 150 16 16 00FF00");
    target->command("fill 40 166 16 16 0000FF");
    target->command("fill 56 166 16 16 FFFF00");
    TSettingsIO_Quillane settings;
    gui::SendToTarget sendTo(desktop->platform(), kTitle, 1);
    gui::TTweakDialog tester(nullptr, sendTo, settings,
                             TColorData(false, false, false, 50, 160, 0, 0, 0, 0, area), false);
    tester.show();
    tester.move(500, 40);  // beside the target at every scale
    ASSERT_TRUE(waitProcessing([&] {
        tester.PreviewTimerTimer();
        return !tester.preview()->drawnRect().isEmpty() &&
               screen().pixel(Point{tester.preview()->drawnRect().left() + 4,
                                    tester.preview()->drawnRect().top() + 4}) ==
                   screenAt(Point{area.left + 4, area.top + 4});
    }));
    const QRect shown = tester.preview()->drawnRect();
    EXPECT_EQ(shown.size(), QSize(area.width(), area.height()));
    for (const Point p : {Point{2, 2}, Point{20, 3}, Point{5, 21}, Point{30, 30}, Point{15, 16}}) {
        EXPECT_EQ(screen().pixel(Point{shown.left() + p.x, shown.top() + p.y}),
                  screenAt(Point{area.left + p.x, area.top + p.y}))
            << p.x << "," << p.y;
    }
    // The pointer over the preview picks the point of the area shown under it.
    const Point pointer{shown.left() + 20, shown.top() + 3};
    const gui::CtrlPointing pointing{pointer, tester.preview()->imagePointAt(QPoint(pointer.x, pointer.y))};
    ASSERT_TRUE(pointing.inPreview);
    const std::optional<Point> pointed = gui::PointedClientPoint(sendTo.locate(), pointing, area);
    ASSERT_TRUE(pointed);
    EXPECT_EQ(pointed->x, area.left + 20);
    EXPECT_EQ(pointed->y, area.top + 3);
}

}  // namespace
}  // namespace quill::testing
