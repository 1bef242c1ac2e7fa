#pragma once

// The vocabulary of an Action's Keys field: key and button names and their codes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quill {

class Input;

// Special codes (low word); for two of them the high word carries a number.
constexpr std::uint32_t kCodeNoKey = 0xFFFF;
constexpr std::uint32_t kCodeResetLoop = 0xFFFE;
constexpr std::uint32_t kCodeStatusHotKey = 0xFFFD;  // high word: hot key number from 1
constexpr std::uint32_t kCodeExecuteGroup = 0xFFFC;  // high word: Group index
constexpr std::uint32_t kCodePlaySound = 0xFFFB;

struct KeyName {
    std::string_view name;
    std::uint32_t code;
};

extern const std::array<KeyName, 50> KeyNameTable;

// The row whose name equals the text exactly, or -1.
int IndexOfKeyName(std::string_view name);
// The row whose code equals the value, or -1.
int IndexOfKeyName(std::uint32_t code);

// The table name for the code, else what the keyboard layout types for the key (with Shift
// when asked); empty when it types nothing.
std::string GetKeyName(int virtualKey, bool shift, Input& input);

}  // namespace quill
