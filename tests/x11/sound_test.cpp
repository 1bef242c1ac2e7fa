// Sound through SDL's disk driver, which writes what plays to a file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/x11/sdl_sound.h"
#include "support/target_process.h"

namespace quill::testing {
namespace {

// A PCM WAV file of 16-bit samples (or 8-bit when `bits` is 8).
std::shared_ptr<const std::vector<std::uint8_t>> makeWav(const std::vector<std::int16_t>& samples,
                                                         int channels, int rate, int bits = 16) {
    std::vector<std::uint8_t> data;
    for (std::int16_t s : samples) {
        if (bits == 8) {
            data.push_back(static_cast<std::uint8_t>((s >> 8) + 128));
        } else {
            data.push_back(static_cast<std::uint8_t>(s & 0xFF));
            data.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
        }
    }
    auto wav = std::make_shared<std::vector<std::uint8_t>>();
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav->push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        wav->push_back(static_cast<std::uint8_t>(v));
        wav->push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { wav->insert(wav->end(), t, t + 4); };
    const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    tag("RIFF");
    put32(static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * blockAlign));
    put16(blockAlign);
    put16(static_cast<std::uint16_t>(bits));
    tag("data");
    put32(static_cast<std::uint32_t>(data.size()));
    wav->insert(wav->end(), data.begin(), data.end());
    return wav;
}

// Stereo samples numbered so that every frame of a sound is recognisable: 1..1000 for one sound,
// -1..-1000 for the other, never 0 (silence).
std::vector<std::int16_t> pattern(std::size_t frames, int sign) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        auto v = static_cast<std::int16_t>(sign * static_cast<int>(i % 1000 + 1));
        samples.push_back(v);
        samples.push_back(v);
    }
    return samples;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = "/tmp/quillane-sound-" + std::to_string(getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    void TearDown() override { std::remove(path_.c_str()); }

    std::vector<std::int16_t> written() const {
        std::ifstream in(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    std::string path_;
};

TEST_F(SoundTest, NewSoundCutsTheOldOneOffAndPlaysWhole) {
    const auto longSound = pattern(44100 * 10, 1);  // far longer than the test runs
    const auto shortSound = pattern(4410, -1);
    {
        x11::SdlSound sound;
        ASSERT_EQ(sound.driverName(), "disk");
        sound.playWav(makeWav(longSound, 2, 44100));
        const std::uint32_t full = static_cast<std::uint32_t>(longSound.size() * 2);
        ASSERT_TRUE(waitUntil([&] { return sound.queuedBytes() < full; }));  // it has begun
        sound.playWav(makeWav(shortSound, 2, 44100));
        ASSERT_TRUE(waitUntil([&] { return sound.queuedBytes() == 0; }));
    }
    auto out = written();
    std::size_t i = 0;
    while (i < out.size() && out[i] == 0) ++i;
    std::size_t firstStart = i;
    while (i < out.size() && out[i] > 0) ++i;
    const std::size_t firstLength = i - firstStart;
    EXPECT_GT(firstLength, 0u);
    EXPECT_LT(firstLength, longSound.size());
    EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(firstStart),
                           out.begin() + static_cast<std::ptrdiff_t>(i), longSound.begin()));
    ASSERT_GE(out.size() - i, shortSound.size());
    EXPECT_TRUE(
        std::equal(shortSound.begin(), shortSound.end(), out.begin() + static_cast<std::ptrdiff_t>(i)));
    for (std::size_t k = i + shortSound.size(); k < out.size(); ++k) ASSERT_EQ(out[k], 0) << "at " << k;
}

TEST_F(SoundTest, OtherFormatsAreConvertedToTheDevice) {
    x11::SdlSound sound;
    // One second of 8-bit mono at 11025 Hz becomes one second of 16-bit stereo at 44100 Hz.
    sound.playWav(makeWav(std::vector<std::int16_t>(11025, 0x4000), 1, 11025, 8));
    std::uint32_t queued = sound.queuedBytes();
    EXPECT_GT(queued, 44100u * 4 * 9 / 10);
    EXPECT_LE(queued, 44100u * 4);
}

TEST_F(SoundTest, WhatIsNotAWavPlaysNothing) {
    x11::SdlSound sound;
    sound.playWav(nullptr);
    sound.playWav(std::make_shared<std::vector<std::uint8_t>>());
    sound.playWav(
        std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 1, 2}));
    auto truncated = std::make_shared<std::vector<std::uint8_t>>(*makeWav(pattern(100, 1), 2, 44100));
    truncated->resize(30);
    sound.playWav(truncated);
    EXPECT_EQ(sound.queuedBytes(), 0u);
}

TEST_F(SoundTest, TheBeepIsAShortToneAndStopSilencesIt) {
    x11::SdlSound sound;
    sound.beep();
    EXPECT_GT(sound.queuedBytes(), 0u);
    sound.stop();
    EXPECT_EQ(sound.queuedBytes(), 0u);
}

TEST_F(SoundTest, WithoutAUsableDriverSoundFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    x11::SdlSound sound;
    EXPECT_EQ(sound.driverName(), "dummy");
    sound.beep();
    sound.playWav(makeWav(pattern(100, 1), 2, 44100));
}

}  // namespace
}  // namespace quill::testing
