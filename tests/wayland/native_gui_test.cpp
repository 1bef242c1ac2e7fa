// The desktop program on sway, as a person uses it: its window is XWayland's, the Send To names a
// native Wayland window, and the start/stop hot key (a sway binding) starts and stops sending
// while the native window has the focus.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "cli_test_files.h"
#include "native_window_process.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_keyboard.h"

namespace quill::testing {
namespace {

constexpr unsigned kF3 = 61;
constexpr unsigned kF9 = 67;
constexpr int kVkF9 = 120;

TEST(NativeGui, TheStartStopHotKeySendsToTheNativeSendToWindow) {
    if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
    auto ipc = SwayIpc::connect();
    ASSERT_NE(ipc, nullptr);
    auto connection = WaylandConnection::connect();
    ASSERT_NE(connection, nullptr);
    auto keyboard = WlrKeyboard::create(*connection);
    ASSERT_NE(keyboard, nullptr);

    const std::string title = "Quillane Native GUI " + std::to_string(getpid());
    NativeWindow window(title, "000000");
    ASSERT_TRUE(window.shown());

    TempFolder dir;
    const std::string configuration = dir.file("gui.quillane");
    nlohmann::json groups = nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoInterval", "Frequency": 150, "ID": "{5A0C1E10-0000-4000-8000-0000000000C1}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000C1}", "Keys": "F3", "SendMethod": 3, "Duration": 20}]})");
    groups["SendToName"] = title;
    ASSERT_EQ(RunCli({"create", configuration}, groups.dump()).status, 0);
    const std::filesystem::path dataFolder = dir.path() / "quillane";
    std::filesystem::create_directories(dataFolder);
    std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
    ASSERT_EQ(RunCli({"create", (dataFolder / "Quill.face").string(), "--settings"},
                     R"({"PlaySounds": false, "SSKey": "F9"})")
                  .status,
              0);

    ChildProcess gui({QUILL_GUI_PATH, "-file=" + configuration},
                     {{"XDG_CONFIG_HOME", dir.path().string()},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"QT_QPA_PLATFORM", "xcb"}});  // the suite's offscreen platform shows no window
    // The program's window, XWayland's, shows and takes the focus; then the user clicks the
    // native window.
    ASSERT_TRUE(WaitUntil([&] {
        const auto views = ipc->views();
        return std::any_of(views.begin(), views.end(),
                           [](const SwayView& v) { return v.shell == "xwayland"; });
    })) << gui.Err();
    std::int64_t native = 0;
    for (const SwayView& v : ipc->views())
        if (v.title == title) native = v.conId;
    ASSERT_NE(native, 0);
    std::string error;
    ASSERT_TRUE(ipc->command("[con_id=" + std::to_string(native) + "] focus", error)) << error;

    std::vector<std::pair<unsigned, bool>> keys;  // (evdev code, down) as the window got them
    auto take = [&](int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            std::istringstream in(window.nextLine(20));
            std::string word, state;
            unsigned code = 0;
            if (in >> word >> code >> state && word == "key") keys.emplace_back(code, state == "down");
        }
    };
    auto presses = [&](unsigned code) {
        return std::count_if(keys.begin(), keys.end(),
                             [&](const auto& k) { return k.first == code && k.second; });
    };
    auto pressF9 = [&] {
        ASSERT_TRUE(keyboard->virtualKey(kVkF9, false));
        ASSERT_TRUE(keyboard->virtualKey(kVkF9, true));
    };
    // The hot key is bound once the program's window has shown: until then F9 reaches the window.
    for (int tries = 0; tries < 50; ++tries) {
        const long before = presses(kF9);
        pressF9();
        take(300);
        if (presses(kF9) == before) break;
    }
    take(1000);
    ASSERT_GE(presses(kF3), 2) << "the hot key did not start sending\n" << gui.Err();

    // Stopped by the same key: nothing more comes.
    pressF9();
    take(300);
    const long sent = presses(kF3);
    take(600);
    EXPECT_EQ(presses(kF3), sent) << "sending went on after the hot key stopped it";

    gui.Signal(SIGTERM);
    EXPECT_EQ(gui.Finish(), 0) << gui.Err();
    EXPECT_NE(gui.Err().find("Native Wayland windows get keys and mouse buttons by method 3 only"),
              std::string::npos)
        << gui.Err();
    window.close();
}

}  // namespace
}  // namespace quill::testing
