#include "cli/stored_files.h"

#include <filesystem>
#include <system_error>

#include "common/quill_error.h"
#include "config/configuration_file.h"
#include "config/passphrases.h"

namespace quill::cli {
namespace {

void requireFile(const std::string& fileName) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(fileName), ec))
        throw QuillError(FileNotFoundText(fileName));
}

void save(const TSharedSettingsIO& object, const std::string& fileName, std::string_view passphrase,
          const StoredFileLock* heldLock = nullptr) {
    std::string failure;
    if (object.SavedToFile(fileName, passphrase, &failure, heldLock)) return;
    if (failure.empty()) failure = "Cannot create the folder of \"" + fileName + "\".";
    throw QuillError(failure);
}

}  // namespace

std::string_view ConfigurationPassphrase() {
    return build::kConfigPassphrase;
}
std::string_view SettingsPassphrase() {
    return build::kSettingsPassphrase;
}

std::string FileNotFoundText(const std::string& fileName) {
    return "File not found: \"" + fileName + "\"";
}

void LoadConfiguration(const std::string& fileName, std::string_view passphrase,
                       TSettingsIO_User& configuration) {
    requireFile(fileName);
    ConfigurationFile file(configuration);
    const std::string failure = file.LoadFromFile(fileName, passphrase);
    if (!failure.empty()) throw QuillError(failure);
}

std::unique_ptr<TSettingsIO_Quillane> LoadSettings(const std::string& fileName, std::string_view passphrase) {
    requireFile(fileName);
    // As the settings file makes it, so that loading does not rework the recent files.
    auto settings = TSettingsIO_Quillane::CreateForReading();
    const std::string failure = settings->LoadFromFile(fileName, passphrase);
    if (!failure.empty()) throw QuillError(failure);
    return settings;
}

void SaveConfiguration(TSettingsIO_User& configuration, const std::string& fileName,
                       std::string_view passphrase, const StoredFileLock* heldLock) {
    save(ConfigurationFile(configuration), fileName, passphrase, heldLock);
}

void SaveSettings(const TSettingsIO_Quillane& settings, const std::string& fileName,
                  std::string_view passphrase) {
    save(settings, fileName, passphrase);
}

}  // namespace quill::cli
