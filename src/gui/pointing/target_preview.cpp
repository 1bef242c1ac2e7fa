#include "gui/pointing/target_preview.h"

#include <QPainter>

#include "conditions/colour.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/pointing/device_pixels.h"
#include "gui/pointing/send_to_target.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

const QColor kCrosshairColour(0xFF, 0x00, 0xFF);

}  // namespace

QImage ToQImage(const Image& image) {
    QImage result(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const Rgb colour = image.at(x, y);
            line[x] = ToQColor(colour).rgb();
        }
    }
    return result;
}

std::optional<Point> PointedClientPoint(const FoundTarget& target, const CtrlPointing& pointing,
                                        const Rect& area) {
    if (pointing.inPreview)
        return Point{area.left + pointing.inPreview->x(), area.top + pointing.inPreview->y()};
    return target.screenToClient(pointing.screen);
}

QImage CaptureClientArea(const FoundTarget& target, const Rect& client, Image& buffer) {
    if (client.isEmpty() || !target.capture(client, buffer)) return {};
    return ToQImage(buffer);
}

TargetPreview::TargetPreview(QWidget* parent) : QWidget(parent) {}

void TargetPreview::setImage(const QImage& image) {
    image_ = image;
    update();
}

void TargetPreview::setIndicator(const QColor& colour) {
    if (colour == indicator_) return;
    indicator_ = colour;
    update();
}

void TargetPreview::setCrosshair(std::optional<QPoint> point) {
    crosshair_ = point;
    update();
}

void TargetPreview::setNote(const QString& note) {
    if (note == note_) return;
    note_ = note;
    update();
}

std::optional<QPoint> TargetPreview::imagePointAt(const QPoint& global) const {
    if (!drawnRect_.contains(global)) return std::nullopt;
    return global - drawnRect_.topLeft();
}

void TargetPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), indicator_);
    // The capture's pixels are the screen's: drawn one to one where Qt scales its own.
    const qreal ratio = devicePixelRatioF();
    const QPoint nativeOrigin(static_cast<int>((width() * ratio - image_.width()) / 2),
                              static_cast<int>((height() * ratio - image_.height()) / 2));
    const QPointF origin = QPointF(nativeOrigin) / ratio;
    if (image_.isNull()) {
        // Nothing captured: a crosshair would mark a point of nothing.
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, note_);
    } else {
        QImage shown = image_;
        shown.setDevicePixelRatio(ratio);
        painter.drawImage(origin, shown);
    }
    if (crosshair_ && !image_.isNull()) {
        // Inverting, so that it shows on every colour.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(kCrosshairColour, 0));
        const QPointF at = QPointF(nativeOrigin + *crosshair_) / ratio;
        painter.drawLine(QLineF(at.x(), 0, at.x(), height() - 1));
        painter.drawLine(QLineF(0, at.y(), width() - 1, at.y()));
    }
    drawnRect_ = QRect(ToDevicePixels(mapToGlobal(QPoint(0, 0)), screen()) + nativeOrigin, image_.size());
}

}  // namespace quill::gui
