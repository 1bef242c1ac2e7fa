#include "gui/shell/shell_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quill::gui {
namespace {

constexpr int kLarge = 32;

QPixmap blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon startGlyph() {
    QPixmap pixmap = blank(kLarge);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(8, 4);
    triangle.lineTo(28, 16);
    triangle.lineTo(8, 28);
    triangle.closeSubpath();
    p.fillPath(triangle, QColor(0x2E, 0x9E, 0x44));
    p.setPen(QPen(QColor(0x1B, 0x5E, 0x29), 1.5));
    p.drawPath(triangle);
    return QIcon(pixmap);
}

QIcon stopGlyph() {
    QPixmap pixmap = blank(kLarge);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(6, 6, 20, 20);
    p.setBrush(QColor(0xD0, 0x2F, 0x2F));
    p.setPen(QPen(QColor(0x7F, 0x1A, 0x1A), 1.5));
    p.drawRoundedRect(square, 3, 3);
    return QIcon(pixmap);
}

}  // namespace

QIcon LargeGlyph(const QString& name) {
    return name == kStopLargeGlyph ? stopGlyph() : startGlyph();
}

QIcon CompactViewGlyph() {
    // Two overlapping frames: the big window and the small one standing in for it.
    QPixmap pixmap = blank(16);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawRect(1, 1, 13, 10);
    p.fillRect(8, 7, 7, 8, QColor(0x40, 0x40, 0x40));
    return QIcon(pixmap);
}

QIcon FindGlyph() {
    QPixmap pixmap = blank(20);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.drawLine(QPointF(10, 1), QPointF(10, 7));
    p.drawLine(QPointF(10, 13), QPointF(10, 19));
    p.drawLine(QPointF(1, 10), QPointF(7, 10));
    p.drawLine(QPointF(13, 10), QPointF(19, 10));
    return QIcon(pixmap);
}

}  // namespace quill::gui
