#pragma once

namespace quill::gui {

// The decimal separator of the user's locale, as the export text writes and reads real
// numbers; "." when the locale's separator is not a single ASCII character.
char LocaleDecimalSeparator();

}  // namespace quill::gui
