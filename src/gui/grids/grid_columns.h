#pragma once

// The column tables of the Groups and Actions grids: what each data column shows, how it is
// aligned and which in-place editor edits it, and how the columns share the grid's width.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "config/settings_user_types.h"

namespace quill::gui {

// The in-place editor kinds, in stored order; the main window's grids use cieEdit,
// cieActivateOn, cieCheckBox, cieSend, cieStatusOffOn and cieSendMethodCombo.
enum TGlobal_ColInPlaceEdit : int {
    cieEdit,
    cieActivateOn,
    cieCheckBox,
    cieSend,
    cieStatusOffOn,
    cieHotKeyGroups,
    cieReadOnly,
    cieColorExprDlgBtns,
    cieSendMethodCombo,
    cieColorRange,
};

enum class TGlobal_ColAlignment { Left, Right, Centre };

struct TGlobal_ColInfo {
    TGlobal_ColAlignment alignment;
    TGlobal_ColInPlaceEdit editType;
    TSettingsIO_User_Field field;
    // Digits only; an empty text is stored as 0.
    bool number;
    std::string_view title;
};

// Entry c describes data column c; the row indicator column has no entry.
extern const std::array<TGlobal_ColInfo, 6> GroupsColInfo;
extern const std::array<TGlobal_ColInfo, 10> SendsColInfo;

// The hint keys of the column titles, by data column.
inline constexpr std::array<std::string_view, 6> GroupsColHints = {
    "GroupName", "GroupInterrupt", "GroupActionOn", "GroupInstant", "Status", "GroupActive"};
inline constexpr std::array<std::string_view, 10> SendsColHints = {
    "ActionShift",    "ActionCtrl",     "ActionAlt",       "Perform",      "SendMethod",
    "ActionPreDelay", "ActionDuration", "ActionPostDelay", "ActionActive", "ActionComment"};

// Widths of the data columns; -1 shares what the fixed widths leave.
inline constexpr std::array<int, 6> GroupsColSizes = {-1, 50, -1, 44, 40, 38};
inline constexpr std::array<int, 10> SendsColSizes = {28, 28, 28, -1, 44, 54, 48, 58, 36, -1};

// Pixels of a cell without its grid line, and the line below and right of it.
constexpr int kGridRowHeight = 21;
constexpr int kGridIndicatorWidth = 12;
constexpr int kGridLineWidth = 1;

// The section width of each data column for a viewport width pixels wide: a column's width
// plus its grid line; sharing columns split what is left, and the last column takes the
// remainder of that split. A width too small to share gives sharing columns no room.
std::vector<int> GridColumnWidths(int width, std::span<const int> sizes);

}  // namespace quill::gui
