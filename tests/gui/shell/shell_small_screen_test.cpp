// The main window on a laptop's 1024 x 600 screen (the offscreen screen this suite runs on): its
// designed size and bounds kept on a larger screen both leave its frame on the work area.

#include <filesystem>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "gui/widgets/dialog_placement.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

class ShellSmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        WarningGuard::install();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 600));
    }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void theWindowStaysOnTheWorkArea_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("no settings file") << false << QRect();
        QTest::newRow("kept on a larger screen") << true << QRect(700, 400, 1200, 900);
        QTest::newRow("kept on a monitor to the left") << true << QRect(-1500, 100, 762, 560);
    }

    void theWindowStaysOnTheWorkArea() {
        QFETCH(bool, stored);
        QFETCH(QRect, bounds);
        Program program;
        if (stored) {
            TSettingsIO_Quillane settings;
            settings.SetMainFormLeft(bounds.left());
            settings.SetMainFormTop(bounds.top());
            settings.SetMainFormWidth(bounds.width());
            settings.SetMainFormHeight(bounds.height());
            std::filesystem::create_directories(program.dataFolder());
            QVERIFY(settings.SavedToFile(program.dataFolder() + "/Quill.face",
                                         quill::build::kSettingsPassphrase));
        }
        MainWindow& window = program.start();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize outer = window.size().grownBy(ExpectedFrameMargins(&window));
        QVERIFY2(outer.height() <= work.height() && outer.width() <= work.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height())));
        if (stored) {
            const QRect frame(window.pos(), outer);
            QVERIFY2(work.contains(frame), qPrintable(QStringLiteral("%1, %2 %3 x %4")
                                                          .arg(frame.left())
                                                          .arg(frame.top())
                                                          .arg(frame.width())
                                                          .arg(frame.height())));
        }
    }
};

QTEST_MAIN(ShellSmallScreenTest)
#include "shell_small_screen_test.moc"
