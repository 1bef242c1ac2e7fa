#include "screenshot_mode.h"

#include <time.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "gui/dialogs/about_box.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/dialogs/wizard/wizard_dialog.h"
#include "gui/dialogs/wizard/wizard_entry.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_activate_on_editor.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/main_window_ui.h"
// The Actions box is a plain QGroupBox in builds without the grids.
#include "gui/dialogs/area_scan/area_scan_dialog.h"
#include "gui/dialogs/compatibility_note_dialog.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/dialogs/manual_dialog.h"
#include "gui/dialogs/mouse_coords_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/compact_view.h"
#include "gui/shell/files_controller.h"
#include "gui/shell/find_send_to_dialog.h"
#include "gui/shell/quillane_shell.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

long long realtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return line.substr(6);
    }
    return "?";
}

// A dialog the main window runs with exec(): the modal widget on top, when it is of that class.
template <typename T>
QWidget* modalOf() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

bool isUp(QWidget* window) {
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

void rejectOrClose(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

// The point the first mouse-button Action of the configuration clicks, as its Action holds it.
std::pair<QString, QString> firstMousePoint(const TSettingsIO_User& configuration) {
    for (const auto& action : configuration.KeySends()) {
        if (action->Keys().ends_with("mouse button")) {
            return {QString::number(action->XCoordScreen()), QString::number(action->YCoordScreen())};
        }
    }
    return {QStringLiteral("-1"), QStringLiteral("-1")};
}

// Opens the Trigger Pixel(s) dialog of the Group at row as a user does: its Action On cell,
// then the cell's trigger pixel button. then runs on the dialog once it is up.
void openTriggerPixels(const MainWindowUi* ui, int row, std::function<void(TColorExprDialog*)> then = {}) {
    GridView* grid = ui->GroupsGroup->groupsGrid();
    grid->selectCell(row, 2);
    QTimer::singleShot(300, grid, [grid, then] {
        if (then) {
            QTimer::singleShot(800, grid, [then] {
                if (auto* dialog = qobject_cast<TColorExprDialog*>(QApplication::activeModalWidget()))
                    then(dialog);
            });
        }
        if (auto* editor = qobject_cast<ActivateOnEditor*>(grid->inPlaceEditor()))
            editor->pixelButton()->click();
    });
}

}  // namespace

ScreenshotMode::ScreenshotMode(QuillaneShell& shell) : QObject(&shell.window()), shell_(shell) {
    folder_ = qEnvironmentVariable("QUILLANE_SHOTS");
    if (folder_.isEmpty()) return;
    shell_.window().installEventFilter(this);
}

bool ScreenshotMode::eventFilter(QObject* watched, QEvent* event) {
    if (!painted_ && event->type() == QEvent::Paint) {
        painted_ = true;
        std::printf("first-paint-realtime-ns %lld\n", realtimeNanoseconds());
        std::fflush(stdout);
        // Idle: the first paint done and the start-up events handled.
        QTimer::singleShot(1500, this, &ScreenshotMode::run);
    }
    return QObject::eventFilter(watched, event);
}

void ScreenshotMode::save(QWidget* window, const QString& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frame = window->frameGeometry();
    const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    shot.save(folder_ + QLatin1Char('/') + name);
}

void ScreenshotMode::saveSendToArea(const QString& name) {
    const Platform& platform = shell_.engine().GetPlatform();
    const TSettingsIO_User& config = shell_.window().configuration();
    const WindowId target =
        FindSendToWindow(platform.windows, config.SendToName(), config.SendToInstNo(), false);
    const auto client = platform.windows.clientRect(target);
    if (!client) return;
    // The client area with a margin, so that an area scan's frame above its rectangle shows whole.
    constexpr int kMargin = 24;
    const Point origin = platform.windows.clientToScreen(target, Point{0, 0});
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, origin.x - kMargin, origin.y - kMargin, client->width() + 2 * kMargin,
        client->height() + 2 * kMargin);
    shot.save(folder_ + QLatin1Char('/') + name);
}

