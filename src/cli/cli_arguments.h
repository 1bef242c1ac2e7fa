#pragma once

// The command line of quillane-cli: one subcommand, its files, and its options.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/quill_error.h"

namespace quill::cli {

enum class CliVerb { Help, Version, Show, Create, Export, Import, Run };

struct CliCommand {
    CliVerb verb = CliVerb::Help;
    std::string file;      // the configuration (or, with settingsKind, the settings file)
    std::string textFile;  // import: the export text; "-" is standard input
    bool settingsKind = false;
    std::optional<std::string> passphrase;
    std::vector<std::string> groups;          // export: Group IDs
    std::optional<std::string> settingsFile;  // run: the application settings
    std::optional<int> seconds;               // run: how long at most
};

// Wrong arguments; the text says what is wrong.
class UsageError : public QuillError {
public:
    using QuillError::QuillError;
};

// args are the parameters after the program name. Throws UsageError.
CliCommand ParseCliArguments(const std::vector<std::string>& args);

std::string_view CliUsageText();

}  // namespace quill::cli
