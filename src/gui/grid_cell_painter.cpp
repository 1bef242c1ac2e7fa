#include "gui/grid_cell_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QModelIndex>
#include <QPainter>

#include "conditions/colour.h"
#include "conditions/colour_swatch.h"
#include "gui/grid_model.h"

namespace quill::gui {
namespace {

constexpr int kTextMargin = 3;

QColor toQColor(Rgb AColour) {
    return QColor(RedOf(AColour), GreenOf(AColour), BlueOf(AColour));
}

QFont symbolFont(int APointSize, bool ABold) {
    QFont font = GridFont();
    font.setPointSize(APointSize);
    font.setBold(ABold);
    return font;
}

constexpr qreal kSmallestTitlePoints = 6;

void drawText(QPainter& APainter, const QRect& AArea, const QString& AText, Qt::Alignment AAlignment) {
    APainter.drawText(AArea, static_cast<int>(AAlignment | Qt::AlignVCenter | Qt::TextSingleLine), AText);
}

void paintTick(QPainter& APainter, const QRect& AArea, CellTick ATick, Qt::Alignment AAlignment) {
    switch (ATick) {
        case CellTick::None:
            return;
        case CellTick::Plain:
            APainter.setFont(symbolFont(8, false));
            break;
        case CellTick::Valid:
            APainter.setFont(symbolFont(10, true));
            APainter.setPen(kStatusOnColour);
            break;
        case CellTick::Invalid:
            APainter.setFont(symbolFont(14, false));
            APainter.setPen(kStatusOffColour);
            break;
    }
    drawText(APainter, AArea, ATick == CellTick::Invalid ? kCrossGlyph : kTickGlyph, AAlignment);
}

void fillCell(QPainter& APainter, const QRect& ASection, const QColor& AColour) {
    APainter.fillRect(CellArea(ASection), AColour);
    APainter.setPen(kGridLineColour);
    APainter.drawLine(ASection.topRight(), ASection.bottomRight());
    APainter.drawLine(ASection.bottomLeft(), ASection.bottomRight());
}

}  // namespace

QString StatusText(int AStatus) {
    switch (AStatus) {
        case 0:
            return QStringLiteral("Off");
        case 1:
            return QStringLiteral("On");
        default:
            return QStringLiteral("?");
    }
}

QColor StatusColour(int AStatus) {
    switch (AStatus) {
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

QRect CellArea(const QRect& ASection) {
    return ASection.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
}

void PaintGridCell(QPainter& APainter, const QRect& ASection, const QModelIndex& AIndex,
                   const TGlobal_ColInfo& AColumn, bool AButtonShown, Screen& AScreen) {
    APainter.save();
    const QVariant background = AIndex.data(Qt::BackgroundRole);
    fillCell(APainter, ASection, background.isValid() ? background.value<QColor>() : kGridCellColour);
    const QRect area = CellArea(ASection);
    APainter.setClipRect(area);
    APainter.setFont(GridFont());
    APainter.setPen(kGridTextColour);
    QRect text = area.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const Qt::Alignment alignment = ToQtAlignment(AColumn.FAlignment);
    const QVariant swatch = AIndex.data(SwatchRole);
    if (swatch.isValid()) {
        PaintSwatch(APainter, area, swatch.value<CellSwatch>(), AScreen);
    } else if (AColumn.FEditType == cieCheckBox) {
        paintTick(APainter, text, static_cast<CellTick>(AIndex.data(TickRole).toInt()), alignment);
    } else {
        if (AButtonShown) text.setRight(text.right() - kCellButtonWidth);
        drawText(APainter, text, AIndex.data(Qt::DisplayRole).toString(), alignment);
    }
    APainter.restore();
}

void PaintTitleCell(QPainter& APainter, const QRect& ASection, const QString& ATitle,
                    Qt::Alignment AAlignment) {
    APainter.save();
    fillCell(APainter, ASection, kGridCellColour);
    const QRect area = CellArea(ASection).adjusted(kTextMargin, 0, -kTextMargin, 0);
    // Where Tahoma is missing the stand-in font is wider: a title narrows its font to fit its
    // column rather than lose its first letters.
    QFont font = GridFont();
    while (font.pointSizeF() > kSmallestTitlePoints &&
           QFontMetrics(font).horizontalAdvance(ATitle) > area.width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    APainter.setFont(font);
    APainter.setPen(kGridTextColour);
    drawText(APainter, area, ATitle, AAlignment);
    APainter.restore();
}

void PaintIndicatorCell(QPainter& APainter, const QRect& ASection, bool ACurrent) {
    APainter.save();
    fillCell(APainter, ASection, kGridCellColour);
    if (ACurrent) {
        APainter.setFont(symbolFont(6, false));
        APainter.setPen(kGridTextColour);
        drawText(APainter, CellArea(ASection), kRowIndicatorGlyph, Qt::AlignHCenter);
    }
    APainter.restore();
}

void PaintSwatch(QPainter& APainter, const QRect& AArea, const CellSwatch& ASwatch, Screen& AScreen) {
    if (ASwatch.bands.empty()) {
        APainter.fillRect(AArea, toQColor(ASwatch.fill));
    } else {
        const int count = static_cast<int>(ASwatch.bands.size());
        const int bandHeight = AArea.height() / count;
        for (int i = 0; i < count; ++i) {
            const CellSwatch::Band& band = ASwatch.bands[static_cast<std::size_t>(i)];
            const std::vector<Rgb> columns =
                DrawColourRange(AArea.width(), band.low, band.high, band.colour, AScreen);
            QImage line(static_cast<int>(columns.size()), 1, QImage::Format_RGB32);
            for (int x = 0; x < line.width(); ++x)
                line.setPixel(x, 0, toQColor(columns[static_cast<std::size_t>(x)]).rgb());
            if (!line.isNull()) {
                APainter.drawImage(
                    QRect(AArea.left(), AArea.top() + i * bandHeight, AArea.width(), bandHeight), line);
            }
        }
    }
    if (ASwatch.notText) {
        APainter.setFont(GridFont());
        APainter.setPen(kGridTextColour);
        drawText(APainter, AArea, QStringLiteral("Not"), Qt::AlignHCenter);
    }
}

}  // namespace quill::gui
