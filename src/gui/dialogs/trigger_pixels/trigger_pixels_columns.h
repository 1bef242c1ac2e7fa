#pragma once

// The column table of the Trigger Pixel(s) dialog's grid. Its cells edit the fields of the
// dialog's own pixels, not the configuration's: they are numbered as the dialog writes them
// and carried in the grids' field type past the configuration's last field.

#include <array>
#include <string_view>

#include "gui/grids/grid_columns.h"

namespace quill::gui {

enum TriggerPixelField : int {
    tpfAnd = 1,
    tpfOr,
    tpfNot,
    tpfX,
    tpfY,
    tpfColor,
    tpfRangeNeg,
    tpfRangePos,
    tpfRadius,
};

constexpr TSettingsIO_User_Field PixelColumnField(TriggerPixelField field) {
    return static_cast<TSettingsIO_User_Field>(static_cast<int>(ufNone) + static_cast<int>(field));
}
// The pixel field a column field stands for; 0 for none.
constexpr int PixelFieldOf(TSettingsIO_User_Field field) {
    return field > ufNone ? static_cast<int>(field) - static_cast<int>(ufNone) : 0;
}

// Data columns: ID, And, Or, Not, X, Y, colour range, the buttons of the current row.
extern const std::array<TGlobal_ColInfo, 8> TriggerColsInfo;
inline constexpr std::array<std::string_view, 8> TriggerColHints = {
    "TriggerID", "TriggerAnd", "TriggerOr", "TriggerNot", "TriggerX", "TriggerY", "ColourRange", ""};
inline constexpr std::array<int, 8> TriggerColSizes = {20, 32, 32, 32, 40, 40, -1, 46};

constexpr int kTriggerColAnd = 1;
constexpr int kTriggerColOr = 2;
constexpr int kTriggerColX = 4;
constexpr int kTriggerColY = 5;
constexpr int kTriggerColColour = 6;
constexpr int kTriggerColButtons = 7;

}  // namespace quill::gui
