// Without an X server, and after losing one, the backend explains itself and keeps the process alive.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_hotkeys.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_windows.h"

namespace quill::testing {
namespace {

TEST(ConnectionTest, NoDisplayGivesAMessageThatMentionsWayland) {
    try {
        x11::X11Desktop desktop(":987");
        FAIL() << "a display that does not exist opened";
    } catch (const std::runtime_error& e) {
        std::string text = e.what();
        EXPECT_NE(text.find(":987"), std::string::npos) << text;
        EXPECT_NE(text.find("Wayland"), std::string::npos) << text;
    }
}

// A server of this test's own, so that it can be taken away.
struct PrivateServer {
    pid_t pid = -1;
    std::string display;

    PrivateServer() {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x200x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Read up to the newline: closing the pipe before it arrives would end the server by SIGPIPE.
        display = ":";
        for (char c = 0; read(fds[0], &c, 1) == 1 && c != '\n';) display += c;
        close(fds[0]);
        if (display == ":") throw std::runtime_error("Xvfb did not start");
    }
    void stop() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~PrivateServer() { stop(); }
};

TEST(ConnectionTest, LosingTheServerLeavesEveryServiceHarmless) {
    PrivateServer server;
    std::unique_ptr<x11::X11Desktop> desktop;
    for (int attempt = 0; attempt < 200 && !desktop; ++attempt) {
        try {
            desktop = std::make_unique<x11::X11Desktop>(server.display);
        } catch (const std::runtime_error& e) {
            if (attempt == 199) ADD_FAILURE() << e.what();
            usleep(20000);  // the number comes a moment before the server accepts clients
        }
    }
    ASSERT_TRUE(desktop);
    struct Sink : HotKeySink {
        void hotKeyPressed(int) override {}
    } sink;
    std::string error;
    ASSERT_TRUE(desktop->hotKeys().registerHotKey(&sink, 1, kHotCtrl, 'A', error)) << error;
    desktop->input().inject({{InputRecord::Kind::Key, 'B', false, {}}});  // left held on purpose
    EXPECT_FALSE(desktop->connectionLost());

    server.stop();

    Platform p = desktop->platform();
    EXPECT_TRUE(p.windows.topLevelWindows().empty());
    EXPECT_EQ(p.windows.foregroundWindow(), kNoWindow);
    EXPECT_EQ(p.screen.pixel({1, 1}), kUnreadablePixel);
    Image image;
    p.screen.capture({0, 0, 100, 100}, image);
    EXPECT_EQ(image.pixels, std::vector<Rgb>(100 * 100, kUnreadablePixel));
    p.input.inject({{InputRecord::Kind::Key, 'C', false, {}}});
    p.input.postKey(0x200001, 'A', true, 0, true);
    EXPECT_FALSE(p.input.isKeyDown('B'));
    EXPECT_FALSE(p.hotKeys.registerHotKey(&sink, 2, kHotCtrl, 'B', error));
    p.hotKeys.dispatchPending();
    EXPECT_TRUE(desktop->connectionLost());
    EXPECT_NE(desktop->connectionLostMessage().find("lost"), std::string::npos);
    desktop.reset();  // releasing held keys and grabs must not touch the dead connection
}

}  // namespace
}  // namespace quill::testing
