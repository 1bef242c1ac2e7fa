#include "gui/shell/notification_text.h"

#include <QFontMetrics>

namespace quill::gui {

QString AppendedNotification(const QString& current, const QString& description, const QFontMetrics& metrics,
                             int width) {
    QString text = current;
    if (!text.isEmpty()) text += QLatin1Char(',');
    text += description;
    return metrics.horizontalAdvance(text) > width ? description : text;
}

}  // namespace quill::gui
