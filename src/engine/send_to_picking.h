#pragma once

// The two ways the user picks a Send To window besides typing its title: from the list of
// open windows, or by pointing at it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace quill {

// Titles of the visible top-level windows for the Send To list, as they are (untrimmed), each
// once ignoring letter case, without blank titles and without the program's own caption;
// sorted ignoring letter case.
std::vector<std::string> SendToCandidateTitles(Windows& windows, std::string_view ownCaption);

// The Send To text for the window under a screen point: the top-level window's title, and
// ";" with the position in its descendant enumeration when the point is on a child. Nothing
// over the bare desktop, over the program's own window, or for an untitled window.
std::optional<std::string> SendToTextAtPoint(Windows& windows, Point screen, WindowId ownWindow);

}  // namespace quill
