/*
 * Checks how script text is cut into tokens. Lex runs a DslToken to its end and writes each token
 * as symbol name and text, so that tables of inputs and expected lines can cover operators, signs,
 * comments, strings, numbers and words. The tests at the end call DslToken directly for what such
 * a line cannot show, such as the repeated end, the previous token with its line number, and peek.
 * A DslToken keeps its place in the text, so the order of calls matters: get() moves on, and the
 * getters then describe the place it reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "ScriptableData/Parser/DslString.h"
#include "ScriptableData/Parser/DslSymbol.h"
#include "ScriptableData/Parser/DslToken.h"

namespace {

using ScriptableData::Parser::DslString;
using ScriptableData::Parser::DslToken;
namespace DslSymbol = ScriptableData::Parser::DslSymbol;

// Every token before the end as NAME(text), separated by spaces.
std::string Lex(std::string_view text)
{
    DslToken tokens(text);
    std::string out;
    // The limit turns a tokenizer that never reaches the end into a failed test instead of an
    // endless loop. The table texts have far fewer than 1000 tokens.
    for (int guard = 0; guard < 1000; ++guard) {
        const short terminal = tokens.get();
        if (terminal == DslSymbol::END_OF_SLK_INPUT) {
            // The end is left out of the returned line, so its text is checked here, for every
            // table case.
            EXPECT_EQ(tokens.getCurToken(), "<<eof>>");
            return out;
        }
        // The space goes before each token but the first, so none trails at the end and a text
        // without tokens gives exactly "".
        if (!out.empty())
            out += ' ';
        // Punctuation is named by itself, so an opening parenthesis prints as ((() in the tables:
        // its name, a bracket, its text, a bracket. A closing one prints as )()) in the same way.
        out += DslString::GetSymbolName(terminal);
        out += '(';
        out += tokens.getCurToken();
        out += ')';
    }
    // Reached when the limit runs out. ADD_FAILURE records the failure and carries on, which suits
    // a function that returns a string: the fatal FAIL and ASSERT macros need one that returns
    // void.
    ADD_FAILURE() << "no end of input";
    return out;
}

struct LexCase {
    const char* Text;
    const char* Tokens;
};

// GoogleTest finds this function through the type of its argument and uses it to describe a
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const LexCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

// Holds no state; it ties the tables to the one test below. Each INSTANTIATE_TEST_SUITE_P adds a
// group of cases under its own prefix, so a new rule needs a new row or group but no new test
// body.
class LexTable : public testing::TestWithParam<LexCase> { };

TEST_P(LexTable, Tokens) { EXPECT_EQ(Lex(GetParam().Text), GetParam().Tokens); }

// Each operator between two identifiers: its text and its class.
INSTANTIATE_TEST_SUITE_P(OperatorsByClass, LexTable,
                         testing::Values(LexCase{"a = b", "IDENTIFIER(a) OP_TOKEN_0(=) IDENTIFIER(b)"},
                                         LexCase{"a += b", "IDENTIFIER(a) OP_TOKEN_0(+=) IDENTIFIER(b)"},
                                         LexCase{"a -= b", "IDENTIFIER(a) OP_TOKEN_0(-=) IDENTIFIER(b)"},
                                         LexCase{"a *= b", "IDENTIFIER(a) OP_TOKEN_0(*=) IDENTIFIER(b)"},
                                         LexCase{"a /= b", "IDENTIFIER(a) OP_TOKEN_0(/=) IDENTIFIER(b)"},
                                         LexCase{"a %= b", "IDENTIFIER(a) OP_TOKEN_0(%=) IDENTIFIER(b)"},
                                         LexCase{"a &= b", "IDENTIFIER(a) OP_TOKEN_0(&=) IDENTIFIER(b)"},
                                         LexCase{"a |= b", "IDENTIFIER(a) OP_TOKEN_0(|=) IDENTIFIER(b)"},
                                         LexCase{"a ^= b", "IDENTIFIER(a) OP_TOKEN_0(^=) IDENTIFIER(b)"},
                                         LexCase{"a ` b", "IDENTIFIER(a) OP_TOKEN_0(`) IDENTIFIER(b)"},
                                         LexCase{"a ? b", "IDENTIFIER(a) OP_TOKEN_1(?) IDENTIFIER(b)"},
                                         LexCase{"a : b", "IDENTIFIER(a) OP_TOKEN_1(:) IDENTIFIER(b)"},
                                         LexCase{"a || b", "IDENTIFIER(a) OP_TOKEN_2(||) IDENTIFIER(b)"},
                                         LexCase{"a ||= b", "IDENTIFIER(a) OP_TOKEN_2(||=) IDENTIFIER(b)"},
                                         LexCase{"a && b", "IDENTIFIER(a) OP_TOKEN_3(&&) IDENTIFIER(b)"},
                                         LexCase{"a &&= b", "IDENTIFIER(a) OP_TOKEN_3(&&=) IDENTIFIER(b)"},
                                         LexCase{"a | b", "IDENTIFIER(a) OP_TOKEN_4(|) IDENTIFIER(b)"},
                                         LexCase{"a ^ b", "IDENTIFIER(a) OP_TOKEN_5(^) IDENTIFIER(b)"},
                                         LexCase{"a & b", "IDENTIFIER(a) OP_TOKEN_6(&) IDENTIFIER(b)"},
                                         LexCase{"a == b", "IDENTIFIER(a) OP_TOKEN_7(==) IDENTIFIER(b)"},
                                         LexCase{"a != b", "IDENTIFIER(a) OP_TOKEN_7(!=) IDENTIFIER(b)"},
                                         LexCase{"a < b", "IDENTIFIER(a) OP_TOKEN_8(<) IDENTIFIER(b)"},
                                         LexCase{"a > b", "IDENTIFIER(a) OP_TOKEN_8(>) IDENTIFIER(b)"},
                                         LexCase{"a <= b", "IDENTIFIER(a) OP_TOKEN_8(<=) IDENTIFIER(b)"},
                                         LexCase{"a >= b", "IDENTIFIER(a) OP_TOKEN_8(>=) IDENTIFIER(b)"},
                                         LexCase{"a << b", "IDENTIFIER(a) OP_TOKEN_9(<<) IDENTIFIER(b)"},
                                         LexCase{"a >> b", "IDENTIFIER(a) OP_TOKEN_9(>>) IDENTIFIER(b)"},
                                         LexCase{"a >>> b", "IDENTIFIER(a) OP_TOKEN_9(>>>) IDENTIFIER(b)"},
                                         LexCase{"a <<= b", "IDENTIFIER(a) OP_TOKEN_9(<<=) IDENTIFIER(b)"},
                                         LexCase{"a >>= b", "IDENTIFIER(a) OP_TOKEN_9(>>=) IDENTIFIER(b)"},
                                         LexCase{"a >>>= b", "IDENTIFIER(a) OP_TOKEN_9(>>>=) IDENTIFIER(b)"},
                                         LexCase{"a + b", "IDENTIFIER(a) OP_TOKEN_10(+) IDENTIFIER(b)"},
                                         LexCase{"a - b", "IDENTIFIER(a) OP_TOKEN_10(-) IDENTIFIER(b)"},
                                         LexCase{"a * b", "IDENTIFIER(a) OP_TOKEN_11(*) IDENTIFIER(b)"},
                                         LexCase{"a / b", "IDENTIFIER(a) OP_TOKEN_11(/) IDENTIFIER(b)"},
                                         LexCase{"a % b", "IDENTIFIER(a) OP_TOKEN_11(%) IDENTIFIER(b)"},
                                         LexCase{"a ++ b", "IDENTIFIER(a) OP_TOKEN_12(++) IDENTIFIER(b)"},
                                         LexCase{"a -- b", "IDENTIFIER(a) OP_TOKEN_12(--) IDENTIFIER(b)"},
                                         LexCase{"a ! b", "IDENTIFIER(a) OP_TOKEN_12(!) IDENTIFIER(b)"},
                                         LexCase{"a ~ b", "IDENTIFIER(a) OP_TOKEN_12(~) IDENTIFIER(b)"}));

// The longest operator form at the cursor wins; what follows is a new token.
INSTANTIATE_TEST_SUITE_P(LongestOperator, LexTable,
                         testing::Values(LexCase{"a=-1", "IDENTIFIER(a) OP_TOKEN_0(=) OP_TOKEN_12(-) NUMBER(1)"},
                                         LexCase{"a==b", "IDENTIFIER(a) OP_TOKEN_7(==) IDENTIFIER(b)"},
                                         LexCase{"a<<=b", "IDENTIFIER(a) OP_TOKEN_9(<<=) IDENTIFIER(b)"},
                                         LexCase{":=", "OP_TOKEN_1(:) OP_TOKEN_0(=)"},
                                         LexCase{"a>>>==b",
                                                 "IDENTIFIER(a) OP_TOKEN_9(>>>=) OP_TOKEN_0(=) IDENTIFIER(b)"},
                                         LexCase{"a!==b", "IDENTIFIER(a) OP_TOKEN_7(!=) OP_TOKEN_0(=) IDENTIFIER(b)"},
                                         LexCase{"a+++b", "IDENTIFIER(a) OP_TOKEN_12(++) OP_TOKEN_12(+) IDENTIFIER(b)"},
                                         LexCase{"a&&&b", "IDENTIFIER(a) OP_TOKEN_3(&&) OP_TOKEN_6(&) IDENTIFIER(b)"},
                                         LexCase{"a??b", "IDENTIFIER(a) OP_TOKEN_1(?) OP_TOKEN_1(?) IDENTIFIER(b)"},
                                         LexCase{"a~~b", "IDENTIFIER(a) OP_TOKEN_12(~) OP_TOKEN_12(~) IDENTIFIER(b)"},
                                         LexCase{"x++", "IDENTIFIER(x) OP_TOKEN_12(++)"}));

// A lone + or - is binary (class 10) only after a token that can end an operand.
INSTANTIATE_TEST_SUITE_P(
    SignRule, LexTable,
    testing::Values(
        LexCase{"-1", "OP_TOKEN_12(-) NUMBER(1)"}, LexCase{"+1", "OP_TOKEN_12(+) NUMBER(1)"},
        LexCase{"a-1", "IDENTIFIER(a) OP_TOKEN_10(-) NUMBER(1)"}, LexCase{"1-1", "NUMBER(1) OP_TOKEN_10(-) NUMBER(1)"},
        LexCase{"true+1", "TRUE(true) OP_TOKEN_10(+) NUMBER(1)"},
        LexCase{"false-1", "FALSE(false) OP_TOKEN_10(-) NUMBER(1)"},
        LexCase{"x.-1", "IDENTIFIER(x) .(.) OP_TOKEN_10(-) NUMBER(1)"},
        LexCase{"'s'-1", "STRING(s) OP_TOKEN_10(-) NUMBER(1)"},
        LexCase{"f(x) - 1", "IDENTIFIER(f) ((() IDENTIFIER(x) )()) OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"a[1]-1", "IDENTIFIER(a) [([) NUMBER(1) ](]) OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"{}+1", "{({) }(}) OP_TOKEN_12(+) NUMBER(1)"}, LexCase{"(-1", "((() OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"a,-1", "IDENTIFIER(a) ,(,) OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"a;-1", "IDENTIFIER(a) ;(;) OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"a*-1", "IDENTIFIER(a) OP_TOKEN_11(*) OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"''-1", "STRING() OP_TOKEN_12(-) NUMBER(1)"}, LexCase{"'(x'-1", "STRING((x) OP_TOKEN_12(-) NUMBER(1)"},
        LexCase{"'+x'-1", "STRING(+x) OP_TOKEN_12(-) NUMBER(1)"}));

// A comment separates tokens as white space does. A line comment runs to the line feed or to the
// end of the text, and # needs no space before it: "a#b\nc" gives a and c. The star that opens a
// block comment cannot also close it, so slash, star, slash leaves the comment open and the
// following a is swallowed. An unclosed comment ends the input without a token or a failure.
INSTANTIATE_TEST_SUITE_P(Comments, LexTable,
                         testing::Values(LexCase{"", ""}, LexCase{" \t\r\n ", ""}, LexCase{"# only a comment", ""},
                                         LexCase{"// only a comment", ""}, LexCase{"a # to the end", "IDENTIFIER(a)"},
                                         LexCase{"a#", "IDENTIFIER(a)"}, LexCase{"#c\na", "IDENTIFIER(a)"},
                                         LexCase{"a // c\nb", "IDENTIFIER(a) IDENTIFIER(b)"},
                                         LexCase{"a /* c */ b", "IDENTIFIER(a) IDENTIFIER(b)"},
                                         LexCase{"/**/a", "IDENTIFIER(a)"}, LexCase{"/***/a", "IDENTIFIER(a)"},
                                         LexCase{"/*/ a", ""}, LexCase{"a /* never closed", "IDENTIFIER(a)"},
                                         LexCase{"a/*c*/#d\n//e\n/*f*/b", "IDENTIFIER(a) IDENTIFIER(b)"},
                                         LexCase{"a/b", "IDENTIFIER(a) OP_TOKEN_11(/) IDENTIFIER(b)"},
                                         LexCase{"a#b\nc", "IDENTIFIER(a) IDENTIFIER(c)"}));

