// quillane-cli run against the practice target on XWayland, under the compositor that
// scripts/with-wayland.sh started (QUILLANE_COMPOSITOR names it).

#include <gtest/gtest.h>  // first: Xlib's None macro breaks gtest's headers
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "child_process.h"
#include "cli_test_files.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quill::testing {
namespace {

struct LoggedInput {
    std::string event;
    bool down = false;
    std::string keysym;
    int button = 0;
    int x = 0;
    int y = 0;
};

// The inputs in the practice target's --log file so far; a line still being written is left out.
std::vector<LoggedInput> LoggedInputs(const std::string& logFile) {
    std::vector<LoggedInput> inputs;
    std::istringstream lines(ReadFileText(logFile));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_object()) continue;
        inputs.push_back({entry.value("event", ""), entry.value("down", false), entry.value("keysym", ""),
                          entry.value("button", 0), entry.value("x", 0), entry.value("y", 0)});
    }
    return inputs;
}

long CountPresses(const std::string& logFile, const std::string& keysym) {
    return std::ranges::count_if(LoggedInputs(logFile), [&](const LoggedInput& input) {
        return input.event == "key" && input.down && input.keysym == keysym;
    });
}

class XWaylandRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* compositor = std::getenv("QUILLANE_COMPOSITOR");
        if (!compositor) GTEST_SKIP() << "runs only under scripts/with-wayland.sh";
        compositor_ = compositor;
    }

    // The practice target, ready; `geometry` keeps targets of one test apart.
    void StartTarget(const std::string& name, const std::string& geometry) {
        title_ = "Quillane XWayland " + name + " " + std::to_string(getpid());
        target_.emplace(std::vector<std::string>{QUILL_TARGET_PATH, "--title", title_, "--geometry", geometry,
                                                 "--log", log_});
        std::optional<std::string> line;
        while ((line = target_->ReadLine()) && !line->starts_with("ready")) {
        }
        ASSERT_TRUE(line) << target_->Err();
        window_ = std::stoul(line->substr(6), nullptr, 16);
    }

    // Sends a command to the practice target and waits until its window shows it.
    void Command(const std::string& commandLine) {
        target_->WriteInput(commandLine + "\n");
        const std::string ok = "ok " + commandLine.substr(0, commandLine.find(' '));
        std::optional<std::string> line;
        while ((line = target_->ReadLine()) && *line != ok) {
        }
        ASSERT_TRUE(line) << "no answer to " << commandLine << ": " << target_->Err();
    }

    void StartRun(nlohmann::json groups) {
        groups["SendToName"] = title_;
        ASSERT_EQ(RunCli({"create", configuration_}, groups.dump()).status, 0);
        ASSERT_EQ(RunCli({"create", settings_, "--settings"}, R"({"PlaySounds": false})").status, 0);
        run_.emplace(
            std::vector<std::string>{QUILL_CLI_PATH, "run", configuration_, "--settings", settings_},
            std::vector<EnvChange>{{"SDL_AUDIODRIVER", "dummy"}, {"XDG_CONFIG_HOME", dir_.path().string()}});
    }

    // Waits for a logged input; reading the target's output meanwhile keeps its pipe from filling.
    template <typename Predicate>
    bool WaitFor(Predicate seen) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!seen()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            target_->ReadLine(20);
        }
        return true;
    }
    bool WaitForPress(const std::string& keysym) {
        return WaitFor([&] { return CountPresses(log_, keysym) > 0; });
    }

    // Moves the pointer over the target, as the user's hand does.
    void PointAtTarget() {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(display, window_, DefaultRootWindow(display), 20, 20, &x, &y, &child);
        XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
    }

    // Ends the run as a user does; the note about XWayland came once, and nothing is left held down.
    void EndRun() {
        run_->Signal(SIGTERM);
        EXPECT_EQ(run_->Finish(), 0) << run_->Err();
        const std::string& err = run_->Err();
        const std::string note = "\" is XWayland, the X11 display of a Wayland desktop.";
        EXPECT_NE(err.find(note), std::string::npos) << err;
        EXPECT_EQ(err.find(note), err.rfind(note)) << err;
        // On sway the run drives native windows too, and says how far.
        const std::string native = compositor_ == "sway"
                                       ? "Native Wayland windows get keys and mouse buttons by method 3 only"
                                       : "Native Wayland windows cannot be read or driven.";
        EXPECT_NE(err.find(native), std::string::npos) << err;

        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        char keys[32] = {};
        XQueryKeymap(display, keys);
        XCloseDisplay(display);
        EXPECT_TRUE(std::all_of(std::begin(keys), std::end(keys), [](char k) { return k == 0; }))
            << "a key or button is still down after the run";
        std::map<std::string, int> held;
        for (const LoggedInput& input : LoggedInputs(log_))
            if (input.event == "key") held[input.keysym] += input.down ? 1 : -1;
        for (const auto& [keysym, count] : held) EXPECT_EQ(count, 0) << keysym << " was left down";

        target_->CloseInput();
        EXPECT_EQ(target_->Finish(), 0);
    }

    std::string compositor_;
    TempFolder dir_;
    const std::string configuration_ = dir_.file("run.quillane");
    const std::string settings_ = dir_.file("quiet.face");
    const std::string log_ = dir_.file("target.jsonl");
    std::string title_;
    unsigned long window_ = 0;
    std::optional<ChildProcess> target_;
    std::optional<ChildProcess> run_;
};

