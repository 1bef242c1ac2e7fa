#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quill {

// Fills "%s" placeholders in order ("%%" is a percent sign); extra arguments are ignored and
// missing ones read as empty, so a caller's own message may use them or not.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace quill