// String contents are kept as written: no escape is translated.
INSTANTIATE_TEST_SUITE_P(
    Strings, LexTable,
    testing::Values(LexCase{"\"abc\"", "STRING(abc)"}, LexCase{"'abc'", "STRING(abc)"}, LexCase{"\"\"", "STRING()"},
                    LexCase{"\"a'b\"", "STRING(a'b)"}, LexCase{"'a\"b'", "STRING(a\"b)"},
                    LexCase{"'a''b'", "STRING(a) STRING(b)"}, LexCase{"\"a\\\"b\"", "STRING(a\\\"b)"},
                    LexCase{"\"a\\\\\" b", "STRING(a\\\\) IDENTIFIER(b)"}, LexCase{"\"a\\nb\"", "STRING(a\\nb)"},
                    LexCase{"\"true\"", "STRING(true)"}, LexCase{"\"a b; c\"", "STRING(a b; c)"},
                    LexCase{"\"never closed", "STRING(never closed)"},
                    LexCase{"\"ends in a backslash\\", "STRING(ends in a backslash\\)"},
                    LexCase{"\"x\"y", "STRING(x) IDENTIFIER(y)"}, LexCase{"a'b", "IDENTIFIER(a'b)"}));

// Digits alone do not make a number: 12abc, 1e5 and 1_000 each become one identifier. The prefix
// 0x works in lower case, while 0X1F is an identifier. The form of a number is not checked
// further, so 1.2.3 and a bare 0x pass as numbers. A dot between a number and a letter is a token
// of its own, as in "1.x", but 0x1.F stays whole. The words true and false match in lower case and
// as whole words. Bytes outside ASCII count as word characters.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndWords, LexTable,
    testing::Values(LexCase{"12", "NUMBER(12)"}, LexCase{"1.5", "NUMBER(1.5)"}, LexCase{".5", "NUMBER(.5)"},
                    LexCase{"007", "NUMBER(007)"}, LexCase{"1.2.3", "NUMBER(1.2.3)"}, LexCase{"0x1F", "NUMBER(0x1F)"},
                    LexCase{"0x1.F", "NUMBER(0x1.F)"}, LexCase{"0x", "NUMBER(0x)"}, LexCase{"0X1F", "IDENTIFIER(0X1F)"},
                    LexCase{"12abc", "IDENTIFIER(12abc)"}, LexCase{"1e5", "IDENTIFIER(1e5)"},
                    LexCase{"1_000", "IDENTIFIER(1_000)"}, LexCase{"1.x", "NUMBER(1) .(.) IDENTIFIER(x)"},
                    LexCase{"a.b", "IDENTIFIER(a) .(.) IDENTIFIER(b)"}, LexCase{"a.1", "IDENTIFIER(a) NUMBER(.1)"},
                    LexCase{"a.", "IDENTIFIER(a) NUMBER(.)"}, LexCase{"true false", "TRUE(true) FALSE(false)"},
                    LexCase{"True FALSE", "IDENTIFIER(True) IDENTIFIER(FALSE)"}, LexCase{"truex", "IDENTIFIER(truex)"},
                    LexCase{"@x @@y $1 $$", "IDENTIFIER(@x) IDENTIFIER(@@y) IDENTIFIER($1) IDENTIFIER($$)"},
                    LexCase{"a\\b", "IDENTIFIER(a\\b)"},
                    LexCase{"\xe6\x95\x85\xe4\xba\x8b(1)", "IDENTIFIER(\xe6\x95\x85\xe4\xba\x8b) ((() NUMBER(1) )())"},
                    LexCase{"{}()[],;", "{({) }(}) ((() )()) [([) ](]) ,(,) ;(;)"}));

