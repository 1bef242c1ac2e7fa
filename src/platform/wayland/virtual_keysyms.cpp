#include "platform/wayland/virtual_keysyms.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <array>

namespace quill {

namespace {

struct Entry {
    int virtualKey;
    std::uint32_t keysym;
};

// Codes whose keysym is not a simple range of letters, digits or function keys.
constexpr std::array<Entry, 58> kTable = {{
    {3, XKB_KEY_Cancel},
    {8, XKB_KEY_BackSpace},
    {9, XKB_KEY_Tab},
    {12, XKB_KEY_KP_Begin},
    {13, XKB_KEY_Return},
    {16, XKB_KEY_Shift_L},
    {17, XKB_KEY_Control_L},
    {18, XKB_KEY_Alt_L},
    {19, XKB_KEY_Pause},
    {20, XKB_KEY_Caps_Lock},
    {27, XKB_KEY_Escape},
    {32, XKB_KEY_space},
    {33, XKB_KEY_Prior},
    {34, XKB_KEY_Next},
    {35, XKB_KEY_End},
    {36, XKB_KEY_Home},
    {37, XKB_KEY_Left},
    {38, XKB_KEY_Up},
    {39, XKB_KEY_Right},
    {40, XKB_KEY_Down},
    {41, XKB_KEY_Select},
    {43, XKB_KEY_Execute},
    {44, XKB_KEY_Print},
    {45, XKB_KEY_Insert},
    {46, XKB_KEY_Delete},
    {47, XKB_KEY_Help},
    {91, XKB_KEY_Super_L},
    {92, XKB_KEY_Super_R},
    {93, XKB_KEY_Menu},
    {106, XKB_KEY_KP_Multiply},
    {107, XKB_KEY_KP_Add},
    {108, XKB_KEY_KP_Separator},
    {109, XKB_KEY_KP_Subtract},
    {110, XKB_KEY_KP_Decimal},
    {111, XKB_KEY_KP_Divide},
    {144, XKB_KEY_Num_Lock},
    {145, XKB_KEY_Scroll_Lock},
    {160, XKB_KEY_Shift_L},
    {161, XKB_KEY_Shift_R},
    {162, XKB_KEY_Control_L},
    {163, XKB_KEY_Control_R},
    {164, XKB_KEY_Alt_L},
    {165, XKB_KEY_Alt_R},
    {186, XKB_KEY_semicolon},
    {187, XKB_KEY_equal},
    {188, XKB_KEY_comma},
    {189, XKB_KEY_minus},
    {190, XKB_KEY_period},
    {191, XKB_KEY_slash},
    {192, XKB_KEY_grave},
    {219, XKB_KEY_bracketleft},
    {220, XKB_KEY_backslash},
    {221, XKB_KEY_bracketright},
    {222, XKB_KEY_apostrophe},
    {226, XKB_KEY_less},
    {173, XKB_KEY_XF86AudioMute},
    {174, XKB_KEY_XF86AudioLowerVolume},
    {175, XKB_KEY_XF86AudioRaiseVolume},
}};

}  // namespace

std::uint32_t keysymForVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return XKB_KEY_a + static_cast<std::uint32_t>(vk - 'A');
    if (vk >= '0' && vk <= '9') return XKB_KEY_0 + static_cast<std::uint32_t>(vk - '0');
    if (vk >= 96 && vk <= 105) return XKB_KEY_KP_0 + static_cast<std::uint32_t>(vk - 96);
    if (vk >= 112 && vk <= 135) return XKB_KEY_F1 + static_cast<std::uint32_t>(vk - 112);
    for (const Entry& e : kTable)
        if (e.virtualKey == vk) return e.keysym;
    return XKB_KEY_NoSymbol;
}

bool isKeypadNumberKey(int vk) {
    return (vk >= 96 && vk <= 105) || vk == 110;
}

}  // namespace quill
