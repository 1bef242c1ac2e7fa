#include "cli/console_text.h"

namespace quill::cli {

std::string ConsoleLines(std::string_view AText) {
    std::string out;
    out.reserve(AText.size());
    for (std::size_t i = 0; i < AText.size(); ++i) {
        if (AText[i] != '\r') {
            out += AText[i];
        } else if (i + 1 >= AText.size() || AText[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

void PrintLine(std::ostream& AOut, std::string_view AText) {
    AOut << ConsoleLines(AText) << '\n';
    AOut.flush();
}

}  // namespace quill::cli
