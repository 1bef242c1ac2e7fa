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

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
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

bool SamePropertyName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

ValueTag ChooseStringKind(std::string_view AText) {
    const std::size_t utf16Length = Utf8ToUtf16(AText).size();
    if (AText.size() < 2 * utf16Length) {
        const bool nonAscii = std::any_of(AText.begin(), AText.end(), [](char c) { return (c & 0x80) != 0; });
        if (nonAscii) return ValueTag::vaUTF8String;
        return AText.size() > 255 ? ValueTag::vaLString : ValueTag::vaString;
    }
    return ValueTag::vaWString;
}

void WriteIntegerValue(ByteWriter& AOut, std::int32_t AValue) {
    if (AValue >= -128 && AValue <= 127) {
        AOut.writeByte(static_cast<std::uint8_t>(ValueTag::vaInt8));
        AOut.writeByte(static_cast<std::uint8_t>(static_cast<std::int8_t>(AValue)));
    } else if (AValue >= -32768 && AValue <= 32767) {
        AOut.writeByte(static_cast<std::uint8_t>(ValueTag::vaInt16));
        AOut.writeInt16(static_cast<std::int16_t>(AValue));
    } else {
        AOut.writeByte(static_cast<std::uint8_t>(ValueTag::vaInt32));
        AOut.writeInt32(AValue);
    }
}

void WriteRealValue(ByteWriter& AOut, double AValue) {
    AOut.writeByte(static_cast<std::uint8_t>(ValueTag::vaExtended));
    AOut.writeBytes(DoubleToExtended(AValue));
}

void WriteTextValue(ByteWriter& AOut, std::string_view AText) {
    const ValueTag kind = ChooseStringKind(AText);
    AOut.writeByte(static_cast<std::uint8_t>(kind));
    switch (kind) {
        case ValueTag::vaString:
            AOut.writeShortString(AText);
            break;
        case ValueTag::vaLString:
        case ValueTag::vaUTF8String:
            AOut.writeInt32(static_cast<std::int32_t>(AText.size()));
            AOut.writeText(AText);
            break;
        default: {
            const std::u16string wide = Utf8ToUtf16(AText);
            AOut.writeInt32(static_cast<std::int32_t>(wide.size()));
            for (char16_t unit : wide) AOut.writeInt16(static_cast<std::int16_t>(unit));
            break;
        }
    }
}

void WriteIdentValue(ByteWriter& AOut, std::string_view AIdent) {
    AOut.writeByte(static_cast<std::uint8_t>(ValueTag::vaIdent));
    AOut.writeShortString(AIdent);
}

void WriteBooleanValue(ByteWriter& AOut, bool AValue) {
    AOut.writeByte(static_cast<std::uint8_t>(AValue ? ValueTag::vaTrue : ValueTag::vaFalse));
}

StreamValue ReadValue(ByteReader& AIn) {
    StreamValue v;
    v.tag = static_cast<ValueTag>(AIn.readByte());
    switch (v.tag) {
        case ValueTag::vaNull:
        case ValueTag::vaFalse:
        case ValueTag::vaTrue:
            break;
        case ValueTag::vaInt8:
            v.integer = static_cast<std::int8_t>(AIn.readByte());
            break;
        case ValueTag::vaInt16:
            v.integer = AIn.readInt16();
            break;
        case ValueTag::vaInt32:
            v.integer = AIn.readInt32();
            break;
        case ValueTag::vaExtended: {
            ExtendedBytes bytes{};
            auto raw = AIn.readBytes(bytes.size());
            std::copy(raw.begin(), raw.end(), bytes.begin());
            auto real = ExtendedToDouble(bytes);
            if (!real) throw QuillError("Floating point overflow");
            v.real = *real;
            break;
        }
        case ValueTag::vaString:
            v.text = latin1ToUtf8(AIn.readShortString());
            break;
        case ValueTag::vaIdent:
            v.text = AIn.readShortString();
            break;
        case ValueTag::vaLString:
            v.text = latin1ToUtf8(AIn.readText(readLength(AIn)));
            break;
        case ValueTag::vaUTF8String:
            // Damaged sequences become U+FFFD, so the model only ever holds valid UTF-8.
            v.text = Utf16ToUtf8(Utf8ToUtf16(AIn.readText(readLength(AIn))));
            break;
        case ValueTag::vaWString:
            v.text = readWideText(AIn);
            break;
        default:
            invalidValue();
    }
    return v;
}

