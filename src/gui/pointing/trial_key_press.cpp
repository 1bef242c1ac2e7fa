#include "gui/pointing/trial_key_press.h"

#include <QCoreApplication>

#include "gui/pointing/send_to_target.h"

namespace quill::gui {
namespace {

constexpr std::uint32_t kHoldTime = 100;
constexpr std::uint32_t kWaitStep = 10;

}  // namespace

TrialKeyPresser::TrialKeyPresser(Input& input, Clock& clock, std::function<WindowId()> target)
    : input_(input), clock_(clock), target_(std::move(target)) {}

void TrialKeyPresser::PressTestKey(int virtualKey, bool shift, bool ctrl, bool alt) {
    int held = 0;
    if (shift) PostTestKey(kVkShift, true, held |= kModShift);
    if (alt) PostTestKey(kVkMenu, true, held |= kModAlt);
    if (ctrl) PostTestKey(kVkControl, true, held |= kModCtrl);
    PostTestKey(virtualKey, true, held);
    WaitProcessingMessages(kHoldTime);
    PostTestKey(virtualKey, false, held);
    if (ctrl) PostTestKey(kVkControl, false, held &= ~kModCtrl);
    if (alt) PostTestKey(kVkMenu, false, held &= ~kModAlt);
    if (shift) PostTestKey(kVkShift, false, held &= ~kModShift);
}

void TrialKeyPresser::PostTestKey(int virtualKey, bool down, int heldModifiers) {
    if (!input_.hasKey(virtualKey)) return;
    const WindowId target = target_ ? target_() : kNoWindow;
    if (target == kNoWindow) return;
    input_.postKey(target, virtualKey, down, heldModifiers, false);
}

void TrialKeyPresser::WaitProcessingMessages(std::uint32_t ms) {
    if (closed_) return;
    abort_ = false;
    const std::uint32_t start = clock_.tickCount();
    // Differences modulo 2^32: a wrap of the counter does not end the wait early.
    while (clock_.tickCount() - start < ms) {
        QCoreApplication::processEvents();
        clock_.sleep(kWaitStep);
        if (abort_ || closed_) break;
    }
}

}  // namespace quill::gui
