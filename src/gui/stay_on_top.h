#pragma once

class QWidget;

namespace quill::gui {

// Makes a window topmost or not. A window already on screen is changed in place: a modal
// dialog that were hidden and shown again would end its modal loop.
void SetStayOnTop(QWidget* window, bool onTop);

}  // namespace quill::gui
