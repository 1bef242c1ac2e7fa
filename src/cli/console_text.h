#pragma once

// Messages written for a terminal. The program's own texts break lines with a lone carriage
// return (a dialog shows it as a line break); on a terminal that would overwrite the line.

#include <ostream>
#include <string>
#include <string_view>

namespace quill::cli {

// text with every CR LF and every lone CR turned into LF.
std::string ConsoleLines(std::string_view text);

// The text and a line feed, flushed, so messages keep their order with other output.
void PrintLine(std::ostream& out, std::string_view text);

}  // namespace quill::cli
