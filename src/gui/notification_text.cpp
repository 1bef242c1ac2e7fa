#include "gui/notification_text.h"

#include <QFontMetrics>

namespace quill::gui {

QString AppendedNotification(const QString& ACurrent, const QString& ADescription, const QFontMetrics& AMetrics,
                             int AWidth) {
    QString text = ACurrent;
    if (!text.isEmpty()) text += QLatin1Char(',');
    text += ADescription;
    return AMetrics.horizontalAdvance(text) > AWidth ? ADescription : text;
}

}  // namespace quill::gui
