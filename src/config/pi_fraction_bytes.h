#pragma once

#include <array>
#include <cstdint>

namespace quill {

// The first 2048 bits of the fractional part of pi: 24 3F 6A 88 85 A3 08 D3 ...
extern const std::array<std::uint8_t, 256> kPiFractionBytes;

}  // namespace quill
