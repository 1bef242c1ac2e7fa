#include "cli/cli_arguments.h"

#include <algorithm>
#include <limits>

namespace quill::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: quillane-cli COMMAND ARGUMENTS\n"
    "\n"
    "  show FILE [--settings] [--passphrase P]\n"
    "      Print a configuration, or with --settings an application settings file, as JSON.\n"
    "  create FILE [--settings] [--passphrase P] < JSON\n"
    "      Write the file from JSON of the shape that show prints; missing properties take\n"
    "      their defaults.\n"
    "  export FILE [--group ID ...] [--passphrase P]\n"
    "      Print the export text of all Groups of a configuration, or of the named ones.\n"
    "  import FILE TEXTFILE [--passphrase P]\n"
    "      Import an export text (\"-\": standard input) into the configuration and save it.\n"
    "  run FILE [--settings FILE] [--seconds N]\n"
    "      Send the configuration's Actions to its Send To window until the start/stop hot\n"
    "      key, Ctrl+C, SIGTERM or the end of N seconds; one line per sent Action. The\n"
    "      application settings default to Quill.face in the data folder.\n"
    "  --help | --version\n"
    "\n"
    "--passphrase replaces the pass phrase of the file's kind. Exit status 0 on success, 1 on\n"
    "failure with the reason on standard error.\n";

enum class OptionKind { Flag, Value, RepeatedValue };

struct OptionRule {
    std::string_view name;
    OptionKind kind;
};

struct VerbRule {
    std::string_view name;
    CliVerb verb;
    std::string_view positionals;  // as the usage names them
    std::size_t positionalCount;
    std::vector<OptionRule> options;
};

const std::vector<VerbRule>& verbRules() {
    static const std::vector<VerbRule> rules = {
        {"show",
         CliVerb::Show,
         "FILE",
         1,
         {{"--settings", OptionKind::Flag}, {"--passphrase", OptionKind::Value}}},
        {"create",
         CliVerb::Create,
         "FILE",
         1,
         {{"--settings", OptionKind::Flag}, {"--passphrase", OptionKind::Value}}},
        {"export",
         CliVerb::Export,
         "FILE",
         1,
         {{"--group", OptionKind::RepeatedValue}, {"--passphrase", OptionKind::Value}}},
        {"import", CliVerb::Import, "FILE TEXTFILE", 2, {{"--passphrase", OptionKind::Value}}},
        {"run",
         CliVerb::Run,
         "FILE",
         1,
         {{"--settings", OptionKind::Value}, {"--seconds", OptionKind::Value}}},
    };
    return rules;
}

int parseSeconds(const std::string& text) {
    constexpr long long kMax = std::numeric_limits<int>::max() / 1000;
    long long value = 0;
    bool valid = !text.empty() && text.size() <= 10;
    for (char c : text) {
        if (c < '0' || c > '9')
            valid = false;
        else
            value = value * 10 + (c - '0');
    }
    if (!valid || value < 1 || value > kMax)
        throw UsageError("run: --seconds needs a whole number of seconds from 1 to " + std::to_string(kMax) +
                         ".");
    return static_cast<int>(value);
}

void applyOption(CliCommand& command, const VerbRule& rule, std::string_view name, std::string value) {
    if (name == "--group") {
        command.groups.push_back(std::move(value));
    } else if (name == "--passphrase") {
        command.passphrase = std::move(value);
    } else if (name == "--settings" && rule.verb == CliVerb::Run) {
        if (value.empty()) throw UsageError("run: --settings needs a file name.");
        command.settingsFile = std::move(value);
    } else if (name == "--settings") {
        command.settingsKind = true;
    } else if (name == "--seconds") {
        command.seconds = parseSeconds(value);
    }
}

}  // namespace

std::string_view CliUsageText() {
    return kUsage;
}

CliCommand ParseCliArguments(const std::vector<std::string>& args) {
    CliCommand command;
    if (args.empty()) throw UsageError("No command given.");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        if (args.size() > 1) throw UsageError("--help takes no arguments.");
        return command;
    }
    if (first == "--version") {
        if (args.size() > 1) throw UsageError("--version takes no arguments.");
        command.verb = CliVerb::Version;
        return command;
    }
    const auto& rules = verbRules();
    const auto rule =
        std::find_if(rules.begin(), rules.end(), [&](const VerbRule& r) { return r.name == first; });
    if (rule == rules.end()) throw UsageError("Unknown command \"" + first + "\".");
    command.verb = rule->verb;
    const std::string verb(rule->name);

    std::vector<std::string> positionals;
    std::vector<std::string_view> seen;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto option = std::find_if(rule->options.begin(), rule->options.end(),
                                         [&](const OptionRule& o) { return o.name == name; });
        if (option == rule->options.end()) throw UsageError(verb + ": unknown option \"" + name + "\".");
        if (option->kind != OptionKind::RepeatedValue) {
            if (std::find(seen.begin(), seen.end(), option->name) != seen.end())
                throw UsageError(verb + ": " + name + " is given twice.");
            seen.push_back(option->name);
        }
        std::string value;
        if (option->kind == OptionKind::Flag) {
            if (equals != std::string::npos) throw UsageError(verb + ": " + name + " takes no value.");
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError(verb + ": " + name + " needs a value.");
        }
        applyOption(command, *rule, option->name, std::move(value));
    }
    if (positionals.size() != rule->positionalCount)
        throw UsageError(verb + ": expected " + std::string(rule->positionals) + ".");
    if (positionals[0].empty()) throw UsageError(verb + ": the file name is empty.");
    command.file = positionals[0];
    if (rule->positionalCount > 1) {
        if (positionals[1].empty()) throw UsageError(verb + ": the text file name is empty.");
        command.textFile = positionals[1];
    }
    return command;
}

}  // namespace quill::cli
