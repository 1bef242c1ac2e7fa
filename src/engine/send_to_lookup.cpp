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
std::optional<int> ParseChildNumber(std::string_view AField) {
    if (AField.empty() ||
        !std::all_of(AField.begin(), AField.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return TryStrToInt(AField);  // nullopt beyond 32 bits: no window has that many children anyway
}

// A top-level window found with its title: whether it is a window of the Send To title.
bool HasSendToTitle(const TitledWindow& AWindow, std::string_view ASendToText) {
    return AWindow.window != kNoWindow &&
           SameTextIgnoringCase(AWindow.title, ExtractField(0, ASendToText, kChildSeparator));
}

}  // namespace

PlacedWindow FindPlacedSendToWindow(Windows& AWindows, std::string_view ASendToText, int AInstanceNo) {
    // An instance number below 1 can only come from a damaged configuration.
    if (AInstanceNo < 1) return kNoWindow;
    const std::string title = ExtractField(0, ASendToText, kChildSeparator);
    if (title.empty()) return kNoWindow;

    std::vector<TitledWindow> matches;
    for (TitledWindow& w : AWindows.visibleTopLevelWindows()) {
        if (!w.title.empty() && SameTextIgnoringCase(w.title, title)) matches.push_back(std::move(w));
    }
    std::sort(matches.begin(), matches.end(),
              [](const TitledWindow& a, const TitledWindow& b) { return a.window < b.window; });
    if (matches.size() < static_cast<std::size_t>(AInstanceNo)) return kNoWindow;
    const TitledWindow& candidate = matches[static_cast<std::size_t>(AInstanceNo) - 1];

    const std::string childField = ExtractField(1, ASendToText, kChildSeparator);
    if (childField.empty()) return PlacedWindow(candidate.window, candidate.origin);
    const std::optional<int> child = ParseChildNumber(childField);
    if (!child) return kNoWindow;
    const std::vector<WindowId> descendants = AWindows.descendants(candidate.window);
    if (static_cast<std::size_t>(*child) >= descendants.size()) return kNoWindow;
    return descendants[static_cast<std::size_t>(*child)];
}

WindowId FindSendToWindow(Windows& AWindows, std::string_view ASendToText, int AInstanceNo,
                          bool AForegroundOnly, std::string* AErrorMessage) {
    if (AForegroundOnly) {
        const TitledWindow foreground = AWindows.titledForegroundWindow();
        return HasSendToTitle(foreground, ASendToText) ? foreground.window : kNoWindow;
    }
    const WindowId found = FindPlacedSendToWindow(AWindows, ASendToText, AInstanceNo).window;
    if (found == kNoWindow && AErrorMessage != nullptr) {
        *AErrorMessage = SendToNotFoundMessage(ASendToText, AInstanceNo);
    }
    return found;
}

std::string SendToNotFoundMessage(std::string_view ASendToText, int AInstanceNo) {
    return "Send To \"" + std::string(ASendToText) + "\". Instance " + std::to_string(AInstanceNo) +
           " not found.";
}

bool IsSendToWindow(Windows& AWindows, WindowId AWindow, std::string_view ASendToText) {
    if (AWindow == kNoWindow) return false;
    return HasSendToTitle(AWindows.titledTopLevelAncestor(AWindow), ASendToText);
}

std::string GetWindowCaption(Windows& AWindows, WindowId AWindow) {
    return AWindows.title(AWindow);
}

}  // namespace quill
