#pragma once

// Stored objects as JSON: one key per published property, spelled as the class publishes it,
// for every property whether stored or default. Booleans, integers, reals and texts map to
// their JSON kinds, an enumeration to its value's name ("aoPelColor"), a colour to its
// integer. A configuration adds "Profiles" and "KeySends", arrays of such objects in list
// order.

#include <nlohmann/json.hpp>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"

namespace quill::cli {

using Json = nlohmann::ordered_json;

Json ConfigurationToJson(const TSettingsIO_User& configuration);
Json SettingsToJson(const TSettingsIO_Quillane& settings);

// Fill an empty object from JSON of that shape. A missing key keeps the class default; an
// unknown key, a value of the wrong kind or out of range, or a repeated Group ID throws
// QuillError naming the place. configuration must be empty and is left half-filled on error,
// so callers fill a fresh object and discard it on failure.
void ConfigurationFromJson(const Json& json, TSettingsIO_User& configuration);
void SettingsFromJson(const Json& json, TSettingsIO_Quillane& settings);

}  // namespace quill::cli
