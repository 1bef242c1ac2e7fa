#include "config/shared_settings_io.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "common/crypto.h"
#include "common/data_folder.h"
#include "common/quill_error.h"
#include "config/atomic_file.h"
#include "config/cipher_framing.h"
#include "config/message_format.h"
#include "config/passphrase_digest.h"
#include "config/stored_classes.h"
#include "config/streamed_object.h"

namespace quill {
namespace {

constexpr std::string_view kLoadFailed = "Settings I/O: Load failed: %s\r\"%s\"";
constexpr std::string_view kSaveFailed = "Settings I/O: Save failed: %s\r\"%s\"";
constexpr std::size_t kDigestSize = 16;

}  // namespace

void TSharedSettingsIO::ReadExtra(ByteReader&) {}
void TSharedSettingsIO::WriteExtra(ByteWriter&) const {}
void TSharedSettingsIO::BeforeFileReplaced(const std::filesystem::path&) const {}

std::vector<std::uint8_t> TSharedSettingsIO::SaveToStream() const {
    ByteWriter out;
    WriteComponent(out);
    WriteExtra(out);
    return out.take();
}

void TSharedSettingsIO::LoadFromStream(std::span<const std::uint8_t> stream) {
    ByteReader in(stream);
    std::unique_ptr<StreamedObject> read = ReadStoredComponent(in);
    if (read->className() != StreamClassName()) throw QuillError("Content not recognised.");
    AssignSettings(*read);
    ReadExtra(in);
}

std::string TSharedSettingsIO::LoadFromFile(const std::string& fileName, std::string_view password,
                                            std::string_view errMsg) {
    loadedFromFile_ = false;
    std::error_code ec;
    if (fileName.empty() || !std::filesystem::exists(std::filesystem::path(fileName), ec)) return {};
    // Refused before reading, in one line that names it: the wrapper below would name it twice.
    if (!std::filesystem::is_regular_file(std::filesystem::path(fileName), ec))
        return NotRegularFileText(fileName);
    try {
        const std::vector<std::uint8_t> file = ReadWholeFile(fileName);
        const std::vector<std::uint8_t> plain = DecryptFramed(file, PassphraseDigest(password));
        if (plain.size() < kDigestSize) throw QuillError("Hash invalid.");
        const std::span<const std::uint8_t> stream = std::span(plain).subspan(kDigestSize);
        const crypto::Md5Digest digest = crypto::md5(stream);
        if (!std::equal(digest.begin(), digest.end(), plain.begin())) throw QuillError("Hash invalid.");
        LoadFromStream(stream);
        loadedFromFile_ = true;
        return {};
    } catch (const std::exception& e) {
        return FormatMessage(errMsg.empty() ? kLoadFailed : errMsg, {fileName, e.what()});
    }
}

bool TSharedSettingsIO::SavedToFile(const std::string& fileName, std::string_view password,
                                    std::string* failureText, const StoredFileLock* heldLock) const {
    if (failureText) failureText->clear();
    const std::filesystem::path file(fileName);
    // A folder made for the file lets in whoever may read a new file: a private file, a private folder.
    const unsigned fileMode = NewFileMode();
    if (!file.parent_path().empty() &&
        !ForceFolder(file.parent_path().string(), fileMode | ((fileMode & 0444) >> 2)))
        return false;
    try {
        const std::vector<std::uint8_t> stream = SaveToStream();
        const crypto::Md5Digest digest = crypto::md5(stream);
        std::vector<std::uint8_t> plain(digest.begin(), digest.end());
        plain.insert(plain.end(), stream.begin(), stream.end());
        const std::vector<std::uint8_t> encrypted = EncryptFramed(plain, PassphraseDigest(password));
        WriteFileAtomically(
            file, encrypted, [this](const std::filesystem::path& temp) { BeforeFileReplaced(temp); },
            AtomicWriteOptions{NewFileMode(), heldLock});
        return true;
    } catch (const std::exception& e) {
        if (failureText) *failureText = FormatMessage(kSaveFailed, {fileName, e.what()});
        return false;
    }
}

}  // namespace quill
