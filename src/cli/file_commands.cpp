#include "cli/file_commands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cli/console_text.h"
#include "cli/decimal_separator.h"
#include "cli/property_json.h"
#include "cli/stored_files.h"
#include "common/quill_error.h"
#include "config/atomic_file.h"
#include "config/export_text.h"
#include "config/stored_file_lock.h"

namespace quill::cli {
namespace {

std::string_view passphraseOf(const CliCommand& command) {
    if (command.passphrase) return *command.passphrase;
    return command.settingsKind ? SettingsPassphrase() : ConfigurationPassphrase();
}

std::string readStandardInput(std::istream& in) {
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kLargestReadFile) throw QuillError(TooLargeText("Standard input"));
    }
    if (in.bad()) throw QuillError("Cannot read standard input.");
    return text;
}

std::string readTextFile(const std::string& fileName, std::istream& standardInput) {
    if (fileName == "-") return readStandardInput(standardInput);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(fileName), ec))
        throw QuillError(FileNotFoundText(fileName));
    const std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
    return {bytes.begin(), bytes.end()};
}

Json parseJson(const std::string& text) {
    // The library takes a NUL byte for the end of its input and would ignore what follows.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw QuillError("Invalid JSON: a NUL byte at byte " + std::to_string(nul + 1) + ".");
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // The library's text begins with its own tag in brackets.
        std::string reason = e.what();
        if (const auto close = reason.find("] ");
            reason.starts_with("[json.exception") && close != std::string::npos)
            reason.erase(0, close + 2);
        throw QuillError("Invalid JSON: " + reason);
    }
}

void printJson(std::ostream& out, const Json& json) {
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    out.flush();
}

}  // namespace

int ShowCommand(const CliCommand& command, std::ostream& out) {
    if (command.settingsKind) {
        printJson(out, SettingsToJson(*LoadSettings(command.file, passphraseOf(command))));
    } else {
        TSettingsIO_User configuration;
        LoadConfiguration(command.file, passphraseOf(command), configuration);
        printJson(out, ConfigurationToJson(configuration));
    }
    return 0;
}

int CreateCommand(const CliCommand& command, std::istream& in) {
    const Json json = parseJson(readStandardInput(in));
    if (command.settingsKind) {
        auto settings = TSettingsIO_Quillane::CreateForReading();
        SettingsFromJson(json, *settings);
        SaveSettings(*settings, command.file, passphraseOf(command));
    } else {
        TSettingsIO_User configuration;
        ConfigurationFromJson(json, configuration);
        SaveConfiguration(configuration, command.file, passphraseOf(command));
    }
    return 0;
}

int ExportCommand(const CliCommand& command, std::ostream& out) {
    TSettingsIO_User configuration;
    LoadConfiguration(command.file, passphraseOf(command), configuration);
    for (const auto& id : command.groups) {
        if (configuration.IndexOfProfile(id) < 0) throw QuillError("No Group has the ID \"" + id + "\".");
    }
    // The configuration's order, as the export dialog lists its ticked Groups.
    std::vector<std::string> ids;
    for (const auto& profile : configuration.Profiles()) {
        const bool named =
            std::find(command.groups.begin(), command.groups.end(), profile->ID()) != command.groups.end();
        if (command.groups.empty() || named) ids.push_back(profile->ID());
    }
    const std::string text = BuildExportText(configuration, ids, UserDecimalSeparator());
    if (!text.empty()) out << text << '\n';
    out.flush();
    return 0;
}

int ImportCommand(const CliCommand& command, std::istream& in, std::ostream& out) {
    const std::string pasted = readTextFile(command.textFile, in);
    // From the read to the save, so that a concurrent import's Groups are never lost.
    const StoredFileLock lock(command.file);
    TSettingsIO_User configuration;
    LoadConfiguration(command.file, passphraseOf(command), configuration);
    const ImportStatus status = ImportExportText(configuration, pasted, UserDecimalSeparator());
    if (status == ImportStatus::NoGroups)
        throw QuillError("The import text holds no Group; nothing was saved.");
    if (status != ImportStatus::Completed) throw QuillError(std::string(ImportMessage(status)));
    SaveConfiguration(configuration, command.file, passphraseOf(command), &lock);
    PrintLine(out, ImportMessage(status));
    return 0;
}

}  // namespace quill::cli
