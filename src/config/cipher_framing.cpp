#include "config/cipher_framing.h"

#include <algorithm>

#include "common/quill_error.h"

namespace quill {
namespace {

constexpr std::size_t kBlock = 16;

crypto::Block xorBlocks(const crypto::Block& left, const crypto::Block& right) {
    crypto::Block out{};
    for (std::size_t i = 0; i < kBlock; ++i) out[i] = static_cast<std::uint8_t>(left[i] ^ right[i]);
    return out;
}

crypto::Block blockAt(std::span<const std::uint8_t> data, std::size_t offset) {
    crypto::Block b{};
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), kBlock, b.begin());
    return b;
}

}  // namespace

std::vector<std::uint8_t> EncryptFramed(std::span<const std::uint8_t> plaintext, const crypto::Key256& key) {
    const std::size_t whole = plaintext.size() / kBlock;
    const std::size_t rest = plaintext.size() % kBlock;
    std::vector<std::uint8_t> out;
    out.reserve(kBlock * (whole + 2));

    crypto::Block nonce{};
    crypto::randomBytes(nonce);
    crypto::Aes256 aes(key, crypto::Aes256::Direction::Encrypt);
    crypto::Block chain = aes.process(nonce);
    out.insert(out.end(), chain.begin(), chain.end());

    auto emit = [&](const crypto::Block& plain) {
        chain = aes.process(xorBlocks(plain, chain));
        out.insert(out.end(), chain.begin(), chain.end());
    };
    for (std::size_t i = 0; i < whole; ++i) emit(blockAt(plaintext, i * kBlock));

    crypto::Block last{};
    std::copy_n(plaintext.begin() + static_cast<std::ptrdiff_t>(whole * kBlock), rest, last.begin());
    last[kBlock - 1] = static_cast<std::uint8_t>(rest);
    emit(last);
    return out;
}

std::vector<std::uint8_t> DecryptFramed(std::span<const std::uint8_t> file, const crypto::Key256& key) {
    const std::size_t blocks = file.size() / kBlock;
    if (blocks < 2) throw QuillError("Invalid file format");

    std::vector<std::uint8_t> out;
    out.reserve(kBlock * (blocks - 2) + kBlock);
    crypto::Aes256 aes(key, crypto::Aes256::Direction::Decrypt);
    crypto::Block chain = blockAt(file, 0);
    auto decryptNext = [&](std::size_t index) {
        const crypto::Block cipher = blockAt(file, index * kBlock);
        const crypto::Block plain = xorBlocks(aes.process(cipher), chain);
        chain = cipher;
        return plain;
    };
    for (std::size_t i = 1; i + 1 < blocks; ++i) {
        const crypto::Block plain = decryptNext(i);
        out.insert(out.end(), plain.begin(), plain.end());
    }
    const crypto::Block last = decryptNext(blocks - 1);
    const std::size_t count = last[kBlock - 1];
    if (count >= kBlock) throw QuillError("Invalid file format");
    out.insert(out.end(), last.begin(), last.begin() + static_cast<std::ptrdiff_t>(count));
    return out;
}

}  // namespace quill
