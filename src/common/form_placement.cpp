#include "common/form_placement.h"

namespace quill {

namespace {

Rect placed(const Rect& form, int left, int top) {
    return Rect{left, top, left + form.width(), top + form.height()};
}

}  // namespace

Rect CentreForm(const Rect& AForm, const std::optional<Rect>& AControl, const Rect& AWorkArea) {
    const Rect& over = AControl ? *AControl : AWorkArea;
    return placed(AForm, over.left + (over.width() - AForm.width()) / 2,
                  over.top + (over.height() - AForm.height()) / 2);
}

Rect KeepFormOnWorkArea(const Rect& AForm, const Rect& AWorkArea) {
    int left = AForm.left;
    int top = AForm.top;
    const int width = AForm.width();
    const int height = AForm.height();
    // The right and bottom checks compare with the work area's size, not its far edge.
    if (left + width > AWorkArea.width()) left = AWorkArea.width() - width - 1;
    if (top + height > AWorkArea.height()) top = AWorkArea.height() - height - 1;
    if (left < AWorkArea.left) left = AWorkArea.left + 1;
    if (top < AWorkArea.top) top = AWorkArea.top + 1;
    return placed(AForm, left, top);
}

}  // namespace quill
