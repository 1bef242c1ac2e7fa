#pragma once

// Number edits that drop typed characters outside a small set, as the dialogs' coordinate and
// port edits do. Editing keys, shortcuts and pasting are left alone: a pasted text is checked
// when the dialog closes.

#include <QString>

class QLineEdit;

namespace quill::gui {

// Typed characters of AEdit that are not in AAllowed are discarded.
void AcceptTypedChars(QLineEdit* AEdit, const QString& AAllowed);

}  // namespace quill::gui
