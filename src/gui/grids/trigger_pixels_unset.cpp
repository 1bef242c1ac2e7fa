#include "gui/grids/trigger_pixels_unset.h"

#include "common/quill_error.h"
#include "conditions/trigger_pixel_record.h"
#include "config/message_format.h"
#include "config/settings_user_profile.h"

namespace quill::gui {

bool TriggerPixelsUnset(const TSettingsIO_UserProfile& group) {
    if (group.ActivateOn() != aoPelColor) return false;
    try {
        return ReadTriggerPixels(group.ColorExpression(), std::nullopt).empty();
    } catch (const QuillError&) {
        // A damaged list is reported by the engine when it runs; it was recorded once.
        return false;
    }
}

QString UnsetTriggerPixelsHint() {
    return QStringLiteral(
        "Trigger pixels not recorded yet: the button at the right of this cell records them");
}

QString UnsetTriggerPixelsWaiting(const TSettingsIO_UserProfile& group) {
    return QString::fromStdString(FormatMessage("Waiting for the trigger pixels of \"%s\" to be recorded",
                                                {group.GetDescription(false)}));
}

}  // namespace quill::gui
