/*
 * Pins the tree that the parser builds for each form of the language, compared as printed text.
 * Nested cases are wrapped in a call and show the reduced node, while top-level cases show the
 * full wrappers that reduction would remove. Both go through ScriptTest::Parse, so the loader's
 * own checks play no part. The last tests cover what the printed text leaves out: line numbers and
 * the loaded mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScriptTestSupport.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/SyntaxTreePrinter.h"
#include "ScriptableData/ValueData.h"

namespace {

using namespace ScriptableData;

// In Tree, a call is written as its name, the kind of its parameters and then the parameters. The
// prefixes num:, str: and bool: mark literals, a bare word is an identifier, and <> stands for a
// call without a name.
struct ShapeCase {
    const char* Text;
    const char* Tree;
};

// GoogleTest finds this overload by the argument's type and uses it to name a failing case by its
// script text; otherwise it would dump the bytes of the two pointers.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

// A nested statement is reduced to its simplest node: each case is written as
// the parameter of w(...) and the parameter's tree is compared.
class NestedShape : public testing::TestWithParam<ShapeCase> { };

TEST_P(NestedShape, Tree)
{
    const std::string text = std::string("w(") + GetParam().Text + ");";
    ScriptTest::ParseResult result = ScriptTest::Parse(text);
    ASSERT_FALSE(result.HasError) << testing::PrintToString(result.ErrorLines);
    ASSERT_EQ(result.Statements.size(), 1u);
    const auto& call = result.Statements[0]->First()->GetCall();
    // Guards the index below, and catches a case text with a comma or semicolon outside brackets,
    // which would split into several parameters of w.
    ASSERT_EQ(call->GetParamNum(), 1);
    EXPECT_EQ(SyntaxTreePrinter::Print(call->GetParam(0)), GetParam().Tree);
}

// A sign folds into a number literal and keeps its spelling: -0x10 stays hexadecimal and +5 loses
// the plus. A quoted '5' is a string, so the minus in front of it stays a call.
INSTANTIATE_TEST_SUITE_P(Values, NestedShape,
                         testing::Values(ShapeCase{"x", "x"}, ShapeCase{"12", "num:12"}, ShapeCase{"0x1F", "num:0x1F"},
                                         ShapeCase{"1.5", "num:1.5"}, ShapeCase{"'s t'", "str:\"s t\""},
                                         ShapeCase{"\"\"", "str:\"\""}, ShapeCase{"true", "bool:true"},
                                         ShapeCase{"false", "bool:false"}, ShapeCase{"-5", "num:-5"},
                                         ShapeCase{"+5", "num:5"}, ShapeCase{"-0x10", "num:-0x10"},
                                         // Any call named "-" with one number parameter folds, however it is written.
                                         ShapeCase{"\"-\"(5)", "num:-5"},
                                         ShapeCase{"-'5'", "Call(- Operator: str:\"5\")"}));

// Suffixes group to the left, each taking everything before it as its name: a.b(1) calls the
// result of a.b. Empty parameter slots are dropped, so f(, 1, ) has one parameter. A member name
// after the dot becomes a string, though true stays a bool. In a.2 the lexer takes ".2" as a
// number, which leaves two functions side by side instead of a member access.
INSTANTIATE_TEST_SUITE_P(
    Calls, NestedShape,
    testing::Values(ShapeCase{"f()", "Call(f Parenthesis:)"}, ShapeCase{"f(a, b)", "Call(f Parenthesis: a, b)"},
                    ShapeCase{"f (a; b)", "Call(f Parenthesis: a, b)"},
                    ShapeCase{"f(, 1, )", "Call(f Parenthesis: num:1)"}, ShapeCase{"f[1]", "Call(f Bracket: num:1)"},
                    ShapeCase{"a.b", "Call(a Period: str:\"b\")"}, ShapeCase{"a.'b'", "Call(a Period: str:\"b\")"},
                    ShapeCase{"a.true", "Call(a Period: bool:true)"},
                    ShapeCase{"a.2", "Statement[Function(Call(a)) | Function(Call(num:.2))]"},
                    ShapeCase{"a.(1, 2)", "Call(a PeriodParenthesis: num:1, num:2)"},
                    ShapeCase{"a.[1]", "Call(a PeriodBracket: num:1)"},
                    ShapeCase{"a.{x; y}", "Call(a PeriodBrace: x, y)"},
                    ShapeCase{"'f'(1)", "Call(str:\"f\" Parenthesis: num:1)"},
                    ShapeCase{"f(1)(2)", "Call(Call(f Parenthesis: num:1) Parenthesis: num:2)"},
                    ShapeCase{"f[1][2]", "Call(Call(f Bracket: num:1) Bracket: num:2)"},
                    ShapeCase{"a.b.c", "Call(Call(a Period: str:\"b\") Period: str:\"c\")"},
                    ShapeCase{"a.b(1)", "Call(Call(a Period: str:\"b\") Parenthesis: num:1)"},
                    ShapeCase{"a(1).b", "Call(Call(a Parenthesis: num:1) Period: str:\"b\")"},
                    ShapeCase{"(a + b)", "Call(<> Parenthesis: Call(+ Operator: a, b))"},
                    ShapeCase{"[1, 2]", "Call(<> Bracket: num:1, num:2)"},
                    ShapeCase{"(1)(2)", "Call(Call(<> Parenthesis: num:1) Parenthesis: num:2)"}));

// A body, even an empty one, keeps the node a function, and two or more functions in a row keep it
// a statement; anything less shrinks to a call or value. A conditional is a statement of two
// functions: for a ? b : c, the first has a as parameter and b as body, the second has no
// parameter and c as body. The two signs are accepted in either order.
INSTANTIATE_TEST_SUITE_P(
    FunctionsAndStatements, NestedShape,
    testing::Values(
        ShapeCase{"f(x) {a; b}", "Function(Call(f Parenthesis: x) {a; b})"}, ShapeCase{"f {}", "Function(Call(f) {})"},
        ShapeCase{"f() {}", "Function(Call(f Parenthesis:) {})"},
        ShapeCase{"f(1)(2) {c}", "Function(Call(Call(f Parenthesis: num:1) Parenthesis: num:2) {c})"},
        ShapeCase{"{a; b}", "Function(Call(<>) {a; b})"}, ShapeCase{"(x) {a}", "Function(Call(<> Parenthesis: x) {a})"},
        ShapeCase{"if (c) {a} else {b}", "Statement[Function(Call(if Parenthesis: c) {a}) | Function(Call(else) {b})]"},
        ShapeCase{"a b", "Statement[Function(Call(a)) | Function(Call(b))]"},
        ShapeCase{"a (b)", "Call(a Parenthesis: b)"},
        ShapeCase{"a b(1) {c}", "Statement[Function(Call(a)) | Function(Call(b Parenthesis: num:1) {c})]"},
        ShapeCase{"a ? b : c",
                  "Statement[Function(Call(? TernaryOperator: a) {b}) | Function(Call(: TernaryOperator:) {c})]"},
        ShapeCase{"a : b ? c",
                  "Statement[Function(Call(: TernaryOperator: a) {b}) | Function(Call(? TernaryOperator:) {c})]"}));

// Operators of the same class group to the left, assignments and conditionals included: a = b = c
// is (a = b) = c, and a second "?" takes the whole first conditional as its condition. With f(x)
// equal to 10, f(x) - 1 * 2 is built as (10 - 1) * 2 = 18, whereas a - 1 * 2 with a equal to 10
// gives 8. The last two cases run through eleven operators in opposite order, so the tree nests to
// the right in one and to the left in the other.
INSTANTIATE_TEST_SUITE_P(
    Operators, NestedShape,
    testing::Values(
        ShapeCase{"a + b", "Call(+ Operator: a, b)"}, ShapeCase{"-x", "Call(- Operator: x)"},
        ShapeCase{"x++", "Call(++ Operator: x)"}, ShapeCase{"!a", "Call(! Operator: a)"},
        // A postfix sign on a number is not folded when its own statement ends
        // (the operand is still a statement then), but when the enclosing one
        // reduces its parameters again.
        ShapeCase{"5 -", "num:-5"}, ShapeCase{"x -", "Call(- Operator: x)"},
        ShapeCase{"a - b - c", "Call(- Operator: Call(- Operator: a, b), c)"},
        ShapeCase{"a = b = c", "Call(= Operator: Call(= Operator: a, b), c)"},
        ShapeCase{"a * b + c", "Call(+ Operator: Call(* Operator: a, b), c)"},
        ShapeCase{"a + b * c", "Call(+ Operator: a, Call(* Operator: b, c))"},
        ShapeCase{"(a + b) * c", "Call(* Operator: Call(<> Parenthesis: Call(+ Operator: a, b)), c)"},
        // A minus after ")" is a prefix-class operator and binds tighter than *.
        ShapeCase{"f(x) - 1 * 2", "Call(* Operator: Call(- Operator: Call(f Parenthesis: x), num:1), num:2)"},
        ShapeCase{"a - 1 * 2", "Call(- Operator: a, Call(* Operator: num:1, num:2))"},
        ShapeCase{"x = -y", "Call(= Operator: x, Call(- Operator: y))"},
        ShapeCase{"x = 5 - -3", "Call(= Operator: x, Call(- Operator: num:5, num:-3))"},
        ShapeCase{"a.b = 1", "Call(= Operator: Call(a Period: str:\"b\"), num:1)"},
        ShapeCase{"a = ", "Call(= Operator: a)"},
        ShapeCase{"x = a ? b : c", "Call(= Operator: x, Statement[Function(Call(? TernaryOperator: a) {b}) | "
                                   "Function(Call(: TernaryOperator:) {c})])"},
        ShapeCase{"a ? b : c ? d : e",
                  "Statement[Function(Call(? TernaryOperator: Statement[Function(Call(? TernaryOperator: a) {b}) | "
                  "Function(Call(: TernaryOperator:) {c})]) {d}) | Function(Call(: TernaryOperator:) {e})]"},
        // One operator of every class, loosest first.
        ShapeCase{
            "a = b || c && d | e ^ f & g == h < i << j + k * l",
            "Call(= Operator: a, Call(|| Operator: b, Call(&& Operator: c, Call(| Operator: d, Call(^ Operator: e, "
            "Call(& Operator: f, Call(== Operator: g, Call(< Operator: h, Call(<< Operator: i, Call(+ Operator: j, "
            "Call(* Operator: k, l)))))))))))"},
        ShapeCase{
            "a * b + c << d < e == f & g ^ h | i && j || k = l",
            "Call(= Operator: Call(|| Operator: Call(&& Operator: Call(| Operator: Call(^ Operator: Call(& Operator: "
            "Call(== Operator: Call(< Operator: Call(<< Operator: Call(+ Operator: Call(* Operator: a, b), c), d), e), "
            "f), g), h), i), j), k), l)"}));

// Top-level statements keep their function and call wrappers.
class TopLevelShape : public testing::TestWithParam<ShapeCase> { };

// All statements are printed and joined by line breaks, so a case checks their number as well as
// their shape; an empty Tree means that no statement was built.
TEST_P(TopLevelShape, Trees)
{
    ScriptTest::ParseResult result = ScriptTest::Parse(GetParam().Text);
    ASSERT_FALSE(result.HasError) << testing::PrintToString(result.ErrorLines);
    EXPECT_EQ(ScriptTest::PrintAll(result.Statements), GetParam().Tree);
}

// Here -5 stays a call of "-" on num:5, where the nested form folds to num:-5. Reduction still
// applies below the top level: inside the story, onmessage is a bare function and log a bare call.
// Commas separate statements just as semicolons do, and without a separator after "}", g(y) joins
// the statement of f(x).
INSTANTIATE_TEST_SUITE_P(
    Statements, TopLevelShape,
    testing::Values(
        ShapeCase{"", ""}, ShapeCase{";;,", ""}, ShapeCase{"// nothing\n", ""},
        ShapeCase{"x", "Statement[Function(Call(x))]"},
        ShapeCase{"a; b, c;",
                  "Statement[Function(Call(a))]\nStatement[Function(Call(b))]\nStatement[Function(Call(c))]"},
        ShapeCase{"-5", "Statement[Function(Call(- Operator: num:5))]"},
        ShapeCase{"5 -", "Statement[Function(Call(- Operator: num:5))]"},
        ShapeCase{"a = b + c * d;",
                  "Statement[Function(Call(= Operator: a, Call(+ Operator: b, Call(* Operator: c, d))))]"},
        ShapeCase{"a ? b : c",
                  "Statement[Function(Call(? TernaryOperator: a) {b}) | Function(Call(: TernaryOperator:) {c})]"},
        ShapeCase{"if (x) { a; b; } else { c; };",
                  "Statement[Function(Call(if Parenthesis: x) {a; b}) | Function(Call(else) {c})]"},
        ShapeCase{
            "story(1) { onmessage(\"start\") { log(\"hi\"); }; };",
            "Statement[Function(Call(story Parenthesis: num:1) {Function(Call(onmessage Parenthesis: str:\"start\") "
            "{Call(log Parenthesis: str:\"hi\")})})]"},
        ShapeCase{"f(x) {} g(y)",
                  "Statement[Function(Call(f Parenthesis: x) {}) | Function(Call(g Parenthesis: y))]"}));

TEST(SyntaxTreeBuilding, StatementsRecordTheLineOfThePreviousToken)
{
    // A statement records the line on which the token before it ended, so one
    // at the start of a line usually records the line before.
    ScriptTest::ParseResult result = ScriptTest::Parse("a;\nb;\n\nc(1)\n  = 2;");
    ASSERT_EQ(result.Statements.size(), 3u);
    const int expected[] = {1, 1, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& call = result.Statements[i]->First()->GetCall();
        // The third statement is an operator call: its first parameter c(1)
        // holds the line recorded when the statement began, and the
        // operator's own name the line of the operator itself, the token
        // before its action runs.
        const ValueData* name = i < 2 ? call->GetName() : static_cast<const CallData*>(call->GetParam(0))->GetName();
        EXPECT_EQ(name->GetLine(), expected[i]) << i;
    }
    EXPECT_EQ(result.Statements[2]->First()->GetCall()->GetName()->GetLine(), 5);
}

// The second statement ends with the text instead of a separator and has to be marked as well.
TEST(SyntaxTreeBuilding, TopLevelStatementsAreMarkedLoaded)
{
    ScriptTest::ParseResult result = ScriptTest::Parse("a; b");
    ASSERT_EQ(result.Statements.size(), 2u);
    for (const auto& statement : result.Statements)
        EXPECT_TRUE(statement->IsLoaded());
}

}
