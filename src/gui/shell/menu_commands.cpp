#include "gui/shell/menu_commands.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QUrl>

#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/dialogs/about_box.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/dialogs/manual_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/dialogs/update_notice.h"
#include "gui/shell/main_window_ui.h"
#include "gui/shell/shell_links.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

// A Help item that opens one of the build's web pages; without an address it stays disabled.
void bindPage(QAction* item, const char* address, QObject* context) {
    const QString url = QString::fromUtf8(address);
    item->setEnabled(!url.isEmpty());
    QObject::connect(item, &QAction::triggered, context, [url] { QDesktopServices::openUrl(QUrl(url)); });
}

}  // namespace

MenuCommands::MenuCommands(MainWindowUi& ui, QMainWindow* window, TSettingsIO_Quillane& settings,
                           TSettingsIO_User& configuration, TSenders& engine, Prompter& prompter,
                           HintSwitch& hints, ImportHost& importHost, MenuHooks hooks)
    : QObject(window),
      ui_(ui),
      window_(window),
      settings_(settings),
      configuration_(configuration),
      engine_(engine),
      prompter_(prompter),
      hints_(hints),
      importHost_(importHost),
      hooks_(std::move(hooks)) {
    connect(ui_.ShowHintsItem, &QAction::triggered, this, &MenuCommands::ShowHintsClicked);
    connect(ui_.StayOnTopItem, &QAction::triggered, this, &MenuCommands::StayOnTopClicked);
    connect(ui_.PreferencesItem, &QAction::triggered, this, &MenuCommands::PreferencesClicked);
    connect(ui_.ImportItem, &QAction::triggered, this, &MenuCommands::ImportClicked);
    connect(ui_.ExportItem, &QAction::triggered, this, &MenuCommands::ExportClicked);
    connect(ui_.HelpTopicsItem, &QAction::triggered, this, &MenuCommands::HelpTopicsClicked);
    connect(ui_.AboutItem, &QAction::triggered, this, &MenuCommands::AboutClicked);
    connect(ui_.UpdatesItem, &QAction::triggered, this, [this] { ShowUpdateNotice(prompter_, window_); });
    ui_.HomePageItem->setText(QString::fromUtf8(build::kHomePageName));
    bindPage(ui_.HomePageItem, build::kHomePageUrl, this);
    bindPage(ui_.DiscordItem, build::kDiscordUrl, this);
    bindPage(ui_.GuidesItem, build::kGuidesUrl, this);
}

void MenuCommands::ShowSettings() {
    ui_.ShowHintsItem->setChecked(settings_.ShowQuillHints());
    hints_.setShown(settings_.ShowQuillHints());
    ui_.StayOnTopItem->setChecked(settings_.StayOnTop());
    ApplyStayOnTop();
}

void MenuCommands::ApplyStayOnTop() {
    SetStayOnTop(window_, settings_.StayOnTop());
}

void MenuCommands::ShowHintsClicked() {
    settings_.SetShowQuillHints(ui_.ShowHintsItem->isChecked());
    hints_.setShown(settings_.ShowQuillHints());
}

void MenuCommands::StayOnTopClicked() {
    settings_.SetStayOnTop(ui_.StayOnTopItem->isChecked());
    ApplyStayOnTop();
}

void MenuCommands::PreferencesClicked() {
    TPreferencesDialog dialog(settings_, prompter_, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.CopyToSettings(settings_);
    if (hooks_.applyNotificationPanel) hooks_.applyNotificationPanel();
    engine_.CacheSounds(settings_);
}

void MenuCommands::ImportClicked() {
    if (hooks_.endInPlaceEdit) hooks_.endInPlaceEdit();
    TImportDialog dialog(settings_, configuration_, prompter_, importHost_, window_);
    dialog.exec();
}

void MenuCommands::ExportClicked() {
    TExportDialog dialog(settings_, configuration_, window_);
    dialog.exec();
}

void MenuCommands::HelpTopicsClicked() {
    // The manual is a window of its own that can stay open beside the main window.
    if (!manual_) {
        manual_ = new TManualDialog(settings_, window_);
        manual_->setAttribute(Qt::WA_DeleteOnClose);
    }
    manual_->show();
    manual_->raise();
    manual_->activateWindow();
}

void MenuCommands::AboutClicked() {
    TAboutBox box(settings_, window_);
    box.exec();
}

}  // namespace quill::gui
