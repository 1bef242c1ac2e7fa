#pragma once

// The Trigger Pixel(s) button of a Group's Action On cell: the dialog opened under the button
// and, on Ok, its result stored in the Group (the pixels, the manual expression and its check
// box), its Stay On Top box in the application settings, and the configuration modified.

#include <QRect>

#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"

class QWidget;

namespace quill::gui {

// buttonRect: the button in owner's coordinates. True when the dialog was accepted and its result stored.
bool EditTriggerPixels(QWidget* owner, const QRect& buttonRect, int profileIdx, const ColorExprDeps& deps);

}  // namespace quill::gui
