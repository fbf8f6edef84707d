// The lobby bodies' base64: every length round-trips (the three endings of
// the padding), texts that are not the one encoding of their bytes are
// refused, and the whole-text check agrees with the character check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/Lobby/Base64.h"

namespace {

// Checks the encoder and the strict decoder against each other on byte strings that grow by one,
// then probes refusals and the alphabet checks; the tests share no state.
TEST(LobbyBase64, EveryLengthRoundTripsWithItsPadding)
{
    std::vector<std::uint8_t> bytes;
    for (int length = 0; length <= 10; ++length) {
        SCOPED_TRACE(length);
        const std::string text = Base64::Encode(bytes);
        // Each started group of three bytes costs four characters: 4 bytes give (4 + 2) / 3 * 4 =
        // 8, and 0 bytes give 0.
        EXPECT_EQ(text.size(), std::size_t((length + 2) / 3 * 4));
        const std::optional<std::vector<std::uint8_t>> decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bytes);
        // Appended after the checks, so bytes holds exactly length entries at the top of the loop.
        bytes.push_back(std::uint8_t(0xF7 - 37 * length));
    }
    EXPECT_EQ(Base64::Decode("/+8="), (std::vector<std::uint8_t>{0xFF, 0xEF}));
    EXPECT_EQ(Base64::Decode("AA=="), (std::vector<std::uint8_t>{0x00}));
}

TEST(LobbyBase64, TextsThatAreNotTheOneEncodingAreRefused)
{
    // In "AB==" the B is 1, a bit no byte takes up; "AA-_" uses the URL alphabet.
    for (const char* text :
         {"A", "AAA", "AAAAA", "A===", "=AAA", "AA=A", "AB==", "AAB=", "AA==AAAA", "AA A", "AA\nA", "AA-_"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text));
    }
    // The explicit length keeps the zero byte; a plain C string would end at it.
    EXPECT_FALSE(Base64::Decode(std::string_view("AA\0A", 4)));
}

TEST(LobbyBase64, TheTextCheckAgreesWithTheCharacterCheck)
{
    std::string alphabet;
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        // Padding counts as a base64 character here, so passing this check does not mean that
        // Decode accepts the text.
        const bool inAlphabet = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                                ch == '+' || ch == '/' || ch == '=';
        EXPECT_EQ(Base64::IsBase64Char(ch), inAlphabet) << c;
        EXPECT_EQ(Base64::IsBase64Text(std::string_view(&ch, 1)), inAlphabet) << c;
        if (inAlphabet)
            alphabet.push_back(ch);
    }
    EXPECT_TRUE(Base64::IsBase64Text(""));
    EXPECT_TRUE(Base64::IsBase64Text(alphabet));
    EXPECT_FALSE(Base64::IsBase64Text(alphabet + "}"));
    EXPECT_FALSE(Base64::IsBase64Text("}" + alphabet));
    EXPECT_FALSE(Base64::IsBase64Text(std::string_view("CAMQ\0AQ==", 9)));
}

}  // namespace
