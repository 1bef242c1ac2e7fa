#include "conditions/colour_expression_text.h"

namespace quill {
namespace {

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// AWord is upper case.
bool MatchesAt(std::string_view AText, std::size_t APos, std::string_view AWord) {
    if (AText.size() - APos < AWord.size()) return false;
    for (std::size_t i = 0; i < AWord.size(); ++i) {
        if (AsciiUpper(AText[APos + i]) != AWord[i]) return false;
    }
    return true;
}

std::string ReplaceIgnoringCase(std::string_view AText, std::string_view AWord, char AOperator) {
    std::string out;
    out.reserve(AText.size());
    for (std::size_t i = 0; i < AText.size();) {
        if (MatchesAt(AText, i, AWord)) {
            out += AOperator;
            i += AWord.size();
        } else {
            out += AText[i++];
        }
    }
    return out;
}

bool SameWord(std::string_view AToken, std::string_view AWord) {
    return AToken.size() == AWord.size() && MatchesAt(AToken, 0, AWord);
}

}  // namespace

std::string BuildColourExpression(const std::vector<TColorData>& AList) {
    std::string text;
    for (std::size_t i = 0; i < AList.size(); ++i) {
        const TColorData& pixel = AList[i];
        // The first pixel's links mean nothing; the list evaluation ignores them too.
        if (i > 0) {
            if (pixel.FIsAnd) text += " and ";
            if (pixel.FIsOr) text += " or ";
            if (!pixel.FIsAnd && !pixel.FIsOr) text += " ? ";
        }
        if (pixel.FIsNot) text += "not ";
        text += PixelLetter(i);
    }
    return text;
}

std::string NormaliseColourExpression(std::string_view AText) {
    std::string text = ReplaceIgnoringCase(AText, "AND", '&');
    text = ReplaceIgnoringCase(text, "OR", '|');
    return ReplaceIgnoringCase(text, "NOT", '!');
}

bool CheckExpressionTokens(std::string_view AText) {
    const auto isDelimiter = [](char c) { return c == ' ' || c == '(' || c == ')'; };
    std::size_t i = 0;
    while (i < AText.size()) {
        if (isDelimiter(AText[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < AText.size() && !isDelimiter(AText[i])) ++i;
        const std::string_view token = AText.substr(start, i - start);
        const bool ok = token.size() == 1
                            ? IsAsciiLetter(token[0])
                            : SameWord(token, "AND") || SameWord(token, "OR") || SameWord(token, "NOT");
        if (!ok) return false;
    }
    return true;
}

}  // namespace quill
