#pragma once

// The component stream: "TPF0", the class name, an empty component name, the published
// properties as name and tagged value, and two end markers. Writers and readers of the stored
// classes are built from these pieces and their published-property tables.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/field_value.h"
#include "common/quill_error.h"
#include "config/byte_stream.h"
#include "config/published_property.h"

namespace quill {

enum class ValueTag : std::uint8_t {
    vaNull = 0x00,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaExtended = 0x05,
    vaString = 0x06,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaLString = 0x0C,
    vaWString = 0x12,
    vaUTF8String = 0x14,
};

// One tagged value as read: the tag and what it carries (text for the string kinds and
// identifiers, UTF-8).
struct StreamValue {
    ValueTag tag = ValueTag::vaNull;
    std::int32_t integer = 0;
    double real = 0;
    std::string text;
};

// Which string tag a text is written with.
ValueTag ChooseStringKind(std::string_view text);

void WriteIntegerValue(ByteWriter& out, std::int32_t value);
void WriteRealValue(ByteWriter& out, double value);
void WriteTextValue(ByteWriter& out, std::string_view text);
void WriteIdentValue(ByteWriter& out, std::string_view ident);
void WriteBooleanValue(ByteWriter& out, bool value);

// Throws QuillError for an unknown tag, an unreadable real and truncated data.
StreamValue ReadValue(ByteReader& in);

void WriteComponentHeader(ByteWriter& out, std::string_view className);
// The end of the properties and the end of the (absent) child components.
void WriteComponentEnd(ByteWriter& out);

// Checks the signature, skips a prefix byte, returns the class name (the component name is
// read and ignored).
std::string ReadComponentHeader(ByteReader& in);
// The next property name, or nullopt at the end of the properties.
std::optional<std::string> ReadPropertyName(ByteReader& in);
// After the properties: the end of child components, which these classes never have.
void ReadComponentEnd(ByteReader& in);

// One published property's record, or nothing when the storage rule leaves it out (empty
// texts, zero reals).
void WritePropertyRecord(ByteWriter& out, std::string_view name, PropertyKind kind,
                         std::span<const std::string_view> enumNames, const FieldValue& value);

// The value a property of this kind is set to; throws QuillError("Invalid property value")
// when the stored value does not fit the kind.
FieldValue PropertyValueFromStream(PropertyKind kind, std::span<const std::string_view> enumNames,
                                   const StreamValue& value);

bool SamePropertyName(std::string_view left, std::string_view right);

template <class T>
void WriteComponent(ByteWriter& out, const T& object, std::string_view className) {
    WriteComponentHeader(out, className);
    for (const auto& property : T::publishedProperties()) {
        WritePropertyRecord(out, property.name, property.kind, property.enumNames, property.get(object));
    }
    WriteComponentEnd(out);
}

// Sets one stored property through its setter; throws QuillError when the class does not
// publish the name or the value does not fit.
template <class T>
void SetStreamedProperty(T& object, std::string_view className, std::string_view name,
                         const StreamValue& value) {
    for (const auto& property : T::publishedProperties()) {
        if (SamePropertyName(property.name, name)) {
            property.set(object, PropertyValueFromStream(property.kind, property.enumNames, value));
            return;
        }
    }
    throw QuillError("Error reading " + std::string(className) + "." + std::string(name) + ": Property " +
                     std::string(name) + " does not exist");
}

// Copies every published property from source through the setters of target.
template <class T>
void AssignPublishedProperties(T& target, const T& source) {
    for (const auto& property : T::publishedProperties()) property.set(target, property.get(source));
}

}  // namespace quill
