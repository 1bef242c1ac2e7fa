// The trigger tester over a fake desktop: the area it starts with, the preview capture, the
// colour live and from a snapshot, pointing with Ctrl and placing with Alt, the detection
// indicator and the key test with its cast time.

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "gui/widgets/named_controls.h"
#include "trigger_pixels_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr int kVk1 = 0x31;

struct TesterFixture : TriggerFixture {
    TesterFixture() : target(desktop.platform(), "Game", 1) {}
    std::unique_ptr<TTweakDialog> tester(const TColorData& pixel, bool ownerStayOnTop = false) {
        return std::make_unique<TTweakDialog>(&main, target, settings, pixel, ownerStayOnTop);
    }
    SendToTarget target;
};

// The pixel the Trigger Pixel(s) dialog hands over: its point, its area (empty without one),
// colour and Not.
TColorData pixelAt(Point spot, Rect area, TColor colour = 0, bool isNot = false) {
    return TColorData(false, false, isNot, spot.x, spot.y, colour, 0, 0, 0, area);
}

Point hotSpotOf(const TColorData& pixel) {
    return Point{pixel.x, pixel.y};
}

template <typename T>
T* child(QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(QLatin1String(name));
}

}  // namespace

class TweakDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void areaWithoutRectangleSurroundsThePixel_data() {
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<QRect>("area");
        QTest::newRow("near the corner") << QPoint(10, 20) << QRect(0, 0, 64, 64);
        QTest::newRow("inside") << QPoint(100, 200) << QRect(68, 168, 64, 64);
    }
    void areaWithoutRectangleSurroundsThePixel() {
        QFETCH(QPoint, hotSpot);
        QFETCH(QRect, area);
        TesterFixture f;
        auto tester = f.tester(pixelAt(Point{hotSpot.x(), hotSpot.y()}, Rect{}));
        const Rect shown = tester->result().wizardRect;
        QCOMPARE(QRect(shown.left, shown.top, shown.width(), shown.height()), area);
        // A stored rectangle is kept, held to 8..64.
        auto stored = f.tester(pixelAt(Point{5, 5}, Rect{3, 4, 100, 9}));
        QCOMPARE(stored->result().wizardRect, (Rect{3, 4, 67, 12}));
    }

    void handsBackTheLinkAndRadiusItDoesNotEdit() {
        TesterFixture f;
        auto tester = f.tester(TColorData(false, true, true, 10, 20, 0x000000FF, -5, 5, 4, Rect{}));
        const TColorData pixel = tester->result();
        QVERIFY(!pixel.isAnd);
        QVERIFY(pixel.isOr);
        QVERIFY(pixel.isNot);
        QCOMPARE(pixel.radius, 4);
        QCOMPARE(pixel.colorRangeNeg, -5);
        QCOMPARE(pixel.colorRangePos, 5);
    }

    void colourPickerStartsFromTheColourShown() {
        // A system colour is offered as the colour it stands for.
        TesterFixture f;
        auto tester = f.tester(pixelAt(Point{10, 10}, Rect{}, clBtnFace));
        QColor offered;
        whenModal<QColorDialog>([&offered](QColorDialog& picker) {
            offered = picker.currentColor();
            picker.reject();
        });
        child<QPushButton>(*tester, "ColorSelect")->click();
        QCOMPARE(offered, ToQColor(ColourToRgb(clBtnFace, f.desktop.platform().screen)));
        QCOMPARE(tester->result().color, clBtnFace);
    }

    void previewCapturesTheAreaAndSnapshotColoursComeFromIt() {
        TesterFixture f;
        f.desktop.fillWindowRect(kGame, Rect{40, 30, 50, 40}, 0x0000FF00);
        f.desktop.setWindowPixel(kGame, Point{45, 35}, 0x00FF0000);
        auto tester = f.tester(pixelAt(Point{45, 35}, Rect{40, 30, 50, 40}));
        tester->PreviewTimerTimer();
        const QImage& image = tester->preview()->image();
        QCOMPARE(image.size(), QSize(10, 10));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0xFF, 0));
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0xFF));
        QCOMPARE(f.desktop.lastCaptureRect(), (Rect{140, 80, 150, 90}));

        auto* realTime = child<QCheckBox>(*tester, "PreviewRealTime");
        auto* colour = child<QLineEdit>(*tester, "SettingsTriggerColor");
        QVERIFY(!child<QPushButton>(*tester, "PreviewRefresh")->isEnabled());
        realTime->click();
        QVERIFY(child<QPushButton>(*tester, "PreviewRefresh")->isEnabled());
        QVERIFY(!child<QSpinBox>(*tester, "PosSizeLeft")->isEnabled());
        f.desktop.setWindowPixel(kGame, Point{45, 35}, 0x00123456);  // the snapshot keeps the old colour
        child<QPushButton>(*tester, "ColorSettingsRefresh")->click();
        QCOMPARE(colour->text(), QStringLiteral("0000FF"));
        child<QSpinBox>(*tester, "ColorSettingsXEdit")->setValue(60);  // outside the snapshot
        QCOMPARE(colour->text(), QStringLiteral("000000"));
        realTime->click();
        child<QSpinBox>(*tester, "ColorSettingsXEdit")->setValue(45);
        QCOMPARE(colour->text(), QStringLiteral("563412"));
        QCOMPARE(tester->result().color, TColor{0x00123456});
    }

    void refreshWithTheTargetGoneKeepsTheColour() {
        TesterFixture f;
        f.desktop.setWindowPixel(kGame, Point{45, 35}, 0x00FF0000);
        auto tester = f.tester(pixelAt(Point{45, 35}, Rect{40, 30, 50, 40}));
        auto* colour = child<QLineEdit>(*tester, "SettingsTriggerColor");
        child<QPushButton>(*tester, "ColorSettingsRefresh")->click();
        QCOMPARE(colour->text(), QStringLiteral("0000FF"));
        f.desktop.removeWindow(kGame);
        child<QPushButton>(*tester, "ColorSettingsRefresh")->click();
        QCOMPARE(colour->text(), QStringLiteral("0000FF"));
        QCOMPARE(tester->result().color, TColor{0x00FF0000});
    }

    void ctrlPointsInTheTargetOrInThePreviewAndAltPlacesTheArea() {
        TesterFixture f;
        auto tester = f.tester(pixelAt(Point{45, 35}, Rect{40, 30, 60, 50}));
        tester->show();
        tester->PreviewTimerTimer();
        QTRY_VERIFY(!tester->preview()->drawnRect().isEmpty());
        f.desktop.setKeyDown(kVkCtrl, true);
        f.desktop.placeCursor(Point{kGameClient.left + 7, kGameClient.top + 9});
        tester->XYTimerTimer();
        QCOMPARE(hotSpotOf(tester->result()), (Point{7, 9}));
        const QPoint inPreview = tester->preview()->drawnRect().topLeft() + QPoint(3, 4);
        f.desktop.placeCursor(Point{inPreview.x(), inPreview.y()});
        tester->XYTimerTimer();
        QCOMPARE(hotSpotOf(tester->result()), (Point{43, 34}));
        f.desktop.setKeyDown(kVkCtrl, false);
        f.desktop.setKeyDown(kVkAlt, true);
        f.desktop.placeCursor(Point{kGameClient.left + 70, kGameClient.top + 80});
        tester->PosTimerTimer();
        QCOMPARE(tester->result().wizardRect, (Rect{70, 80, 90, 100}));
    }

    void aCtrlReadingLooksTheTargetUpOnce() {
        // The point and its colour come from one lookup: each lookup walks the desktop.
        TesterFixture f;
        f.desktop.setWindowPixel(kGame, Point{7, 9}, 0x00FF0000);
        auto tester = f.tester(pixelAt(Point{45, 35}, Rect{40, 30, 60, 50}));
        f.desktop.setKeyDown(kVkCtrl, true);
        f.desktop.placeCursor(Point{kGameClient.left + 7, kGameClient.top + 9});
        const int listed = f.desktop.windowListCount();
        tester->XYTimerTimer();
        QCOMPARE(f.desktop.windowListCount() - listed, 1);
        QCOMPARE(tester->result().color, TColor{0x00FF0000});
    }

    void detectionPressesTheKeyWhileThePixelMatches() {
        TesterFixture f;
        f.desktop.setCharKey(U'1', kVk1);
        f.desktop.setWindowPixel(kGame, Point{10, 10}, 0x00204060);
        auto tester = f.tester(pixelAt(Point{10, 10}, Rect{}, 0x00204060));
        child<QCheckBox>(*tester, "TestingPressKey")->click();
        child<QCheckBox>(*tester, "TestingPressKeyShift")->setChecked(true);
        child<QLineEdit>(*tester, "TestingPressKeyKey")->setText(QStringLiteral("1"));
        const std::uint32_t start = f.desktop.tickCount();
        tester->DetectTimerTimer();
        QVERIFY(tester->detected());
        QCOMPARE(tester->preview()->indicator(), kDetectedColour);
        const auto events = f.desktop.inputEvents();
        QCOMPARE(events.size(), std::size_t{4});
        const std::pair<int, bool> expected[] = {
            {kVkShift, true}, {kVk1, true}, {kVk1, false}, {kVkShift, false}};
        for (std::size_t i = 0; i < events.size(); ++i) {
            QCOMPARE(events[i].target, kGame);
            QCOMPARE(events[i].code, expected[i].first);
            QCOMPARE(events[i].down, expected[i].second);
        }
        QVERIFY(events[2].tick - events[1].tick >= 100);
        // Then the cast time.
        QVERIFY(f.desktop.tickCount() - start >= 200);
        auto* pressed = child<QLabel>(*tester, "TestingPressKeyPressedKeysLabel");
        QCOMPARE(pressed->text(), QStringLiteral("1"));
        tester->DetectTimerTimer();
        QCOMPARE(pressed->text(), QStringLiteral("1,1"));
    }

    void notWithAMatchingColourStaysWhiteAndPressesNothing() {
        TesterFixture f;
        f.desktop.setCharKey(U'1', kVk1);
        f.desktop.setWindowPixel(kGame, Point{10, 10}, 0x00204060);
        auto tester = f.tester(pixelAt(Point{10, 10}, Rect{}, 0x00204060, true));
        child<QCheckBox>(*tester, "TestingPressKey")->click();
        child<QLineEdit>(*tester, "TestingPressKeyKey")->setText(QStringLiteral("1"));
        tester->DetectTimerTimer();
        QVERIFY(!tester->detected());
        QCOMPARE(tester->preview()->indicator(), kNotDetectedColour);
        QVERIFY(f.desktop.inputEvents().empty());
        // An offset range around the colour matches the shade beside it.
        f.desktop.setWindowPixel(kGame, Point{10, 10}, 0x00254565);
        child<QCheckBox>(*tester, "ColorSettingsNot")->setChecked(false);
        child<QSpinBox>(*tester, "TriggerColorPos")->setValue(5);
        tester->DetectTimerTimer();
        QVERIFY(tester->detected());
    }

    void cancelDuringACastTimeReturnsAtOnce() {
        TesterFixture f;
        f.desktop.setCharKey(U'1', kVk1);
        f.desktop.setWindowPixel(kGame, Point{10, 10}, 0x00204060);
        auto tester = f.tester(pixelAt(Point{10, 10}, Rect{}, 0x00204060));
        child<QCheckBox>(*tester, "TestingPressKey")->click();
        child<QLineEdit>(*tester, "TestingPressKeyKey")->setText(QStringLiteral("1"));
        child<QSpinBox>(*tester, "TestingPressKeyCast")->setValue(5000);
        tester->show();
        const std::uint32_t start = f.desktop.tickCount();
        // Half a second into the wait the user presses Cancel.
        f.desktop.setSleepHook([&](std::uint32_t) {
            if (f.desktop.tickCount() - start >= 500 && tester->isVisible())
                QMetaObject::invokeMethod(child<QPushButton>(*tester, "ButtonCancel"), "click",
                                          Qt::QueuedConnection);
        });
        tester->DetectTimerTimer();
        f.desktop.setSleepHook({});
        QVERIFY(!tester->isVisible());
        QVERIFY(f.desktop.tickCount() - start < 1000);
    }
};

QTEST_MAIN(TweakDialogTest)
#include "tweak_dialog_test.moc"
