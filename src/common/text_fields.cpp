#include "common/text_fields.h"

namespace quill {

std::string ExtractField(int index, std::string_view text, char delimiter) {
    for (int i = 0; i < index; ++i) {
        std::size_t pos = text.find(delimiter);
        if (pos == std::string_view::npos) return {};
        text.remove_prefix(pos + 1);
    }
    return std::string(text.substr(0, text.find(delimiter)));
}

}  // namespace quill
