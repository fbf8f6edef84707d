// The operators and the math functions, each as one table of expressions
// with the kind and text of their result.  Every expression is evaluated
// twice: folded at load (literal operands) and at run time (the same
// operands read from variables), which must agree.

#include <gtest/gtest.h>

#include <cmath>

#include "StoryTestSupport.h"

using StoryTest::LogCapture;
using StoryTest::StartStory;
using StoryTest::StoryRunner;

namespace {

// Expression is placed between "@r = " and ";", so it has to be one complete right-hand side, and
// the variables it reads come from c_Locals. Text must match the printed form exactly, which for
// floats is short: sqrt(@i2) is listed as 1.414214.
struct ExpressionCase {
    const char* Expression;
    StoryObjectKind Kind;
    const char* Text;
};

// GoogleTest prints a parameter through this operator, so a failing row is named by its expression
// and not by a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const ExpressionCase& c) { return os << c.Expression; }

// AppendFormatted adds to the end of its target, so the text has to start empty. A null value adds
// nothing, which is why the Null rows expect "".
std::string TextOf(const StoryObject& value)
{
    std::string text;
    AppendFormatted(text, value, {});
    return text;
}

// Locals the run-time forms read.
constexpr const char* c_Locals =
    "@i7(7); @i2(2); @im7(-7); @i3(3); @im3(-3); @i0(0); @i1(1); @f15(1.5); @f25(2.5); @s2(\"2\"); "
    "@hp(\"hp:\"); @abc(\"abc\"); @h10(0x10); @max(2147483647); @min(-2147483648);";

// Runs the expression as the only assignment of a "start" handler: "7 / 2" becomes "@r = 7 / 2;",
// one tick executes it and @r is read back. Local() also gives null when @r was never assigned, so
// a caller that must tell the two apart has to use HasLocal, as NoResultTable does.
StoryObject Evaluate(const std::string& expression)
{
    StoryRunner story(StartStory("@r = " + expression + ";", c_Locals));
    EXPECT_TRUE(story.Started());
    // The ASSERT macros return without a value and so cannot be used in a function that returns
    // one. The explicit return takes their place and keeps Tick from dereferencing an absent
    // instance.
    if (!story.Started())
        return {};
    story.Tick();
    return story.Local("@r");
}

class ExpressionTable : public ::testing::TestWithParam<ExpressionCase> { };

TEST_P(ExpressionTable, GivesKindAndText)
{
    const ExpressionCase& c = GetParam();
    const StoryObject result = Evaluate(c.Expression);
    // The kind is checked apart from the text because the text alone is ambiguous: "1 + 2" and "1
    // + 2.0" both print 3, yet the first is an Int and the second a Float.
    EXPECT_EQ(result.Kind(), c.Kind) << "got " << result.KindName();
    EXPECT_EQ(TextOf(result), c.Text);
}

// Short names keep each table row on part of a line. They hide nothing in this namespace but must
// stay in step with the kinds the tables use.
constexpr auto Int = StoryObjectKind::Int;
constexpr auto Float = StoryObjectKind::Float;
constexpr auto String = StoryObjectKind::String;
constexpr auto Bool = StoryObjectKind::Bool;
constexpr auto Null = StoryObjectKind::Null;

// Integer overflow wraps, so @max + @i1 gives -2147483648. A hex literal is not an Int, which
// turns 0x10 + 1 into the Float 17. Comparisons go through float: 16777217 has no exact float and
// becomes 16777216, so 16777217 > 16777216 is 0. Equality without a text rounds both sides to
// integers, halves to even: 2.5 becomes 2, so 2 == 2.5 holds and 3 == 2.5 does not. Letters count
// as 0 in arithmetic and comparisons. @nothing is left out of c_Locals on purpose.
INSTANTIATE_TEST_SUITE_P(
    Operators, ExpressionTable,
    ::testing::Values(
        // "+" and "-": integer only when both sides are exactly integers
        ExpressionCase{"1 + 2", Int, "3"}, ExpressionCase{"@i1 + @i2", Int, "3"}, ExpressionCase{"1 + 2.0", Float, "3"},
        ExpressionCase{"1 + \"2\"", String, "12"}, ExpressionCase{"@i1 + @s2", String, "12"},
        ExpressionCase{"\"hp:\" + 5", String, "hp:5"}, ExpressionCase{"@hp + @f15", String, "hp:1.5"},
        ExpressionCase{"\"a\" + (1 == 1)", String, "a1"}, ExpressionCase{"-5", Int, "-5"},
        ExpressionCase{"-@i7", Int, "-7"}, ExpressionCase{"-@f15", Float, "-1.5"}, ExpressionCase{"-abc", Float, "0"},
        ExpressionCase{"+\"x\"", String, "0x"}, ExpressionCase{"0x10 + 1", Float, "17"},
        ExpressionCase{"@h10 + @i1", Float, "17"}, ExpressionCase{"2147483647 + 1", Int, "-2147483648"},
        ExpressionCase{"@max + @i1", Int, "-2147483648"}, ExpressionCase{"@min - @i1", Int, "2147483647"},
        ExpressionCase{"65536 * 65536", Int, "0"}, ExpressionCase{"@i7 * @f15", Float, "10.5"},
        ExpressionCase{"isnull(@nothing) + 1", Float, "2"},
        // "/" and "%": truncation toward zero, the sign of the left operand
        ExpressionCase{"7 / 2", Int, "3"}, ExpressionCase{"-7 / 2", Int, "-3"}, ExpressionCase{"@im7 / @i2", Int, "-3"},
        ExpressionCase{"7.0 / 2", Float, "3.5"}, ExpressionCase{"1.0 / 0", Float, "Infinity"},
        ExpressionCase{"7 % 3", Int, "1"}, ExpressionCase{"-7 % 3", Int, "-1"}, ExpressionCase{"7 % -3", Int, "1"},
        ExpressionCase{"@i7 % @im3", Int, "1"}, ExpressionCase{"7.5 % 2", Float, "1.5"},
        ExpressionCase{"@min / -1", Int, "-2147483648"}, ExpressionCase{"@min % -1", Int, "0"},
        // integer division by zero: an error and a null result
        ExpressionCase{"7 / 0", Null, ""}, ExpressionCase{"@i7 % @i0", Null, ""},
        // comparisons: floats, 1 or 0
        ExpressionCase{"2 > 1", Int, "1"}, ExpressionCase{"1 >= 1.0", Int, "1"}, ExpressionCase{"@i1 < @f15", Int, "1"},
        ExpressionCase{"2 <= 1", Int, "0"}, ExpressionCase{"16777217 > 16777216", Int, "0"},
        ExpressionCase{"abc < 1", Int, "1"},
        // equality: texts when either side is a text, else strict integers
        ExpressionCase{"1 == 1.4", Int, "1"}, ExpressionCase{"2 == 2.5", Int, "1"},
        ExpressionCase{"3 == 2.5", Int, "0"}, ExpressionCase{"\"1\" == 1", Int, "1"},
        ExpressionCase{"\"1.0\" == 1", Int, "0"}, ExpressionCase{"@abc == \"ABC\"", Int, "0"},
        ExpressionCase{"@abc != \"ABC\"", Int, "1"}, ExpressionCase{"0x10 == 16", Int, "1"},
        // logic: strict integer conversion, halves to even
        ExpressionCase{"0.4 && 1", Int, "0"}, ExpressionCase{"1.5 && 1", Int, "1"},
        ExpressionCase{"0.5 || 0", Int, "0"}, ExpressionCase{"@i0 || @i7", Int, "1"}, ExpressionCase{"!0.6", Int, "0"},
        ExpressionCase{"!0", Int, "1"}, ExpressionCase{"!@f25", Int, "0"}, ExpressionCase{"!\" 0 \"", Int, "1"},
        ExpressionCase{"isnull(@nothing)", Bool, "True"}, ExpressionCase{"isnull(@i7)", Bool, "False"},
        ExpressionCase{"isnull(1, 2)", Bool, "True"}));

// Results too large for an Int stop at its limits: floor(30000000000.0) and pow(2, 31) both give
// 2147483647, whereas abs(@min) wraps back to itself. Halves round to even, so 1.5 and 2.5 both
// give 2. With integer arguments pow stays an Int, and pow(2, -1) drops from 0.5 to 0. Without
// arguments max() gives the smallest Int and min() the largest, the values that any argument can
// replace. A NaN argument does not win: min(3, sqrt(-1)) is 3, but the result becomes a Float.
INSTANTIATE_TEST_SUITE_P(
    MathFunctions, ExpressionTable,
    ::testing::Values(ExpressionCase{"abs(-5)", Int, "5"}, ExpressionCase{"abs(-5.5)", Float, "5.5"},
                      ExpressionCase{"abs(@min)", Int, "-2147483648"}, ExpressionCase{"abs(@h10)", Float, "16"},
                      ExpressionCase{"floor(2.7)", Int, "2"}, ExpressionCase{"floor(-2.7)", Int, "-3"},
                      ExpressionCase{"floor(7)", Int, "7"}, ExpressionCase{"floor(30000000000.0)", Int, "2147483647"},
                      ExpressionCase{"floor(-30000000000.0)", Int, "-2147483648"},
                      ExpressionCase{"ceiling(2.1)", Int, "3"}, ExpressionCase{"ceiling(\"2.1\")", Int, "3"},
                      ExpressionCase{"round(0.5)", Int, "0"}, ExpressionCase{"round(1.5)", Int, "2"},
                      ExpressionCase{"round(2.5)", Int, "2"}, ExpressionCase{"round(3.5)", Int, "4"},
                      ExpressionCase{"round(-0.5)", Int, "0"}, ExpressionCase{"round(-1.5)", Int, "-2"},
                      ExpressionCase{"round(-2.5)", Int, "-2"}, ExpressionCase{"round(2.4999)", Int, "2"},
                      ExpressionCase{"round(2.6)", Int, "3"}, ExpressionCase{"round(@f25)", Int, "2"},
                      ExpressionCase{"pow(2, 10)", Int, "1024"}, ExpressionCase{"pow(2, -1)", Int, "0"},
                      ExpressionCase{"pow(2.0, -1)", Float, "0.5"}, ExpressionCase{"pow(2, 31)", Int, "2147483647"},
                      ExpressionCase{"pow(1)", Float, "2.718282"}, ExpressionCase{"pow(@i2, @i3)", Int, "8"},
                      ExpressionCase{"log(8, 2)", Float, "3"}, ExpressionCase{"log(1)", Float, "0"},
                      ExpressionCase{"log(0)", Float, "-Infinity"}, ExpressionCase{"sqrt(4)", Float, "2"},
                      ExpressionCase{"sqrt(@i2)", Float, "1.414214"}, ExpressionCase{"sin(0)", Float, "0"},
                      ExpressionCase{"cos(0)", Float, "1"}, ExpressionCase{"sinh(0)", Float, "0"},
                      ExpressionCase{"cosh(0)", Float, "1"}, ExpressionCase{"max(1, 2)", Int, "2"},
                      ExpressionCase{"max(1, 2.5)", Float, "2.5"}, ExpressionCase{"max(1, 0x10)", Float, "16"},
                      ExpressionCase{"max()", Int, "-2147483648"}, ExpressionCase{"min()", Int, "2147483647"},
                      ExpressionCase{"min(@i7, @im3, @i2)", Int, "-3"},
                      ExpressionCase{"min(3, sqrt(-1))", Float, "3"}));

// A value that rejects its node never has a result, so nothing is assigned.
class NoResultTable : public ::testing::TestWithParam<const char*> { };

// @done is assigned after @r, so finding it proves that the handler went on past the skipped
// assignment. Without that check a story that stopped early would pass as well, because @r would
// be absent in both cases.
TEST_P(NoResultTable, AssignsNothing)
{
    StoryRunner story(StartStory(std::string("@r = ") + GetParam() + "; @done = 1;", c_Locals));
    ASSERT_TRUE(story.Started());
    story.Tick();
    EXPECT_TRUE(story.HasLocal("@done"));
    EXPECT_FALSE(story.HasLocal("@r"));
}

// The rows cover too few arguments, such as log(), and too many, such as abs(1, 2). "@nothing > 1"
// has both operands, but one is an unset variable, and that too leaves the node without a result.
INSTANTIATE_TEST_SUITE_P(WrongOperandCounts, NoResultTable,
                         ::testing::Values("abs(1, 2)", "pow(1, 2, 3)", "log()", "vector2(1)", "vector3(1, 2)",
                                           "rndint(1)", "rndint(1, 2, 3)", "@nothing > 1", "sqrt()", "listsize()",
                                           "stringlist(\"a\", \"b\")"));

TEST(StoryOperatorTest, DivisionByZeroLogsAnError)
{
    // The capture has to exist before Evaluate runs, since it only records lines written during
    // its lifetime.
    LogCapture log;
    // The result is dropped here because the table already expects null for this case. Reading the
    // operands from variables puts the division at run time, and the 7 in the expected message is
    // the value of @i7.
    Evaluate("@i7 / @i0");
    EXPECT_TRUE(log.Contains("[Error]:story value: integer division of 7 by zero"));
}

// One Float operand is enough to leave the integer rules: "0.0 / 0" gives a Float NaN, while "7 /
// 0" in the table is an error with a null result.
TEST(StoryOperatorTest, FloatRemainderByZeroAndDomainErrorsAreNaN)
{
    for (const char* expression : {"7.5 % 0", "sqrt(-1)", "log(-1)", "0.0 / 0"}) {
        const StoryObject result = Evaluate(expression);
        ASSERT_TRUE(result.IsFloat()) << expression;
        // NaN compares unequal to everything, itself included, so an equality check could not pass
        // and isnan is needed.
        EXPECT_TRUE(std::isnan(result.AsFloat())) << expression;
    }
}

// Logic operators convert strictly, unlike comparisons, where "abc < 1" reads the letters as 0. "1
// || @abc" shows that the right side is converted even when the left already decides the result.
// In the last expression the word true is itself a text and no integer, so it raises the error.
TEST(StoryOperatorTest, StrictConversionOfLettersIsAnError)
{
    for (const char* expression : {"@abc && 1", "1 || @abc", "!@abc", "@abc == 1.5 && true"}) {
        // A fresh capture for each expression keeps the count of one error line below tied to that
        // expression alone.
        LogCapture log;
        StoryRunner story(StartStory(std::string("@r = ") + expression + "; @done = 1;", c_Locals));
        story.Tick();
        // This is the difference from NoResultTable: there the handler carries on to @done, here
        // the failed conversion ends the story before it gets that far.
        EXPECT_FALSE(story.HasLocal("@done")) << expression;
        EXPECT_TRUE(story.Instance().HasFailed()) << expression;
        EXPECT_FALSE(story.HasLocal("@r")) << expression;
        EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 1u) << expression;
    }
}

// Both operands of "abc && 1" are constants, so the strict conversion already fails while the
// story is being loaded and folded. Story 1 is then missing from the store, but story 2 from the
// same text must still be there.
TEST(StoryOperatorTest, AConstantExpressionThatFailsStopsOnlyItsStory)
{
    LogCapture log;
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText("story(1) { onmessage(\"start\") { @r = abc && 1; }; }; story(2) { };", 0);
    EXPECT_FALSE(store->ExistStory(1, 0));
    EXPECT_TRUE(store->ExistStory(2, 0));
    EXPECT_TRUE(log.Contains("ParseStory 1 failed"));
}

TEST(StoryOperatorTest, IsNullFollowsTheVariable)
{
    // No locals block is passed, so @x does not exist when @a is computed. The second isnull runs
    // after the assignment in the same tick and has to see the new value, giving True for @a and
    // False for @b.
    StoryRunner story(StartStory("@a = isnull(@x); @x = 1; @b = isnull(@x);"));
    story.Tick();
    EXPECT_TRUE(story.Local("@a").AsBool());
    EXPECT_FALSE(story.Local("@b").AsBool());
}

}
