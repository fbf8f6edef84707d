// The hall's text formatting: the shared MM:SS text, the kept number and
// money texts and their bound, the currency and weight names, the static
// dictionary label and the attribute bonus lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HallTextFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/hallui/RecentTextCache.h"
#include "frontend/hallui/UIAppendAttrManager.h"
#include "frontend/hallui/UIStaticStrDictionary.h"
#include "frontend/hallui/UIStrBuilder.h"
#include "frontend/hallui/UIStringValues.h"

namespace FrontendTests {
namespace {

// Checks the text helpers of the hall by value and also by address, because several of them hand
// out references to strings they keep. UIStrBuilder holds its texts in static state, so the
// fixture resets it on both sides of a test and no kept text leaks into the next one.
// RecentTextCache is tested on its own with room for three entries, where the order of eviction
// can be followed by hand. The dictionary tests load their own rows first, as labels and bonus
// lines take their words from there.
class UIStrBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { UIStrBuilder::Reset(); }
    void TearDown() override { UIStrBuilder::Reset(); }
};

TEST_F(UIStrBuilderTest, TimeTextsInOrder)
{
    // In this order, so that the minutes are rewritten, kept and capped.
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are capped at 99 while the seconds still come from the full value: 6001 is 100
    // minutes and 1 second and reads "99:01", and 6000 reads "99:00". A negative time reads as
    // zero. 125 followed by 130 keeps the minutes "02" and changes only the seconds.
    const Case cases[] = {
        {0, "00:00"},   {59, "00:59"},   {61, "01:01"},   {600, "10:00"}, {6001, "99:01"}, {125, "02:05"},
        {130, "02:10"}, {5999, "99:59"}, {6000, "99:00"}, {-7, "00:00"},  {3599, "59:59"}, {60, "01:00"},
    };
    const std::string* shared = &UIStrBuilder::GetTimeStr_MMSS(0);
    for (const Case& c : cases) {
        const std::string& text = UIStrBuilder::GetTimeStr_MMSS(c.seconds);
        EXPECT_EQ(text, c.text) << c.seconds;
        // Every call writes into the same string, so a reference from an earlier call shows the
        // newest time. A caller that needs two times at once has to copy the first.
        EXPECT_EQ(&text, shared) << "one shared text";
    }
}

TEST_F(UIStrBuilderTest, NumberTextsAreKeptAndReused)
{
    const std::string& seven = UIStrBuilder::GetNumStr(7);
    EXPECT_EQ(seven, "7");
    EXPECT_EQ(&UIStrBuilder::GetNumStr(7), &seven);
    const std::string& eleven = UIStrBuilder::GetNumStr(11);
    EXPECT_EQ(eleven, "11");
    EXPECT_EQ(&UIStrBuilder::GetNumStr(11), &eleven);

    struct Case {
        int number;
        const char* text;
    };
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int before the minus is applied.
    const Case cases[] = {
        {-5, "-5"}, {0, "0"}, {10, "10"}, {-1, "-1"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const Case& c : cases)
        EXPECT_EQ(UIStrBuilder::GetNumStr(c.number), c.text) << c.number;
}

TEST_F(UIStrBuilderTest, TheNumberCacheKeepsTheMostRecentNumbersOnly)
{
    const std::string* kept = &UIStrBuilder::GetNumStr(2000);
    UIStrBuilder::GetNumStr(1000);
    // Past the bound with other numbers, 2000 used now and then so that it
    // stays among the most recent; 1000 falls out.
    for (int i = 0; i < int(UIStrBuilder::c_CacheSize); ++i) {
        // The loop brings c_CacheSize new numbers on top of 2000 and 1000, two more than the
        // bound, so the entries used longest ago have to go.
        EXPECT_EQ(UIStrBuilder::GetNumStr(100000 + i), std::to_string(100000 + i));
        if (i % 1000 == 0) {
            EXPECT_EQ(&UIStrBuilder::GetNumStr(2000), kept);
        }
    }
    EXPECT_EQ(&UIStrBuilder::GetNumStr(2000), kept) << "a recent number keeps its text object";
    EXPECT_EQ(UIStrBuilder::GetNumStr(1000), "1000") << "a number beyond the bound is formatted afresh";
    EXPECT_EQ(UIStrBuilder::GetNumStr(100000), "100000");
}

TEST(RecentTextCache, ReusesTheLeastRecentEntryWhenFull)
{
    RecentTextCache<3> cache;
    int made = 0;
    auto get = [&](int key) -> const std::string& {
        // The callback runs on a miss only, so the counter tells a formatted text from a kept one.
        // It assigns to out rather than appending, because a reused entry may still hold the text
        // of its former key.
        return cache.Get(key, [&](std::string& out) {
            ++made;
            out = "#" + std::to_string(key);
        });
    };
    const std::string* one = &get(1);
    const std::string* two = &get(2);
    const std::string* three = &get(3);
    EXPECT_EQ(&get(1), one) << "a hit is the same object";
    EXPECT_EQ(made, 3);
    // 2 is now the least recent: 4 takes its entry.
    const std::string& four = get(4);
    EXPECT_EQ(four, "#4");
    // The new text is written into the evicted entry's own string, so a pointer kept from key 2
    // now reads "#4". References stay valid for their key only while that key is in the cache.
    EXPECT_EQ(&four, two);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_FALSE(cache.Contains(2));
    EXPECT_EQ(&get(3), three);
    // Reading through the old pointer does not count as a use. The order of use is now 3, 4, 1, so
    // the next miss takes the entry of 1.
    EXPECT_EQ(*one, "#1");
    EXPECT_EQ(get(2), "#2") << "made again";
    EXPECT_EQ(made, 5);
    EXPECT_FALSE(cache.Contains(1)) << "1 was the least recent";
}

TEST_F(UIStrBuilderTest, MoneyTexts)
{
    struct Case {
        int money;
        const char* text;
    };
    // The tenth is cut off, not rounded: 999999 gives "999.9K" instead of "1000.0K", and 1250000
    // gives "1.2M". The sign does not change the choice of unit, so -2500 is "-2.5K" and -999
    // stays plain. The smallest int has no positive counterpart in an int and still has to read
    // "-2.1B".
    const Case cases[] = {
        {-2500, "-2.5K"},
        {999, "999"},
        {0, "0"},
        {1000, "1.0K"},
        {1234, "1.2K"},
        {999999, "999.9K"},
        {1000000, "1.0M"},
        {1250000, "1.2M"},
        {999999999, "999.9M"},
        {1000000000, "1.0B"},
        {2147483647, "2.1B"},
        {-999, "-999"},
        {-2147483647 - 1, "-2.1B"},
        {-1, "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIStrBuilder::GetMoneyStr(c.money), c.text) << c.money;
        EXPECT_EQ(&UIStrBuilder::GetMoneyStr(c.money), &UIStrBuilder::GetMoneyStr(c.money)) << c.money;
    }
    EXPECT_EQ(UIStrBuilder::GetRealMoneyStr(2500), "2.5K");
    EXPECT_EQ(UIStrBuilder::GetRealMoneyStr(999), "999");
}

TEST(UIStringValues, NamesOfCurrenciesAndWeights)
{
    struct MoneyCase {
        int value;
        const char* name;
    };
    const MoneyCase money[] = {{111, "Silver"}, {112, "Gold"},    {113, "Factory"},
                               {114, "Purple"}, {115, "Unknown"}, {0, "Unknown"}};
    for (const MoneyCase& c : money)
        EXPECT_EQ(UIStringValues::GetMoneyName(c.value), c.name) << c.value;
    EXPECT_EQ(UIStringValues::GetMoneyName(MoneyItemId::gold), "Gold");

    struct EquipCase {
        int value;
        const char* name;
    };
    // Values outside 1 to 3 are cast to the enum on purpose: they fall back to "All", where an
    // unknown currency falls back to "Unknown".
    const EquipCase equips[] = {{1, "Light"}, {2, "Middle"}, {3, "Heavy"}, {0, "All"}, {4, "All"}};
    for (const EquipCase& c : equips)
        EXPECT_EQ(UIStringValues::GetEquipTypeName(static_cast<EquipmentType>(c.value)), c.name) << c.value;
}

class HallDictionaryTextTest : public HallTextFixture { };

TEST_F(HallDictionaryTextTest, TheStaticLabelShowsItsDictionaryText)
{
    LoadRows(StrDictionaryProvider::Instance(), "Id\tString\n7\tSeven\n8\tAttack\n");
    struct Case {
        int strId;
        const char* text;
    };
    // Both -1 and 99 have no row and empty the label, replacing the authored text. Neither may
    // write an error line, which is checked after the loop.
    const Case cases[] = {{-1, ""}, {7, "Seven"}, {99, ""}};
    for (const Case& c : cases) {
        Engine::GameObject* object = Engine::CreateGameObject("Label");
        auto* label = object->AddComponent<Ui::UILabel>();
        label->SetText("authored");
        // The id is set after the component was added, which works because the text is looked up
        // in the first frame and not on adding.
        object->AddComponent<UIStaticStrDictionary>()->strId = c.strId;
        EXPECT_EQ(label->Text(), "authored") << "not before the first frame";
        RunFrames(1);
        EXPECT_EQ(label->Text(), c.text) << c.strId;
    }
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(HallDictionaryTextTest, AttributeBonusLines)
{
    LoadRows(StrDictionaryProvider::Instance(), "Id\tString\n8\tAttack\n");
    const UIAppendAttrManager& attrs = UIAppendAttrManager::Instance();
    EXPECT_TRUE(attrs.GetAppendProperty(12).empty());

    struct Case {
        float value;
        bool percent;
        std::vector<std::string> lines;
    };
    // Absolute values are rounded down, not towards zero: 3.7 gives 3 and -2.5 gives -3. The plus
    // sign is fixed text, hence "Attack+-3". A percent value is a share, so 0.25 becomes 25%. Zero
    // adds no line at all, and negative zero counts as zero.
    const std::vector<Case> cases = {
        {3.7f, false, {"Attack+3"}},   {0.0f, false, {}}, {-0.0f, false, {}},
        {0.25f, true, {"Attack+25%"}}, {0.0f, true, {}},  {-2.5f, false, {"Attack+-3"}},
        {1.5f, true, {"Attack+150%"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        if (c.percent)
            attrs.FormatPercentAppendAttr(c.value, 8, &lines);
        else
            attrs.FormatAbsoluteAppendAttr(c.value, 8, &lines);
        EXPECT_EQ(lines, c.lines) << c.value << (c.percent ? " %" : "");
    }
    // A null list is accepted and ignored. The test passes when both calls return.
    attrs.FormatAbsoluteAppendAttr(5.0f, 8, nullptr);
    attrs.FormatPercentAppendAttr(5.0f, 8, nullptr);
}

}
}
