// How a sent code is named in the notification panel.

#include <gtest/gtest.h>

#include "common/key_names.h"
#include "engine/sent_code_description.h"
#include "platform/fake/fake_desktop.h"

namespace quill::test {
namespace {

struct DescriptionCase {
    std::uint32_t code;
    int modifiers;
    const char* text;
};

class SentCodeDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {
protected:
    SentCodeDescriptionTest() {
        config.Profile(config.AddProfile(-1)).SetDescription("Heal");
        config.AddProfile(-1);
        hotKeys.push_back(std::make_unique<THotKeyData>(&hotKeys, "Switch", false, false, false, "F9", "", "",
                                                        "", "", "", false));
        hotKeys.push_back(std::make_unique<THotKeyData>(&hotKeys, " ", false, false, false, "F10", "", "", "",
                                                        "", "", false));
    }

    FakeDesktop desktop;
    TSettingsIO_User config;
    THotKeyDataList hotKeys;
};

TEST_P(SentCodeDescriptionTest, NamesTheCode) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(DescribeSentCode(c.code, c.modifiers, hotKeys, config, desktop), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SentCodeDescriptionTest,
    ::testing::Values(DescriptionCase{0x70, 0, "F1"},
                      DescriptionCase{0x70, kModShift | kModAlt | kModCtrl, "Shift+Ctrl+Alt+F1"},
                      DescriptionCase{'A', 0, "a"}, DescriptionCase{'A', kModShift, "Shift+A"},
                      DescriptionCase{'1', kModCtrl | kModShift, "Shift+Ctrl+!"},
                      DescriptionCase{255, kModAlt, "Alt+?"},
                      DescriptionCase{kLeftButton, kModCtrl, "Ctrl+Left mouse button"},
                      DescriptionCase{kCodeResetLoop, 0, "Reset loop"},
                      DescriptionCase{kCodePlaySound, 0, "Play Sound"},
                      DescriptionCase{1u << 16 | kCodeStatusHotKey, kModShift, "Hot Key:Switch"},
                      DescriptionCase{2u << 16 | kCodeStatusHotKey, 0, "Hot Key:2 - Untitled Hot Key"},
                      DescriptionCase{0u << 16 | kCodeExecuteGroup, kModAlt, "Group:Heal"},
                      DescriptionCase{1u << 16 | kCodeExecuteGroup, 0, "Group:2 - Untitled Group"}));

}  // namespace
}  // namespace quill::test
