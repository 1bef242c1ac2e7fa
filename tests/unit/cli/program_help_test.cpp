// The programs' usage and version: asked with --help or --version, each prints it on standard
// output and ends at once, without a display and without a word about one; and its manual page
// names every command and option that the usage names.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "child_process.h"

namespace quill::testing {
namespace {

struct HelpCase {
    const char* name;
    const char* path;
    const char* usage;
    const char* manPage;  // in docs/man
};

class ProgramHelp : public ::testing::TestWithParam<HelpCase> {};

std::string askWithoutDisplay(const char* path, const char* option, int& status, std::string& err) {
    ChildProcess program({path, option}, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    status = program.Finish();
    err = program.Err();
    return program.Out();
}

TEST_P(ProgramHelp, PrintsTheUsageWithoutADisplay) {
    const HelpCase& c = GetParam();
    if (!*c.path) GTEST_SKIP() << c.name << " is not built here";
    for (const char* option : {"--help", "-h"}) {
        int status = -1;
        std::string err;
        const std::string out = askWithoutDisplay(c.path, option, status, err);
        EXPECT_EQ(status, 0) << option;
        EXPECT_TRUE(out.starts_with(c.usage)) << option << ": " << out;
        EXPECT_EQ(err, "") << option;
    }
}

// quillane-target, a tool of the tests, has no version of its own.
class ProgramVersion : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ProgramVersion, PrintsTheVersionWithoutADisplay) {
    const HelpCase& c = GetParam();
    if (!*c.path) GTEST_SKIP() << c.name << " is not built here";
    int status = -1;
    std::string err;
    const std::string out = askWithoutDisplay(c.path, "--version", status, err);
    EXPECT_EQ(status, 0);
    const std::string program = std::string(c.usage).substr(std::string("usage: ").size());
    EXPECT_EQ(out, program + QUILL_VERSION "\n");
    EXPECT_EQ(err, "");
}

// The page as a reader sees it: roff's escaped hyphens and font changes undone.
std::string readManPage(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string page = std::regex_replace(text.str(), std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(page, std::regex(R"(\\-)"), "-");
}

TEST_P(ProgramHelp, ManualPageNamesEveryCommandAndOption) {
    const HelpCase& c = GetParam();
    if (!*c.path) GTEST_SKIP() << c.name << " is not built here";
    int status = -1;
    std::string err;
    const std::string usage = askWithoutDisplay(c.path, "--help", status, err);
    const std::string page = readManPage(std::string(QUILL_MAN_DIR "/") + c.manPage);
    ASSERT_FALSE(page.empty()) << c.manPage;

    std::set<std::string> names;
    const std::regex option(R"((^|[\s\[|,/])(--?[a-z][a-z-]*=?))");
    for (auto m = std::sregex_iterator(usage.begin(), usage.end(), option); m != std::sregex_iterator(); ++m)
        names.insert((*m)[2]);
    // quillane-cli's commands start the lines of its usage.
    const std::regex command(R"(\n  ([a-z]+) )");
    for (auto m = std::sregex_iterator(usage.begin(), usage.end(), command); m != std::sregex_iterator(); ++m)
        names.insert((*m)[1]);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NE(page.find(name), std::string::npos) << c.manPage << " does not name " << name;
}

const HelpCase kProgram{"quillane", QUILL_PROGRAM_PATH, "usage: quillane ", "quillane.1"};
const HelpCase kTarget{"quillane_target", QUILL_HELP_TARGET_PATH, "usage: quillane-target ",
                       "quillane-target.1"};
const HelpCase kCli{"quillane_cli", QUILL_CLI_PATH, "usage: quillane-cli ", "quillane-cli.1"};
const auto kCaseName = [](const auto& paramInfo) { return std::string(paramInfo.param.name); };

INSTANTIATE_TEST_SUITE_P(Programs, ProgramHelp, ::testing::Values(kProgram, kTarget, kCli), kCaseName);
INSTANTIATE_TEST_SUITE_P(Programs, ProgramVersion, ::testing::Values(kProgram, kCli), kCaseName);

}  // namespace
}  // namespace quill::testing
