// A stored file as it lies on disk: framing, digest and stream under the configuration key.

#include <cstdint>
#include <span>

#include "common/crypto.h"
#include "common/quill_error.h"
#include "config/cipher_framing.h"
#include "config/configuration_file.h"
#include "config/passphrase_digest.h"
#include "config/passphrases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quill;
    static const crypto::Key256 key = PassphraseDigest(build::kConfigPassphrase);
    try {
        const auto plain = DecryptFramed(std::span(data, size), key);
        if (plain.size() < 16) return 0;
        const auto stream = std::span(plain).subspan(16);
        const auto digest = crypto::md5(stream);
        if (!std::equal(digest.begin(), digest.end(), plain.begin())) return 0;
        TSettingsIO_User configuration;
        ConfigurationFile(configuration).LoadFromStream(stream);
    } catch (const QuillError&) {
    }
    return 0;
}
