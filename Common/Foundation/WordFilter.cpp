#include "Common/Foundation/WordFilter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <system_error>
#include <wctype.h>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"

namespace {
// Lower-casing covers every letter, not only ASCII, through the C library's
// Unicode tables; without the locale only ASCII letters are lowered.
locale_t UnicodeLocale()
{
    static const locale_t s_Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return s_Locale;
}

char16_t ToLowerUnit(char16_t unit)
{
    if (unit < 0x80)
        return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + (u'a' - u'A')) : unit;
    // Halves of surrogate pairs are not characters of their own.
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return unit;
    const locale_t locale = UnicodeLocale();
    if (locale == static_cast<locale_t>(nullptr))
        return unit;
    const wint_t lower = towlower_l(static_cast<wint_t>(unit), locale);
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : unit;
}

// The white space that trimming removes and that makes a line blank.
bool IsWhiteSpace(char16_t unit)
{
    return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0x85 || unit == 0xA0 || unit == 0x1680 ||
           (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F || unit == 0x205F ||
           unit == 0x3000;
}

bool IsSeparator(char16_t unit)
{
    return !WordFilter::isCHS(unit) && !WordFilter::isNum(unit) && !WordFilter::isAlphabet(unit);
}

std::u16string_view Trim(std::u16string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Lines of text; a lone "\r" ends a line only when loneReturnEndsLine is set.
std::vector<std::string_view> SplitLines(std::string_view text, bool loneReturnEndsLine)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = ++i;
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += 2;
            start = i;
        } else if (text[i] == '\r' && loneReturnEndsLine) {
            lines.push_back(text.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string ReadWholeFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
        throw IOException("Could not find file '" + path + "'.");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw IOException("Could not open file '" + path + "'.");
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw IOException("Could not read file '" + path + "'.");
    return bytes;
}
}

WordFilter::WordFilter()
    : MEMORYLEXICON(c_LexiconSize)
{ }

WordFilter& WordFilter::Instance()
{
    static WordFilter s_Instance;
    return s_Instance;
}

std::u16string WordFilter::ToDBC(std::u16string_view input)
{
    std::u16string output(input);
    for (char16_t& unit : output) {
        if (unit == 0x3000)
            unit = 0x0020;
        else if (unit >= 0xFF01 && unit <= 0xFF5E)
            unit = char16_t(unit - 65248);
        unit = ToLowerUnit(unit);
    }
    return output;
}

std::string WordFilter::ToDBC(std::string_view input) { return Utf8::FromUtf16(ToDBC(Utf8::ToUtf16(input))); }

void WordFilter::Load(const std::string& dictPath)
{
    if (dictPath.empty())
        return;
    const std::string path = HomePath::GetAbsolutePath(dictPath);
    std::lock_guard lock(m_Lock);
    ClearLexicon();
    const std::string bytes = ReadWholeFile(path);
    BuildLexicon(SplitLines(Utf8::SkipBom(bytes), true));
}

void WordFilter::LoadFromText(const std::string& text)
{
    if (text.empty())
        return;
    std::lock_guard lock(m_Lock);
    ClearLexicon();
    // The text may come straight from a file's bytes; a byte-order mark would
    // otherwise become the first character of the first word.
    BuildLexicon(SplitLines(Utf8::SkipBom(text), false));
}

void WordFilter::ClearLexicon()
{
    for (std::unique_ptr<WordGroup>& group : MEMORYLEXICON)
        group.reset();
}

void WordFilter::BuildLexicon(const std::vector<std::string_view>& lines)
{
    std::vector<std::u16string> words;
    words.reserve(lines.size());
    for (std::string_view line : lines) {
        std::u16string word = ToDBC(Utf8::ToUtf16(line));
        // A line of blanks would otherwise list the blank as a word and flag
        // every name that holds one.
        if (Trim(word).empty())
            continue;
        if (word.front() >= c_LexiconSize) {
            LogSystem::Warn("WordFilter skips a word that starts with U+FFFF: {0}", Utf8::FromUtf16(word));
            continue;
        }
        words.push_back(std::move(word));
    }
    // Ordinal order: a group's rests are then sorted too, which Check uses
    // to narrow the candidates character by character.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (const std::u16string& word : words) {
        std::unique_ptr<WordGroup>& group = MEMORYLEXICON[word.front()];
        if (!group)
            group = std::make_unique<WordGroup>();
        group->Add(word.substr(1));
    }
}

int WordFilter::WordCount() const
{
    std::lock_guard lock(m_Lock);
    int count = 0;
    for (const std::unique_ptr<WordGroup>& group : MEMORYLEXICON)
        count += group ? group->Count() : 0;
    return count;
}

bool WordFilter::Check(const std::string& inputText)
{
    const std::u16string input = Utf8::ToUtf16(inputText);
    const std::u16string_view trimmed = Trim(input);
    if (trimmed.empty())
        return false;
    std::lock_guard lock(m_Lock);
    m_SourceText = ToDBC(trimmed);
    const int length = static_cast<int>(m_SourceText.size());
    for (m_Cursor = 0; m_Cursor < length; ++m_Cursor) {
        const char16_t first = m_SourceText[static_cast<std::size_t>(m_Cursor)];
        if (first >= c_LexiconSize)
            continue;
        const WordGroup* group = MEMORYLEXICON[first].get();
        if (group && MatchesAtCursor(*group))
            return true;
    }
    return false;
}

bool WordFilter::MatchesAtCursor(const WordGroup& group)
{
    // Every word is matched against the same text positions: before each of
    // its characters the separators are skipped, whatever the word.  So the
    // sorted rests can be narrowed to those sharing the characters found so
    // far, which gives the same result as testing each word in turn.
    const std::vector<std::u16string>& words = group.Words();
    const int length = static_cast<int>(m_SourceText.size());
    auto low = words.begin();
    auto high = words.end();
    std::size_t depth = 0;
    m_WordLengh = 0;
    m_NextCursor = m_Cursor + 1;
    while (low != high) {
        // Only the shortest word of the range can end here; it sorts first.
        if (low->size() == depth)
            return true;
        while (m_NextCursor < length && IsSeparator(m_SourceText[static_cast<std::size_t>(m_NextCursor)]))
            ++m_NextCursor;
        if (m_NextCursor >= length)
            return false;
        const char16_t next = m_SourceText[static_cast<std::size_t>(m_NextCursor)];
        low = std::lower_bound(low, high, next,
                               [depth](const std::u16string& word, char16_t unit) { return word[depth] < unit; });
        high = std::upper_bound(low, high, next,
                                [depth](char16_t unit, const std::u16string& word) { return unit < word[depth]; });
        ++depth;
        ++m_NextCursor;
        m_WordLengh = m_NextCursor - m_Cursor - 1;
    }
    return false;
}
