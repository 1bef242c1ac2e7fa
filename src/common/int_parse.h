#pragma once

// Integer texts as the stored formats and the grids write them: optional leading spaces, an
// optional sign, then decimal digits or hexadecimal after "$" or "0x"; nothing may follow.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quill {

// nullopt when the text is not a 32-bit integer. Hexadecimal takes the full 32 bits, so
// "$FFFFFFFF" is -1.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

std::int32_t StrToIntDefault(std::string_view text, std::int32_t fallback);

}  // namespace quill
