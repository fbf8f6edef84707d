/*
 * Feeds text to the splitting, bool, number and vector readers of Converter and compares the
 * results, largely through tables of cases. Failure takes two forms: a numeric list with a bad
 * part comes back empty and leaves one debug line, which LogCapture lets the tests read, while the
 * vector readers throw to their caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Support/LogCapture.h"

namespace {

TEST(Converter, SplitDropsEmptyPartsSoRunsOfSeparatorsCountOnce)
{
    struct Case {
        const char* text;
        std::vector<std::string_view> parts;
    };
    // Comma, space and bar separate parts. A tab does not, so "a\tb" stays one part.
    const Case cases[] = {
        {"1, 2|3", {"1", "2", "3"}},     {"", {}},         {" ,| , ", {}},
        {",a,,b, ,c|", {"a", "b", "c"}}, {"one", {"one"}}, {"a\tb", {"a\tb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Converter::Split(c.text), c.parts);
        std::vector<std::string> strings(c.parts.begin(), c.parts.end());
        EXPECT_EQ(Converter::ConvertStringList(c.text), strings);
    }
}

TEST(Converter, BoolsAreTrueOrFalseInAnyCaseWithWhiteSpaceAround)
{
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // White space is accepted around the word but not inside it, and other spellings such as "1"
    // or "yes" give no value. The last case ends in bytes outside ASCII, which must simply fail to
    // match.
    const Case cases[] = {
        {"true", true},          {"False", false},
        {" TRUE\t", true},       {"\r\nfalse ", false},
        {"", std::nullopt},      {"1", std::nullopt},
        {"yes", std::nullopt},   {"truee", std::nullopt},
        {"t rue", std::nullopt}, {"tru\xC3\xA9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Converter::TryParseBool(c.text), c.value);
    }
}

TEST(Converter, IntegerListsTakeSignAndWhiteSpaceButNothingElse)
{
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Tabs and line breaks do not split the text but are allowed around a number: "\t5\t,\n6" is
    // cut at the comma and still reads as 5 and 6. Both ends of the int range are accepted.
    const Case cases[] = {
        {"1, 2|3", {1, 2, 3}}, {"", {}},
        {" | ", {}},           {"+7,-8", {7, -8}},
        {"\t5\t,\n6", {5, 6}}, {"2147483647,-2147483648", {2147483647, -2147483648}},
        {"-0", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(Converter::ConvertNumericList<int>(c.text), c.values);
        // An empty list is also the result of a failure, so only the silent log shows that "" and
        // " | " were read without one.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(Converter, ABadPartEmptiesTheWholeListWithOneDebugLine)
{
    // One bad part discards its good neighbours too: "1 a 2" gives nothing, not 1 and 2. The text
    // "- 1" fails because the space splits it and leaves a lone minus sign, and 2147483648 is one
    // past the largest int.
    for (const char* text :
         {"1 a 2", "1,a2", "2147483648", "-2147483649", "1.5", "1e3", "0x10", "--1", "+-1", "- 1", "1_000"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_TRUE(Converter::ConvertNumericList<int>(text).empty());
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, Log_Type::LT_Debug);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the line open.
        EXPECT_EQ(lines[0].second.rfind(std::string("[Debug]:ConvertNumericList vec:") + text + " ex:", 0), 0u);
    }
}

TEST(Converter, BracesInACellOrStackAreLoggedLiterally)
{
    LogCapture log;
    // The text splits into "1", "{0}" and "}{", and the message names the first part that fails.
    // Were the text itself used as a format, its braces would be replaced or rejected.
    EXPECT_TRUE(Converter::ConvertNumericList<float>("1,{0},}{").empty());
    const auto lines = log.Texts(Log_Type::LT_Debug);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[Debug]:ConvertNumericList vec:1,{0},}{ ex:'{0}' is not a valid float. stacktrace:", 0),
              0u);
}

TEST(Converter, FloatListsTakeDecimalsAndExponents)
{
    struct Case {
        const char* text;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"1.5,-2.25|3", {1.5f, -2.25f, 3.0f}},
        {"1e3 2.5E-1 +1e+2", {1000.0f, 0.25f, 100.0f}},
        {".5,1.,-.5", {0.5f, 1.0f, -0.5f}},
        {"0.1", {0.1f}},
        {" 7 ", {7.0f}},
        {"1e-50", {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Converter::ConvertNumericList<float>(c.text), c.values);
    }
    // Too large is an error while too small is not: 1e50 is beyond a float and fails, but 1e-50
    // above becomes 0.
    for (const char* bad : {"1e50", "inf", "1e", "1.2.3", "0x1p3", "abc", "1f", "--1"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_TRUE(Converter::ConvertNumericList<float>(bad).empty());
        EXPECT_EQ(log.Texts(Log_Type::LT_Debug).size(), 1u);
    }
    EXPECT_EQ(Converter::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Converter::ParseFloat("NaN")));
    EXPECT_TRUE(std::isnan(Converter::ParseFloat("nan")));
    // The value shrinks to zero but keeps its minus sign, which only signbit can show because -0.0
    // equals 0.0.
    EXPECT_TRUE(std::signbit(Converter::ParseFloat("-1e-60")));
}

TEST(Converter, VectorsAreReadTwoOrThreeAtATime)
{
    const auto pairs = Converter::ConvertVector2DList("1 2 3 4");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].X, 1.0f);
    EXPECT_EQ(pairs[0].Y, 2.0f);
    EXPECT_EQ(pairs[1].X, 3.0f);
    EXPECT_EQ(pairs[1].Y, 4.0f);

    const auto triples = Converter::ConvertVector3DList("1,2,3|-4.5, 5, 6");
    ASSERT_EQ(triples.size(), 2u);
    EXPECT_EQ(triples[1].X, -4.5f);
    EXPECT_EQ(triples[1].Y, 5.0f);
    EXPECT_EQ(triples[1].Z, 6.0f);

    // No parts at all is a valid empty list, unlike the single vector reader, which throws on an
    // empty text.
    EXPECT_TRUE(Converter::ConvertVector2DList("").empty());
    EXPECT_TRUE(Converter::ConvertVector3DList(" , ").empty());

    // Only the first three parts are read.
    const ScriptRuntime::Vector3 v = Converter::ConvertVector3D("0.5 -1 2 junk");
    EXPECT_EQ(v.X, 0.5f);
    EXPECT_EQ(v.Y, -1.0f);
    EXPECT_EQ(v.Z, 2.0f);
}

TEST(Converter, BadVectorCellsRaiseToTheCaller)
{
    // A wrong number of parts raises ArgumentException and a part that is not a number raises
    // FormatException. Three parts cannot be cut into pairs, nor four into triples.
    EXPECT_THROW(Converter::ConvertVector2DList("1 2 3"), ArgumentException);
    EXPECT_THROW(Converter::ConvertVector2DList("1 x"), FormatException);
    EXPECT_THROW(Converter::ConvertVector3DList("1,2,3,4"), ArgumentException);
    EXPECT_THROW(Converter::ConvertVector3DList("1,2,y"), FormatException);
    EXPECT_THROW(Converter::ConvertVector3D("1,2"), ArgumentException);
    EXPECT_THROW(Converter::ConvertVector3D(""), ArgumentException);
    EXPECT_THROW(Converter::ConvertVector3D("1,z,3"), FormatException);
}

}
