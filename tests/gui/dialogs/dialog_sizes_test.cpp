// Every dialog on a 1024 x 600 laptop screen (the offscreen screen this suite runs on): opened at
// its designed size or at a stored size larger than the screen, its frame stays on the work area
// with its Ok (or Close) button, and its client size comes within 10 % of the designed one.

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "conditions/trigger_clipboard.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "dialog_test_support.h"
#include "gui/dialogs/about_box.h"
#include "gui/dialogs/area_scan/area_scan_dialog.h"
#include "gui/dialogs/compatibility_note_dialog.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/dialogs/manual_dialog.h"
#include "gui/dialogs/mouse_coords_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/dialogs/wizard/wizard_dialog.h"
#include "gui/pointing/send_to_target.h"
#include "gui/shell/find_send_to_dialog.h"
#include "gui/widgets/dialog_placement.h"
#include "hotkeys/hot_key_registration.h"
#include "platform/fake/fake_desktop.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr WindowId kGame = 0x400001;

class NoImportHost : public ImportHost {
public:
    void importedSettings() override {}
    void importedGroups(int, int) override {}
};

struct Program {
    Program()
        : desktop(Size{1024, 600}), registered(desktop, desktop), target(desktop.platform(), "Game", 1) {
        desktop.addWindow(kGame, "Game", Rect{100, 50, 500, 350});
        configuration.SetSendToName("Game");
        configuration.AddProfile(-1);
        configuration.Profile(0).SetActivateOn(aoAreaScan);
        configuration.SetModified(false);
        // The main window at its least size, in the middle of the screen.
        main.setGeometry(238, 20, 548, 560);
    }
    FakeDesktop desktop;
    ScriptedPrompter prompter;
    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    HotKeyRegistered registered;
    TriggerClipboard clipboard;
    NoImportHost importHost;
    SendToTarget target;
    QWidget main;
};

struct Shown {
    const char* name;
    QSize designed;  // the designed client size; an empty side is not checked
    std::function<std::unique_ptr<QDialog>(Program&)> open;
};

const std::vector<Shown>& dialogs() {
    static const std::vector<Shown> all{
        {"Area Scan", QSize(315, 476),
         [](Program& p) {
             return std::make_unique<TAreaScanDialog>(
                 &p.main, 0,
                 AreaScanDialogDeps{p.desktop.platform(), p.settings, p.configuration, p.prompter, {}});
         }},
        {"trigger tester", QSize(400, 460),
         [](Program& p) {
             return std::make_unique<TTweakDialog>(
                 &p.main, p.target, p.settings, TColorData(false, false, false, 40, 40, 0, 0, 0, 0, Rect{}),
                 false);
         }},
        {"Trigger Pixel(s)", QSize(522, 288),
         [](Program& p) {
             return std::make_unique<TColorExprDialog>(
                 &p.main, QRect(10, 40, 20, 20), 0,
                 ColorExprDeps{p.configuration, p.settings, p.desktop.platform(), p.prompter, p.registered,
                               p.clipboard});
         }},
        // Designed 658 high: on this screen it takes the work area's height.
        {"wizard", QSize(394, 0),
         [](Program& p) {
             return std::make_unique<TDizaWizardDialog>(&p.main, p.target, p.settings, p.prompter);
         }},
        // The least sizes: the designed widths are larger.
        {"Status Hot Keys", QSize(0, 337),
         [](Program& p) {
             return std::make_unique<THotKeysDialog>(
                 HotKeysDialogDeps{p.settings, p.configuration, p.registered, p.prompter, p.desktop},
                 &p.main);
         }},
        {"Status Hot Key Groups", QSize(0, 546),
         [](Program& p) {
             return std::make_unique<THotKeysGroupsDialog>(&p.main, p.settings, p.configuration,
                                                           HotKeyGroupsValues{}, p.prompter, &p.main);
         }},
        {"Export", QSize(),
         [](Program& p) { return std::make_unique<TExportDialog>(p.settings, p.configuration, &p.main); }},
        {"Import", QSize(),
         [](Program& p) {
             return std::make_unique<TImportDialog>(p.settings, p.configuration, p.prompter, p.importHost,
                                                    &p.main);
         }},
        {"Preferences", QSize(),
         [](Program& p) { return std::make_unique<TPreferencesDialog>(p.settings, p.prompter, &p.main); }},
        {"Mouse Position", QSize(),
         [](Program& p) {
             return std::make_unique<TMouseCoordsDialog>(&p.main, MouseCoordsTarget{kGame, "Game", 1},
                                                         QRect(10, 500, 20, 20), p.settings,
                                                         p.desktop.platform(), p.prompter);
         }},
        {"Find Send To", QSize(),
         [](Program& p) {
             return std::make_unique<TFindSendToDialog>(p.desktop, p.desktop, kNoWindow, &p.main,
                                                        [](const std::string&) {});
         }},
        {"XP Compatibility Mode", QSize(),
         [](Program& p) { return std::make_unique<TXPModeDialog>(p.settings, &p.main); }},
        {"About", QSize(), [](Program& p) { return std::make_unique<TAboutBox>(p.settings, &p.main); }},
        {"Help Topics", QSize(),
         [](Program& p) { return std::make_unique<TManualDialog>(p.settings, &p.main); }},
    };
    return all;
}

