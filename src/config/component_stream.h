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
ValueTag ChooseStringKind(std::string_view AText);

void WriteIntegerValue(ByteWriter& AOut, std::int32_t AValue);
void WriteRealValue(ByteWriter& AOut, double AValue);
void WriteTextValue(ByteWriter& AOut, std::string_view AText);
void WriteIdentValue(ByteWriter& AOut, std::string_view AIdent);
void WriteBooleanValue(ByteWriter& AOut, bool AValue);

// Throws QuillError for an unknown tag, an unreadable real and truncated data.
StreamValue ReadValue(ByteReader& AIn);

void WriteComponentHeader(ByteWriter& AOut, std::string_view AClassName);
// The end of the properties and the end of the (absent) child components.
void WriteComponentEnd(ByteWriter& AOut);

// Checks the signature, skips a prefix byte, returns the class name (the component name is
// read and ignored).
std::string ReadComponentHeader(ByteReader& AIn);
// The next property name, or nullopt at the end of the properties.
std::optional<std::string> ReadPropertyName(ByteReader& AIn);
// After the properties: the end of child components, which these classes never have.
void ReadComponentEnd(ByteReader& AIn);

// One published property's record, or nothing when the storage rule leaves it out (empty
// texts, zero reals).
void WritePropertyRecord(ByteWriter& AOut, std::string_view AName, PropertyKind AKind,
                         std::span<const std::string_view> AEnumNames, const FieldValue& AValue);

// The value a property of this kind is set to; throws QuillError("Invalid property value")
// when the stored value does not fit the kind.
FieldValue PropertyValueFromStream(PropertyKind AKind, std::span<const std::string_view> AEnumNames,
                                   const StreamValue& AValue);

bool SamePropertyName(std::string_view a, std::string_view b);

template <class T>
void WriteComponent(ByteWriter& AOut, const T& AObject, std::string_view AClassName) {
    WriteComponentHeader(AOut, AClassName);
    for (const auto& property : T::publishedProperties()) {
        WritePropertyRecord(AOut, property.name, property.kind, property.enumNames, property.get(AObject));
    }
    WriteComponentEnd(AOut);
}

// Sets one stored property through its setter; throws QuillError when the class does not
// publish the name or the value does not fit.
template <class T>
void SetStreamedProperty(T& AObject, std::string_view AClassName, std::string_view AName,
                         const StreamValue& AValue) {
    for (const auto& property : T::publishedProperties()) {
        if (SamePropertyName(property.name, AName)) {
            property.set(AObject, PropertyValueFromStream(property.kind, property.enumNames, AValue));
            return;
        }
    }
    throw QuillError("Error reading " + std::string(AClassName) + "." + std::string(AName) + ": Property " +
                     std::string(AName) + " does not exist");
}

// Copies every published property from ASource through the setters of ATarget.
template <class T>
void AssignPublishedProperties(T& ATarget, const T& ASource) {
    for (const auto& property : T::publishedProperties()) property.set(ATarget, property.get(ASource));
}

}  // namespace quill
