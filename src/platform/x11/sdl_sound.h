#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/platform.h"

namespace quill::x11 {

// Sound through SDL2's audio subsystem: one output device with a queue; a new sound clears the queue.
// Where no device can be opened, SDL's dummy driver takes the sound silently.
class SdlSound final : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Plays a WAV file held in memory; data that is not a WAV file plays nothing.
    void playWav(std::shared_ptr<const std::vector<std::uint8_t>> wav) override;
    void stop() override;
    void beep() override;

    // The driver in use ("pulseaudio", "alsa", "disk", "dummy"...); empty when sound is unavailable.
    std::string driverName() const;
    // Bytes waiting in the device queue (for measurements).
    std::uint32_t queuedBytes() const;

private:
    struct PcmFormat {
        std::uint16_t format;
        std::uint8_t channels;
        int frequency;
    };
    bool open();
    void queue(const PcmFormat& from, const std::uint8_t* data, std::size_t size);

    mutable std::mutex mutex_;
    std::uint32_t device_ = 0;
    PcmFormat deviceFormat_{};
    bool subsystemStarted_ = false;
    bool dummyStarted_ = false;
    std::vector<std::uint8_t> beepPcm_;
};

}  // namespace quill::x11
