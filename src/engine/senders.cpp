#include "engine/senders.h"

#include <optional>

#include "engine/send_to_lookup.h"
#include "engine/sender.h"
#include "engine/sender_thread.h"
#include "hotkeys/hot_key_text.h"

namespace quill {
namespace {

// Clears a re-entry guard of Start or Stop on every way out.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

// The lookup shared by a Group's test and firing on this thread (see LookupScope).
struct SharedLookup {
    const TSenders* owner = nullptr;
    int depth = 0;
    std::optional<PlacedWindow> found;
};
thread_local SharedLookup tSharedLookup;

}  // namespace

TSenders::TSenders(const Platform& platform, EngineHost& host, HotKeyRegistered& hotKeyRegistered,
                   HotKeySink& hotKeyWindow)
    : idleCount_(platform.clock.tickCount()),
      platform_(platform),
      reads_(platform.screen, platform.input),
      host_(host),
      hotKeyRegistered_(hotKeyRegistered),
      hotKeyWindow_(hotKeyWindow) {}

TSenders::~TSenders() {
    if (!senderThread_ && !sending_) return;
    EndWorkerWait();
    EndRun();
}

void TSenders::CacheSounds(const TSettingsIO_Quillane& settingsQuillane) {
    startSoundCache_ = nullptr;
    stopSoundCache_ = nullptr;
    const std::string& start = settingsQuillane.StartSoundFile();
    startSoundCache_ = start.empty() ? StartSound() : WavBytes(LoadSoundCache(start));
    const std::string& stop = settingsQuillane.StopSoundFile();
    stopSoundCache_ = stop.empty() ? StopSound() : WavBytes(LoadSoundCache(stop));
}

bool TSenders::CanActivateProfile(const TSettingsIO_User& settingsUser, int profileIndex) const {
    if (!settingsUser.IsActiveProfile(profileIndex) || !settingsUser.IsValidProfile(profileIndex)) {
        return false;
    }
    const std::string& id = settingsUser.Profile(profileIndex).ID();
    const int count = settingsUser.KeySendCount(id);
    for (int k = 0; k < count; ++k) {
        if (settingsUser.IsActiveKeySend(id, k) && settingsUser.IsValidKeySend(id, k)) return true;
    }
    return false;
}

int TSenders::IndexOfSender(std::string_view id) const {
    for (std::size_t i = 0; i < senders_.size(); ++i) {
        if (senders_[i]->Profile().ID() == id) return static_cast<int>(i);
    }
    return -1;
}

void TSenders::Start(TSettingsIO_Quillane& settingsQuillane, TSettingsIO_User& settingsUser) {
    if (startingThread_) return;
    FlagGuard starting(startingThread_);
    if (stoppingThread_ || sending_) return;
    // A worker whose loop ended on its own still holds its run; finish that first.
    if (senderThread_) EndRun();

    settingsQuillane_ = &settingsQuillane;
    settingsUser_ = &settingsUser;
    try {
        hotKeyData_.clear();
        DecodeHotKeyData(settingsUser.SecondaryHotKeys(), hotKeyData_);
        hotKeyRegistered_.RegisterHotKeyList(&hotKeyWindow_, hotKeyData_, nullptr);
        sendingStatusArray_ = std::vector<std::atomic<int>>(settingsUser.Profiles().size());
        BuildSenders(settingsUser);
        if (!senders_.empty()) {
            screenWatch_ = platform_.screen.watchChanges();
            // Set before the worker exists, so that a worker ending at once leaves it false.
            sending_ = true;
            senderThread_ = std::make_unique<TSenderThread>(*this, startSoundCache_);
        }
    } catch (...) {
        sending_ = false;
        EndRun();
        hotKeyData_.clear();
        throw;
    }
    if (!sending_ && !senderThread_) {
        host_.showWarning(std::string(kNothingToSendText));
        EndRun();
        hotKeyData_.clear();
    }
}

void TSenders::BuildSenders(TSettingsIO_User& settingsUser) {
    const int count = static_cast<int>(settingsUser.Profiles().size());
    for (int i = 0; i < count; ++i) {
        TSettingsIO_UserProfile& profile = settingsUser.Profile(i);
        sendingStatusArray_[static_cast<std::size_t>(i)] = profile.StatusOffOn();
        if (!CanActivateProfile(settingsUser, i)) continue;
        auto sender = std::make_unique<TSender>(*this, profile, i);
        if (profile.ActivateOn() == aoAreaScan) {
            AreaScanCondition& scan = sender->UseAreaScan(profile.AreaScanData());
            if (scan.WantsFrame()) {
                AreaScanFrameRequest request{scan.ScreenRect(), profile.Description(),
                                             [&scan] { scan.CloseAreaScanFrameDialog(); }};
                if (auto frame = host_.createAreaScanFrame(request)) scan.AttachFrame(std::move(frame));
            }
        }
        senders_.push_back(std::move(sender));
    }
}

void TSenders::Stop(bool playSound) {
    if (stoppingThread_) return;
    FlagGuard stopping(stoppingThread_);
    if (startingThread_ || (!sending_ && !senderThread_)) return;

    EndWorkerWait();
    if (senderThread_) {
        // The worker's last calls may wait for the owner, so the owner keeps handling events.
        while (!senderThread_->ThreadDead()) {
            host_.processEvents();
            if (senderThread_->ThreadDead()) break;
            platform_.clock.sleep(10);
        }
    }
    EndRun();
    if (playSound && stopSoundCache_) PlayCached(stopSoundCache_);
    host_.setHotKeyEditorEnabled(true);
}

void TSenders::EndRun() {
    if (senderThread_) senderThread_->Join();
    screenWatch_.reset();
    senders_.clear();
    sendingStatusArray_.clear();
    hotKeyRegistered_.UnregisterHotKeyList(&hotKeyWindow_, hotKeyData_, nullptr);
    senderThread_.reset();
}

void TSenders::PlayCached(const WavBytes& cache) {
    platform_.sound.stop();
    platform_.sound.playWav(cache);
}

bool TSenders::IsSendingStopped(int profileIdx) const {
    if (!sending_) return true;
    if (profileIdx == -1) return false;
    return SendingStatus(profileIdx) == 0;
}

void TSenders::Wait(std::uint32_t milliseconds, int profileIdx) {
    if (milliseconds > 0 && tSharedLookup.owner == this) tSharedLookup.found.reset();
    Clock& clock = platform_.clock;
    const std::uint32_t start = clock.tickCount();
    // Elapsed time modulo 2^32, so that a wait across the counter's wrap lasts its full time.
    while (static_cast<std::uint32_t>(clock.tickCount() - start) < milliseconds) {
        clock.sleep(10);
        if (IsSendingStopped(profileIdx)) return;
    }
}

int TSenders::SendingStatus(int profileIdx) const {
    if (profileIdx < 0 || profileIdx >= SendingStatusCount()) return 0;
    return sendingStatusArray_[static_cast<std::size_t>(profileIdx)].load();
}

void TSenders::SetSendingStatus(int profileIdx, int value) {
    if (profileIdx < 0 || profileIdx >= SendingStatusCount()) return;
    sendingStatusArray_[static_cast<std::size_t>(profileIdx)].store(value);
    WakeWorker();
}

void TSenders::WakeWorker() {
    if (screenWatch_) screenWatch_->wake();
}

void TSenders::EndWorkerWait() {
    // Woken before sending drops, a worker that sees the drop finds the wake too; woken after, a
    // worker that began a wait meanwhile ends it.
    WakeWorker();
    sending_ = false;
    if (senderThread_) senderThread_->Terminate();
    WakeWorker();
}

TSenders::LookupScope::LookupScope(const TSenders& owner) {
    if (tSharedLookup.depth++ == 0) tSharedLookup = SharedLookup{&owner, 1, std::nullopt};
}

TSenders::LookupScope::~LookupScope() {
    if (--tSharedLookup.depth == 0) tSharedLookup = SharedLookup{};
}

WindowId TSenders::FindSendTo(bool foregroundOnly) const {
    if (tSharedLookup.owner == this) {
        if (!foregroundOnly) return FindPlacedSendTo().window;
        // The lookup just made asked for the focus in the same round trip.
        if (tSharedLookup.found && tSharedLookup.found->window != kNoWindow)
            return FindForegroundSendToWindow(platform_.windows, host_.sendToText(), true);
    }
    return FindSendToWindow(platform_.windows, host_.sendToText(), host_.sendToInstance(), foregroundOnly);
}

PlacedWindow TSenders::FindPlacedSendTo() const {
    if (tSharedLookup.owner != this)
        return FindPlacedSendToWindow(platform_.windows, host_.sendToText(), host_.sendToInstance());
    if (!tSharedLookup.found) {
        tSharedLookup.found =
            FindPlacedSendToWindow(platform_.windows, host_.sendToText(), host_.sendToInstance());
        if (reads_.recording()) {
            reads_.noteSendTo(*tSharedLookup.found);
            // Its coming back draws nowhere near where a test without it reads.
            if (tSharedLookup.found->window == kNoWindow) reads_.markUnwatched();
        }
    }
    return *tSharedLookup.found;
}

ConditionContext TSenders::MakeConditionContext() {
    return ConditionContext{platform_.windows,
                            reads_.screen(),
                            reads_.input(),
                            platform_.sound,
                            [this] { return FindPlacedSendTo(); },
                            [this](const std::string& reason) { host_.requestStop(true, reason); }};
}

}  // namespace quill
