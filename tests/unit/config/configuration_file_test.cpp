#include "config/configuration_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/quill_error.h"
#include "config/component_stream.h"
#include "config/passphrases.h"
#include "property_snapshot.h"
#include "test_folder.h"

namespace quill {
namespace {

using testing::Snapshot;
constexpr std::string_view kPass = build::kConfigPassphrase;

// Groups with Actions interleaved in KeySends, as editing leaves them.
void fill(TSettingsIO_User& configuration, int groups, int actionsPerGroup) {
    testing::FillWithUnusualValues(configuration, 0);
    for (int g = 0; g < groups; ++g) {
        const int index = configuration.AddProfile(-1);
        auto& profile = configuration.Profile(index);
        const std::string id = profile.ID();
        testing::FillWithUnusualValues(profile, g);
        profile.SetID(id);
    }
    for (int a = 0; a < actionsPerGroup; ++a) {
        for (const auto& profile : configuration.Profiles()) {
            auto& action = configuration.AddKeySend(profile->ID(), -1);
            testing::FillWithUnusualValues(action, a);
            action.SetPlaySound("");
            action.SetID(profile->ID());
        }
    }
}

void expectSameConfiguration(const TSettingsIO_User& a, const TSettingsIO_User& b) {
    EXPECT_EQ(Snapshot(a), Snapshot(b));
    ASSERT_EQ(a.Profiles().size(), b.Profiles().size());
    for (std::size_t i = 0; i < a.Profiles().size(); ++i)
        EXPECT_EQ(Snapshot(*a.Profiles()[i]), Snapshot(*b.Profiles()[i]));
    ASSERT_EQ(a.KeySends().size(), b.KeySends().size());
    for (std::size_t i = 0; i < a.KeySends().size(); ++i)
        EXPECT_EQ(Snapshot(*a.KeySends()[i]), Snapshot(*b.KeySends()[i]));
}

TEST(ConfigurationFile, FullConfigurationRoundTrip) {
    testing::TestFolder folder;
    const std::string file = folder.file("full.quillane");
    TSettingsIO_User original;
    fill(original, 5, 3);
    std::string failure;
    ASSERT_TRUE(ConfigurationFile(original).SavedToFile(file, kPass, &failure)) << failure;

    TSettingsIO_User loaded;
    ConfigurationFile storage(loaded);
    EXPECT_EQ(storage.LoadFromFile(file, kPass), "");
    EXPECT_TRUE(storage.LoadedFromFile());
    expectSameConfiguration(loaded, original);
    for (const auto& profile : loaded.Profiles()) EXPECT_EQ(profile->Owner(), &loaded);
}

TEST(ConfigurationFile, EmptyConfigurationStoresNoGroupsAndNoActions) {
    TSettingsIO_User configuration;
    const auto stream = ConfigurationFile(configuration).SaveToStream();
    ByteWriter properties;
    WriteComponent(properties, configuration, "TSettingsIO_User");
    auto expected = properties.take();
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(stream, expected);
}

TEST(ConfigurationFile, StoredActionHasNoConstructorDefaults) {
    TSettingsIO_User configuration;
    ByteWriter stream;
    WriteComponent(stream, configuration, "TSettingsIO_User");
    stream.writeInt32(0);
    stream.writeInt32(2);
    WriteComponentHeader(stream, "TSettingsIO_UserKeySend");
    stream.writeShortString("ID");
    WriteTextValue(stream, "{G}");
    WriteComponentEnd(stream);
    WriteComponentHeader(stream, "TSettingsIO_UserKeySend");
    stream.writeShortString("PlaySound");
    WriteTextValue(stream, "/no/such/file.wav");
    WriteComponentEnd(stream);

    TSettingsIO_User loaded;
    ConfigurationFile(loaded).LoadFromStream(stream.bytes());
    ASSERT_EQ(loaded.KeySends().size(), 2u);
    const auto& bare = *loaded.KeySends()[0];
    EXPECT_EQ(bare.ID(), "{G}");
    EXPECT_FALSE(bare.Active());
    EXPECT_EQ(bare.Duration(), 0);
    EXPECT_EQ(bare.SendMethod(), 0);
    EXPECT_EQ(bare.XCoordScreen(), 0);
    EXPECT_FALSE(bare.Raw());
    EXPECT_EQ(bare.PlaySoundCache(), nullptr);
    // Writing PlaySound made a cache, though the file does not exist.
    ASSERT_NE(loaded.KeySends()[1]->PlaySoundCache(), nullptr);
    EXPECT_TRUE(loaded.KeySends()[1]->PlaySoundCache()->empty());
}

TEST(ConfigurationFile, StoredSoundIsReadIntoTheCache) {
    testing::TestFolder folder;
    const std::string sound = folder.file("ding.wav");
    std::ofstream(sound, std::ios::binary) << "RIFF....WAVE";
    TSettingsIO_User original;
    const auto id = original.Profile(original.AddProfile(-1)).ID();
    original.AddKeySend(id, -1).SetPlaySound(sound);
    const auto stream = ConfigurationFile(original).SaveToStream();

    TSettingsIO_User loaded;
    ConfigurationFile(loaded).LoadFromStream(stream);
    ASSERT_NE(loaded.KeySends()[0]->PlaySoundCache(), nullptr);
    EXPECT_EQ(loaded.KeySends()[0]->PlaySoundCache()->size(), 12u);
}

TEST(ConfigurationFile, FailureInsideTheListsKeepsWhatWasRead) {
    TSettingsIO_User original;
    fill(original, 3, 1);
    auto stream = ConfigurationFile(original).SaveToStream();
    // Cut the stream inside the second Group.
    ByteWriter properties;
    WriteComponent(properties, original, "TSettingsIO_User");
    ByteWriter oneGroup;
    WriteComponent(oneGroup, *original.Profiles()[0], "TSettingsIO_UserProfile");
    stream.resize(properties.size() + 4 + oneGroup.size() + 10);

    TSettingsIO_User loaded;
    EXPECT_THROW(ConfigurationFile(loaded).LoadFromStream(stream), QuillError);
    EXPECT_EQ(Snapshot(loaded), Snapshot(original));
    ASSERT_EQ(loaded.Profiles().size(), 1u);
    EXPECT_EQ(Snapshot(*loaded.Profiles()[0]), Snapshot(*original.Profiles()[0]));
    EXPECT_TRUE(loaded.KeySends().empty());
}

TEST(ConfigurationFile, ListEntriesMustBeOfTheirClass) {
    TSettingsIO_User configuration;
    ByteWriter stream;
    WriteComponent(stream, configuration, "TSettingsIO_User");
    stream.writeInt32(1);
    WriteComponent(stream, configuration, "TSettingsIO_User");
    stream.writeInt32(0);
    TSettingsIO_User loaded;
    try {
        ConfigurationFile(loaded).LoadFromStream(stream.bytes());
        FAIL() << "loaded";
    } catch (const QuillError& e) {
        EXPECT_STREQ(e.what(), "Content not recognised.");
    }
}

}  // namespace
}  // namespace quill
