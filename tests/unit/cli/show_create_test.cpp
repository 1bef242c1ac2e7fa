// show and create: JSON in, encrypted file out, and back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "child_process.h"
#include "cli_test_files.h"

namespace quill::testing {
namespace {

using Json = nlohmann::json;

TEST(CliShowCreate, AnEmptyObjectMakesAConfigurationWithEveryDefault) {
    TempFolder dir;
    const std::string file = dir.file("empty.quillane");
    ASSERT_EQ(RunCli({"create", file}, "{}").status, 0);

    const CliResult shown = RunCli({"show", file});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(Json::parse(shown.out), Json::parse(R"({
        "AllInstances": false, "DelayBetweenGroups": false, "DelayBetweenGroupsRandom": false,
        "GroupDelay": 100, "RandomizeGroups": false, "SecondaryHotKeys": "", "SendToInstNo": 1,
        "SendToName": "", "ThreadAttach": false, "Profiles": [], "KeySends": []})"));
    EXPECT_EQ(shown.err, "");
}

TEST(CliShowCreate, MissingGroupAndActionPropertiesTakeTheirClassDefaults) {
    TempFolder dir;
    const std::string file = dir.file("defaults.quillane");
    ASSERT_EQ(RunCli({"create", file}, R"({"Profiles": [{}], "KeySends": [{"Keys": "F1"}]})").status, 0);

    const Json shown = Json::parse(RunCli({"show", file}).out);
    const Json& group = shown["Profiles"][0];
    EXPECT_TRUE(
        std::regex_match(group["ID"].get<std::string>(),
                         std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})")));
    Json expectedGroup = Json::parse(R"({
        "ActivateOn": "aoPelColor", "Active": true, "AreaScanData": "", "ColorExpression": "",
        "ColorExpressionManual": "", "ColorExpressionManualUse": false, "Description": "", "Frequency": 1000,
        "Idle": 0, "Instant": true, "Interrupt": false, "PelColor": 0, "PelColorNOT": false, "PelXClient": 0.0,
        "PelXScreen": 0, "PelYClient": 0.0, "PelYScreen": 0, "StatusOffOn": 1})");
    expectedGroup["ID"] = group["ID"];
    EXPECT_EQ(group, expectedGroup);
    EXPECT_EQ(shown["KeySends"][0], Json::parse(R"({
        "Active": true, "Alt": false, "Comment": "", "Ctrl": false, "Delay": 0, "Duration": 100, "ID": "",
        "Keys": "F1", "PlaySound": "", "PreDelay": 0, "Raw": true, "SendMethod": 3, "Shift": false,
        "XCoordClient": 0.0, "XCoordScreen": -1, "YCoordClient": 0.0, "YCoordScreen": -1})"));
}

TEST(CliShowCreate, EveryValueSurvivesTheRoundTripThroughTheFile) {
    TempFolder dir;
    const std::string first = dir.file("first.quillane");
    const std::string second = dir.file("second.quillane");
    const Json input = Json::parse(R"({
        "AllInstances": true, "GroupDelay": 0, "RandomizeGroups": true,
        "SecondaryHotKeys": "0\u00061\u00060\u0006F5\u0006{G}\u0006\u0006\u00060\u0006\u0006\u0006Pause",
        "SendToName": "Ελληνικά – Grüße 日本 🎯", "SendToInstNo": 99,
        "Profiles": [{"ID": "{G}", "Description": "Über – Ωmega", "ActivateOn": "aoAreaScan",
                      "PelColor": 4278190095, "PelXClient": 12.345678901234, "Frequency": -5, "StatusOffOn": 0}],
        "KeySends": [{"ID": "{G}", "Keys": "ö", "Comment": "Привет", "SendMethod": 0, "Raw": false,
                      "YCoordClient": -0.125, "Delay": 2147483647}]})");
    ASSERT_EQ(RunCli({"create", first}, input.dump()).status, 0);

    const CliResult shown = RunCli({"show", first});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const Json output = Json::parse(shown.out);
    for (const auto& [key, value] : input.items()) {
        if (key != "Profiles" && key != "KeySends") {
            EXPECT_EQ(output[key], value) << key;
        }
    }
    const Json& group = output["Profiles"][0];
    EXPECT_EQ(group["Description"], "Über – Ωmega");
    EXPECT_EQ(group["ActivateOn"], "aoAreaScan");
    EXPECT_EQ(group["PelColor"], -16777201);  // a system colour, as the stored signed value
    EXPECT_EQ(group["PelXClient"], 12.345678901234);
    EXPECT_EQ(group["Frequency"], 0);  // through the property's writer
    const Json& action = output["KeySends"][0];
    EXPECT_EQ(action["Keys"], "ö");
    EXPECT_EQ(action["Comment"], "Привет");
    EXPECT_EQ(action["SendMethod"], 0);
    EXPECT_EQ(action["YCoordClient"], -0.125);
    EXPECT_EQ(action["Delay"], 2147483647);

