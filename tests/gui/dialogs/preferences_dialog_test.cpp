// The Preferences dialog: loading, copying back, the checks made on Ok, and the wave file
// choice.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "dialog_test_support.h"
#include "gui/dialogs/preferences_dialog.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

QLineEdit* edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}
QCheckBox* box(QDialog& dialog, const char* name) {
    return dialog.findChild<QCheckBox*>(QLatin1String(name));
}
void click(QDialog& dialog, const char* name) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

// Every setting the dialog shows set away from its default.
void fill(TSettingsIO_Quillane& settings, const QString& wave) {
    settings.SetUpdateOnStartup(false);
    settings.SetShowNotificationPanel(false);
    settings.SetStopOnNoSendTo(false);
    settings.SetStartSoundFile(wave.toStdString());
    settings.SetStopSoundFile(wave.toStdString());
    settings.SetPlaySounds(false);
    settings.SetProxyUserName("ann");
    settings.SetProxyPassword("s3cret");
    settings.SetProxyServer("proxy.example");
    settings.SetProxyPort("8080");
    settings.SetProxyAuthenticate(true);
}

}  // namespace

class PreferencesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        WarningGuard::install();
        QVERIFY(dir_.isValid());
        wave_ = dir_.filePath(QStringLiteral("start.wav"));
        QFile file(wave_);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void showsTheSettingsAndCopiesThemBack() {
        ScriptedPrompter prompter;
        TSettingsIO_Quillane source;
        fill(source, wave_);
        TPreferencesDialog dialog(source, prompter, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Preferences"));
        QCOMPARE(edit(dialog, "PasswordEdit")->text(), QStringLiteral("s3cret"));
        QCOMPARE(edit(dialog, "PasswordEdit")->echoMode(), QLineEdit::Password);
        QVERIFY(!box(dialog, "StopOnNoSendToCheckBox")->isChecked());

        TSettingsIO_Quillane target;
        dialog.CopyToSettings(target);
        QCOMPARE(target.UpdateOnStartup(), false);
        QCOMPARE(target.ShowNotificationPanel(), false);
        QCOMPARE(target.StopOnNoSendTo(), false);
        QCOMPARE(target.StartSoundFile(), wave_.toStdString());
        QCOMPARE(target.StopSoundFile(), wave_.toStdString());
        QCOMPARE(target.PlaySounds(), false);
        QCOMPARE(target.ProxyUserName(), std::string("ann"));
        QCOMPARE(target.ProxyPassword(), std::string("s3cret"));
        QCOMPARE(target.ProxyServer(), std::string("proxy.example"));
        QCOMPARE(target.ProxyPort(), std::string("8080"));
        QCOMPARE(target.ProxyAuthenticate(), true);
    }

    void okChecksInOrderAndKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString missing = QStringLiteral("/no/such/sound.wav");
        QTest::newRow("start sound missing") << missing << missing << "x"
                                             << "File not found. \"/no/such/sound.wav\""
                                             << "StartSoundEdit";
        QTest::newRow("stop sound missing") << "" << missing << "x"
                                            << "File not found. \"/no/such/sound.wav\""
                                            << "StopSoundEdit";
        QTest::newRow("port not a number") << ""
                                           << ""
                                           << "80a"
                                           << "Invalid Port specified. \"80a\""
                                           << "PortEdit";
        QTest::newRow("folder is not a file") << "/tmp"
                                              << ""
                                              << ""
                                              << "File not found. \"/tmp\""
                                              << "StartSoundEdit";
    }
    void okChecksInOrderAndKeepsTheDialogOpen() {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, port);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ScriptedPrompter prompter;
        TSettingsIO_Quillane settings;
        TPreferencesDialog dialog(settings, prompter, nullptr);
        edit(dialog, "StartSoundEdit")->setText(start);
        edit(dialog, "StopSoundEdit")->setText(stop);
        edit(dialog, "PortEdit")->setText(port);
        dialog.show();
        click(dialog, "OkButton");

        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, message);
        QCOMPARE(prompter.messages[0].kind, MessageKind::Warning);
        QCOMPARE(prompter.messages[0].buttons, static_cast<int>(MessageButton::Ok));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget()->objectName(), focus);
    }

    void okAccepts_data() {
        QTest::addColumn<QString>("port");
        QTest::newRow("empty port") << "";
        QTest::newRow("large port") << "99999";
    }
    void okAccepts() {
        QFETCH(QString, port);
        ScriptedPrompter prompter;
        TSettingsIO_Quillane settings;
        TPreferencesDialog dialog(settings, prompter, nullptr);
        edit(dialog, "StartSoundEdit")->setText(wave_);
        edit(dialog, "PortEdit")->setText(port);
        dialog.show();
        click(dialog, "OkButton");
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelChecksNothing() {
        ScriptedPrompter prompter;
        TSettingsIO_Quillane settings;
        TPreferencesDialog dialog(settings, prompter, nullptr);
        edit(dialog, "StartSoundEdit")->setText(QStringLiteral("/no/such.wav"));
        edit(dialog, "PortEdit")->setText(QStringLiteral("port"));
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void portTakesTypedDigitsOnly() {
        ScriptedPrompter prompter;
        TSettingsIO_Quillane settings;
        TPreferencesDialog dialog(settings, prompter, nullptr);
        QTest::keyClicks(edit(dialog, "PortEdit"), QStringLiteral("8a0-8 0"));
        QCOMPARE(edit(dialog, "PortEdit")->text(), QStringLiteral("8080"));
        QVERIFY(edit(dialog, "PortEdit")->alignment() & Qt::AlignRight);
    }

    void waveFileButtonOffersTheEditsFile() {
        ScriptedPrompter prompter;
        prompter.files = {wave_};
        TSettingsIO_Quillane settings;
        settings.SetStopSoundFile("/old/stop.wav");
        TPreferencesDialog dialog(settings, prompter, nullptr);
        click(dialog, "StopSoundButton");
        QCOMPARE(prompter.fileDialogs.size(), 1);
        QCOMPARE(prompter.fileDialogs[0],
                 (QStringList{QStringLiteral(" Open Wave File"), QStringLiteral("/old/stop.wav"),
                              QStringLiteral("Wave Files (*.wav)")}));
        QCOMPARE(edit(dialog, "StopSoundEdit")->text(), wave_);

        prompter.files.clear();
        click(dialog, "StartSoundButton");
        QVERIFY(edit(dialog, "StartSoundEdit")->text().isEmpty());
    }

private:
    QTemporaryDir dir_;
    QString wave_;
};

QTEST_MAIN(PreferencesDialogTest)
#include "preferences_dialog_test.moc"
