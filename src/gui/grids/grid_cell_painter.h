#pragma once

// How the grids paint: every cell dark grey with white text, ticks and crosses in Boolean
// columns, the coloured status cell, the trigger pixel swatches of the Action On cell, the
// titles and the row indicator.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "gui/grids/grid_columns.h"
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
QString StatusText(int status);
QColor StatusColour(int status);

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
// The cell buttons' icons: the stock fonts lack some of the glyphs above, which stay as the
// buttons' texts where no icon can be drawn.
inline const QString kTriggerPixelsIcon = QStringLiteral(":/icons/trigger_pixels.svg");
inline const QString kAreaScanIcon = QStringLiteral(":/icons/area_scan.svg");
inline const QString kMouseCoordsIcon = QStringLiteral(":/icons/mouse_position.svg");
inline const QString kPlaySoundIcon = QStringLiteral(":/icons/play_sound.svg");

// The buttons that editors show at a cell's right end.
constexpr int kCellButtonWidth = 20;

// The cell's area without the grid line on its right and bottom.
QRect CellArea(const QRect& section);

// A data cell of the model at index. buttonShown: the cell's editor shows a button at its
// right end, which the text leaves room for.
void PaintGridCell(QPainter& painter, const QRect& section, const QModelIndex& index,
                   const TGlobal_ColInfo& column, bool buttonShown, Screen& screen);
void PaintTitleCell(QPainter& painter, const QRect& section, const QString& title, Qt::Alignment alignment);
// colour: the current row's bullet.
void PaintIndicatorCell(QPainter& painter, const QRect& section, bool current,
                        const QColor& colour = kGridTextColour);
void PaintSwatch(QPainter& painter, const QRect& area, const CellSwatch& swatch, Screen& screen);

}  // namespace quill::gui
