#include "cli/stored_files.h"

#include <filesystem>
#include <system_error>

#include "common/quill_error.h"
#include "config/configuration_file.h"
#include "config/passphrases.h"

namespace quill::cli {
namespace {

void requireFile(const std::string& AFileName) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(AFileName), ec))
        throw QuillError(FileNotFoundText(AFileName));
}

void save(const TSharedSettingsIO& AObject, const std::string& AFileName, std::string_view APassphrase) {
    std::string failure;
    if (AObject.SavedToFile(AFileName, APassphrase, &failure)) return;
    if (failure.empty()) failure = "Cannot create the folder of \"" + AFileName + "\".";
    throw QuillError(failure);
}

}  // namespace

std::string_view ConfigurationPassphrase() {
    return build::kConfigPassphrase;
}
std::string_view SettingsPassphrase() {
    return build::kSettingsPassphrase;
}

std::string FileNotFoundText(const std::string& AFileName) {
    return "File not found: \"" + AFileName + "\"";
}

void LoadConfiguration(const std::string& AFileName, std::string_view APassphrase,
                       TSettingsIO_User& AConfiguration) {
    requireFile(AFileName);
    ConfigurationFile file(AConfiguration);
    const std::string failure = file.LoadFromFile(AFileName, APassphrase);
    if (!failure.empty()) throw QuillError(failure);
}

std::unique_ptr<TSettingsIO_Quillane> LoadSettings(const std::string& AFileName,
                                                   std::string_view APassphrase) {
    requireFile(AFileName);
    // As the settings file makes it, so that loading does not rework the recent files.
    auto settings = TSettingsIO_Quillane::CreateForReading();
    const std::string failure = settings->LoadFromFile(AFileName, APassphrase);
    if (!failure.empty()) throw QuillError(failure);
    return settings;
}

void SaveConfiguration(TSettingsIO_User& AConfiguration, const std::string& AFileName,
                       std::string_view APassphrase) {
    save(ConfigurationFile(AConfiguration), AFileName, APassphrase);
}

void SaveSettings(const TSettingsIO_Quillane& ASettings, const std::string& AFileName,
                  std::string_view APassphrase) {
    save(ASettings, AFileName, APassphrase);
}

}  // namespace quill::cli
