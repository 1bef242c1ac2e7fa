// Keys and clicks reaching the practice target by each sending method; built for a bare server and
// under openbox.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>

namespace quill::testing {
namespace {

enum class Method { Post, PostAndWait, Inject };

const char* methodName(Method m) {
    return m == Method::Post ? "Post" : m == Method::PostAndWait ? "PostAndWait" : "Inject";
}

bool isSet(const LogEntry& e, unsigned mask) {
    return (std::stoul(e.at("state")) & mask) != 0;
}

class InputFixture : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "640x360+20+20"});
        ASSERT_TRUE(bringToFront(target->window()));
    }
    void TearDown() override {
        target.reset();
        X11Fixture::TearDown();
    }

    // Presses one key with modifiers the way the engine does for each method.
    void press(Method method, int vk, int modifiers) {
        if (method == Method::Inject) {
            std::vector<InputRecord> down, up;
            const std::pair<int, int> mods[] = {{kModShift, 16}, {kModAlt, 18}, {kModCtrl, 17}};
            for (auto [bit, code] : mods)
                if (modifiers & bit) down.push_back({InputRecord::Kind::Key, code, false, {}});
            down.push_back({InputRecord::Kind::Key, vk, false, {}});
            up.push_back({InputRecord::Kind::Key, vk, true, {}});
            for (auto [bit, code] : mods)
                if (modifiers & bit) up.push_back({InputRecord::Kind::Key, code, true, {}});
            input().inject(down);
            input().inject(up);
            return;
        }
        bool wait = method == Method::PostAndWait;
        input().postKey(target->window(), vk, true, modifiers, wait);
        input().postKey(target->window(), vk, false, modifiers, wait);
    }

    void click(Method method, int button, Point client, int modifiers) {
        if (method == Method::Inject) {
            Point p = windows().clientToScreen(target->window(), client);
            std::vector<InputRecord> down, up;
            if (modifiers & kModCtrl) down.push_back({InputRecord::Kind::Key, 17, false, {}});
            down.push_back({InputRecord::Kind::Mouse, button, false, p});
            up.push_back({InputRecord::Kind::Mouse, button, true, p});
            if (modifiers & kModCtrl) up.push_back({InputRecord::Kind::Key, 17, true, {}});
            input().inject(down);
            input().inject(up);
            return;
        }
        bool wait = method == Method::PostAndWait;
        input().postMouseButton(target->window(), button, true, client, modifiers, wait);
        input().postMouseButton(target->window(), button, false, client, modifiers, wait);
    }

    std::unique_ptr<TargetProcess> target;
};

struct KeyCase {
    int vk;
    int modifiers;
    const char* keysym;  // as the target reads it with the modifiers
    unsigned stateMask;  // must be set in the event state
};

class KeyDeliveryTest : public InputFixture,
                        public ::testing::WithParamInterface<std::tuple<Method, KeyCase>> {};

TEST_P(KeyDeliveryTest, TheKeyArrivesWithItsModifiers) {
    auto [method, c] = GetParam();
    press(method, c.vk, c.modifiers);
    LogEntry e = target->waitForEntry([&](const LogEntry& entry) {
        return entry.at("event") == "key" && entry.at("down") == "true" && entry.at("keysym") == c.keysym;
    });
    ASSERT_FALSE(e.empty()) << "no " << c.keysym << " arrived";
    EXPECT_EQ(e.at("synthetic"), method == Method::Inject ? "false" : "true");
    if (c.stateMask) {
        EXPECT_TRUE(isSet(e, c.stateMask)) << "state " << e.at("state");
    }
    EXPECT_FALSE(target
                     ->waitForEntry([&](const LogEntry& entry) {
                         return entry.at("event") == "key" && entry.at("down") == "false" &&
                                entry.at("keycode") == e.at("keycode");
                     })
                     .empty());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, KeyDeliveryTest,
    ::testing::Combine(::testing::Values(Method::Post, Method::PostAndWait, Method::Inject),
                       ::testing::Values(KeyCase{'A', 0, "a", 0},
                                         KeyCase{'1', kModShift, "exclam", ShiftMask},
                                         KeyCase{113, kModCtrl, "F2", ControlMask},
                                         KeyCase{'3', kModAlt, "3", Mod1Mask},
                                         KeyCase{97, 0, "KP_1", Mod2Mask},  // NumLock is off
                                         KeyCase{124, 0, "F13", 0})),       // no key in the layout
    [](const auto& paramInfo) {
        return std::string(methodName(std::get<0>(paramInfo.param))) + "_" +
               std::get<1>(paramInfo.param).keysym;
    });

