// Keyboard layout lookups over the server's mapping (Xvfb's default US layout), the pointer, and
// what the injected keypad keys leave behind.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace quill::testing {
namespace {

using LayoutTest = X11Fixture;

struct CharCase {
    char32_t ch;
    int vk;
};

class CharToKeyTest : public X11Fixture, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CharToKeyTest, FindsTheKeyThatTypesTheCharacter) {
    EXPECT_EQ(input().virtualKeyForChar(GetParam().ch), GetParam().vk);
}

INSTANTIATE_TEST_SUITE_P(UsLayout, CharToKeyTest,
                         ::testing::Values(CharCase{U'a', 'A'}, CharCase{U'A', 'A'}, CharCase{U'1', '1'},
                                           CharCase{U'!', '1'}, CharCase{U' ', 32}, CharCase{U';', 186},
                                           CharCase{U':', 186}, CharCase{U'/', 191}, CharCase{U'\r', 13},
                                           CharCase{U'\t', 9}, CharCase{U'中', -1}, CharCase{0xD800, -1},
                                           CharCase{0x110000, -1}),
                         [](const auto& paramInfo) {
                             return "U" + std::to_string(static_cast<unsigned>(paramInfo.param.ch));
                         });

struct TextCase {
    int vk;
    bool shift;
    const char* text;
};

class KeyTextTest : public X11Fixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(KeyTextTest, TellsWhatTheKeyTypes) {
    EXPECT_EQ(input().keyText(GetParam().vk, GetParam().shift), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    UsLayout, KeyTextTest,
    ::testing::Values(TextCase{'A', false, "a"}, TextCase{'A', true, "A"}, TextCase{'1', true, "!"},
                      TextCase{186, false, ";"}, TextCase{97, false, "1"}, TextCase{106, false, "*"},
                      TextCase{13, false, "\r"}, TextCase{32, false, " "}, TextCase{112, false, ""},
                      TextCase{kLeftButton, false, ""}, TextCase{0, false, ""}, TextCase{255, false, ""}),
    [](const auto& paramInfo) {
        return "Vk" + std::to_string(paramInfo.param.vk) + (paramInfo.param.shift ? "Shift" : "");
    });

TEST_F(LayoutTest, KnowsWhichKeysTheKeyboardHas) {
    EXPECT_TRUE(input().hasKey('A'));
    EXPECT_TRUE(input().hasKey(112));
    EXPECT_TRUE(input().hasKey(124));  // F13: no key, but a spare keycode carries it
    EXPECT_FALSE(input().hasKey(kLeftButton));
    EXPECT_FALSE(input().hasKey(0));
    EXPECT_FALSE(input().hasKey(-7));
    EXPECT_FALSE(input().hasKey(100000));
}

TEST_F(LayoutTest, ThePointerGoesWhereItIsSent) {
    input().setCursorPos({321, 123});
    EXPECT_EQ(input().cursorPos(), (Point{321, 123}));
    input().setCursorPos({5, 6});
    EXPECT_EQ(input().cursorPos(), (Point{5, 6}));
}

TEST_F(LayoutTest, AnInjectedKeypadDigitLeavesNumLockAsItWas) {
    auto numLockLocked = [&] {
        XkbStateRec state{};
        XkbGetState(raw->get(), XkbUseCoreKbd, &state);
        return (state.locked_mods & Mod2Mask) != 0;
    };
    ASSERT_FALSE(numLockLocked());
    input().inject({{InputRecord::Kind::Key, 98, false, {}}, {InputRecord::Kind::Key, 98, true, {}}});
    EXPECT_FALSE(numLockLocked());
}

TEST_F(LayoutTest, BorrowedKeycodeIsGivenBackByReleaseAll) {
    // A fresh connection each time sees the server's mapping as it is now.
    auto f13Keycode = [] {
        Display* d = XOpenDisplay(nullptr);
        KeyCode kc = XKeysymToKeycode(d, XStringToKeysym("F13"));
        XCloseDisplay(d);
        return kc;
    };
    ASSERT_EQ(f13Keycode(), 0);
    input().inject({{InputRecord::Kind::Key, 124, false, {}}, {InputRecord::Kind::Key, 124, true, {}}});
    EXPECT_NE(f13Keycode(), 0);
    desktop->releaseAll();
    EXPECT_EQ(f13Keycode(), 0);
}

}  // namespace
}  // namespace quill::testing
