#pragma once

// The field splitter every text format of the program shares. Formats separate with one
// character and never quote or escape, so empty fields count.

#include <string>
#include <string_view>

namespace quill {

// Field AIndex (from 0) of AText split at ADelimiter; empty when the text has fewer fields.
std::string ExtractField(int AIndex, std::string_view AText, char ADelimiter);

}  // namespace quill
