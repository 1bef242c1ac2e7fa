#include "gui/menu_commands.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QUrl>

#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/about_box.h"
#include "gui/control_hints.h"
#include "gui/export_dialog.h"
#include "gui/import_dialog.h"
#include "gui/main_window_ui.h"
#include "gui/manual_dialog.h"
#include "gui/preferences_dialog.h"
#include "gui/shell_links.h"
#include "gui/stay_on_top.h"
#include "gui/update_notice.h"

namespace quill::gui {
namespace {

// A Help item that opens one of the build's web pages; without an address it stays disabled.
void bindPage(QAction* AItem, const char* AUrl, QObject* AContext) {
    const QString url = QString::fromUtf8(AUrl);
    AItem->setEnabled(!url.isEmpty());
    QObject::connect(AItem, &QAction::triggered, AContext, [url] { QDesktopServices::openUrl(QUrl(url)); });
}

}  // namespace

MenuCommands::MenuCommands(MainWindowUi& AUi, QMainWindow* AWindow, TSettingsIO_Quillane& ASettings,
                           TSettingsIO_User& AConfiguration, TSenders& AEngine, Prompter& APrompter,
                           HintSwitch& AHints, ImportHost& AImportHost, MenuHooks AHooks)
    : QObject(AWindow),
      FUi(AUi),
      FWindow(AWindow),
      FSettings(ASettings),
      FConfiguration(AConfiguration),
      FEngine(AEngine),
      FPrompter(APrompter),
      FHints(AHints),
      FImportHost(AImportHost),
      FHooks(std::move(AHooks)) {
    connect(FUi.ShowHintsItem, &QAction::triggered, this, &MenuCommands::ShowHintsClicked);
    connect(FUi.StayOnTopItem, &QAction::triggered, this, &MenuCommands::StayOnTopClicked);
    connect(FUi.PreferencesItem, &QAction::triggered, this, &MenuCommands::PreferencesClicked);
    connect(FUi.ImportItem, &QAction::triggered, this, &MenuCommands::ImportClicked);
    connect(FUi.ExportItem, &QAction::triggered, this, &MenuCommands::ExportClicked);
    connect(FUi.HelpTopicsItem, &QAction::triggered, this, &MenuCommands::HelpTopicsClicked);
    connect(FUi.AboutItem, &QAction::triggered, this, &MenuCommands::AboutClicked);
    connect(FUi.UpdatesItem, &QAction::triggered, this, [this] { ShowUpdateNotice(FPrompter, FWindow); });
    FUi.HomePageItem->setText(QString::fromUtf8(build::kHomePageName));
    bindPage(FUi.HomePageItem, build::kHomePageUrl, this);
    bindPage(FUi.DiscordItem, build::kDiscordUrl, this);
    bindPage(FUi.GuidesItem, build::kGuidesUrl, this);
}

void MenuCommands::ShowSettings() {
    FUi.ShowHintsItem->setChecked(FSettings.ShowQuillHints());
    FHints.setShown(FSettings.ShowQuillHints());
    FUi.StayOnTopItem->setChecked(FSettings.StayOnTop());
    ApplyStayOnTop();
}

void MenuCommands::ApplyStayOnTop() { SetStayOnTop(FWindow, FSettings.StayOnTop()); }

void MenuCommands::ShowHintsClicked() {
    FSettings.SetShowQuillHints(FUi.ShowHintsItem->isChecked());
    FHints.setShown(FSettings.ShowQuillHints());
}

void MenuCommands::StayOnTopClicked() {
    FSettings.SetStayOnTop(FUi.StayOnTopItem->isChecked());
    ApplyStayOnTop();
}

void MenuCommands::PreferencesClicked() {
    TPreferencesDialog dialog(FSettings, FPrompter, FWindow);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.CopyToSettings(FSettings);
    if (FHooks.applyNotificationPanel) FHooks.applyNotificationPanel();
    FEngine.CacheSounds(FSettings);
}

void MenuCommands::ImportClicked() {
    if (FHooks.endInPlaceEdit) FHooks.endInPlaceEdit();
    TImportDialog dialog(FSettings, FConfiguration, FPrompter, FImportHost, FWindow);
    dialog.exec();
}

void MenuCommands::ExportClicked() {
    TExportDialog dialog(FSettings, FConfiguration, FWindow);
    dialog.exec();
}

void MenuCommands::HelpTopicsClicked() {
    // The manual is a window of its own that can stay open beside the main window.
    if (!FManual) {
        FManual = new TManualDialog(FSettings, FWindow);
        FManual->setAttribute(Qt::WA_DeleteOnClose);
    }
    FManual->show();
    FManual->raise();
    FManual->activateWindow();
}

void MenuCommands::AboutClicked() {
    TAboutBox box(FSettings, FWindow);
    box.exec();
}

}  // namespace quill::gui
