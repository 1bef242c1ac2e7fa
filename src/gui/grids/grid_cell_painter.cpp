#include "gui/grids/grid_cell_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QModelIndex>
#include <QPainter>

#include "conditions/colour.h"
#include "conditions/colour_swatch.h"
#include "gui/grids/grid_model.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

constexpr int kTextMargin = 3;

QFont symbolFont(int pointSize, bool bold) {
    QFont font = GridFont();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

constexpr qreal kSmallestTitlePoints = 6;

void drawText(QPainter& painter, const QRect& area, const QString& text, Qt::Alignment alignment) {
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
}

void paintTick(QPainter& painter, const QRect& area, CellTick tick, Qt::Alignment alignment) {
    switch (tick) {
        case CellTick::None:
            return;
        case CellTick::Plain:
            painter.setFont(symbolFont(8, false));
            break;
        case CellTick::Valid:
            painter.setFont(symbolFont(10, true));
            painter.setPen(kStatusOnColour);
            break;
        case CellTick::Invalid:
            painter.setFont(symbolFont(14, false));
            painter.setPen(kStatusOffColour);
            break;
    }
    drawText(painter, area, tick == CellTick::Invalid ? kCrossGlyph : kTickGlyph, alignment);
}

void fillCell(QPainter& painter, const QRect& section, const QColor& colour) {
    painter.fillRect(CellArea(section), colour);
    painter.setPen(kGridLineColour);
    painter.drawLine(section.topRight(), section.bottomRight());
    painter.drawLine(section.bottomLeft(), section.bottomRight());
}

}  // namespace

QString StatusText(int status) {
    switch (status) {
        case 0:
            return QStringLiteral("Off");
        case 1:
            return QStringLiteral("On");
        default:
            return QStringLiteral("?");
    }
}

QColor StatusColour(int status) {
    switch (status) {
        case 0:
            return kStatusOffColour;
        case 1:
            return kStatusOnColour;
        default:
            return kGridCellColour;
    }
}

QFont GridFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

QRect CellArea(const QRect& section) {
    return section.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
}

void PaintGridCell(QPainter& painter, const QRect& section, const QModelIndex& index,
                   const TGlobal_ColInfo& column, bool buttonShown, Screen& screen) {
    painter.save();
    const QVariant background = index.data(Qt::BackgroundRole);
    fillCell(painter, section, background.isValid() ? background.value<QColor>() : kGridCellColour);
    const QRect area = CellArea(section);
    painter.setClipRect(area);
    painter.setFont(GridFont());
    painter.setPen(kGridTextColour);
    QRect text = area.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const Qt::Alignment alignment = ToQtAlignment(column.alignment);
    const QVariant swatch = index.data(SwatchRole);
    if (swatch.isValid()) {
        PaintSwatch(painter, area, swatch.value<CellSwatch>(), screen);
    } else if (column.editType == cieCheckBox) {
        paintTick(painter, text, static_cast<CellTick>(index.data(TickRole).toInt()), alignment);
    } else {
        if (buttonShown) text.setRight(text.right() - kCellButtonWidth);
        drawText(painter, text, index.data(Qt::DisplayRole).toString(), alignment);
    }
    painter.restore();
}

void PaintTitleCell(QPainter& painter, const QRect& section, const QString& title, Qt::Alignment alignment) {
    painter.save();
    fillCell(painter, section, kGridCellColour);
    const QRect area = CellArea(section).adjusted(kTextMargin, 0, -kTextMargin, 0);
    // Where Tahoma is missing the stand-in font is wider: a title narrows its font to fit its
    // column rather than lose its first letters.
    QFont font = GridFont();
    while (font.pointSizeF() > kSmallestTitlePoints &&
           QFontMetrics(font).horizontalAdvance(title) > area.width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    painter.setFont(font);
    painter.setPen(kGridTextColour);
    drawText(painter, area, title, alignment);
    painter.restore();
}

void PaintIndicatorCell(QPainter& painter, const QRect& section, bool current, const QColor& colour) {
    painter.save();
    fillCell(painter, section, kGridCellColour);
    if (current) {
        painter.setFont(symbolFont(6, false));
        painter.setPen(colour);
        drawText(painter, CellArea(section), kRowIndicatorGlyph, Qt::AlignHCenter);
    }
    painter.restore();
}

void PaintSwatch(QPainter& painter, const QRect& area, const CellSwatch& swatch, Screen& screen) {
    if (swatch.bands.empty()) {
        painter.fillRect(area, ToQColor(swatch.fill));
    } else {
        const int count = static_cast<int>(swatch.bands.size());
        const int bandHeight = area.height() / count;
        for (int i = 0; i < count; ++i) {
            const CellSwatch::Band& band = swatch.bands[static_cast<std::size_t>(i)];
            const std::vector<Rgb> columns =
                DrawColourRange(area.width(), band.low, band.high, band.colour, screen);
            QImage line(static_cast<int>(columns.size()), 1, QImage::Format_RGB32);
            for (int x = 0; x < line.width(); ++x)
                line.setPixel(x, 0, ToQColor(columns[static_cast<std::size_t>(x)]).rgb());
            if (!line.isNull()) {
                painter.drawImage(QRect(area.left(), area.top() + i * bandHeight, area.width(), bandHeight),
                                  line);
            }
        }
    }
    if (swatch.notText) {
        painter.setFont(GridFont());
        painter.setPen(kGridTextColour);
        drawText(painter, area, QStringLiteral("Not"), Qt::AlignHCenter);
    }
}

}  // namespace quill::gui
