#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestSupport.h"

namespace {

using EarlyEnd = ScriptableData::Parser::DslError::EarlyEnd;

struct ErrorCase {
    const char* Text;
    std::vector<std::string> Errors;  // every error line, in order
    bool HasError;
    EarlyEnd End;
    const char* Tree;  // the top-level statements the parser itself keeps
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ParserErrors : public testing::TestWithParam<ErrorCase> { };

TEST_P(ParserErrors, LogAndRecover)
{
    const ErrorCase& c = GetParam();
    ScriptTest::ParseResult result = ScriptTest::Parse(c.Text);
    EXPECT_EQ(result.ErrorLines, c.Errors);
    EXPECT_EQ(result.HasError, c.HasError);
    EXPECT_EQ(result.EarlyEnd, c.End);
    EXPECT_EQ(ScriptTest::PrintAll(result.Statements), c.Tree);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParserErrors,
    testing::Values(
        ErrorCase{"", {}, false, EarlyEnd::None, ""},
        // A missing closer is assumed present, and the statement is still built.
        ErrorCase{"a(",
                  {"[Error]: expecting ) but found END_OF_SLK_INPUT"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(a Parenthesis:))]"},
        ErrorCase{"f[1",
                  {"[Error]: expecting ] but found END_OF_SLK_INPUT"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(f Bracket: num:1))]"},
        ErrorCase{"{",
                  {"[Error]: expecting } but found END_OF_SLK_INPUT"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(<>) {})]"},
        // Every error is logged, not only the first.
        ErrorCase{
            "f(; g(",
            {"[Error]: expecting ) but found END_OF_SLK_INPUT", "[Error]: expecting ) but found END_OF_SLK_INPUT"},
            true,
            EarlyEnd::None,
            "Statement[Function(Call(f Parenthesis: Call(g Parenthesis:)))]"},
        // An unexpected token is skipped; errors name symbols, not token texts.
        ErrorCase{")", {"[Error]: syntax error: skipping input )"}, true, EarlyEnd::None, ""},
        ErrorCase{"(a) b",
                  {"[Error]: syntax error: skipping input IDENTIFIER"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(<> Parenthesis: a))]"},
        ErrorCase{"(a) 'b' c",
                  {"[Error]: syntax error: skipping input STRING", "[Error]: syntax error: skipping input IDENTIFIER"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(<> Parenthesis: a))]"},
        // A nonterminal that cannot end at the end of input is reported once, then dropped.
        ErrorCase{"a. ",
                  {"[Error]: syntax error: skipping input END_OF_SLK_INPUT"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(a))]"},
        // The assumed operator takes the previous token's text as its name.
        ErrorCase{"a ? b",
                  {"[Error]: expecting OP_TOKEN_1 but found END_OF_SLK_INPUT"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(? TernaryOperator: a) {b}) | Function(Call(b TernaryOperator:) {})]"},
        ErrorCase{"a : b",
                  {"[Error]: expecting OP_TOKEN_1 but found END_OF_SLK_INPUT"},
                  true,
                  EarlyEnd::None,
                  "Statement[Function(Call(: TernaryOperator: a) {b}) | Function(Call(b TernaryOperator:) {})]"},
        // A stray closer at the top level ends the program: the parser alone
        // lets that pass, keeping the statements before it.
        ErrorCase{"a) b", {"[Error]:input left."}, false, EarlyEnd::InputLeft, "Statement[Function(Call(a))]"},
        ErrorCase{"a; b; } c",
                  {"[Error]:input left."},
                  false,
                  EarlyEnd::InputLeft,
                  "Statement[Function(Call(a))]\nStatement[Function(Call(b))]"},
        ErrorCase{"f(a}",
                  {"[Error]: expecting ) but found }", "[Error]:input left."},
                  true,
                  EarlyEnd::InputLeft,
                  "Statement[Function(Call(f Parenthesis: a))]"},
        // Not errors.
        ErrorCase{"a = ;", {}, false, EarlyEnd::None, "Statement[Function(Call(= Operator: a))]"},
        ErrorCase{"a (b)", {}, false, EarlyEnd::None, "Statement[Function(Call(a Parenthesis: b))]"},
        ErrorCase{
            "a.b c", {}, false, EarlyEnd::None, "Statement[Function(Call(a Period: str:\"b\")) | Function(Call(c))]"}));

std::string Nested(int depth, const std::string& inner)
{
    return std::string(std::size_t(depth), '(') + inner + std::string(std::size_t(depth), ')');
}

TEST(ParserStack, TwentyFiveNestedParenthesesParse)
{
    ScriptTest::ParseResult result = ScriptTest::Parse("a; " + Nested(25, "x") + "; b");
    EXPECT_TRUE(result.ErrorLines.empty()) << testing::PrintToString(result.ErrorLines);
    EXPECT_EQ(result.EarlyEnd, EarlyEnd::None);
    EXPECT_EQ(result.Statements.size(), 3u);
}

TEST(ParserStack, TwentySixOverflowTheStack)
{
    // The parser alone ends at once and keeps only the statements before.
    ScriptTest::ParseResult result = ScriptTest::Parse("a; " + Nested(26, "x") + "; b");
    EXPECT_EQ(result.ErrorLines, std::vector<std::string>{"[Error]:DslParse: stack overflow\n"});
    EXPECT_FALSE(result.HasError);
    EXPECT_EQ(result.EarlyEnd, EarlyEnd::StackOverflow);
    EXPECT_EQ(ScriptTest::PrintAll(result.Statements), "Statement[Function(Call(a))]");
}

// The parser runs whole chains of expansions at once when the actions do
// not observe single predictions; that must change nothing, near the stack
// limit and during error recovery included.
TEST(ParserStack, ChainedExpansionsMatchSingleSteps)
{
    std::vector<std::string> texts = {
        "a = b + c * d; f(x) - 1 * 2; a ? b : c ? d : e;",
        "story(1) { local { @a(1); }; onmessage(\"start\", 2) { if (@a) { x.y.z(1)[2] = -3; } else { wait(1); }; }; };",
        "a(",
        ")",
        "a) b",
        "(a) 'b' c",
        "f(; g(",
        "a. ",
        "a ? b",
        "f(a}",
        "{[(",
        "= = =",
        "a.(b",
        "a b c(d e",
    };
    for (int depth = 20; depth <= 27; ++depth) {
        texts.push_back("a; " + Nested(depth, "x") + "; b");
        texts.push_back(std::string(std::size_t(depth), '{') + "x" + std::string(std::size_t(depth), '}'));
        texts.push_back("f" + std::string(std::size_t(depth), '(') + "a + b * -c ? d : e");
        std::string mixed;
        for (int i = 0; i < depth; ++i)
            mixed += i % 3 == 0 ? "f(" : i % 3 == 1 ? "[a, -" : "{b = ";
        texts.push_back(mixed + "x");
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const ScriptTest::ParseResult chained = ScriptTest::Parse(text);
        const ScriptTest::ParseResult single = ScriptTest::Parse(text, true);
        EXPECT_EQ(ScriptTest::PrintAll(chained.Statements), ScriptTest::PrintAll(single.Statements));
        EXPECT_EQ(chained.ErrorLines, single.ErrorLines);
        EXPECT_EQ(chained.HasError, single.HasError);
        EXPECT_EQ(chained.EarlyEnd, single.EarlyEnd);
    }
}

TEST(ParserStack, DeepInputEndsQuickly)
{
    // A megabyte of openers stops at the first overflow.
    ScriptTest::ParseResult result = ScriptTest::Parse(std::string(1 << 20, '{'));
    EXPECT_EQ(result.EarlyEnd, EarlyEnd::StackOverflow);
}

}
