#include "common/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "common/quill_error.h"

namespace quill::crypto {
Aes256::Aes256(const Key256& key, Direction direction) : ctx_(EVP_CIPHER_CTX_new()) {
    auto* ctx = static_cast<EVP_CIPHER_CTX*>(ctx_);
    const int encrypt = direction == Direction::Encrypt ? 1 : 0;
    if (!ctx || EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt) != 1) {
        EVP_CIPHER_CTX_free(ctx);
        throw QuillError("AES initialisation failed.");
    }
    EVP_CIPHER_CTX_set_padding(ctx, 0);
}

Aes256::~Aes256() {
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(ctx_));
}

Block Aes256::process(const Block& in) {
    Block out{};
    int len = 0;
    if (EVP_CipherUpdate(static_cast<EVP_CIPHER_CTX*>(ctx_), out.data(), &len, in.data(),
                         static_cast<int>(in.size())) != 1 ||
        len != static_cast<int>(out.size())) {
        throw QuillError("AES failed.");
    }
    return out;
}

Block aesEncryptBlock(const Key256& key, const Block& in) {
    return Aes256(key, Aes256::Direction::Encrypt).process(in);
}
Block aesDecryptBlock(const Key256& key, const Block& in) {
    return Aes256(key, Aes256::Direction::Decrypt).process(in);
}

Md5::Md5() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
        throw QuillError("MD5 initialisation failed.");
    }
}

Md5::~Md5() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
}

void Md5::update(std::span<const std::uint8_t> data) {
    if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data.data(), data.size()) != 1) {
        throw QuillError("MD5 failed.");
    }
}

Md5Digest Md5::finish() {
    Md5Digest out{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), out.data(), &len) != 1 || len != out.size()) {
        throw QuillError("MD5 failed.");
    }
    return out;
}

Md5Digest md5(std::span<const std::uint8_t> data) {
    Md5 m;
    m.update(data);
    return m.finish();
}

std::string base64Encode(std::span<const std::uint8_t> data) {
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                  static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    std::vector<std::uint8_t> out(3 * (text.size() / 4));
    if (text.empty()) return out;
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock keeps the bytes the padding stands for.
    std::size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

void randomBytes(std::span<std::uint8_t> out) {
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        throw QuillError("No random bytes available.");
    }
}

}  // namespace quill::crypto
