#include "engine_reactor.h"

#include <stdexcept>

#include "conditions/trigger_pixel_record.h"
#include "engine/senders.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::latency {

EngineReactor::EngineReactor(const Platform& platform, std::string sendTo, Point clientPoint,
                             std::uint32_t trigger, int method, std::string keys)
    : sendTo_(std::move(sendTo)), method_(method) {
    settings_.SetInternalDelay(0);
    settings_.SetPlaySounds(false);

    configuration_.SetSendToName(sendTo_);
    configuration_.SetSendToInstNo(1);
    TSettingsIO_UserProfile& group = configuration_.Profile(configuration_.AddProfile(-1));
    group.SetDescription("Latency");
    group.SetActivateOn(aoPelColor);
    group.SetColorExpression(EncodeColorData(
        {TColorData(false, false, false, clientPoint.x, clientPoint.y, trigger, 0, 0, 0, Rect{})}));
    TSettingsIO_UserKeySend& action = configuration_.AddKeySend(group.ID(), -1);
    action.SetKeys(std::move(keys));
    action.SetSendMethod(method);
    action.SetDuration(0);

    registered_ = std::make_unique<HotKeyRegistered>(platform.hotKeys, platform.input);
    senders_ = std::make_unique<TSenders>(platform, *this, *registered_, *this);
    configuration_.SetSendToProbe([this] { return senders_->FindSendTo(false) != kNoWindow; });
}

EngineReactor::~EngineReactor() {
    stop();
}

std::string EngineReactor::name() const {
    return "engine, method " + std::to_string(method_);
}

void EngineReactor::start() {
    stopRequested_ = false;
    {
        std::lock_guard lock(mutex_);
        warning_.clear();
    }
    senders_->Start(settings_, configuration_);
    if (!senders_->Sending() && !senders_->HasWorker()) {
        std::lock_guard lock(mutex_);
        throw std::runtime_error("the engine did not start: " + warning_);
    }
}

void EngineReactor::stop() {
    // The host answers every call inline, so Stop has nothing to wait for but the worker.
    senders_->Stop(false);
}

std::string EngineReactor::failure() const {
    if (stopRequested_) return "the engine asked to stop (a Group failed, or the Send To window was lost)";
    if (!senders_->Sending() && senders_->HasWorker()) return "the engine's loop ended";
    return {};
}

void EngineReactor::requestStop(bool, const std::string&) {
    stopRequested_ = true;
}

void EngineReactor::showWarning(const std::string& text) {
    std::lock_guard lock(mutex_);
    warning_ = text;
}

}  // namespace quill::latency
