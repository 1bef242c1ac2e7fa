#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/quill_error.h"
#include "config/settings_user.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

class SoundFiles : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / "quill_sound_files";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const std::string& name, const std::string& content) {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    static std::string bytes(const TSettingsIO_UserKeySend& a) {
        return a.PlaySoundCache() ? std::string(a.PlaySoundCache()->begin(), a.PlaySoundCache()->end())
                                  : "<none>";
    }

    fs::path dir;
};

TEST(KeySend, ConstructorAndBlankDefaults) {
    TSettingsIO_UserKeySend a("{G}");
    EXPECT_TRUE(a.Active());
    EXPECT_EQ(a.Duration(), 100);
    EXPECT_EQ(a.ID(), "{G}");
    EXPECT_EQ(a.SendMethod(), 3);
    EXPECT_TRUE(a.Raw());
    EXPECT_EQ(a.XCoordScreen(), -1);
    EXPECT_EQ(a.YCoordScreen(), -1);
    ASSERT_TRUE(a.PlaySoundCache());
    EXPECT_TRUE(a.PlaySoundCache()->empty());

    auto blank = TSettingsIO_UserKeySend::CreateBlank();
    EXPECT_FALSE(blank->Active());
    EXPECT_EQ(blank->Duration(), 0);
    EXPECT_EQ(blank->SendMethod(), 0);
    EXPECT_FALSE(blank->Raw());
    EXPECT_EQ(blank->XCoordScreen(), 0);
    EXPECT_EQ(blank->ID(), "");
    EXPECT_FALSE(blank->PlaySoundCache());
    EXPECT_EQ(blank->GetSendMethod(), 1);
}

TEST(KeySend, GetSendMethod) {
    struct Case {
        int method;
        bool raw;
        int expected;
    };
    for (auto c :
         {Case{0, false, 1}, Case{0, true, 2}, Case{3, false, 3}, Case{1, true, 1}, Case{-4, true, -4}}) {
        TSettingsIO_UserKeySend a("{G}");
        a.SetSendMethod(c.method);
        a.SetRaw(c.raw);
        EXPECT_EQ(a.GetSendMethod(), c.expected) << c.method << " " << c.raw;
    }
}

TEST_F(SoundFiles, WritingPlaySoundLoadsTheFileAndKeepsTheOldSoundOtherwise) {
    TSettingsIO_UserKeySend a("{G}");
    a.SetPlaySound(file("one.wav", std::string("RIFF\0one", 8)));
    EXPECT_EQ(bytes(a), std::string("RIFF\0one", 8));
    auto playing = a.PlaySoundCache();

    a.SetPlaySound("");
    EXPECT_EQ(a.PlaySound(), "");
    EXPECT_EQ(bytes(a), std::string("RIFF\0one", 8));
    a.SetPlaySound((dir / "missing.wav").string());
    EXPECT_EQ(bytes(a), std::string("RIFF\0one", 8));
    a.SetPlaySound(dir.string());  // a folder is not a sound file
    EXPECT_EQ(bytes(a), std::string("RIFF\0one", 8));

    a.SetPlaySound(file("two.wav", "two"));
    EXPECT_EQ(bytes(a), "two");
    // A player that holds the previous sound keeps it intact.
    EXPECT_EQ(std::string(playing->begin(), playing->end()), std::string("RIFF\0one", 8));

    a.SetPlaySound(file("empty.wav", ""));
    ASSERT_TRUE(a.PlaySoundCache());
    EXPECT_TRUE(a.PlaySoundCache()->empty());
}

TEST_F(SoundFiles, BlankActionGetsACacheOnlyWhenPlaySoundIsWritten) {
    auto withoutSound = TSettingsIO_UserKeySend::CreateBlank();
    EXPECT_FALSE(withoutSound->PlaySoundCache());  // plays the default beep

    auto missingFile = TSettingsIO_UserKeySend::CreateBlank();
    missingFile->SetPlaySound((dir / "gone.wav").string());
    ASSERT_TRUE(missingFile->PlaySoundCache());  // present but empty: plays nothing
    EXPECT_TRUE(missingFile->PlaySoundCache()->empty());

    auto loaded = TSettingsIO_UserKeySend::CreateBlank();
    loaded->SetPlaySound(file("s.wav", "data"));
    EXPECT_EQ(bytes(*loaded), "data");
}

TEST_F(SoundFiles, PlaySoundThroughTheFieldAccessorLoadsTheSound) {
    TSettingsIO_User user;
    std::string id = user.Profile(user.AddProfile(-1)).ID();
    user.AddKeySend(id, -1);
    (void)user.SetFieldValue(ufSendPlaySound, 0, id, FieldValue(file("f.wav", "wave")));
    EXPECT_EQ(bytes(user.KeySend(0)), "wave");
}

}  // namespace
}  // namespace quill
