#include "config/cipher_framing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/quill_error.h"
#include "config/passphrase_digest.h"
#include "config/pi_fraction_bytes.h"

namespace quill {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string hex(std::span<const std::uint8_t> data) {
    std::string out;
    char buffer[3];
    for (auto b : data) {
        std::snprintf(buffer, sizeof buffer, "%02X", b);
        out += buffer;
    }
    return out;
}

Bytes plaintextOf(std::size_t size) {
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return out;
}

const crypto::Key256 kKey = PassphraseDigest("9b27f1d5-8c60-4e2a-b7d9-31fa06ce5a82");

std::string decryptError(const Bytes& file) {
    try {
        DecryptFramed(file, kKey);
    } catch (const QuillError& e) {
        return e.what();
    }
    return "no error";
}

TEST(PassphraseDigest, MatchesTheStoredFilesKeys) {
    EXPECT_EQ(hex(PassphraseDigest("9b27f1d5-8c60-4e2a-b7d9-31fa06ce5a82")),
              "AE17CB4DDFBB650C5F7B0E0B9A11ACF3D108191712BDBD60999E6D7D75EE82F4");
    EXPECT_EQ(hex(PassphraseDigest("7e91bc04-2d6f-4a8b-9c13-f5e2a70d4b66")),
              "65BD53A537203B41750A6D70AABE39960220ADCCDDBEC699213756C6766B2DB7");
}

TEST(PassphraseDigest, OnlyTheFirstHalfOfTheUtf16FormCounts) {
    // 36 characters contribute 18: the rest of the phrase changes nothing.
    EXPECT_EQ(PassphraseDigest("9b27f1d5-8c60-4e2a-b7d9-31fa06ce5a82"),
              PassphraseDigest("9b27f1d5-8c60-4e2a-XXXX-XXXXXXXXXXXX"));
    EXPECT_NE(PassphraseDigest("9b27f1d5-8c60-4e2a-b7d9-31fa06ce5a82"),
              PassphraseDigest("9b27f1d5-8c60-4e2X-b7d9-31fa06ce5a82"));
    EXPECT_NE(PassphraseDigest(""), PassphraseDigest("ab"));
}

TEST(PassphraseDigest, StartsFromThePiDigitsThatBlowfishUses) {
    EXPECT_EQ(hex(std::span(kPiFractionBytes).first(16)), "243F6A8885A308D313198A2E03707344");
    // The P-array's 18 words are followed by the first S-box.
    EXPECT_EQ(hex(std::span(kPiFractionBytes).subspan(64, 20)), "9216D5D98979FB1BD1310BA698DFB5AC2FFD72DB");
}

TEST(CipherFraming, SizeIsTheIvTheWholeBlocksAndTheFinalBlock) {
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 48u, 1000u}) {
        SCOPED_TRACE(size);
        const Bytes plain = plaintextOf(size);
        const Bytes file = EncryptFramed(plain, kKey);
        EXPECT_EQ(file.size(), 16 * (size / 16 + 2));
        EXPECT_EQ(DecryptFramed(file, kKey), plain);
    }
}

TEST(CipherFraming, FinalBlockOfAWholeNumberOfBlocksCarriesOnlyTheCount) {
    const Bytes file = EncryptFramed(plaintextOf(48), kKey);
    ASSERT_EQ(file.size(), 80u);  // IV + 48 + final block
    crypto::Block last{}, previous{};
    std::copy_n(file.end() - 16, 16, last.begin());
    std::copy_n(file.end() - 32, 16, previous.begin());
    crypto::Block plain = crypto::aesDecryptBlock(kKey, last);
    for (std::size_t i = 0; i < 16; ++i) plain[i] ^= previous[i];
    EXPECT_EQ(plain, crypto::Block{});
}

TEST(CipherFraming, EachSaveHasItsOwnIv) {
    const Bytes plain = plaintextOf(40);
    const Bytes a = EncryptFramed(plain, kKey);
    const Bytes b = EncryptFramed(plain, kKey);
    EXPECT_NE(Bytes(a.begin(), a.begin() + 16), Bytes(b.begin(), b.begin() + 16));
    EXPECT_NE(a, b);
}

TEST(CipherFraming, ShortFilesAndImpossibleCountsAreInvalid) {
    for (std::size_t size = 0; size < 32; ++size)
        EXPECT_EQ(decryptError(Bytes(size, 0x5A)), "Invalid file format") << size;

    // A final block whose count byte is 16: encrypt it by hand behind a zero IV.
    crypto::Block last{};
    last[15] = 16;
    const crypto::Block cipher = crypto::aesEncryptBlock(kKey, last);
    Bytes file(16, 0);
    file.insert(file.end(), cipher.begin(), cipher.end());
    EXPECT_EQ(decryptError(file), "Invalid file format");
}

TEST(CipherFraming, BytesAfterTheLastWholeBlockAreIgnored) {
    const Bytes plain = plaintextOf(21);
    Bytes file = EncryptFramed(plain, kKey);
    file.insert(file.end(), {1, 2, 3, 4, 5});
    EXPECT_EQ(DecryptFramed(file, kKey), plain);
}

}  // namespace
}  // namespace quill
