#include <gtest/gtest.h>

#include "common/unicode_text.h"

namespace quill {
namespace {

TEST(SameTextIgnoringCase, MatchesTitlesOfAnyScript) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Group:Heal", "group:HEAL", true},
        {"Group:Ωμέγα", "GROUP:ωΜΈΓΑ", true},      // Greek with tonos
        {"Σίσυφος", "ΣΊΣΥΦΟς", true},              // final sigma folds with sigma
        {"Москва", "МОСКВА", true},                // Cyrillic
        {"Éléphant Noël", "éLÉPHANT nOËL", true},  // accented Latin
        {"Straße", "STRASSE", false},              // no full folding: lengths differ
        {"Kelvin \u212A", "kelvin k", true},       // the Kelvin sign folds to k
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"", "", true},
        {"\xFF"
         "a",
         "\xFE"
         "A",
         true},  // invalid bytes compare as U+FFFD
    };
    for (const auto& c : cases) EXPECT_EQ(SameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(MatchPrefixIgnoringCase, ReturnsTheBytesCovered) {
    EXPECT_EQ(MatchPrefixIgnoringCase("FACE=x", "face="), 5u);
    EXPECT_EQ(MatchPrefixIgnoringCase("ÄBC", "äb"), 3u);
    EXPECT_EQ(MatchPrefixIgnoringCase("fa", "face"), std::string_view::npos);
    EXPECT_EQ(MatchPrefixIgnoringCase("file=", "face="), std::string_view::npos);
}

TEST(UpperCaseText, UpperCasesEveryScript) {
    EXPECT_EQ(UpperCaseText("abc ωμέγα москва é1"), "ABC ΩΜΈΓΑ МОСКВА É1");
}

TEST(Utf16, RoundTripsAndReplacesInvalidInput) {
    const std::string text = "a\u00e9\u20ac\U0001F600";
    EXPECT_EQ(Utf8ToUtf16(text), u"a\u00e9\u20ac\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);

    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case invalid[] = {
        {"\xC3", u"\uFFFD"},                                // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80x", u"\uFFFD\uFFFD\uFFFDx"},          // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xE2\x82x", u"\uFFFDx"},                          // cut short before an ASCII byte
        {"\x80", u"\uFFFD"},                                // stray continuation byte
    };
    for (const auto& c : invalid) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);

    EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                          u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
}

TEST(TrimBlanks, RemovesSpacesAndControlCharactersAtBothEnds) {
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimBlanks("\x01x\x02"), "x");
    EXPECT_EQ(TrimBlanks("\u00a0x"), "\u00a0x");  // only up to U+0020
}

}  // namespace
}  // namespace quill