void ScreenshotMode::when(std::function<bool()> condition, std::function<void()> then, int checks) {
    if (condition() || checks <= 0) {
        then();
        return;
    }
    QTimer::singleShot(100, this, [this, condition, then, checks] { when(condition, then, checks - 1); });
}

void ScreenshotMode::run() {
    MainWindow& main = shell_.window();
    std::printf("idle-rss %s\n", residentKilobytes().c_str());
    std::fflush(stdout);
    save(&main, QStringLiteral("main-idle.png"));
    // The least size, where the stock fonts are tightest.
    const QSize designed = main.size();
    main.resize(kMinimumWidth, kMinimumHeight);
    when([&main] { return main.width() == kMinimumWidth; },
         [this, &main, designed] {
             QTimer::singleShot(300, this, [this, &main, designed] {
                 save(&main, QStringLiteral("main-least.png"));
                 main.resize(designed);
                 QTimer::singleShot(300, this, &ScreenshotMode::runSending);
             });
         });
}

void ScreenshotMode::runSending() {
    MainWindow& main = shell_.window();
    main.ui().ActiveButton->click();
    when([this] { return shell_.engine().Sending() && !shell_.window().ui().SentLabel->text().isEmpty(); },
         [this] {
             save(&shell_.window(), QStringLiteral("main-sending.png"));
             shell_.window().ui().CompactView->click();
             when([this] { return !shell_.window().compactView().sentLabel()->text().isEmpty(); },
                  [this] {
                      QTimer::singleShot(500, this, [this] {
                          CompactViewForm& compact = shell_.window().compactView();
                          save(&compact, QStringLiteral("compact-view.png"));
                          // The main window is hidden now: the target shows with the frame.
                          saveSendToArea(QStringLiteral("area-scan-frame.png"));
                          compact.activeButton()->click();
                          compact.close();
                          when([this] { return !shell_.engine().Sending() && shell_.window().isVisible(); },
                               [this] {
                                   queueDialogs();
                                   QTimer::singleShot(500, this, &ScreenshotMode::shootNextDialog);
                               });
                      });
                  });
         });
}

