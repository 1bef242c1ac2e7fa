#include "config/bool_text.h"

#include "common/float_text.h"
#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/unicode_text.h"

namespace quill {

std::optional<bool> TryStrToBool(std::string_view text) {
    if (auto i = TryStrToInt(text)) return *i != 0;
    if (auto d = TryStrToFloat(text)) return *d != 0;
    if (SameTextIgnoringCase(text, "True")) return true;
    if (SameTextIgnoringCase(text, "False")) return false;
    return std::nullopt;
}

bool StrToBool(std::string_view text) {
    if (auto b = TryStrToBool(text)) return *b;
    throw QuillError("'" + std::string(text) + "' is not a valid boolean value");
}

}  // namespace quill
