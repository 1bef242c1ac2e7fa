#include "cli/console_text.h"

namespace quill::cli {

std::string ConsoleLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

void PrintLine(std::ostream& out, std::string_view text) {
    out << ConsoleLines(text) << '\n';
    out.flush();
}

}  // namespace quill::cli
