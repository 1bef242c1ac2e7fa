#pragma once

// The colour identifiers of the stored formats: twenty plain colours, clNone and clDefault,
// and the system colours (0xFF000000 + index). Values are 32-bit colours as signed integers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

std::optional<std::string_view> ColourToIdent(std::int32_t colour);
// Letter case is ignored, as in any identifier of the stream.
std::optional<std::int32_t> IdentToColour(std::string_view ident);

// The colour text of the export format: the identifier, else "$" and 8 upper-case hex digits.
std::string ColorToString(std::int32_t colour);
// Identifiers, "$"-hexadecimal and decimal numbers; nullopt for anything else.
std::optional<std::int32_t> StringToColor(std::string_view text);

}  // namespace quill
