// A run killed with SIGKILL while it holds a key or button down: its watchdog releases it, by
// XTest for method 3 and by a posted release for method 1, and then ends.

#include <gtest/gtest.h>  // first: Xlib's None and Bool macros break its headers

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "child_process.h"
#include "cli_test_files.h"
#include "private_x_server.h"

namespace quill::testing {
namespace {

#ifdef QUILL_TARGET_PATH
// Generous, so that a loaded machine does not fail the test.
constexpr auto kPatience = std::chrono::seconds(20);

bool waitFor(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Reads the practice target's output up to its "ready" line; false when it ended before.
bool waitReady(ChildProcess& target) {
    std::optional<std::string> line;
    while ((line = target.ReadLine()) && !line->starts_with("ready")) {
    }
    return line.has_value();
}

// The processes that the given one started and that still run.
std::vector<pid_t> childrenOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; in >> child;) children.push_back(child);
    return children;
}

// Gone, or a zombie that nobody reaps in a container without an init.
bool processEnded(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

bool logHas(const std::string& logFile, const std::string& event, bool down) {
    std::istringstream lines(ReadFileText(logFile));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_object() || entry.value("event", "") != event || entry.value("down", !down) != down)
            continue;
        if (event == "button" || entry.value("keysym", "") == "F7") return true;
    }
    return false;
}

struct HeldCase {
    const char* name;
    const char* keySend;  // the Action, as JSON
    // Whether the key or button is down now, asked of the server or of the target's log.
    bool (*down)(Display* display, const std::string& logFile);
    bool (*up)(Display* display, const std::string& logFile);
};

bool keyDown(Display* d, KeySym keysym) {
    char keys[32] = {};
    XQueryKeymap(d, keys);
    const KeyCode code = XKeysymToKeycode(d, keysym);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

bool button1Down(Display* d) {
    Window root = None, child = None;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &x, &y, &wx, &wy, &mask);
    return (mask & Button1Mask) != 0;
}

class CliKeyWatchdog : public ::testing::TestWithParam<HeldCase> {};

TEST_P(CliKeyWatchdog, ReleasesWhatAKilledRunHeldDown) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "needs Xvfb";
    TempFolder dir;
    PrivateXServer server;
    Display* display = nullptr;
    ASSERT_TRUE(waitFor([&] { return (display = XOpenDisplay(server.display().c_str())) != nullptr; }));
    const std::unique_ptr<Display, int (*)(Display*)> closer(display, XCloseDisplay);

    const std::string title = "Quillane Watchdog " + std::to_string(getpid());
    const std::string log = dir.file("target.jsonl");
    ChildProcess target({QUILL_TARGET_PATH, "--title", title, "--geometry", "200x100+10+10", "--log", log},
                        {{"DISPLAY", server.display()}});
    ASSERT_TRUE(waitReady(target)) << target.Err();

    const std::string configuration = dir.file("c.quillane");
    const std::string settings = dir.file("f.face");
    // The Action holds its key for a minute: the kill comes while it is down.
    ASSERT_EQ(RunCli({"create", configuration}, R"({"SendToName": ")" + title + R"(",
        "Profiles": [{"ActivateOn": "aoInterval", "Frequency": 100, "ID": "{A}"}],
        "KeySends": [)" + std::string(GetParam().keySend) +
                                                    "]}")
                  .status,
              0);
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": false})").status, 0);

    ChildProcess run({QUILL_CLI_PATH, "run", configuration, "--settings", settings},
                     {{"DISPLAY", server.display()}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_TRUE(waitFor([&] {
        target.ReadLine(1);  // keeps the target's output from filling its pipe
        return GetParam().down(display, log);
    })) << run.Err();
    const std::vector<pid_t> helpers = childrenOf(run.Pid());
    ASSERT_EQ(helpers.size(), 1u) << "no watchdog beside the run";

    run.Signal(SIGKILL);
    EXPECT_EQ(run.Finish(), 128 + SIGKILL);

    EXPECT_TRUE(waitFor([&] {
        target.ReadLine(1);
        return GetParam().up(display, log);
    })) << "still down after the kill";
    EXPECT_TRUE(waitFor([&] { return processEnded(helpers[0]); })) << "the watchdog stayed";
    target.CloseInput();
    EXPECT_EQ(target.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, CliKeyWatchdog,
    ::testing::Values(
        HeldCase{"XTestKeyWithModifiers",
                 R"({"ID": "{A}", "Keys": "F7", "SendMethod": 3, "Shift": true, "Ctrl": true, "Alt": true,
                     "Duration": 60000})",
                 [](Display* d, const std::string&) {
                     return keyDown(d, XK_F7) && keyDown(d, XK_Shift_L) && keyDown(d, XK_Control_L);
                 },
                 [](Display* d, const std::string&) {
                     return !keyDown(d, XK_F7) && !keyDown(d, XK_Shift_L) && !keyDown(d, XK_Control_L) &&
                            !keyDown(d, XK_Alt_L);
                 }},
        HeldCase{"XTestButton",
                 R"({"ID": "{A}", "Keys": "Left mouse button", "SendMethod": 3, "XCoordClient": 50.0,
                     "YCoordClient": 50.0, "Duration": 60000})",
                 [](Display* d, const std::string&) { return button1Down(d); },
                 [](Display* d, const std::string&) { return !button1Down(d); }},
        HeldCase{"PostedKey", R"({"ID": "{A}", "Keys": "F7", "SendMethod": 1, "Duration": 60000})",
                 [](Display*, const std::string& log) { return logHas(log, "key", true); },
                 [](Display*, const std::string& log) { return logHas(log, "key", false); }},
        HeldCase{"PostedButton",
                 R"({"ID": "{A}", "Keys": "Left mouse button", "SendMethod": 1, "XCoordClient": 50.0,
                     "YCoordClient": 50.0, "Duration": 60000})",
                 [](Display*, const std::string& log) { return logHas(log, "button", true); },
                 [](Display*, const std::string& log) { return logHas(log, "button", false); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Every process of this test process's, those orphaned to it included.
std::vector<pid_t> ownChildren() {
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "children");
        for (pid_t child = 0; in >> child;) children.push_back(child);
    }
    return children;
}

