#include "cli/file_commands.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/console_text.h"
#include "cli/decimal_separator.h"
#include "cli/property_json.h"
#include "cli/stored_files.h"
#include "common/quill_error.h"
#include "config/export_text.h"

namespace quill::cli {
namespace {

std::string_view passphraseOf(const CliCommand& ACommand) {
    if (ACommand.passphrase) return *ACommand.passphrase;
    return ACommand.settingsKind ? SettingsPassphrase() : ConfigurationPassphrase();
}

std::string readAll(std::istream& AIn, const std::string& AName) {
    std::ostringstream text;
    text << AIn.rdbuf();
    if (AIn.bad()) throw QuillError("Cannot read " + AName + ".");
    return text.str();
}

std::string readTextFile(const std::string& AFileName, std::istream& AStandardInput) {
    if (AFileName == "-") return readAll(AStandardInput, "standard input");
    std::ifstream file(AFileName, std::ios::binary);
    if (!file) throw QuillError(FileNotFoundText(AFileName));
    return readAll(file, "\"" + AFileName + "\"");
}

Json parseJson(const std::string& AText) {
    try {
        return Json::parse(AText);
    } catch (const Json::parse_error& e) {
        // The library's text begins with its own tag in brackets.
        std::string reason = e.what();
        if (const auto close = reason.find("] ");
            reason.starts_with("[json.exception") && close != std::string::npos)
            reason.erase(0, close + 2);
        throw QuillError("Invalid JSON: " + reason);
    }
}

void printJson(std::ostream& AOut, const Json& AJson) {
    AOut << AJson.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    AOut.flush();
}

}  // namespace

int ShowCommand(const CliCommand& ACommand, std::ostream& AOut) {
    if (ACommand.settingsKind) {
        printJson(AOut, SettingsToJson(*LoadSettings(ACommand.file, passphraseOf(ACommand))));
    } else {
        TSettingsIO_User configuration;
        LoadConfiguration(ACommand.file, passphraseOf(ACommand), configuration);
        printJson(AOut, ConfigurationToJson(configuration));
    }
    return 0;
}

int CreateCommand(const CliCommand& ACommand, std::istream& AIn) {
    const Json json = parseJson(readAll(AIn, "standard input"));
    if (ACommand.settingsKind) {
        auto settings = TSettingsIO_Quillane::CreateForReading();
        SettingsFromJson(json, *settings);
        SaveSettings(*settings, ACommand.file, passphraseOf(ACommand));
    } else {
        TSettingsIO_User configuration;
        ConfigurationFromJson(json, configuration);
        SaveConfiguration(configuration, ACommand.file, passphraseOf(ACommand));
    }
    return 0;
}

int ExportCommand(const CliCommand& ACommand, std::ostream& AOut) {
    TSettingsIO_User configuration;
    LoadConfiguration(ACommand.file, passphraseOf(ACommand), configuration);
    for (const auto& id : ACommand.groups) {
        if (configuration.IndexOfProfile(id) < 0) throw QuillError("No Group has the ID \"" + id + "\".");
    }
    // The configuration's order, as the export dialog lists its ticked Groups.
    std::vector<std::string> ids;
    for (const auto& profile : configuration.Profiles()) {
        const bool named =
            std::find(ACommand.groups.begin(), ACommand.groups.end(), profile->ID()) != ACommand.groups.end();
        if (ACommand.groups.empty() || named) ids.push_back(profile->ID());
    }
    const std::string text = BuildExportText(configuration, ids, UserDecimalSeparator());
    if (!text.empty()) AOut << text << '\n';
    AOut.flush();
    return 0;
}

int ImportCommand(const CliCommand& ACommand, std::istream& AIn, std::ostream& AOut) {
    const std::string pasted = readTextFile(ACommand.textFile, AIn);
    TSettingsIO_User configuration;
    LoadConfiguration(ACommand.file, passphraseOf(ACommand), configuration);
    const ImportStatus status = ImportExportText(configuration, pasted, UserDecimalSeparator());
    if (status == ImportStatus::NoGroups)
        throw QuillError("The import text holds no Group; nothing was saved.");
    if (status != ImportStatus::Completed) throw QuillError(std::string(ImportMessage(status)));
    SaveConfiguration(configuration, ACommand.file, passphraseOf(ACommand));
    PrintLine(AOut, ImportMessage(status));
    return 0;
}

}  // namespace quill::cli
