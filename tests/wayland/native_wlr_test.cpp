// The native Wayland backend under the sway that scripts/with-wayland.sh started, against
// native windows of the tests' own (quill_native_window).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/unicode_text.h"
#include "native_window_process.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_keyboard.h"
#include "platform/wayland/wlr_screen.h"
#include "platform/wayland/wlr_toplevels.h"

namespace quill::testing {
namespace {

class NativeWlr : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UnderSway()) GTEST_SKIP() << kSwayOnly;
        connection = WaylandConnection::connect();
        ASSERT_NE(connection, nullptr) << "no connection to the compositor";
    }

    std::optional<WlrToplevels::Toplevel> listed(WlrToplevels& toplevels, const std::string& title) {
        for (auto& t : toplevels.snapshot())
            if (t.title == title) return t;
        return std::nullopt;
    }

    std::unique_ptr<WaylandConnection> connection;
};

TEST_F(NativeWlr, ListsNativeWindowsWithTheirStateUntilTheyClose) {
    auto toplevels = WlrToplevels::create(*connection);
    ASSERT_NE(toplevels, nullptr) << "sway offers no foreign toplevel list";
    const std::string firstTitle = "Quillane Native Ünïcode";
    NativeWindow first(firstTitle, "3366CC");
    ASSERT_TRUE(first.shown());
    ASSERT_TRUE(WaitUntil([&] {
        auto t = listed(*toplevels, firstTitle);
        return t && t->activated;
    }));
    const auto one = *listed(*toplevels, firstTitle);
    EXPECT_EQ(one.appId, "quillane-native-window");
    EXPECT_FALSE(one.minimised);
    EXPECT_TRUE(IsNativeWindow(one.id));
    EXPECT_EQ(toplevels->find("quillane NATIVE üNÏCODE", &SameTextIgnoringCase), one.id);
    EXPECT_EQ(toplevels->find("Quillane Native", &SameTextIgnoringCase), kNoWindow);

    // A newer window is numbered after the older one and takes the focus from it.
    NativeWindow second("Second native window", "000000");
    ASSERT_TRUE(second.shown());
    ASSERT_TRUE(WaitUntil([&] {
        auto t = listed(*toplevels, "Second native window");
        return t && t->activated && !listed(*toplevels, firstTitle)->activated;
    }));
    EXPECT_GT(listed(*toplevels, "Second native window")->id, one.id);

    // Activating the older one gives it the focus back.
    ASSERT_TRUE(toplevels->activate(one.id));
    ASSERT_TRUE(WaitUntil([&] {
        return listed(*toplevels, firstTitle)->activated &&
               !listed(*toplevels, "Second native window")->activated;
    }));

    first.close();
    ASSERT_TRUE(WaitUntil([&] { return !listed(*toplevels, firstTitle); }));
    EXPECT_EQ(toplevels->find(firstTitle, &SameTextIgnoringCase), kNoWindow);
    EXPECT_FALSE(toplevels->activate(one.id));
    EXPECT_TRUE(listed(*toplevels, "Second native window"));
}

TEST_F(NativeWlr, ReadsWhatTheNativeWindowShows) {
    auto screen = WlrScreen::create(*connection);
    ASSERT_NE(screen, nullptr) << "sway offers no screencopy";
    const Size size = screen->screenSize();
    ASSERT_GT(size.width, 0);
    // sway tiles a lone window over the whole output: its middle is the window's.
    const Point middle{size.width / 2, size.height / 2};
    NativeWindow window("Painted native window", "3366CC");
    ASSERT_TRUE(window.shown());
    ASSERT_TRUE(WaitUntil([&] { return screen->pixel(middle) == 0xCC6633u; }))
        << std::hex << screen->pixel(middle);
    window.paint("C03020");
    ASSERT_TRUE(WaitUntil([&] { return screen->pixel(middle) == 0x2030C0u; }))
        << std::hex << screen->pixel(middle);

    Image image;
    screen->capture({middle.x - 2, middle.y - 1, middle.x + 2, middle.y + 2}, image);
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 3);
    for (Rgb p : image.pixels) EXPECT_EQ(p, 0x2030C0u);
}

TEST_F(NativeWlr, PointsOffTheOutputReadAsUnreadable) {
    auto screen = WlrScreen::create(*connection);
    ASSERT_NE(screen, nullptr) << "sway offers no screencopy";
    const Size size = screen->screenSize();
    for (Point p : {Point{-1, 0}, Point{0, -1}, Point{size.width, 0}, Point{0, size.height}})
        EXPECT_EQ(screen->pixel(p), kUnreadablePixel) << p.x << "," << p.y;
    EXPECT_NE(screen->pixel({size.width - 1, size.height - 1}), kUnreadablePixel);

    // 2x2 rectangles over the output's corners: only the one point on the output is read, and
    // lands at its place in the image.
    struct Case {
        Rect rect;
        Point onOutput;
    };
    const int w = size.width, h = size.height;
    Image image;
    for (const Case& c : {Case{{-1, -1, 1, 1}, {1, 1}}, Case{{w - 1, -1, w + 1, 1}, {0, 1}},
                          Case{{-1, h - 1, 1, h + 1}, {1, 0}}, Case{{w - 1, h - 1, w + 1, h + 1}, {0, 0}}}) {
        screen->capture(c.rect, image);
        ASSERT_EQ(image.pixels.size(), 4u);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(image.at(x, y) != kUnreadablePixel, (Point{x, y} == c.onOutput))
                    << "rectangle at " << c.rect.left << "," << c.rect.top << ", point " << x << "," << y;
    }

    screen->capture({size.width + 5, 0, size.width + 8, 2}, image);
    EXPECT_EQ(image.pixels, std::vector<Rgb>(6, kUnreadablePixel));
}

// Evdev codes (linux/input-event-codes.h).
constexpr std::uint32_t kKeyA = 30;
constexpr std::uint32_t kKeyLeftShift = 42;

TEST_F(NativeWlr, KeysLandInTheFocusedNativeWindowWithTheirModifiers) {
    // Made before the window: the window takes its keyboard once the seat has one.
    auto keyboard = WlrKeyboard::create(*connection);
    ASSERT_NE(keyboard, nullptr) << "sway offers no virtual keyboard";
    auto toplevels = WlrToplevels::create(*connection);
    ASSERT_NE(toplevels, nullptr) << "sway offers no foreign toplevel list";
    NativeWindow window("Typed native window", "FFFFFF");
    ASSERT_TRUE(window.shown());
    ASSERT_TRUE(WaitUntil([&] {
        auto t = listed(*toplevels, "Typed native window");
        return t && t->activated;
    }));

    ASSERT_TRUE(keyboard->key(kKeyA, false));
    ASSERT_TRUE(keyboard->key(kKeyA, true));
    std::string line = window.nextLine();
    while (line.starts_with("modifiers")) line = window.nextLine();  // a neutral state on entering
    EXPECT_EQ(line, "key 30 down");
    EXPECT_EQ(window.nextLine(), "key 30 up");

    // Shift + A: the window learns Shift is held before the A, and released after.
    ASSERT_TRUE(keyboard->key(kKeyLeftShift, false));
    ASSERT_TRUE(keyboard->key(kKeyA, false));
    ASSERT_TRUE(keyboard->key(kKeyA, true));
    ASSERT_TRUE(keyboard->key(kKeyLeftShift, true));
    const std::vector<std::string> expected = {"key 42 down", "modifiers 1", "key 30 down",
                                               "key 30 up",   "key 42 up",   "modifiers 0"};
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) seen.push_back(window.nextLine());
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace quill::testing
