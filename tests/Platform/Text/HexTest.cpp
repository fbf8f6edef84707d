// Hexadecimal digits of either case, bytes and colour texts, with bad
// digits and wrong lengths refused.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

#include "Platform/Text/Hex.h"

namespace {

TEST(Hex, DigitsOfBothCasesAndTheCharactersAroundThem)
{
    struct Case {
        char C;
        int Value;
    };
    // Most refused characters are direct neighbours of the digit ranges in ASCII: '/' and ':'
    // around 0-9, '@' and 'G' around A-F, '`' and 'g' around a-f. A bound that is off by one shows
    // up here.
    const Case cases[] = {
        {'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15}, {'c', 12},  {'D', 13}, {'/', -1},
        {':', -1}, {'@', -1}, {'G', -1}, {'`', -1}, {'g', -1}, {' ', -1}, {'\0', -1}, {'x', -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.C));
        EXPECT_EQ(Hex::Digit(c.C), c.Value);
    }
    EXPECT_EQ(Hex::Byte('f', 'F'), 255);
    EXPECT_EQ(Hex::Byte('0', 'a'), 10);
    // 8 * 16 + 0 = 128 must stay positive, since -1 means a bad digit.
    EXPECT_EQ(Hex::Byte('8', '0'), 128);
    EXPECT_EQ(Hex::Byte('g', '0'), -1);
    EXPECT_EQ(Hex::Byte('0', 'z'), -1);
}

TEST(Hex, ColourTexts)
{
    using Rgba = std::array<float, 4>;
    struct Case {
        std::string_view Digits;
        std::optional<Rgba> Channels;
    };
    // Six digits imply alpha 1, eight give it last; 80 is 128 of 255. "#ff800" and "ff8000-1" have
    // accepted lengths, so only the digit check can refuse them.
    const Case cases[] = {
        {"ff8000", Rgba{1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"FF8000", Rgba{1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"00Ff0080", Rgba{0.0f, 1.0f, 0.0f, 128 / 255.0f}},
        {"000000", Rgba{0.0f, 0.0f, 0.0f, 1.0f}},
        {"", std::nullopt},
        {"fff", std::nullopt},
        {"ff800", std::nullopt},
        {"ff8000f", std::nullopt},
        {"ff8000ff0", std::nullopt},
        {"#ff800", std::nullopt},
        {"ff80zz", std::nullopt},
        {"ff 000", std::nullopt},
        {"ff8000-1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Digits);
        EXPECT_EQ(Hex::ParseRgba(c.Digits), c.Channels);
    }
}

}
