#include "conditions/manual_expression_check.h"

#include <cctype>

#include "common/quill_error.h"
#include "conditions/colour_expression_text.h"
#include "conditions/expression_evaluator.h"

namespace quill {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CheckManualExpression(std::string_view text, std::size_t pixelCount) {
    const std::string_view expression = trimmed(text);
    if (expression.empty()) return "Missing colour expression.";
    if (!CheckExpressionTokens(expression)) return "Unrecognised identifier in expression.";
    ExpressionEvaluator evaluator([pixelCount](char letter) -> double {
        const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
        if (index < 0 || static_cast<std::size_t>(index) >= pixelCount)
            throw QuillError("Unrecognised ID \"" + std::string(1, letter) + "\"");
        return 0;
    });
    try {
        evaluator.SetExpression(NormaliseColourExpression(expression));
        evaluator.Evaluate();
    } catch (const QuillError& error) {
        return error.what();
    }
    return {};
}

}  // namespace quill