void ScreenshotMode::queueDialogs() {
    MainWindow* main = &shell_.window();
    const MainWindowUi* ui = &main->ui();
    const auto reject = [](QWidget* dialog) { rejectOrClose(dialog); };
    // The aid's own dialogs are shown without a loop of their own and freed after the shot.
    const auto findOwn = [this]() -> QWidget* { return ownDialog_.data(); };
    const auto closeOwn = [](QWidget* dialog) {
        rejectOrClose(dialog);
        dialog->deleteLater();
    };

    dialogs_.push_back({QStringLiteral("find-send-to.png"), [ui] { ui->SendToFind->click(); },
                        modalOf<TFindSendToDialog>, nullptr, reject});
    dialogs_.push_back({QStringLiteral("preferences.png"), [ui] { ui->PreferencesItem->trigger(); },
                        modalOf<TPreferencesDialog>, nullptr, reject});
    // Nothing offers the note in this build: the aid makes it as the offer would.
    dialogs_.push_back({QStringLiteral("compatibility-note.png"),
                        [this, main] {
                            ownDialog_ = new TXPModeDialog(shell_.settings(), main);
                            ownDialog_->show();
                        },
                        findOwn, nullptr, closeOwn});
    // Opened as the Actions grid's mouse button opens it, over the Actions box.
    dialogs_.push_back({QStringLiteral("mouse-position.png"),
                        [this, main, ui] {
                            const Platform& platform = shell_.engine().GetPlatform();
                            const TSettingsIO_User& config = main->configuration();
                            // As the Actions grid's button does: the target, restored when minimised.
                            const WindowId target = main->RestoreSendToWindow();
                            QWidget* actions = ui->SendsGroup;
                            const QPoint below = actions ? actions->mapTo(main, QPoint(actions->width() / 2,
                                                                                       actions->height() / 3))
                                                         : QPoint(main->width() / 2, main->height() / 2);
                            auto* dialog = new TMouseCoordsDialog(
                                main, MouseCoordsTarget{target, config.SendToName(), config.SendToInstNo()},
                                QRect(below, QSize(20, 20)), shell_.settings(), platform, prompter_);
                            const auto [x, y] = firstMousePoint(config);
                            dialog->setCoordinates(x, y);
                            ownDialog_ = dialog;
                            dialog->show();
                        },
                        findOwn, nullptr, closeOwn});
    // The Group that fires on trigger pixels, second in the demo configuration; then its second
    // pixel in the trigger tester, which the practice target's button lights up.
    dialogs_.push_back({QStringLiteral("trigger-pixels.png"), [ui] { openTriggerPixels(ui, 1); },
                        modalOf<TColorExprDialog>, nullptr, reject});
    dialogs_.push_back({QStringLiteral("trigger-tester.png"),
                        [ui] {
                            openTriggerPixels(ui, 1, [](TColorExprDialog* dialog) {
                                dialog->grid()->selectCell(1, 7);
                                QTimer::singleShot(300, dialog, [dialog] { dialog->TweakButtonClick(); });
                            });
                        },
                        modalOf<TTweakDialog>, nullptr,
                        [](QWidget* tester) {
                            rejectOrClose(tester);
                            QTimer::singleShot(200, [] {
                                if (QWidget* owner = modalOf<TColorExprDialog>()) rejectOrClose(owner);
                            });
                        }});
    // Opened as the Groups grid's Area Scan button opens it, for the area-scan Group.
    dialogs_.push_back({QStringLiteral("area-scan.png"),
                        [this, main] {
                            TSettingsIO_User& config = main->configuration();
                            int scanGroup = 0;
                            for (int i = 0; i < static_cast<int>(config.Profiles().size()); ++i)
                                if (config.Profile(i).ActivateOn() == aoAreaScan) scanGroup = i;
                            if (main->RestoreSendToWindow() == kNoWindow) return;
                            ownDialog_ = new TAreaScanDialog(
                                main, scanGroup,
                                AreaScanDialogDeps{shell_.engine().GetPlatform(), shell_.settings(), config,
                                                   prompter_, nullptr});
                            ownDialog_->show();
                        },
                        findOwn, nullptr, closeOwn});
    // The wizard with three of the practice target's ability buttons marked, then cancelled.
    dialogs_.push_back({QStringLiteral("wizard.png"), [ui] { ui->WizardButton->click(); },
                        modalOf<TDizaWizardDialog>,
                        [](QWidget* dialog) {
                            auto* wizard = static_cast<TDizaWizardDialog*>(dialog);
                            const char* names[] = {"Fireball", "Frost Nova", "Heal"};
                            for (int i = 0; i < 3; ++i) {
                                wizard->PosSizeLeft->setValue(10 + i * 56);
                                wizard->PosSizeTop->setValue(10);
                                wizard->PosSizeWidth->setValue(48);
                                wizard->PosSizeHeight->setValue(48);
                                // The preview worker's colour of the button first.
                                QElapsedTimer waited;
                                waited.start();
                                while (waited.elapsed() < 400) QCoreApplication::processEvents();
                                wizard->AddButtonClick();
                                TDizaWizardDialogFrame* entry = wizard->entries().back();
                                entry->NameEdit->setText(QLatin1String(names[i]));
                                entry->KeyEdit->setEditText(QString::number(i + 1));
                                entry->ShiftCheckBox->setChecked(i == 2);
                            }
                        },
                        reject});
    dialogs_.push_back(
        {QStringLiteral("export.png"), [ui] { ui->ExportItem->trigger(); }, modalOf<TExportDialog>,
         [this](QWidget* dialog) { exportText_ = static_cast<TExportDialog*>(dialog)->exportText(); },
         reject});
    // The import text is the export text, copied and pasted as a user would.
    dialogs_.push_back({QStringLiteral("import.png"), [ui] { ui->ImportItem->trigger(); },
                        modalOf<TImportDialog>,
                        [this](QWidget* dialog) {
                            QGuiApplication::clipboard()->setText(QString::fromStdString(exportText_));
                            static_cast<TImportDialog*>(dialog)->pasteFromClipboard();
                        },
                        reject});
    dialogs_.push_back({QStringLiteral("status-hot-keys.png"),
                        [ui] { ui->GroupsGroup->GroupsHotKeys->click(); }, modalOf<THotKeysDialog>, nullptr,
                        reject});
    // The first hot key's Groups, opened from its row as its Groups button does.
    dialogs_.push_back({QStringLiteral("status-hot-key-groups.png"),
                        [this, ui] {
                            QTimer::singleShot(300, this, [] {
                                if (auto* hotKeys = modalOf<THotKeysDialog>())
                                    static_cast<THotKeysDialog*>(hotKeys)->OpenGroups(0);
                            });
                            ui->GroupsGroup->GroupsHotKeys->click();
                        },
                        modalOf<THotKeysGroupsDialog>, nullptr,
                        [this](QWidget* dialog) {
                            rejectOrClose(dialog);
                            QTimer::singleShot(100, this, [] {
                                if (QWidget* hotKeys = modalOf<THotKeysDialog>()) rejectOrClose(hotKeys);
                            });
                        }});
    dialogs_.push_back({QStringLiteral("about.png"), [ui] { ui->AboutItem->trigger(); }, modalOf<TAboutBox>,
                        nullptr, reject});
    dialogs_.push_back({QStringLiteral("updates.png"), [ui] { ui->UpdatesItem->trigger(); },
                        modalOf<QMessageBox>, nullptr, reject});
    dialogs_.push_back({QStringLiteral("help-topics.png"), [ui] { ui->HelpTopicsItem->trigger(); },
                        [main]() -> QWidget* { return main->findChild<TManualDialog*>(); }, nullptr,
                        [](QWidget* dialog) { dialog->close(); }});
    // The question before unsaved changes are lost, answered Cancel; the file stays as it was.
    dialogs_.push_back({QStringLiteral("save-changes.png"),
                        [main] {
                            TSettingsIO_User& config = main->configuration();
                            const bool modified = config.Modified();
                            config.SetModified(true);
                            main->files().QuerySaveChanges();
                            config.SetModified(modified);
                        },
                        modalOf<QMessageBox>, nullptr, reject});
}

