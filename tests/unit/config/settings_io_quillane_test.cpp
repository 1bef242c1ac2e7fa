#include "config/settings_io_quillane.h"

#include <gtest/gtest.h>

#include <set>

#include "config/passphrases.h"
#include "config/recent_files.h"
#include "test_folder.h"

namespace quill {
namespace {

// The stored order of the application settings, as the file format fixes it.
constexpr std::string_view kStoredOrder[] = {"ButtonWizardHeight",
                                             "ButtonWizardLeft",
                                             "ButtonWizardTop",
                                             "ButtonWizardWidth",
                                             "ExportDialogHeight",
                                             "ExportDialogLeft",
                                             "ExportDialogProfilesWidth",
                                             "ExportDialogTop",
                                             "ExportDialogWidth",
                                             "HotKeyDialogHeight",
                                             "HotKeyDialogLeft",
                                             "HotKeyDialogTop",
                                             "HotKeyDialogWidth",
                                             "ImportDialogHeight",
                                             "ImportDialogLeft",
                                             "ImportDialogTop",
                                             "ImportDialogWidth",
                                             "InternalDelay",
                                             "MainFormHeight",
                                             "MainFormLeft",
                                             "MainFormTop",
                                             "MainFormWidth",
                                             "MRU",
                                             "PlaySounds",
                                             "ProfilesGroupClosed",
                                             "ProfilesGroupHeight",
                                             "ProxyAuthenticate",
                                             "ProxyPassword",
                                             "ProxyPort",
                                             "ProxyServer",
                                             "ProxyUserName",
                                             "SendsGroupClosed",
                                             "SettingsFileName",
                                             "ShowQuillHints",
                                             "ShowNotificationPanel",
                                             "SkinName",
                                             "SSAlt",
                                             "SSCtrl",
                                             "SSKey",
                                             "SSShift",
                                             "StartSoundFile",
                                             "StatusHotKeyDialogHeight",
                                             "StatusHotKeyDialogLeft",
                                             "StatusHotKeyDialogTop",
                                             "StatusHotKeyDialogWidth",
                                             "StayOnTop",
                                             "StayOnTopAreaScan",
                                             "StayOnTopButtonWizard",
                                             "StayOnTopColorExpr",
                                             "StayOnTopMouseCoords",
                                             "StopSoundFile",
                                             "UpdateOnStartup",
                                             "WizardRectTop",
                                             "WizardRectLeft",
                                             "WizardRectWidth",
                                             "WizardRectHeight",
                                             "WizardX",
                                             "WizardY",
                                             "XPModePrompt",
                                             "StopOnNoSendTo"};

constexpr char kSep = kRecentFileSeparator;

TEST(ApplicationSettings, PropertiesInStoredOrderWithTheirDefaults) {
    const auto properties = TSettingsIO_Quillane::publishedProperties();
    ASSERT_EQ(properties.size(), std::size(kStoredOrder));
    const TSettingsIO_Quillane settings;
    const std::set<std::string_view> trueByDefault = {
        "PlaySounds",           "ShowQuillHints",        "ShowNotificationPanel",
        "StayOnTopAreaScan",    "StayOnTopButtonWizard", "StayOnTopColorExpr",
        "StayOnTopMouseCoords", "UpdateOnStartup",       "XPModePrompt",
        "StopOnNoSendTo"};
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const auto& p = properties[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.name, kStoredOrder[i]);
        const FieldValue value = p.get(settings);
        switch (p.kind) {
            case PropertyKind::Boolean:
                EXPECT_EQ(value, FieldValue(trueByDefault.count(p.name) > 0));
                break;
            case PropertyKind::Integer:
                EXPECT_EQ(value, FieldValue(p.name == "InternalDelay" ? 100 : 0));
                break;
            case PropertyKind::String:
                EXPECT_EQ(value, FieldValue(""));
                break;
            default:
                ADD_FAILURE() << "unexpected kind";
        }
    }
}

TEST(ApplicationSettings, NegativeLoopDelayBecomesZero) {
    TSettingsIO_Quillane settings;
    settings.SetInternalDelay(-1);
    EXPECT_EQ(settings.InternalDelay(), 0);
    settings.SetInternalDelay(250);
    EXPECT_EQ(settings.InternalDelay(), 250);
}

TEST(ApplicationSettings, OpenedFilesMoveToTheFrontOfTheRecentFiles) {
    TSettingsIO_Quillane settings;
    std::vector<std::vector<std::string>> menus;
    settings.SetRecentFilesListener(
        [&](const std::vector<std::string>& entries) { menus.push_back(entries); });

    settings.SetSettingsFileName("/home/u/A.quillane");
    settings.SetSettingsFileName("/home/u/B.quillane");
    settings.SetSettingsFileName("/home/u/a.QUILLANE");  // the same file in other letters
    EXPECT_EQ(settings.MRU(), std::string("/home/u/a.QUILLANE") + kSep + "/home/u/B.quillane" + kSep);
    EXPECT_EQ(settings.SettingsFileName(), "/home/u/a.QUILLANE");
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus.back(), (std::vector<std::string>{"/home/u/a.QUILLANE", "/home/u/B.quillane"}));

