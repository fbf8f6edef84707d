/*
 * Covers the helper functions one group at a time: hex dumps, bit access in byte arrays,
 * empty-string checks, angle conversion, call stack logging and random numbers. Bad ranges are
 * treated in two ways: a hex dump gives empty text, while bit access and random numbers raise
 * ArgumentException.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numbers>
#include <set>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Helper.h"
#include "Common/Support/LogCapture.h"

namespace {

// Values wrap after 255, so in a sequence of 300 the byte at index 256 is 0 again.
std::vector<std::uint8_t> Sequence(int count)
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

// A line break takes the place of the blank after the sixteenth byte, even when no byte follows.
// Bytes are counted from the start of the dumped range: from index 15, 0F and AB share a line.
TEST(Helper, HexDumpPutsSixteenBytesOnALine)
{
    std::vector<std::uint8_t> bytes = Sequence(17);
    bytes[16] = 0xAB;
    EXPECT_EQ(Helper::BinToHex(bytes), "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\nAB ");
    EXPECT_EQ(Helper::BinToHex(Sequence(16)).back(), '\n');
    EXPECT_EQ(Helper::BinToHex(bytes, 15), "0F AB ");
    EXPECT_EQ(Helper::BinToHex(bytes, 1, 2), "01 02 ");
}

TEST(Helper, HexDumpOfABadRangeIsEmpty)
{
    const std::vector<std::uint8_t> bytes = Sequence(17);
    struct Case {
        int start;
        int count;
    };
    // The range 16,2 starts on the last byte and runs one past the end. With INT_MAX twice, start
    // plus count does not fit in an int, so a plain sum could not be relied on to reject it.
    for (const Case c : {Case{-1, 2}, Case{0, 0}, Case{0, -3}, Case{16, 2}, Case{17, 1}, Case{INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.count));
        EXPECT_EQ(Helper::BinToHex(bytes, c.start, c.count), "");
    }
    EXPECT_EQ(Helper::BinToHex(bytes, -1), "");
    EXPECT_EQ(Helper::BinToHex(bytes, 17), "");
    EXPECT_EQ(Helper::BinToHex(std::vector<std::uint8_t>{}), "");
}

// The cap is 256 bytes, so 257 leaves 1 uncounted byte and 300 leaves 44. A full 256-byte dump
// ends with a line break, which puts the tail on a line of its own.
TEST(Helper, CappedHexDumpShowsTheFirstBytesAndCountsTheRest)
{
    const std::vector<std::uint8_t> bytes = Sequence(300);
    struct Case {
        std::size_t size;
        const char* tail;
    };
    for (const Case c :
         {Case{0, ""}, Case{17, ""}, Case{256, ""}, Case{257, "... 1 more bytes"}, Case{300, "... 44 more bytes"}}) {
        SCOPED_TRACE(c.size);
        std::span<const std::uint8_t> part(bytes.data(), c.size);
        const std::string shown = Helper::BinToHex(part.first(std::min<std::size_t>(c.size, 256)));
        EXPECT_EQ(Helper::CappedHexDump(part), shown + c.tail);
    }
}

TEST(Helper, BitsCountFromTheLeastSignificantBitOfEachByte)
{
    std::vector<std::uint8_t> bytes{0x00, 0x02};
    // Bit 9 is in byte 9 / 8 = 1 at position 9 % 8 = 1, which is the 0x02.
    EXPECT_TRUE(Helper::GetBitValueFromBytes(bytes, 9));
    EXPECT_FALSE(Helper::GetBitValueFromBytes(bytes, 8));
    EXPECT_FALSE(Helper::GetBitValueFromBytes(bytes, 1));

    Helper::SetBitValueForBytes(bytes, 0);
    Helper::SetBitValueForBytes(bytes, 15);
    // Bit 9 is already set and must stay set. With bit 15 (0x80) it makes the second byte 0x82.
    Helper::SetBitValueForBytes(bytes, 9);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x01, 0x82}));

    // Two bytes hold bits 0 to 15, so 16 is the first index outside.
    for (int bit : {-1, 16, INT_MAX}) {
        SCOPED_TRACE(bit);
        EXPECT_THROW(Helper::GetBitValueFromBytes(bytes, bit), ArgumentException);
        EXPECT_THROW(Helper::SetBitValueForBytes(bytes, bit), ArgumentException);
    }
}

TEST(Helper, NullOrEmptyAndDegrees)
{
    EXPECT_TRUE(Helper::StringIsNullOrEmpty(nullptr));
    EXPECT_TRUE(Helper::StringIsNullOrEmpty(""));
    EXPECT_TRUE(Helper::StringIsNullOrEmpty(std::string()));
    EXPECT_FALSE(Helper::StringIsNullOrEmpty(" "));
    EXPECT_FALSE(Helper::StringIsNullOrEmpty(std::string("a")));

    EXPECT_EQ(Helper::DegreeToRadian(180.0f), static_cast<float>(std::numbers::pi));
    EXPECT_EQ(Helper::DegreeToRadian(-90.0f), static_cast<float>(-std::numbers::pi / 2));
    // Double precision in between: 1 degree narrowed once, not twice.
    EXPECT_EQ(Helper::DegreeToRadian(1.0f), static_cast<float>(std::numbers::pi / 180.0));
}

// The call without an argument logs as an error, and passing false lowers it to info.
TEST(Helper, CallStackIsLoggedAsAnArgumentAtTheChosenLevel)
{
    LogCapture log;
    Helper::LogCallStack();
    Helper::LogCallStack(false);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, Log_Type::LT_Error);
    EXPECT_EQ(lines[1].first, Log_Type::LT_Info);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].second.rfind("[Error]:LogCallStack:\n", 0), 0u);
    EXPECT_EQ(lines[1].second.rfind("[Info]:LogCallStack:\n", 0), 0u);
    EXPECT_EQ(lines[0].second.back(), '\n');
    // The line must be longer than its header and closing line break, so some stack text is there.
    EXPECT_GT(lines[0].second.size(), std::string("[Error]:LogCallStack:\n\n").size());
}

TEST(HelperRandom, ValuesStayInTheirRangesAndCoverThem)
{
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Helper::Random::Next(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen.insert(value);
        const int ranged = Helper::Random::Next(-3, 2);
        ASSERT_GE(ranged, -3);
        ASSERT_LT(ranged, 2);
        const float unit = Helper::Random::NextFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    // With 2000 draws over ten values, missing one by chance is practically impossible.
    EXPECT_EQ(seen.size(), 10u);
    // Empty ranges do not raise: they give the lower bound, here 0 and 5.
    EXPECT_EQ(Helper::Random::Next(0), 0);
    EXPECT_EQ(Helper::Random::Next(1), 0);
    EXPECT_EQ(Helper::Random::Next(5, 5), 5);
    // The width of this range does not fit in an int, so it checks that the span is not computed
    // in one.
    const int wide = Helper::Random::Next(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    EXPECT_EQ(&Helper::Random::Instance(), &Helper::Random::Instance());
}

TEST(HelperRandom, InvertedRangesRaise)
{
    EXPECT_THROW(Helper::Random::Next(-1), ArgumentException);
    EXPECT_THROW(Helper::Random::Next(5, 4), ArgumentException);
}

}
