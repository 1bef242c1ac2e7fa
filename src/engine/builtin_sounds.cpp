#include "engine/builtin_sounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace quill {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kSeconds = 0.66;

struct Note {
    double frequency;
    double start;  // seconds
};

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// Bell-like notes: a sine with a soft octave partial, a quick attack and an exponential decay,
// panned a little apart so the two channels are not identical.
WavBytes chime(std::initializer_list<Note> notes) {
    const int frames = static_cast<int>(kSeconds * kRate);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * kChannels * 2);
    auto wav = std::make_shared<std::vector<std::uint8_t>>();
    wav->reserve(44 + dataBytes);
    wav->insert(wav->end(), {'R', 'I', 'F', 'F'});
    put32(*wav, 36 + dataBytes);
    wav->insert(wav->end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(*wav, 16);
    put16(*wav, 1);  // PCM
    put16(*wav, kChannels);
    put32(*wav, kRate);
    put32(*wav, kRate * kChannels * 2);
    put16(*wav, kChannels * 2);
    put16(*wav, 16);
    wav->insert(wav->end(), {'d', 'a', 't', 'a'});
    put32(*wav, dataBytes);

    const double fadeOut = 0.03;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double left = 0.0;
        double right = 0.0;
        int n = 0;
        for (const Note& note : notes) {
            const double local = t - note.start;
            ++n;
            if (local < 0) continue;
            const double attack = std::min(1.0, local / 0.005);
            const double env = attack * std::exp(-local * 7.0);
            const double phase = 2.0 * std::numbers::pi * note.frequency * local;
            const double s = env * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
            const double pan = (n % 2 == 0) ? 0.35 : 0.65;
            left += s * (1.0 - pan);
            right += s * pan;
        }
        const double tail = std::min(1.0, (kSeconds - t) / fadeOut);
        const auto sample = [&](double v) {
            const double scaled = std::clamp(v * tail * 0.45, -1.0, 1.0) * 32767.0;
            return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(scaled)));
        };
        put16(*wav, sample(left));
        put16(*wav, sample(right));
    }
    return wav;
}

}  // namespace

WavBytes StartSound() {
    // Rising major third and fifth: "going".
    static const WavBytes sound = chime({{659.25, 0.0}, {830.61, 0.09}, {987.77, 0.18}});
    return sound;
}

WavBytes StopSound() {
    // Falling: "done".
    static const WavBytes sound = chime({{987.77, 0.0}, {783.99, 0.09}, {587.33, 0.18}});
    return sound;
}

}  // namespace quill
