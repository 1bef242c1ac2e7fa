#pragma once

// The export text: Groups with their Actions and the status hot keys as one block of
// printable text. Inside its Base64 form are lines separated by U+0002: the version, the
// settings line, one group line per Group, and a digest line.

#include <string>
#include <string_view>
#include <vector>

#include "config/settings_user.h"

namespace quill {

constexpr char kExportLineSeparator = '\x02';

constexpr std::string_view kImportTextInvalid = "The specified Import Text isn't valid.";
constexpr std::string_view kImportOtherVersion = "Import data not for this version of Quillane.";
constexpr std::string_view kImportCompleted = "Import completed.";

// 16 decimal byte values joined by U+0001: MD5 over the first N bytes of the body's UTF-16LE
// form, N being its length in UTF-16 units.
std::string ExportDigestLine(std::string_view body);

// The export text of the Groups whose IDs are given, in that order; empty when none is.
std::string BuildExportText(const TSettingsIO_User& configuration, const std::vector<std::string>& groupIds,
                            char decimalSeparator);

enum class ImportStatus {
    Invalid,       // not Base64 or UTF-8, digest missing or wrong, or a version no writer makes
    OtherVersion,  // version 9 or later
    NoGroups,      // valid, but no group line follows the header lines
    Completed,
};

struct ExportTextContent {
    int version = 0;
    // The settings line's status hot keys (versions 4 to 8).
    bool hasHotKeys = false;
    std::string hotKeys;
    // The group lines that are not empty, in order.
    std::vector<std::string> groupLines;
};

// Checks a pasted text and takes it apart; content is filled unless the result is Invalid
// or OtherVersion.
ImportStatus ReadExportText(std::string_view pasted, ExportTextContent& content);

// The whole import of a pasted text into a configuration: the status hot keys are appended
// to SecondaryHotKeys (after U+0005 when it is not empty), then each group line becomes a new
// Group with its Actions. Invalid text, another version, or a group line that cannot be read
// change nothing. decimalSeparator is the reading machine's.
ImportStatus ImportExportText(TSettingsIO_User& configuration, std::string_view pasted,
                              char decimalSeparator);

// The message shown for a result; empty for NoGroups, which shows nothing.
std::string_view ImportMessage(ImportStatus status);

}  // namespace quill
