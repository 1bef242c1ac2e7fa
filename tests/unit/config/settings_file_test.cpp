// The encrypted file of the stored objects, seen through the application settings.

#include <gtest/gtest.h>

#include <fstream>

#include "common/crypto.h"
#include "common/quill_error.h"
#include "config/atomic_file.h"
#include "config/cipher_framing.h"
#include "config/component_stream.h"
#include "config/configuration_file.h"
#include "config/passphrase_digest.h"
#include "config/passphrases.h"
#include "config/settings_io_quillane.h"
#include "property_snapshot.h"
#include "test_folder.h"

namespace quill {
namespace {

using testing::Snapshot;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kPass = build::kSettingsPassphrase;

void writeFile(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file holding exactly this plaintext stream, with a correct digest.
Bytes sealed(const Bytes& stream, std::string_view pass = kPass) {
    const auto digest = crypto::md5(stream);
    Bytes plain(digest.begin(), digest.end());
    plain.insert(plain.end(), stream.begin(), stream.end());
    return EncryptFramed(plain, PassphraseDigest(pass));
}

std::string loadFailed(const std::string& file, const std::string& error) {
    return "Settings I/O: Load failed: " + file + "\r\"" + error + "\"";
}

class SettingsFile : public ::testing::Test {
protected:
    TSettingsIO_Quillane saved() {
        TSettingsIO_Quillane settings;
        testing::FillWithUnusualValues(settings, 1);
        return settings;
    }

    testing::TestFolder folder;
    std::string file = folder.file("Quill.face");
};

TEST_F(SettingsFile, SavedSettingsLoadBackWithEveryProperty) {
    const TSettingsIO_Quillane original = saved();
    std::string failure = "x";
    ASSERT_TRUE(original.SavedToFile(file, kPass, &failure));
    EXPECT_EQ(failure, "");

    TSettingsIO_Quillane loaded;
    EXPECT_EQ(loaded.LoadFromFile(file, kPass), "");
    EXPECT_TRUE(loaded.LoadedFromFile());
    EXPECT_EQ(Snapshot(loaded), Snapshot(original));
}

TEST_F(SettingsFile, MissingFileIsSilentAndChangesNothing) {
    TSettingsIO_Quillane settings = saved();
    EXPECT_EQ(settings.LoadFromFile(folder.file("none.face"), kPass), "");
    EXPECT_EQ(settings.LoadFromFile("", kPass), "");
    EXPECT_FALSE(settings.LoadedFromFile());
    EXPECT_EQ(Snapshot(settings), Snapshot(saved()));
}

TEST_F(SettingsFile, AnyChangedByteAfterTheIvFailsAndChangesNothing) {
    ASSERT_TRUE(saved().SavedToFile(file, kPass));
    const Bytes good = ReadWholeFile(file);
    const auto before = Snapshot(TSettingsIO_Quillane());
    // Every byte of the first blocks and the last two, a sample in between.
    for (std::size_t i = 16; i < good.size(); i += (i < 64 || i + 32 >= good.size()) ? 1 : 7) {
        Bytes bad = good;
        bad[i] ^= 0x20;
        writeFile(file, bad);
        TSettingsIO_Quillane settings;
        const std::string message = settings.LoadFromFile(file, kPass);
        ASSERT_NE(message, "") << i;
        ASSERT_EQ(message.rfind("Settings I/O: Load failed: " + file + "\r\"", 0), 0u) << message;
        ASSERT_FALSE(settings.LoadedFromFile());
        ASSERT_EQ(Snapshot(settings), before) << i;
    }
}

TEST_F(SettingsFile, FailuresNameTheFileAndTheReason) {
    TSettingsIO_User configuration;
    ByteWriter configurationStream;
    WriteComponent(configurationStream, configuration, "TSettingsIO_User");
    ByteWriter unknownProperty;
    WriteComponentHeader(unknownProperty, "TSettingsIO_Quillane");
    unknownProperty.writeShortString("Theme");
    WriteIntegerValue(unknownProperty, 1);
    WriteComponentEnd(unknownProperty);

    const struct {
        const char* what;
        Bytes file;
        std::string error;
    } table[] = {
        {"empty file", {}, "Invalid file format"},
        {"31 bytes", Bytes(31, 1), "Invalid file format"},
        {"digest only", sealed({}), "Invalid stream format"},
        {"other class", sealed(configurationStream.bytes()), "Content not recognised."},
        {"unknown property", sealed(unknownProperty.bytes()),
         "Error reading TSettingsIO_Quillane.Theme: Property Theme does not exist"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        writeFile(file, row.file);
        TSettingsIO_Quillane settings;
        EXPECT_EQ(settings.LoadFromFile(file, kPass), loadFailed(file, row.error));
        EXPECT_FALSE(settings.LoadedFromFile());
        EXPECT_EQ(Snapshot(settings), Snapshot(TSettingsIO_Quillane()));
    }
}

TEST_F(SettingsFile, OtherPassPhraseFails) {
    ASSERT_TRUE(saved().SavedToFile(file, build::kConfigPassphrase));
    TSettingsIO_Quillane settings;
    // The final block decrypts to noise: its count byte or the digest gives it away.
    const std::string message = settings.LoadFromFile(file, kPass);
    EXPECT_TRUE(message == loadFailed(file, "Hash invalid.") ||
                message == loadFailed(file, "Invalid file format"))
        << message;
    EXPECT_FALSE(settings.LoadedFromFile());
}

TEST_F(SettingsFile, SettingsFileReadAsAConfigurationIsNotRecognised) {
    ASSERT_TRUE(saved().SavedToFile(file, build::kConfigPassphrase));
    TSettingsIO_User configuration;
    ConfigurationFile storage(configuration);
    EXPECT_EQ(storage.LoadFromFile(file, build::kConfigPassphrase),
              loadFailed(file, "Content not recognised."));
}

TEST_F(SettingsFile, CallersOwnMessageReplacesTheStandardOne) {
    writeFile(file, Bytes(20, 0));
    TSettingsIO_Quillane settings;
    EXPECT_EQ(settings.LoadFromFile(file, kPass, kSettingsFileInvalidText),
              std::string(kSettingsFileInvalidText));
    EXPECT_EQ(settings.LoadFromFile(file, kPass, "Cannot open %s"), "Cannot open " + file);
}

// Fails between writing the new file and putting it in place.
class FailingSettings : public TSettingsIO_Quillane {
protected:
    void BeforeFileReplaced(const std::filesystem::path& temporaryFile) const override {
        EXPECT_TRUE(std::filesystem::exists(temporaryFile));
        throw QuillError("Disk full");
    }
};

TEST_F(SettingsFile, FailedSaveKeepsTheOldFile) {
    const TSettingsIO_Quillane old = saved();
    ASSERT_TRUE(old.SavedToFile(file, kPass));

    FailingSettings changed;
    std::string failure;
    EXPECT_FALSE(changed.SavedToFile(file, kPass, &failure));
    EXPECT_EQ(failure, "Settings I/O: Save failed: " + file + "\r\"Disk full\"");

    TSettingsIO_Quillane loaded;
    EXPECT_EQ(loaded.LoadFromFile(file, kPass), "");
    EXPECT_EQ(Snapshot(loaded), Snapshot(old));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "temporary file left";
}

// A folder or a device is refused in one line that names it once, also with a caller's message.
TEST_F(SettingsFile, NotARegularFileIsNamedInOneLine) {
    const std::string inside = folder.file("folder");
    std::filesystem::create_directory(inside);
    for (const std::string& path : {inside, std::string("/dev/null")}) {
        for (const std::string_view errMsg : {std::string_view(), std::string_view("Cannot open %s")}) {
            TSettingsIO_Quillane settings;
            EXPECT_EQ(settings.LoadFromFile(path, kPass, errMsg), "\"" + path + "\" is not a regular file.");
            EXPECT_FALSE(settings.LoadedFromFile());
        }
    }
}

TEST_F(SettingsFile, SaveCreatesMissingFoldersAndReportsWhatFails) {
    const std::string nested = folder.file("a/b/c/Quill.face");
    EXPECT_TRUE(saved().SavedToFile(nested, kPass));
    EXPECT_TRUE(std::filesystem::exists(nested));
    // The settings are private, and so are the folders made for them.
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(nested).permissions(), perms::owner_read | perms::owner_write);
    for (const char* made : {"a", "a/b", "a/b/c"})
        EXPECT_EQ(std::filesystem::status(folder.file(made)).permissions(), perms::owner_all) << made;

    // A folder that cannot be made: nothing to show.
    writeFile(folder.file("plain"), {1});
    std::string failure = "x";
    EXPECT_FALSE(saved().SavedToFile(folder.file("plain/Quill.face"), kPass, &failure));
    EXPECT_EQ(failure, "");

    // An empty path (a "face=" switch without a value) fails with a message.
    EXPECT_FALSE(saved().SavedToFile("", kPass, &failure));
    EXPECT_EQ(failure.rfind("Settings I/O: Save failed: \r\"", 0), 0u) << failure;
}

}  // namespace
}  // namespace quill
