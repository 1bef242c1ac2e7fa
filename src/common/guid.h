#pragma once

#include <string>

namespace quill {

// A fresh random (version 4) GUID as text: 38 characters, braces, upper-case hexadecimal in
// groups 8-4-4-4-12.
std::string NewGuidText();

}  // namespace quill
