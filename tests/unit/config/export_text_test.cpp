#include "config/export_text.h"

#include <gtest/gtest.h>

#include "common/crypto.h"
#include "config/group_line.h"

namespace quill {
namespace {

const char S = kExportFieldSeparator;
const char L = kExportLineSeparator;

std::string base64(std::string_view text) {
    return crypto::base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A pasted text holding this body and its digest line.
std::string pasted(const std::string& body) {
    return base64(body + L + ExportDigestLine(body));
}

std::string joinLines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& line : lines) {
        if (!out.empty()) out += L;
        out += line;
    }
    return out;
}

std::string groupLineV8(const std::string& description, const std::string& id) {
    std::string line = description;
    for (std::string_view f :
         {"0", "1", "1000", "0", "clBlack", "0", "0", "0", "0", "0", "1", "1", "1", "", ""}) {
        line += S;
        line += f;
    }
    return line + S + id + S + S + "0";
}

TEST(ExportDigest, CoversTheFirstNBytesOfTheUtf16Form) {
    // "8": its UTF-16LE form is 38 00; one byte counts.
    EXPECT_EQ(ExportDigestLine("8"),
              "201\x01"
              "240\x01"
              "248\x01"
              "149\x01"
              "251\x01"
              "152\x01"
              "171\x01"
              "145\x01"
              "89\x01"
              "245\x01"
              "31\x01"
              "208\x01"
              "41\x01"
              "126\x01"
              "35\x01"
              "109");
    EXPECT_EQ(ExportDigestLine(std::string("8") + L + "ab"),
              "80\x01"
              "204\x01"
              "85\x01"
              "67\x01"
              "168\x01"
              "172\x01"
              "221\x01"
              "148\x01"
              "127\x01"
              "52\x01"
              "241\x01"
              "76\x01"
              "224\x01"
              "233\x01"
              "204\x01"
              "63");
}

TEST(ExportText, BuildsVersionSettingsGroupsAndDigest) {
    TSettingsIO_User c;
    c.SetRandomizeGroups(true);
    c.SetGroupDelay(250);
    c.SetSecondaryHotKeys("hk");
    const std::string a = c.Profile(c.AddProfile(-1)).ID();
    const std::string b = c.Profile(c.AddProfile(-1)).ID();
    for (int i = 0; i < 6; ++i) c.AddKeySend(a, -1).SetComment(std::string(20, 'x'));

    EXPECT_EQ(BuildExportText(c, {}, '.'), "");
    const std::string text = BuildExportText(c, {a, b}, '.');
    std::string joined;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end != std::string::npos) {
            EXPECT_EQ(line.size(), 76u);
        }
        EXPECT_LE(line.size(), 76u);
        joined += line;
        at = end == std::string::npos ? text.size() : end + 2;
    }
    const std::string body = joinLines(
        {"8", std::string("1") + S + "0" + S + "250" + S + "hk", AsString(c, a, '.'), AsString(c, b, '.')});
    EXPECT_EQ(joined, base64(body + L + ExportDigestLine(body)));
}

TEST(ExportText, ExportAndImportIntoTheSameConfigurationMakesCopies) {
    TSettingsIO_User c;
    const std::string a = c.Profile(c.AddProfile(-1)).ID();
    c.Profile(0).SetDescription("A");
    c.AddKeySend(a, -1).SetKeys("F1");
    c.SetSecondaryHotKeys(
        "0\x06"
        "0\x06"
        "0\x06"
        "F5\x06" +
        a +
        "\x06\x06\x06"
        "0\x06\x06\x06"
        "Off");
    const std::string text = BuildExportText(c, {a}, '.');

    EXPECT_EQ(ImportExportText(c, text, '.'), ImportStatus::Completed);
    ASSERT_EQ(c.Profiles().size(), 2u);
    const std::string copy = c.Profile(1).ID();
    EXPECT_NE(copy, a);
    EXPECT_EQ(c.Profile(1).Description(), "A");
    EXPECT_EQ(c.KeySendCount(copy), 1);
    // Both the existing hot key and its imported copy now name the copy.
    const std::string record =
        "0\x06"
        "0\x06"
        "0\x06"
        "F5\x06" +
        copy +
        "\x06\x06\x06"
        "0\x06\x06\x06"
        "Off";
    EXPECT_EQ(c.SecondaryHotKeys(), record + "\x05" + record);
    EXPECT_TRUE(c.Modified());
}

