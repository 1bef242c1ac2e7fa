// Clicks from WlrPointer under the nested sway that scripts/with-wayland.sh --nested started:
// what the native window under the point receives (surface-local points, evdev buttons).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "native_window_process.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_pointer.h"
#include "platform/wayland/wlr_screen.h"

namespace quill::testing {
namespace {

class WlrPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderNestedSway()) GTEST_SKIP() << kNestedSwayOnly;
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr) << "no connection to the compositor";
        screen = WlrScreen::create(*connection);
        ASSERT_NE(screen, nullptr);
        pointer = WlrPointer::create(*connection, screen->screenSize());
        ASSERT_NE(pointer, nullptr) << "sway offers no virtual pointer";
        windows = NativeWindows::open();
        ASSERT_NE(windows, nullptr);
        window.emplace("Quillane pointer", "3366CC");
        ASSERT_TRUE(window->shown());
        ASSERT_TRUE(WaitUntil([&] {
            const TitledWindow front = windows->titledForegroundWindow();
            id = front.window;
            return front.title == "Quillane pointer";
        }));
        // Its place settles once sway has drawn its title bar: clicks before would miss.
        ASSERT_TRUE(WaitUntil([&] {
            const Rect r = *windows->clientRect(id);
            const Point corners[] = {{0, 0}, {r.right - 1, r.bottom - 1}};
            for (Point p : corners)
                if (screen->pixel(windows->clientToScreen(id, p)) != 0xCC6633u) return false;
            return true;
        }));
    }
    void TearDown() override {
        if (window) window->close();
    }

    // The pointer lines up to and with the next button line: the last point it was seen at,
    // then the button line.
    std::pair<std::string, std::string> nextButton() {
        std::string at;
        for (std::string line = window->nextLine(); !line.empty(); line = window->nextLine()) {
            if (line.starts_with("pointer button")) return {at, line};
            if (line.starts_with("pointer ")) at = line.substr(line.find(' ', 8) + 1);
        }
        return {at, "none"};
    }

    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrScreen> screen;
    std::unique_ptr<WlrPointer> pointer;
    std::unique_ptr<NativeWindows> windows;
    std::optional<NativeWindow> window;
    WindowId id = kNoWindow;
};

TEST_F(WlrPointerTest, EachButtonArrivesAtThePointItWasSentTo) {
    struct Case {
        int button;
        Point client;
        int evdev;
    };
    const Case cases[] = {
        {kLeftButton, {10, 20}, 272}, {kRightButton, {150, 90}, 273}, {kMiddleButton, {3, 200}, 274}};
    for (const Case& c : cases) {
        ASSERT_TRUE(pointer->moveTo(windows->clientToScreen(id, c.client)));
        ASSERT_TRUE(pointer->button(c.button, false));
        ASSERT_TRUE(pointer->button(c.button, true));
        const std::string at = std::to_string(c.client.x) + " " + std::to_string(c.client.y);
        const std::string code = std::to_string(c.evdev);
        EXPECT_EQ(nextButton(), std::make_pair(at, "pointer button " + code + " down")) << c.button;
        EXPECT_EQ(nextButton(), std::make_pair(std::string(), "pointer button " + code + " up")) << c.button;
    }
}

TEST_F(WlrPointerTest, ButtonsThePointerLacksAreRefusedAndSendNothing) {
    for (int lacking : {0, 3, 5, 65, -1}) EXPECT_FALSE(pointer->button(lacking, false)) << lacking;
    ASSERT_TRUE(pointer->moveTo(windows->clientToScreen(id, {7, 8})));
    ASSERT_TRUE(pointer->button(kLeftButton, false));
    ASSERT_TRUE(pointer->button(kLeftButton, true));
    EXPECT_EQ(nextButton(), std::make_pair(std::string("7 8"), std::string("pointer button 272 down")));
}

}  // namespace
}  // namespace quill::testing
