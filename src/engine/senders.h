#pragma once

// The engine: turns a configuration into activity. Start builds one runtime per Group that
// can send and starts the worker; Stop ends the worker and frees the runtimes. The owner (the
// main window, or the console runner) creates one for the life of the program and calls it
// on its own thread; the engine reaches the owner only through EngineHost.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/condition_context.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/builtin_sounds.h"
#include "engine/engine_host.h"
#include "engine/pass_reads.h"
#include "engine/shuffle_order.h"
#include "hotkeys/hot_key_data.h"
#include "hotkeys/hot_key_registration.h"
#include "platform/platform.h"

namespace quill {

class TSender;
class TSenderThread;

constexpr std::string_view kNothingToSendText = "Using the current configuration nothing can be sent.";

class TSenders {
public:
    // hotKeyWindow receives the status hot keys registered while sending (ids 1 to n).
    TSenders(const Platform& platform, EngineHost& host, HotKeyRegistered& hotKeyRegistered,
             HotKeySink& hotKeyWindow);
    // The owner stops the engine first; a worker still running here is ended without
    // processing the owner's events.
    ~TSenders();
    TSenders(const TSenders&) = delete;
    TSenders& operator=(const TSenders&) = delete;

    // Reads the start and stop sound files, or takes the built-in chimes when none is set. A
    // file that cannot be read leaves that sound silent.
    void CacheSounds(const TSettingsIO_Quillane& settingsQuillane);
    bool CanActivateProfile(const TSettingsIO_User& settingsUser, int profileIndex) const;
    // Index in SendersList of the runtime of the Group with that ID (case-sensitive), or -1.
    int IndexOfSender(std::string_view id) const;

    // Both on the owner's thread. The settings must outlive the run. Start throws QuillError
    // (after undoing what it began) when a Group's stored condition cannot be decoded.
    void Start(TSettingsIO_Quillane& settingsQuillane, TSettingsIO_User& settingsUser);
    // Returns once the worker has ended; meanwhile the host processes its events.
    void Stop(bool playSound);

    const std::vector<std::unique_ptr<TSender>>& SendersList() const { return senders_; }
    bool Sending() const { return sending_.load(); }
    // True while a worker exists, also one whose loop ended on its own and awaits Stop.
    bool HasWorker() const { return senderThread_ != nullptr; }

    // True when not sending; else, for a Group index, when that Group is off.
    bool IsSendingStopped(int profileIdx) const;
    // Sleeps in 10 ms steps until the time is up or IsSendingStopped(profileIdx).
    void Wait(std::uint32_t milliseconds, int profileIdx);

    // The run-time on/off status per Group index (non-zero is on); empty while idle.
    int SendingStatusCount() const { return static_cast<int>(sendingStatusArray_.size()); }
    int SendingStatus(int profileIdx) const;
    void SetSendingStatus(int profileIdx, int value);

    // The status hot keys of the last Start; kept after Stop for describing sent codes.
    const THotKeyDataList& HotKeyData() const { return hotKeyData_; }

    // Set by a "Reset loop" Action; read and cleared by the worker after each pass.
    std::atomic<bool> resetLoop_{false};
    // The tick at which a Group last finished firing.
    std::atomic<std::uint32_t> idleCount_;
    // Firings of any Group on any thread, counted.
    std::atomic<std::uint64_t> firings_{0};

    // Ends a wait of the worker on the screen at once: the engine's state changed.
    void WakeWorker();
    // What the worker's tests read, pass by pass.
    PassReads& Reads() { return reads_; }

    // For the runtimes and the sending code.
    const Platform& GetPlatform() const { return platform_; }
    EngineHost& Host() const { return host_; }
    // Valid from Start until Stop.
    TSettingsIO_Quillane& Settings_Quillane() const { return *settingsQuillane_; }
    // The Send To window found anew, as the owner's Send To controls name it now.
    WindowId FindSendTo(bool foregroundOnly) const;
    PlacedWindow FindPlacedSendTo() const;

    // While one lives on a thread, a Group's test and firing there share the Send To window found
    // first, until the next wait: looked up again microseconds later it would be the same window,
    // and each lookup is a round trip to the display between a colour seen and its key sent.
    // The foreground check that follows a lookup takes the focus that the lookup's round trip
    // brought. Scopes nest.
    class LookupScope {
    public:
        explicit LookupScope(const TSenders& owner);
        ~LookupScope();
        LookupScope(const LookupScope&) = delete;
        LookupScope& operator=(const LookupScope&) = delete;
    };
    ConditionContext MakeConditionContext();
    // The worker's generator; used on the worker thread only.
    EngineRandom& Random() { return random_; }

private:
    friend class TSenderThread;

    void BuildSenders(TSettingsIO_User& settingsUser);
    // Drops sending and ends the worker's wait on the screen.
    void EndWorkerWait();
    void EndRun();
    void PlayCached(const WavBytes& cache);

    Platform platform_;
    mutable PassReads reads_;  // also noted by the const lookup
    // Lives from Start to the end of the run; none where the screen cannot be watched.
    std::unique_ptr<ScreenWatch> screenWatch_;
    EngineHost& host_;
    HotKeyRegistered& hotKeyRegistered_;
    HotKeySink& hotKeyWindow_;

    std::vector<std::unique_ptr<TSender>> senders_;
    std::atomic<bool> sending_{false};
    std::atomic<bool> inStart_{false};
    bool startingThread_ = false;
    bool stoppingThread_ = false;
    std::unique_ptr<TSenderThread> senderThread_;
    std::vector<std::atomic<int>> sendingStatusArray_;
    THotKeyDataList hotKeyData_;
    WavBytes startSoundCache_;
    WavBytes stopSoundCache_;
    TSettingsIO_Quillane* settingsQuillane_ = nullptr;
    TSettingsIO_User* settingsUser_ = nullptr;
    EngineRandom random_;
};

}  // namespace quill
