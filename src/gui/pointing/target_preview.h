#pragma once

// A live preview of an area of the Send To window, as the trigger tester and the button wizard
// show it: the captured image drawn 1:1 in the screen's pixels and centred on a background that serves as an
// indicator, with an inverting crosshair on one point of the area.

#include <optional>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/platform.h"

namespace quill::gui {

class FoundTarget;

// The image of a capture, row by row, as the screen showed it.
QImage ToQImage(const Image& image);

// Captures a rectangle of the target's client area; a null image without the target or for
// an empty rectangle. buffer is reused between captures.
QImage CaptureClientArea(const FoundTarget& target, const Rect& client, Image& buffer);

struct CtrlPointing;

// The client point of the Send To window a Ctrl reading picks: on the preview, the point of the
// area its image shows there; elsewhere the point under the pointer. None off the target.
std::optional<Point> PointedClientPoint(const FoundTarget& target, const CtrlPointing& pointing,
                                        const Rect& area);

class TargetPreview final : public QWidget {
    Q_OBJECT
public:
    explicit TargetPreview(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setIndicator(const QColor& colour);
    QColor indicator() const { return indicator_; }
    // The crosshair's point, relative to the image's top-left; none hides it.
    void setCrosshair(std::optional<QPoint> point);
    // Shown instead of the crosshair while there is no image (the target is gone).
    void setNote(const QString& note);
    const QString& note() const { return note_; }

    // Where the image was last drawn, in the desktop's pixels (empty before the first paint).
    QRect drawnRect() const { return drawnRect_; }
    // The point of the image under a point in the desktop's pixels, if it lies on the image.
    std::optional<QPoint> imagePointAt(const QPoint& global) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QColor indicator_ = Qt::white;
    std::optional<QPoint> crosshair_;
    QString note_;
    QRect drawnRect_;
};

}  // namespace quill::gui
