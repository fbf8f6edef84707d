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

namespace {

// The UTF-8 length of the white-space character at the front (back) of the
// text, or 0: the ASCII blanks and the other Unicode white space (the
// ideographic space an input method types among them).
constexpr std::string_view c_Blanks[] = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::size_t BlankAtFront(std::string_view text)
{
    for (std::string_view blank : c_Blanks)
        if (text.starts_with(blank))
            return blank.size();
    return 0;
}

std::size_t BlankAtBack(std::string_view text)
{
    for (std::string_view blank : c_Blanks)
        if (text.ends_with(blank))
            return blank.size();
    return 0;
}

}

std::string NicknameCheck::Trim(std::string_view text)
{
    while (std::size_t length = BlankAtFront(text))
        text.remove_prefix(length);
    while (std::size_t length = BlankAtBack(text))
        text.remove_suffix(length);
    return std::string(text);
}
