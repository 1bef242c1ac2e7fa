// run while its X server dies: the run ends promptly with its message, every time.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "child_process.h"
#include "cli_test_files.h"
#include "private_x_server.h"

namespace quill::testing {
namespace {

#ifdef QUILL_TARGET_PATH
constexpr int kTries = 50;

// A practice target on its own server, ready for input.
std::unique_ptr<ChildProcess> StartTarget(const PrivateXServer& server, const std::string& title) {
    auto target = std::make_unique<ChildProcess>(
        std::vector<std::string>{QUILL_TARGET_PATH, "--title", title, "--geometry", "200x100+10+10"},
        std::vector<EnvChange>{{"DISPLAY", server.display()}});
    std::optional<std::string> line;
    while ((line = target->ReadLine()) && !line->starts_with("ready")) {
    }
    if (!line) return nullptr;
    return target;
}

// The Xlib clean-up after the loss once hung for good (16 of 18 tries); each try kills the server
// while an interval Group sends F5 by XTest.
TEST(CliServerLoss, RunEndsWithItsMessageWhenTheXServerIsKilled) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "needs Xvfb";
    TempFolder dir;
    const std::string title = "Quillane Server Loss " + std::to_string(getpid());
    const std::string configuration = dir.file("c.quillane");
    const std::string settings = dir.file("f.face");
    ASSERT_EQ(RunCli({"create", configuration}, R"({"SendToName": ")" + title + R"(",
        "Profiles": [{"ActivateOn": "aoInterval", "Frequency": 5, "ID": "{A}"}],
        "KeySends": [{"ID": "{A}", "Keys": "F5", "SendMethod": 3, "Duration": 1}]})")
                  .status,
              0);
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": false})").status, 0);

    using Clock = std::chrono::steady_clock;
    Clock::duration slowest{};
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        SCOPED_TRACE("try " + std::to_string(attempt));
        PrivateXServer server;
        const auto target = StartTarget(server, title);
        ASSERT_TRUE(target);
        ChildProcess run({QUILL_CLI_PATH, "run", configuration, "--settings", settings},
                         {{"DISPLAY", server.display()}, {"SDL_AUDIODRIVER", "dummy"}});
        const auto sent = run.ReadLine();
        ASSERT_TRUE(sent) << run.Err();
        EXPECT_EQ(*sent, "F5");

        server.kill();
        const auto killed = Clock::now();
        // The guard is far above the second that a run takes at most, so that a loaded machine
        // does not fail the test; the slowest exit is reported below.
        const int status = run.Finish(10000);
        slowest = std::max(slowest, Clock::now() - killed);
        ASSERT_EQ(status, 1) << run.Err();
        EXPECT_NE(run.Err().find("lost the connection to the X server"), std::string::npos) << run.Err();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count();
    RecordProperty("slowest_exit_ms", std::to_string(ms));
    std::printf("slowest exit after the server was killed: %lld ms in %d tries\n", static_cast<long long>(ms),
                kTries);
}
#endif

}  // namespace
}  // namespace quill::testing
