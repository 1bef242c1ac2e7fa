#include "config/component_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/quill_error.h"
#include "config/settings_user_profile.h"
#include "config/stored_classes.h"
#include "config/streamed_object.h"

namespace quill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(std::initializer_list<int> list) {
    Bytes out;
    for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

void append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void appendShort(Bytes& out, std::string_view text) {
    out.push_back(static_cast<std::uint8_t>(text.size()));
    append(out, text);
}

// A stream of the given class whose property records are given raw.
Bytes component(std::string_view className, const Bytes& records, bool prefixed = false) {
    Bytes out;
    append(out, "TPF0");
    if (prefixed) {
        out.push_back(0xF2);  // flag 2: a child position follows
        out.push_back(0x02);
        out.push_back(0x05);
    }
    appendShort(out, className);
    out.push_back(0);
    out.insert(out.end(), records.begin(), records.end());
    out.push_back(0);
    out.push_back(0);
    return out;
}

Bytes record(std::string_view name, const Bytes& value) {
    Bytes out;
    appendShort(out, name);
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

std::unique_ptr<TSettingsIO_UserProfile> readProfile(const Bytes& stream) {
    ByteReader in(stream);
    auto object = ReadStoredComponent(in)->releaseAs<TSettingsIO_UserProfile>();
    EXPECT_TRUE(in.atEnd());
    return object;
}

std::string readError(const Bytes& stream) {
    ByteReader in(stream);
    try {
        ReadStoredComponent(in);
    } catch (const QuillError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ComponentStream, StringKindFollowsTheLengthRule) {
    const struct {
        std::string text;
        ValueTag kind;
    } table[] = {
        {"abc", ValueTag::vaString},
        {std::string(255, 'a'), ValueTag::vaString},
        {std::string(256, 'a'), ValueTag::vaLString},
        {"Grün", ValueTag::vaUTF8String},  // one umlaut: UTF-8 shorter than twice the length
        {"ü", ValueTag::vaWString},        // 2 bytes for 1 unit
        {"Ωμέγα", ValueTag::vaWString},    // Greek: exactly twice
        {"日本語", ValueTag::vaWString},
        {"\xF0\x9F\x98\x80", ValueTag::vaWString},      // 4 bytes, 2 units
        {"a\xF0\x9F\x98\x80", ValueTag::vaUTF8String},  // 5 bytes, 3 units
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ChooseStringKind(row.text), row.kind);
        ByteWriter out;
        WriteTextValue(out, row.text);
        ByteReader in(out.bytes());
        const StreamValue back = ReadValue(in);
        EXPECT_EQ(back.tag, row.kind);
        EXPECT_EQ(back.text, row.text);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(ComponentStream, IntegersTakeTheSmallestTag) {
    const struct {
        std::int32_t value;
        Bytes encoded;
    } table[] = {
        {0, bytes({0x02, 0x00})},
        {127, bytes({0x02, 0x7F})},
        {-128, bytes({0x02, 0x80})},
        {128, bytes({0x03, 0x80, 0x00})},
        {254, bytes({0x03, 0xFE, 0x00})},
        {-32768, bytes({0x03, 0x00, 0x80})},
        {32768, bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
        {-16777216, bytes({0x04, 0x00, 0x00, 0x00, 0xFF})},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.value);
        ByteWriter out;
        WriteIntegerValue(out, row.value);
        EXPECT_EQ(out.bytes(), row.encoded);
        ByteReader in(row.encoded);
        EXPECT_EQ(ReadValue(in).integer, row.value);
    }
}

TEST(ComponentStream, ColourIsAnIdentifierWhenItHasAName) {
    const struct {
        std::int32_t colour;
        Bytes encoded;
    } table[] = {
        {0x0000FF, record("PelColor",
                          [] {
                              Bytes b{0x07};
                              appendShort(b, "clRed");
                              return b;
                          }())},
        {0x0000FE, record("PelColor", bytes({0x03, 0xFE, 0x00}))},
        {static_cast<std::int32_t>(0xFF00000F), record("PelColor",
                                                       [] {
                                                           Bytes b{0x07};
                                                           appendShort(b, "clBtnFace");
                                                           return b;
                                                       }())},
        {0x1FFFFFFF, record("PelColor",
                            [] {
                                Bytes b{0x07};
                                appendShort(b, "clNone");
                                return b;
                            }())},
        {static_cast<std::int32_t>(0xFF000019), record("PelColor", bytes({0x04, 0x19, 0x00, 0x00, 0xFF}))},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.colour);
        ByteWriter out;
        WritePropertyRecord(out, "PelColor", PropertyKind::Colour, {}, FieldValue(row.colour));
        EXPECT_EQ(out.bytes(), row.encoded);
        auto profile = readProfile(component("TSettingsIO_UserProfile", row.encoded));
        EXPECT_EQ(profile->PelColor(), row.colour);
    }
}

TEST(ComponentStream, GroupStreamLayout) {
    TSettingsIO_UserProfile profile;
    profile.SetID("{X}");
    profile.SetPelXClient(12.5);
    ByteWriter out;
    WriteComponent(out, profile, "TSettingsIO_UserProfile");

    Bytes expected;
    append(expected, "TPF0");
    appendShort(expected, "TSettingsIO_UserProfile");
    expected.push_back(0);
    auto ident = [](std::string_view s) {
        Bytes b{0x07};
        appendShort(b, s);
        return b;
    };
    auto add = [&](std::string_view name, const Bytes& value) {
        auto r = record(name, value);
        expected.insert(expected.end(), r.begin(), r.end());
    };
    // Empty texts and zero reals are left out; everything else is written in table order.
    add("ActivateOn", ident("aoPelColor"));
    add("Active", bytes({0x09}));
    add("ColorExpressionManualUse", bytes({0x08}));
    add("Frequency", bytes({0x03, 0xE8, 0x03}));
    add("ID", [] {
        Bytes b{0x06};
        appendShort(b, "{X}");
        return b;
    }());
    add("Idle", bytes({0x02, 0x00}));
    add("Instant", bytes({0x09}));
    add("Interrupt", bytes({0x08}));
    add("PelColor", ident("clBlack"));
    add("PelColorNOT", bytes({0x08}));
    add("PelXClient", bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x02, 0x40}));
    add("PelXScreen", bytes({0x02, 0x00}));
    add("PelYScreen", bytes({0x02, 0x00}));
    add("StatusOffOn", bytes({0x02, 0x01}));
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(out.bytes(), expected);
}

TEST(ComponentStream, ReaderTakesEveryTagItsPropertyKindAllows) {
    Bytes wide{0x12, 2, 0, 0, 0};
    for (char16_t unit : std::u16string(u"Ωx")) {
        wide.push_back(static_cast<std::uint8_t>(unit));
        wide.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    Bytes records;
    for (const auto& r : {
             record("Description", wide),
             record("AreaScanData",
                    [] {
                        Bytes b{0x0C, 3, 0, 0, 0};
                        append(b, "a;b");
                        return b;
                    }()),
             record("ColorExpression",
                    [] {
                        Bytes b{0x14, 2, 0, 0, 0};
                        append(b, "\xC3\xA9");
                        return b;
                    }()),
             record("ColorExpressionManual",
                    [] {
                        Bytes b{0x06, 2};
                        append(b, "\xE9!");
                        return b;
                    }()),  // Latin-1
             record("activateon",
                    [] {
                        Bytes b{0x07};
                        appendShort(b, "AOIDLE");
                        return b;
                    }()),
             record("Active",
                    [] {
                        Bytes b{0x07};
                        appendShort(b, "false");
                        return b;
                    }()),
             record("PelYClient", bytes({0x02, 0x07})),
             record("Frequency", bytes({0x02, static_cast<std::uint8_t>(-5)})),  // the setter keeps 0
         }) {
        records.insert(records.end(), r.begin(), r.end());
    }
    auto profile = readProfile(component("TSettingsIO_UserProfile", records, /*prefixed=*/true));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Description(), "Ωx");
    EXPECT_EQ(profile->AreaScanData(), "a;b");
    EXPECT_EQ(profile->ColorExpression(), "é");
    EXPECT_EQ(profile->ColorExpressionManual(), "é!");
    EXPECT_EQ(profile->ActivateOn(), aoIdle);
    EXPECT_FALSE(profile->Active());
    EXPECT_EQ(profile->PelYClient(), 7.0);
    EXPECT_EQ(profile->Frequency(), 0);
}

TEST(ComponentStream, DamagedUtf8IsReadAsReplacementCharacters) {
    const Bytes stored = bytes({0x14, 3, 0, 0, 0, 'a', 0xFF, 'b'});
    ByteReader in(stored);
    EXPECT_EQ(ReadValue(in).text,
              "a\xEF\xBF\xBD"
              "b");
}

TEST(ComponentStream, ReadingErrorsSayWhatIsWrong) {
    const Bytes good = component("TSettingsIO_UserProfile", record("Idle", bytes({0x02, 0x01})));
    Bytes badSignature = good;
    badSignature[3] = '1';
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes childComponent = good;
    childComponent.back() = 0x54;
    const struct {
        const char* what;
        Bytes stream;
        std::string message;
    } table[] = {
        {"signature", badSignature, "Invalid stream format"},
        {"short signature", bytes({'T', 'P'}), "Invalid stream format"},
        {"class", component("TSettingsIO_Unknown", {}), "Class TSettingsIO_Unknown not found"},
        {"property", component("TSettingsIO_UserProfile", record("Colour", bytes({0x02, 0}))),
         "Error reading TSettingsIO_UserProfile.Colour: Property Colour does not exist"},
        {"kind", component("TSettingsIO_UserProfile", record("Idle", bytes({0x09}))),
         "Invalid property value"},
        {"enumeration",
         component("TSettingsIO_UserProfile", record("ActivateOn",
                                                     [] {
                                                         Bytes b{0x07};
                                                         appendShort(b, "aoNever");
                                                         return b;
                                                     }())),
         "Invalid property value"},
        {"colour",
         component("TSettingsIO_UserProfile", record("PelColor",
                                                     [] {
                                                         Bytes b{0x07};
                                                         appendShort(b, "clPink");
                                                         return b;
                                                     }())),
         "Invalid property value"},
        {"tag", component("TSettingsIO_UserProfile", record("Idle", bytes({0x13, 1, 0, 0, 0, 0, 0, 0, 0}))),
         "Invalid property value"},
        {"real",
         component("TSettingsIO_UserProfile",
                   record("PelXClient", bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F}))),
         "Floating point overflow"},
        {"length",
         component("TSettingsIO_UserProfile",
                   record("Description", bytes({0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x41}))),
         "Stream read error"},
        {"negative length",
         component("TSettingsIO_UserProfile", record("Description", bytes({0x14, 0xFF, 0xFF, 0xFF, 0xFF}))),
         "Invalid stream format"},
        {"truncated", truncated, "Stream read error"},
        {"child component", childComponent, "Invalid stream format"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(readError(row.stream), row.message);
    }
}

}  // namespace
}  // namespace quill
