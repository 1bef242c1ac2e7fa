#pragma once

#include <QString>

class QFontMetrics;

namespace quill::gui {

// The notification text after one more sent code: the current text, "," and the description,
// or the description alone when that would be wider than width.
QString AppendedNotification(const QString& current, const QString& description, const QFontMetrics& metrics,
                             int width);

}  // namespace quill::gui
