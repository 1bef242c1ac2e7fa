#include "engine/senders.h"

#include "engine/send_to_lookup.h"
#include "engine/sender.h"
#include "engine/sender_thread.h"
#include "hotkeys/hot_key_text.h"

namespace quill {
namespace {

// Clears a re-entry guard of Start or Stop on every way out.
class FlagGuard {
public:
    explicit FlagGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~FlagGuard() { FFlag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& FFlag;
};

}  // namespace

TSenders::TSenders(const Platform& APlatform, EngineHost& AHost, HotKeyRegistered& AHotKeyRegistered,
                   HotKeySink& AHotKeyWindow)
    : FIdleCount(APlatform.clock.tickCount()),
      FPlatform(APlatform),
      FHost(AHost),
      FHotKeyRegistered(AHotKeyRegistered),
      FHotKeyWindow(AHotKeyWindow) {}

TSenders::~TSenders() {
    if (!FSenderThread && !FSending) return;
    FSending = false;
    if (FSenderThread) FSenderThread->Terminate();
    EndRun();
}

void TSenders::CacheSounds(const TSettingsIO_Quillane& ASettings_Quillane) {
    FStartSoundCache = nullptr;
    FStopSoundCache = nullptr;
    const std::string& start = ASettings_Quillane.StartSoundFile();
    FStartSoundCache = start.empty() ? StartSound() : WavBytes(LoadSoundCache(start));
    const std::string& stop = ASettings_Quillane.StopSoundFile();
    FStopSoundCache = stop.empty() ? StopSound() : WavBytes(LoadSoundCache(stop));
}

bool TSenders::CanActivateProfile(const TSettingsIO_User& ASettings_User, int AProfileIndex) const {
    if (!ASettings_User.IsActiveProfile(AProfileIndex) || !ASettings_User.IsValidProfile(AProfileIndex)) {
        return false;
    }
    const std::string& id = ASettings_User.Profile(AProfileIndex).ID();
    const int count = ASettings_User.KeySendCount(id);
    for (int k = 0; k < count; ++k) {
        if (ASettings_User.IsActiveKeySend(id, k) && ASettings_User.IsValidKeySend(id, k)) return true;
    }
    return false;
}

int TSenders::IndexOfSender(std::string_view AID) const {
    for (std::size_t i = 0; i < FSenders.size(); ++i) {
        if (FSenders[i]->Profile().ID() == AID) return static_cast<int>(i);
    }
    return -1;
}

void TSenders::Start(TSettingsIO_Quillane& ASettings_Quillane, TSettingsIO_User& ASettings_User) {
    if (FStartingThread) return;
    FlagGuard starting(FStartingThread);
    if (FStoppingThread || FSending) return;
    // A worker whose loop ended on its own still holds its run; finish that first.
    if (FSenderThread) EndRun();

    FSettings_Quillane = &ASettings_Quillane;
    FSettings_User = &ASettings_User;
    try {
        FHotKeyData.clear();
        DecodeHotKeyData(ASettings_User.SecondaryHotKeys(), FHotKeyData);
        FHotKeyRegistered.RegisterHotKeyList(&FHotKeyWindow, FHotKeyData, nullptr);
        FSendingStatusArray = std::vector<std::atomic<int>>(ASettings_User.Profiles().size());
        BuildSenders(ASettings_User);
        if (!FSenders.empty()) {
            // Set before the worker exists, so that a worker ending at once leaves it false.
            FSending = true;
            FSenderThread = std::make_unique<TSenderThread>(*this, FStartSoundCache);
        }
    } catch (...) {
        FSending = false;
        EndRun();
        FHotKeyData.clear();
        throw;
    }
    if (!FSending && !FSenderThread) {
        FHost.showWarning(std::string(kNothingToSendText));
        EndRun();
        FHotKeyData.clear();
    }
}

void TSenders::BuildSenders(TSettingsIO_User& ASettings_User) {
    const int count = static_cast<int>(ASettings_User.Profiles().size());
    for (int i = 0; i < count; ++i) {
        TSettingsIO_UserProfile& profile = ASettings_User.Profile(i);
        FSendingStatusArray[static_cast<std::size_t>(i)] = profile.StatusOffOn();
        if (!CanActivateProfile(ASettings_User, i)) continue;
        auto sender = std::make_unique<TSender>(*this, profile, i);
        if (profile.ActivateOn() == aoAreaScan) {
            AreaScanCondition& scan = sender->UseAreaScan(profile.AreaScanData());
            if (scan.WantsFrame()) {
                if (auto frame = FHost.createAreaScanFrame(scan)) scan.AttachFrame(std::move(frame));
            }
        }
        FSenders.push_back(std::move(sender));
    }
}

void TSenders::Stop(bool APlaySound) {
    if (FStoppingThread) return;
    FlagGuard stopping(FStoppingThread);
    if (FStartingThread || (!FSending && !FSenderThread)) return;

    FSending = false;
    if (FSenderThread) {
        FSenderThread->Terminate();
        // The worker's last calls may wait for the owner, so the owner keeps handling events.
        while (!FSenderThread->ThreadDead()) {
            FHost.processEvents();
            if (FSenderThread->ThreadDead()) break;
            FPlatform.clock.sleep(10);
        }
    }
    EndRun();
    if (APlaySound && FStopSoundCache) PlayCached(FStopSoundCache);
    FHost.setHotKeyEditorEnabled(true);
}

void TSenders::EndRun() {
    if (FSenderThread) FSenderThread->Join();
    FSenders.clear();
    FSendingStatusArray.clear();
    FHotKeyRegistered.UnregisterHotKeyList(&FHotKeyWindow, FHotKeyData, nullptr);
    FSenderThread.reset();
}

void TSenders::PlayCached(const WavBytes& ACache) {
    FPlatform.sound.stop();
    FPlatform.sound.playWav(ACache);
}

bool TSenders::IsSendingStopped(int AProfileIdx) const {
    if (!FSending) return true;
    if (AProfileIdx == -1) return false;
    return SendingStatus(AProfileIdx) == 0;
}

void TSenders::Wait(std::uint32_t AMilliseconds, int AProfileIdx) {
    Clock& clock = FPlatform.clock;
    const std::uint32_t start = clock.tickCount();
    // Elapsed time modulo 2^32, so that a wait across the counter's wrap lasts its full time.
    while (static_cast<std::uint32_t>(clock.tickCount() - start) < AMilliseconds) {
        clock.sleep(10);
        if (IsSendingStopped(AProfileIdx)) return;
    }
}

int TSenders::SendingStatus(int AProfileIdx) const {
    if (AProfileIdx < 0 || AProfileIdx >= SendingStatusCount()) return 0;
    return FSendingStatusArray[static_cast<std::size_t>(AProfileIdx)].load();
}

void TSenders::SetSendingStatus(int AProfileIdx, int AValue) {
    if (AProfileIdx < 0 || AProfileIdx >= SendingStatusCount()) return;
    FSendingStatusArray[static_cast<std::size_t>(AProfileIdx)].store(AValue);
}

WindowId TSenders::FindSendTo(bool AForegroundOnly) const {
    return FindSendToWindow(FPlatform.windows, FHost.sendToText(), FHost.sendToInstance(), AForegroundOnly);
}

PlacedWindow TSenders::FindPlacedSendTo() const {
    return FindPlacedSendToWindow(FPlatform.windows, FHost.sendToText(), FHost.sendToInstance());
}

ConditionContext TSenders::MakeConditionContext() {
    return ConditionContext{FPlatform.windows,
                            FPlatform.screen,
                            FPlatform.input,
                            FPlatform.sound,
                            [this] { return FindPlacedSendTo(); },
                            [this] { FHost.requestStop(true); }};
}

}  // namespace quill
