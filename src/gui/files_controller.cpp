#include "gui/files_controller.h"

#include <filesystem>
#include <system_error>

#include <QAction>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>

#include "common/command_line.h"
#include "common/text_fields.h"
#include "config/configuration_file.h"
#include "config/message_format.h"
#include "config/passphrases.h"
#include "config/recent_files.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/groups_panel.h"
#include "gui/main_window_ui.h"
#include "gui/prompter.h"

namespace quill::gui {
namespace {

constexpr int kCaptionReserve = 196;

QString fromStd(const std::string& AText) {
    return QString::fromStdString(AText);
}

std::string fileNamePart(const std::string& APath) {
    const std::size_t slash = APath.find_last_of('/');
    return slash == std::string::npos ? APath : APath.substr(slash + 1);
}

std::string folderPart(const std::string& APath) {
    const std::size_t slash = APath.find_last_of('/');
    return slash == std::string::npos ? std::string() : APath.substr(0, slash);
}

// The name with its extension (after the last dot of the file-name part) replaced.
std::string withConfigurationExtension(const std::string& APath) {
    const std::size_t slash = APath.find_last_of('/');
    const std::size_t dot = APath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? APath.substr(0, dot) : APath) + ".quillane";
}

bool fileExists(const std::string& APath) {
    std::error_code ec;
    return !APath.empty() && std::filesystem::is_regular_file(std::filesystem::path(APath), ec);
}

}  // namespace

std::vector<std::string> WithLongSwitchesShortened(const std::vector<std::string>& AParams) {
    std::vector<std::string> params = AParams;
    for (std::string& p : params) {
        if (p.size() > 2 && p[0] == '-' && p[1] == '-') p.erase(0, 1);
    }
    return params;
}

FilesController::FilesController(MainWindowUi& AUi, QMainWindow* AWindow, TSettingsIO_Quillane& ASettings,
                                 TSettingsIO_User& AConfiguration, Prompter& APrompter,
                                 std::string ADataFolder, std::string AProgramName, FilesHooks AHooks)
    : QObject(AWindow),
      FUi(AUi),
      FWindow(AWindow),
      FSettings(ASettings),
      FConfiguration(AConfiguration),
      FPrompter(APrompter),
      FDataFolder(std::move(ADataFolder)),
      FProgramName(fromStd(AProgramName)),
      FHooks(std::move(AHooks)) {
    connect(FUi.NewItem, &QAction::triggered, this, &FilesController::NewConfiguration);
    connect(FUi.OpenItem, &QAction::triggered, this, &FilesController::OpenClicked);
    connect(FUi.SaveItem, &QAction::triggered, this, &FilesController::SaveClicked);
    connect(FUi.SaveAsItem, &QAction::triggered, this, &FilesController::SaveAsClicked);
    FSettings.SetRecentFilesListener(
        [this](const std::vector<std::string>& AEntries) { RebuildRecentFiles(AEntries); });
}

FilesController::~FilesController() {
    FSettings.SetRecentFilesListener(nullptr);
}

std::string FilesController::CurrentFileName() const {
    return FNew ? FDataFolder + "/Untitled.quillane" : FSettings.SettingsFileName();
}

bool FilesController::QuerySaveChanges() {
    if (!FConfiguration.Modified()) return true;
    const MessageButton answer =
        FPrompter.messageDialog(FWindow, fromStd(FormatMessage("Save changes to %s ?", {CurrentFileName()})),
                                MessageKind::Confirmation,
                                static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No) |
                                    static_cast<int>(MessageButton::Cancel));
    switch (answer) {
        case MessageButton::No:
            return true;
        case MessageButton::Yes:
            SaveClicked();
            return !FConfiguration.Modified();
        default:
            return false;
    }
}

void FilesController::NewConfiguration() {
    if (!QuerySaveChanges()) return;
    FNew = true;
    ResetConfigurationView(true);
    if (FHooks.addFirstGroup) FHooks.addFirstGroup();
    FConfiguration.SetModified(false);
    if (FHooks.fillKeyLists) FHooks.fillKeyLists();
    if (FHooks.refreshActiveButton) FHooks.refreshActiveButton();
}

void FilesController::OpenClicked() {
    if (!QuerySaveChanges()) return;
    const QString path = FPrompter.openFileName(FWindow, QStringLiteral(" Open Quill Configuration"),
                                                fromStd(folderPart(CurrentFileName())), kConfigurationFilter);
    if (!path.isEmpty()) OpenConfiguration(path.toStdString(), false);
}

