#pragma once

#include <QString>

class QFontMetrics;

namespace quill::gui {

// The notification text after one more sent code: the current text, "," and the description,
// or the description alone when that would be wider than AWidth.
QString AppendedNotification(const QString& ACurrent, const QString& ADescription, const QFontMetrics& AMetrics,
                             int AWidth);

}  // namespace quill::gui
