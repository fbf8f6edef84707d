#pragma once
// The sensitive-word filter: decides whether a text the player entered (a
// hero's name) contains a word of the sensitive-word list.
//
// Texts and words are compared as UTF-16 code units after normalisation
// (ToDBC: full-width forms folded to ASCII, letters lower-cased).  Separator
// characters in the text - anything that is not a CJK ideograph, a digit or
// an ASCII letter - do not hide a word: "a-b" and "a b" contain "ab".
//
// Check keeps its scan state in the instance, so it is not reentrant; a
// lock serialises callers so that misuse from several threads stays safe.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/WordGroup.h"

class WordFilter {
public:
    WordFilter();
    WordFilter(const WordFilter&) = delete;
    WordFilter& operator=(const WordFilter&) = delete;

    static WordFilter& Instance();

    // Replaces the list with the words of the file at HomePath's resolution
    // of dictPath, one per line.  Nothing happens for an empty dictPath.  A
    // missing or unreadable file raises IOException and leaves the list empty.
    void Load(const std::string& dictPath);
    // Replaces the list with the words of text (lines end in "\r\n" or "\n");
    // an empty text keeps the current list.
    void LoadFromText(const std::string& text);

    // True when the text, trimmed of white space, contains a listed word.
    bool Check(const std::string& inputText);

    // Number of words in the list.
    int WordCount() const;

    // The normalisation: U+3000 becomes a blank, U+FF01..U+FF5E become
    // U+0021..U+007E, then every letter is lower-cased.
    static std::string ToDBC(std::string_view input);
    static std::u16string ToDBC(std::u16string_view input);

    // U+4E00 to U+9FA5.
    static bool isCHS(char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; }
    static bool isNum(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
    static bool isAlphabet(char16_t unit) { return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z'); }

private:
    // One group per first code unit; U+FFFF has none.
    static constexpr std::size_t c_LexiconSize = 65535;

    void ClearLexicon();
    void BuildLexicon(const std::vector<std::string_view>& lines);
    // Whether a word of group matches with its first unit at m_Cursor.
    bool MatchesAtCursor(const WordGroup& group);

    mutable std::mutex m_Lock;
    std::vector<std::unique_ptr<WordGroup>> MEMORYLEXICON;
    std::u16string m_SourceText;
    int m_Cursor = 0;
    int m_WordLengh = 0;
    int m_NextCursor = 0;
};
