#include "gui/pointing/ctrl_pointing.h"

#include <QApplication>
#include <QWidget>

#include "gui/pointing/device_pixels.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"

namespace quill::gui {
namespace {

// Whether the screen shows one of the dialog's windows at the point, in the desktop's pixels (the
// dialog itself or a popup of one of its controls), as they are stacked with other programs'
// windows.
bool overDialog(const QWidget& dialog, const QPoint& pixel) {
    const QPoint global = FromDevicePixels(QRect(pixel, QSize(1, 1)), dialog.screen()).topLeft();
    for (const QWidget* w = QApplication::topLevelAt(global); w; w = w->parentWidget()) {
        if (w == &dialog) return true;
    }
    return false;
}

}  // namespace

std::optional<CtrlPointing> ReadCtrlPointing(Input& input, const QWidget& dialog,
                                             const TargetPreview* preview) {
    if (!input.isKeyDownAlone(kVkControl)) return std::nullopt;
    const Point pointer = input.cursorPos();
    const QPoint global(pointer.x, pointer.y);
    if (!overDialog(dialog, global)) return CtrlPointing{pointer, std::nullopt};
    if (preview) {
        if (const std::optional<QPoint> inImage = preview->imagePointAt(global))
            return CtrlPointing{pointer, inImage};
    }
    return std::nullopt;
}

}  // namespace quill::gui
