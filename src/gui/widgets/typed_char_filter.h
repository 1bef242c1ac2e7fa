#pragma once

// Number edits that drop typed characters outside a small set, as the dialogs' coordinate and
// port edits do. Editing keys, shortcuts and pasting are left alone: a pasted text is checked
// when the dialog closes.

#include <QString>

class QLineEdit;

namespace quill::gui {

// Typed characters of edit that are not in allowed are discarded.
void AcceptTypedChars(QLineEdit* edit, const QString& allowed);

}  // namespace quill::gui