    // What show prints, create takes back unchanged.
    ASSERT_EQ(RunCli({"create", second}, shown.out).status, 0);
    EXPECT_EQ(RunCli({"show", second}).out, shown.out);
}

TEST(CliShowCreate, ApplicationSettingsUseTheirOwnPassPhrase) {
    TempFolder dir;
    const std::string file = dir.file("Quill.face");
    ASSERT_EQ(RunCli({"create", file, "--settings"},
                     R"({"SSKey": "F12", "SSCtrl": true, "InternalDelay": -1, "MRU": "/a.quillane\u0001",
                         "SettingsFileName": "/b.quillane"})")
                  .status,
              0);

    const CliResult shown = RunCli({"show", file, "--settings"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const Json settings = Json::parse(shown.out);
    EXPECT_EQ(settings.size(), 60u);
    EXPECT_EQ(settings["SSKey"], "F12");
    EXPECT_EQ(settings["SSCtrl"], true);
    EXPECT_EQ(settings["InternalDelay"], 0);
    EXPECT_EQ(settings["PlaySounds"], true);
    // Stored as given: writing the file name does not rework the recent files here.
    EXPECT_EQ(settings["MRU"], "/a.quillane\u0001");
    EXPECT_EQ(settings["SettingsFileName"], "/b.quillane");

    const CliResult asConfiguration = RunCli({"show", file});
    EXPECT_EQ(asConfiguration.status, 1);
    EXPECT_TRUE(asConfiguration.err.starts_with("Settings I/O: Load failed: " + file + "\n"))
        << asConfiguration.err;
    EXPECT_EQ(asConfiguration.out, "");
}

TEST(CliShowCreate, AnotherPassPhraseIsNeededToReadTheFileAgain) {
    TempFolder dir;
    const std::string file = dir.file("secret.quillane");
    ASSERT_EQ(RunCli({"create", file, "--passphrase", "open sesame"}, R"({"SendToName": "x"})").status, 0);

    EXPECT_EQ(RunCli({"show", file}).status, 1);
    const CliResult shown = RunCli({"show", file, "--passphrase=open sesame"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(Json::parse(shown.out)["SendToName"], "x");
}

struct BadJsonCase {
    const char* name;
    std::string_view json;
    const char* message;
};

class CliCreateRejects : public ::testing::TestWithParam<BadJsonCase> {};

TEST_P(CliCreateRejects, WithAMessageAndLeavesTheFileAsItWas) {
    TempFolder dir;
    const std::string file = dir.file("kept.quillane");
    ASSERT_EQ(RunCli({"create", file}, R"({"SendToName": "kept"})").status, 0);
    const std::string before = ReadFileText(file);

    const CliResult result = RunCli({"create", file}, GetParam().json);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, std::string(GetParam().message) + "\n");
    EXPECT_EQ(ReadFileText(file), before);

    const std::string absent = dir.file("absent.quillane");
    EXPECT_EQ(RunCli({"create", absent}, GetParam().json).status, 1);
    EXPECT_FALSE(std::filesystem::exists(absent));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliCreateRejects,
    ::testing::Values(
        BadJsonCase{
            "NotJson", "{\"GroupDelay\": ",
            "Invalid JSON: parse error at line 1, column 16: syntax error while parsing value - unexpected "
            "end of input; expected '[', '{', or a literal"},
        BadJsonCase{"NotAnObject", "[1, 2]", "Invalid JSON: the top level must be an object."},
        BadJsonCase{"UnknownKey", R"({"GroupDelay": 5, "Colour": 1})",
                    "Invalid JSON: the configuration has no property \"Colour\"."},
        BadJsonCase{"WrongCase", R"({"groupdelay": 5})",
                    "Invalid JSON: the configuration has no property \"groupdelay\"."},
        BadJsonCase{"TextForInteger", R"({"GroupDelay": "5"})",
                    "Invalid JSON: GroupDelay must be a whole number from -2147483648 to 2147483647."},
        BadJsonCase{"RealForInteger", R"({"GroupDelay": 1.5})",
                    "Invalid JSON: GroupDelay must be a whole number from -2147483648 to 2147483647."},
        BadJsonCase{"IntegerTooLarge", R"({"SendToInstNo": 2147483648})",
                    "Invalid JSON: SendToInstNo must be a whole number from -2147483648 to 2147483647."},
        BadJsonCase{"NumberForBoolean", R"({"ThreadAttach": 1})",
                    "Invalid JSON: ThreadAttach must be true or false."},
        BadJsonCase{"ListNotArray", R"({"Profiles": {}})",
                    "Invalid JSON: Profiles must be an array of objects."},
        BadJsonCase{"GroupNotObject", R"({"Profiles": [3]})", "Invalid JSON: Profiles[0] must be an object."},
        BadJsonCase{
            "UnknownEnumeration", R"({"Profiles": [{}, {"ActivateOn": "aoNever"}]})",
            "Invalid JSON: Profiles[1].ActivateOn must be one of aoInterval, aoPelColor, aoAlways, aoIdle, "
            "aoAreaScan."},
        BadJsonCase{
            "ColourTooLarge", R"({"Profiles": [{"PelColor": 4294967296}]})",
            "Invalid JSON: Profiles[0].PelColor must be a colour as a whole number from -2147483648 to "
            "4294967295."},
        BadJsonCase{"RepeatedGroupId", R"({"Profiles": [{"ID": "a"}, {"ID": "a"}]})",
                    "Invalid JSON: Profiles[1].ID repeats the ID of an earlier Group."},
        BadJsonCase{"ActionKeyOfAGroup", R"({"KeySends": [{"Frequency": 5}]})",
                    "Invalid JSON: KeySends[0] has no property \"Frequency\"."},
        BadJsonCase{"NullText", R"({"KeySends": [{"Keys": null}]})",
                    "Invalid JSON: KeySends[0].Keys must be a text."},
        BadJsonCase{"DataAfterANulByte",
                    std::string_view(R"({"SendToName":"x"})"
                                     "\0"
                                     R"({"GroupDelay": 1})",
                                     36),
                    "Invalid JSON: a NUL byte at byte 19."},
        BadJsonCase{"DataAfterTheValue", R"({"SendToName":"x"} {})",
                    "Invalid JSON: parse error at line 1, column 20: syntax error while parsing value - "
                    "unexpected '{'; expected end of input"},
        BadJsonCase{"NumberTooLarge", R"({"GroupDelay": 1e400})",
                    "Invalid JSON: number overflow parsing '1e400'"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct DamagedCase {
    const char* name;
    // Changes the good file; returns what the reason line should say, or empty for "any".
    std::string (*damage)(const std::string& file);
};

class CliShowOfADamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(CliShowOfADamagedFile, FailsWithTheLoadMessage) {
    TempFolder dir;
    const std::string file = dir.file("damaged.quillane");
    ASSERT_EQ(RunCli({"create", file}, R"({"SendToName": "a target", "Profiles": [{}, {}]})").status, 0);
    const std::string reason = GetParam().damage(file);

    const CliResult result = RunCli({"show", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    const std::string prefix = "Settings I/O: Load failed: " + file + "\n\"";
    EXPECT_TRUE(result.err.starts_with(prefix)) << result.err;
    if (!reason.empty()) {
        EXPECT_EQ(result.err, prefix + reason + "\"\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliShowOfADamagedFile,
                         ::testing::Values(DamagedCase{"OneByteChanged",
                                                       [](const std::string& file) {
                                                           std::string bytes = ReadFileText(file);
                                                           bytes[bytes.size() / 2] = static_cast<char>(
                                                               bytes[bytes.size() / 2] ^ 0x5A);
                                                           WriteFileText(file, bytes);
                                                           return std::string();
                                                       }},
                                           DamagedCase{"Truncated",
                                                       [](const std::string& file) {
                                                           WriteFileText(file,
                                                                         ReadFileText(file).substr(0, 20));
                                                           return std::string("Invalid file format");
                                                       }},
                                           DamagedCase{"Empty",
                                                       [](const std::string& file) {
                                                           WriteFileText(file, "");
                                                           return std::string("Invalid file format");
                                                       }}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(CliShowCreate, MissingFileIsNamed) {
    TempFolder dir;
    const std::string file = dir.file("nowhere.quillane");
    const CliResult result = RunCli({"show", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "File not found: \"" + file + "\"\n");
}

}  // namespace
}  // namespace quill::testing
