#pragma once

// The field splitter every text format of the program shares. Formats separate with one
// character and never quote or escape, so empty fields count.

#include <string>
#include <string_view>

namespace quill {

// Field index (from 0) of text split at delimiter; empty when the text has fewer fields.
std::string ExtractField(int index, std::string_view text, char delimiter);

}  // namespace quill
