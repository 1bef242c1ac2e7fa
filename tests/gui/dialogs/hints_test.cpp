// The hint resource, the lookup of hint texts, their tooltips and the switch that shows them.

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "dialog_test_support.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/hint_texts.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

QStringList expectedKeys() {
    // clang-format off
    const char* const keys[] = {
        "StartButton", "StopButton", "SendTo", "SendToInstance", "StartStopShift", "StartStopCtrl",
        "StartStopAlt", "StartStopHotKey", "StayOnTop", "Groups", "GroupAdd", "GroupDelete", "GroupDuplicate",
        "GroupName", "GroupInterrupt", "GroupActionOn", "GroupActionOnTimeInterval",
        "GroupActionOnPixelColour", "GroupInstant", "GroupActive", "PixelColourButton", "PixelColourWindow",
        "PixelColourX", "PixelColourY", "PixelColourNot", "PixelColourColour", "PixelColourRefreshButton",
        "Actions", "ActionAdd", "ActionDelete", "ActionDuplicate", "ActionShift", "ActionCtrl", "ActionAlt",
        "ActionKeyButton", "ActionPreDelay", "ActionDuration", "ActionPostDelay", "ActionActive",
        "ActionComment", "MousePositionButton", "MousePositionWindow", "MousePositionX", "MousePositionY",
        "NotificationPanel", "ImportWindow", "ImportText", "ExportWindow", "ExportText", "ExportGroups",
        "PreferencesUpdate", "PreferencesNotification", "PreferencesStartSound", "PreferencesStopSound",
        "PreferencesPlaySounds", "PreferencesUserName", "PreferencesPassword", "PreferencesServer",
        "PreferencesPort", "PreferencesAuthenticate", "StatusHotkeysButton", "Status", "RadomizeGroupsOrder",
        "RandomDelayBetweenGroups", "AddHotkeyButton", "DeleteHotkeyButton", "StatusShift", "StatusCtrl",
        "StatusAlt", "StatusKey", "StatusGroups", "GroupsTurnOff", "GroupsExecute", "GroupsTurnOn", "TurnOff",
        "Execute", "TurnOn", "ToggleOffOnStatus", "MoveAllToTurnOffButton", "MoveSelectedToTurnOffButton",
        "MoveSelectedToTurnOffGroupsButton", "MoveAllToTurnOffGroupsButton", "MoveAllToExecuteButton",
        "MoveSelectedToExecuteButton", "MoveSelectedToExecuteGroupsButton", "MoveAllToExecuteGroupsButton",
        "MoveAllToTurnOnButton", "MoveSelectedToTurnOnButton", "MoveSelectedToTurnOnGroupsButton",
        "MoveAllToTurnOnGroupsButton", "Raw", "SendMethod", "Area_ScanTop", "Area_ScanLeft",
        "Area_ScanBottom", "Area_ScanRight", "Area_ShowAreaToScan", "Area_ScanColour",
        "Area_ScanSpecifyColour", "Area_Tolerance", "Area_HitsPS", "Area_ColourNotFound", "Area_ColourFound",
        "Area_TrackMouse", "Area_OffsetX", "Area_OffsetY", "Area_UseX", "Area_UseY", "Area_ThresholdX",
        "Area_ThresholdY", "WizardButton", "WizardTop", "WizardLeft", "WizardWidth", "WizardHeight",
        "WizardPreview", "WizardX", "WizardY", "WizardColour", "WizardAddGroupAction",
        "WizardUpdateGroupAction", "WizardDelete", "WizardStayOnTop", "WizardName", "WizardShift",
        "WizardCtrl", "WizardAlt", "WizardKey", "WizardCastTime", "TriggerID", "TriggerAnd", "TriggerOr",
        "TriggerNot", "TriggerX", "TriggerY", "TriggerColour", "TriggerAdvanced", "TriggerRefresh",
        "TriggerUseManual", "TriggerManualExpression", "TriggerStayOnTop", "AdvancedTriggerTop",
        "AdvancedTriggerLeft", "AdvancedTriggerWidth", "AdvancedTriggerHeight", "AdvancedTriggerPreview",
        "AdvancedTriggerPreviewRefresh", "AdvancedTriggerRealTime", "AdvancedTriggerX", "AdvancedTriggerY",
        "AdvancedTriggerNot", "AdvancedTriggerColour", "AdvancedTriggerSpecifyColour",
        "AdvancedTriggerRefresh", "AdvancedTriggerShowDetectionIndicator", "AdvancedTriggerPressKey",
        "AdvancedTriggerShift", "AdvancedTriggerCtrl", "AdvancedTriggerAlt", "AdvancedTriggerKey",
        "AdvancedTriggerCastTime", "AdvancedTriggerPressed", "AdvancedTriggerStayOnTop", "FindSendTo",
        "DelayBetweenGroups", "Random", "LoopDelay", "AttachToSendTo", "CopyTrigger", "PasteTrigger",
        "ColourRange", "ColourRangeAdv", "NegColourRangeAdv", "PosColourRangeAdv", "Perform",
    };
    // clang-format on
    QStringList result;
    for (const char* key : keys) result.append(QString::fromLatin1(key));
    return result;
}