void WriteComponentHeader(ByteWriter& AOut, std::string_view AClassName) {
    AOut.writeText(kSignature);
    AOut.writeShortString(AClassName);
    AOut.writeShortString("");
}

void WriteComponentEnd(ByteWriter& AOut) {
    AOut.writeByte(0);
    AOut.writeByte(0);
}

std::string ReadComponentHeader(ByteReader& AIn) {
    if (AIn.remaining() < kSignature.size() || AIn.readText(kSignature.size()) != kSignature) invalidStream();
    // A prefix byte (high nibble all set) carries flags; flag 2 adds a child position.
    const std::uint8_t prefix = AIn.peekByte();
    if ((prefix & 0xF0) == 0xF0) {
        AIn.readByte();
        if (prefix & 0x02) {
            if (!isInteger(ReadValue(AIn).tag)) invalidStream();
        }
    }
    std::string className = AIn.readShortString();
    AIn.readShortString();
    return className;
}

std::optional<std::string> ReadPropertyName(ByteReader& AIn) {
    std::string name = AIn.readShortString();
    if (name.empty()) return std::nullopt;
    return name;
}

void ReadComponentEnd(ByteReader& AIn) {
    if (AIn.readByte() != 0) invalidStream();
}

void WritePropertyRecord(ByteWriter& AOut, std::string_view AName, PropertyKind AKind,
                         std::span<const std::string_view> AEnumNames, const FieldValue& AValue) {
    switch (AKind) {
        case PropertyKind::Boolean:
            AOut.writeShortString(AName);
            WriteBooleanValue(AOut, AValue.toBoolean());
            return;
        case PropertyKind::Integer:
            AOut.writeShortString(AName);
            WriteIntegerValue(AOut, AValue.toInteger());
            return;
        case PropertyKind::Enumeration: {
            const std::int32_t ordinal = AValue.toInteger();
            if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= AEnumNames.size()) invalidValue();
            AOut.writeShortString(AName);
            WriteIdentValue(AOut, AEnumNames[static_cast<std::size_t>(ordinal)]);
            return;
        }
        case PropertyKind::Colour: {
            const std::int32_t colour = AValue.toInteger();
            AOut.writeShortString(AName);
            if (auto ident = ColourToIdent(colour)) {
                WriteIdentValue(AOut, *ident);
            } else {
                WriteIntegerValue(AOut, colour);
            }
            return;
        }
        case PropertyKind::Real: {
            const double real = AValue.toReal();
            if (real == 0) return;
            AOut.writeShortString(AName);
            WriteRealValue(AOut, real);
            return;
        }
        case PropertyKind::String: {
            const std::string text = AValue.toString();
            if (text.empty()) return;
            AOut.writeShortString(AName);
            WriteTextValue(AOut, text);
            return;
        }
    }
}

FieldValue PropertyValueFromStream(PropertyKind AKind, std::span<const std::string_view> AEnumNames,
                                   const StreamValue& AValue) {
    switch (AKind) {
        case PropertyKind::Boolean:
            if (AValue.tag == ValueTag::vaTrue) return FieldValue(true);
            if (AValue.tag == ValueTag::vaFalse) return FieldValue(false);
            if (AValue.tag == ValueTag::vaIdent) {
                if (SamePropertyName(AValue.text, "True")) return FieldValue(true);
                if (SamePropertyName(AValue.text, "False")) return FieldValue(false);
            }
            break;
        case PropertyKind::Integer:
            if (isInteger(AValue.tag)) return FieldValue(AValue.integer);
            break;
        case PropertyKind::Enumeration:
            if (AValue.tag == ValueTag::vaIdent) {
                if (auto ordinal = enumOrdinal(AEnumNames, AValue.text)) return FieldValue(*ordinal);
            }
            break;
        case PropertyKind::Colour:
            if (isInteger(AValue.tag)) return FieldValue(AValue.integer);
            if (AValue.tag == ValueTag::vaIdent) {
                if (auto colour = IdentToColour(AValue.text)) return FieldValue(*colour);
            }
            break;
        case PropertyKind::Real:
            if (AValue.tag == ValueTag::vaExtended) return FieldValue(AValue.real);
            if (isInteger(AValue.tag)) return FieldValue(static_cast<double>(AValue.integer));
            break;
        case PropertyKind::String:
            if (isText(AValue.tag)) return FieldValue(AValue.text);
            break;
    }
    invalidValue();
}

}  // namespace quill
