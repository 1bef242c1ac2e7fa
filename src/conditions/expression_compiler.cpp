#include "conditions/expression_compiler.h"

#include <string>

#include "common/quill_error.h"
#include "common/unicode_text.h"

namespace quill {
namespace {

struct Token {
    enum Kind : std::uint8_t { Identifier, Not, And, Or, Open, Close };
    Kind kind;
    char ch;
    std::size_t pos;    // byte offset in the text
    std::size_t match;  // Open / Close: index of the partner token
};

std::size_t CharIndex(std::string_view text, std::size_t bytePos) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytePos; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

[[noreturn]] void ThrowBracketMismatch(std::string_view text, std::size_t charIndex) {
    throw QuillError("Bracket mismatch in expression " + UpperCaseText(text) + " at index " +
                     std::to_string(charIndex) + ".");
}

[[noreturn]] void ThrowSyntaxError(std::string_view text) {
    throw QuillError("Syntax error in expression " + std::string(text));
}

bool IsOpen(char character) {
    return character == '(' || character == '[' || character == '{';
}
bool IsClose(char character) {
    return character == ')' || character == ']' || character == '}';
}
bool IsLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

void CheckBrackets(std::string_view text) {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsOpen(text[i])) {
            ++depth;
        } else if (IsClose(text[i])) {
            if (depth == 0) ThrowBracketMismatch(text, CharIndex(text, i));
            --depth;
        }
    }
    if (depth > 0) ThrowBracketMismatch(text, CharIndex(text, text.size()) - 1);
}

// Brackets are balanced when this runs.
std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        Token t{Token::Identifier, c, i, 0};
        if (c == ' ') continue;
        if (IsLetter(c)) {
            t.kind = Token::Identifier;
        } else if (c == '!') {
            t.kind = Token::Not;
        } else if (c == '&') {
            t.kind = Token::And;
        } else if (c == '|') {
            t.kind = Token::Or;
        } else if (IsOpen(c)) {
            t.kind = Token::Open;
            open.push_back(tokens.size());
        } else if (IsClose(c)) {
            t.kind = Token::Close;
            t.match = open.back();
            tokens[open.back()].match = tokens.size();
            open.pop_back();
        } else {
            ThrowSyntaxError(text);
        }
        tokens.push_back(t);
    }
    return tokens;
}

class Compiler {
public:
    Compiler(std::string_view text, std::vector<Token> tokens) : text_(text), tokens_(std::move(tokens)) {}

    ExpressionProgram Run() {
        if (!Parse(0, tokens_.size(), 0)) ThrowSyntaxError(text_);
        return std::move(program_);
    }

private:
    std::string_view TextOf(std::size_t begin, std::size_t end) const {
        if (begin >= end) return {};
        return text_.substr(tokens_[begin].pos, tokens_[end - 1].pos + 1 - tokens_[begin].pos);
    }

    [[noreturn]] void ThrowSubExpression(std::size_t subBegin, std::size_t subEnd, std::size_t begin,
                                         std::size_t end) const {
        throw QuillError("Sub expression <" + std::string(TextOf(subBegin, subEnd)) + "> in <" +
                         std::string(TextOf(begin, end)) + "> is not valid.");
    }

    void Emit(ExpressionOp::Kind kind, char letter = 0) {
        program_.ops.push_back({kind, letter});
        if (kind == ExpressionOp::Identifier) {
            if (++depth_ > program_.maxStack) program_.maxStack = depth_;
        } else if (kind != ExpressionOp::Not) {
            --depth_;
        }
    }

    // Parses tokens [b, e); false when they do not form an operand and no operator inside
    // is to blame (the caller names the operand then).
    bool Parse(std::size_t begin, std::size_t end, int nesting) {
        if (nesting > kMaxExpressionNesting) ThrowSyntaxError(text_);
        // Enclosing brackets only group.
        while (begin < end && tokens_[begin].kind == Token::Open && tokens_[begin].match == end - 1) {
            ++begin;
            --end;
        }
        if (begin == end) return false;
        if (ParseChain(begin, end, Token::Or, nesting) || ParseChain(begin, end, Token::And, nesting))
            return true;

        std::size_t operand = begin;
        while (operand < end && tokens_[operand].kind == Token::Not) ++operand;
        if (operand > begin) {
            if (!Parse(operand, end, nesting + 1)) ThrowSubExpression(operand, end, operand - 1, end);
            for (std::size_t i = begin; i < operand; ++i) Emit(ExpressionOp::Not);
            return true;
        }
        if (end - begin == 1 && tokens_[begin].kind == Token::Identifier) {
            Emit(ExpressionOp::Identifier, tokens_[begin].ch);
            return true;
        }
        return false;
    }

    // A chain of operands joined by op outside brackets; false when there is none.
    bool ParseChain(std::size_t begin, std::size_t end, Token::Kind op, int nesting) {
        std::size_t start = begin;
        bool any = false;
        for (std::size_t i = begin; i <= end; ++i) {
            if (i < end && tokens_[i].kind == Token::Open) {
                i = tokens_[i].match;
                continue;
            }
            if (i < end && tokens_[i].kind != op) continue;
            if (i == end && !any) return false;
            if (!Parse(start, i, nesting + 1)) ThrowSubExpression(start, i, begin, end);
            if (any) Emit(op == Token::Or ? ExpressionOp::Or : ExpressionOp::And);
            any = true;
            start = i + 1;
        }
        return true;
    }

    std::string_view text_;
    std::vector<Token> tokens_;
    ExpressionProgram program_;
    std::size_t depth_ = 0;
};

}  // namespace

ExpressionProgram CompileExpression(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) throw QuillError("Expression is empty.");
    CheckBrackets(text);
    return Compiler(text, Tokenise(text)).Run();
}

}  // namespace quill
