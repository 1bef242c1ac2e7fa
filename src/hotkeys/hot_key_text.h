#pragma once

// The text form of a configuration's status hot keys (SecondaryHotKeys): records joined by
// U+0005, each of 11 fields joined by U+0006 (Shift, Ctrl, Alt, key, Groups off, Groups
// executed, Groups on, Toggle, sound, toggle sound, description). No quoting: texts holding
// U+0005 to U+0007 cannot be stored.

#include <string>
#include <string_view>
#include <vector>

#include "hotkeys/hot_key_data.h"

namespace quill {

constexpr char kHotKeyRecordSeparator = '\x05';
constexpr char kHotKeyFieldSeparator = '\x06';
constexpr char kGroupIdSeparator = '\x07';

std::string EncodeHotKeyData(const THotKeyDataList& list);

// Appends one new record per non-empty record of text (each created with list as its list,
// so the sound files are loaded). A Boolean field that is neither a number nor True/False
// throws QuillError, naming the hot key and the field, and appends nothing.
void DecodeHotKeyData(std::string_view text, THotKeyDataList& list);

// A group-ID list as IDs and back; the empty text is the empty list.
std::vector<std::string> SplitGroupIds(std::string_view groupIds);
std::string JoinGroupIds(const std::vector<std::string>& ids);

}  // namespace quill
