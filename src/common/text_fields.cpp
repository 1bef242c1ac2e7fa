#include "common/text_fields.h"

namespace quill {

std::string ExtractField(int AIndex, std::string_view AText, char ADelimiter) {
    for (int i = 0; i < AIndex; ++i) {
        std::size_t pos = AText.find(ADelimiter);
        if (pos == std::string_view::npos) return {};
        AText.remove_prefix(pos + 1);
    }
    return std::string(AText.substr(0, AText.find(ADelimiter)));
}

}  // namespace quill
