#include "common/unicode_text.h"

#include <locale.h>
#include <wctype.h>

namespace quill {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The C.UTF-8 locale carries the full Unicode case tables whatever the user's locale is;
// it is created once and never changed, so every thread may read it.
locale_t caseLocale() {
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return loc;
}

char32_t asciiUpper(char32_t codePoint) {
    return codePoint >= 'a' && codePoint <= 'z' ? codePoint - 32 : codePoint;
}
char32_t asciiLower(char32_t codePoint) {
    return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 32 : codePoint;
}

char32_t upper(char32_t codePoint) {
    locale_t loc = caseLocale();
    if (loc == static_cast<locale_t>(nullptr)) return asciiUpper(codePoint);
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(codePoint), loc));
}

char32_t lower(char32_t codePoint) {
    locale_t loc = caseLocale();
    if (loc == static_cast<locale_t>(nullptr)) return asciiLower(codePoint);
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(codePoint), loc));
}

// Lower of upper maps the variant forms (final sigma, Kelvin sign) onto one character.
char32_t fold(char32_t codePoint) {
    return codePoint < 0x80 ? asciiLower(codePoint) : lower(upper(codePoint));
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int length;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        ++pos;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacement;
        }
        unsigned char b = byte(i);
        bool ok = k == 1 ? (b >= lo && b <= hi) : isContinuation(b);
        if (!ok) {
            pos = i;  // the offending byte starts the next character
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool SameTextIgnoringCase(std::string_view left, std::string_view right) {
    std::size_t i = 0, j = 0;
    while (i < left.size() && j < right.size()) {
        if (fold(DecodeUtf8(left, i)) != fold(DecodeUtf8(right, j))) return false;
    }
    return i == left.size() && j == right.size();
}

std::size_t MatchPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
    std::size_t i = 0, j = 0;
    while (j < prefix.size()) {
        if (i >= text.size()) return std::string_view::npos;
        if (fold(DecodeUtf8(text, i)) != fold(DecodeUtf8(prefix, j))) return std::string_view::npos;
    }
    return i;
}

std::string UpperCaseText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, upper(DecodeUtf8(text, i)));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = DecodeUtf8(text, i);
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c);  // a lone surrogate turns into U+FFFD there
    }
    return out;
}

std::string TrimBlanks(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return std::string(text.substr(first, last - first));
}

}  // namespace quill
