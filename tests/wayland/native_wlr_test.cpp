// The native Wayland backend under the sway that scripts/with-wayland.sh started, against
// native windows of the tests' own (quill_native_window).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "child_process.h"
#include "common/unicode_text.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_toplevels.h"

namespace quill::testing {
namespace {

// A guard against a hang, not a speed requirement.
bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class NativeWindow {
public:
    NativeWindow(const std::string& title, const std::string& rrggbb)
        : process_({QUILL_NATIVE_WINDOW_PATH, title, rrggbb}) {}
    bool shown() { return process_.ReadLine() == "shown"; }
    void close() {
        process_.CloseInput();
        process_.Finish();
    }

private:
    ChildProcess process_;
};

class NativeWlr : public ::testing::Test {
protected:
    void SetUp() override {
        const char* compositor = std::getenv("QUILLANE_COMPOSITOR");
        if (compositor == nullptr || std::string(compositor) != "sway")
            GTEST_SKIP() << "runs only under scripts/with-wayland.sh sway";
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
    ASSERT_TRUE(waitFor([&] {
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
    ASSERT_TRUE(waitFor([&] {
        auto t = listed(*toplevels, "Second native window");
        return t && t->activated && !listed(*toplevels, firstTitle)->activated;
    }));
    EXPECT_GT(listed(*toplevels, "Second native window")->id, one.id);

    first.close();
    ASSERT_TRUE(waitFor([&] { return !listed(*toplevels, firstTitle); }));
    EXPECT_EQ(toplevels->find(firstTitle, &SameTextIgnoringCase), kNoWindow);
    EXPECT_TRUE(listed(*toplevels, "Second native window"));
}

}  // namespace
}  // namespace quill::testing
