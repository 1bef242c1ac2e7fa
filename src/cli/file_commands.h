#pragma once

// The subcommands that work on files only: show, create, export and import. Each returns the
// exit status of a success and throws QuillError with the text to show on failure.

#include <istream>
#include <ostream>

#include "cli/cli_arguments.h"

namespace quill::cli {

int ShowCommand(const CliCommand& ACommand, std::ostream& AOut);
int CreateCommand(const CliCommand& ACommand, std::istream& AIn);
int ExportCommand(const CliCommand& ACommand, std::ostream& AOut);
int ImportCommand(const CliCommand& ACommand, std::istream& AIn, std::ostream& AOut);

}  // namespace quill::cli
