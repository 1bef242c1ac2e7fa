#include "engine_reactor.h"

#include <stdexcept>

#include "conditions/trigger_pixel_record.h"
#include "engine/senders.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::latency {
namespace {

// Where a soak's further Groups look: inside the benchmark's window.
constexpr int kSpreadWidth = 160, kSpreadHeight = 120;

}  // namespace

EngineReactor::EngineReactor(const Platform& platform, std::string sendTo, Point clientPoint,
                             std::uint32_t trigger, int method, std::string keys, int groups, bool polls)
    : sendTo_(std::move(sendTo)), method_(method), groups_(groups), polls_(polls) {
    settings_.SetInternalDelay(0);
    settings_.SetPlaySounds(false);

    configuration_.SetSendToName(sendTo_);
    configuration_.SetSendToInstNo(1);
    // The first Group watches the point; the others, for a soak, watch points of the same
    // window spread over it, all waiting for the same colour.
    for (int g = 0; g < groups; ++g) {
        const Point at = g == 0 ? clientPoint : Point{(g * 7) % kSpreadWidth, (g * 3) % kSpreadHeight};
        TSettingsIO_UserProfile& group = configuration_.Profile(configuration_.AddProfile(-1));
        group.SetDescription("Latency " + std::to_string(g));
        group.SetActivateOn(aoPelColor);
        group.SetColorExpression(
            EncodeColorData({TColorData(false, false, false, at.x, at.y, trigger, 0, 0, 0, Rect{})}));
        TSettingsIO_UserKeySend& action = configuration_.AddKeySend(group.ID(), -1);
        action.SetKeys(keys);
        action.SetSendMethod(method);
        action.SetDuration(0);
    }

    registered_ = std::make_unique<HotKeyRegistered>(platform.hotKeys, platform.input);
    senders_ = std::make_unique<TSenders>(platform, *this, *registered_, *this);
    configuration_.SetSendToProbe([this] { return senders_->FindSendTo(false) != kNoWindow; });
}

EngineReactor::~EngineReactor() {
    stop();
}

std::string EngineReactor::name() const {
    std::string name = "engine, method " + std::to_string(method_);
    if (groups_ != 1) name += ", " + std::to_string(groups_) + " Groups";
    return polls_ ? name + ", polling" : name;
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
