// The area scan's frame window on a real X server with openbox, over the practice target: what
// the screen shows, clicks through the rectangle, the close button, the end of the run, and the
// engine's own screen reads next to the frame's red.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QToolButton>

#include "conditions/area_scan.h"
#include "conditions/area_scan_data.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "engine/senders.h"
#include "gui/dialogs/area_scan/area_scan_frame_dialog.h"
#include "gui/shell/engine_host_bridge.h"
#include "hotkeys/hot_key_registration.h"
#include "support/qt_waits.h"
#include "support/x11_fixture.h"

namespace quill::testing {
namespace {

constexpr Rgb kRed = 0x0000FF;
constexpr Rgb kStrip = 0x333333;
const Rect kClientRect{100, 100, 200, 160};  // the scan rectangle in the target's client area

class NoHotKeys final : public HotKeySink {
public:
    void hotKeyPressed(int) override {}
};

QApplication& application() {
    static int argc = 1;
    static char name[] = "quill_x11_gui_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    // One application for the suites of this program.
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qApp;
}

gui::TAreaScanFrameDialog* shownFrame() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* frame = qobject_cast<gui::TAreaScanFrameDialog*>(w);
        if (frame && frame->isVisible()) return frame;
    }
    return nullptr;
}

class AreaScanFrameTest : public X11Fixture {
protected:
    void SetUp() override {
        application();
        X11Fixture::SetUp();
        registered =
            std::make_unique<HotKeyRegistered>(desktop->platform().hotKeys, desktop->platform().input);
        senders = std::make_unique<TSenders>(desktop->platform(), host, *registered, sink);
        target = std::make_unique<TargetProcess>();
        host.setSendTo("Quillane Practice Target", 1);
        configuration.SetSendToName("Quillane Practice Target");
        configuration.SetSendToProbe([this] { return senders->FindSendTo(false) != kNoWindow; });
        const int g = configuration.AddProfile(-1);
        configuration.Profile(g).SetActivateOn(aoAreaScan);
        configuration.Profile(g).SetDescription("Watch the bar");
        scanRect(kClientRect);
        TSettingsIO_UserKeySend& action = configuration.AddKeySend(configuration.Profile(g).ID(), -1);
        action.SetKeys("1");
        action.SetSendMethod(1);
        action.SetDelay(20);
        origin = windows().clientToScreen(target->window(), Point{0, 0});
    }
    void TearDown() override {
        if (senders) senders->Stop(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        senders.reset();
        registered.reset();
        target.reset();
        X11Fixture::TearDown();
    }

    // The Group scans rect of the target's client area, with the frame.
    void scanRect(const Rect& rect) {
        const Rect client = windows().clientRect(target->window()).value_or(Rect{});
        AreaScanSettings scan;
        scan.areaScanRect = rect;
        scan.areaScanFrame = 1;
        scan.areaScanColor = 0x00FF00;  // absent: Colour NOT Found fires at every test
        configuration.Profile(0).SetAreaScanData(
            EncodeAreaScanData(scan, Size{client.width(), client.height()}, '.'));
    }

    void start() {
        senders->Start(settings, configuration);
        ASSERT_TRUE(senders->Sending());
        ASSERT_TRUE(waitProcessing([] { return shownFrame() != nullptr; }));
        // Mapped and painted: the strip's grey is on the screen.
        ASSERT_TRUE(
            waitProcessing([&] { return screenAt(kClientRect.left, kClientRect.top - 10) == kStrip; }));
    }
    Rgb screenAt(int clientX, int clientY) {
        return screen().pixel(Point{origin.x + clientX, origin.y + clientY});
    }
    int keysLogged() {
        int count = 0;
        for (const LogEntry& e : target->log())
            if (e.count("event") && e.at("event") == "key" && e.at("down") == "true") ++count;
        return count;
    }
    bool scanFinds(Rgb colour, const Rect& rect) {
        const WindowId window = target->window();
        ConditionContext context{windows(),
                                 screen(),
                                 input(),
                                 desktop->platform().sound,
                                 [window] { return PlacedWindow(window); },
                                 [](const std::string&) {}};
        Point hit{};
        Image image;
        return ScanAreaForColour(context, colour, 0, rect, hit, image);
    }
    void clickAt(Point screenPoint) {
        input().inject({InputRecord{InputRecord::Kind::Mouse, kLeftButton, false, screenPoint},
                        InputRecord{InputRecord::Kind::Mouse, kLeftButton, true, screenPoint}});
    }

    gui::QtEngineHost host;
    NoHotKeys sink;
    std::unique_ptr<HotKeyRegistered> registered;
    std::unique_ptr<TSenders> senders;
    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    std::unique_ptr<TargetProcess> target;
    Point origin{};
};

TEST_F(AreaScanFrameTest, TheFrameOutlinesTheRectangleInRedAndTheScanSeesNoneOfIt) {
    ASSERT_TRUE(bringToFront(target->window()));
    ASSERT_NO_FATAL_FAILURE(start());
    const Rect& r = kClientRect;
    EXPECT_EQ(screenAt(r.left - 1, r.top + 20), kRed);
    EXPECT_EQ(screenAt(r.right, r.top + 20), kRed);
    // The strip's last row is the rectangle's top edge.
    EXPECT_EQ(screenAt(r.left + 20, r.top - 1), kStrip);
    EXPECT_EQ(screenAt(r.left + 20, r.top - 18), kStrip);
    EXPECT_EQ(screenAt(r.left + 20, r.bottom), kRed);
    // The rectangle itself shows the target.
    const Rgb inside = screenAt(r.left + 50, r.top + 30);
    EXPECT_NE(inside, kRed);
    EXPECT_NE(inside, kStrip);

    EXPECT_FALSE(scanFinds(kRed, r));
    EXPECT_TRUE(scanFinds(kRed, Rect{r.left - 1, r.top, r.right, r.bottom}));
    // The frame is no Send To window and no foreground window.
    EXPECT_EQ(FindSendToWindow(windows(), "Watch the bar", 1, false), kNoWindow);
    EXPECT_EQ(FindSendToWindow(windows(), "Quillane Practice Target", 1, false), target->window());
    EXPECT_EQ(windows().foregroundWindow(), target->window());
}

TEST_F(AreaScanFrameTest, ANarrowRectangleGetsAFrameTwoPixelsWiderWithItsStripCut) {
    const Rect r{100, 100, 150, 140};
    scanRect(r);
    ASSERT_NO_FATAL_FAILURE(start());
    const QRect frame = shownFrame()->geometry();
    EXPECT_EQ(frame, QRect(origin.x + r.left - 1, origin.y + r.top - 18, r.width() + 2, r.height() + 19));
    EXPECT_EQ(screenAt(r.left - 1, r.top + 20), kRed);
    EXPECT_EQ(screenAt(r.right, r.top + 20), kRed);
    EXPECT_EQ(screenAt(r.left + 5, r.top - 1), kStrip);
    // Nothing of the frame right of the rectangle.
    for (const Point p : {Point{r.right + 1, r.top + 20}, Point{r.right + 30, r.top - 10}}) {
        EXPECT_NE(screenAt(p.x, p.y), kRed);
        EXPECT_NE(screenAt(p.x, p.y), kStrip);
    }
}

TEST_F(AreaScanFrameTest, ClicksInTheRectangleReachTheTarget) {
    ASSERT_NO_FATAL_FAILURE(start());
    clickAt(Point{origin.x + 150, origin.y + 130});
    const LogEntry e = target->waitForEntry(
        [](const LogEntry& entry) { return entry.at("event") == "button" && entry.at("down") == "true"; });
    ASSERT_FALSE(e.empty()) << "the click did not reach the target";
    EXPECT_EQ(e.at("x"), "150");
    EXPECT_EQ(e.at("y"), "130");
}

TEST_F(AreaScanFrameTest, TheCloseButtonClosesTheFrameAndTheScanGoesOnFiringUntilStop) {
    ASSERT_NO_FATAL_FAILURE(start());
    gui::TAreaScanFrameDialog* frame = shownFrame();
    QToolButton* close = frame->closeButton();
    const QPoint centre = close->mapToGlobal(close->rect().center());
    clickAt(Point{centre.x(), centre.y()});
    ASSERT_TRUE(waitProcessing([] { return shownFrame() == nullptr; }));
    ASSERT_TRUE(waitProcessing([&] { return screenAt(kClientRect.left - 1, kClientRect.top + 20) != kRed; }));

    EXPECT_TRUE(senders->Sending());
    const int before = keysLogged();
    EXPECT_TRUE(waitProcessing([&] { return keysLogged() >= before + 3; })) << "the scan stopped firing";

    senders->Stop(false);
    ASSERT_NO_FATAL_FAILURE(start());
    senders->Stop(false);
    EXPECT_TRUE(waitProcessing([&] {
        return shownFrame() == nullptr && screenAt(kClientRect.left - 1, kClientRect.top + 20) != kRed;
    }));
}

}  // namespace
}  // namespace quill::testing
