#include "config/export_text.h"

#include "common/crypto.h"
#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/text_fields.h"
#include "common/unicode_text.h"
#include "config/group_line.h"

namespace quill {
namespace {

constexpr std::size_t kBase64LineLength = 76;
constexpr char kHotKeyRecordSeparator = '\x05';

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t end = text.find(kExportLineSeparator);
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

bool isValidUtf8(std::string_view text) {
    return Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

// The digest line's 16 numbers, each reduced to its low byte; false when one is missing or
// not an integer.
bool readDigestLine(std::string_view line, crypto::Md5Digest& digest) {
    for (std::size_t i = 0; i < digest.size(); ++i) {
        auto value = TryStrToInt(ExtractField(static_cast<int>(i), line, kExportFieldSeparator));
        if (!value) return false;
        digest[i] = static_cast<std::uint8_t>(*value);
    }
    return true;
}

crypto::Md5Digest bodyDigest(std::string_view body) {
    const std::u16string wide = Utf8ToUtf16(body);
    // Historical rule: N bytes of the 2N-byte UTF-16LE form, so about half the body counts.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i / 2];
        bytes.push_back(static_cast<std::uint8_t>(i % 2 == 0 ? unit : unit >> 8));
    }
    return crypto::md5(bytes);
}

}  // namespace

std::string ExportDigestLine(std::string_view body) {
    const crypto::Md5Digest digest = bodyDigest(body);
    std::string line;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        if (i > 0) line += kExportFieldSeparator;
        line += std::to_string(digest[i]);
    }
    return line;
}

std::string BuildExportText(const TSettingsIO_User& configuration, const std::vector<std::string>& groupIds,
                            char decimalSeparator) {
    if (groupIds.empty()) return {};
    std::string body = std::to_string(kExportVersion);
    body += kExportLineSeparator;
    body += configuration.RandomizeGroups() ? "1" : "0";
    body += kExportFieldSeparator;
    body += configuration.DelayBetweenGroups() ? "1" : "0";
    body += kExportFieldSeparator;
    body += std::to_string(configuration.GroupDelay());
    body += kExportFieldSeparator;
    body += configuration.SecondaryHotKeys();
    for (const auto& id : groupIds) {
        body += kExportLineSeparator;
        body += AsString(configuration, id, decimalSeparator);
    }
    const std::string inner = body + kExportLineSeparator + ExportDigestLine(body);

    const std::string base64 =
        crypto::base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(inner.data()), inner.size()));
    std::string text;
    for (std::size_t at = 0; at < base64.size(); at += kBase64LineLength) {
        if (at > 0) text += "\r\n";
        text += base64.substr(at, kBase64LineLength);
    }
    return text;
}

ImportStatus ReadExportText(std::string_view pasted, ExportTextContent& result) {
    std::string base64;
    for (char c : pasted) {
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') base64 += c;
    }
    const auto decoded = crypto::base64Decode(base64);
    if (!decoded) return ImportStatus::Invalid;
    const std::string inner(decoded->begin(), decoded->end());
    if (!isValidUtf8(inner)) return ImportStatus::Invalid;

    const std::size_t lastSeparator = inner.rfind(kExportLineSeparator);
    const std::string_view digestLine = lastSeparator == std::string::npos
                                            ? std::string_view(inner)
                                            : std::string_view(inner).substr(lastSeparator + 1);
    crypto::Md5Digest stored{};
    if (digestLine.empty() || !readDigestLine(digestLine, stored)) return ImportStatus::Invalid;
    const std::string_view body = lastSeparator == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(inner).substr(0, lastSeparator);
    if (bodyDigest(body) != stored) return ImportStatus::Invalid;

    std::vector<std::string> lines;
    if (lastSeparator != std::string::npos) lines = splitLines(body);
    std::size_t next = 0;
    ExportTextContent content;
    if (!lines.empty()) {
        if (auto version = TryStrToInt(lines[0])) {
            if (*version < 0) return ImportStatus::Invalid;
            if (*version > kExportVersion) return ImportStatus::OtherVersion;
            content.version = *version;
            next = 1;
        }
    }
    if (content.version >= 4) {
        if (next >= lines.size()) return ImportStatus::Invalid;
        content.hasHotKeys = true;
        content.hotKeys = ExtractField(3, lines[next++], kExportFieldSeparator);
    }
    for (; next < lines.size(); ++next) {
        if (!lines[next].empty()) content.groupLines.push_back(std::move(lines[next]));
    }
    result = std::move(content);
    return result.groupLines.empty() ? ImportStatus::NoGroups : ImportStatus::Completed;
}

ImportStatus ImportExportText(TSettingsIO_User& configuration, std::string_view pasted,
                              char decimalSeparator) {
    ExportTextContent content;
    const ImportStatus status = ReadExportText(pasted, content);
    if (status == ImportStatus::Invalid || status == ImportStatus::OtherVersion) return status;

    // Read every Group before adding any, so a broken line changes nothing.
    std::vector<ImportedGroup> groups;
    try {
        for (const auto& line : content.groupLines)
            groups.push_back(ParseGroupLine(line, content.version, decimalSeparator));
    } catch (const QuillError&) {
        return ImportStatus::Invalid;
    }

    // Announced before anything changes: the owner stops a running engine there, which must
    // not read the lists while they grow.
    if (content.hasHotKeys || !groups.empty()) configuration.SetModified(true);
    if (content.hasHotKeys) {
        std::string hotKeys = configuration.SecondaryHotKeys();
        if (!hotKeys.empty()) hotKeys += kHotKeyRecordSeparator;
        hotKeys += content.hotKeys;
        configuration.SetSecondaryHotKeys(std::move(hotKeys));
        configuration.SetModified(true);
    }
    for (const auto& group : groups) AddImportedGroup(configuration, group);
    return status;
}

std::string_view ImportMessage(ImportStatus status) {
    switch (status) {
        case ImportStatus::Invalid:
            return kImportTextInvalid;
        case ImportStatus::OtherVersion:
            return kImportOtherVersion;
        case ImportStatus::Completed:
            return kImportCompleted;
        case ImportStatus::NoGroups:
            break;
    }
    return {};
}

}  // namespace quill
