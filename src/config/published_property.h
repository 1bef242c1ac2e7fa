#pragma once

// The published properties of a stored class, in declaration order: what the component
// stream writes and reads, and what copying a loaded object assigns.

#include <functional>
#include <span>
#include <string_view>

#include "common/field_value.h"

namespace quill {

enum class PropertyKind { Boolean, Integer, Real, String, Enumeration, Colour };

template <class T>
struct PublishedProperty {
    std::string_view name;
    PropertyKind kind;
    // Enumeration values as a stream names them, by ordinal; empty for other kinds.
    std::span<const std::string_view> enumNames;
    // Reads the stored value (an enumeration as its ordinal, a colour as its integer).
    std::function<FieldValue(const T&)> get;
    // Writes through the property's writer, so clamping and side effects happen as in any
    // assignment.
    std::function<void(T&, const FieldValue&)> set;
};

}  // namespace quill
