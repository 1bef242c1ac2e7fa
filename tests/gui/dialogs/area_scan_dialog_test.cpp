// The Area Scan dialog over a fake desktop: what it opens with, recording by held keys, the live
// hit count, the checks made on Ok and what Ok stores through the Groups grid's opener.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "dialog_test_support.h"
#include "gui/dialogs/area_scan/area_scan_command.h"
#include "gui/dialogs/area_scan/area_scan_dialog.h"
#include "gui/dialogs/area_scan/area_scan_frame_dialog.h"
#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_engine_state.h"
#include "platform/fake/fake_desktop.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr int kVkControl = 0x11;
constexpr int kVkMenu = 0x12;
constexpr int kVkB = 0x42;
constexpr int kVkT = 0x54;
constexpr WindowId kGame = 0x400001;
constexpr Point kOrigin{100, 50};  // the game's client area on screen, 800 x 600

class NoEngine final : public GridEngineState {
public:
    bool Sending() const override { return false; }
    int SendingStatus(int) const override { return 0; }
    bool IsValidProfile(int) const override { return true; }
};

struct Fixture {
    Fixture() {
        desktop.addWindow(kGame, "Game", Rect{kOrigin.x, kOrigin.y, kOrigin.x + 800, kOrigin.y + 600},
                          kNoWindow, 0x202020);
        configuration.SetSendToName("Game");
        configuration.AddProfile(-1);
        main.setGeometry(200, 300, 600, 500);
    }
    std::unique_ptr<TAreaScanDialog> dialog() {
        return std::make_unique<TAreaScanDialog>(
            &main, 0, AreaScanDialogDeps{desktop.platform(), settings, configuration, prompter, nullptr});
    }
    void pointAt(Point client) { desktop.placeCursor(Point{kOrigin.x + client.x, kOrigin.y + client.y}); }

    FakeDesktop desktop;
    ScriptedPrompter prompter;
    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    QWidget main;
};

template <class T>
T* child(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    if (!widget) qFatal("no child %s", name);
    return widget;
}

// A spin box's text field, which can hold what the user typed, numbers or not.
QLineEdit* field(QWidget& dialog, const char* spinName) {
    return child<QSpinBox>(dialog, spinName)->findChild<QLineEdit*>();
}

QString text(QWidget& dialog, const char* spinName) {
    return field(dialog, spinName)->text();
}

void setText(QWidget& dialog, const char* spinName, const QString& value) {
    field(dialog, spinName)->setText(value);
}

}  // namespace

class AreaScanDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        QUILL_NO_UNEXPECTED_WARNINGS();
    }

    void emptyDataOpensWithTheDefaults() {
        Fixture f;
        auto dialog = f.dialog();
        for (const char* edit : {"LeftEdit", "TopEdit", "RightEdit", "BottomEdit"})
            QCOMPARE(text(*dialog, edit), QStringLiteral("0"));
        QVERIFY(child<QRadioButton>(*dialog, "NotFoundRadioButton")->isChecked());
        QVERIFY(!child<QCheckBox>(*dialog, "FrameCheckBox")->isChecked());
        QVERIFY(!child<QGroupBox>(*dialog, "GroupBox1")->isEnabled());
        QVERIFY(!child<QCheckBox>(*dialog, "TrackCheckBox")->isEnabled());
        // The button-face value's low bytes, then read back as red 15.
        QCOMPARE(child<QLineEdit>(*dialog, "ColorPickedEdit")->text(), QStringLiteral("0F0000"));
        QCOMPARE(dialog->colour(), TColor{0x00000F});
        QCOMPARE(child<QLabel>(*dialog, "ToleranceLabel")->text(),
                 QStringLiteral("Colour Range (-       / +      ) 0 %"));
        QCOMPARE(dialog->EncodeAreaScanData(Size{800, 600}, '.'),
                 std::string("0.00000000;0.00000000;0.00000000;0.00000000;0;15;0;0;0;0;0;0;0;0;0"));
        QVERIFY(dialog->loadError().empty());
    }

    void storedSettingsAreShownInPixelsOfTheClientArea() {
        Fixture f;
        f.configuration.Profile(0).SetAreaScanData(
            "12.50000000;8.33333333;37.50000000;25.00000000;1;255;10;1;1;5;-3;1;7;0;0");
        auto dialog = f.dialog();
        QCOMPARE(text(*dialog, "LeftEdit"), QStringLiteral("100"));
        QCOMPARE(text(*dialog, "TopEdit"), QStringLiteral("50"));
        QCOMPARE(text(*dialog, "RightEdit"), QStringLiteral("300"));
        QCOMPARE(text(*dialog, "BottomEdit"), QStringLiteral("150"));
        QCOMPARE(text(*dialog, "YOfsEdit"), QStringLiteral("-3"));
        QVERIFY(child<QRadioButton>(*dialog, "FoundRadioButton")->isChecked());
        QVERIFY(child<QGroupBox>(*dialog, "GroupBox1")->isEnabled());
        QCOMPARE(child<QLineEdit>(*dialog, "ColorPickedEdit")->text(), QStringLiteral("FF0000"));
        QCOMPARE(child<QLabel>(*dialog, "ToleranceLabel")->text(),
                 QStringLiteral("Colour Range (-       / +      ) 10 %"));
    }

    void damagedDataOpensWithTheDefaultsAndSaysWhy() {
        Fixture f;
        f.configuration.Profile(0).SetAreaScanData("1;2;3");
        auto dialog = f.dialog();
        QVERIFY(!dialog->loadError().empty());
        QCOMPARE(text(*dialog, "RightEdit"), QStringLiteral("0"));
    }

    void heldKeysRecordTheCornersAndTheColourAtThePointer() {
        Fixture f;
        f.desktop.setWindowPixel(kGame, Point{250, 70}, 0x3366CC);
        auto dialog = f.dialog();

        f.pointAt(Point{120, 40});
        f.desktop.setKeyDown(kVkT, true);
        dialog->SettingsTimerTimer();
        QCOMPARE(text(*dialog, "LeftEdit"), QStringLiteral("0"));  // T alone records nothing
        f.desktop.setKeyDown(kVkMenu, true);
        dialog->SettingsTimerTimer();
        f.desktop.setKeyDown(kVkT, false);

        f.pointAt(Point{300, 90});
        f.desktop.setKeyDown(kVkB, true);
        dialog->SettingsTimerTimer();
        f.desktop.setKeyDown(kVkB, false);
        f.desktop.setKeyDown(kVkMenu, false);

        QCOMPARE(text(*dialog, "LeftEdit"), QStringLiteral("120"));
        QCOMPARE(text(*dialog, "TopEdit"), QStringLiteral("40"));
        QCOMPARE(text(*dialog, "RightEdit"), QStringLiteral("300"));
        QCOMPARE(text(*dialog, "BottomEdit"), QStringLiteral("90"));

        f.pointAt(Point{250, 70});
        f.desktop.setKeyDown(kVkControl, true);
        dialog->SettingsTimerTimer();
        f.desktop.setKeyDown(kVkControl, false);
        QCOMPARE(dialog->colour(), TColor{0x3366CC});
        QCOMPARE(child<QLineEdit>(*dialog, "ColorPickedEdit")->text(), QStringLiteral("CC6633"));
        // The corners stay where they were recorded.
        QCOMPARE(text(*dialog, "RightEdit"), QStringLiteral("300"));
    }

    // Ctrl with another key is a shortcut (Ctrl+A in an edit, Ctrl+Delete), and the dialog's own
    // controls are no part of the target: neither records a colour; a lone Ctrl beside it does.
    void ctrlChordsAndPointsOverTheDialogRecordNoColour() {
        Fixture f;
        f.desktop.setWindowPixel(kGame, Point{250, 70}, 0x3366CC);
        auto dialog = f.dialog();
        dialog->move(kOrigin.x + 400, kOrigin.y + 200);  // over the game, away from the pixel
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const TColor before = dialog->colour();
        f.pointAt(Point{250, 70});
        QVERIFY(!dialog->frameGeometry().contains(QPoint(kOrigin.x + 250, kOrigin.y + 70)));
        f.desktop.setKeyDown(kVkControl, true);
        for (const int other : {0x41, 0x43, 0x2E, 0xA0}) {  // A, C, Delete, left Shift
            f.desktop.setKeyDown(other, true);
            dialog->SettingsTimerTimer();
            f.desktop.setKeyDown(other, false);
            QCOMPARE(dialog->colour(), before);
        }
        const QPoint overControls = child<QWidget>(*dialog, "LeftEdit")->mapToGlobal(QPoint(2, 2));
        f.desktop.placeCursor(Point{overControls.x(), overControls.y()});
        dialog->SettingsTimerTimer();
        QCOMPARE(dialog->colour(), before);

        f.pointAt(Point{250, 70});
        f.desktop.setKeyDown(0xA3, true);  // right Ctrl with the generic one: still Ctrl alone
        dialog->SettingsTimerTimer();
        QCOMPARE(dialog->colour(), TColor{0x3366CC});
    }

    void hitsPerSecondFollowTheScreen() {
        Fixture f;
        f.configuration.Profile(0).SetAreaScanData(
            "10.00000000;10.00000000;20.00000000;20.00000000;0;255;0;1;0;0;0;0;0;0;0");
        auto dialog = f.dialog();
        QLabel* count = child<QLabel>(*dialog, "HPSCountLabel");
        const auto tick = [&] {
            f.desktop.advance(100);
            dialog->HPSTimerTimer();
            return count->text();
        };

        QCOMPARE(tick(), QStringLiteral("0"));
        f.desktop.setWindowPixel(kGame, Point{85, 62}, 0x0000FF);
        QCOMPARE(tick(), QStringLiteral("1"));
        QCOMPARE(tick(), QStringLiteral("2"));
        // Where it was found: relative to the rectangle's top-left (80, 60).
        QCOMPARE(child<QLabel>(*dialog, "RTXMinLabel")->text(), QStringLiteral("5"));
        QCOMPARE(child<QLabel>(*dialog, "RTYMaxLabel")->text(), QStringLiteral("2"));
        f.desktop.setWindowPixel(kGame, Point{85, 62}, 0x202020);
        QCOMPARE(tick(), QStringLiteral("0"));
        f.desktop.setWindowPixel(kGame, Point{85, 62}, 0x0000FF);
        // At most ten a second: the count restarts with each second since the dialog opened.
        QStringList seen;
        for (int i = 0; i < 12; ++i) seen << tick();
        QCOMPARE(seen.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,1,2,3,4,5,6"));

        // Colour NOT Found counts the scans that miss it.
        child<QRadioButton>(*dialog, "NotFoundRadioButton")->setChecked(true);
        QCOMPARE(tick(), QStringLiteral("0"));
        f.desktop.setWindowPixel(kGame, Point{85, 62}, 0x202020);
        QCOMPARE(tick(), QStringLiteral("1"));
    }

    void hitsPerSecondDropToNoneWhenTheTargetGoes() {
        Fixture f;
        f.configuration.Profile(0).SetAreaScanData(
            "10.00000000;10.00000000;20.00000000;20.00000000;0;255;0;1;0;0;0;0;0;0;0");
        f.desktop.setWindowPixel(kGame, Point{85, 62}, 0x0000FF);
        auto dialog = f.dialog();
        QLabel* count = child<QLabel>(*dialog, "HPSCountLabel");
        dialog->HPSTimerTimer();
        QCOMPARE(count->text(), QStringLiteral("1"));
        f.desktop.removeWindow(kGame);
        f.desktop.advance(100);
        dialog->HPSTimerTimer();
        QCOMPARE(count->text(), QStringLiteral("0"));
    }

    void aCornerRecordedLeftOfTheClientAreaStaysNegative() {
        Fixture f;
        auto dialog = f.dialog();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        f.pointAt(Point{-61, -5});
        f.desktop.setKeyDown(kVkMenu, true);
        f.desktop.setKeyDown(kVkT, true);
        dialog->SettingsTimerTimer();
        f.desktop.setKeyDown(kVkT, false);
        f.desktop.setKeyDown(kVkMenu, false);
        // Through the fields, as the user tabs past them.
        child<QSpinBox>(*dialog, "LeftEdit")->setFocus();
        child<QSpinBox>(*dialog, "TopEdit")->setFocus();
        child<QSpinBox>(*dialog, "BottomEdit")->setFocus();
        QCOMPARE(text(*dialog, "LeftEdit"), QStringLiteral("-61"));
        QCOMPARE(text(*dialog, "TopEdit"), QStringLiteral("-5"));
        dialog->done(QDialog::Accepted);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(QString::fromStdString(dialog->EncodeAreaScanData(Size{800, 600}, '.')).section(';', 0, 1),
                 QStringLiteral("-7.62500000;-0.83333333"));
    }

    void enterKeepsAnEmptiedNumberAndNamesIt_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("message");
        QTest::newRow("left") << "LeftEdit"
                              << "Invalid Left coordinate specified.";
        QTest::newRow("y offset") << "YOfsEdit"
                                  << "Invalid Y offset specified.";
        QTest::newRow("x threshold") << "XThresholdEdit"
                                     << "Invalid X threshold specified.";
    }
    void enterKeepsAnEmptiedNumberAndNamesIt() {
        QFETCH(QString, edit);
        QFETCH(QString, message);
        Fixture f;
        auto dialog = f.dialog();
        child<QRadioButton>(*dialog, "FoundRadioButton")->setChecked(true);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QSpinBox* spin = child<QSpinBox>(*dialog, qPrintable(edit));
        QSpinBox* other = child<QSpinBox>(*dialog, "BottomEdit");
        spin->setFocus();
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Backspace);
        // Leaving the field keeps it as the user left it.
        other->setFocus();
        QCOMPARE(text(*dialog, qPrintable(edit)), QString());
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Return);

        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, message);
        QVERIFY(dialog->isVisible());
        QCOMPARE(text(*dialog, qPrintable(edit)), QString());
        QVERIFY(dialog->focusWidget() == spin || dialog->focusWidget() == field(*dialog, qPrintable(edit)));
    }

    void okChecksEachNumber_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("message");
        QTest::newRow("left") << "LeftEdit" << false << "Invalid Left coordinate specified.";
        QTest::newRow("top") << "TopEdit" << false << "Invalid Top coordinate specified.";
        QTest::newRow("right") << "RightEdit" << false << "Invalid Right coordinate specified.";
        QTest::newRow("bottom") << "BottomEdit" << false << "Invalid Bottom coordinate specified.";
        QTest::newRow("x offset") << "XOfsEdit" << true << "Invalid X offset specified.";
        QTest::newRow("y offset") << "YOfsEdit" << true << "Invalid Y offset specified.";
        QTest::newRow("x threshold") << "XThresholdEdit" << true << "Invalid X threshold specified.";
        QTest::newRow("y threshold") << "YThresholdEdit" << true << "Invalid Y threshold specified.";
        QTest::newRow("y threshold, not found") << "YThresholdEdit" << false << "";
    }
    void okChecksEachNumber() {
        QFETCH(QString, edit);
        QFETCH(bool, found);
        QFETCH(QString, message);
        Fixture f;
        auto dialog = f.dialog();
        (found ? child<QRadioButton>(*dialog, "FoundRadioButton")
               : child<QRadioButton>(*dialog, "NotFoundRadioButton"))
            ->setChecked(true);
        dialog->show();
        setText(*dialog, qPrintable(edit), QStringLiteral("4x"));

        dialog->done(QDialog::Accepted);

        if (message.isEmpty()) {
            QVERIFY(f.prompter.messages.isEmpty());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            return;
        }
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, message);
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Warning);
        QVERIFY(dialog->isVisible());
        QSpinBox* offending = child<QSpinBox>(*dialog, qPrintable(edit));
        QVERIFY(dialog->focusWidget() == offending ||
                dialog->focusWidget() == field(*dialog, qPrintable(edit)));
        dialog->done(QDialog::Rejected);
        QCOMPARE(f.prompter.messages.size(), 1);  // Cancel always closes
    }

    void invalidColourTextKeepsTheColour() {
        Fixture f;
        auto dialog = f.dialog();
        QLineEdit* field = child<QLineEdit>(*dialog, "ColorPickedEdit");
        field->setText(QStringLiteral("00ff80"));
        QCOMPARE(dialog->colour(), TColor{0x80FF00});
        field->setText(QStringLiteral("12zz34"));
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Invalid RGB colour specified."));
        QCOMPARE(dialog->colour(), TColor{0x80FF00});
        QCOMPARE(field->text(), QStringLiteral("00FF80"));
        // Typed keys never reach the field.
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("AB"));
        QCOMPARE(field->text(), QStringLiteral("00FF80"));
    }

    void okStoresTheTextInTheGroup_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::newRow("point") << QLocale::c()
                               << "12.50000000;8.33333333;37.50000000;25.00000000;1;255;10;1;1;5;-3;0;0;1;4";
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << "12,50000000;8,33333333;37,50000000;25,00000000;1;255;10;1;1;5;-3;0;0;1;4";
    }
    void okStoresTheTextInTheGroup() {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QLocale::setDefault(locale);
        Fixture f;
        f.settings.SetStayOnTopAreaScan(true);
        NoEngine engine;
        GridDeps deps{f.configuration, f.settings,           engine, f.prompter, f.desktop.platform(),
                      [] {},           [] { return kGame; }, {}};
        bool filled = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TAreaScanDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            setText(*dialog, "LeftEdit", QStringLiteral("100"));
            setText(*dialog, "TopEdit", QStringLiteral("50"));
            setText(*dialog, "RightEdit", QStringLiteral("300"));
            setText(*dialog, "BottomEdit", QStringLiteral("150"));
            child<QCheckBox>(*dialog, "FrameCheckBox")->setChecked(true);
            child<QLineEdit>(*dialog, "ColorPickedEdit")->setText(QStringLiteral("FF0000"));
            child<QSlider>(*dialog, "ToleranceTrackBar")->setValue(10);
            child<QRadioButton>(*dialog, "FoundRadioButton")->setChecked(true);
            child<QCheckBox>(*dialog, "TrackCheckBox")->setChecked(true);
            setText(*dialog, "XOfsEdit", QStringLiteral("5"));
            setText(*dialog, "YOfsEdit", QStringLiteral("-3"));
            child<QCheckBox>(*dialog, "UseYCheckBox")->setChecked(true);
            setText(*dialog, "YThresholdEdit", QStringLiteral("4"));
            child<QCheckBox>(*dialog, "StayOnTop")->setChecked(false);
            filled = true;
            child<QPushButton>(*dialog, "OkButton")->click();
        });

        EditAreaScan(&f.main, deps, 0);

        QVERIFY(filled);
        QCOMPARE(QString::fromStdString(f.configuration.Profile(0).AreaScanData()), stored);
        QVERIFY(!f.settings.StayOnTopAreaScan());
        QVERIFY(f.configuration.Modified());
    }

    void frameOutlinesTheRectangleAndLeavesItOpen() {
        int closed = 0;
        TAreaScanFrameDialog frame(Rect{200, 100, 300, 160}, QStringLiteral("Watch the bar"),
                                   [&] { ++closed; });
        // One pixel outside the rectangle on every side, the title strip above.
        QCOMPARE(frame.geometry(), QRect(199, 100 - TAreaScanFrameDialog::kTitleStripHeight, 102, 60 + 19));
        const QRegion mask = frame.mask();
        const QPoint topLeft(1, TAreaScanFrameDialog::kTitleStripHeight);  // the rectangle's (0, 0)
        QVERIFY(!mask.contains(topLeft));
        QVERIFY(!mask.contains(topLeft + QPoint(99, 59)));
        QVERIFY(mask.contains(topLeft + QPoint(-1, 0)));
        QVERIFY(mask.contains(topLeft + QPoint(100, 59)));
        QVERIFY(mask.contains(topLeft + QPoint(0, -1)));
        QVERIFY(mask.contains(topLeft + QPoint(0, 60)));
        QCOMPARE(frame.captionLabel()->text(), QStringLiteral("Watch the bar"));
        QVERIFY(frame.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        frame.closeButton()->click();
        QCOMPARE(closed, 1);
    }

    void cancelStoresNothing() {
        Fixture f;
        f.configuration.SetModified(false);
        NoEngine engine;
        GridDeps deps{f.configuration, f.settings,           engine, f.prompter, f.desktop.platform(),
                      [] {},           [] { return kGame; }, {}};
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TAreaScanDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            setText(*dialog, "RightEdit", QStringLiteral("300"));
            dialog->reject();
        });

        EditAreaScan(&f.main, deps, 0);

        QCOMPARE(f.configuration.Profile(0).AreaScanData(), std::string());
        QVERIFY(!f.configuration.Modified());
    }
};

QTEST_MAIN(AreaScanDialogTest)
#include "area_scan_dialog_test.moc"