// A caller may go on asking after the end and gets the same answer each time; the text does not
// start over.
TEST(DslToken, EndOfInputRepeats)
{
    DslToken tokens("a");
    EXPECT_EQ(tokens.get(), DslSymbol::IDENTIFIER);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tokens.get(), DslSymbol::END_OF_SLK_INPUT);
}

TEST(DslToken, LastTokenAndLineNumberTrailOneTokenBehind)
{
    // Line feeds count in white space, block comments and strings, but not
    // directly after a backslash inside a string.
    DslToken tokens("a\nb\n\n/*\n*/c \"x\ny\" 'p\\\nq' d");
    struct Step {
        short Terminal;
        const char* Last;
        int LastLine;
    };
    const Step steps[] = {
        {DslSymbol::IDENTIFIER, "", 1},        // a
        {DslSymbol::IDENTIFIER, "a", 1},       // b
        {DslSymbol::IDENTIFIER, "b", 2},       // c, after a block comment over two lines
        {DslSymbol::STRING, "c", 5},           // "x<LF>y"
        {DslSymbol::STRING, "x\ny", 6},        // 'p\<LF>q'
        {DslSymbol::IDENTIFIER, "p\\\nq", 6},  // d
        {DslSymbol::END_OF_SLK_INPUT, "d", 6},
    };
    // All steps share one tokenizer, so they have to stay in the order of the text.
    for (const Step& step : steps) {
        EXPECT_EQ(tokens.get(), step.Terminal);
        EXPECT_EQ(tokens.getLastToken(), step.Last);
        EXPECT_EQ(tokens.getLastLineNumber(), step.LastLine) << "token " << tokens.getCurToken();
    }
}

