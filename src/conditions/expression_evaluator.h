#pragma once

// The evaluator of colour expressions, written for this one language: single-letter
// identifiers (any case) valued by a callback, "!" over "&" over "|", both left associative,
// brackets ( [ { closed by ) ] }, spaces between tokens. The text is parsed once into a
// postfix program; each evaluation runs it without allocating and calls the callback for
// every identifier occurrence (both operands are always evaluated).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/expression_compiler.h"

namespace quill {

class ExpressionEvaluator {
public:
    // Receives the identifier letter as written; may throw to fail the evaluation.
    using IdentifierCallback = std::function<double(char)>;

    explicit ExpressionEvaluator(IdentifierCallback callback) : callback_(std::move(callback)) {}

    // A different text is parsed at the next evaluation; the same text keeps its program.
    void SetExpression(std::string_view text);
    const std::string& Expression() const { return text_; }

    // Throws QuillError with one of the evaluator's four messages for a text it cannot parse,
    // and passes on whatever the callback throws.
    double Evaluate();

    // Parses now, reporting errors as Evaluate would, without calling the callback.
    void Parse();

private:
    IdentifierCallback callback_;
    std::string text_;
    bool parsed_ = false;
    ExpressionProgram program_;
    std::vector<double> stack_;
};

}  // namespace quill
