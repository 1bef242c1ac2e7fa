#pragma once

// The start and stop chimes the program carries: complete PCM WAV files (2 channels,
// 44 100 Hz, 16 bit, about two thirds of a second), made when first asked for.

#include <cstdint>
#include <memory>
#include <vector>

namespace quill {

using WavBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

WavBytes StartSound();
WavBytes StopSound();

}  // namespace quill