// The button that ends the dialog: " Ok ", or " Close " where there is no Ok.
QPushButton* endingButton(QDialog& dialog) {
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        const QString text = button->text().remove(QLatin1Char('&')).trimmed();
        if (text == QLatin1String("Ok")) return button;
        if (text == QLatin1String("Close")) close = button;
    }
    return close;
}

// The dialog's outer rectangle with the frame a window manager would give it.
QRect outerRect(const QWidget& dialog) {
    return QRect(dialog.pos(), dialog.size().grownBy(ExpectedFrameMargins(&dialog)));
}

bool near(int measured, int designed) {
    return designed <= 0 || qAbs(measured - designed) * 10 <= designed;
}

}  // namespace

class DialogSizesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        WarningGuard::install();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (screen.size() != QSize(1024, 600))
            QSKIP("the suite needs the offscreen platform's 1024 x 600 screen (its configfile)");
    }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void everyDialogFitsTheWorkAreaWithItsButtons_data() {
        QTest::addColumn<bool>("storedLarger");
        QTest::newRow("designed size") << false;
        QTest::newRow("stored size larger than the screen") << true;
    }
    void everyDialogFitsTheWorkAreaWithItsButtons() {
        QFETCH(bool, storedLarger);
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList faults;
        for (const Shown& shown : dialogs()) {
            Program program;
            if (storedLarger) {
                TSettingsIO_Quillane& s = program.settings;
                s.SetButtonWizardWidth(1200), s.SetButtonWizardHeight(900);
                s.SetStatusHotKeyDialogWidth(1200), s.SetStatusHotKeyDialogHeight(900);
                s.SetHotKeyDialogWidth(1200), s.SetHotKeyDialogHeight(900);
                s.SetExportDialogWidth(1200), s.SetExportDialogHeight(900);
                s.SetImportDialogWidth(1200), s.SetImportDialogHeight(900);
            }
            program.main.show();
            std::unique_ptr<QDialog> dialog = shown.open(program);
            dialog->show();
            QCoreApplication::processEvents();
            const QString name = QLatin1String(shown.name);
            qInfo("%s: client %d x %d at (%d, %d)", shown.name, dialog->width(), dialog->height(),
                  dialog->x(), dialog->y());
            if (!work.contains(outerRect(*dialog)))
                faults << name + QStringLiteral(": frame off the work area");
            QPushButton* button = endingButton(*dialog);
            if (button) {
                const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
                if (!button->isVisible() || !work.contains(rect))
                    faults << name + QStringLiteral(": %1 off the work area").arg(button->text());
            } else if (dialog->objectName() != QLatin1String("FindSendToDialog")) {
                faults << name + QStringLiteral(": no Ok or Close button");
            }
            if (!storedLarger && (!near(dialog->width(), shown.designed.width()) ||
                                  !near(dialog->height(), shown.designed.height())))
                faults << name + QStringLiteral(": client %1 x %2, designed %3 x %4")
                                     .arg(dialog->width())
                                     .arg(dialog->height())
                                     .arg(shown.designed.width())
                                     .arg(shown.designed.height());
            dialog->close();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(DialogSizesTest)
#include "dialog_sizes_test.moc"