// An LL(1) grammar chooses each production from one token, so looking further ahead is not needed.
// peek(1) returns 0, logs one line and consumes nothing: the get() after it still gives the a.
TEST(DslToken, PeekIsNeverNeeded)
{
    ScriptTest::LogCapture log;
    DslToken tokens("a b");
    EXPECT_EQ(tokens.peek(1), 0);
    // Ends the test here if nothing was logged, since the next line reads element 0.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "[Info]:peek_token is not called in an LL(1) grammar\n");
    EXPECT_EQ(tokens.get(), DslSymbol::IDENTIFIER);
    EXPECT_EQ(tokens.getCurToken(), "a");
}

TEST(DslToken, CharacterSets)
{
    for (char c : std::string_view("{}()[],;"))
        EXPECT_TRUE(DslToken::isDelimiter(c)) << c;
    // Operators of several characters, such as >>>=, are built from these characters alone.
    for (char c : std::string_view("~`!%^&*-+=|:<>?/"))
        EXPECT_TRUE(DslToken::isOperator(c)) << c;
    // Characters of words, quotes, the comment sign # and white space belong to neither set. The
    // dot is in neither set too, although it can be a token, because it may also be part of a
    // number.
    for (char c : std::string_view("a0._@$#\"'\\ \t"))
        EXPECT_FALSE(DslToken::isDelimiter(c) || DslToken::isOperator(c)) << c;
    // NUL gets its own check because a lookup in a C string, such as strchr, also finds the
    // terminator and would answer yes.
    EXPECT_FALSE(DslToken::isDelimiter('\0'));
    EXPECT_FALSE(DslToken::isOperator('\0'));
}

TEST(DslToken, EmbeddedNulIsPartOfAWord)
{
    // The length is given because building the string from the literal alone would stop at the NUL
    // and leave "a". The five characters are a, NUL, b, a space and c.
    const std::string text("a\0b c", 5);
    DslToken tokens(text);
    EXPECT_EQ(tokens.get(), DslSymbol::IDENTIFIER);
    EXPECT_EQ(tokens.getCurToken(), std::string_view("a\0b", 3));
    // The c is still found, so the NUL ended neither the word nor the input.
    EXPECT_EQ(tokens.get(), DslSymbol::IDENTIFIER);
    EXPECT_EQ(tokens.get(), DslSymbol::END_OF_SLK_INPUT);
}

}