// The owner stops a running engine when told of an edit: the telling must come before the lists
// and the hot keys change, or the engine reads them while they grow.
TEST(ExportText, ImportAnnouncesItsEditBeforeChangingAnything) {
    TSettingsIO_User source;
    const std::string a = source.Profile(source.AddProfile(-1)).ID();
    source.AddKeySend(a, -1).SetKeys("F1");
    source.SetSecondaryHotKeys(
        "0\x06"
        "0\x06"
        "0\x06"
        "F5\x06" +
        a +
        "\x06\x06\x06"
        "0\x06\x06\x06"
        "Off");
    const std::string text = BuildExportText(source, {a}, '.');

    TSettingsIO_User target;
    std::vector<std::pair<std::size_t, std::string>> seenAtEachEdit;
    target.SetStopSendingHook(
        [&] { seenAtEachEdit.emplace_back(target.Profiles().size(), target.SecondaryHotKeys()); });
    ASSERT_EQ(ImportExportText(target, text, '.'), ImportStatus::Completed);

    ASSERT_FALSE(seenAtEachEdit.empty());
    EXPECT_EQ(seenAtEachEdit.front(), std::make_pair(std::size_t{0}, std::string()));
    EXPECT_EQ(target.Profiles().size(), 1u);
}

TEST(ExportText, ValidationAndVersions) {
    const std::string group = groupLineV8("G", "{old}");
    const std::string settings = std::string("0") + S + "0" + S + "100" + S + "hk";
    std::string tamperedDigest = pasted(joinLines({"8", settings, group}));
    tamperedDigest[2] = tamperedDigest[2] == 'A' ? 'B' : 'A';
    const std::string body = joinLines({"8", settings, group});
    std::string fifteen = ExportDigestLine(body);
    fifteen.resize(fifteen.rfind(S));
    // The same numbers with 256 added to each.
    std::string plus256;
    const std::string digest = ExportDigestLine(body) + S;
    for (std::size_t at = 0; at < digest.size(); at = digest.find(S, at) + 1) {
        if (!plus256.empty()) plus256 += S;
        plus256 += std::to_string(256 + std::stoi(digest.substr(at)));
    }

    const struct {
        const char* what;
        std::string text;
        ImportStatus status;
        std::size_t groups;
        std::string hotKeys;
    } table[] = {
        {"empty", "", ImportStatus::Invalid, 0, "mine"},
        {"not Base64", "!!!!", ImportStatus::Invalid, 0, "mine"},
        {"digest changed", tamperedDigest, ImportStatus::Invalid, 0, "mine"},
        {"digest line empty", base64(body + L), ImportStatus::Invalid, 0, "mine"},
        {"fifteen numbers", base64(body + L + fifteen), ImportStatus::Invalid, 0, "mine"},
        {"numbers reduced to a byte", base64(body + L + plus256), ImportStatus::Completed, 1, "mine\x05hk"},
        {"line breaks and blanks", " " + pasted(body).insert(8, "\r\n") + "\n", ImportStatus::Completed, 1,
         "mine\x05hk"},
        {"later version", pasted(joinLines({"9", settings, group})), ImportStatus::OtherVersion, 0, "mine"},
        {"negative version", pasted(joinLines({"-1", settings, group})), ImportStatus::Invalid, 0, "mine"},
        {"no settings line", pasted("8"), ImportStatus::Invalid, 0, "mine"},
        {"settings only", pasted(joinLines({"8", settings})), ImportStatus::NoGroups, 0, "mine\x05hk"},
        {"empty hot keys",
         pasted(joinLines({"8",
                           "0\x01"
                           "0\x01"
                           "1\x01",
                           group})),
         ImportStatus::Completed, 1, "mine\x05"},
        {"empty lines skipped", pasted(joinLines({"8", settings, "", group, "", group})),
         ImportStatus::Completed, 2, "mine\x05hk"},
        {"broken group", pasted(joinLines({"8", settings, group, "G" + std::string(1, S) + "x"})),
         ImportStatus::Invalid, 0, "mine"},
        {"version 0", pasted(std::string("V0") + S + "10" + S + "1" + S + "1"), ImportStatus::Completed, 1,
         "mine"},
        {"version 3",
         pasted(joinLines({"3",
                           "Three\x01"
                           "1\x01"
                           "2\x01"
                           "5\x01"
                           "0\x01"
                           "0\x01"
                           "0\x01"
                           "0\x01"
                           "0\x01"
                           "0\x01"
                           "1\x01"
                           "1\x01"
                           "e"})),
         ImportStatus::Completed, 1, "mine"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        TSettingsIO_User c;
        c.SetSecondaryHotKeys("mine");
        EXPECT_EQ(ImportExportText(c, row.text, '.'), row.status);
        EXPECT_EQ(c.Profiles().size(), row.groups);
        EXPECT_EQ(c.SecondaryHotKeys(), row.hotKeys);
    }
}

TEST(ExportText, DigestCoversOnlyTheFirstHalfOfTheBody) {
    TSettingsIO_User source;
    const std::string id = source.Profile(source.AddProfile(-1)).ID();
    source.AddKeySend(id, -1).SetComment("before");
    const std::string body =
        joinLines({"8", std::string("0") + S + "0" + S + "100" + S, AsString(source, id, '.')});
    std::string changed = body;
    changed.replace(changed.rfind("before"), 6, "after!");
    TSettingsIO_User c;
    EXPECT_EQ(ImportExportText(c, base64(changed + L + ExportDigestLine(body)), '.'),
              ImportStatus::Completed);
    EXPECT_EQ(c.KeySend(0).Comment(), "after!");
}

TEST(ExportText, VersionSixKeepsTheOldIdsInItsHotKeys) {
    const std::string line6 = std::string("G") + S + "0" + S + "1" + S + "1000" + S + "0" + S + "clBlack" +
                              S + "0" + S + "0" + S + "0" + S + "0" + S + "0" + S + "1" + S + "1" + S + "1" +
                              S + "" + S + "";
    TSettingsIO_User c;
    EXPECT_EQ(ImportExportText(c,
                               pasted(joinLines({"6",
                                                 "0\x01"
                                                 "0\x01"
                                                 "100\x01{old}",
                                                 line6})),
                               '.'),
              ImportStatus::Completed);
    EXPECT_EQ(c.SecondaryHotKeys(), "{old}");
}

TEST(ExportText, CommaTextCannotBeReadWithAPoint) {
    TSettingsIO_User source;
    const std::string id = source.Profile(source.AddProfile(-1)).ID();
    source.Profile(0).SetPelXClient(12.5);
    const std::string text = BuildExportText(source, {id}, ',');
    TSettingsIO_User point, comma;
    EXPECT_EQ(ImportExportText(point, text, '.'), ImportStatus::Invalid);
    EXPECT_EQ(ImportExportText(comma, text, ','), ImportStatus::Completed);
    EXPECT_EQ(comma.Profile(0).PelXClient(), 12.5);
}

TEST(ExportText, MessagesForEachResult) {
    EXPECT_EQ(ImportMessage(ImportStatus::Invalid), "The specified Import Text isn't valid.");
    EXPECT_EQ(ImportMessage(ImportStatus::OtherVersion), "Import data not for this version of Quillane.");
    EXPECT_EQ(ImportMessage(ImportStatus::Completed), "Import completed.");
    EXPECT_EQ(ImportMessage(ImportStatus::NoGroups), "");
}

}  // namespace
}  // namespace quill
