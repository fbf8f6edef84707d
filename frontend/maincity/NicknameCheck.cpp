#include "frontend/maincity/NicknameCheck.h"

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Utf8.h"
#include "Common/Foundation/WordFilter.h"
#include "Platform/Text/Utf8.h"

int NicknameCheck::CalculateStringByte(std::string_view text)
{
    int length = 0;
    for (char16_t unit : Utf8::ToUtf16(text)) {
        length += (unit & 0x00FF) != 0 ? 1 : 0;
        length += (unit & 0xFF00) != 0 ? 1 : 0;
    }
    return length;
}

bool NicknameCheck::CheckIllegalSymbol(std::string_view text)
{
    if (text.empty())
        return false;
    const std::string forbidden = StrDictionaryProvider::Instance().GetDictString(c_ForbiddenCharacters);
    // Character by character of the forbidden set, as whole UTF-8 sequences.
    for (std::size_t at = 0; at < forbidden.size();) {
        const std::size_t length = Utf8::CharacterLength(forbidden, at);
        if (text.find(std::string_view(forbidden).substr(at, length)) != std::string_view::npos)
            return true;
        at += length;
    }
    return false;
}

int NicknameCheck::Check(std::string_view trimmed)
{
    if (trimmed.empty() || trimmed == c_Placeholder)
        return c_EmptyText;
    const int length = CalculateStringByte(trimmed);
    if (length < c_MinLength)
        return c_TooShortText;
    if (length > c_MaxLength)
        return c_TooLongText;
    // Text that is not UTF-8 could never reach the lobby: refused as a forbidden character.
    if (CheckIllegalSymbol(trimmed) || !Utf8::IsValid(trimmed))
        return c_ForbiddenText;
    if (WordFilter::Instance().Check(std::string(trimmed)))
        return c_SensitiveText;
    return 0;
}

int NicknameCheck::CheckWhileTyping(std::string_view text)
{
    if (CalculateStringByte(text) > c_MaxLength)
        return c_TooLongText;
    if (CheckIllegalSymbol(text))
        return c_ForbiddenText;
    return 0;
}

std::string NicknameCheck::Trim(std::string_view text)
{
    constexpr std::string_view c_Blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(c_Blanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(c_Blanks);
    return std::string(text.substr(first, last - first + 1));
}
