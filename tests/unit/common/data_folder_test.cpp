#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/data_folder.h"
#include "common/program_version.h"
#include "common/version.h"

namespace quill {
namespace {

class FixedSystemInfo : public SystemInfo {
public:
    explicit FixedSystemInfo(std::string folder) : folder_(std::move(folder)) {}
    std::string applicationDataFolder() override { return folder_; }

private:
    std::string folder_;
};

TEST(DataFolder, JoinsTheSystemFolderWithPrefixAndSuffix) {
    FixedSystemInfo system("/home/u/.config");
    DataFolder folder;
    ASSERT_TRUE(folder.InitDataFolder(system, "", "/quillane"));
    EXPECT_EQ(folder.path(), "/home/u/.config/quillane");
    EXPECT_TRUE(folder.errorText().empty());
}

TEST(DataFolder, ReportsAMissingSystemFolder) {
    FixedSystemInfo system("");
    DataFolder folder;
    EXPECT_FALSE(folder.InitDataFolder(system, "", "/quillane"));
    EXPECT_EQ(folder.errorText(),
              "Initialization: \"Common Application Data\" folder not found!\rUnable to continue.");
    EXPECT_EQ(DataFolder::kErrorCaption, "Initialisation Error");
}

TEST(ForceFolder, CreatesMissingParentsAndAcceptsExistingFolders) {
    auto base = std::filesystem::path(testing::TempDir()) / "quill_force_folder";
    std::filesystem::remove_all(base);
    auto deep = base / "a" / "b";
    EXPECT_TRUE(ForceFolder(deep.string()));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_TRUE(ForceFolder(deep.string()));

    // A file in the way cannot become a folder.
    auto file = base / "file";
    { std::ofstream(file.string()) << "x"; }
    EXPECT_FALSE(ForceFolder((file / "sub").string()));
    EXPECT_FALSE(ForceFolder(""));
    std::filesystem::remove_all(base);
}

TEST(GetProgramVersion, FormatsTheBuildVersion) {
    int major = -1, minor = -1, release = -1, buildNo = -1;
    std::string text = GetProgramVersion(major, minor, release, buildNo);
    EXPECT_EQ(major, build::kVersionMajor);
    EXPECT_EQ(buildNo, build::kVersionBuild);
    EXPECT_EQ(text, std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release) +
                        "." + std::to_string(buildNo));
}

}  // namespace
}  // namespace quill
