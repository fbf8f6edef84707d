/*
 * Checks text lookup by id, formatting with arguments and the expansion of dollar-delimited ids
 * inside a text. Dict reads the shared StrDictionaryProvider instance, so the suite fills it once
 * before its first test and empties it after the last. Two further tests load providers with
 * tables of their own, for a row without an id and for an index keyed by Chinese text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Common/DataTable/Text/Dict.h"
#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"

namespace {

class DictTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ResetAllDataTables();
        std::istringstream in("Id\tString\n1\tHello\n2\tLevel {0} of {1}\n3\tT\n\tno id\n");
        StrDictionaryProvider::Instance().Load(&in);
    }
    static void TearDownTestSuite() { ResetAllDataTables(); }
};

TEST_F(DictTest, GetAndFormat)
{
    EXPECT_EQ(Dict::Get(1), "Hello");
    EXPECT_EQ(Dict::Get(404), "");
    EXPECT_EQ(Dict::Format(2, 3, "ten"), "Level 3 of ten");
    EXPECT_EQ(Dict::Format(2, MakeArgs(4, 5)), "Level 4 of 5");
    // An unknown id formats to an empty string whatever the arguments, but a known text with too
    // few arguments throws: text 2 needs {1} as well as {0}.
    EXPECT_EQ(Dict::Format(404, 1, 2), "");
    EXPECT_THROW(Dict::Format(2, 1), FormatException);
}

TEST_F(DictTest, ParseExpandsDollarTokens)
{
    struct Case {
        const char* m_Input;
        const char* m_Expected;
    };
    // A doubled dollar gives one dollar, and spaces around an id are ignored. A token left open
    // runs to the end of the text, so word$3 becomes wordT, while a lone final dollar stays as it
    // is. An unknown id expands to nothing.
    for (Case c :
         {Case{"plain text", "plain text"}, Case{"a $3$ b", "a T b"}, Case{"ab$$cd", "ab$cd"}, Case{"word$3", "wordT"},
          Case{"$1$$3$", "HelloT"}, Case{"x$ 3 $y", "xTy"}, Case{"$404$!", "!"}, Case{"", ""}, Case{"$", "$"}}) {
        SCOPED_TRACE(c.m_Input);
        EXPECT_EQ(Dict::Parse(c.m_Input), c.m_Expected);
    }
}

TEST_F(DictTest, ParseOfBadTokenIsAnError)
{
    // A token has to be a whole number that fits an int. In the last case the unclosed token is
    // 1a, which is refused, not read as 1.
    for (const char* bad : {"$abc$", "$1.5$", "$99999999999$", "x$1a"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Dict::Parse(bad), FormatException);
    }
}

// A row is kept by its first field; when "Id" is another column, a row
// without an id cell is held under id 0.
TEST(StrDictionaryProvider, ARowWithoutAnIdCellIsHeldUnderZero)
{
    FreshDataTables fresh;
    std::istringstream in("String\tId\nzero\none\t1\n");
    StrDictionaryProvider provider;
    provider.Load(&in);
    EXPECT_EQ(provider.GetCount(), 2);
    EXPECT_EQ(provider.GetDictString(0), "zero");
    EXPECT_EQ(provider.GetDictString(1), "one");
}

TEST(I18NStringConfigProvider, ChineseIndexKeepsTheFirstRow)
{
    FreshDataTables fresh;
    LogCapture capture;
    std::istringstream in(
        "Id\tChinese\tEnglish\n1\t\xe4\xbd\xa0\xe5\xa5\xbd\tHello\n2\t\xe4\xbd\xa0\xe5\xa5\xbd\tHi\n3\t\tEmpty\n");
    I18NStringConfigProvider::Instance().Load(&in);
    const I18NStringConfig* row = I18NStringConfigProvider::Instance().GetDataByZhCn("\xe4\xbd\xa0\xe5\xa5\xbd");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->English, "Hello");
    EXPECT_EQ(*row->GetField("English"), "Hello");
    EXPECT_EQ(row->GetField("Klingon"), nullptr);
    // An empty Chinese cell is indexed like any other text, so the empty string finds row 3, while
    // a text that no row has gives null.
    EXPECT_EQ(I18NStringConfigProvider::Instance().GetDataByZhCn("")->Id, 3);
    EXPECT_EQ(I18NStringConfigProvider::Instance().GetDataByZhCn("none"), nullptr);
    // A second row of one Chinese text is no error.
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
