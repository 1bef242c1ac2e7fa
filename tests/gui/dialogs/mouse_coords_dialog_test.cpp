// The Mouse Position dialog over a fake desktop: pointing with Ctrl, placement, Stay On Top
// and the checks made on Ok.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "dialog_test_support.h"
#include "gui/dialogs/mouse_coords_dialog.h"
#include "platform/fake/fake_desktop.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr int kVkControl = 0x11;
constexpr WindowId kGame = 0x400001;

struct Fixture {
    Fixture() {
        desktop.addWindow(kGame, "Game", Rect{100, 50, 500, 350});
        main.setGeometry(200, 300, 600, 500);
    }
    std::unique_ptr<TMouseCoordsDialog> dialog(const QRect& button = QRect(10, 40, 20, 20)) {
        return std::make_unique<TMouseCoordsDialog>(&main, MouseCoordsTarget{kGame, "Game", 1}, button,
                                                    settings, desktop.platform(), prompter);
    }
    FakeDesktop desktop;
    ScriptedPrompter prompter;
    TSettingsIO_Quillane settings;
    QWidget main;
};

QLineEdit* edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

}  // namespace

class MouseCoordsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void ctrlRecordsThePointerInClientCoordinates_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("inside") << QPoint(130, 70) << "30"
                                << "20";
        QTest::newRow("left of and above the client area") << QPoint(90, 20) << "-10"
                                                           << "-30";
    }
    void ctrlRecordsThePointerInClientCoordinates() {
        QFETCH(QPoint, pointer);
        QFETCH(QString, x);
        QFETCH(QString, y);
        Fixture f;
        auto dialog = f.dialog();
        dialog->setCoordinates(QStringLiteral("-1"), QStringLiteral("-1"));
        f.desktop.placeCursor(Point{pointer.x(), pointer.y()});

        dialog->pollPointer();
        QCOMPARE(dialog->xText(), QStringLiteral("-1"));

        f.desktop.setKeyDown(kVkControl, true);
        dialog->pollPointer();
        QCOMPARE(dialog->xText(), x);
        QCOMPARE(dialog->yText(), y);

        // Releasing Ctrl keeps the last position.
        f.desktop.setKeyDown(kVkControl, false);
        f.desktop.placeCursor(Point{400, 300});
        dialog->pollPointer();
        QCOMPARE(dialog->xText(), x);
        QCOMPARE(dialog->yText(), y);
    }

    void pointingFindsTheWindowAgain() {
        Fixture f;
        auto dialog = f.dialog();
        dialog->setCoordinates(QStringLiteral("5"), QStringLiteral("6"));
        f.desktop.setKeyDown(kVkControl, true);
        f.desktop.moveWindow(kGame, Point{0, 0});
        f.desktop.placeCursor(Point{40, 45});
        dialog->pollPointer();
        QCOMPARE(dialog->xText(), QStringLiteral("40"));
        QCOMPARE(dialog->yText(), QStringLiteral("45"));

        // With no Send To window there is nothing to measure against.
        f.desktop.removeWindow(kGame);
        f.desktop.placeCursor(Point{10, 10});
        dialog->pollPointer();
        QCOMPARE(dialog->xText(), QStringLiteral("40"));
    }

    void okChecksTheCoordinates_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("minus alone") << "-"
                                     << "4"
                                     << "- is not a number."
                                     << "XEdit";
        QTest::newRow("empty x") << ""
                                 << "4"
                                 << " is not a number."
                                 << "XEdit";
        QTest::newRow("bad y") << "12"
                               << "1-2"
                               << "1-2 is not a number."
                               << "YEdit";
        QTest::newRow("both bad: x first") << "--"
                                           << "x"
                                           << "-- is not a number."
                                           << "XEdit";
    }
    void okChecksTheCoordinates() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Fixture f;
        auto dialog = f.dialog();
        dialog->setCoordinates(x, y);
        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, message);
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Warning);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
    }

    void okAcceptsRealTimeCoordinates() {
        Fixture f;
        auto dialog = f.dialog();
        dialog->setCoordinates(QStringLiteral("-1"), QStringLiteral("250"));
        dialog->show();
        dialog->accept();
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    }

    void okWithTheTargetClosedStaysOpenUntilCancel() {
        Fixture f;
        auto dialog = f.dialog();
        dialog->setCoordinates(QStringLiteral("1"), QStringLiteral("2"));
        dialog->show();
        f.desktop.removeWindow(kGame);
        dialog->accept();
        dialog->accept();
        QCOMPARE(f.prompter.messages.size(), 2);
        QCOMPARE(f.prompter.messages[1].text, QStringLiteral("Send To not found."));
        QVERIFY(dialog->isVisible());
        dialog->reject();
        QCOMPARE(f.prompter.messages.size(), 2);
        QVERIFY(!dialog->isVisible());
    }

    void editsTakeDigitsAndMinusOnly() {
        Fixture f;
        auto dialog = f.dialog();
        dialog->setCoordinates(QString(), QString());
        QTest::keyClicks(edit(*dialog, "XEdit"), QStringLiteral("-1a2.3 4567"));
        QCOMPARE(dialog->xText(), QStringLiteral("-12345"));
        QCOMPARE(edit(*dialog, "XEdit")->maxLength(), 6);
    }

    void sitsCentredOverTheOwnerJustAboveTheButton() {
        Fixture f;
        const QRect button(10, 400, 20, 20);
        auto dialog = f.dialog(button);
        const QRect owner = f.main.frameGeometry();
        QCOMPARE(dialog->x(), owner.left() + (owner.width() - dialog->width()) / 2);
        QCOMPARE(dialog->y(), f.main.mapToGlobal(button.topLeft()).y() - dialog->height() - 8);
    }

    void stayOnTopFollowsTheSettingAndTheBox() {
        Fixture f;
        f.settings.SetStayOnTopMouseCoords(false);
        auto dialog = f.dialog();
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("StayOnTop"));
        QVERIFY(!box->isChecked());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowStaysOnTopHint));
        dialog->show();
        box->click();
        QVERIFY(dialog->stayOnTop());
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(dialog->isVisible());

        f.settings.SetStayOnTopMouseCoords(true);
        auto onTop = f.dialog();
        QVERIFY(onTop->findChild<QCheckBox*>(QStringLiteral("StayOnTop"))->isChecked());
        QVERIFY(onTop->windowFlags() & Qt::WindowStaysOnTopHint);
    }
};

QTEST_MAIN(MouseCoordsDialogTest)
#include "mouse_coords_dialog_test.moc"
