#pragma once

// `run`: a console owner for the engine. Loads the configuration and the application
// settings, finds the Send To window as the start button does, starts sending on the desktop
// and handles events until something ends the run.

#include <ostream>

#include "cli/cli_arguments.h"

namespace quill::cli {

// 0 after a stop by the start/stop hot key, Ctrl+C, SIGTERM or the end of --seconds. Throws
// QuillError when the run cannot start; returns 1 when it could not start or ended in an error.
int RunCommand(const CliCommand& command, std::ostream& out, std::ostream& err);

}  // namespace quill::cli
