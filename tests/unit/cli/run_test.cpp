// run: what fails before the display is opened, and one real run against the practice target.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "child_process.h"
#include "cli_test_files.h"

namespace quill::testing {
namespace {

constexpr const char* kUsageHint = "Run \"quillane-cli --help\" for the usage.\n";

struct ArgumentCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CliRunArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(CliRunArguments, AreRefusedWithTheUsageHint) {
    const CliResult result = RunCli(GetParam().args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillane-cli: " + std::string(GetParam().message) + "\n" + kUsageHint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRunArguments,
    ::testing::Values(
        ArgumentCase{"NoCommand", {}, "No command given."},
        ArgumentCase{"UnknownCommand", {"start", "a.quillane"}, "Unknown command \"start\"."},
        ArgumentCase{"NoFile", {"run"}, "run: expected FILE."},
        ArgumentCase{"TwoFiles", {"run", "a.quillane", "b.quillane"}, "run: expected FILE."},
        ArgumentCase{"SecondsMissing", {"run", "a.quillane", "--seconds"}, "run: --seconds needs a value."},
        ArgumentCase{"SecondsZero",
                     {"run", "a.quillane", "--seconds", "0"},
                     "run: --seconds needs a whole number of seconds from 1 to 2147483."},
        ArgumentCase{"SecondsNotANumber",
                     {"run", "a.quillane", "--seconds=1.5"},
                     "run: --seconds needs a whole number of seconds from 1 to 2147483."},
        ArgumentCase{"SecondsTwice",
                     {"run", "a.quillane", "--seconds", "1", "--seconds", "2"},
                     "run: --seconds is given twice."},
        ArgumentCase{
            "SettingsEmpty", {"run", "a.quillane", "--settings="}, "run: --settings needs a file name."},
        ArgumentCase{"OptionOfAnotherCommand",
                     {"run", "a.quillane", "--group", "x"},
                     "run: unknown option \"--group\"."},
        ArgumentCase{
            "FlagWithAValue", {"show", "a.quillane", "--settings=x"}, "show: --settings takes no value."},
        ArgumentCase{"ImportWithoutText", {"import", "a.quillane"}, "import: expected FILE TEXTFILE."}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A run whose settings come from a folder of the test's own, without or with a display.
class CliRun : public ::testing::Test {
protected:
    std::vector<EnvChange> noDisplay() const {
        return {{"DISPLAY", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"XDG_CONFIG_HOME", dir.path().string()}};
    }
    // No sound device is needed, and none prints its complaints into the messages under test.
    std::vector<EnvChange> withDisplay() const {
        return {{"SDL_AUDIODRIVER", "dummy"}, {"XDG_CONFIG_HOME", dir.path().string()}};
    }

    TempFolder dir;
    const std::string configuration = dir.file("run.quillane");
};

TEST_F(CliRun, AnEmptySendToIsReportedWithoutADisplay) {
    ASSERT_EQ(RunCli({"create", configuration}, R"({"Profiles": [{"ActivateOn": "aoAlways"}],
                                                    "KeySends": [{"Keys": "F1"}]})")
                  .status,
              0);
    const CliResult result = RunCli({"run", configuration}, {}, noDisplay());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Send To not set.\n");
}

TEST_F(CliRun, DamagedSettingsFileLeavesTheDefaultsInForce) {
    ASSERT_EQ(RunCli({"create", configuration}, "{}").status, 0);
    std::filesystem::create_directories(dir.path() / "quillane");
    const std::string settings = (dir.path() / "quillane" / "Quill.face").string();
    WriteFileText(settings, "not a settings file at all, but long enough to be read");

    const CliResult result = RunCli({"run", configuration}, {}, noDisplay());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Settings I/O: Load failed: " + settings +
                              "\n\"Invalid file format\"\nRunning with the default application settings.\n"
                              "Send To not set.\n");
}

TEST_F(CliRun, MissingFilesAreNamed) {
    const CliResult noConfiguration = RunCli({"run", configuration}, {}, noDisplay());
    EXPECT_EQ(noConfiguration.status, 1);
    EXPECT_EQ(noConfiguration.err, "File not found: \"" + configuration + "\"\n");

    ASSERT_EQ(RunCli({"create", configuration}, R"({"SendToName": "x"})").status, 0);
    const std::string settings = dir.file("absent.face");
    const CliResult noSettings = RunCli({"run", configuration, "--settings", settings}, {}, noDisplay());
    EXPECT_EQ(noSettings.status, 1);
    EXPECT_EQ(noSettings.err, "File not found: \"" + settings + "\"\n");
}

bool haveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && display[0];
}

TEST_F(CliRun, SendToWindowThatIsNotOpenIsReported) {
    if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
    ASSERT_EQ(RunCli({"create", configuration},
                     R"({"SendToName": "No window has this title 7f3a", "SendToInstNo": 3})")
                  .status,
              0);
    const CliResult result = RunCli({"run", configuration}, {}, withDisplay());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Send To \"No window has this title 7f3a\". Instance 3 not found.\n");
}

#ifdef QUILL_TARGET_PATH
// The example configuration plays the practice target: its first ready button is pressed and
// reported, and SIGTERM ends the run normally.
TEST_F(CliRun, TheExamplePlaysThePracticeTargetUntilSigterm) {
    if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
    // A title of its own, so that targets of tests running beside this one do not count.
    const std::string title = "Quillane CLI Practice " + std::to_string(getpid());
    ChildProcess target({QUILL_TARGET_PATH, "--title", title});
    std::optional<std::string> line;
    while ((line = target.ReadLine()) && !line->starts_with("ready")) {
    }
    ASSERT_TRUE(line) << target.Err();

    nlohmann::json example = nlohmann::json::parse(ReadFileText(QUILL_EXAMPLE_JSON));
    example["SendToName"] = title;
    ASSERT_EQ(RunCli({"create", configuration}, example.dump()).status, 0);
    const std::string settings = dir.file("quiet.face");
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": false})").status, 0);

    ChildProcess run({QUILL_CLI_PATH, "run", configuration, "--settings", settings}, withDisplay());
    const auto first = run.ReadLine();
    ASSERT_TRUE(first) << run.Err();
    EXPECT_EQ(*first, "1");
    while ((line = target.ReadLine()) && line->find(" key press 1 ") == std::string::npos) {
    }
    EXPECT_TRUE(line) << "the target never saw key 1";

    run.Signal(SIGTERM);
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_NE(run.Err().find("Stopped by SIGTERM."), std::string::npos) << run.Err();
    target.CloseInput();
    EXPECT_EQ(target.Finish(), 0);
}

