#pragma once

// Reading window properties. Every function tolerates a window that has gone away (an empty result).

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/x11/x_connection.h"

namespace quill::x11 {

// The 32-bit items of a property of the given type (CARDINAL, WINDOW, ATOM), at most maxItems of
// them; nullopt when absent.
std::optional<std::vector<unsigned long>> longProperty(Display* d, Window w, Atom property, Atom type,
                                                       long maxItems = 1024);

// ICCCM WM_STATE: -1 when the window has none, else WithdrawnState, NormalState or IconicState.
long wmState(Display* d, const Atoms& atoms, Window w);

// _NET_WM_NAME in UTF-8, else WM_NAME converted to UTF-8; empty when the window has neither.
std::string windowTitle(Display* d, const Atoms& atoms, Window w);

// Whether the window lists the protocol in WM_PROTOCOLS.
bool hasProtocol(Display* d, const Atoms& atoms, Window w, Atom protocol);

// Replaces invalid UTF-8 with U+FFFD and cuts at the first NUL, so that a client's bytes are safe text.
std::string sanitiseUtf8(const char* data, std::size_t size);
std::string latin1ToUtf8(const char* data, std::size_t size);

}  // namespace quill::x11
