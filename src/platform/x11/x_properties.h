#pragma once

// Reading window properties. Every function tolerates a window that has gone away (an empty result).

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/x11/x_connection.h"

namespace quill::x11 {

// A property as the server holds it.
struct RawProperty {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;  // format 32 items are longs in memory, as Xlib returns them
    unsigned long items = 0;
};

// Reads up to maxLongs 32-bit units of a property of any type; nullopt when it is absent or the
// window has gone.
std::optional<RawProperty> readProperty(Display* d, Window w, Atom property, long maxLongs);

// The 32-bit items of a property read, when it has the given type.
std::optional<std::vector<unsigned long>> longItems(const RawProperty* p, Atom type);
// The state in a WM_STATE property read: -1 when absent.
long wmStateOf(const Atoms& atoms, const RawProperty* p);
// A title from the _NET_WM_NAME and WM_NAME properties read (nullptr for absent ones): the first
// in UTF-8, else the second converted to UTF-8; empty when there is neither.
std::string titleOf(Display* d, const Atoms& atoms, const RawProperty* netWmName, const RawProperty* wmName);

// How many 32-bit units of a title or a list are read.
constexpr long kTitleLongs = 4096;
constexpr long kListLongs = 1024;

// The 32-bit items of a property of the given type (CARDINAL, WINDOW, ATOM), at most maxItems of
// them; nullopt when absent.
std::optional<std::vector<unsigned long>> longProperty(Display* d, Window w, Atom property, Atom type,
                                                       long maxItems = 1024);

// ICCCM WM_STATE: -1 when the window has none, else WithdrawnState, NormalState or IconicState.
long wmState(Display* d, const Atoms& atoms, Window w);

// Whether the window lists the protocol in WM_PROTOCOLS.
bool hasProtocol(Display* d, const Atoms& atoms, Window w, Atom protocol);

// Replaces invalid UTF-8 with U+FFFD and cuts at the first NUL, so that a client's bytes are safe text.
std::string sanitiseUtf8(const char* data, std::size_t size);
std::string latin1ToUtf8(const char* data, std::size_t size);

}  // namespace quill::x11