// The tooltip on screen when it shows text.
QLabel* shownToolTip(const QString& text) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->objectName() == QLatin1String("qtooltip_label") && label->isVisible() &&
            label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

void askForToolTip(QWidget* widget) {
    const QPoint local = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class HintsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() {
        QToolTip::hideText();
        QUILL_NO_UNEXPECTED_WARNINGS();
    }

    void resourceHoldsEveryKeyInOrder() { QCOMPARE(HintLines::builtIn().keys(), expectedKeys()); }

    void everyKeyHasATitleAndAnExplanation() {
        static const QRegularExpression form(QStringLiteral("^<b>[^<>;]+</b><p>[^;]+$"));
        for (const QString& key : expectedKeys()) {
            const QString text = GetHintText(key);
            QVERIFY2(form.match(text).hasMatch(), qPrintable(key + QLatin1String(": ") + text));
        }
    }

    void tellingLines_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("ToggleOffOnStatus")
            << "ToggleOffOnStatus"
            << "<b>Toggle Off/On Status</b><p>Determines whether the hotkey performs the Turn On and Turn "
               "Off "
               "configurations on the first key press then reverse (toggle) the Turn On and Turn Off "
               "configurations for the second press (ticked), or only perform the Turn On, Execute and Turn "
               "Off configurations (blank).";
        QTest::newRow("WizardWidth")
            << "WizardWidth"
            << "<b>Width</b><p>Determines the Width in pixels of an area in-game (such "
               "as a spell/ability button or icon). Maximum 64 pixels.";
        QTest::newRow("PreferencesPlaySounds")
            << "PreferencesPlaySounds"
            << "<b>Play Sounds</b><p>Determines whether the sounds are played (ticked) or are not played "
               "(blank) when Quillane is started and stopped.";
        QTest::newRow("SendMethod")
            << "SendMethod"
            << "<b>Method</b><p>Determines how Quillane sends keystrokes and mouse clicks to a game.<font "
               "color=\"red\">WARNING: Method 3 enables Quillane to work with most games. However, the game "
               "must be focussed and keystrokes and mouse clicks may be detectable. Use Method 1 or 2 if "
               "remaining undetected is paramount.</font>";
        QTest::newRow("Perform")
            << "Perform"
            << "<b>Perform</b><p>Perform determines the key, mouse button, Group, Status Hot "
               "Key or Sound Quillane should \"press\" or use when the associated Group is "
               "triggered.";
        QTest::newRow("StayOnTop")
            << "StayOnTop"
            << "<b>Stay On Top</b><p>Determines whether this window stays on top of all "
               "other windows (ticked) or not (blank).";
    }
    void tellingLines() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(GetHintText(key), text);
    }

    void resourceIsWindows1252WithCrLfLines() {
        QFile resource(QStringLiteral(":/Hints_Text"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray bytes = resource.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        // The curly quotation marks are single bytes of the code page.
        QVERIFY(bytes.contains('\x93') && bytes.contains('\x94'));
        const QString text = DecodeWindows1252(bytes);
        QVERIFY(text.contains(QChar(0x201C)) && text.contains(QChar(0x201D)));
        QCOMPARE(DecodeWindows1252("\x80\x81\xE9"), QStringLiteral(u"\u20AC\uFFFD\u00E9"));
    }

    void lookupRules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter case ignored") << "stayontop"
                                             << "<b>Top</b>";
        QTest::newRow("a prefix is not the key") << "Status"
                                                 << "<b>Status</b>";
        QTest::newRow("longer key") << "StatusShift"
                                    << "<b>Shift</b>";
        QTest::newRow("text ends at the next semicolon") << "Cut"
                                                         << "first";
        QTest::newRow("first line wins") << "Twice"
                                         << "one";
        QTest::newRow("line without semicolon") << "Bare"
                                                << "";
        QTest::newRow("unknown key") << "Missing"
                                     << "";
        QTest::newRow("empty key never matches a blank line") << ""
                                                              << "";
        QTest::newRow("only A to Z fold") << QString::fromUtf16(u"\u017Ftatus") << "";
    }
    void lookupRules() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        const HintLines lines = HintLines::fromBytes(
            "StatusShift;<b>Shift</b>\r\nStayOnTop;<b>Top</b>\r\n\r\nStatus;<b>Status</"
            "b>\r\nCut;first;second\r\n"
            "Bare\r\nBare;late\r\nTwice;one\r\nTwice;two\r\n");
        QCOMPARE(lines.text(key), text);
    }

    void controlHintIsRichTextShownForTenSeconds() {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        SetControlHint(edit, u"SendMethod");
        QVERIFY(Qt::mightBeRichText(edit->toolTip()));
        QVERIFY(edit->toolTip().contains(GetHintText(u"SendMethod")));
        QCOMPARE(edit->toolTipDuration(), kHintHidePause);

        auto* unknown = new QLineEdit(&window);
        SetControlHint(unknown, u"NoSuchKey");
        QVERIFY(unknown->toolTip().isEmpty());
    }

    void longHintsWrapAtTheBalloonWidth() {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SetControlHint(edit, u"ToggleOffOnStatus");
        askForToolTip(edit);
        QLabel* tip = shownToolTip(edit->toolTip());
        QVERIFY(tip);
        QVERIFY(Qt::mightBeRichText(tip->text()));
        // The label's frame and margins come on top of the text width.
        QVERIFY2(tip->width() <= kHintMaxWidth + 24, qPrintable(QString::number(tip->width())));
        QVERIFY(tip->height() > 4 * tip->fontMetrics().height());

        // A short hint keeps its own width.
        edit->setToolTip(HintToolTip(QStringLiteral("<b>Ok</b><p>Short.")));
        askForToolTip(edit);
        tip = shownToolTip(edit->toolTip());
        QVERIFY(tip);
        QVERIFY(tip->width() < kHintMaxWidth);
    }

    void switchGovernsOnlyItsOwnWindow() {
        QWidget main;
        auto* control = new QLineEdit(&main);
        control->setToolTip(HintToolTip(GetHintText(u"SendTo")));
        QWidget dialog(&main, Qt::Dialog);
        auto* dialogControl = new QLineEdit(&dialog);
        dialogControl->setToolTip(HintToolTip(GetHintText(u"ExportText")));
        main.show();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        HintSwitch hints(&main, false);
        askForToolTip(control);
        QVERIFY(!shownToolTip(control->toolTip()));
        askForToolTip(dialogControl);
        QVERIFY(shownToolTip(dialogControl->toolTip()));

        hints.setShown(true);
        askForToolTip(control);
        QVERIFY(shownToolTip(control->toolTip()));
        QVERIFY(hints.isShown());
    }

    void dialogsTakeTheHintStateWhenCreated() {
        ScriptedPrompter prompter;
        TSettingsIO_Quillane settings;
        TSettingsIO_User configuration;
        configuration.AddProfile(-1);

        settings.SetShowQuillHints(false);
        TPreferencesDialog quiet(settings, prompter, nullptr);
        TExportDialog quietExport(settings, configuration, nullptr);
        settings.SetShowQuillHints(true);
        TPreferencesDialog hinted(settings, prompter, nullptr);
        TExportDialog hintedExport(settings, configuration, nullptr);

        for (const char* name : {"PortEdit", "StartSoundEdit", "PasswordEdit", "AuthenticateCheckBox"}) {
            QVERIFY(quiet.findChild<QWidget*>(QLatin1String(name))->toolTip().isEmpty());
            QVERIFY(!hinted.findChild<QWidget*>(QLatin1String(name))->toolTip().isEmpty());
        }
        // " Stop If Send To Not Found " has no hint key.
        QVERIFY(hinted.findChild<QWidget*>(QStringLiteral("StopOnNoSendToCheckBox"))->toolTip().isEmpty());
        for (const char* name : {"GroupsCheckList", "ExportMemo"}) {
            QVERIFY(quietExport.findChild<QWidget*>(QLatin1String(name))->toolTip().isEmpty());
            QVERIFY(!hintedExport.findChild<QWidget*>(QLatin1String(name))->toolTip().isEmpty());
        }
    }
};

QTEST_MAIN(HintsTest)
#include "hints_test.moc"
