#include "hotkeys/hot_key_text.h"

#include <optional>

#include "common/quill_error.h"
#include "common/text_fields.h"
#include "config/bool_text.h"

namespace quill {
namespace {

constexpr int kFieldCount = 11;

std::string flag(bool b) {
    return b ? "1" : "0";
}

std::string encodeRecord(const THotKeyData& h) {
    const std::string fields[kFieldCount] = {
        flag(h.isShift_), flag(h.isCtrl_), flag(h.isAlt_), h.hotKey_,          h.groupsOff_,  h.groupsExec_,
        h.groupsOn_,      flag(h.toggle_), h.playSound_,   h.togglePlaySound_, h.description_};
    std::string out;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) out += kHotKeyFieldSeparator;
        out += fields[i];
    }
    return out;
}

// Every field, empty ones included: n separators make n + 1 fields.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t end = text.find(separator);
        fields.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

struct HotKeyFields {
    std::string text[kFieldCount];
    bool flags[3];
    bool toggle;
};

// A Boolean field of the record'th hot key (from 1), named in the message when it is damaged.
bool booleanField(const HotKeyFields& fields, int record, int field) {
    if (const std::optional<bool> value = TryStrToBool(fields.text[field])) return *value;
    throw QuillError("Invalid status hot key data: hot key " + std::to_string(record) + ", field " +
                     std::to_string(field) + " \"" + fields.text[field] + "\" is not a Boolean value.");
}

}  // namespace

std::string EncodeHotKeyData(const THotKeyDataList& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += kHotKeyRecordSeparator;
        out += encodeRecord(*list[i]);
    }
    return out;
}

void DecodeHotKeyData(std::string_view text, THotKeyDataList& list) {
    if (text.empty()) return;
    // Read every record before creating any, so a malformed one adds nothing.
    std::vector<HotKeyFields> records;
    for (const std::string& record : splitAt(text, kHotKeyRecordSeparator)) {
        if (record.empty()) continue;
        HotKeyFields fields;
        const int number = static_cast<int>(records.size()) + 1;
        for (int f = 0; f < kFieldCount; ++f) fields.text[f] = ExtractField(f, record, kHotKeyFieldSeparator);
        for (int f = 0; f < 3; ++f) fields.flags[f] = booleanField(fields, number, f);
        fields.toggle = booleanField(fields, number, 7);
        records.push_back(std::move(fields));
    }
    for (auto& r : records) {
        list.push_back(std::make_unique<THotKeyData>(&list, std::move(r.text[10]), r.flags[0], r.flags[1],
                                                     r.flags[2], std::move(r.text[3]), std::move(r.text[4]),
                                                     std::move(r.text[5]), std::move(r.text[6]),
                                                     std::move(r.text[8]), std::move(r.text[9]), r.toggle));
    }
}

std::vector<std::string> SplitGroupIds(std::string_view groupIds) {
    if (groupIds.empty()) return {};
    return splitAt(groupIds, kGroupIdSeparator);
}

std::string JoinGroupIds(const std::vector<std::string>& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out += kGroupIdSeparator;
        out += ids[i];
    }
    return out;
}

}  // namespace quill
