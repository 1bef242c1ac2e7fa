#include "config/passphrase_digest.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/unicode_text.h"
#include "config/pi_fraction_bytes.h"

namespace quill {
namespace {

using Word = std::uint32_t;

struct Words4 {
    Word p, q, r, s;
};

// clang-format off
void MixWords(Words4& w) {
    w.p += w.s; w.s += w.p; w.p ^= w.p >> 7;
    w.q += w.p; w.p += w.q; w.q ^= w.q << 13;
    w.r += w.q; w.q += w.r; w.r ^= w.r >> 17;
    w.s += w.r; w.r += w.s; w.s ^= w.s << 9;
    w.p += w.s; w.s += w.p; w.p ^= w.p >> 3;
    w.q += w.p; w.p += w.q; w.q ^= w.q << 7;
    w.r += w.q; w.q += w.r; w.r ^= w.s >> 15;
    w.s += w.r; w.r += w.s; w.s ^= w.s << 11;
}
// clang-format on

Word loadWord(const std::uint8_t* b) {
    return static_cast<Word>(b[0]) | static_cast<Word>(b[1]) << 8 | static_cast<Word>(b[2]) << 16 |
           static_cast<Word>(b[3]) << 24;
}

void storeWord(std::uint8_t* bytes, Word word) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// The subkeys of the digest's block cipher: ISAAC's mixing step over the key and four salts.
std::array<Word, 32> makeSubkeys(const std::array<Word, 4>& key) {
    constexpr std::array<Word, 4> kSalts{0x55555555u, 0xAAAAAAAAu, 0x33333333u, 0xCCCCCCCCu};
    std::array<Word, 32> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Word salt = kSalts[i];
        Word a = key[0], b = salt, c = key[1], d = salt, e = key[2], f = salt, g = key[3], h = salt;
        for (int round = 0; round < 8; ++round) {
            // clang-format off
            a ^= b << 11; d += a; b += c;
            b ^= c >> 2;  e += b; c += d;
            c ^= d << 8;  f += c; d += e;
            d ^= e >> 16; g += d; e += f;
            e ^= f << 10; h += e; f += g;
            f ^= g >> 4;  a += f; g += h;
            g ^= h << 8;  b += g; h += a;
            h ^= a >> 9;  c += h; a += b;
            // clang-format on
        }
        const std::array<Word, 8> results{a, b, c, d, e, f, g, h};
        std::copy(results.begin(), results.end(), out.begin() + static_cast<std::ptrdiff_t>(8 * i));
    }
    return out;
}

void encryptBlock(std::uint8_t* block, const std::array<Word, 32>& subkeys) {
    constexpr int kRounds = 8;
    Word l0 = loadWord(block), l1 = loadWord(block + 4), r0 = loadWord(block + 8), r1 = loadWord(block + 12);
    for (int round = 0; round < kRounds; ++round) {
        Words4 w{l0, subkeys[static_cast<std::size_t>(2 * round)], l1,
                 subkeys[static_cast<std::size_t>(2 * round + 1)]};
        MixWords(w);
        w = {w.r, w.s, w.p, w.q};
        MixWords(w);
        const Word t0 = w.q ^ w.p ^ r0;
        const Word t1 = w.s ^ w.r ^ r1;
        r0 = l0;
        r1 = l1;
        l0 = t0;
        l1 = t1;
    }
    storeWord(block, r0);
    storeWord(block + 4, r1);
    storeWord(block + 8, l0);
    storeWord(block + 12, l1);
}

class DigestState {
public:
    DigestState() : digest_(kPiFractionBytes) { mixKey_.fill(0x55); }

    void feed(std::uint8_t x) {
        digest_[di_] ^= x;
        di_ = (di_ + 1) % digest_.size();
        mixKey_[ki_] ^= x;
        if (++ki_ == 8) {
            const auto k = keyWords();
            Words4 w{k[3], k[2], k[1], k[0]};
            for (int i = 0; i < 4; ++i) MixWords(w);
            const std::array<Word, 4> mixed{w.p, w.q, w.r, w.s};
            for (std::size_t i = 0; i < 4; ++i) storeWord(&mixKey_[4 * i], mixed[i]);
            ki_ = 0;
        }
    }

    crypto::Key256 finish() {
        constexpr std::array<std::uint8_t, 8> kTail{1, 0, 0, 0, 0, 0, 0, 0};
        const std::size_t count = 8 - ki_;
        for (std::size_t i = 0; i < count; ++i) feed(kTail[i]);
        const auto subkeys = makeSubkeys(keyWords());
        for (std::size_t offset = 0; offset < digest_.size(); offset += 16)
            encryptBlock(&digest_[offset], subkeys);
        crypto::Key256 key{};
        std::copy_n(digest_.begin(), key.size(), key.begin());
        return key;
    }

private:
    std::array<Word, 4> keyWords() const {
        return {loadWord(&mixKey_[0]), loadWord(&mixKey_[4]), loadWord(&mixKey_[8]), loadWord(&mixKey_[12])};
    }

    std::array<std::uint8_t, 256> digest_;
    std::size_t di_ = 0;
    std::array<std::uint8_t, 16> mixKey_{};
    std::size_t ki_ = 0;
};

}  // namespace

crypto::Key256 PassphraseDigest(std::string_view passphrase) {
    const std::u16string wide = Utf8ToUtf16(passphrase);
    // The historical rule: as many bytes of the UTF-16LE form as there are characters.
    DigestState state;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i / 2];
        state.feed(static_cast<std::uint8_t>(i % 2 == 0 ? unit : unit >> 8));
    }
    return state.finish();
}

}  // namespace quill
