// Stored files against hostile surroundings: special and oversized files, modes, symbolic links,
// concurrent imports and the temporary files of killed saves.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "child_process.h"
#include "cli_test_files.h"

namespace quill::testing {
namespace {

using Json = nlohmann::json;

unsigned modeOf(const std::string& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

Json show(const std::string& file) {
    const CliResult shown = RunCli({"show", file});
    EXPECT_EQ(shown.status, 0) << shown.err;
    return Json::parse(shown.out, nullptr, false);
}

// Every command that reads a file gets the same answer, before reading anything.
struct UnreadableCase {
    const char* name;
    // Makes the file in the folder; returns its path.
    std::string (*make)(const TempFolder& dir);
    const char* reason;
};

class CliUnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(CliUnreadableFile, IsRefusedByEveryCommandThatReadsIt) {
    TempFolder dir;
    const std::string file = GetParam().make(dir);
    const std::string good = dir.file("good.quillane");
    ASSERT_EQ(RunCli({"create", good}, "{}").status, 0);
    const std::string goodBefore = ReadFileText(good);
    const std::string reason = "\"" + file + "\" " + GetParam().reason;

    for (const auto& args : std::vector<std::vector<std::string>>{{"show", file},
                                                                  {"export", file},
                                                                  {"import", file, good},
                                                                  {"run", file},
                                                                  {"import", good, file}}) {
        const CliResult result = RunCli(args, {}, {{"DISPLAY", std::nullopt}});
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_NE(result.err.find(reason), std::string::npos) << args[0] << ": " << result.err;
    }
    EXPECT_EQ(ReadFileText(good), goodBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUnreadableFile,
    ::testing::Values(UnreadableCase{"Device", [](const TempFolder&) { return std::string("/dev/zero"); },
                                     "is not a regular file."},
                      UnreadableCase{"Fifo",
                                     [](const TempFolder& dir) {
                                         const std::string fifo = dir.file("fifo");
                                         EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
                                         return fifo;
                                     },
                                     "is not a regular file."},
                      UnreadableCase{"Folder",
                                     [](const TempFolder& dir) {
                                         std::filesystem::create_directory(dir.file("folder"));
                                         return dir.file("folder");
                                     },
                                     "is not a regular file."},
                      UnreadableCase{"SparseEightGigabytes",
                                     [](const TempFolder& dir) {
                                         const std::string file = dir.file("huge.quillane");
                                         const int fd = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
                                         EXPECT_EQ(ftruncate(fd, off_t{8} << 30), 0);
                                         close(fd);
                                         return file;
                                     },
                                     "is larger than 64 MB."}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(CliFileSafety, OversizedStandardInputIsRefused) {
    TempFolder dir;
    const std::string file = dir.file("c.quillane");
    const std::string huge((std::size_t{64} << 20) + 2, ' ');

    const CliResult created = RunCli({"create", file}, huge);
    EXPECT_EQ(created.status, 1);
    EXPECT_EQ(created.err, "Standard input is larger than 64 MB.\n");
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_EQ(RunCli({"create", file}, "{}").status, 0);
    const CliResult imported = RunCli({"import", file, "-"}, huge);
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, "Standard input is larger than 64 MB.\n");
}

TEST(CliFileSafety, SavingKeepsTheModeOfTheFileItReplaces) {
    TempFolder dir;
    const std::string file = dir.file("private.quillane");
    ASSERT_EQ(RunCli({"create", file}, R"({"Profiles": [{"ID": "{A}"}]})").status, 0);
    const std::string text = dir.file("groups.txt");
    WriteFileText(text, RunCli({"export", file}).out);

    for (const unsigned mode : {0600u, 0640u, 0604u}) {
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_EQ(RunCli({"create", file}, "{}").status, 0);
        EXPECT_EQ(modeOf(file), mode) << "create";
        ASSERT_EQ(RunCli({"import", file, text}).status, 0);
        EXPECT_EQ(modeOf(file), mode) << "import";
    }
}

// The settings file holds the proxy password.
TEST(CliFileSafety, NewSettingsFileIsPrivateToItsOwner) {
    TempFolder dir;
    const std::string settings = dir.file("Quill.face");
    ASSERT_EQ(RunCli({"create", settings, "--settings"}, R"({"ProxyPassword": "secret"})").status, 0);
    EXPECT_EQ(modeOf(settings), 0600u);
}

TEST(CliFileSafety, SavingThroughSymbolicLinksWritesTheirTarget) {
    TempFolder dir;
    std::filesystem::create_directory(dir.file("real"));
    const std::string target = dir.file("real/c.quillane");
    ASSERT_EQ(RunCli({"create", target}, R"({"SendToName": "before"})").status, 0);
    // A relative link to a relative link.
    std::filesystem::create_symlink("real/c.quillane", dir.file("first"));
    std::filesystem::create_symlink("first", dir.file("second"));

    ASSERT_EQ(RunCli({"create", dir.file("second")}, R"({"SendToName": "after"})").status, 0);

    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("first")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("second")));
    EXPECT_EQ(show(target)["SendToName"], "after");
    // The temporary file went beside the target, not beside the link.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

TEST(CliFileSafety, ImportsIntoOneFileAtOnceLoseNoGroup) {
    TempFolder dir;
    const std::string file = dir.file("shared.quillane");
    ASSERT_EQ(RunCli({"create", file}, "{}").status, 0);
    constexpr int kImports = 8;
    std::vector<std::string> texts;
    for (int i = 0; i < kImports; ++i) {
        const std::string source = dir.file("source" + std::to_string(i) + ".quillane");
        const std::string group = "Group " + std::to_string(i);
        ASSERT_EQ(RunCli({"create", source}, R"({"Profiles": [{"Description": ")" + group + R"("}]})").status,
                  0);
        texts.push_back(dir.file("text" + std::to_string(i)));
        WriteFileText(texts.back(), RunCli({"export", source}).out);
    }

    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<ChildProcess>> imports;
        for (const auto& text : texts)
            imports.push_back(std::make_unique<ChildProcess>(
                std::vector<std::string>{QUILL_CLI_PATH, "import", file, text}));
        for (auto& import : imports) EXPECT_EQ(import->Finish(), 0) << import->Err();
    }

    const Json shown = show(file);
    std::multiset<std::string> descriptions;
    for (const Json& group : shown["Profiles"]) descriptions.insert(group["Description"].get<std::string>());
    EXPECT_EQ(descriptions.size(), 3u * kImports);
    for (int i = 0; i < kImports; ++i) EXPECT_EQ(descriptions.count("Group " + std::to_string(i)), 3u);
}

TEST(CliFileSafety, SaveRemovesOnlyTheStaleTemporaryFilesOfItsFile) {
    TempFolder dir;
    const std::string file = dir.file("c.quillane");
    ASSERT_EQ(RunCli({"create", file}, "{}").status, 0);
    const std::vector<std::string> stale = {file + ".0123456789ab.tmp", file + ".ffffffffffff.tmp"};
    const std::vector<std::string> others = {
        file + ".0123456789AB.tmp", file + ".0123456789a.tmp", file + ".0123456789abc.tmp",
        dir.file("d.quillane.0123456789ab.tmp"), file + ".0123456789ab.tmp.keep"};
    for (const auto& name : stale) WriteFileText(name, "left by a killed save");
    for (const auto& name : others) WriteFileText(name, "not ours");

    ASSERT_EQ(RunCli({"create", file}, "{}").status, 0);

    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

}  // namespace
}  // namespace quill::testing
