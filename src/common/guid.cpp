#include "common/guid.h"

#include <array>
#include <cstdint>

#include "common/crypto.h"

namespace quill {

std::string NewGuidText() {
    std::array<std::uint8_t, 16> b{};
    crypto::randomBytes(b);
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "{";
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 0x0F];
    }
    out += '}';
    return out;
}

}  // namespace quill
