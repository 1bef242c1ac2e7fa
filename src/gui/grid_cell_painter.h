#pragma once

// How the grids paint: every cell dark grey with white text, ticks and crosses in Boolean
// columns, the coloured status cell, the trigger pixel swatches of the Action On cell, the
// titles and the row indicator.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "gui/grid_columns.h"
#include "platform/platform.h"

class QModelIndex;
class QPainter;

namespace quill::gui {

struct CellSwatch;

inline const QColor kGridCellColour{0x33, 0x33, 0x33};
inline const QColor kGridLineColour{0x00, 0x00, 0x00};
inline const QColor kGridTextColour{0xFF, 0xFF, 0xFF};
inline const QColor kStatusOffColour{0xCA, 0x00, 0x00};
inline const QColor kStatusOnColour{0x82, 0xC0, 0x27};
inline const QColor kMethodComboColour{0x40, 0x40, 0x40};

// The status cell and the status editor: "Off" on red, "On" on green, "?" on grey.
QString StatusText(int AStatus);
QColor StatusColour(int AStatus);

// Tahoma 8 point, where the system has it.
QFont GridFont();

// Symbols that stand in for the symbol font's glyphs.
inline const QString kRowIndicatorGlyph = QStringLiteral("\u25CF");
inline const QString kTickGlyph = QStringLiteral("\u2714");
inline const QString kCrossGlyph = QStringLiteral("\u2718");
inline const QString kTriggerPixelsGlyph = QStringLiteral("\u270E");
inline const QString kAreaScanGlyph = QStringLiteral("\u25A1");
inline const QString kMouseCoordsGlyph = QStringLiteral("\u2316");
inline const QString kPlaySoundGlyph = QStringLiteral("\u266A");

// The buttons that editors show at a cell's right end.
constexpr int kCellButtonWidth = 20;

// The cell's area without the grid line on its right and bottom.
QRect CellArea(const QRect& ASection);

// A data cell of the model at AIndex. AButtonShown: the cell's editor shows a button at its
// right end, which the text leaves room for.
void PaintGridCell(QPainter& APainter, const QRect& ASection, const QModelIndex& AIndex,
                   const TGlobal_ColInfo& AColumn, bool AButtonShown, Screen& AScreen);
void PaintTitleCell(QPainter& APainter, const QRect& ASection, const QString& ATitle,
                    Qt::Alignment AAlignment);
void PaintIndicatorCell(QPainter& APainter, const QRect& ASection, bool ACurrent);
void PaintSwatch(QPainter& APainter, const QRect& AArea, const CellSwatch& ASwatch, Screen& AScreen);

}  // namespace quill::gui
