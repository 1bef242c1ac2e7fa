#include "gui/dialogs/wizard/wizard_workers.h"

#include <chrono>

#include <QString>

#include "common/int_parse.h"
#include "common/key_names.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "gui/pointing/trial_key_press.h"

namespace quill::gui {
namespace {

constexpr auto kPause = std::chrono::milliseconds(50);
constexpr int kDefaultCastTime = 100;

}  // namespace

int CastTimeOf(const std::string& text) {
    const std::optional<std::int32_t> value = TryStrToInt(text);
    return value ? *value : kDefaultCastTime;
}

int WizardVirtualKey(const std::string& key, Input& input) {
    if (key.empty()) return -1;
    const int row = IndexOfKeyName(std::string_view(key));
    if (row >= 0) return static_cast<int>(KeyNameTable[static_cast<std::size_t>(row)].code);
    const QString text = QString::fromStdString(key);
    const int virtualKey = input.virtualKeyForChar(text.toUcs4().value(0));
    // The low byte only: the high byte holds the shift state that types the character.
    return virtualKey < 0 ? virtualKey : virtualKey & 0xFF;
}

void WizardLiveState::setPointing(const Rect& area, Point hotSpot) {
    std::lock_guard lock(mutex_);
    area_ = area;
    hotSpot_ = hotSpot;
}

Rect WizardLiveState::area() const {
    std::lock_guard lock(mutex_);
    return area_;
}

Point WizardLiveState::hotSpot() const {
    std::lock_guard lock(mutex_);
    return hotSpot_;
}

void WizardLiveState::setEntries(std::vector<WizardEntryData> entries) {
    std::lock_guard lock(mutex_);
    entries_ = std::move(entries);
}

std::optional<WizardEntryData> WizardLiveState::entry(std::size_t index) const {
    std::lock_guard lock(mutex_);
    if (index >= entries_.size()) return std::nullopt;
    return entries_[index];
}

WizardWorker::~WizardWorker() {
    Terminate();
}

void WizardWorker::Terminate() {
    {
        std::lock_guard lock(mutex_);
        terminated_ = true;
    }
    wake_.notify_all();
    wait();
    // Pairs with the loop's last check: all the worker did is done before its owner goes on.
    std::lock_guard lock(mutex_);
}

bool WizardWorker::terminated() const {
    std::lock_guard lock(mutex_);
    return terminated_;
}

void WizardWorker::run() {
    while (!terminated()) {
        step();
        // A real pause whatever the platform clock is: the loop only polls.
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, kPause, [this] { return terminated_; });
    }
}

TPreviewThread::TPreviewThread(const SendToTarget& target, const WizardLiveState& state, Ready ready)
    : target_(target), state_(state), ready_(std::move(ready)) {}

TPreviewThread::~TPreviewThread() {
    Terminate();
}

void TPreviewThread::step() {
    // One lookup serves the preview and the colour.
    const FoundTarget found = target_.locate();
    const QImage image = CaptureClientArea(found, state_.area(), buffer_);
    const Rgb colour = found.readPixel(state_.hotSpot());
    if (ready_) ready_(image, colour);
}

TDetectThread::TDetectThread(SendToTarget& target, TrialKeyPresser& presser, const WizardLiveState& state,
                             Detected detected)
    : target_(target), presser_(presser), state_(state), detected_(std::move(detected)) {}

TDetectThread::~TDetectThread() {
    Terminate();
}

void TDetectThread::step() {
    std::map<std::uint64_t, Casting> kept;
    for (std::size_t index = 0; !terminated(); ++index) {
        const std::optional<WizardEntryData> entry = state_.entry(index);
        if (!entry) break;
        if (stillCasting(*entry)) {
            kept.insert(casting_.extract(entry->id));
            continue;
        }
        if (!detectEntry(*entry)) continue;
        const int cast = CastTimeOf(entry->castTime);
        kept[entry->id] = Casting{*entry, target_.platform().clock.tickCount(),
                                  static_cast<std::uint32_t>(cast < 0 ? 0 : cast)};
    }
    // A deleted entry's wait ends with it.
    casting_ = std::move(kept);
}

bool TDetectThread::stillCasting(const WizardEntryData& entry) {
    const auto wait = casting_.find(entry.id);
    if (wait == casting_.end() || wait->second.entry != entry) return false;
    // Differences modulo 2^32: a wrap of the counter does not end the wait early.
    return target_.platform().clock.tickCount() - wait->second.start < wait->second.ms;
}

bool TDetectThread::detectEntry(const WizardEntryData& entry) {
    // Exactly the recorded colour; an unreadable pixel never matches.
    const bool detected = target_.readPixel(entry.hotSpot) == entry.colour;
    if (detected_) detected_(entry.id, detected);
    if (!detected || entry.key.empty()) return false;
    presser_.PressTestKey(WizardVirtualKey(entry.key, target_.platform().input), entry.shift, entry.ctrl,
                          entry.alt);
    return true;
}

}  // namespace quill::gui
