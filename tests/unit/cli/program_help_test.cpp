// The programs' usage: asked with --help, each prints it on standard output and ends at once,
// without a display and without a word about one.

#include <gtest/gtest.h>

#include <string>

#include "child_process.h"

namespace quill::testing {
namespace {

struct HelpCase {
    const char* name;
    const char* path;
    const char* usage;
};

class ProgramHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ProgramHelp, PrintsTheUsageWithoutADisplay) {
    const HelpCase& c = GetParam();
    if (!*c.path) GTEST_SKIP() << c.name << " is not built here";
    for (const char* option : {"--help", "-h"}) {
        ChildProcess program({c.path, option},
                             {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
        EXPECT_EQ(program.Finish(), 0) << option;
        EXPECT_TRUE(program.Out().starts_with(c.usage)) << option << ": " << program.Out();
        EXPECT_EQ(program.Err(), "") << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramHelp,
                         ::testing::Values(HelpCase{"quillane", QUILL_PROGRAM_PATH, "usage: quillane "},
                                           HelpCase{"quillane_target", QUILL_HELP_TARGET_PATH,
                                                    "usage: quillane-target "},
                                           HelpCase{"quillane_cli", QUILL_CLI_PATH, "usage: quillane-cli "}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace quill::testing