struct ClickCase {
    int button;
    unsigned xButton;
    int modifiers;
};

class ClickDeliveryTest : public InputFixture,
                          public ::testing::WithParamInterface<std::tuple<Method, ClickCase>> {};

TEST_P(ClickDeliveryTest, TheClickArrivesAtTheClientPoint) {
    auto [method, c] = GetParam();
    click(method, c.button, {123, 201}, c.modifiers);
    LogEntry e = target->waitForEntry(
        [&](const LogEntry& entry) { return entry.at("event") == "button" && entry.at("down") == "true"; });
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.at("button"), std::to_string(c.xButton));
    EXPECT_EQ(e.at("x"), "123");
    EXPECT_EQ(e.at("y"), "201");
    EXPECT_EQ(e.at("synthetic"), method == Method::Inject ? "false" : "true");
    if (c.modifiers & kModCtrl) {
        EXPECT_TRUE(isSet(e, ControlMask));
    }
    EXPECT_FALSE(target
                     ->waitForEntry([&](const LogEntry& entry) {
                         return entry.at("event") == "button" && entry.at("down") == "false";
                     })
                     .empty());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ClickDeliveryTest,
    ::testing::Combine(::testing::Values(Method::Post, Method::PostAndWait, Method::Inject),
                       ::testing::Values(ClickCase{kLeftButton, 1, 0}, ClickCase{kRightButton, 3, kModCtrl},
                                         ClickCase{kMiddleButton, 2, 0})),
    [](const auto& paramInfo) {
        return std::string(methodName(std::get<0>(paramInfo.param))) + "_button" +
               std::to_string(std::get<1>(paramInfo.param).xButton);
    });

TEST_F(InputFixture, WaitingForTheTargetReturnsAfterItHandledTheKey) {
    input().postKey(target->window(), 'Q', true, 0, true);
    // No polling: the answer to the ping came after the key was handled and listed.
    bool listed = false;
    for (const LogEntry& e : target->log()) listed = listed || e.at("keysym") == "q";
    EXPECT_TRUE(listed);
    input().postKey(target->window(), 'Q', false, 0, true);
}

TEST_F(InputFixture, ReleaseAllLiftsWhatWasLeftDown) {
    Point p = windows().clientToScreen(target->window(), {100, 200});
    input().inject({{InputRecord::Kind::Key, 16, false, {}},
                    {InputRecord::Kind::Key, 'K', false, {}},
                    {InputRecord::Kind::Mouse, kLeftButton, false, p}});
    input().postKey(target->window(), 'J', true, 0, false);
    EXPECT_TRUE(input().isKeyDown(16));
    EXPECT_TRUE(input().isKeyDown('K'));
    EXPECT_TRUE(input().isKeyDown(kLeftButton));
    EXPECT_FALSE(input().isKeyDown('L'));

    desktop->releaseAll();
    EXPECT_FALSE(input().isKeyDown(16));
    EXPECT_FALSE(input().isKeyDown('K'));
    EXPECT_FALSE(input().isKeyDown(kLeftButton));
    EXPECT_FALSE(target
                     ->waitForEntry([](const LogEntry& e) {
                         return e.at("keysym") == "j" && e.at("down") == "false" &&
                                e.at("synthetic") == "true";
                     })
                     .empty());
}

}  // namespace
}  // namespace quill::testing
