#include "config/component_stream.h"

#include <algorithm>
#include <limits>

#include "common/quill_error.h"
#include "common/unicode_text.h"
#include "config/colour_names.h"
#include "config/extended_real.h"

namespace quill {
namespace {

constexpr std::string_view kSignature = "TPF0";

[[noreturn]] void invalidValue() {
    throw QuillError("Invalid property value");
}
[[noreturn]] void invalidStream() {
    throw QuillError("Invalid stream format");
}

char lowerAscii(char character) {
    return (character >= 'A' && character <= 'Z') ? static_cast<char>(character - 'A' + 'a') : character;
}

std::size_t readLength(ByteReader& in) {
    const std::int32_t n = in.readInt32();
    if (n < 0) invalidStream();
    return static_cast<std::size_t>(n);
}

// Single-byte strings come from ASCII writers; anything above 127 is taken as Latin-1.
std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string readWideText(ByteReader& in) {
    const std::size_t units = readLength(in);
    if (units > in.remaining() / 2) throw QuillError("Stream read error");
    auto bytes = in.readBytes(units * 2);
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) {
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return Utf16ToUtf8(text);
}

std::optional<int> enumOrdinal(std::span<const std::string_view> names, std::string_view ident) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SamePropertyName(names[i], ident)) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool isInteger(ValueTag tag) {
    return tag == ValueTag::vaInt8 || tag == ValueTag::vaInt16 || tag == ValueTag::vaInt32;
}

bool isText(ValueTag tag) {
    return tag == ValueTag::vaString || tag == ValueTag::vaLString || tag == ValueTag::vaWString ||
           tag == ValueTag::vaUTF8String;
}

}  // namespace

bool SamePropertyName(std::string_view left, std::string_view right) {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

ValueTag ChooseStringKind(std::string_view text) {
    const std::size_t utf16Length = Utf8ToUtf16(text).size();
    if (text.size() < 2 * utf16Length) {
        const bool nonAscii =
            std::any_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) != 0; });
        if (nonAscii) return ValueTag::vaUTF8String;
        return text.size() > 255 ? ValueTag::vaLString : ValueTag::vaString;
    }
    return ValueTag::vaWString;
}

