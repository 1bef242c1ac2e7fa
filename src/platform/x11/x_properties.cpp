#include "platform/x11/x_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

std::optional<RawProperty> readProperty(Display* d, Window w, Atom property, long maxLongs) {
    ErrorTrap trap(d);
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(d, w, property, 0, maxLongs, False, AnyPropertyType, &actualType, &format,
                                    &items, &after, &data);
    if (status != Success || trap.failed() || actualType == None) {
        if (data) XFree(data);
        return std::nullopt;
    }
    RawProperty p;
    p.type = actualType;
    p.format = format;
    p.items = items;
    std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    if (data && items > 0) p.bytes.assign(data, data + items * unit);
    if (data) XFree(data);
    return p;
}

std::optional<std::vector<unsigned long>> longItems(const RawProperty* p, Atom type) {
    if (!p || p->format != 32 || p->type != type) return std::nullopt;
    std::vector<unsigned long> values(p->items);
    if (!values.empty()) std::memcpy(values.data(), p->bytes.data(), values.size() * sizeof(long));
    return values;
}

long wmStateOf(const Atoms& atoms, const RawProperty* p) {
    auto values = longItems(p, atoms.wmState);
    if (!values || values->empty()) return -1;
    return static_cast<long>((*values)[0]);
}

std::optional<std::vector<unsigned long>> longProperty(Display* d, Window w, Atom property, Atom type,
                                                       long maxItems) {
    auto p = readProperty(d, w, property, maxItems);
    return longItems(p ? &*p : nullptr, type);
}

long wmState(Display* d, const Atoms& atoms, Window w) {
    auto p = readProperty(d, w, atoms.wmState, kListLongs);
    return wmStateOf(atoms, p ? &*p : nullptr);
}

std::string sanitiseUtf8(const char* data, std::size_t size) {
    std::string out;
    out.reserve(size);
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size && s[i] != 0) {
        unsigned char c = s[i];
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= size;
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; valid && k < length; ++k) {
            if ((s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (valid && ((length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) ||
                      (length == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            valid = false;
        if (valid) {
            out.append(data + i, static_cast<std::size_t>(length));
            i += static_cast<std::size_t>(length);
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string latin1ToUtf8(const char* data, std::size_t size) {
    std::string out;
    for (std::size_t i = 0; i < size && data[i] != 0; ++i) {
        auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string titleOf(Display* d, const Atoms& atoms, const RawProperty* netWmName, const RawProperty* wmName) {
    // A _NET_WM_NAME of another type is read as no text at all, as a read asking for UTF8_STRING gets.
    if (netWmName && netWmName->format == 8) {
        if (netWmName->type != atoms.utf8String) return {};
        return sanitiseUtf8(reinterpret_cast<const char*>(netWmName->bytes.data()), netWmName->bytes.size());
    }
    const RawProperty* p = wmName;
    if (!p || p->format != 8 || p->bytes.empty()) return {};
    const auto* text = reinterpret_cast<const char*>(p->bytes.data());
    if (p->type == XA_STRING) return latin1ToUtf8(text, p->bytes.size());
    if (p->type == atoms.utf8String) return sanitiseUtf8(text, p->bytes.size());

    // COMPOUND_TEXT and other encodings: let Xlib convert.
    std::vector<unsigned char> bytes = p->bytes;
    XTextProperty property{bytes.data(), p->type, p->format, bytes.size()};
    char** list = nullptr;
    int count = 0;
    std::string title;
    if (Xutf8TextPropertyToTextList(d, &property, &list, &count) >= Success && list) {
        if (count > 0 && list[0]) title = sanitiseUtf8(list[0], std::strlen(list[0]));
        XFreeStringList(list);
    }
    return title;
}

bool hasProtocol(Display* d, const Atoms& atoms, Window w, Atom protocol) {
    auto values = longProperty(d, w, atoms.wmProtocols, XA_ATOM);
    if (!values) return false;
    for (unsigned long v : *values)
        if (v == protocol) return true;
    return false;
}

}  // namespace quill::x11
