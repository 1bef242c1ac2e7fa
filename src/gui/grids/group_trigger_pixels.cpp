#include "gui/grids/group_trigger_pixels.h"

#include "config/settings_user_profile.h"

namespace quill::gui {

std::vector<TColorData> ReadGroupTriggerPixels(const TSettingsIO_UserProfile& group) {
    return ReadTriggerPixels(group.ColorExpression(),
                             SingleTriggerPixel{static_cast<TColor>(group.PelColor()), group.PelColorNOT(),
                                                group.PelXScreen(), group.PelYScreen()});
}

}  // namespace quill::gui
