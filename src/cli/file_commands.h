#pragma once

// The subcommands that work on files only: show, create, export and import. Each returns the
// exit status of a success and throws QuillError with the text to show on failure.

#include <istream>
#include <ostream>

#include "cli/cli_arguments.h"

namespace quill::cli {

int ShowCommand(const CliCommand& command, std::ostream& out);
int CreateCommand(const CliCommand& command, std::istream& in);
int ExportCommand(const CliCommand& command, std::ostream& out);
int ImportCommand(const CliCommand& command, std::istream& in, std::ostream& out);

}  // namespace quill::cli
