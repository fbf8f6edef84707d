/*
 * Loads word lists into a filter and checks which texts count as holding a listed word. Words and
 * texts are first normalised to lower case and half width; then the word's first character must
 * stand at some position of the text, and the later ones must follow with nothing but separators
 * between them. The file tests add a temporary data root to cover reading a list from disk. A last
 * randomised test compares the filter's answers with a plain word-by-word matcher written here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/Utf8.h"
#include "Common/Foundation/WordFilter.h"
#include "Common/Support/LogCapture.h"

namespace {

struct CheckCase {
    const char* text;
    bool expected;
};

class WordFilterTest : public ::testing::Test {
protected:
    // Loading replaces the former list, so several calls in one test do not affect each other. The
    // words must not be an empty text, which would leave the former list in force.
    void ExpectChecks(const char* words, std::initializer_list<CheckCase> cases)
    {
        m_Filter.LoadFromText(words);
        for (const CheckCase& c : cases)
            EXPECT_EQ(m_Filter.Check(c.text), c.expected) << "words [" << words << "] text [" << c.text << "]";
    }

    WordFilter m_Filter;
};

TEST_F(WordFilterTest, NormalisedTextsMatchAndSeparatorsDoNotHideAWord)
{
    // Separators may stand between the characters of a word, but another letter, digit or
    // ideograph breaks the match, so "acb" fails where "a-b" passes. The last row runs out of
    // text: after "b" only "-a-" is left, and no "b" follows that "a".
    ExpectChecks("ab", {
                           {"ab", true},
                           {"AB", true},
                           {"\xEF\xBC\xA1\xEF\xBD\x82", true},  // full-width A, b
                           {"a b", true},
                           {"a-b", true},
                           {"a .,!?~ b", true},
                           {"a\xCE\xB1"
                            "b",
                            true},  // a Greek letter is a separator
                           {"a\xE3\x80\x80"
                            "b",
                            true},  // ideographic space
                           {"xxabxx", true},
                           {"acb", false},  // c is a letter
                           {"a1b", false},  // so is a digit
                           {"a\xE4\xB8\xAD"
                            "b",
                            false},  // and an ideograph
                           {"ba", false},
                           {"a", false},
                           {"-ab", true},
                           {"b-a-", false},
                       });
}

TEST_F(WordFilterTest, EveryCharacterOfTheWordMustBeFound)
{
    ExpectChecks("abc", {{"a.b", false}, {"a.b.c", true}, {"ab", false}, {"zzab c", true}});
    // The third text puts a full-width 1 between the ideographs. It is folded to a plain digit
    // first, and a digit is no separator, so the match breaks.
    ExpectChecks("\xE6\xB3\x95\xE8\xBD\xAE",  // two ideographs
                 {{"\xE6\xB3\x95 \xE8\xBD\xAE", true},
                  {"\xE6\xB3\x95x\xE8\xBD\xAE", false},
                  {"\xE6\xB3\x95\xEF\xBC\x91\xE8\xBD\xAE", false}});
}

TEST_F(WordFilterTest, OneCharacterWordMatchesAnywhere)
{
    // "q" checks the opposite case: the first character of "qq" is found, but the text ends before
    // the second.
    ExpectChecks("x\nqq", {{"x", true}, {"abcx", true}, {"xabc", true}, {"abc", false}, {"q", false}});
}

TEST_F(WordFilterTest, TheFirstCharacterMustStandAtThePositionItself)
{
    // Separators are skipped inside the text only, never in the word: a word
    // holding one after its first character never matches.
    ExpectChecks("a-b", {{"a-b", false}, {"ab", false}});
    // A separator as the first character of a word is compared as it stands. It matches "-a" at
    // position 0, and in "- a" the blank is then skipped, but "a" alone has no "-" to start from.
    ExpectChecks("-a", {{"-a", true}, {"- a", true}, {"a", false}});
}

TEST_F(WordFilterTest, BlankTextsAreNeverChecked)
{
    // Blank characters at the ends do not matter once the text holds something else, as the last
    // row shows.
    ExpectChecks("ab\nx", {{"", false}, {"   ", false}, {"\t\r\n", false}, {"\xE3\x80\x80", false}, {"  ab  ", true}});
}

TEST_F(WordFilterTest, LettersOfOtherScriptsAreLowerCasedToo)
{
    ExpectChecks("\xC3\xA4x\n\xCE\xB4", {{"\xC3\x84X", true}, {"\xCE\x94", true}});
    EXPECT_EQ(WordFilter::ToDBC("\xC3\x84\xCE\x94\xD0\x96"), "\xC3\xA4\xCE\xB4\xD0\xB6");
}

TEST_F(WordFilterTest, NormalisationFoldsFullWidthFormsOnly)
{
    struct Case {
        std::u16string input;
        std::u16string expected;
    };
    // Units from U+FF01 to U+FF5E move down by 0xFEE0 and are then lower-cased: U+FF21 becomes
    // U+0041 "A" and then "a". U+FF00 and U+FF5F lie just outside that range and stay. The
    // ideographic space is a case of its own, as the same shift would not turn U+3000 into a
    // blank.
    const Case cases[] = {
        {u"\uFF01\uFF21\uFF5A\uFF5E", u"!az~"},
        {u"\u3000", u" "},
        {u"\uFF00\uFF5F\u3001", u"\uFF00\uFF5F\u3001"},
        {u"ABC xyz 019", u"abc xyz 019"},
        {u"\U0001F600A", u"\U0001F600a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordFilter::ToDBC(std::u16string_view(c.input)), c.expected);
}

TEST_F(WordFilterTest, CharacterClasses)
{
    // Both ends of the range belong to it, and the two values next to it do not. Whatever falls in
    // none of the three classes is a separator to the matcher, so moving a bound changes which
    // texts match.
    EXPECT_TRUE(WordFilter::isCHS(0x4E00));
    EXPECT_TRUE(WordFilter::isCHS(0x9FA5));
    EXPECT_FALSE(WordFilter::isCHS(0x4DFF));
    EXPECT_FALSE(WordFilter::isCHS(0x9FA6));
    EXPECT_TRUE(WordFilter::isNum(u'0'));
    EXPECT_TRUE(WordFilter::isNum(u'9'));
    EXPECT_FALSE(WordFilter::isNum(u'/'));
    // The full-width 1 is not a digit here: the classes expect text that has already been
    // normalised.
    EXPECT_FALSE(WordFilter::isNum(0xFF11));
    EXPECT_TRUE(WordFilter::isAlphabet(u'A'));
    EXPECT_TRUE(WordFilter::isAlphabet(u'z'));
    // "@" and "[" are the neighbours of "A" and "Z" in ASCII. Letters beyond ASCII, such as 0xE4,
    // are not in the class either, although normalisation does lower-case them.
    EXPECT_FALSE(WordFilter::isAlphabet(u'@'));
    EXPECT_FALSE(WordFilter::isAlphabet(u'['));
    EXPECT_FALSE(WordFilter::isAlphabet(0xE4));
}

TEST_F(WordFilterTest, ListHoldsEachNormalisedWordOnce)
{
    // The four spellings of "ab", one of them full-width, fold to the same word, which leaves "ab"
    // and "cd".
    m_Filter.LoadFromText("ab\r\nAB\n\nab\n\xEF\xBD\x81\xEF\xBD\x82\ncd\n");
    EXPECT_EQ(m_Filter.WordCount(), 2);
    // Lines of blanks list nothing; a lone "\r" does not end a line here.
    m_Filter.LoadFromText("  \n\t\nx\ry\n");
    // "x\ry" is stored as one word of three units. Its "\r" is a separator after the first
    // character, so the word can match nothing, neither "x" nor "y" nor its own text.
    EXPECT_EQ(m_Filter.WordCount(), 1);
    EXPECT_FALSE(m_Filter.Check("x"));
    EXPECT_FALSE(m_Filter.Check("y"));
}

TEST_F(WordFilterTest, EmptyTextKeepsTheListAndAnotherTextReplacesIt)
{
    m_Filter.LoadFromText("ab");
    // An empty text is ignored and does not clear the list.
    m_Filter.LoadFromText("");
    EXPECT_TRUE(m_Filter.Check("ab"));
    m_Filter.LoadFromText("cd");
    EXPECT_FALSE(m_Filter.Check("ab"));
    EXPECT_TRUE(m_Filter.Check("cd"));
}

TEST_F(WordFilterTest, UnitFFFFStartsNoWord)
{
    LogCapture log;
    m_Filter.LoadFromText(Utf8::FromUtf16(u"\uFFFFab\nab\nc\uFFFFd"));
    // The line that starts with U+FFFF is left out with one warning; "ab" and the line with U+FFFF
    // inside it are kept.
    EXPECT_EQ(m_Filter.WordCount(), 2);
    EXPECT_EQ(log.Texts(Log_Type::LT_Warn).size(), 1u);
    // True because of "ab" from position 1 on, not because of the rejected word.
    EXPECT_TRUE(m_Filter.Check(Utf8::FromUtf16(u"\uFFFFab")));
    EXPECT_TRUE(m_Filter.Check(Utf8::FromUtf16(u"a\uFFFFb")));
    EXPECT_FALSE(m_Filter.Check(Utf8::FromUtf16(u"\uFFFF")));
    // This word is listed, but U+FFFF is a separator: it is skipped in the text while the word
    // still asks for it.
    EXPECT_FALSE(m_Filter.Check(Utf8::FromUtf16(u"c\uFFFFd")));
}

// For the listed emoji alone, the first half matches at position 0, the second half is then
// skipped as a separator, and the text ends before the word's second unit is found.
TEST_F(WordFilterTest, CharactersOutsideTheBasicPlaneAreSeparatorUnits)
{
    // Both halves of a surrogate pair count as separators: they do not hide
    // a word in the text, and a listed word holding one after its first unit
    // never matches.
    ExpectChecks("ab\n\xF0\x9F\x98\x80z\n\xF0\x9F\x98\x80", {{"a\xF0\x9F\x98\x80"
                                                              "b",
                                                              true},
                                                             {"\xF0\x9F\x98\x80z", false},
                                                             {"\xF0\x9F\x98\x80", false}});
}

TEST_F(WordFilterTest, IllFormedUtf8IsCheckedAsReplacementCharacters)
{
    // Both stray bytes between "a" and "b" become U+FFFD, which is in no character class and so is
    // skipped as a separator.
    ExpectChecks("ab", {{"a\xFF\xFE"
                         "b",
                         true},
                        {"\xC3", false}});
}

// Gives each test an empty data root holding a Public folder, and points the process-wide home
// path at it. Load resolves its relative paths against that root.
class WordFilterFileTest : public WordFilterTest {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        m_Dir = std::filesystem::temp_directory_path() / ("WordFilterTest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Dir / "Public");
        HomePath::SetCurHomePath(m_Dir.string());
    }
    void TearDown() override
    {
        HomePath::SetCurHomePath("");
        std::filesystem::remove_all(m_Dir);
    }
    void Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps "\r" and "\n" as written on every platform. The temporary stream
        // closes at the end of the statement, so the bytes are on file before Load reads them.
        std::ofstream(m_Dir / name, std::ios::binary) << bytes;
    }

    std::filesystem::path m_Dir;
};

TEST_F(WordFilterFileTest, LoadsTheListFromUnderTheDataRoot)
{
    // In a file a lone "\r" does end a line, unlike in LoadFromText, so "cd" and "ef" are two
    // words. The byte order mark must be dropped: if it stayed on the first "ab", the later "AB"
    // would be a word of its own and the count would be 4.
    Write("Public/SensitiveDictionary.txt", "\xEF\xBB\xBF"
                                            "ab\r\ncd\ref\n\nAB\n");
    m_Filter.Load("Public/SensitiveDictionary.txt");
    EXPECT_EQ(m_Filter.WordCount(), 3);
    for (const char* text : {"ab", "cd", "ef"})
        EXPECT_TRUE(m_Filter.Check(text)) << text;
}

TEST_F(WordFilterFileTest, FileOfBlankLinesLeavesTheListEmpty)
{
    m_Filter.LoadFromText("ab");
    Write("blank.txt", "\n\r\n  \n");
    // A file with nothing but blank lines still replaces the old list, whereas an empty text given
    // to LoadFromText keeps it.
    m_Filter.Load("blank.txt");
    EXPECT_EQ(m_Filter.WordCount(), 0);
    EXPECT_FALSE(m_Filter.Check("ab"));
}

TEST_F(WordFilterFileTest, MissingFileRaisesAndEmptiesTheList)
{
    m_Filter.LoadFromText("ab");
    EXPECT_THROW(m_Filter.Load("Public/missing.txt"), IOException);
    EXPECT_EQ(m_Filter.WordCount(), 0);
    // The list is filled again so that the second failure, on a path that is a folder, has
    // something to empty.
    m_Filter.LoadFromText("ab");
    EXPECT_THROW(m_Filter.Load("Public"), IOException);
    EXPECT_EQ(m_Filter.WordCount(), 0);
}

TEST_F(WordFilterFileTest, EmptyPathDoesNothing)
{
    m_Filter.LoadFromText("ab");
    // An empty path must return before the list is emptied, unlike a path that cannot be read.
    EXPECT_NO_THROW(m_Filter.Load(""));
    EXPECT_TRUE(m_Filter.Check("ab"));
}

// The straightforward reading of the matching rule: every word of the
// first character's group, tested one after the other.
bool CheckWordByWord(const std::vector<std::u16string>& words, std::u16string_view text)
{
    // The same three class tests the filter exposes. Words and text must come in normalised,
    // because nothing is folded here.
    auto separator = [](char16_t c) {
        return !WordFilter::isCHS(c) && !WordFilter::isNum(c) && !WordFilter::isAlphabet(c);
    };
    for (std::size_t p = 0; p < text.size(); ++p) {
        for (const std::u16string& word : words) {
            // Needs words that are not empty, since front() on an empty string is undefined.
            if (word.front() != text[p])
                continue;
            std::size_t next = p + 1;
            bool found = true;
            for (std::size_t k = 1; k < word.size() && found; ++k) {
                // Separators are skipped before the comparison, so a separator inside a word never
                // matches. For "ab" in "a- b", next goes from 1 to 3 and text[3] is "b". The bound
                // is tested first, so a text that ends early gives false without a read past its
                // end.
                while (next < text.size() && separator(text[next]))
                    ++next;
                found = next < text.size() && text[next] == word[k];
                ++next;
            }
            if (found)
                return true;
        }
    }
    return false;
}

TEST_F(WordFilterTest, NarrowedSearchAgreesWithWordByWordMatching)
{
    // A small alphabet makes shared prefixes and near misses frequent.
    const std::u16string alphabet = u"abc1\u4E2D-. ";
    // The fixed seed repeats the same lists and texts in each run with the same standard library,
    // so a failure can be reproduced.
    std::mt19937 random(12345);
    // Draws 1 to maxLength units and may then cut blanks from both ends, so the result can be
    // shorter than drawn or even empty. The callers below handle the empty case.
    auto pick = [&](std::size_t maxLength, bool noBlankEnds) {
        std::uniform_int_distribution<std::size_t> length(1, maxLength);
        std::uniform_int_distribution<std::size_t> unit(0, alphabet.size() - 1);
        std::u16string s;
        for (std::size_t n = length(random); s.size() < n;)
            s.push_back(alphabet[unit(random)]);
        if (noBlankEnds) {
            while (!s.empty() && s.back() == u' ')
                s.pop_back();
            while (!s.empty() && s.front() == u' ')
                s.erase(0, 1);
        }
        return s;
    };
    // Out of 300 * 20 = 6000 checks, more than 100 must match and more than 100 must not. A filter
    // that gave one fixed answer, or an alphabet that hardly ever matched, could not pass
    // unnoticed.
    int matches = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::u16string> words;
        std::string list;
        for (int i = 0; i < 12; ++i) {
            std::u16string word = pick(4, true);
            if (word.empty())
                continue;
            words.push_back(word);
            list += Utf8::FromUtf16(word) + "\n";
        }
        m_Filter.LoadFromText(list);
        for (int t = 0; t < 20; ++t) {
            const std::u16string text = pick(12, true);
            const bool expected = !text.empty() && CheckWordByWord(words, text);
            matches += expected ? 1 : 0;
            ASSERT_EQ(m_Filter.Check(Utf8::FromUtf16(text)), expected)
                << "list [" << list << "] text [" << Utf8::FromUtf16(text) << "]";
        }
    }
    // Both outcomes were exercised.
    EXPECT_GT(matches, 100);
    EXPECT_LT(matches, 300 * 20 - 100);
}

TEST(WordFilterInstance, IsOneInstance) { EXPECT_EQ(&WordFilter::Instance(), &WordFilter::Instance()); }

}
