#pragma once

// The area of the Send To window that the trigger tester and the button wizard work on: the
// Position & Size box (Top, Left, Width, Height), the Preview box beside it, and the Alt key
// that places the area's top-left at the pointer.

#include <QList>

#include "platform/platform.h"

class QGroupBox;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace quill::gui {

class SendToTarget;
class TargetPreview;

// A coordinate has no upper limit; its box keeps the width of a five-digit one.
QSpinBox* CoordinateEdit(const char* name);

class TargetAreaBox {
public:
    struct Look {
        int previewSize = 0;
        // Top and Left as coordinate edits; else held to five digits.
        bool unboundedCoordinates = false;
        // Tight margins, for a dialog with much else to show.
        bool compact = false;
    };

    TargetAreaBox(const Look& look, int areaMinimum, int areaMaximum);

    Rect area() const;
    void setArea(const Rect& area);
    // While Alt is held, the area's top-left goes to the pointer in the target's client area.
    void followAlt(const SendToTarget& target);

    QSpinBox* PosSizeTop;
    QSpinBox* PosSizeLeft;
    QSpinBox* PosSizeWidth;
    QSpinBox* PosSizeHeight;
    TargetPreview* PreviewPaintBox;
    QGroupBox* posSizeBox;
    QGroupBox* previewBox;
    // Where a dialog adds its own preview controls, below the image.
    QVBoxLayout* previewLayout;
    // The edits and their captions.
    QList<QWidget*> posSizeControls;

private:
    bool following_ = false;
};

}  // namespace quill::gui
