// The desktop program itself under a window manager: a termination signal (a session logout)
// ends it as closing its window does, with sending stopped, no key held and the settings saved.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "platform/x11/x_error_trap.h"

extern char** environ;

namespace quill::testing {
namespace {

constexpr int kVkF5 = 116;
constexpr int kVkF9 = 120;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramSignalsTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        ASSERT_TRUE(raw->windowManagerRuns()) << "run these tests with with-xvfb.sh --openbox";
        char pattern[] = "/tmp/quillane-signals-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home_ = pattern;
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
        X11Fixture::TearDown();
    }

    void start(const std::vector<std::string>& arguments) {
        std::vector<std::string> args{QUILL_PROGRAM_PATH};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("XDG_CONFIG_HOME=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
                entry.rfind("SDL_AUDIODRIVER=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("XDG_CONFIG_HOME=" + home_);
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("SDL_AUDIODRIVER=dummy");
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    // The exit status once the program has ended; -1 when it is still running at the deadline.
    int waitForExit() {
        int status = 0;
        const bool ended = waitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
        if (!ended) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    bool keyDown(int virtualKey) {
        char keys[32] = {};
        XQueryKeymap(raw->get(), keys);
        const KeyCode code = XKeysymToKeycode(raw->get(), virtualKey == kVkF5 ? XK_F5 : XK_F9);
        return (keys[code / 8] >> (code % 8)) & 1;
    }

    WindowId programWindow() {
        for (WindowId w : windows().topLevelWindows()) {
            if (windows().title(w).rfind("quillane", 0) == 0) return w;
        }
        return kNoWindow;
    }

    std::string home_;
    pid_t pid_ = -1;
};

TEST_F(ProgramSignalsTest, TerminationStopsSendingReleasesTheKeysAndSavesTheSettings) {
    const std::string dataFolder = home_ + "/quillane";
    std::filesystem::create_directories(dataFolder);
    const std::string settingsFile = dataFolder + "/Quill.face";
    {
        TSettingsIO_Quillane settings;
        settings.SetSSKey("F9");
        settings.SetPlaySounds(false);
        ASSERT_TRUE(settings.SavedToFile(settingsFile, quill::build::kSettingsPassphrase));
    }
    const std::string configurationFile = home_ + "/hold.quillane";
    {
        // F5 held down by input synthesis for far longer than the test runs.
        TSettingsIO_User configuration;
        configuration.SetSendToName("Held");
        TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
        group.SetActivateOn(aoAlways);
        TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
        action.SetKeys("F5");
        action.SetSendMethod(3);
        action.SetDuration(600000);
        ConfigurationFile stored(configuration);
        ASSERT_TRUE(stored.SavedToFile(configurationFile, quill::build::kConfigPassphrase));
    }
    const std::string before = contents(settingsFile);

    TargetProcess target({"--title", "Held"});
    start({"-file=" + configurationFile});
    ASSERT_TRUE(waitUntil([&] { return programWindow() != kNoWindow; }));
    ASSERT_TRUE(bringToFront(target.window()));
    // The start/stop hot key is registered once the window has shown: until then this client may
    // grab it itself.
    const KeyCode f9 = XKeysymToKeycode(raw->get(), XK_F9);
    ASSERT_TRUE(waitUntil([&] {
        x11::ErrorTrap trap(raw->get());
        XGrabKey(raw->get(), f9, 0, raw->root(), False, GrabModeAsync, GrabModeAsync);
        if (trap.sync()) {
            XUngrabKey(raw->get(), f9, 0, raw->root());
            raw->sync();
            return false;
        }
        return true;
    }));
    input().inject({{InputRecord::Kind::Key, kVkF9, false, {}}, {InputRecord::Kind::Key, kVkF9, true, {}}});
    ASSERT_TRUE(waitUntil([&] { return keyDown(kVkF5); }));

    ASSERT_EQ(kill(pid_, SIGTERM), 0);
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_FALSE(keyDown(kVkF5));
    EXPECT_NE(contents(settingsFile), before);
}

// The settings hold the proxy password: a new settings file and its new folder are the user's alone.
TEST_F(ProgramSignalsTest, NewSettingsFileAndItsFolderArePrivate) {
    start({});
    ASSERT_TRUE(waitUntil([&] { return programWindow() != kNoWindow; }));
    ASSERT_EQ(kill(pid_, SIGTERM), 0);
    EXPECT_EQ(waitForExit(), 0);
    const std::filesystem::path folder = home_ + "/quillane";
    ASSERT_TRUE(std::filesystem::exists(folder / "Quill.face"));
    EXPECT_EQ(std::filesystem::status(folder / "Quill.face").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace quill::testing
