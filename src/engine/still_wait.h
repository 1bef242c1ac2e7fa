#pragma once

// Whether the worker may wait for the screen after a pass in which no Group fired, and for how
// long: the next pass polling would make then finds exactly what this one found, until something
// is drawn where the Groups read or a Group's time comes.

#include <cstdint>
#include <optional>

namespace quill {

class TSenders;
class TSettingsIO_User;

// The longest still wait before the worker looks whether the Send To lookup still finds the
// window, and the place, that the last pass read: a change that no drawing shows (a window
// renamed, another instance) is seen at the latest this late. A look is one lookup, not a pass.
constexpr std::uint32_t kLongestStillMs = 100;

// Milliseconds until the earliest time a Group's interval or idle time could make it ready
// (kLongestStillMs at most); nullopt when the worker must test again at once: a loop delay or a
// delay between Groups sets the pace, or a Group is always ready or is due now.
std::optional<std::uint32_t> StillWaitTime(const TSenders& senders, const TSettingsIO_User& settingsUser,
                                           std::uint32_t now);

}  // namespace quill
