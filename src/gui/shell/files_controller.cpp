#include "gui/shell/files_controller.h"

#include <filesystem>
#include <system_error>

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>

#include "common/command_line.h"
#include "common/data_folder.h"
#include "common/text_fields.h"
#include "config/configuration_file.h"
#include "config/message_format.h"
#include "config/passphrases.h"
#include "config/recent_files.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/main_window_ui.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

constexpr int kCaptionReserve = 196;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

std::string fileNamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The name with its extension (after the last dot of the file-name part) replaced.
std::string withConfigurationExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".quillane";
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

}  // namespace

std::vector<std::string> WithLongSwitchesShortened(const std::vector<std::string>& given) {
    std::vector<std::string> params;
    for (std::size_t i = 0; i < given.size(); ++i) {
        std::string p = given[i];
        // "--file PATH" and "--face PATH", the usual spelling of a long option with a value.
        const bool valueFollows = p == "--file" || p == "--face";
        if (valueFollows && i + 1 < given.size()) p += "=" + given[++i];
        if (p.size() > 2 && p[0] == '-' && p[1] == '-') p.erase(0, 1);
        params.push_back(std::move(p));
    }
    return params;
}

FilesController::FilesController(MainWindowUi& ui, QMainWindow* window, TSettingsIO_Quillane& settings,
                                 TSettingsIO_User& configuration, Prompter& prompter, std::string dataFolder,
                                 std::string programName, FilesHooks hooks)
    : QObject(window),
      ui_(ui),
      window_(window),
      settings_(settings),
      configuration_(configuration),
      prompter_(prompter),
      dataFolder_(std::move(dataFolder)),
      programName_(fromStd(programName)),
      hooks_(std::move(hooks)) {
    connect(ui_.NewItem, &QAction::triggered, this, &FilesController::NewConfiguration);
    connect(ui_.OpenItem, &QAction::triggered, this, &FilesController::OpenClicked);
    connect(ui_.SaveItem, &QAction::triggered, this, &FilesController::SaveClicked);
    connect(ui_.SaveAsItem, &QAction::triggered, this, &FilesController::SaveAsClicked);
    settings_.SetRecentFilesListener(
        [this](const std::vector<std::string>& entries) { RebuildRecentFiles(entries); });
}

FilesController::~FilesController() {
    settings_.SetRecentFilesListener(nullptr);
}

std::string FilesController::CurrentFileName() const {
    return new_ ? dataFolder_ + "/Untitled.quillane" : settings_.SettingsFileName();
}

std::string FilesController::ProposedPath(const std::string& path) const {
    // A file dialog shown a folder that does not exist falls back to the working folder. The
    // data folder of a first run is made; any other missing folder gives way to the home folder.
    const std::string folder = folderPart(path);
    std::error_code ec;
    if (folder == dataFolder_ ? ForceFolder(folder, kPrivateFolderMode)
                              : std::filesystem::is_directory(folder, ec))
        return path;
    return QDir::homePath().toStdString() + "/" + fileNamePart(path);
}

bool FilesController::QuerySaveChanges() {
    if (!configuration_.Modified()) return true;
    const MessageButton answer =
        prompter_.messageDialog(window_, fromStd(FormatMessage("Save changes to %s ?", {CurrentFileName()})),
                                MessageKind::Confirmation,
                                static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No) |
                                    static_cast<int>(MessageButton::Cancel));
    switch (answer) {
        case MessageButton::No:
            return true;
        case MessageButton::Yes:
            SaveClicked();
            return !configuration_.Modified();
        default:
            return false;
    }
}

void FilesController::NewConfiguration() {
    if (!QuerySaveChanges()) return;
    new_ = true;
    ResetConfigurationView(true);
    if (hooks_.addFirstGroup) hooks_.addFirstGroup();
    configuration_.SetModified(false);
    if (hooks_.fillKeyLists) hooks_.fillKeyLists();
    if (hooks_.refreshActiveButton) hooks_.refreshActiveButton();
}

void FilesController::OpenClicked() {
    if (!QuerySaveChanges()) return;
    const QString path =
        prompter_.openFileName(window_, QStringLiteral(" Open Quill Configuration"),
                               fromStd(folderPart(ProposedPath(CurrentFileName()))), kConfigurationFilter);
    if (!path.isEmpty()) OpenConfiguration(path.toStdString(), false);
}

