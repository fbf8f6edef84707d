// The nickname test of role creation: the length measure, the order of the
// tests and the text each failure shows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../Common/Support/FreshDataTables.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/WordFilter.h"
#include "frontend/maincity/NicknameCheck.h"

namespace {

class NicknameCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream texts("Id\tString\n169\t#@☆\n");
        StrDictionaryProvider::Instance().Load(&texts);
        WordFilter::Instance().LoadFromText("badword\r\n坏蛋\r\n");
    }
    void TearDown() override { WordFilter::Instance().LoadFromText("\n"); }

    FreshDataTables m_Tables;
};

TEST_F(NicknameCheckTest, TheLengthCountsTheNonZeroBytesOfEachUtf16Unit)
{
    struct Case {
        const char* Text;
        int Length;
    };
    const Case cases[] = {
        {"", 0},
        {"ab", 2},
        {"abc", 3},
        {"é", 1},                // U+00E9
        {"七七七七七七七", 14},  // U+4E03: no zero byte
        {"七七七七七七七七", 16},
        {"一二三", 5},  // U+4E00 counts 1
        {"Ā", 1},       // U+0100
        {"😀", 3},       // D83D counts 2, DE00 counts 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(NicknameCheck::CalculateStringByte(c.Text), c.Length) << c.Text;
}

TEST_F(NicknameCheckTest, TheFirstFailingTestGivesTheHintText)
{
    struct Case {
        const char* Nickname;
        int Text;
    };
    const Case cases[] = {
        {"   ", NicknameCheck::c_EmptyText},
        {"请输入昵称", NicknameCheck::c_EmptyText},
        {"ab", NicknameCheck::c_TooShortText},
        {"abc", 0},
        {"七七七七七七七", 0},
        {"七七七七七七七七", NicknameCheck::c_TooLongText},
        {"一二三", 0},
        {"ab#cd", NicknameCheck::c_ForbiddenText},
        {"x☆坏蛋", NicknameCheck::c_ForbiddenText},  // the forbidden character is tested first
        {"my坏蛋", NicknameCheck::c_SensitiveText},
        {"BADWORD1", NicknameCheck::c_SensitiveText},
        {"  Pilot  ", 0},
        {"\xE3\x80\x80\xE3\x80\x80", NicknameCheck::c_EmptyText},  // ideographic spaces are blanks too
        {"\xC2\xA0ab\xE3\x80\x80", NicknameCheck::c_TooShortText},
        {"\xE3\x80\x80Pilot\t", 0},
        {"Pil\xFF"
         "ot",
         NicknameCheck::c_ForbiddenText},  // not UTF-8: the lobby could not carry it
        {"Pilo\xE5\x90", NicknameCheck::c_ForbiddenText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NicknameCheck::Check(NicknameCheck::Trim(c.Nickname)), c.Text) << c.Nickname;
    // While typing only the upper length and the forbidden characters count.
    EXPECT_EQ(NicknameCheck::CheckWhileTyping("ab"), 0);
    EXPECT_EQ(NicknameCheck::CheckWhileTyping("my坏蛋"), 0);
    EXPECT_EQ(NicknameCheck::CheckWhileTyping("七七七七七七七七"), NicknameCheck::c_TooLongText);
    EXPECT_EQ(NicknameCheck::CheckWhileTyping("a@"), NicknameCheck::c_ForbiddenText);
    EXPECT_FALSE(NicknameCheck::CheckIllegalSymbol(""));
}

}
