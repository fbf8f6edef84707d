#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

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
    EXPECT_EQ(StringFormat("[{0,4:F1}]", 2.25f), "[ 2.3]");
    EXPECT_EQ(StringFormat("no placeholders"), "no placeholders");
    // Width counts characters, not bytes.
    EXPECT_EQ(StringFormat("[{0,3}]", std::string("\xe4\xb8\x87")), "[  \xe4\xb8\x87]");
    // Bytes that are not UTF-8 count as the one U+FFFD each sequence becomes.
    EXPECT_EQ(StringFormat("[{0,3}]", std::string("\xf0")), "[  \xf0]");
    EXPECT_EQ(StringFormat("[{0,3}]", std::string("\xf0\x9f\x98\x80")), "[ \xf0\x9f\x98\x80]");
    EXPECT_EQ(StringFormat("[{0,4}]", std::string("\xe4")), "[   \xe4]");
}

TEST(Format, MalformedFormatsFail)
{
    for (const char* bad : {"{0}", "{1}", "{", "}", "{x}", "{0", "{0,}", "{0:F2", "a}b", "{-1}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringFormat(bad), FormatException);
    }
    EXPECT_THROW(StringFormat("{1}", 5), FormatException);
    EXPECT_THROW(StringFormat("{0}", ObjectArray{}), FormatException);
}

TEST(Format, DefaultTextOfValues)
{
    EXPECT_EQ(ToText(1.5f), "1.5");
    EXPECT_EQ(ToText(1.0f), "1");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1.0f / 3.0f), "0.3333333");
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

TEST(Format, NumericFormatStrings)
{
    EXPECT_EQ(StringFormat("{0:F2}", 3.14159f), "3.14");
    EXPECT_EQ(StringFormat("{0:F2}", 0.125f), "0.13");  // half away from zero
    EXPECT_EQ(StringFormat("{0:f1}", 2.0), "2.0");
    EXPECT_EQ(StringFormat("{0:F0}", 2.5), "3");
    EXPECT_EQ(StringFormat("{0:F2}", 7), "7.00");
    EXPECT_EQ(StringFormat("{0:F1}", -0.04), "0.0");
    EXPECT_EQ(StringFormat("{0:d2}", 5), "05");
    EXPECT_EQ(StringFormat("{0:D5}", -42), "-00042");
    EXPECT_EQ(StringFormat("{0:d2}", 123), "123");
    EXPECT_EQ(StringFormat("{0:N2}", 1234567.891), "1,234,567.89");
    EXPECT_EQ(StringFormat("{0:N0}", -1234), "-1,234");
    EXPECT_EQ(StringFormat("{0:X2}", 10), "0A");
    EXPECT_EQ(StringFormat("{0:x}", 255), "ff");
    EXPECT_EQ(StringFormat("{0:X}", -1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(StringFormat("{0:X2}", static_cast<unsigned char>(0xAB)), "AB");
    EXPECT_EQ(StringFormat("{0:00}", 7), "07");
    EXPECT_EQ(StringFormat("{0:00}", 7.6f), "08");
    EXPECT_EQ(StringFormat("{0:0.##}", 1.5), "1.5");
    EXPECT_EQ(StringFormat("{0:0.##}", 2.0), "2");
    EXPECT_EQ(StringFormat("{0:#,##0}", 1234567), "1,234,567");
    EXPECT_EQ(StringFormat("{0:E2}", 12345.0), "1.23E+004");
    EXPECT_EQ(StringFormat("{0:P1}", 0.256), "25.6 %");
    EXPECT_EQ(StringFormat("{0:G3}", 1234.5), "1.23E+03");
    EXPECT_EQ(StringFormat("{0:F2}", std::string("text")), "text");
    EXPECT_THROW(StringFormat("{0:D2}", 1.5), FormatException);
    // Precision is bounded: large ones are refused, the largest allowed works.
    EXPECT_THROW(StringFormat("{0:F100}", 1.0), FormatException);
    EXPECT_EQ(StringFormat("{0:G70}", 1e300).substr(0, 6), "1.0000");
    EXPECT_EQ(StringFormat("{0:F99}", 0.5).size(), 101u);
}

}  // namespace
