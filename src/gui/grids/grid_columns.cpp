#include "gui/grids/grid_columns.h"

#include <algorithm>

namespace quill::gui {

using enum TGlobal_ColAlignment;

const std::array<TGlobal_ColInfo, 6> GroupsColInfo = {{
    {Left, cieEdit, ufProfileDescription, false, "Name"},
    {Centre, cieCheckBox, ufProfileInterrupt, false, "Interrupt"},
    {Right, cieActivateOn, ufProfileActivateOn, true, "Action On"},
    {Centre, cieCheckBox, ufProfileInstant, false, "Instant"},
    {Centre, cieStatusOffOn, ufProfileStatusOffOn, false, "Status"},
    {Centre, cieCheckBox, ufProfileActive, false, "Active"},
}};

const std::array<TGlobal_ColInfo, 10> SendsColInfo = {{
    {Centre, cieCheckBox, ufSendShift, false, "Shift"},
    {Centre, cieCheckBox, ufSendCtrl, false, "Ctrl"},
    {Centre, cieCheckBox, ufSendAlt, false, "Alt"},
    {Left, cieSend, ufSendSend, false, "Perform"},
    {Centre, cieSendMethodCombo, ufSendMethod, false, "Method"},
    {Right, cieEdit, ufSendPreDelay, true, "Pre Delay"},
    {Right, cieEdit, ufSendDuration, true, "Duration"},
    {Right, cieEdit, ufSendDelay, true, "Post Delay"},
    {Centre, cieCheckBox, ufSendActive, false, "Active"},
    {Left, cieEdit, ufSendComment, false, "Comment"},
}};

std::vector<int> GridColumnWidths(int width, std::span<const int> sizes) {
    int available = width - static_cast<int>(sizes.size()) * kGridLineWidth;
    int sharing = 0;
    for (int size : sizes) {
        if (size == -1) {
            ++sharing;
        } else {
            available -= size;
        }
    }
    available = std::max(available, 0);
    const int share = sharing > 0 ? available / sharing : 0;
    std::vector<int> widths;
    widths.reserve(sizes.size());
    for (int size : sizes) widths.push_back((size == -1 ? share : size) + kGridLineWidth);
    if (!widths.empty() && sharing > 0) widths.back() += available % sharing;
    return widths;
}

}  // namespace quill::gui
