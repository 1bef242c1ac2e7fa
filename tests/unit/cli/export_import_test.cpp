// export and import: Groups carried from one configuration to another as export text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "cli_test_files.h"
#include "common/crypto.h"
#include "config/export_text.h"

namespace quill::testing {
namespace {

using Json = nlohmann::json;

constexpr const char* kSource = R"({
    "RandomizeGroups": true, "GroupDelay": 250,
    "SecondaryHotKeys": "0\u00061\u00060\u0006F5\u0006{HEAL}\u0006\u0006\u00060\u0006\u0006\u0006Pause heal",
    "Profiles": [
        {"ID": "{HEAL}", "Description": "Heal – Ωmega", "ActivateOn": "aoInterval", "Frequency": 1500,
         "PelXClient": 12.5, "ColorExpression": "0\u00040\u00040\u000410\u000420\u0004255"},
        {"ID": "{SECOND}", "Description": "Second", "Interrupt": true, "StatusOffOn": 0}],
    "KeySends": [
        {"ID": "{HEAL}", "Keys": "F1", "Shift": true, "PreDelay": 20, "Comment": "first"},
        {"ID": "{SECOND}", "Keys": "Left mouse button", "XCoordClient": 50.0, "XCoordScreen": 10},
        {"ID": "{HEAL}", "Keys": "2", "Comment": "zweite – Grüße", "SendMethod": 1}]})";

// The Actions of a Group in occurrence order, without the Group's ID.
Json actionsOf(const Json& configuration, const std::string& id) {
    Json actions = Json::array();
    for (Json action : configuration["KeySends"]) {
        if (action["ID"] != id) continue;
        action.erase("ID");
        actions.push_back(action);
    }
    return actions;
}

Json withoutId(Json object) {
    object.erase("ID");
    return object;
}

// An export text with the given body and its correct digest.
std::string exportTextOf(const std::string& body) {
    const std::string inner = body + '\x02' + ExportDigestLine(body);
    return crypto::base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(inner.data()), inner.size()));
}

class CliExportImport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RunCli({"create", source}, kSource).status, 0);
        ASSERT_EQ(RunCli({"create", target}, R"({"SecondaryHotKeys": "own"})").status, 0);
    }

    Json show(const std::string& file) {
        const CliResult shown = RunCli({"show", file});
        EXPECT_EQ(shown.status, 0) << shown.err;
        return Json::parse(shown.out);
    }

    TempFolder dir;
    const std::string source = dir.file("source.quillane");
    const std::string target = dir.file("target.quillane");
    const std::string text = dir.file("groups.txt");
};

TEST_F(CliExportImport, AllGroupsArriveWithTheirActionsAndHotKeys) {
    const CliResult exported = RunCli({"export", source});
    ASSERT_EQ(exported.status, 0) << exported.err;
    WriteFileText(text, exported.out);

    const CliResult imported = RunCli({"import", target, text});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Import completed.\n");

    const Json from = show(source);
    const Json to = show(target);
    ASSERT_EQ(to["Profiles"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Json& original = from["Profiles"][i];
        const Json& copy = to["Profiles"][i];
        EXPECT_NE(copy["ID"], original["ID"]);
        EXPECT_EQ(withoutId(copy), withoutId(original)) << i;
    }
    Json healActions = actionsOf(from, "{HEAL}");
    healActions[1]["SendMethod"] = 3;  // not carried: a new Action's own
    EXPECT_EQ(actionsOf(to, to["Profiles"][0]["ID"]), healActions);
    EXPECT_EQ(actionsOf(to, to["Profiles"][1]["ID"]), actionsOf(from, "{SECOND}"));
    // Appended to the configuration's own, naming the imported Group.
    EXPECT_EQ(to["SecondaryHotKeys"],
              "own\u0005"
              "0\u00061\u00060\u0006F5\u0006" +
                  to["Profiles"][0]["ID"].get<std::string>() +
                  "\u0006\u0006\u00060\u0006\u0006\u0006Pause heal");
}

TEST_F(CliExportImport, NamedGroupsOnlyAndTheTextFromStandardInput) {
    const CliResult exported = RunCli({"export", source, "--group", "{SECOND}"});
    ASSERT_EQ(exported.status, 0) << exported.err;

    const CliResult imported = RunCli({"import", target, "-"}, exported.out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    const Json to = show(target);
    ASSERT_EQ(to["Profiles"].size(), 1u);
    EXPECT_EQ(to["Profiles"][0]["Description"], "Second");
    EXPECT_EQ(actionsOf(to, to["Profiles"][0]["ID"]).size(), 1u);
}

TEST_F(CliExportImport, ExportNamesAGroupThatIsNotThere) {
    const CliResult exported = RunCli({"export", source, "--group", "{SECOND}", "--group", "{NONE}"});
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.out, "");
    EXPECT_EQ(exported.err, "No Group has the ID \"{NONE}\".\n");
}

TEST_F(CliExportImport, ConfigurationWithoutGroupsExportsNothing) {
    const CliResult exported = RunCli({"export", target});
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.out, "");
}

struct BadTextCase {
    const char* name;
    std::string (*text)(const std::string& good);
    const char* message;
};

class CliImportRejects : public CliExportImport, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(CliImportRejects, WithTheMessageAndLeavesTheFileAsItWas) {
    const CliResult exported = RunCli({"export", source});
    ASSERT_EQ(exported.status, 0);
    WriteFileText(text, GetParam().text(exported.out));
    const std::string before = ReadFileText(target);

    const CliResult imported = RunCli({"import", target, text});
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.out, "");
    EXPECT_EQ(imported.err, std::string(GetParam().message) + "\n");
    EXPECT_EQ(ReadFileText(target), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliImportRejects,
    ::testing::Values(BadTextCase{"NotBase64",
                                  [](const std::string&) {
                                      return std::string("this is not an export text!");
                                  },
                                  "The specified Import Text isn't valid."},
                      BadTextCase{"VersionChanged",
                                  [](const std::string& good) {
                                      std::string changed = good;
                                      changed[0] = changed[0] == 'O' ? 'N' : 'O';  // the version's first bits
                                      return changed;
                                  },
                                  "The specified Import Text isn't valid."},
                      BadTextCase{"LaterVersion",
                                  [](const std::string&) {
                                      return exportTextOf(
                                          "9\x02"
                                          "0\x01"
                                          "0\x01"
                                          "100\x01");
                                  },
                                  "Import data not for this version of Quillane."},
                      BadTextCase{"NoGroups",
                                  [](const std::string&) {
                                      return exportTextOf(
                                          "8\x02"
                                          "0\x01"
                                          "0\x01"
                                          "100\x01"
                                          "hk");
                                  },
                                  "The import text holds no Group; nothing was saved."},
                      BadTextCase{"Empty", [](const std::string&) { return std::string(); },
                                  "The specified Import Text isn't valid."}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(CliExportImport, ImportNamesAMissingTextFile) {
    const CliResult imported = RunCli({"import", target, dir.file("absent.txt")});
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, "File not found: \"" + dir.file("absent.txt") + "\"\n");
}

}  // namespace
}  // namespace quill::testing
