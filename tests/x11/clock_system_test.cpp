// The tick counter, sleeping, and the data folder.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/x11/monotonic_clock.h"
#include "platform/x11/xdg_system_info.h"

namespace quill::testing {
namespace {

TEST(MonotonicClockTest, SleepingLetsTheTickCountAdvanceAtLeastAsLong) {
    x11::MonotonicClock clock;
    std::uint32_t before = clock.tickCount();
    clock.sleep(30);
    std::uint32_t elapsed = clock.tickCount() - before;  // modulo 2^32, as the engine takes it
    EXPECT_GE(elapsed, 30u);
    clock.sleep(0);
}

struct FolderCase {
    const char* name;
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, FollowsTheBaseDirectorySpecification) {
    const FolderCase& c = GetParam();
    if (c.xdg)
        setenv("XDG_CONFIG_HOME", c.xdg, 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(x11::XdgSystemInfo().applicationDataFolder(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, DataFolderTest,
                         ::testing::Values(FolderCase{"Xdg", "/x/config", "/home/u", "/x/config"},
                                           FolderCase{"NoXdg", nullptr, "/home/u", "/home/u/.config"},
                                           FolderCase{"EmptyXdg", "", "/home/u/", "/home/u/.config"},
                                           FolderCase{"RelativeXdg", "cfg", "/home/u", "/home/u/.config"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace quill::testing
