#include "cli/decimal_separator.h"

#include <clocale>
#include <string>

namespace quill::cli {

char UserDecimalSeparator() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = std::localeconv()->decimal_point;
        // A multi-byte separator cannot be written into the one-character field.
        if (point && point[0] && !point[1]) separator = point[0];
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    return separator;
}

}  // namespace quill::cli
