#include "config/bool_text.h"

#include "common/float_text.h"
#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/unicode_text.h"

namespace quill {

std::optional<bool> TryStrToBool(std::string_view AText) {
    if (auto i = TryStrToInt(AText)) return *i != 0;
    if (auto d = TryStrToFloat(AText)) return *d != 0;
    if (SameTextIgnoringCase(AText, "True")) return true;
    if (SameTextIgnoringCase(AText, "False")) return false;
    return std::nullopt;
}

bool StrToBool(std::string_view AText) {
    if (auto b = TryStrToBool(AText)) return *b;
    throw QuillError("'" + std::string(AText) + "' is not a valid boolean value");
}

}  // namespace quill
