#include "platform/x11/sdl_sound.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace quill::x11 {

namespace {

constexpr int kBeepFrequency = 44100;

// A short tone with soft edges, so that it does not click.
std::vector<std::uint8_t> makeBeep() {
    const int frames = kBeepFrequency * 150 / 1000;
    const int ramp = kBeepFrequency * 5 / 1000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        double envelope =
            std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(frames - i) / ramp});
        double value = std::sin(2.0 * std::numbers::pi * 880.0 * i / kBeepFrequency) * envelope * 0.4;
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value * 32767.0);
    }
    std::vector<std::uint8_t> bytes(samples.size() * sizeof(std::int16_t));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

}  // namespace

SdlSound::SdlSound() : beepPcm_(makeBeep()) {
    if (open()) return;
    // No sound server or device here: keep working without a sound.
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    if (SDL_AudioInit("dummy") == 0) {
        dummyStarted_ = true;
        if (!open()) std::fprintf(stderr, "quillane: no sound: %s\n", SDL_GetError());
    }
}

SdlSound::~SdlSound() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (dummyStarted_) SDL_AudioQuit();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps process-wide helpers (its D-Bus connection) until SDL_Quit; when nothing else in the
    // process uses SDL, let them go too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlSound::open() {
    if (!dummyStarted_ && !subsystemStarted_) {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillane");
        // SIGTERM and SIGINT are the program's: SDL's handlers would only queue a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemStarted_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;  // a small buffer: a cut-off sound stops within a few milliseconds
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) return false;
    deviceFormat_ = {have.format, have.channels, have.freq};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::string SdlSound::driverName() const {
    std::lock_guard lock(mutex_);
    const char* name = device_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

std::uint32_t SdlSound::queuedBytes() const {
    std::lock_guard lock(mutex_);
    return device_ ? SDL_GetQueuedAudioSize(device_) : 0;
}

void SdlSound::queue(const PcmFormat& from, const std::uint8_t* data, std::size_t size) {
    if (!device_ || size > 0x7FFFFFFF / 8) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.frequency, deviceFormat_.format,
                          deviceFormat_.channels, deviceFormat_.frequency) < 0)
        return;
    std::vector<std::uint8_t> buffer(size * static_cast<std::size_t>(cvt.len_mult));
    if (size > 0) std::memcpy(buffer.data(), data, size);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(size);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return;
    const auto length = static_cast<std::uint32_t>(cvt.needed ? cvt.len_cvt : cvt.len);
    // Clearing and queueing under the device lock: the callback never plays a gap between the sounds.
    SDL_LockAudioDevice(device_);
    SDL_ClearQueuedAudio(device_);
    if (length > 0) SDL_QueueAudio(device_, buffer.data(), length);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::playWav(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
    if (!wav || wav->empty() || wav->size() > 0x7FFFFFFF) return;
    std::lock_guard lock(mutex_);
    if (!device_) return;
    SDL_RWops* rw = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
    if (!rw) return;
    SDL_AudioSpec format{};
    Uint8* pcm = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &format, &pcm, &length)) return;  // not a WAV file SDL can read
    queue({format.format, format.channels, format.freq}, pcm, length);
    SDL_FreeWAV(pcm);
}

void SdlSound::stop() {
    std::lock_guard lock(mutex_);
    if (device_) SDL_ClearQueuedAudio(device_);
}

void SdlSound::beep() {
    std::lock_guard lock(mutex_);
    queue({AUDIO_S16SYS, 1, kBeepFrequency}, beepPcm_.data(), beepPcm_.size());
}

}  // namespace quill::x11
