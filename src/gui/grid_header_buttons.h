#pragma once

// The small command buttons on the caption line of the Groups and Actions boxes.

#include <QString>

class QToolButton;
class QWidget;

namespace quill::gui {

constexpr int kHeaderButtonSize = 18;

// An 18 x 18 button of ABox showing AGlyph, with the hint of AHintKey.
QToolButton* MakeHeaderButton(QWidget* ABox, const char* AName, const QString& AGlyph, QStringView AHintKey);

// Places the buttons that are given on ABox's caption line: add, delete and duplicate from the
// left, hot keys and collapse from the right.
void PlaceHeaderButtons(QWidget* ABox, QToolButton* AAdd, QToolButton* ADelete, QToolButton* ADuplicate,
                        QToolButton* AHotKeys, QToolButton* ACollapse);

// The collapse button's arrow.
void SetArrowGlyph(QToolButton* AButton, bool AUp);

}  // namespace quill::gui
