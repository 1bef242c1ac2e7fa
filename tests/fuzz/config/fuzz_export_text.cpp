// The import of pasted text and, behind its digest, the group-line reader of every version.
// What imports must export and import again unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/quill_error.h"
#include "common/unicode_text.h"
#include "config/export_text.h"
#include "config/group_line.h"

namespace {

std::vector<std::string> groupIds(const quill::TSettingsIO_User& c) {
    std::vector<std::string> ids;
    for (const auto& p : c.Profiles()) ids.push_back(p->ID());
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quill;
    if (size == 0) return 0;
    const int mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    TSettingsIO_User c;
    if (mode < 16) {
        ImportExportText(c, text, mode % 2 ? ',' : '.');
    } else {
        // Group lines reach the reader from a text already checked to be UTF-8 and split at
        // U+0002, which no field can carry.
        if (Utf16ToUtf8(Utf8ToUtf16(text)) != text || text.find('\x02') != std::string::npos) return 0;
        try {
            ImportGroupLine(c, text, mode % 9, mode % 2 ? ',' : '.');
        } catch (const QuillError&) {
            if (!c.Profiles().empty() || !c.KeySends().empty()) std::abort();
            return 0;
        }
    }
    if (c.Profiles().empty()) return 0;

    const auto ids = groupIds(c);
    TSettingsIO_User again;
    if (ImportExportText(again, BuildExportText(c, ids, '.'), '.') != ImportStatus::Completed) std::abort();
    const auto newIds = groupIds(again);
    if (newIds.size() != ids.size()) std::abort();
    // The same group lines, apart from the new IDs.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::string line = AsString(c, ids[i], '.');
        line.replace(line.find(ids[i]), ids[i].size(), newIds[i]);
        if (line != AsString(again, newIds[i], '.')) std::abort();
    }
    return 0;
}
