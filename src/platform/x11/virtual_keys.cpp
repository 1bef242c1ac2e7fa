#include "platform/x11/virtual_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace quill::x11 {

namespace {

struct Entry {
    int virtualKey;
    KeySym keysym;
};

// Codes whose keysym is not a simple range of letters, digits or function keys.
constexpr std::array<Entry, 58> kTable = {{
    {3, XK_Cancel},
    {8, XK_BackSpace},
    {9, XK_Tab},
    {12, XK_KP_Begin},
    {13, XK_Return},
    {16, XK_Shift_L},
    {17, XK_Control_L},
    {18, XK_Alt_L},
    {19, XK_Pause},
    {20, XK_Caps_Lock},
    {27, XK_Escape},
    {32, XK_space},
    {33, XK_Prior},
    {34, XK_Next},
    {35, XK_End},
    {36, XK_Home},
    {37, XK_Left},
    {38, XK_Up},
    {39, XK_Right},
    {40, XK_Down},
    {41, XK_Select},
    {43, XK_Execute},
    {44, XK_Print},
    {45, XK_Insert},
    {46, XK_Delete},
    {47, XK_Help},
    {91, XK_Super_L},
    {92, XK_Super_R},
    {93, XK_Menu},
    {106, XK_KP_Multiply},
    {107, XK_KP_Add},
    {108, XK_KP_Separator},
    {109, XK_KP_Subtract},
    {110, XK_KP_Decimal},
    {111, XK_KP_Divide},
    {144, XK_Num_Lock},
    {145, XK_Scroll_Lock},
    {160, XK_Shift_L},
    {161, XK_Shift_R},
    {162, XK_Control_L},
    {163, XK_Control_R},
    {164, XK_Alt_L},
    {165, XK_Alt_R},
    {186, XK_semicolon},
    {187, XK_equal},
    {188, XK_comma},
    {189, XK_minus},
    {190, XK_period},
    {191, XK_slash},
    {192, XK_grave},
    {219, XK_bracketleft},
    {220, XK_backslash},
    {221, XK_bracketright},
    {222, XK_apostrophe},
    {226, XK_less},
    {173, XF86XK_AudioMute},
    {174, XF86XK_AudioLowerVolume},
    {175, XF86XK_AudioRaiseVolume},
}};

}  // namespace

KeySym keysymForVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return XK_a + static_cast<KeySym>(vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + static_cast<KeySym>(vk - '0');
    if (vk >= 96 && vk <= 105) return XK_KP_0 + static_cast<KeySym>(vk - 96);
    if (vk >= 112 && vk <= 135) return XK_F1 + static_cast<KeySym>(vk - 112);
    for (const Entry& e : kTable)
        if (e.virtualKey == vk) return e.keysym;
    return NoSymbol;
}

int virtualKeyForKeysym(KeySym s) {
    if (s >= XK_a && s <= XK_z) return 'A' + static_cast<int>(s - XK_a);
    if (s >= XK_A && s <= XK_Z) return 'A' + static_cast<int>(s - XK_A);
    if (s >= XK_0 && s <= XK_9) return '0' + static_cast<int>(s - XK_0);
    if (s >= XK_KP_0 && s <= XK_KP_9) return 96 + static_cast<int>(s - XK_KP_0);
    if (s >= XK_F1 && s <= XK_F24) return 112 + static_cast<int>(s - XK_F1);
    if (s == XK_KP_Enter) return 13;
    if (s == XK_ISO_Left_Tab) return 9;
    for (const Entry& e : kTable)
        if (e.keysym == s) return e.virtualKey;
    return -1;
}

bool isKeypadNumberKey(int vk) {
    return (vk >= 96 && vk <= 105) || vk == 110;
}

KeySym keysymForChar(char32_t ch) {
    switch (ch) {
        case U'\b':
            return XK_BackSpace;
        case U'\t':
            return XK_Tab;
        case U'\r':
        case U'\n':
            return XK_Return;
        case 0x1B:
            return XK_Escape;
        case 0x7F:
            return XK_Delete;
        default:
            break;
    }
    if ((ch >= 0x20 && ch <= 0x7E) || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<KeySym>(ch);
    if (ch >= 0x100 && ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF))
        return 0x01000000 + static_cast<KeySym>(ch);
    return NoSymbol;
}

std::string textOfKeysym(KeySym s) {
    char32_t ch = 0;
    if ((s >= 0x20 && s <= 0x7E) || (s >= 0xA0 && s <= 0xFF)) {
        ch = static_cast<char32_t>(s);
    } else if (s >= 0x01000100 && s <= 0x0110FFFF) {
        ch = static_cast<char32_t>(s - 0x01000000);
    } else if (s >= XK_KP_0 && s <= XK_KP_9) {
        ch = U'0' + static_cast<char32_t>(s - XK_KP_0);
    } else {
        static constexpr std::array<std::pair<KeySym, char32_t>, 14> kOthers = {{
            {XK_BackSpace, U'\b'},
            {XK_Tab, U'\t'},
            {XK_Return, U'\r'},
            {XK_KP_Enter, U'\r'},
            {XK_Escape, 0x1B},
            {XK_KP_Space, U' '},
            {XK_KP_Multiply, U'*'},
            {XK_KP_Add, U'+'},
            {XK_KP_Separator, U','},
            {XK_KP_Subtract, U'-'},
            {XK_KP_Decimal, U'.'},
            {XK_KP_Divide, U'/'},
            {XK_KP_Equal, U'='},
            {XK_ISO_Left_Tab, U'\t'},
        }};
        for (auto [keysym, c] : kOthers)
            if (keysym == s) ch = c;
    }
    if (ch == 0) return {};
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

}  // namespace quill::x11
