// WlrScreen under the sway that scripts/with-wayland.sh started, when the compositor stops
// drawing. sway 1.7 cannot switch its only output off here ("output HEADLESS-1 disable" and
// "dpms off" answer success, but the output's commit fails and it goes on drawing, headless and
// nested alike), so the test stops sway itself: to a client the same frame that never comes.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <wayland-client.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "native_window_process.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_screen.h"

namespace quill::testing {
namespace {

class WlrScreenStopped : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr) << "no connection to the compositor";
        screen = WlrScreen::create(*connection);
        ASSERT_NE(screen, nullptr) << "sway offers no screencopy";
        ucred peer{};
        socklen_t size = sizeof peer;
        ASSERT_EQ(getsockopt(wl_display_get_fd(connection->display()), SOL_SOCKET, SO_PEERCRED, &peer, &size),
                  0);
        compositor_ = peer.pid;
    }
    void TearDown() override { resume(); }

    void stop() {
        ASSERT_EQ(kill(compositor_, SIGSTOP), 0) << "cannot stop the compositor";
        stopped_ = true;
    }
    void resume() {
        if (stopped_) kill(compositor_, SIGCONT);
        stopped_ = false;
    }

    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrScreen> screen;

private:
    pid_t compositor_ = 0;
    bool stopped_ = false;
};

TEST_F(WlrScreenStopped, ReadsEndUnreadableWhileNoFrameComesAndGoOnAfter) {
    auto window = StartNativeWindow("Quillane stopped compositor", "3366CC");
    ASSERT_NE(window, nullptr);
    const Point middle{screen->screenSize().width / 2, screen->screenSize().height / 2};
    ASSERT_TRUE(WaitUntil([&] { return screen->pixel(middle) == 0xCC6633u; }));

    stop();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(screen->pixel(middle), kUnreadablePixel);
    const auto took = std::chrono::steady_clock::now() - start;
    Image image;
    screen->capture({middle.x, middle.y, middle.x + 3, middle.y + 2}, image);
    EXPECT_EQ(image.pixels, std::vector<Rgb>(6, kUnreadablePixel));
    std::printf("a read while no frame comes ended after %.1f ms\n",
                std::chrono::duration<double, std::milli>(took).count());
    resume();

    // The withdrawn copies leave the connection in step: the next reads see the new colour.
    window->WriteInput("C03020\n");
    EXPECT_TRUE(WaitUntil([&] { return screen->pixel(middle) == 0x2030C0u; }));
    screen->capture({middle.x, middle.y, middle.x + 3, middle.y + 2}, image);
    EXPECT_EQ(image.pixels, std::vector<Rgb>(6, 0x2030C0u));
}

}  // namespace
}  // namespace quill::testing
