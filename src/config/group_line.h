#pragma once

// One Group of the export text: its group record and, for each of its Actions in occurrence
// order, an action record, all fields separated by U+0001. Versions 0 to 8 differ in which
// fields the records carry; version 8 is written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings_user.h"

namespace quill {

constexpr char kExportFieldSeparator = '\x01';
constexpr int kExportVersion = 8;

// The group line (version 8) of the Group whose ID is id; throws QuillError when there is no
// such Group. Real numbers are written with decimalSeparator.
std::string AsString(const TSettingsIO_User& configuration, std::string_view id, char decimalSeparator);

// A group line read into values; the fields its version lacks are absent.
struct ImportedAction {
    std::optional<bool> shift, ctrl, alt, raw, active;
    std::optional<std::string> keys, comment;
    std::optional<double> xCoordClient, yCoordClient;
    std::optional<std::int32_t> xCoordScreen, yCoordScreen, duration, preDelay, delay;
};

struct ImportedGroup {
    std::optional<std::string> description, colorExpression, areaScanData, colorExpressionManual;
    std::optional<bool> interrupt, pelColorNOT, instant, active, colorExpressionManualUse;
    std::optional<int> activateOn;
    std::optional<std::int32_t> frequency, idle, pelColor, pelXScreen, pelYScreen, statusOffOn;
    std::optional<double> pelXClient, pelYClient;
    // The ID the Group had where it was exported (versions 7 and 8).
    std::optional<std::string> oldId;
    std::vector<ImportedAction> actions;
};

// Reads a group line (valid UTF-8, as the export text reader passes it) of version (0 to 8).
// A field that is missing or does not convert throws QuillError naming the text.
ImportedGroup ParseGroupLine(std::string_view line, int version, char decimalSeparator);

// Appends the Group (new ID, the defaults of a new Group for the fields not carried) and its
// Actions (the defaults of a new Action; SendMethod and PlaySound never imported), marks the
// configuration modified, and points the status hot keys that named the old ID at the new
// Group. Returns the new Group's index.
int AddImportedGroup(TSettingsIO_User& configuration, const ImportedGroup& group);

// Both steps: what the main window does for each group line of an import. A malformed line
// throws before anything is added.
int ImportGroupLine(TSettingsIO_User& configuration, std::string_view line, int version,
                    char decimalSeparator);

}  // namespace quill
