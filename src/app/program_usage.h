#pragma once

// The questions the program answers on standard output without a display: its usage and its
// version. Asked before Qt or the desktop start, so they work on any terminal.

namespace quill::app {

// With "--help" or "-h" among the arguments prints the usage, else with "--version" the
// version, and returns true; false when neither was asked.
bool AnswerUsageOrVersion(int argc, char** argv);

}  // namespace quill::app
