#include "conditions/expression_evaluator.h"

namespace quill {

void ExpressionEvaluator::SetExpression(std::string_view text) {
    if (parsed_ && text == text_) return;
    text_.assign(text);
    parsed_ = false;
}

void ExpressionEvaluator::Parse() {
    if (parsed_) return;
    program_ = CompileExpression(text_);
    stack_.assign(program_.maxStack, 0.0);
    parsed_ = true;
}

double ExpressionEvaluator::Evaluate() {
    Parse();
    std::size_t top = 0;  // number of values on the stack
    for (const ExpressionOp& op : program_.ops) {
        switch (op.kind) {
            case ExpressionOp::Identifier:
                stack_[top++] = callback_(op.letter);
                break;
            case ExpressionOp::Not:
                stack_[top - 1] = stack_[top - 1] == 0.0 ? 1.0 : 0.0;
                break;
            case ExpressionOp::And:
                --top;
                stack_[top - 1] = stack_[top - 1] != 0.0 && stack_[top] != 0.0 ? 1.0 : 0.0;
                break;
            case ExpressionOp::Or:
                --top;
                stack_[top - 1] = stack_[top - 1] != 0.0 || stack_[top] != 0.0 ? 1.0 : 0.0;
                break;
        }
    }
    return stack_[0];
}

}  // namespace quill
