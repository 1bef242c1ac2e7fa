#pragma once

// A Trigger Pixel(s) Group none of whose pixels was ever recorded: its list is empty, so it can
// never fire, while its Action On cell shows the default single pixel (black at 0, 0).

#include <QString>

namespace quill {
class TSettingsIO_User;
class TSettingsIO_UserProfile;
}  // namespace quill

namespace quill::gui {

bool TriggerPixelsUnset(const TSettingsIO_UserProfile& group);

// The hint of such a Group's Action On cell.
QString UnsetTriggerPixelsHint();

// The notification panel's line while the Group is waiting for its pixels.
QString UnsetTriggerPixelsWaiting(const TSettingsIO_UserProfile& group);

}  // namespace quill::gui
