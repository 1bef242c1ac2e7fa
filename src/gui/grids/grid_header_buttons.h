#pragma once

// The small command buttons on the caption line of the Groups and Actions boxes.

#include <QString>

class QToolButton;
class QWidget;

namespace quill::gui {

constexpr int kHeaderButtonSize = 18;

// An 18 x 18 button of box showing glyph, with the hint of hintKey.
QToolButton* MakeHeaderButton(QWidget* box, const char* name, const QString& glyph, QStringView hintKey);

// Places the buttons that are given on box's caption line: add, delete and duplicate from the
// left, hot keys and collapse from the right.
void PlaceHeaderButtons(QWidget* box, QToolButton* add, QToolButton* deleteButton, QToolButton* duplicate,
                        QToolButton* hotKeys, QToolButton* collapse);

// The collapse button's arrow.
void SetArrowGlyph(QToolButton* button, bool up);

}  // namespace quill::gui
