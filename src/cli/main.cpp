// quillane-cli: the configuration files and the engine without the window.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/console_text.h"
#include "cli/file_commands.h"
#include "cli/run_command.h"
#include "common/program_version.h"

namespace {

int dispatch(const quill::cli::CliCommand& command) {
    using quill::cli::CliVerb;
    switch (command.verb) {
        case CliVerb::Help:
            std::cout << quill::cli::CliUsageText();
            return 0;
        case CliVerb::Version:
            std::cout << "quillane-cli " << quill::GetProgramVersion() << '\n';
            return 0;
        case CliVerb::Show:
            return quill::cli::ShowCommand(command, std::cout);
        case CliVerb::Create:
            return quill::cli::CreateCommand(command, std::cin);
        case CliVerb::Export:
            return quill::cli::ExportCommand(command, std::cout);
        case CliVerb::Import:
            return quill::cli::ImportCommand(command, std::cin, std::cout);
        case CliVerb::Run:
            return quill::cli::RunCommand(command, std::cout, std::cerr);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return dispatch(quill::cli::ParseCliArguments(args));
    } catch (const quill::cli::UsageError& e) {
        quill::cli::PrintLine(std::cerr, std::string("quillane-cli: ") + e.what());
        std::cerr << "Run \"quillane-cli --help\" for the usage.\n";
    } catch (const std::exception& e) {
        quill::cli::PrintLine(std::cerr, e.what());
    } catch (...) {
        std::cerr << "An unexpected error ended the command.\n";
    }
    return 1;
}