void FilesController::OpenConfiguration(const std::string& path, bool fallBackToNew) {
    if (!fileExists(path)) {
        prompter_.messageDialog(window_, fromStd(FormatMessage("File not found.\r%s", {path})),
                                MessageKind::Warning, static_cast<int>(MessageButton::Ok));
        if (fallBackToNew) NewConfiguration();
        return;
    }
    new_ = false;
    ResetConfigurationView(false);
    ConfigurationFile file(configuration_);
    const std::string failure = file.LoadFromFile(path, quill::build::kConfigPassphrase, "Cannot open %s");
    if (!failure.empty()) {
        prompter_.messageDialog(window_, fromStd(failure), MessageKind::Error,
                                static_cast<int>(MessageButton::Ok));
    }
    if (file.LoadedFromFile()) {
        settings_.SetSettingsFileName(path);
        UpdateCaption(true);
        if (hooks_.showConfiguration) hooks_.showConfiguration();
        EnableConfigurationControls(true);
    }
    // Showing the values is no change of them, and a failed load leaves nothing to save.
    configuration_.SetModified(false);
    if (hooks_.fillKeyLists) hooks_.fillKeyLists();
    if (hooks_.refreshActiveButton) hooks_.refreshActiveButton();
}

void FilesController::SaveClicked() {
    if (new_) {
        SaveAsClicked();
    } else {
        SaveConfiguration(CurrentFileName());
    }
}

void FilesController::SaveAsClicked() {
    const QString chosen =
        prompter_.saveFileName(window_, QStringLiteral(" Save Quill Configuration"),
                               fromStd(ProposedPath(CurrentFileName())), kConfigurationFilter);
    if (chosen.isEmpty()) return;
    SaveConfiguration(withConfigurationExtension(chosen.toStdString()));
}

bool FilesController::SaveConfiguration(const std::string& path) {
    ConfigurationFile file(configuration_);
    std::string failure;
    if (!file.SavedToFile(path, quill::build::kConfigPassphrase, &failure)) {
        if (!failure.empty()) {
            prompter_.messageDialog(window_, fromStd(failure), MessageKind::Error,
                                    static_cast<int>(MessageButton::Ok));
        }
        return false;
    }
    new_ = false;
    settings_.SetSettingsFileName(path);
    configuration_.SetModified(false);
    UpdateCaption(true);
    return true;
}

void FilesController::ResetConfigurationView(bool active) {
    if (hooks_.stopSending) hooks_.stopSending();
    if (hooks_.endInPlaceEdit) hooks_.endInPlaceEdit();
    configuration_.New();
    UpdateCaption(active);
    if (hooks_.showConfiguration) hooks_.showConfiguration();
    EnableConfigurationControls(active);
}

void FilesController::EnableConfigurationControls(bool enabled) {
    ui_.SaveItem->setEnabled(enabled);
    ui_.SaveAsItem->setEnabled(enabled);
    // The grids with their add, delete and duplicate buttons (the Groups box passes it on).
    ui_.GroupsGroup->SetConfigurationEnabled(enabled);
}

void FilesController::UpdateCaption(bool active) {
    settingsActive_ = active;
    QString title = programName_;
    if (active) {
        QString name = fromStd(fileNamePart(CurrentFileName()));
        const QFontMetrics metrics(window_->font());
        const int room = window_->width() - kCaptionReserve;
        bool cut = false;
        while (!name.isEmpty() && metrics.horizontalAdvance(name) > room) {
            name.chop(1);
            cut = true;
        }
        if (cut) name += QStringLiteral("...");
        title += QStringLiteral(" -  ") + name;
    }
    window_->setWindowTitle(title);
}

void FilesController::OpenRecentFile(int index) {
    if (!QuerySaveChanges()) return;
    OpenConfiguration(ExtractField(index, settings_.MRU(), kRecentFileSeparator), false);
}

void FilesController::RebuildRecentFiles(const std::vector<std::string>& entries) {
    // The clicked item may be the one being replaced: it goes once its click has been handled.
    for (QAction* action : recentActions_) {
        ui_.FileMenu->removeAction(action);
        action->deleteLater();
    }
    recentActions_.clear();
    if (entries.empty()) return;
    for (std::size_t i = 0; i < entries.size() && i < kRecentFilesShown; ++i) {
        QString name = fromStd(fileNamePart(entries[i]));
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("%1 - %2").arg(i + 1).arg(name), ui_.FileMenu);
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i));
        const int index = static_cast<int>(i);
        connect(action, &QAction::triggered, this, [this, index] { OpenRecentFile(index); });
        ui_.FileMenu->insertAction(ui_.ExitItem, action);
        recentActions_.push_back(action);
    }
    auto* separator = new QAction(ui_.FileMenu);
    separator->setSeparator(true);
    ui_.FileMenu->insertAction(ui_.ExitItem, separator);
    recentActions_.push_back(separator);
}

void FilesController::OpenStartingConfiguration(const std::vector<std::string>& given) {
    std::string file;
    if (GetCmdLineValue(WithLongSwitchesShortened(given), "file=", file)) {
        OpenConfiguration(file, false);
    } else if (!settings_.SettingsFileName().empty()) {
        OpenConfiguration(settings_.SettingsFileName(), true);
    } else {
        NewConfiguration();
    }
}

}  // namespace quill::gui
