// quillane-cli run against a native Wayland window, under the sway that scripts/with-wayland.sh
// started: the Send To names the window by its title, method 3 types into it through the
// compositor's virtual keyboard, and a trigger pixel is read through the compositor's screen copy.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_test_files.h"
#include "native_window_process.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_keyboard.h"

namespace quill::testing {
namespace {

// Evdev codes of the keys the configurations press.
constexpr unsigned kF2 = 60;
constexpr unsigned kF3 = 61;
constexpr unsigned kF4 = 62;

struct KeyLine {
    unsigned code = 0;
    bool down = false;
    long long us = 0;
};

class NativeRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        title_ = "Quillane Native Run " + std::to_string(getpid());
        window_.emplace(title_, "000000", true);
        ASSERT_TRUE(window_->shown());
    }

    void StartRun(nlohmann::json groups, const std::string& settings = R"({"PlaySounds": false})") {
        groups["SendToName"] = title_;
        ASSERT_EQ(RunCli({"create", configuration_}, groups.dump()).status, 0);
        ASSERT_EQ(RunCli({"create", settings_, "--settings"}, settings).status, 0);
        run_.emplace(
            std::vector<std::string>{QUILL_CLI_PATH, "run", configuration_, "--settings", settings_},
            std::vector<EnvChange>{{"SDL_AUDIODRIVER", "dummy"}, {"XDG_CONFIG_HOME", dir_.path().string()}});
    }

    // Takes the window's lines until `done` holds for the keys seen so far (false after a guard
    // against a hang); the repaint lines' times land in `painted`.
    bool Collect(const std::function<bool(const std::vector<KeyLine>&)>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done(keys_)) {
            if (std::chrono::steady_clock::now() >= end) return false;
            Take(window_->nextLine(50));
        }
        return true;
    }
    // Takes whatever lines come within `ms`.
    void Drain(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) Take(window_->nextLine(10));
    }
    void Take(const std::string& line) {
        std::istringstream in(line);
        std::string word, state;
        in >> word;
        if (word == "painted") {
            in >> painted_;
        } else if (word == "key") {
            KeyLine key;
            in >> key.code >> state >> key.us;
            key.down = state == "down";
            keys_.push_back(key);
        }
    }
    long Presses(unsigned code) const {
        return std::count_if(keys_.begin(), keys_.end(),
                             [&](const KeyLine& k) { return k.down && k.code == code; });
    }

    // Ends the run as a user does: it said once what native windows allow, and left nothing down.
    void EndRun() {
        run_->Signal(SIGTERM);
        EXPECT_EQ(run_->Finish(), 0) << run_->Err();
        const std::string& err = run_->Err();
        const std::string note = "Native Wayland windows get keys and mouse buttons by method 3 only";
        EXPECT_NE(err.find(note), std::string::npos) << err;
        EXPECT_EQ(err.find(note), err.rfind(note)) << err;
        Drain(100);
        for (unsigned code : {kF2, kF3, kF4}) {
            long held = 0;
            for (const KeyLine& k : keys_)
                if (k.code == code) held += k.down ? 1 : -1;
            EXPECT_EQ(held, 0) << "key " << code << " was left down";
        }
    }

    TempFolder dir_;
    const std::string configuration_ = dir_.file("run.quillane");
    const std::string settings_ = dir_.file("quiet.face");
    std::string title_;
    std::optional<NativeWindow> window_;
    std::optional<ChildProcess> run_;
    std::vector<KeyLine> keys_;
    long long painted_ = 0;
};

// Method 3 types into the native window; method 1 cannot reach it and presses nothing.
TEST_F(NativeRun, AnIntervalGroupTypesByMethodThreeOnly) {
    ASSERT_NO_FATAL_FAILURE(StartRun(nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoInterval", "Frequency": 150, "ID": "{5A0C1E10-0000-4000-8000-0000000000E1}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000E1}", "Keys": "F4", "SendMethod": 1, "Duration": 20},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000E1}", "Keys": "F3", "SendMethod": 3, "Duration": 20}]})")));
    EXPECT_TRUE(Collect([&](const auto&) { return Presses(kF3) >= 3; })) << "F3 " << Presses(kF3) << "\n"
                                                                         << run_->Err();
    EXPECT_EQ(Presses(kF4), 0) << "a method 1 key reached a native window";
    EndRun();
}