// A run that ends leaves nothing behind where its parent does not reap orphans (a container
// without an init): its watchdog is reaped before it exits, and no session bus is started for
// its sound (SDL asks libdbus for one, and libdbus would start one where there is none).
TEST(CliRunEnd, LeavesNoChildAndStartsNoBus) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "needs Xvfb";
    TempFolder dir;
    PrivateXServer server;
    const std::string title = "Quillane Run End " + std::to_string(getpid());
    ChildProcess target({QUILL_TARGET_PATH, "--title", title, "--geometry", "200x100+10+10"},
                        {{"DISPLAY", server.display()}});
    ASSERT_TRUE(waitReady(target)) << target.Err();
    const std::string configuration = dir.file("c.quillane");
    const std::string settings = dir.file("f.face");
    ASSERT_EQ(RunCli({"create", configuration}, R"({"SendToName": ")" + title + R"(",
        "Profiles": [{"ActivateOn": "aoInterval", "Frequency": 100, "ID": "{A}"}],
        "KeySends": [{"ID": "{A}", "Keys": "F7", "SendMethod": 3}]})")
                  .status,
              0);
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": true})").status, 0);
    // Where the system has no dbus-launch, libdbus looks for one on the PATH: this one tells.
    const std::string bin = dir.file("bin");
    std::filesystem::create_directory(bin);
    const std::string launched = dir.file("dbus-launch-ran");
    {
        std::ofstream script(bin + "/dbus-launch");
        script << "#!/bin/sh\ntouch '" << launched << "'\nexit 1\n";
    }
    std::filesystem::permissions(bin + "/dbus-launch", std::filesystem::perms::owner_all);

    // Orphans of the run become this process's children, as they would be init's.
    const std::vector<pid_t> before = ownChildren();
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ChildProcess run({QUILL_CLI_PATH, "run", configuration, "--settings", settings, "--seconds", "1"},
                     {{"DISPLAY", server.display()},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                      {"PATH", bin + ":" + std::getenv("PATH")}});
    EXPECT_EQ(run.Finish(), 0) << run.Err();
    std::vector<pid_t> left = ownChildren();
    std::erase_if(left,
                  [&](pid_t pid) { return std::find(before.begin(), before.end(), pid) != before.end(); });
    for (pid_t pid : left) {
        std::ifstream name("/proc/" + std::to_string(pid) + "/comm");
        std::string comm;
        name >> comm;
        ADD_FAILURE() << "left behind: " << pid << " " << comm;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_FALSE(std::filesystem::exists(launched)) << "the run asked for a session bus to be started";
    target.CloseInput();
    EXPECT_EQ(target.Finish(), 0);
}

#endif

}  // namespace
}  // namespace quill::testing
