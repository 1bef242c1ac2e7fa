#pragma once

// The desktop's coordinates are the X server's pixels; Qt's are device-independent, larger by the
// screen's device pixel ratio when Qt scales (QT_SCALE_FACTOR, or the Xft.dpi of a HiDPI
// desktop). Wherever one meets the other, convert here.

#include <QPoint>
#include <QRect>

class QScreen;

namespace quill::gui {

// The ratio of the screen (the primary screen's for none): 1 where Qt does not scale.
qreal DevicePixelRatioOf(const QScreen* screen);

// A global point or rectangle in Qt's coordinates, in the desktop's pixels.
QPoint ToDevicePixels(const QPoint& global, const QScreen* screen);
// A rectangle in the desktop's pixels, in Qt's global coordinates: the rectangle that covers it.
QRect FromDevicePixels(const QRect& pixels, const QScreen* screen);

}  // namespace quill::gui
