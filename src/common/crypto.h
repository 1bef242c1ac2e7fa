#pragma once

// The program's only door to a cryptography library: AES-256 single blocks, MD5, Base64 and
// random bytes. Framing (chaining, padding, digests of streams) is built on top of these.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill::crypto {

using Block = std::array<std::uint8_t, 16>;
using Key256 = std::array<std::uint8_t, 32>;
using Md5Digest = std::array<std::uint8_t, 16>;

// AES-256 of single 16-byte blocks (the raw cipher, no chaining) under one key, one direction.
class Aes256 {
public:
    enum class Direction { Encrypt, Decrypt };
    Aes256(const Key256& key, Direction direction);
    ~Aes256();
    Aes256(const Aes256&) = delete;
    Aes256& operator=(const Aes256&) = delete;

    Block process(const Block& in);

private:
    void* ctx_;
};

Block aesEncryptBlock(const Key256& key, const Block& in);
Block aesDecryptBlock(const Key256& key, const Block& in);

// MD5 that can be fed piece by piece.
class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void update(std::span<const std::uint8_t> data);
    Md5Digest finish();

private:
    void* ctx_;
};

Md5Digest md5(std::span<const std::uint8_t> data);

std::string base64Encode(std::span<const std::uint8_t> data);
// nullopt for text that is not valid Base64.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

void randomBytes(std::span<std::uint8_t> out);

}  // namespace quill::crypto
