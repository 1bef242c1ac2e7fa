#pragma once

// A Group's trigger pixels as the GUI shows them: its list, or its single pixel while the list
// is empty.

#include <vector>

#include "conditions/trigger_pixel_record.h"

namespace quill {
class TSettingsIO_UserProfile;
}  // namespace quill

namespace quill::gui {

// Throws QuillError on a damaged list.
std::vector<TColorData> ReadGroupTriggerPixels(const TSettingsIO_UserProfile& group);

}  // namespace quill::gui
