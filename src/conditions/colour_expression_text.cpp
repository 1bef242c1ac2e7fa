#include "conditions/colour_expression_text.h"

namespace quill {
namespace {

char AsciiUpper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

bool IsAsciiLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// word is upper case.
bool MatchesAt(std::string_view input, std::size_t pos, std::string_view word) {
    if (input.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (AsciiUpper(input[pos + i]) != word[i]) return false;
    }
    return true;
}

std::string ReplaceIgnoringCase(std::string_view input, std::string_view word, char op) {
    std::string out;
    out.reserve(input.size());
    for (std::size_t i = 0; i < input.size();) {
        if (MatchesAt(input, i, word)) {
            out += op;
            i += word.size();
        } else {
            out += input[i++];
        }
    }
    return out;
}

bool SameWord(std::string_view token, std::string_view word) {
    return token.size() == word.size() && MatchesAt(token, 0, word);
}

}  // namespace

std::string BuildColourExpression(const std::vector<TColorData>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const TColorData& pixel = list[i];
        // The first pixel's links mean nothing; the list evaluation ignores them too.
        if (i > 0) {
            if (pixel.isAnd) text += " and ";
            if (pixel.isOr) text += " or ";
            if (!pixel.isAnd && !pixel.isOr) text += " ? ";
        }
        if (pixel.isNot) text += "not ";
        text += PixelLetter(i);
    }
    return text;
}

std::string NormaliseColourExpression(std::string_view input) {
    std::string text = ReplaceIgnoringCase(input, "AND", '&');
    text = ReplaceIgnoringCase(text, "OR", '|');
    return ReplaceIgnoringCase(text, "NOT", '!');
}

bool CheckExpressionTokens(std::string_view input) {
    const auto isDelimiter = [](char character) {
        return character == ' ' || character == '(' || character == ')';
    };
    std::size_t i = 0;
    while (i < input.size()) {
        if (isDelimiter(input[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < input.size() && !isDelimiter(input[i])) ++i;
        const std::string_view token = input.substr(start, i - start);
        const bool ok = token.size() == 1
                            ? IsAsciiLetter(token[0])
                            : SameWord(token, "AND") || SameWord(token, "OR") || SameWord(token, "NOT");
        if (!ok) return false;
    }
    return true;
}

}  // namespace quill