void WriteIntegerValue(ByteWriter& out, std::int32_t value) {
    if (value >= -128 && value <= 127) {
        out.writeByte(static_cast<std::uint8_t>(ValueTag::vaInt8));
        out.writeByte(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
    } else if (value >= -32768 && value <= 32767) {
        out.writeByte(static_cast<std::uint8_t>(ValueTag::vaInt16));
        out.writeInt16(static_cast<std::int16_t>(value));
    } else {
        out.writeByte(static_cast<std::uint8_t>(ValueTag::vaInt32));
        out.writeInt32(value);
    }
}

void WriteRealValue(ByteWriter& out, double value) {
    out.writeByte(static_cast<std::uint8_t>(ValueTag::vaExtended));
    out.writeBytes(DoubleToExtended(value));
}

void WriteTextValue(ByteWriter& out, std::string_view text) {
    const ValueTag kind = ChooseStringKind(text);
    out.writeByte(static_cast<std::uint8_t>(kind));
    switch (kind) {
        case ValueTag::vaString:
            out.writeShortString(text);
            break;
        case ValueTag::vaLString:
        case ValueTag::vaUTF8String:
            out.writeInt32(static_cast<std::int32_t>(text.size()));
            out.writeText(text);
            break;
        default: {
            const std::u16string wide = Utf8ToUtf16(text);
            out.writeInt32(static_cast<std::int32_t>(wide.size()));
            for (char16_t unit : wide) out.writeInt16(static_cast<std::int16_t>(unit));
            break;
        }
    }
}

void WriteIdentValue(ByteWriter& out, std::string_view ident) {
    out.writeByte(static_cast<std::uint8_t>(ValueTag::vaIdent));
    out.writeShortString(ident);
}

void WriteBooleanValue(ByteWriter& out, bool value) {
    out.writeByte(static_cast<std::uint8_t>(value ? ValueTag::vaTrue : ValueTag::vaFalse));
}

StreamValue ReadValue(ByteReader& in) {
    StreamValue v;
    v.tag = static_cast<ValueTag>(in.readByte());
    switch (v.tag) {
        case ValueTag::vaNull:
        case ValueTag::vaFalse:
        case ValueTag::vaTrue:
            break;
        case ValueTag::vaInt8:
            v.integer = static_cast<std::int8_t>(in.readByte());
            break;
        case ValueTag::vaInt16:
            v.integer = in.readInt16();
            break;
        case ValueTag::vaInt32:
            v.integer = in.readInt32();
            break;
        case ValueTag::vaExtended: {
            ExtendedBytes bytes{};
            auto raw = in.readBytes(bytes.size());
            std::copy(raw.begin(), raw.end(), bytes.begin());
            auto real = ExtendedToDouble(bytes);
            if (!real) throw QuillError("Floating point overflow");
            v.real = *real;
            break;
        }
        case ValueTag::vaString:
            v.text = latin1ToUtf8(in.readShortString());
            break;
        case ValueTag::vaIdent:
            v.text = in.readShortString();
            break;
        case ValueTag::vaLString:
            v.text = latin1ToUtf8(in.readText(readLength(in)));
            break;
        case ValueTag::vaUTF8String:
            // Damaged sequences become U+FFFD, so the model only ever holds valid UTF-8.
            v.text = Utf16ToUtf8(Utf8ToUtf16(in.readText(readLength(in))));
            break;
        case ValueTag::vaWString:
            v.text = readWideText(in);
            break;
        default:
            invalidValue();
    }
    return v;
}

void WriteComponentHeader(ByteWriter& out, std::string_view className) {
    out.writeText(kSignature);
    out.writeShortString(className);
    out.writeShortString("");
}

void WriteComponentEnd(ByteWriter& out) {
    out.writeByte(0);
    out.writeByte(0);
}

std::string ReadComponentHeader(ByteReader& in) {
    if (in.remaining() < kSignature.size() || in.readText(kSignature.size()) != kSignature) invalidStream();
    // A prefix byte (high nibble all set) carries flags; flag 2 adds a child position.
    const std::uint8_t prefix = in.peekByte();
    if ((prefix & 0xF0) == 0xF0) {
        in.readByte();
        if (prefix & 0x02) {
            if (!isInteger(ReadValue(in).tag)) invalidStream();
        }
    }
    std::string className = in.readShortString();
    in.readShortString();
    return className;
}

std::optional<std::string> ReadPropertyName(ByteReader& in) {
    std::string name = in.readShortString();
    if (name.empty()) return std::nullopt;
    return name;
}

void ReadComponentEnd(ByteReader& in) {
    if (in.readByte() != 0) invalidStream();
}

void WritePropertyRecord(ByteWriter& out, std::string_view name, PropertyKind kind,
                         std::span<const std::string_view> enumNames, const FieldValue& value) {
    switch (kind) {
        case PropertyKind::Boolean:
            out.writeShortString(name);
            WriteBooleanValue(out, value.toBoolean());
            return;
        case PropertyKind::Integer:
            out.writeShortString(name);
            WriteIntegerValue(out, value.toInteger());
            return;
        case PropertyKind::Enumeration: {
            const std::int32_t ordinal = value.toInteger();
            if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= enumNames.size()) invalidValue();
            out.writeShortString(name);
            WriteIdentValue(out, enumNames[static_cast<std::size_t>(ordinal)]);
            return;
        }
        case PropertyKind::Colour: {
            const std::int32_t colour = value.toInteger();
            out.writeShortString(name);
            if (auto ident = ColourToIdent(colour)) {
                WriteIdentValue(out, *ident);
            } else {
                WriteIntegerValue(out, colour);
            }
            return;
        }
        case PropertyKind::Real: {
            const double real = value.toReal();
            if (real == 0) return;
            out.writeShortString(name);
            WriteRealValue(out, real);
            return;
        }
        case PropertyKind::String: {
            const std::string text = value.toString();
            if (text.empty()) return;
            out.writeShortString(name);
            WriteTextValue(out, text);
            return;
        }
    }
}

FieldValue PropertyValueFromStream(PropertyKind kind, std::span<const std::string_view> enumNames,
                                   const StreamValue& value) {
    switch (kind) {
        case PropertyKind::Boolean:
            if (value.tag == ValueTag::vaTrue) return FieldValue(true);
            if (value.tag == ValueTag::vaFalse) return FieldValue(false);
            if (value.tag == ValueTag::vaIdent) {
                if (SamePropertyName(value.text, "True")) return FieldValue(true);
                if (SamePropertyName(value.text, "False")) return FieldValue(false);
            }
            break;
        case PropertyKind::Integer:
            if (isInteger(value.tag)) return FieldValue(value.integer);
            break;
        case PropertyKind::Enumeration:
            if (value.tag == ValueTag::vaIdent) {
                if (auto ordinal = enumOrdinal(enumNames, value.text)) return FieldValue(*ordinal);
            }
            break;
        case PropertyKind::Colour:
            if (isInteger(value.tag)) return FieldValue(value.integer);
            if (value.tag == ValueTag::vaIdent) {
                if (auto colour = IdentToColour(value.text)) return FieldValue(*colour);
            }
            break;
        case PropertyKind::Real:
            if (value.tag == ValueTag::vaExtended) return FieldValue(value.real);
            if (isInteger(value.tag)) return FieldValue(static_cast<double>(value.integer));
            break;
        case PropertyKind::String:
            if (isText(value.tag)) return FieldValue(value.text);
            break;
    }
    invalidValue();
}

}  // namespace quill
