// Without an X server, and after losing one, the backend explains itself and keeps the process alive.

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_hotkeys.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_windows.h"
#include "private_x_server.h"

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

TEST(ConnectionTest, LosingTheServerLeavesEveryServiceHarmless) {
    PrivateXServer server;
    std::unique_ptr<x11::X11Desktop> desktop;
    for (int attempt = 0; attempt < 200 && !desktop; ++attempt) {
        try {
            desktop = std::make_unique<x11::X11Desktop>(server.display());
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

    server.kill();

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
