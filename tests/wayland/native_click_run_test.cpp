// quillane-cli run clicking a native Wayland window by method 3, under the nested sway of
// scripts/with-wayland.sh --nested: the click arrives at the Action's client point.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli_test_files.h"
#include "native_window_process.h"
#include "platform/wayland/sway_desktop.h"

namespace quill::testing {
namespace {

class SwayClickRun : public X11Fixture {
protected:
    void SetUp() override {
        if (!UnderNestedSway()) GTEST_SKIP() << kNestedSwayOnly;
        X11Fixture::SetUp();
        sway = SwayDesktop::open(desktop->platform());
        ASSERT_NE(sway, nullptr) << "sway did not answer with its protocols and IPC";
        title = "Quillane native click run " + std::to_string(getpid());
        native.emplace(title, "3366CC");
        ASSERT_TRUE(native->shown());
        Windows& windows = sway->platform().windows;
        ASSERT_TRUE(WaitUntil([&] {
            const TitledWindow front = windows.titledForegroundWindow();
            id = front.window;
            return front.title == title;
        }));
        ASSERT_TRUE(WaitUntil([&] {
            const Rect r = *windows.clientRect(id);
            const Point corners[] = {{0, 0}, {r.right - 1, r.bottom - 1}};
            for (Point p : corners)
                if (sway->platform().screen.pixel(windows.clientToScreen(id, p)) != 0xCC6633u) return false;
            return true;
        }));
    }
    void TearDown() override {
        if (run) {
            run->Signal(SIGTERM);
            run->Finish();
        }
        if (native) native->close();
        sway.reset();
        X11Fixture::TearDown();
    }

    TempFolder dir;
    std::unique_ptr<SwayDesktop> sway;
    std::string title;
    std::optional<NativeWindow> native;
    WindowId id = kNoWindow;
    std::optional<ChildProcess> run;
};

// A method 3 click checks that the pointer is over the Send To first. XWayland's pointer stands
// for it here: the user's own pointer over a native window is known to no X client.
TEST_F(SwayClickRun, AMethodThreeClickArrivesAtTheActionsClientPoint) {
    Windows& windows = sway->platform().windows;
    const Rect client = *windows.clientRect(id);
    desktop->input().setCursorPos(windows.clientToScreen(id, {client.right / 2, client.bottom / 2}));

    const std::string configuration = dir.file("click.quillane");
    const std::string settings = dir.file("quiet.face");
    nlohmann::json groups = nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoInterval", "Frequency": 300, "ID": "{5A0C1E10-0000-4000-8000-0000000000C7}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000C7}", "Keys": "Right mouse button", "SendMethod": 3,
             "XCoordClient": 25.0, "YCoordClient": 50.0, "XCoordScreen": 1, "YCoordScreen": 1, "Duration": 20}]})");
    groups["SendToName"] = title;
    ASSERT_EQ(RunCli({"create", configuration}, groups.dump()).status, 0);
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"PlaySounds": false})").status, 0);
    run.emplace(
        std::vector<std::string>{QUILL_CLI_PATH, "run", configuration, "--settings", settings},
        std::vector<EnvChange>{{"SDL_AUDIODRIVER", "dummy"}, {"XDG_CONFIG_HOME", dir.path().string()}});

    const std::string at = std::to_string(static_cast<int>(std::nearbyint(client.right * 0.25))) + " " +
                           std::to_string(static_cast<int>(std::nearbyint(client.bottom * 0.5)));
    // Halves round to even, as the engine rounds.
    std::string seen;
    for (std::string line = native->nextLine(); !line.empty(); line = native->nextLine()) {
        if (line == "pointer button 273 down") break;
        if (line.starts_with("pointer ")) seen = line.substr(line.find(' ', 8) + 1);
    }
    EXPECT_EQ(seen, at) << run->Err();
    EXPECT_EQ(native->nextLine(), "pointer button 273 up");
}

}  // namespace
}  // namespace quill::testing