void FilesController::OpenConfiguration(const std::string& APath, bool AFallBackToNew) {
    if (!fileExists(APath)) {
        FPrompter.messageDialog(FWindow, fromStd(FormatMessage("File not found.\r%s", {APath})),
                                MessageKind::Warning, static_cast<int>(MessageButton::Ok));
        if (AFallBackToNew) NewConfiguration();
        return;
    }
    FNew = false;
    ResetConfigurationView(false);
    ConfigurationFile file(FConfiguration);
    const std::string failure = file.LoadFromFile(APath, quill::build::kConfigPassphrase, "Cannot open %s");
    if (!failure.empty()) {
        FPrompter.messageDialog(FWindow, fromStd(failure), MessageKind::Error,
                                static_cast<int>(MessageButton::Ok));
    }
    if (file.LoadedFromFile()) {
        FSettings.SetSettingsFileName(APath);
        UpdateCaption(true);
        if (FHooks.showConfiguration) FHooks.showConfiguration();
        EnableConfigurationControls(true);
    }
    // Showing the values is no change of them, and a failed load leaves nothing to save.
    FConfiguration.SetModified(false);
    if (FHooks.fillKeyLists) FHooks.fillKeyLists();
    if (FHooks.refreshActiveButton) FHooks.refreshActiveButton();
}

void FilesController::SaveClicked() {
    if (FNew) {
        SaveAsClicked();
    } else {
        SaveConfiguration(CurrentFileName());
    }
}

void FilesController::SaveAsClicked() {
    const QString chosen = FPrompter.saveFileName(FWindow, QStringLiteral(" Save Quill Configuration"),
                                                  fromStd(CurrentFileName()), kConfigurationFilter);
    if (chosen.isEmpty()) return;
    SaveConfiguration(withConfigurationExtension(chosen.toStdString()));
}

bool FilesController::SaveConfiguration(const std::string& APath) {
    ConfigurationFile file(FConfiguration);
    std::string failure;
    if (!file.SavedToFile(APath, quill::build::kConfigPassphrase, &failure)) {
        if (!failure.empty()) {
            FPrompter.messageDialog(FWindow, fromStd(failure), MessageKind::Error,
                                    static_cast<int>(MessageButton::Ok));
        }
        return false;
    }
    FNew = false;
    FSettings.SetSettingsFileName(APath);
    FConfiguration.SetModified(false);
    UpdateCaption(true);
    return true;
}

void FilesController::ResetConfigurationView(bool AActive) {
    if (FHooks.stopSending) FHooks.stopSending();
    if (FHooks.endInPlaceEdit) FHooks.endInPlaceEdit();
    FConfiguration.New();
    UpdateCaption(AActive);
    if (FHooks.showConfiguration) FHooks.showConfiguration();
    EnableConfigurationControls(AActive);
}

void FilesController::EnableConfigurationControls(bool AEnabled) {
    FUi.SaveItem->setEnabled(AEnabled);
    FUi.SaveAsItem->setEnabled(AEnabled);
    // The grids with their add, delete and duplicate buttons (the Groups box passes it on).
    FUi.GroupsGroup->SetConfigurationEnabled(AEnabled);
}

void FilesController::UpdateCaption(bool AActive) {
    FSettingsActive = AActive;
    QString title = FProgramName;
    if (AActive) {
        QString name = fromStd(fileNamePart(CurrentFileName()));
        const QFontMetrics metrics(FWindow->font());
        const int room = FWindow->width() - kCaptionReserve;
        bool cut = false;
        while (!name.isEmpty() && metrics.horizontalAdvance(name) > room) {
            name.chop(1);
            cut = true;
        }
        if (cut) name += QStringLiteral("...");
        title += QStringLiteral(" -  ") + name;
    }
    FWindow->setWindowTitle(title);
}

void FilesController::OpenRecentFile(int AIndex) {
    if (!QuerySaveChanges()) return;
    OpenConfiguration(ExtractField(AIndex, FSettings.MRU(), kRecentFileSeparator), false);
}

void FilesController::RebuildRecentFiles(const std::vector<std::string>& AEntries) {
    // The clicked item may be the one being replaced: it goes once its click has been handled.
    for (QAction* action : FRecentActions) {
        FUi.FileMenu->removeAction(action);
        action->deleteLater();
    }
    FRecentActions.clear();
    if (AEntries.empty()) return;
    for (std::size_t i = 0; i < AEntries.size() && i < kRecentFilesShown; ++i) {
        QString name = fromStd(fileNamePart(AEntries[i]));
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("%1 - %2").arg(i + 1).arg(name), FUi.FileMenu);
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i));
        const int index = static_cast<int>(i);
        connect(action, &QAction::triggered, this, [this, index] { OpenRecentFile(index); });
        FUi.FileMenu->insertAction(FUi.ExitItem, action);
        FRecentActions.push_back(action);
    }
    auto* separator = new QAction(FUi.FileMenu);
    separator->setSeparator(true);
    FUi.FileMenu->insertAction(FUi.ExitItem, separator);
    FRecentActions.push_back(separator);
}

void FilesController::OpenStartingConfiguration(const std::vector<std::string>& AParams) {
    std::string file;
    if (GetCmdLineValue(WithLongSwitchesShortened(AParams), "file=", file)) {
        OpenConfiguration(file, false);
    } else if (!FSettings.SettingsFileName().empty()) {
        OpenConfiguration(FSettings.SettingsFileName(), true);
    } else {
        NewConfiguration();
    }
}

}  // namespace quill::gui
