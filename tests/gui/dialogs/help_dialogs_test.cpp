// The compatibility note, the manual, the about box and the updates message.

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "common/program_version.h"
#include "config/settings_io_quillane.h"
#include "dialog_test_support.h"
#include "gui/dialogs/about_box.h"
#include "gui/dialogs/compatibility_note_dialog.h"
#include "gui/dialogs/help_links.h"
#include "gui/dialogs/manual_dialog.h"
#include "gui/dialogs/update_notice.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class HelpDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        WarningGuard::install();
        for (const char* scheme : {"file", "http", "https"}) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher_, "open");
        }
    }
    void cleanupTestCase() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        WarningGuard::uninstall();
    }
    void init() { catcher_.opened.clear(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void compatibilityNoteLinksToItsHelpPage() {
        TSettingsIO_Quillane settings;
        TXPModeDialog dialog(settings, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" XP Compatibility Mode"));
        auto* link = dialog.findChild<QLabel*>(QStringLiteral("ClickHereLabel"));
        QVERIFY(
            link->text().contains(QStringLiteral(">Click here</a> for instruction about how to do this.")));
        dialog.show();
        emit link->linkActivated(QString::fromUtf8(build::kCompatibilityHelpUrl));
        QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(QString::fromUtf8(build::kCompatibilityHelpUrl))});
        QVERIFY(dialog.isVisible());
    }

    void compatibilityNoteStoresTheInvertedBox_data() {
        QTest::addColumn<bool>("tick");
        QTest::newRow("don't show again") << true;
        QTest::newRow("show again") << false;
    }
    void compatibilityNoteStoresTheInvertedBox() {
        QFETCH(bool, tick);
        TSettingsIO_Quillane settings;
        QTimer::singleShot(0, this, [tick] {
            auto* note = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(note);
            note->findChild<QCheckBox*>(QStringLiteral("DontShowCheckBox"))->setChecked(tick);
            QTest::keyClick(note, Qt::Key_Escape);
        });
        TXPModeDialog::Offer(settings, nullptr);
        QCOMPARE(settings.XPModePrompt(), !tick);
    }

    void compatibilityNoteIsNotOfferedWhenSwitchedOff() {
        TSettingsIO_Quillane settings;
        settings.SetXPModePrompt(false);
        TXPModeDialog::Offer(settings, nullptr);  // would wait for a click if it opened
        QVERIFY(!settings.XPModePrompt());
    }

    void manualCoversTheSubjects() {
        TSettingsIO_Quillane settings;
        TManualDialog dialog(settings, nullptr);
        const QString text = dialog.findChild<QTextBrowser*>(QStringLiteral("ManualBrowser"))->toPlainText();
        for (const char* subject : {"The main window", "Groups", "Actions", "Sending methods", "XTest",
                                    "Status hot keys", "Export and import", "Wayland desktops"}) {
            QVERIFY2(text.contains(QLatin1String(subject)), subject);
        }
        QFile manual(QStringLiteral(":/manual/index.html"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        QVERIFY(manual.readAll().contains("id=\"compatibility\""));
    }

    void aboutShowsTheVersion() {
        int major = 0, minor = 0, release = 0, buildNo = 0;
        GetProgramVersion(major, minor, release, buildNo);
        const QString expected =
            QStringLiteral("Version %1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(buildNo);
        TSettingsIO_Quillane settings;
        settings.SetStayOnTop(true);
        TAboutBox about(settings, nullptr);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("VersionLabel"))->text(), expected);
        QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void updatesNamesTheVersionAndThePage() {
        const QString version = QString::fromStdString(GetProgramVersion());
        QCOMPARE(UpdateNoticeText(QString()),
                 QStringLiteral("Quillane %1 is installed.\rThis build of Quillane does not check an update "
                                "server for newer versions.")
                     .arg(version));
        QVERIFY(UpdateNoticeText(QStringLiteral("https://example.org/quillane"))
                    .contains(QStringLiteral("https://example.org/quillane")));

        ScriptedPrompter prompter;
        ShowUpdateNotice(prompter, nullptr);
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, UpdateNoticeText(QString::fromUtf8(build::kUpdatePageUrl)));
    }

private:
    UrlCatcher catcher_;
};

QTEST_MAIN(HelpDialogsTest)
#include "help_dialogs_test.moc"