    for (int i = 1; i <= 6; ++i) settings.SetSettingsFileName("/f" + std::to_string(i));
    EXPECT_EQ(settings.MRU(),
              std::string("/f6") + kSep + "/f5" + kSep + "/f4" + kSep + "/f3" + kSep + "/f2" + kSep);
    EXPECT_EQ(menus.back().size(), 5u);
}

TEST(ApplicationSettings, LoadingTakesTheRecentFilesAsStored) {
    testing::TestFolder folder;
    const std::string file = folder.file("Quill.face");
    TSettingsIO_Quillane stored;
    stored.SetMRU(std::string("/1") + kSep + "/2" + kSep + "/3" + kSep + "/4" + kSep + "/5" + kSep + "/6" +
                  kSep);
    stored.SetSettingsFileName("/6");  // moves /6 to the front and cuts to five
    stored.SetMRU(std::string("/1") + kSep + "/2" + kSep + "/3" + kSep + "/4" + kSep + "/5" + kSep + "/6" +
                  kSep);
    ASSERT_TRUE(stored.SavedToFile(file, build::kSettingsPassphrase));

    TSettingsIO_Quillane loaded;
    int menuUpdates = 0;
    loaded.SetRecentFilesListener([&](const std::vector<std::string>&) { ++menuUpdates; });
    ASSERT_EQ(loaded.LoadFromFile(file, build::kSettingsPassphrase), "");
    EXPECT_EQ(loaded.MRU(), stored.MRU());
    EXPECT_EQ(loaded.SettingsFileName(), "/6");
    EXPECT_EQ(menuUpdates, 0);
    loaded.UpdateMainFormMenu();
    EXPECT_EQ(RecentFileEntries(loaded.MRU()).size(), 5u);
    EXPECT_EQ(menuUpdates, 1);
}

TEST(ApplicationSettings, SettingsFileNameFromTheDataFolderOrTheFaceSwitch) {
    const struct {
        std::vector<std::string> params;
        std::string expected;
    } table[] = {
        {{}, "/home/u/.config/quillane/Quill.face"},
        {{"file=x"}, "/home/u/.config/quillane/Quill.face"},
        {{"/FACE=:/tmp/q.face"}, "/tmp/q.face"},
        {{"-face=", "next.face"}, "next.face"},
        {{"-face=", "-file=x"}, ""},
        {{"-face="}, ""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(ApplicationSettingsFileName("/home/u/.config/quillane", row.params), row.expected);
    }
    EXPECT_EQ(ApplicationSettingsFileName("/data/", {}), "/data/Quill.face");
}

}  // namespace
}  // namespace quill
