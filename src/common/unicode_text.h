#pragma once

// UTF-8 text helpers: case-insensitive comparison over all of Unicode (not only ASCII), upper
// case, conversion to and from UTF-16 where a stored format needs it, and trimming.

#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

// True when the texts are equal after simple case folding of every character, so Greek,
// Cyrillic and accented Latin titles match as a user expects. Invalid UTF-8 compares as U+FFFD.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// When AText begins with APrefix (ignoring case as above), the number of bytes of AText that
// the prefix covers; otherwise npos.
std::size_t MatchPrefixIgnoringCase(std::string_view AText, std::string_view APrefix);

std::string UpperCaseText(std::string_view AText);

// Invalid UTF-8 becomes U+FFFD, one per maximal invalid subsequence.
std::u16string Utf8ToUtf16(std::string_view AText);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view AText);

// Removes spaces and control characters (everything up to U+0020) from both ends.
std::string TrimBlanks(std::string_view AText);

// Decodes one character at APos and advances APos past it; U+FFFD for an invalid sequence.
char32_t DecodeUtf8(std::string_view AText, std::size_t& APos);
void AppendUtf8(std::string& AOut, char32_t ACh);

}  // namespace quill
