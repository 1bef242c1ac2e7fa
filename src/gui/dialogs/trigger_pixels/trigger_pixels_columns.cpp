#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"

namespace quill::gui {

using enum TGlobal_ColAlignment;

const std::array<TGlobal_ColInfo, 8> TriggerColsInfo = {{
    {Centre, cieReadOnly, ufNone, false, "ID"},
    {Centre, cieCheckBox, PixelColumnField(tpfAnd), false, "And"},
    {Centre, cieCheckBox, PixelColumnField(tpfOr), false, "Or"},
    {Centre, cieCheckBox, PixelColumnField(tpfNot), false, "Not"},
    {Right, cieEdit, PixelColumnField(tpfX), true, "X"},
    {Right, cieEdit, PixelColumnField(tpfY), true, "Y "},
    {Left, cieColorRange, PixelColumnField(tpfColor), false, "Colour/Range -255..Colour..+255. Radius"},
    {Centre, cieColorExprDlgBtns, ufNone, false, ""},
}};

}  // namespace quill::gui
