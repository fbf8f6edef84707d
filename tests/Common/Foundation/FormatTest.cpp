/*
 * Tests text formatting: StringFormat fills numbered places in a format, each with an optional
 * width and number format, and ToText gives a value's default text. Arguments arrive typed,
 * straight from the call, or boxed as std::any in an ObjectArray, and several cases run both ways
 * because the two must give the same text. Hexadecimal widths and custom patterns are tables of
 * cases run through parameterized suites. The default text is also compared with the "G" form over
 * many values, and the "R" text is read back with std::from_chars.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"

namespace {

TEST(Format, PlaceholdersAlignmentAndBraces)
{
    EXPECT_EQ(StringFormat("a{0}b{1}c", 1, std::string("x")), "a1bxc");
    EXPECT_EQ(StringFormat("{1}{0}{1}", 1, 2), "212");
    EXPECT_EQ(StringFormat("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(StringFormat("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(StringFormat("[{0,3}]", 12345), "[12345]");
    EXPECT_EQ(StringFormat("{{{0}}}", 7), "{7}");
    EXPECT_EQ(StringFormat("}}{{"), "}{");
    // The number format applies first: 2.25 is a tie that rounds away from zero to "2.3", then
    // width 4 adds one space on the left.
    EXPECT_EQ(StringFormat("[{0,4:F1}]", 2.25f), "[ 2.3]");
    EXPECT_EQ(StringFormat("no placeholders"), "no placeholders");
    // Width counts characters, not bytes.
    EXPECT_EQ(StringFormat("[{0,3}]", std::string("\xe4\xb8\x87")), "[  \xe4\xb8\x87]");
    // Bytes that are not UTF-8 count as the one U+FFFD each sequence becomes.
    EXPECT_EQ(StringFormat("[{0,3}]", std::string("\xf0")), "[  \xf0]");
    // A character of four UTF-8 bytes counts as two, as it does in UTF-16, so width 3 leaves room
    // for one space.
    EXPECT_EQ(StringFormat("[{0,3}]", std::string("\xf0\x9f\x98\x80")), "[ \xf0\x9f\x98\x80]");
    EXPECT_EQ(StringFormat("[{0,4}]", std::string("\xe4")), "[   \xe4]");
}

TEST(Format, MalformedFormatsFail)
{
    // No arguments are passed, so "{0}" and "{1}" fail although they are well formed: the argument
    // they name does not exist. The others break the syntax itself.
    for (const char* bad : {"{0}", "{1}", "{", "}", "{x}", "{0", "{0,}", "{0:F2", "a}b", "{-1}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringFormat(bad), FormatException);
    }
    EXPECT_THROW(StringFormat("{1}", 5), FormatException);
    // An ObjectArray serves as the argument list itself, so an empty one leaves place 0 without a
    // value.
    EXPECT_THROW(StringFormat("{0}", ObjectArray{}), FormatException);
}

TEST(Format, DefaultTextOfValues)
{
    EXPECT_EQ(ToText(1.5f), "1.5");
    EXPECT_EQ(ToText(1.0f), "1");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1.0f / 3.0f), "0.3333333");
    // A float shows at most seven significant digits, a double fifteen. Nine digits before the
    // point are too many for a float, so the text rounds and turns to an exponent; at the small
    // end the turn comes between 0.0001 and 0.00001.
    EXPECT_EQ(ToText(123456789.0f), "1.234568E+08");
    EXPECT_EQ(ToText(0.00001f), "1E-05");
    EXPECT_EQ(ToText(0.0001f), "0.0001");
    EXPECT_EQ(ToText(-2.5f), "-2.5");
    EXPECT_EQ(ToText(-0.0f), "0");
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(-7), "-7");
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToText(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(StringFormat("{0}", ObjectArray{std::any()}), "");
    EXPECT_EQ(StringFormat("{0}|{1}|{2}", MakeArgs(3, "s", 2.5f)), "3|s|2.5");
}

// The default text takes a shorter road than "G"; the two must agree on
// every value, rounding and the switch to an exponent included.
TEST(Format, DefaultTextIsTheGeneralForm)
{
    // The fixed values lie at zero, at the ends of double's range and where rounding can carry
    // into the next power of ten: 999999999999999.5 becomes 1E+15 at fifteen digits, so the form
    // must be chosen after rounding.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e-5,
                                  9.9999995e-5,
                                  0.000099999999999999,
                                  9999999.5,
                                  99999995.0,
                                  1e7,
                                  1e15,
                                  999999999999999.5,
                                  5e-324,
                                  1.7976931348623157e308,
                                  -123.456};
    // A xorshift generator with a fixed start, so each run tests the same values. The start must
    // not be zero, as the shifts and xors would then give zero for ever.
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 4000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        // The top 53 bits over 2^53 give a fraction from 0 up to but not including 1; the next
        // line scales it by a power of ten from -40 to 39 and alternates the sign.
        const double mantissa = double(bits >> 11) / double(1ull << 53);
        values.push_back((i % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, double(int(bits % 80) - 40)));
    }
    for (double value : values) {
        const float single = static_cast<float>(value);
        EXPECT_EQ(StringFormat("{0}", value), StringFormat("{0:G}", value)) << value;
        EXPECT_EQ(StringFormat("{0}", single), StringFormat("{0:G}", single)) << single;
        EXPECT_EQ(StringFormat("{0}", ObjectArray{std::any(single)}), StringFormat("{0:G}", single)) << single;
    }
}

TEST(Format, NumericFormatStrings)
{
    EXPECT_EQ(StringFormat("{0:F2}", 3.14159f), "3.14");
    EXPECT_EQ(StringFormat("{0:F2}", 0.125f), "0.13");  // half away from zero
    EXPECT_EQ(StringFormat("{0:f1}", 2.0), "2.0");
    EXPECT_EQ(StringFormat("{0:F0}", 2.5), "3");
    EXPECT_EQ(StringFormat("{0:F2}", 7), "7.00");
    // At one decimal -0.04 rounds to zero, and a zero result carries no minus sign.
    EXPECT_EQ(StringFormat("{0:F1}", -0.04), "0.0");
    EXPECT_EQ(StringFormat("{0:d2}", 5), "05");
    // The precision counts digits only, so the sign comes on top of the five.
    EXPECT_EQ(StringFormat("{0:D5}", -42), "-00042");
    EXPECT_EQ(StringFormat("{0:d2}", 123), "123");
    EXPECT_EQ(StringFormat("{0:N2}", 1234567.891), "1,234,567.89");
    EXPECT_EQ(StringFormat("{0:N0}", -1234), "-1,234");
    EXPECT_EQ(StringFormat("{0:X2}", 10), "0A");
    EXPECT_EQ(StringFormat("{0:x}", 255), "ff");
    EXPECT_EQ(StringFormat("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(StringFormat("{0:X2}", static_cast<unsigned char>(0xAB)), "AB");
    EXPECT_EQ(StringFormat("{0:00}", 7), "07");
    EXPECT_EQ(StringFormat("{0:00}", 7.6f), "08");
    EXPECT_EQ(StringFormat("{0:0.##}", 1.5), "1.5");
    EXPECT_EQ(StringFormat("{0:0.##}", 2.0), "2");
    EXPECT_EQ(StringFormat("{0:#,##0}", 1234567), "1,234,567");
    EXPECT_EQ(StringFormat("{0:E2}", 12345.0), "1.23E+004");
    EXPECT_EQ(StringFormat("{0:P1}", 0.256), "25.6 %");
    // The decimal exponent of 1234.5 is 3, which is not below the precision 3, so G takes the
    // exponent form.
    EXPECT_EQ(StringFormat("{0:G3}", 1234.5), "1.23E+03");
    EXPECT_EQ(StringFormat("{0:F2}", std::string("text")), "text");
    EXPECT_THROW(StringFormat("{0:D2}", 1.5), FormatException);
    // Precision is bounded: large ones are refused, the largest allowed works.
    EXPECT_THROW(StringFormat("{0:F100}", 1.0), FormatException);
    EXPECT_EQ(StringFormat("{0:G70}", 1e300).substr(0, 6), "1.0000");
    // The leading 0, the point and 99 decimals make 101 characters.
    EXPECT_EQ(StringFormat("{0:F99}", 0.5).size(), 101u);
}

// Hexadecimal shows the two's complement in the argument's own width, on the
// typed and the boxed path alike.
struct HexCase {
    // Becomes part of the gtest test name, so it must be unique in the suite and hold only letters
    // and digits.
    const char* Name;
    std::string Typed;
    std::string Boxed;
    const char* Expected;
};

std::ostream& operator<<(std::ostream& os, const HexCase& c) { return os << c.Name; }

// Formats the value both ways while its type T is still known, since T sets the number of
// hexadecimal digits and a HexCase keeps only the finished texts.
template <class T>
HexCase Hex(const char* name, std::string_view format, T value, const char* expected)
{
    return {name, StringFormat(format, value), StringFormat(format, ObjectArray{std::any(value)}), expected};
}

class HexWidth : public ::testing::TestWithParam<HexCase> { };

TEST_P(HexWidth, IsTheValuesOwn)
{
    EXPECT_EQ(GetParam().Typed, GetParam().Expected);
    EXPECT_EQ(GetParam().Boxed, GetParam().Expected);
}

// An int of -255 is FFFFFF01 in 32 bits, while a short of -1 stops at four digits. A precision
// beyond the type's width pads with zeros and does not extend the sign: X10 of -1 is 00FFFFFFFF.
INSTANTIATE_TEST_SUITE_P(Format, HexWidth,
                         ::testing::Values(Hex("IntMinusOne", "{0:X8}", -1, "FFFFFFFF"),
                                           Hex("IntPadded", "{0:X10}", -1, "00FFFFFFFF"),
                                           Hex("IntLower", "{0:x}", -255, "ffffff01"),
                                           Hex("IntMin", "{0:X}", std::numeric_limits<int>::min(), "80000000"),
                                           Hex("Short", "{0:X}", static_cast<short>(-1), "FFFF"),
                                           Hex("SignedByte", "{0:X2}", static_cast<signed char>(-2), "FE"),
                                           Hex("LongLong", "{0:X}", -1LL, "FFFFFFFFFFFFFFFF"),
                                           Hex("PositiveInt", "{0:X4}", 0x2A, "002A"),
                                           Hex("UnsignedShort", "{0:X}", static_cast<unsigned short>(0xFFFF), "FFFF")),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Format, NullArgumentsAreEmptyText)
{
    const char* noText = nullptr;
    // In a std::any, char* and const char* are different types, so the boxed path has to know each
    // of them, null or not.
    char* noMutableText = nullptr;
    EXPECT_EQ(StringFormat("<{0}>", nullptr), "<>");
    EXPECT_EQ(StringFormat("<{0}|{1}>", noText, 5), "<|5>");
    EXPECT_EQ(StringFormat("[{0,3}]", noText), "[   ]");
    EXPECT_EQ(ToText(noText), "");
    EXPECT_EQ(StringFormat("<{0}>", ObjectArray{std::any(nullptr)}), "<>");
    EXPECT_EQ(StringFormat("<{0}>", ObjectArray{std::any(noText)}), "<>");
    EXPECT_EQ(StringFormat("<{0}>", ObjectArray{std::any(noMutableText)}), "<>");
    char text[] = "hp";
    EXPECT_EQ(StringFormat("<{0}>", ObjectArray{std::any(static_cast<char*>(text))}), "<hp>");
}

struct PatternCase {
    const char* Pattern;
    double Value;
    const char* Expected;
};

std::ostream& operator<<(std::ostream& os, const PatternCase& c) { return os << c.Pattern << " of " << c.Value; }

class CustomPattern : public ::testing::TestWithParam<PatternCase> { };

TEST_P(CustomPattern, WritesTheText)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(StringFormat("{0:" + std::string(c.Pattern) + "}", c.Value), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Exponents, CustomPattern,
    ::testing::Values(PatternCase{"0.00E+00", 1234.5, "1.23E+03"}, PatternCase{"0.00E+00", -1234.5, "-1.23E+03"},
                      PatternCase{"0.00E+00", 0.000123, "1.23E-04"}, PatternCase{"0.00E+00", 0.0, "0.00E+00"},
                      PatternCase{"0.0e+0", 1234.5, "1.2e+3"}, PatternCase{"0.00E-00", 1234.5, "1.23E03"},
                      PatternCase{"0.00E-00", 0.000123, "1.23E-04"}, PatternCase{"0.00E0", 1234.5, "1.23E3"},
                      PatternCase{"00.00E+00", 1234.5, "12.35E+02"}, PatternCase{"0.00E+0", 9.999, "1.00E+1"},
                      PatternCase{"0.###E+0", 1234567.0, "1.235E+6"}, PatternCase{"0.###E+000", 1.5, "1.5E+000"},
                      PatternCase{"#0.0E+0", 0.05, "50.0E-3"}, PatternCase{"0 EUR", 5.0, "5 EUR"},
                      PatternCase{"0E", 5.0, "5E"}, PatternCase{"0E+", 5.0, "5E+"}));

// Semicolons part the formats for positive, negative and zero values. The negative section gets
// the value without its sign, so "0;(0)" writes -5 as "(5)"; with two sections zero falls to the
// first. Quoted text is copied without its quotes.
INSTANTIATE_TEST_SUITE_P(Sections, CustomPattern,
                         ::testing::Values(PatternCase{"0;neg", -5.0, "neg"}, PatternCase{"0;neg", 5.0, "5"},
                                           PatternCase{"0;neg;zero", 0.0, "zero"}, PatternCase{"0;(0)", -5.0, "(5)"},
                                           PatternCase{"abc", 5.0, "abc"}, PatternCase{"'n/a'", 3.0, "n/a"},
                                           PatternCase{"0;'minus'", -2.0, "minus"},
                                           PatternCase{"#,##0.00;[#,##0.00]", -1234.5, "[1,234.50]"}));

// Each value's "R" text reads back as the same bits.
template <class T>
void ExpectReadsBack(std::initializer_list<T> values)
{
    for (T value : values) {
        const std::string text = StringFormat("{0:R}", value);
        T back = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        // The end must be checked too, because from_chars succeeds on a valid beginning and leaves
        // the rest unread.
        EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
        // Comparing bytes allows no tolerance and would tell -0.0 from 0.0, which == does not.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

// "R" gives the fewest digits that read back as the same value.
TEST(Format, RoundTripIsTheShortestTextThatReadsBack)
{
    // The sum is not the double nearest to 0.3, so it needs all 17 digits, while 0.1 is found
    // again from one.
    EXPECT_EQ(StringFormat("{0:R}", 0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(StringFormat("{0:R}", 0.1), "0.1");
    EXPECT_EQ(StringFormat("{0:R}", 1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(StringFormat("{0:R}", 1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(StringFormat("{0:R}", 0.1f), "0.1");
    EXPECT_EQ(StringFormat("{0:R}", -2.5f), "-2.5");
    EXPECT_EQ(StringFormat("{0:R}", 100.0), "100");
    EXPECT_EQ(StringFormat("{0:R}", 1e15), "1E+15");
    EXPECT_EQ(StringFormat("{0:r}", 1e15), "1e+15");
    EXPECT_EQ(StringFormat("{0:R}", 123456789012345678.0), "1.2345678901234568E+17");
    EXPECT_EQ(StringFormat("{0:R}", 3.4028235e38f), "3.4028235E+38");
    EXPECT_EQ(StringFormat("{0:R}", 0.0), "0");
    EXPECT_EQ(StringFormat("{0:R}", ObjectArray{std::any(0.1 + 0.2)}), "0.30000000000000004");

    ExpectReadsBack<double>(
        {0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308, 123456.789e10, -0.000123456789});
    // Includes the smallest subnormal float, the largest finite one and the smallest normal one,
    // here negative; the doubles above also reach both ends of their range.
    ExpectReadsBack<float>({1.0f / 3.0f, 0.7f, 16777216.0f, 1e-45f, 3.4028235e38f, -1.1754944e-38f});
}

}  // namespace
