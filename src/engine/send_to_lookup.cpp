#include "engine/send_to_lookup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/int_parse.h"
#include "common/text_fields.h"
#include "common/unicode_text.h"

namespace quill {

namespace {

constexpr char kChildSeparator = ';';

// The child number: decimal digits only; a sign, blanks or hexadecimal are not a child number.
std::optional<int> ParseChildNumber(std::string_view field) {
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return TryStrToInt(field);  // nullopt beyond 32 bits: no window has that many children anyway
}

// A top-level window found with its title: whether it is a window of the Send To title.
bool HasSendToTitle(const TitledWindow& window, std::string_view sendToText) {
    return window.window != kNoWindow &&
           SameTextIgnoringCase(window.title, ExtractField(0, sendToText, kChildSeparator));
}

}  // namespace

PlacedWindow FindPlacedSendToWindow(Windows& windows, std::string_view sendToText, int instanceNo) {
    // An instance number below 1 can only come from a damaged configuration.
    if (instanceNo < 1) return kNoWindow;
    const std::string title = ExtractField(0, sendToText, kChildSeparator);
    if (title.empty()) return kNoWindow;

    std::vector<TitledWindow> matches;
    for (TitledWindow& w : windows.visibleTopLevelWindows()) {
        if (!w.title.empty() && SameTextIgnoringCase(w.title, title)) matches.push_back(std::move(w));
    }
    std::sort(matches.begin(), matches.end(),
              [](const TitledWindow& a, const TitledWindow& b) { return a.window < b.window; });
    if (matches.size() < static_cast<std::size_t>(instanceNo)) return kNoWindow;
    const TitledWindow& candidate = matches[static_cast<std::size_t>(instanceNo) - 1];

    const std::string childField = ExtractField(1, sendToText, kChildSeparator);
    if (childField.empty()) return PlacedWindow(candidate.window, candidate.origin);
    const std::optional<int> child = ParseChildNumber(childField);
    if (!child) return kNoWindow;
    const std::vector<WindowId> descendants = windows.descendants(candidate.window);
    if (static_cast<std::size_t>(*child) >= descendants.size()) return kNoWindow;
    return descendants[static_cast<std::size_t>(*child)];
}

WindowId FindSendToWindow(Windows& windows, std::string_view sendToText, int instanceNo, bool foregroundOnly,
                          std::string* errorMessage) {
    if (foregroundOnly) return FindForegroundSendToWindow(windows, sendToText, false);
    const WindowId found = FindPlacedSendToWindow(windows, sendToText, instanceNo).window;
    if (found == kNoWindow && errorMessage != nullptr) {
        *errorMessage = SendToNotFoundMessage(sendToText, instanceNo);
    }
    return found;
}

WindowId FindForegroundSendToWindow(Windows& windows, std::string_view sendToText, bool asListed) {
    const TitledWindow foreground =
        asListed ? windows.titledForegroundWindowAsListed() : windows.titledForegroundWindow();
    return HasSendToTitle(foreground, sendToText) ? foreground.window : kNoWindow;
}

std::string SendToNotFoundMessage(std::string_view sendToText, int instanceNo) {
    return "Send To \"" + std::string(sendToText) + "\". Instance " + std::to_string(instanceNo) +
           " not found.";
}

bool IsSendToWindow(Windows& windows, WindowId window, std::string_view sendToText) {
    if (window == kNoWindow) return false;
    return HasSendToTitle(windows.titledTopLevelAncestor(window), sendToText);
}

std::string GetWindowCaption(Windows& windows, WindowId window) {
    return windows.title(window);
}

}  // namespace quill
