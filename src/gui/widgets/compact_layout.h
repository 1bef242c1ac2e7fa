#pragma once

// The designed look of the windows: 8 points and tight spacing. The stock fonts and the style's
// margins and spacing would make each dialog a third larger than designed, too tall for a
// laptop's screen.

class QWidget;

namespace quill::gui {

inline constexpr double kDesignedPointSize = 8.0;

// The widget's font no larger than the designed size.
void UseDesignedFont(QWidget* widget);

// The designed font, and every layout under the widget (made so far) with tight margins and
// spacing; call it once the dialog's layouts are built.
void UseCompactLayout(QWidget* dialog);

}  // namespace quill::gui
