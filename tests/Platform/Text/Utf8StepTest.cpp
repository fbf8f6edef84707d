// Stepping through UTF-8 by lead bytes: sequence lengths of every kind of
// byte, and the UTF-16 length and the fitting start of well-formed text,
// surrogate pairs, truncated sequences and stray bytes.

#include <gtest/gtest.h>

#include <string_view>

#include "Platform/Text/Utf8.h"

namespace {

TEST(Utf8Step, SequenceLengthOfEachKindOfByte)
{
    struct Case {
        unsigned char Lead;
        std::size_t Length;
    };
    const Case cases[] = {
        {0x00, 1}, {0x41, 1}, {0x7F, 1},  // ASCII
        {0x80, 1}, {0xBF, 1},             // continuation bytes lead nothing
        {0xC0, 2}, {0xC3, 2}, {0xDF, 2},  // two bytes
        {0xE0, 3}, {0xE4, 3}, {0xEF, 3},  // three
        {0xF0, 4}, {0xF4, 4}, {0xF7, 4},  // four: a surrogate pair in UTF-16
        {0xF8, 1}, {0xFE, 1}, {0xFF, 1},  // never lead bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Lead));
        EXPECT_EQ(Utf8::SequenceLength(c.Lead), c.Length);
    }
}

TEST(Utf8Step, Utf16LengthAndTheStartThatFitsALimit)
{
    struct Case {
        const char* Name;
        std::string_view Text;
        std::size_t Units;
        std::size_t Limit;
        std::size_t FitBytes;  // bytes of the longest start within Limit units
    };
    const Case cases[] = {
        {"empty", "", 0, 3, 0},
        {"ASCII cut", "abcd", 4, 2, 2},
        {"ASCII whole", "abcd", 4, 9, 4},
        {"two-byte character", "\xC3\xA9x", 2, 1, 2},
        {"three-byte character", "\xE4\xB8\xAD\xE6\x96\x87", 2, 1, 3},
        {"a pair is not split", "a\xF0\x9F\x98\x80", 3, 2, 1},
        {"a pair fits whole", "a\xF0\x9F\x98\x80", 3, 3, 5},
        {"no room at all", "\xF0\x9F\x98\x80", 2, 0, 0},
        {"truncated three-byte at the end", "ab\xE4\xB8", 3, 3, 4},
        {"truncated four-byte counts one unit", "\xF0\x9F\x98", 1, 1, 3},
        {"a lead takes what follows it",
         "\xC3"
         "A"
         "b",
         2, 1, 2},
        {"stray continuation bytes one each", "\x80\x80z", 3, 2, 2},
        {"bytes that lead nothing one each", "\xFF\xF8", 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Utf8::StepUtf16Length(c.Text), c.Units);
        EXPECT_EQ(Utf8::FitUtf16(c.Text, c.Limit), c.FitBytes);
        // The start that fits is whole characters: stepping it lands on its end.
        std::size_t at = 0;
        while (at < c.FitBytes)
            at += Utf8::CharacterLength(c.Text, at);
        EXPECT_EQ(at, c.FitBytes);
    }
}


TEST(Utf8Step, IllFormedBytesAreLeftOutAndWellFormedCharactersKept)
{
    struct Case {
        const char* Name;
        std::string_view Text;
        std::size_t FirstLength;  // WellFormedLength at 0
        std::string_view Kept;
    };
    const Case cases[] = {
        {"ASCII", "abc", 1, "abc"},
        {"two, three and four bytes", "\xC3\xA9\xE5\x90\x8D\xF0\x9F\x98\x80", 2, "\xC3\xA9\xE5\x90\x8D\xF0\x9F\x98\x80"},
        {"a stray continuation byte", "\x80z", 0, "z"},
        {"bytes that lead nothing", "\xFF\xFE!", 0, "!"},
        {"a sequence cut by the end", "a\xE5\x90", 1, "a"},
        {"a sequence cut by ASCII keeps the ASCII", "\xE5\x90Z", 0, "Z"},
        {"an overlong slash", "\xC0\xAF/", 0, "/"},
        {"a surrogate", "\xED\xA0\x80x", 0, "x"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80y", 0, "y"},
        {"between characters", "\xE5\x90\x8D\x80\xE5\xAD\x97", 3, "\xE5\x90\x8D\xE5\xAD\x97"},
        {"nothing", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Text.empty()) {
            EXPECT_EQ(Utf8::WellFormedLength(c.Text, 0), c.FirstLength);
        }
        EXPECT_EQ(Utf8::DropIllFormed(c.Text), c.Kept);
    }
}

}
