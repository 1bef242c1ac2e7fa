// The main window's layout with the stock fonts: nothing clipped at the least size, and the
// designed size where the stored one is no size at all.

#include <filesystem>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "shell_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

class ShellLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void nothingIsClippedAtTheLeastSize() {
        Program program;
        MainWindow& window = program.start();
        window.resize(kMinimumWidth, kMinimumHeight);
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), kMinimumWidth);
        // Every caption of a label, check box or push button shows whole.
        QStringList clipped;
        QStringList startStopClipped;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != &window || w == window.ui().SentLabel) continue;
            const auto* button = qobject_cast<QAbstractButton*>(w);
            const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                                 (qobject_cast<QPushButton*>(w) && !button->text().isEmpty());
            // A push button's least width is its style's; its caption needs only the text.
            const int needed = qobject_cast<QPushButton*>(w)
                                   ? w->fontMetrics().horizontalAdvance(button->text()) + 6
                                   : w->minimumSizeHint().width();
            if (caption && w->width() < needed) {
                const QString text =
                    QStringLiteral("%1 %2 < %3").arg(w->objectName()).arg(w->width()).arg(needed);
                (window.ui().StartStopPanel->isAncestorOf(w) ? startStopClipped : clipped).append(text);
            }
        }
        for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
            if (!box->isVisible() || box->title().isEmpty()) continue;
            const int title = box->fontMetrics().horizontalAdvance(box->title().remove(QLatin1Char('&')));
            if (box->width() < title) clipped.append(box->title());
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
        QVERIFY2(startStopClipped.isEmpty(), qPrintable(startStopClipped.join(QStringLiteral(", "))));
    }

    void noStoredSizeGivesTheDesignedSize() {
        Program program;
        {
            TSettingsIO_Quillane settings;
            settings.SetMainFormWidth(0);
            settings.SetMainFormHeight(0);
            std::filesystem::create_directories(program.dataFolder());
            QVERIFY(settings.SavedToFile(program.dataFolder() + "/Quill.face",
                                         quill::build::kSettingsPassphrase));
        }
        MainWindow& window = program.start();
        QCOMPARE(window.size(), QSize(kDesignedWidth, kDesignedHeight));
    }
};

QTEST_MAIN(ShellLayoutTest)
#include "shell_layout_test.moc"
