#pragma once

// Turns a colour expression into a postfix program, or throws QuillError with the message
// that says what is wrong with it:
//   "Expression is empty."                          nothing but spaces;
//   "Bracket mismatch in expression %s at index %s." the upper-cased text and the 0-based
//       character index of the first closing bracket that closes nothing, or of the last
//       character when an opening bracket stays open;
//   "Syntax error in expression <text>"             a character outside the language, two
//       operands with no operator between them, or empty brackets, where no operator is
//       involved;
//   "Sub expression <%s> in <%s> is not valid."     an operand of an operator that cannot be
//       parsed: the operand (empty when missing), then the chain or negation it belongs to,
//       reported for the innermost such operator.

#include <cstdint>
#include <string_view>
#include <vector>

namespace quill {

struct ExpressionOp {
    enum Kind : std::uint8_t { Identifier, Not, And, Or };
    Kind kind = Identifier;
    char letter = 0;  // Identifier: as written
};

struct ExpressionProgram {
    std::vector<ExpressionOp> ops;
    std::size_t maxStack = 0;
};

// Deeper nesting of brackets around operators is reported as a syntax error.
constexpr int kMaxExpressionNesting = 256;

ExpressionProgram CompileExpression(std::string_view text);

}  // namespace quill
