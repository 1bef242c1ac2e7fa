#pragma once

// The main window's drawn glyphs: the large start and stop images of the start/stop buttons
// and the compact view's title button.

#include <QIcon>
#include <QString>

namespace quill::gui {

inline const QString kStartLargeGlyph = QStringLiteral("Start_Large_Glyph");
inline const QString kStopLargeGlyph = QStringLiteral("Stop_Large_Glyph");

// The glyph of that name (one of the two above).
QIcon LargeGlyph(const QString& name);
QIcon CompactViewGlyph();
// The Send To find button: cross hairs.
QIcon FindGlyph();

}  // namespace quill::gui
