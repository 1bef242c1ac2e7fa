// Registering global hot keys: the table of held ids, the warnings, and re-registration.

#include <gtest/gtest.h>

#include "hotkeys/hot_key_registration.h"
#include "platform/fake/fake_desktop.h"

namespace quill::test {
namespace {

constexpr int kVkF5 = 0x74;

class Sink final : public HotKeySink {
public:
    void hotKeyPressed(int) override {}
};

class HotKeyRegistrationTest : public ::testing::Test {
protected:
    std::size_t SystemCalls() const { return desktop.hotKeyLog().size(); }

    FakeDesktop desktop;
    Sink window;
    Sink dialog;
    HotKeyRegistered table{desktop, desktop};
    HotKeyWarnings warnings;
};

struct KeyCase {
    const char* name;
    bool shift, ctrl, alt;
    const char* key;
    int modifiers;
    int virtualKey;
};

class RegisterKeyTest : public HotKeyRegistrationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RegisterKeyTest, TurnsTheKeyTextIntoAVirtualKey) {
    const KeyCase& c = GetParam();

    EXPECT_TRUE(table.RegisterHotKeyItem(&window, c.shift, c.ctrl, &warnings, 0, c.key, c.alt));

    EXPECT_TRUE(table.IsRegistered(0));
    EXPECT_EQ(desktop.hotKeyRegistration(&window, 0),
              std::make_optional(std::make_pair(c.modifiers, c.virtualKey)));
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RegisterKeyTest,
    ::testing::Values(KeyCase{"Name", false, true, false, "F5", kHotCtrl, kVkF5},
                      KeyCase{"Character", true, false, true, "a", kHotShift | kHotAlt, 'A'},
                      KeyCase{"UpperCaseCharacter", false, false, false, "A", 0, 'A'},
                      KeyCase{"NoKeyOnTheLayout", false, true, false, "\xC3\xA9", kHotCtrl, 255},
                      KeyCase{"ModifiersOnly", true, true, true, "", 7, 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A guess from the first letter would grab a key the user never chose.
TEST_F(HotKeyRegistrationTest, TextThatNamesNoKeyIsRefusedWithoutGuessing) {
    for (const char* key : {"NoSuchKeyName", "qx", "F55"}) {
        EXPECT_FALSE(table.RegisterHotKeyItem(&window, false, true, &warnings, 0, key, false)) << key;
    }

    EXPECT_FALSE(table.IsRegistered(0));
    EXPECT_EQ(SystemCalls(), 0u);
    EXPECT_EQ(warnings,
              (HotKeyWarnings{"\"NoSuchKeyName\" - No key has this name.", "\"qx\" - No key has this name.",
                              "\"F55\" - No key has this name."}));
}

TEST_F(HotKeyRegistrationTest, NothingToRegisterIsNoFailure) {
    EXPECT_TRUE(table.RegisterHotKeyItem(&window, false, false, &warnings, 0, "", false));

    EXPECT_FALSE(table.IsRegistered(0));
    EXPECT_EQ(SystemCalls(), 0u);
}

TEST_F(HotKeyRegistrationTest, HeldIdIsNotRegisteredAgainNorAFreeOneReleased) {
    ASSERT_TRUE(table.RegisterHotKeyItem(&window, false, true, nullptr, 3, "F5", false));
    EXPECT_TRUE(table.RegisterHotKeyItem(&dialog, false, false, nullptr, 3, "F6", false));
    EXPECT_TRUE(table.UnregisterHotKeyItem(&window, "F5", 4, nullptr));

    EXPECT_EQ(SystemCalls(), 1u);
}

TEST_F(HotKeyRegistrationTest, RefusalIsReportedWithTheKeyAndTheReason) {
    desktop.refuseHotKey(kHotCtrl, kVkF5, "Hot key is already registered.");

    EXPECT_FALSE(table.RegisterHotKeyItem(&window, false, true, &warnings, 0, "F5", false));
    EXPECT_FALSE(table.RegisterHotKeyItem(&window, false, true, nullptr, 0, "F5", false));

    EXPECT_FALSE(table.IsRegistered(0));
    EXPECT_EQ(warnings, HotKeyWarnings{"\"F5\" - Hot key is already registered."});
}

TEST_F(HotKeyRegistrationTest, ReregisteringGivesItsThreeResults) {
    desktop.refuseHotKey(kHotShift, kVkF5, "Taken.");
    ASSERT_TRUE(table.RegisterHotKeyItem(&window, false, true, nullptr, 0, "F5", false));

    EXPECT_EQ(table.ReregisterHotKeyItem(&window, false, false, true, "F5", 0, warnings), rrRegistered);
    EXPECT_EQ(desktop.hotKeyRegistration(&window, 0),
              std::make_optional(std::make_pair(int{kHotAlt}, kVkF5)));

    EXPECT_EQ(table.ReregisterHotKeyItem(&window, true, false, false, "F5", 0, warnings), rrNowUnregistered);
    EXPECT_FALSE(table.IsRegistered(0));
    EXPECT_EQ(warnings, HotKeyWarnings{"\"F5\" - Taken."});

    // The system refuses to release an id it does not know for this window.
    ASSERT_TRUE(table.RegisterHotKeyItem(&window, false, true, nullptr, 0, "F5", false));
    warnings.clear();
    EXPECT_EQ(table.ReregisterHotKeyItem(&dialog, false, false, true, "F5", 0, warnings), rrOldStillHeld);
    EXPECT_TRUE(table.IsRegistered(0));
    EXPECT_EQ(warnings, HotKeyWarnings{"\"F5\" - Hot key is not registered."});
}

TEST_F(HotKeyRegistrationTest, ListIsRegisteredByPositionAndEveryItemIsTried) {
    THotKeyDataList list;
    for (const char* key : {"F5", "F6", "F7"}) {
        list.push_back(
            std::make_unique<THotKeyData>(&list, "", false, true, false, key, "", "", "", "", "", false));
    }
    desktop.refuseHotKey(kHotCtrl, kVkF5 + 1, "Taken.");

    table.RegisterHotKeyList(&window, list, &warnings);

    EXPECT_TRUE(table.IsRegistered(1));
    EXPECT_FALSE(table.IsRegistered(2));
    EXPECT_TRUE(table.IsRegistered(3));
    EXPECT_EQ(warnings, HotKeyWarnings{"\"F6\" - Taken."});

    table.UnregisterHotKeyList(&window, list, &warnings);
    EXPECT_FALSE(table.IsRegistered(1));
    EXPECT_FALSE(table.IsRegistered(3));
    EXPECT_EQ(SystemCalls(), 5u);
}

TEST_F(HotKeyRegistrationTest, StatusHotKeysBeyondId254AreNotRegistered) {
    THotKeyDataList list;
    for (int i = 0; i < 256; ++i) {
        list.push_back(
            std::make_unique<THotKeyData>(&list, "", true, false, false, "", "", "", "", "", "", false));
    }

    table.RegisterHotKeyList(&window, list, nullptr);

    const auto calls = desktop.hotKeyLog();
    ASSERT_EQ(calls.size(), 254u);
    EXPECT_EQ(calls.back().id, 254);  // 255 is the trigger pixels dialog's
    EXPECT_FALSE(table.RegisterHotKeyItem(&window, true, false, nullptr, 256, "", false));
}

}  // namespace
}  // namespace quill::test
