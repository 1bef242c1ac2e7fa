#pragma once

// Boolean fields of the text formats: "0" is false, any other number true, and the words True
// and False in any letter case.

#include <optional>
#include <string_view>

namespace quill {

std::optional<bool> TryStrToBool(std::string_view text);

// Throws QuillError("'<text>' is not a valid boolean value").
bool StrToBool(std::string_view text);

}  // namespace quill
