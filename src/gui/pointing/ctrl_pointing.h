#pragma once

// Pointing with Ctrl, as the pointing dialogs poll it: a reading is taken while Ctrl is held
// alone (with another key it is a shortcut, such as Ctrl+A in an edit or Ctrl+Delete), and not
// from a point over the dialog's own window, whose controls are no part of the target; its
// preview of the target still counts.

#include <optional>

#include <QPoint>

#include "platform/platform.h"

class QWidget;

namespace quill::gui {

class TargetPreview;

struct CtrlPointing {
    // The pointer, in screen coordinates.
    Point screen;
    // The point of the preview's image under the pointer, relative to the image's top-left.
    std::optional<QPoint> inPreview;
};

// What a Ctrl reading points at now; none when no reading is due. preview, when given, is the
// part of the dialog that shows the target.
std::optional<CtrlPointing> ReadCtrlPointing(Input& input, const QWidget& dialog,
                                             const TargetPreview* preview = nullptr);

}  // namespace quill::gui