void ScreenshotMode::shootNextDialog() {
    if (dialogs_.empty()) {
        QTimer::singleShot(300, this, [this] { shell_.window().close(); });
        return;
    }
    const DialogShot shot = dialogs_.front();
    dialogs_.pop_front();
    when([find = shot.find] { return isUp(find()); },
         [this, shot] {
             QWidget* dialog = shot.find();
             if (!isUp(dialog)) {
                 // Something else came up (or nothing did): end it so the aid never hangs.
                 std::fprintf(stderr, "screenshots: no dialog for %s\n", qPrintable(shot.name));
                 if (QWidget* other = QApplication::activeModalWidget()) rejectOrClose(other);
                 QTimer::singleShot(300, this, &ScreenshotMode::shootNextDialog);
                 return;
             }
             if (shot.prepare) shot.prepare(dialog);
             // The window manager's frame and the dialog's first paint settle first.
             QTimer::singleShot(600, this, [this, shot, shown = QPointer<QWidget>(dialog)] {
                 if (shown) {
                     save(shown, shot.name);
                     shot.close(shown);
                 }
                 QTimer::singleShot(300, this, &ScreenshotMode::shootNextDialog);
             });
         });
    // Posted, so that a dialog run with exec() blocks inside the event loop, not here.
    QTimer::singleShot(0, this, shot.open);
}

}  // namespace quill::gui
