#pragma once

// Running a Group's Actions when it fires.

#include "config/settings_user.h"

namespace quill {

class TSender;

// Runs the Actions of sender's Group in order on the caller's thread. profileIdx is the
// Group's index for an ordinary visit, -1 when it runs on demand. A Group already running its
// Actions returns at once. Errors do not escape: they ask the owner to stop.
void Profile_OnTimer(TSettingsIO_User& settingsUser, TSender& sender, int profileIdx);

}  // namespace quill
