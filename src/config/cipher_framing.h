#pragma once

// The cipher framing of the stored files: an IV block, AES-256-CBC over the whole plaintext
// blocks, then a final block carrying the last L mod 16 bytes and their count in byte 15.

#include <cstdint>
#include <span>
#include <vector>

#include "common/crypto.h"

namespace quill {

// The IV is a random block encrypted with the key. Size: 16 * (floor(L / 16) + 2).
std::vector<std::uint8_t> EncryptFramed(std::span<const std::uint8_t> plaintext, const crypto::Key256& key);

// Throws QuillError("Invalid file format") for fewer than two whole blocks or a count byte
// above 15. Bytes after the last whole block are ignored.
std::vector<std::uint8_t> DecryptFramed(std::span<const std::uint8_t> file, const crypto::Key256& key);

}  // namespace quill
