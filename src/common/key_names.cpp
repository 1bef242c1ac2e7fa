#include "common/key_names.h"

#include "platform/platform.h"

namespace quill {

const std::array<KeyName, 50> KeyNameTable = {{
    {"No key", kCodeNoKey},
    {"Reset loop", kCodeResetLoop},
    {"Play Sound", kCodePlaySound},
    {"Left mouse button", 1},
    {"Right mouse button", 2},
    {"Middle mouse button", 4},
    {"Backspace", 8},
    {"Tab", 9},
    {"Enter", 13},
    {"Esc", 27},
    {"Spacebar", 32},
    {"PgUp", 33},
    {"PgDn", 34},
    {"End", 35},
    {"Home", 36},
    {"Left Arrow", 37},
    {"Up Arrow", 38},
    {"Right Arrow", 39},
    {"Down Arrow", 40},
    {"Print Screen", 44},
    {"Ins", 45},
    {"Del", 46},
    {"Numeric keypad 0", 96},
    {"Numeric keypad 1", 97},
    {"Numeric keypad 2", 98},
    {"Numeric keypad 3", 99},
    {"Numeric keypad 4", 100},
    {"Numeric keypad 5", 101},
    {"Numeric keypad 6", 102},
    {"Numeric keypad 7", 103},
    {"Numeric keypad 8", 104},
    {"Numeric keypad 9", 105},
    {"Multiply", 106},
    {"Add", 107},
    {"Separator", 108},
    {"Subtract", 109},
    {"Decimal", 110},
    {"Divide", 111},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
}};

int IndexOfKeyName(std::string_view name) {
    for (std::size_t i = 0; i < KeyNameTable.size(); ++i) {
        if (KeyNameTable[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int IndexOfKeyName(std::uint32_t code) {
    for (std::size_t i = 0; i < KeyNameTable.size(); ++i) {
        if (KeyNameTable[i].code == code) return static_cast<int>(i);
    }
    return -1;
}

std::string GetKeyName(int virtualKey, bool shift, Input& input) {
    const int row = IndexOfKeyName(static_cast<std::uint32_t>(virtualKey));
    if (row >= 0) return std::string(KeyNameTable[static_cast<std::size_t>(row)].name);
    return input.keyText(virtualKey, shift);
}

}  // namespace quill
