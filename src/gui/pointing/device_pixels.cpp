#include "gui/pointing/device_pixels.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>

namespace quill::gui {
namespace {

const QScreen* orPrimary(const QScreen* screen) {
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

qreal DevicePixelRatioOf(const QScreen* screen) {
    screen = orPrimary(screen);
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Qt keeps each screen's top-left corner where the X server has it and scales about it.
QPoint ToDevicePixels(const QPoint& global, const QScreen* screen) {
    screen = orPrimary(screen);
    if (!screen) return global;
    const QPoint origin = screen->geometry().topLeft();
    return origin + (global - origin) * screen->devicePixelRatio();
}

QRect FromDevicePixels(const QRect& pixels, const QScreen* screen) {
    screen = orPrimary(screen);
    if (!screen) return pixels;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const auto logical = [&](int native, int originAt) { return originAt + (native - originAt) / ratio; };
    const int left = static_cast<int>(std::floor(logical(pixels.left(), origin.x())));
    const int top = static_cast<int>(std::floor(logical(pixels.top(), origin.y())));
    const int right = static_cast<int>(std::ceil(logical(pixels.left() + pixels.width(), origin.x())));
    const int bottom = static_cast<int>(std::ceil(logical(pixels.top() + pixels.height(), origin.y())));
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace quill::gui
