#include "engine_reactor.h"

#include <stdexcept>

#include "conditions/color_data.h"
#include "engine/senders.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::latency {

EngineReactor::EngineReactor(const Platform& APlatform, std::string ASendTo, Point AClientPoint,
                             std::uint32_t ATrigger, int AMethod, std::string AKeys)
    : FSendTo(std::move(ASendTo)), FMethod(AMethod) {
    FSettings.SetInternalDelay(0);
    FSettings.SetPlaySounds(false);

    FConfiguration.SetSendToName(FSendTo);
    FConfiguration.SetSendToInstNo(1);
    TSettingsIO_UserProfile& group = FConfiguration.Profile(FConfiguration.AddProfile(-1));
    group.SetDescription("Latency");
    group.SetActivateOn(aoPelColor);
    group.SetColorExpression(EncodeColorData(
        {TColorData(false, false, false, AClientPoint.x, AClientPoint.y, ATrigger, 0, 0, 0, Rect{})}));
    TSettingsIO_UserKeySend& action = FConfiguration.AddKeySend(group.ID(), -1);
    action.SetKeys(std::move(AKeys));
    action.SetSendMethod(AMethod);
    action.SetDuration(0);

    FRegistered = std::make_unique<HotKeyRegistered>(APlatform.hotKeys, APlatform.input);
    FSenders = std::make_unique<TSenders>(APlatform, *this, *FRegistered, *this);
    FConfiguration.SetSendToProbe([this] { return FSenders->FindSendTo(false) != kNoWindow; });
}

EngineReactor::~EngineReactor() {
    stop();
}

std::string EngineReactor::name() const {
    return "engine, method " + std::to_string(FMethod);
}

void EngineReactor::start() {
    FStopRequested = false;
    {
        std::lock_guard lock(FMutex);
        FWarning.clear();
    }
    FSenders->Start(FSettings, FConfiguration);
    if (!FSenders->Sending() && !FSenders->HasWorker()) {
        std::lock_guard lock(FMutex);
        throw std::runtime_error("the engine did not start: " + FWarning);
    }
}

void EngineReactor::stop() {
    // The host answers every call inline, so Stop has nothing to wait for but the worker.
    FSenders->Stop(false);
}

std::string EngineReactor::failure() const {
    if (FStopRequested) return "the engine asked to stop (a Group failed, or the Send To window was lost)";
    if (!FSenders->Sending() && FSenders->HasWorker()) return "the engine's loop ended";
    return {};
}

void EngineReactor::requestStop(bool) {
    FStopRequested = true;
}

void EngineReactor::showWarning(const std::string& text) {
    std::lock_guard lock(FMutex);
    FWarning = text;
}

}  // namespace quill::latency
