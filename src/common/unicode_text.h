#pragma once

// UTF-8 text helpers: case-insensitive comparison over all of Unicode (not only ASCII), upper
// case, conversion to and from UTF-16 where a stored format needs it, and trimming.

#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

// True when the texts are equal after simple case folding of every character, so Greek,
// Cyrillic and accented Latin titles match as a user expects. Invalid UTF-8 compares as U+FFFD.
bool SameTextIgnoringCase(std::string_view left, std::string_view right);

// When text begins with prefix (ignoring case as above), the number of bytes of text that
// the prefix covers; otherwise npos.
std::size_t MatchPrefixIgnoringCase(std::string_view text, std::string_view prefix);

std::string UpperCaseText(std::string_view text);

// Invalid UTF-8 becomes U+FFFD, one per maximal invalid subsequence.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Removes spaces and control characters (everything up to U+0020) from both ends.
std::string TrimBlanks(std::string_view text);

// Decodes one character at pos and advances pos past it; U+FFFD for an invalid sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace quill
