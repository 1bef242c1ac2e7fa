#include "common/form_placement.h"

namespace quill {

namespace {

Rect placed(const Rect& form, int left, int top) {
    return Rect{left, top, left + form.width(), top + form.height()};
}

}  // namespace

Rect CentreForm(const Rect& form, const std::optional<Rect>& control, const Rect& workArea) {
    const Rect& over = control ? *control : workArea;
    return placed(form, over.left + (over.width() - form.width()) / 2,
                  over.top + (over.height() - form.height()) / 2);
}

Rect KeepFormOnWorkArea(const Rect& form, const Rect& workArea) {
    int left = form.left;
    int top = form.top;
    const int width = form.width();
    const int height = form.height();
    // The right and bottom checks compare with the work area's size, not its far edge.
    if (left + width > workArea.width()) left = workArea.width() - width - 1;
    if (top + height > workArea.height()) top = workArea.height() - height - 1;
    if (left < workArea.left) left = workArea.left + 1;
    if (top < workArea.top) top = workArea.top + 1;
    return placed(form, left, top);
}

}  // namespace quill
