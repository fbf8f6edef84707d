#pragma once
// The role creation's test of a nickname before it leaves: its length in
// the game's own measure, the forbidden characters of dictionary text 169
// and the sensitive-word filter.  Each failure is one dictionary text for
// the hint line; 0 when the nickname may be sent.

#include <cstdint>
#include <string>
#include <string_view>

class NicknameCheck {
public:
    static constexpr const char* c_Placeholder = "请输入昵称";
    static constexpr int c_MinLength = 3;
    static constexpr int c_MaxLength = 14;
    // Texts of the string dictionary.
    static constexpr int c_SensitiveText = 128;
    static constexpr int c_EmptyText = 129;
    static constexpr int c_ForbiddenText = 168;
    static constexpr int c_ForbiddenCharacters = 169;
    static constexpr int c_TooShortText = 174;
    static constexpr int c_TooLongText = 362;

    // The count of non-zero bytes of the text in UTF-16 little-endian: 1 for
    // U+0001 to U+00FF and for a unit with a zero byte (U+4E00, U+0100), 2
    // for most CJK ideographs.
    static int CalculateStringByte(std::string_view text);
    // Whether the text holds any character of dictionary text 169.
    static bool CheckIllegalSymbol(std::string_view text);
    // The test of the create button, on the trimmed nickname: the first
    // failure's text, in the order empty or placeholder, too short, too long,
    // forbidden character (bytes that are not UTF-8 among them), sensitive
    // word; 0 when it passes.
    static int Check(std::string_view trimmed);
    // The test while typing: too long, then forbidden character; 0 otherwise.
    static int CheckWhileTyping(std::string_view text);
    // Trims white space at both ends.
    static std::string Trim(std::string_view text);
};