// The key presses in the practice target's --log file so far; a line still being written is left out.
std::vector<std::string> KeyPresses(const std::string& logFile) {
    std::vector<std::string> keys;
    std::istringstream lines(ReadFileText(logFile));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.value("event", "") == "key" && entry.value("down", false))
            keys.push_back(entry.value("keysym", ""));
    }
    return keys;
}

// The target also lists every input on its output: reading that while waiting keeps the pipe
// from filling up and stopping the target.
bool WaitForKeyPress(ChildProcess& target, const std::string& logFile, const std::string& key) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::ranges::count(KeyPresses(logFile), key) == 0) {
        if (std::chrono::steady_clock::now() >= end) return false;
        target.ReadLine(20);
    }
    return true;
}

// Sends a command to the practice target and waits until the screen shows it.
void Command(ChildProcess& target, const std::string& commandLine) {
    target.WriteInput(commandLine + "\n");
    const std::string ok = "ok " + commandLine.substr(0, commandLine.find(' '));
    std::optional<std::string> line;
    while ((line = target.ReadLine()) && *line != ok) {
    }
    ASSERT_TRUE(line) << "no answer to " << commandLine << ": " << target.Err();
}

// An area-scan Group watching a rectangle of the target's client area fires its key once the
// colour shows inside the rectangle, and not while the same colour shows only outside it. An
// interval Group after it proves that the scan ran before the colour came: the engine tests the
// Groups in order, and the target logs the keys of one connection in the order they were sent.
TEST_F(CliRun, AnAreaScanGroupFiresOnlyOnceItsColourShowsInTheRectangle) {
    if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
    const std::string title = "Quillane CLI Area Scan " + std::to_string(getpid());
    const std::string log = dir.file("target.jsonl");
    // Away from where the other practice target stands, so that neither covers the other's pixels.
    ChildProcess target({QUILL_TARGET_PATH, "--title", title, "--geometry", "400x200+760+480", "--log", log});
    std::optional<std::string> line;
    while ((line = target.ReadLine()) && !line->starts_with("ready")) {
    }
    ASSERT_TRUE(line) << target.Err();
    // Orange (RGB FF8000; as a colour value, blue first, 0x0080FF = 33023) left of the rectangle,
    // which is client (100, 100)-(300, 180): 25 %, 50 %, 75 % and 90 % of 400 x 200.
    ASSERT_NO_FATAL_FAILURE(Command(target, "fill 20 120 20 20 FF8000"));

    nlohmann::json groups = nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoAreaScan", "ID": "{5A0C1E10-0000-4000-8000-0000000000A1}",
             "AreaScanData": "25.00000000;50.00000000;75.00000000;90.00000000;0;33023;0;1;0;0;0;0;0;0;0"},
            {"ActivateOn": "aoInterval", "Frequency": 100, "ID": "{5A0C1E10-0000-4000-8000-0000000000A2}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000A1}", "Keys": "F2", "SendMethod": 1},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000A2}", "Keys": "F3", "SendMethod": 1}]})");
    groups["SendToName"] = title;
    ASSERT_EQ(RunCli({"create", configuration}, groups.dump()).status, 0);
    const std::string settings = dir.file("quiet.face");
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": false})").status, 0);

    ChildProcess run({QUILL_CLI_PATH, "run", configuration, "--settings", settings}, withDisplay());
    ASSERT_TRUE(WaitForKeyPress(target, log, "F3")) << run.Err();
    EXPECT_EQ(std::ranges::count(KeyPresses(log), "F2"), 0) << "fired while the colour was outside";

    ASSERT_NO_FATAL_FAILURE(Command(target, "fill 200 140 10 10 FF8000"));
    EXPECT_TRUE(WaitForKeyPress(target, log, "F2")) << run.Err();

    run.Signal(SIGTERM);
    EXPECT_EQ(run.Finish(), 0) << run.Err();
    target.CloseInput();
    EXPECT_EQ(target.Finish(), 0);
}

