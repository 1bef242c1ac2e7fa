#pragma once

// Finding the Send To window: a title, optionally ";" and a child number, plus an instance
// number that tells windows of the same title apart. Every lookup enumerates the windows
// anew; no handle is kept between lookups.

#include <string>
#include <string_view>

#include "common/client_pixel.h"
#include "platform/platform.h"

namespace quill {

// The Send To window, or kNoWindow. With foregroundOnly, the foreground window when it belongs
// to the Send To title (instance and child number play no part). Otherwise the visible
// top-level windows whose title matches, in handle order, give the instance; a child number
// then picks a descendant. When nothing is found and errorMessage is given, it receives the
// warning for the user (never for the foreground form).
WindowId FindSendToWindow(Windows& windows, std::string_view sendToText, int instanceNo, bool foregroundOnly,
                          std::string* errorMessage = nullptr);

// The foreground window when it belongs to the Send To title; asListed: as of the last lookup,
// for a caller that has just made one.
WindowId FindForegroundSendToWindow(Windows& windows, std::string_view sendToText, bool asListed);

// The same lookup by title and instance, with the window's screen origin where the lookup
// learnt it (a top-level window, on a desktop that tells).
PlacedWindow FindPlacedSendToWindow(Windows& windows, std::string_view sendToText, int instanceNo);

// The warning shown when the Send To window is not found.
std::string SendToNotFoundMessage(std::string_view sendToText, int instanceNo);

// True when the window's top-level ancestor has the Send To title, ignoring letter case.
bool IsSendToWindow(Windows& windows, WindowId window, std::string_view sendToText);

// The window's title; empty when it has none.
std::string GetWindowCaption(Windows& windows, WindowId window);

}  // namespace quill
