#pragma once

// The enumerations of the configuration model: what fires a Group, and every field the grids
// and the import edit through TSettingsIO_User::GetFieldValue and SetFieldValue.

#include <array>
#include <string_view>

namespace quill {

enum TSettingsIO_UserProfile_ActivateOn : int { aoInterval, aoPelColor, aoAlways, aoIdle, aoAreaScan };

// As the main window shows them, by ordinal.
inline constexpr std::array<std::string_view, 5> ActivateOnNames = {
    "Time Interval (milliseconds)", "Trigger Pixel(s)", "Always", "Loop Idle (milliseconds)", "Area Scan"};

// As a stored stream names them, by ordinal.
inline constexpr std::array<std::string_view, 5> ActivateOnIdents = {"aoInterval", "aoPelColor", "aoAlways",
                                                                     "aoIdle", "aoAreaScan"};

// 0 to 13 address a Group by list index, 14 to 29 an Action by Group ID and occurrence.
enum TSettingsIO_User_Field : int {
    ufProfileDescription,
    ufProfileInterrupt,
    ufProfileActivateOn,
    ufProfileFrequency,
    ufProfileIdle,
    ufProfilePelColor,
    ufProfilePelColorNOT,
    ufProfilePelXClient,
    ufProfilePelXScreen,
    ufProfilePelYClient,
    ufProfilePelYScreen,
    ufProfileInstant,
    ufProfileStatusOffOn,
    ufProfileActive,
    ufSendShift,
    ufSendCtrl,
    ufSendAlt,
    ufSendSend,
    ufSendRaw,
    ufXCoordClient,
    ufXCoordScreen,
    ufYCoordClient,
    ufYCoordScreen,
    ufSendDuration,
    ufSendPreDelay,
    ufSendDelay,
    ufSendActive,
    ufSendComment,
    ufSendMethod,
    ufSendPlaySound,
    ufNone,
};

}  // namespace quill