// A Group whose trigger cannot be read ends the run with the engine's own words for it.
TEST_F(CliRun, AnEngineStopIsReportedWithTheEnginesReason) {
    if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
    const std::string title = "Quillane CLI Engine Stop " + std::to_string(getpid());
    ChildProcess target({QUILL_TARGET_PATH, "--title", title, "--geometry", "300x200+10+400"});
    std::optional<std::string> line;
    while ((line = target.ReadLine()) && !line->starts_with("ready")) {
    }
    ASSERT_TRUE(line) << target.Err();
    const std::string settings = dir.file("quiet.face");
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": false})").status, 0);

    const struct {
        const char* trigger;  // the Group's trigger fields
        const char* reason;
    } cases[] = {
        {R"("ColorExpression": "garbage")",
         "Invalid trigger pixel data: field 0 \"garbage\" is not an integer."},
        {R"("ColorExpressionManualUse": true, "ColorExpressionManual": "A+((")",
         "Bracket mismatch in expression A+(( at index 3."},
    };
    for (const auto& c : cases) {
        const std::string id = "{5A0C1E10-0000-4000-8000-0000000000C1}";
        const std::string json = R"({"SendToName": ")" + title + R"(", "Profiles": [{"ID": ")" + id +
                                 R"(", "ActivateOn": "aoPelColor", )" + c.trigger +
                                 R"(}], "KeySends": [{"ID": ")" + id +
                                 R"(", "Keys": "F1", "SendMethod": 1}]})";
        ASSERT_EQ(RunCli({"create", configuration}, json).status, 0) << c.trigger;
        const CliResult result =
            RunCli({"run", configuration, "--settings", settings, "--seconds", "30"}, {}, withDisplay());
        EXPECT_EQ(result.status, 1) << c.trigger;
        EXPECT_TRUE(result.err.ends_with("Sending stopped by the engine: " + std::string(c.reason) + "\n"))
            << result.err;
    }
    target.CloseInput();
    EXPECT_EQ(target.Finish(), 0);
}
#endif

}  // namespace
}  // namespace quill::testing
