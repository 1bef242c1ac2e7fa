#include "config/colour_names.h"

#include <array>
#include <cstdio>

#include "common/int_parse.h"

namespace quill {
namespace {

struct ColourName {
    std::uint32_t value;
    std::string_view name;
};

constexpr std::uint32_t kSystem = 0xFF000000u;

constexpr std::array<ColourName, 52> kColourNames{{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {0x1FFFFFFF, "clNone"},
    {0x20000000, "clDefault"},
    {kSystem + 0, "clScrollBar"},
    {kSystem + 1, "clBackground"},
    {kSystem + 2, "clActiveCaption"},
    {kSystem + 3, "clInactiveCaption"},
    {kSystem + 4, "clMenu"},
    {kSystem + 5, "clWindow"},
    {kSystem + 6, "clWindowFrame"},
    {kSystem + 7, "clMenuText"},
    {kSystem + 8, "clWindowText"},
    {kSystem + 9, "clCaptionText"},
    {kSystem + 10, "clActiveBorder"},
    {kSystem + 11, "clInactiveBorder"},
    {kSystem + 12, "clAppWorkSpace"},
    {kSystem + 13, "clHighlight"},
    {kSystem + 14, "clHighlightText"},
    {kSystem + 15, "clBtnFace"},
    {kSystem + 16, "clBtnShadow"},
    {kSystem + 17, "clGrayText"},
    {kSystem + 18, "clBtnText"},
    {kSystem + 19, "clInactiveCaptionText"},
    {kSystem + 20, "clBtnHighlight"},
    {kSystem + 21, "cl3DDkShadow"},
    {kSystem + 22, "cl3DLight"},
    {kSystem + 23, "clInfoText"},
    {kSystem + 24, "clInfoBk"},
    {kSystem + 26, "clHotLight"},
    {kSystem + 27, "clGradientActiveCaption"},
    {kSystem + 28, "clGradientInactiveCaption"},
    {kSystem + 29, "clMenuHighlight"},
    {kSystem + 30, "clMenuBar"},
}};

bool sameAsciiIgnoringCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        auto lower = [](char character) {
            return (character >= 'A' && character <= 'Z') ? static_cast<char>(character - 'A' + 'a')
                                                          : character;
        };
        if (lower(left[i]) != lower(right[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> ColourToIdent(std::int32_t colour) {
    for (const auto& entry : kColourNames) {
        if (entry.value == static_cast<std::uint32_t>(colour)) return entry.name;
    }
    return std::nullopt;
}

std::optional<std::int32_t> IdentToColour(std::string_view ident) {
    for (const auto& entry : kColourNames) {
        if (sameAsciiIgnoringCase(entry.name, ident)) return static_cast<std::int32_t>(entry.value);
    }
    return std::nullopt;
}

std::string ColorToString(std::int32_t colour) {
    if (auto name = ColourToIdent(colour)) return std::string(*name);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(static_cast<std::uint32_t>(colour)));
    return buffer;
}

std::optional<std::int32_t> StringToColor(std::string_view text) {
    if (auto colour = IdentToColour(text)) return colour;
    return TryStrToInt(text);
}

}  // namespace quill
