#include <gtest/gtest.h>

#include <map>

#include "common/quill_error.h"
#include "conditions/colour_expression_text.h"
#include "conditions/expression_evaluator.h"

namespace quill {
namespace {

TColorData Pixel(bool isAnd, bool isOr, bool isNot) {
    return TColorData(isAnd, isOr, isNot, 0, 0, 0, 0, 0, 0, Rect{});
}

TEST(ColourExpressionText, BuildFromTheList) {
    EXPECT_EQ(BuildColourExpression({}), "");
    EXPECT_EQ(BuildColourExpression({Pixel(false, false, true)}), "not A");
    EXPECT_EQ(BuildColourExpression(
                  {Pixel(false, false, false), Pixel(false, true, false), Pixel(true, false, true)}),
              "A or B and not C");
    EXPECT_EQ(BuildColourExpression({Pixel(false, false, false), Pixel(false, false, false)}), "A ? B");
    EXPECT_EQ(BuildColourExpression({Pixel(true, true, false), Pixel(true, false, false)}), "A and B")
        << "the first pixel's links mean nothing";
}

TEST(ColourExpressionText, NormaliseReplacesWordsAnywhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"a and not(b)", "a & !(b)"},
        {"(a and B) or not c", "(a & B) | ! c"},
        {"ANDY", "&Y"},
        {"A Or b AnD c", "A | b & c"},
        {"NOR", "N|"},  // OR goes before NOT
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(NormaliseColourExpression(in), out) << in;
}

TEST(ColourExpressionText, CheckTokens) {
    const std::pair<const char*, bool> cases[] = {
        {"a and not(b)", true},
        {"(A OR b) AnD NoT c", true},
        {"", true},
        {" ( ) ", true},
        {"ANDY", false},
        {"a & b", false},
        {"ab", false},
        {"a and 1", false},
        {"[a]", false},
        {"a nand b", false},
        {"a\tb", false},
    };
    for (auto [text, ok] : cases) EXPECT_EQ(CheckExpressionTokens(text), ok) << text;
}

// Identifiers valued from a map; counts every call.
struct Values {
    std::map<char, double> value;
    std::string calls;
    double operator()(char c) {
        calls += c;
        return value.at(static_cast<char>(std::toupper(c)));
    }
};

TEST(ExpressionEvaluatorTest, PrecedenceAssociativityAndBrackets) {
    struct Case {
        const char* text;
        double a, b, c;
        double expected;
    };
    const Case cases[] = {
        {"A | B & !C", 1, 0, 0, 1},  // A or (B and (not C))
        {"A | B & !C", 0, 1, 1, 0},  {"(A | B) & C", 1, 0, 0, 0},
        {"[A | B} & c", 1, 0, 1, 1},  // any opening and closing brackets pair up
        {"!A & B", 0, 1, 0, 1},      {"!(A & B)", 1, 1, 0, 0},
        {"!!a", 1, 0, 0, 1},         {"A & B | C", 0, 0, 1, 1},  // (A and B) or C
        {"A | B | C", 0, 0, 0, 0},   {"  a  ", 1, 0, 0, 1},
        {"{{(a)}}", 0, 0, 0, 0},     {"a", 0.5, 0, 0, 0.5},  // values pass through; the caller truncates
        {"!a", 0.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Values v{{{'A', c.a}, {'B', c.b}, {'C', c.c}}, {}};
        ExpressionEvaluator evaluator(std::ref(v));
        evaluator.SetExpression(c.text);
        EXPECT_EQ(evaluator.Evaluate(), c.expected) << c.text;
    }
}

TEST(ExpressionEvaluatorTest, EveryOccurrenceIsEvaluatedEveryTime) {
    Values v{{{'A', 0}, {'B', 1}}, {}};
    ExpressionEvaluator evaluator(std::ref(v));
    evaluator.SetExpression("a & B | A & b");
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_EQ(v.calls, "aBAb") << "no short-circuit, left to right, letters as written";
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_EQ(v.calls, "aBAbaBAb");
}

TEST(ExpressionEvaluatorTest, ReparsesOnlyForADifferentText) {
    Values v{{{'A', 1}, {'B', 0}}, {}};
    ExpressionEvaluator evaluator(std::ref(v));
    evaluator.SetExpression("A");
    EXPECT_EQ(evaluator.Evaluate(), 1);
    evaluator.SetExpression("B");
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_EQ(evaluator.Expression(), "B");

    evaluator.SetExpression("A &");
    EXPECT_THROW(evaluator.Evaluate(), QuillError);
    EXPECT_THROW(evaluator.Evaluate(), QuillError) << "a broken text stays broken";
    evaluator.SetExpression("A");
    EXPECT_EQ(evaluator.Evaluate(), 1);
}

TEST(ExpressionEvaluatorTest, CallbackErrorsPassThrough) {
    ExpressionEvaluator evaluator([](char) -> double { throw QuillError("Unrecognised ID \"X\""); });
    evaluator.SetExpression("X");
    EXPECT_THROW(evaluator.Evaluate(), QuillError);
}

TEST(ExpressionEvaluatorTest, ErrorMessages) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Expression is empty."},
        {"   ", "Expression is empty."},
        // The first closing bracket that closes nothing, in the upper-cased text.
        {"a & b)", "Bracket mismatch in expression A & B) at index 5."},
        {"(a) ) (", "Bracket mismatch in expression (A) ) ( at index 4."},
        {"}a", "Bracket mismatch in expression }A at index 0."},
        // An opening bracket left open: the index of the last character.
        {"(a & b", "Bracket mismatch in expression (A & B at index 5."},
        {"((a) ", "Bracket mismatch in expression ((A)  at index 4."},
        {"\xC3\xA9 (a", "Bracket mismatch in expression \xC3\x89 (A at index 3."},  // counts characters
        // Text that cannot be parsed with no operator to blame: the text as it was set.
        {"A ? B", "Syntax error in expression A ? B"},
        {"a & b ? c", "Syntax error in expression a & b ? c"},
        {"a b", "Syntax error in expression a b"},
        {"ab", "Syntax error in expression ab"},
        {"()", "Syntax error in expression ()"},
        {"(a b)", "Syntax error in expression (a b)"},
        {"a & 1", "Syntax error in expression a & 1"},
        {"a\tb", "Syntax error in expression a\tb"},
        // An operand of an operator that cannot be parsed, at the innermost operator.
        {"a &", "Sub expression <> in <a &> is not valid."},
        {"| b", "Sub expression <> in <| b> is not valid."},
        {"a & & b", "Sub expression <> in <a & & b> is not valid."},
        {"!", "Sub expression <> in <!> is not valid."},
        {"c | a b", "Sub expression <a b> in <c | a b> is not valid."},
        {"a & ()", "Sub expression <()> in <a & ()> is not valid."},
        {"(a & (b c)) | d", "Sub expression <(b c)> in <a & (b c)> is not valid."},
        {"!!(a b)", "Sub expression <(a b)> in <!(a b)> is not valid."},
        {"a | (b | )", "Sub expression <> in <b |> is not valid."},
    };
    for (auto [text, message] : cases) {
        ExpressionEvaluator evaluator([](char) { return 1.0; });
        evaluator.SetExpression(text);
        try {
            evaluator.Evaluate();
            ADD_FAILURE() << "no error for " << text;
        } catch (const QuillError& e) {
            EXPECT_STREQ(e.what(), message) << text;
        }
    }
}

TEST(ExpressionEvaluatorTest, DeepNestingIsRefusedNotOverflowed) {
    Values v{{{'A', 1}}, {}};
    ExpressionEvaluator evaluator(std::ref(v));
    std::string shallow = "A";
    for (int i = 0; i < 20; ++i) shallow = "(A & " + shallow + ")";
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "(A|";
    deep += "A" + std::string(100000, ')');
    evaluator.SetExpression(shallow);
    EXPECT_EQ(evaluator.Evaluate(), 1);
    evaluator.SetExpression(deep);
    EXPECT_THROW(evaluator.Evaluate(), QuillError);

    evaluator.SetExpression(std::string(100000, '!') + "A");
    EXPECT_EQ(evaluator.Evaluate(), 1) << "a long run of nots needs no nesting";
    evaluator.SetExpression(std::string(100000, '(') + "A" + std::string(100000, ')'));
    EXPECT_EQ(evaluator.Evaluate(), 1);
}

}  // namespace
}  // namespace quill