// The start/stop hot key is sway's binding: it stops the run while the native window, which
// XWayland's key grabs never see, has the keyboard focus.
TEST_F(NativeRun, TheStartStopHotKeyStopsTheRunWhileANativeWindowHasTheFocus) {
    auto connection = WaylandConnection::connect();
    ASSERT_NE(connection, nullptr);
    auto keyboard = WlrKeyboard::create(*connection);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NO_FATAL_FAILURE(StartRun(nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoInterval", "Frequency": 150, "ID": "{5A0C1E10-0000-4000-8000-0000000000D1}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000D1}", "Keys": "F3", "SendMethod": 3, "Duration": 20}]})"),
                                     R"({"PlaySounds": false, "SSKey": "F9"})"));
    // Keys arriving show the run has started, with its hot key bound.
    ASSERT_TRUE(Collect([&](const auto&) { return Presses(kF3) >= 1; })) << run_->Err();
    constexpr int kVkF9 = 120;
    ASSERT_TRUE(keyboard->virtualKey(kVkF9, false));
    ASSERT_TRUE(keyboard->virtualKey(kVkF9, true));
    EXPECT_EQ(run_->Finish(20000), 0) << run_->Err();
    Drain(100);
    EXPECT_EQ(std::count_if(keys_.begin(), keys_.end(), [](const KeyLine& k) { return k.code == 67; }), 0)
        << "the bound F9 reached the window";
}

// The pixel is read through the compositor. An interval Group beside it proves that the pixel
// was tested before the colour came.
TEST_F(NativeRun, ATriggerPixelFiresOnlyAfterItsColourAppears) {
    // Green 12EF9A (as a colour value, blue first: 0x9AEF12 = 10153746) at client (200, 120). Short
    // Actions with no pause after them and no pause between passes, as the latency benchmark runs
    // the engine, so that the figures below show the desktop's part.
    ASSERT_NO_FATAL_FAILURE(StartRun(nlohmann::json::parse(R"({
        "Profiles": [
            {"ActivateOn": "aoPelColor", "ID": "{5A0C1E10-0000-4000-8000-0000000000F1}",
             "ColorExpression": "0\u00040\u00040\u0004200\u0004120\u000410153746\u00040\u00040\u00040\u00040\u00040\u00040\u00040"},
            {"ActivateOn": "aoInterval", "Frequency": 100, "ID": "{5A0C1E10-0000-4000-8000-0000000000F2}"}],
        "KeySends": [
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000F1}", "Keys": "F2", "SendMethod": 3, "Duration": 10, "Delay": 0},
            {"ID": "{5A0C1E10-0000-4000-8000-0000000000F2}", "Keys": "F3", "SendMethod": 3, "Duration": 10, "Delay": 0}]})"),
                                     R"({"PlaySounds": false, "InternalDelay": 0})"));
    ASSERT_TRUE(Collect([&](const auto&) { return Presses(kF3) >= 2; })) << run_->Err();
    EXPECT_EQ(Presses(kF2), 0) << "fired before the colour appeared";

    window_->paint("12EF9A");
    EXPECT_TRUE(Collect([&](const auto&) { return Presses(kF2) > 0; })) << run_->Err();

    // The reaction, many times over: from the repaint going out to the key arriving. Printed,
    // not asserted: speed is shown, never required.
    const int runs = 50;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        window_->paint("000000");
        Drain(200);  // keys of passes that still saw green
        const std::size_t before = keys_.size();
        window_->paint("12EF9A");
        const bool seen = Collect([&](const std::vector<KeyLine>& keys) {
            return std::any_of(keys.begin() + static_cast<long>(before), keys.end(),
                               [](const KeyLine& k) { return k.down && k.code == kF2; });
        });
        ASSERT_TRUE(seen) << "run " << i << "\n" << run_->Err();
        const auto key = std::find_if(keys_.begin() + static_cast<long>(before), keys_.end(),
                                      [](const KeyLine& k) { return k.down && k.code == kF2; });
        ms.push_back(static_cast<double>(key->us - painted_) / 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "colour change to key at the native window, %d runs: median %.1f ms, p99 %.1f ms (min %.1f, max "
        "%.1f)\n",
        runs, ms[ms.size() / 2], ms[(ms.size() * 99) / 100], ms.front(), ms.back());
    window_->paint("000000");
    EndRun();
}

}  // namespace
}  // namespace quill::testing