// Method 1 posts to the window; method 3 goes through XTest to the window that has the focus.
TEST_F(XWaylandRun, AnIntervalGroupSendsByMethodsOneAndThree) {
    ASSERT_NO_FATAL_FAILURE(StartTarget("Interval", "400x200+40+40"));
    ASSERT_NO_FATAL_FAILURE(StartRun(nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoInterval", "Frequency": 150, "ID": "{5A0C1E10-0000-4000-8000-0000000000B1}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000B1}", "Keys": "F2", "SendMethod": 1, "Duration": 20},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000B1}", "Keys": "F3", "SendMethod": 3, "Duration": 20}]})")));
    EXPECT_TRUE(WaitFor([&] { return CountPresses(log_, "F2") >= 3 && CountPresses(log_, "F3") >= 3; }))
        << "F2 " << CountPresses(log_, "F2") << ", F3 " << CountPresses(log_, "F3") << "\n"
        << run_->Err();
    EndRun();
}

// The pixel is read from the target window itself: the root of a rootless XWayland has none. An
// interval Group after the trigger pixel proves that the pixel was tested before the colour came.
TEST_F(XWaylandRun, ATriggerPixelFiresOnlyAfterItsColourAppears) {
    ASSERT_NO_FATAL_FAILURE(StartTarget("Trigger", "400x200+40+40"));
    // Green 12EF9A (as a colour value, blue first: 0x9AEF12 = 10153746) at client (200, 120); a
    // second pixel searches the square of radius 2 around (198, 118), one capture per test.
    ASSERT_NO_FATAL_FAILURE(StartRun(nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoPelColor", "ID": "{5A0C1E10-0000-4000-8000-0000000000C1}",
             "ColorExpression": "0\u00040\u00040\u0004200\u0004120\u000410153746\u00040\u00040\u00040\u00040\u00040\u00040\u00040"},
            {"ActivateOn": "aoPelColor", "ID": "{5A0C1E10-0000-4000-8000-0000000000C2}",
             "ColorExpression": "0\u00040\u00040\u0004198\u0004118\u000410153746\u00040\u00040\u00040\u00040\u00040\u00040\u00042"},
            {"ActivateOn": "aoInterval", "Frequency": 100, "ID": "{5A0C1E10-0000-4000-8000-0000000000C3}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000C1}", "Keys": "F2", "SendMethod": 1},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000C2}", "Keys": "F4", "SendMethod": 1},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000C3}", "Keys": "F3", "SendMethod": 1}]})")));
    ASSERT_TRUE(WaitForPress("F3")) << run_->Err();
    EXPECT_EQ(CountPresses(log_, "F2"), 0) << "fired before the colour appeared";
    EXPECT_EQ(CountPresses(log_, "F4"), 0) << "fired before the colour appeared";

    ASSERT_NO_FATAL_FAILURE(Command("fill 200 120 1 1 12EF9A"));
    EXPECT_TRUE(WaitForPress("F2")) << run_->Err();
    EXPECT_TRUE(WaitForPress("F4")) << run_->Err();
    EndRun();
}

// An area scan finds the colour in the window's own pixels, and a click without a position of its
// own lands on the point found.
TEST_F(XWaylandRun, AnAreaScanClicksWhereItFindsTheColour) {
    ASSERT_NO_FATAL_FAILURE(StartTarget("Area Scan", "400x200+40+40"));
    // The whole client area, whatever size the compositor gave the window (sway tiles it).
    ASSERT_NO_FATAL_FAILURE(StartRun(nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoAreaScan", "ID": "{5A0C1E10-0000-4000-8000-0000000000D1}",
             "AreaScanData": "0.00000000;0.00000000;100.00000000;100.00000000;0;10153746;0;1;0;0;0;0;0;0;0"},
            {"ActivateOn": "aoInterval", "Frequency": 100, "ID": "{5A0C1E10-0000-4000-8000-0000000000D2}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000D1}", "Keys": "Left mouse button", "SendMethod": 1},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000D2}", "Keys": "F3", "SendMethod": 1}]})")));
    ASSERT_TRUE(WaitForPress("F3")) << run_->Err();
    // A click goes only where the pointer already is over the target, as the user's hand puts it.
    ASSERT_NO_FATAL_FAILURE(PointAtTarget());
    auto clicks = [&] {
        std::vector<LoggedInput> found;
        for (const LoggedInput& input : LoggedInputs(log_))
            if (input.event == "button" && input.down) found.push_back(input);
        return found;
    };
    EXPECT_TRUE(clicks().empty()) << "clicked before the colour appeared";

    ASSERT_NO_FATAL_FAILURE(Command("fill 230 140 10 10 12EF9A"));
    ASSERT_TRUE(WaitFor([&] { return !clicks().empty(); })) << run_->Err();
    const LoggedInput click = clicks().front();
    EXPECT_EQ(click.button, 1);
    EXPECT_EQ(click.x, 230);
    EXPECT_EQ(click.y, 140);
    EndRun();
}

}  // namespace
}  // namespace quill::testing
