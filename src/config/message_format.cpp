#include "config/message_format.h"

namespace quill {

std::string FormatMessage(std::string_view APattern, std::initializer_list<std::string_view> AArgs) {
    std::string out;
    auto next = AArgs.begin();
    for (std::size_t i = 0; i < APattern.size(); ++i) {
        if (APattern[i] == '%' && i + 1 < APattern.size()) {
            if (APattern[i + 1] == 's') {
                if (next != AArgs.end()) out += *next++;
                ++i;
                continue;
            }
            if (APattern[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += APattern[i];
    }
    return out;
}

}  // namespace quill
