#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill {

// Finds the first parameter written "-" or "/" followed by switchName (letter case ignored).
// Its value is the rest of that parameter, without one ":" directly after the switch, or,
// when nothing follows the switch, the next parameter unless that is itself a switch (then
// empty). params are the parameters after the program name. Returns false and leaves
// value alone when the switch is absent.
bool GetCmdLineValue(const std::vector<std::string>& params, std::string_view switchName, std::string& value);

}  // namespace quill
