/*
 * Feeds small tab-separated tables, written as string literals, to the skill-side record types and
 * providers, then checks the parsed fields, the lookups and the log output. Record tests load
 * through DataDictionaryMgr and fetch one row by id, while provider tests load from string streams
 * and also query the indexes built from the rows. The union tests share two helpers: LoadUnions
 * supplies the header, and Find turns search results into plain values that compare and print. A
 * LogCapture has to exist before the call whose messages are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/Skill/BuffConfig.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Skill/SkillDslConfigProvider.h"
#include "Common/DataTable/Skill/SkillLevelupConfig.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/DataTable/Skill/SkillUnionProvider.h"
#include "Common/DataTable/Skill/SoundLogicData.h"
#include "Common/Support/LogCapture.h"

namespace {

TEST(ImpactLogicData, MissingColumnsGiveTheirDefaults)
{
    DataDictionaryMgr<ImpactLogicData> mgr;
    // The table has no column for the fields checked below, so each expected value is a default
    // rather than a converted cell.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tDescription\n7\thit\n"));
    const ImpactLogicData* impact = mgr.GetDataById(7);
    ASSERT_NE(impact, nullptr);
    EXPECT_TRUE(impact->IsDebuff);
    EXPECT_TRUE(impact->IgnoreBlock);
    EXPECT_FLOAT_EQ(impact->DamageRate, 1.0f);
    EXPECT_FLOAT_EQ(impact->OnGroundTime, 0.3f);
    EXPECT_FLOAT_EQ(impact->HitSoundProb, 0.1f);
    EXPECT_EQ(impact->shakeCameraInfo, 1);
    EXPECT_EQ(impact->BuffDataId, -1);
    // The outer list has EffectCount slots even when the table has no Effect column, so a slot can
    // be indexed without first checking which columns exist.
    ASSERT_EQ(impact->EffectList.size(), std::size_t(ImpactLogicData::EffectCount));
    for (const std::vector<int>& effects : impact->EffectList)
        EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(impact->ExtraParams.empty());
}

TEST(ImpactLogicData, EffectColumnsAndNumberedParameters)
{
    DataDictionaryMgr<ImpactLogicData> mgr;
    // Effect1 and Effect3 are left out of the header. Cells are matched by column name, so "4,5|6"
    // lands in slot 2 and not in the second slot.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tMaxDist\tEffect0\tEffect2\tEffect4\tParamNum\tParam0\n"
                                        "1\t2.5\t3\t4,5|6\tx\t2\tfirst\n"));
    const ImpactLogicData* impact = mgr.GetDataById(1);
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->EffectList[0], std::vector<int>{3});
    EXPECT_TRUE(impact->EffectList[1].empty());
    // Comma and bar both separate numbers, even mixed within one cell.
    EXPECT_EQ(impact->EffectList[2], (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(impact->EffectList[4].empty());  // not a number list
    // "Param1" is not a column: its parameter is the empty string.
    EXPECT_EQ(impact->ExtraParams, (std::vector<std::string>{"first", ""}));
    EXPECT_FLOAT_EQ(impact->CalcMaxMoveDistance(), 2.5f);
}

TEST(ImpactLogicData, ParameterCountBeyondTheColumnsIsCut)
{
    LogCapture capture;
    DataDictionaryMgr<ImpactLogicData> mgr;
    // The header has three columns, so the requested 2000000000 is cut to 3 before the list is
    // built. Without the cut the row would ask for two billion strings.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tParamNum\tParam0\n1\t2000000000\tonly\n"));
    const ImpactLogicData* impact = mgr.GetDataById(1);
    ASSERT_NE(impact, nullptr);
    // A table of three columns cannot hold more than three parameters.
    EXPECT_EQ(impact->ParamNum, 3);
    // Param0 supplies "only"; Param1 and Param2 are not columns and are filled with empty strings.
    EXPECT_EQ(impact->ExtraParams, (std::vector<std::string>{"only", "", ""}));
    EXPECT_EQ(capture.CountContaining("<stream> row 1: \"ParamNum\" 2000000000"), 1u);
}

TEST(SkillLogicData, DefaultRangeAndDump)
{
    DataDictionaryMgr<SkillLogicData> mgr;
    // RangeMin is given and the maximum is not, so the 4.0 below is a default that does not follow
    // from the minimum of 1.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tDescription\tRangeMin\n1001\tSlash\t1\n"));
    const SkillLogicData* skill = mgr.GetDataById(1001);
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->SkillRangeMax, 4.0f);
    // Capturing starts after the load, so the list compared below holds nothing but the lines
    // written by Dump. The Description cell comes out there as Name, and the absent icon as an
    // empty value.
    LogCapture capture;
    skill->Dump();
    EXPECT_EQ(capture.Texts(Log_Type::LT_Debug),
              (std::vector<std::string>{"[Debug]:Id=1001", "[Debug]:Icon=", "[Debug]:Name=Slash"}));
}

TEST(SoundLogicData, SixSoundsWithEmptyGaps)
{
    DataDictionaryMgr<SoundLogicData> mgr;
    // The slots run from Sound0 to Sound5. Sound6 is therefore ignored and "g" appears nowhere,
    // while the absent Sound1, Sound3, Sound4 and Sound5 leave empty strings that keep the other
    // sounds at their own index.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tSound0\tSound2\tSound6\n3\ta\tc\tg\n"));
    const SoundLogicData* sound = mgr.GetDataById(3);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->m_SoundList, (std::vector<std::string>{"a", "", "c", "", "", ""}));
}

TEST(SkillLevelupConfig, AlwaysThirteenEntriesPerList)
{
    DataDictionaryMgr<SkillLevelupConfig> mgr;
    // Column numbers start at 1 and list indexes at 0: SkillType_1 goes to index 0 and
    // SkillType_13 to index 12. The two kinds of column are mixed in the header because position
    // there does not matter, and Level serves as the row's id.
    ASSERT_TRUE(
        mgr.CollectDataFromText("Level\tSkillType_1\tVigorType_1\tSkillType_13\tVigorType_2\n2\t10\t1\t130\t2\n"));
    const SkillLevelupConfig* level = mgr.GetDataById(2);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_TypeList.size(), 13u);
    ASSERT_EQ(level->m_VigorList.size(), 13u);
    EXPECT_EQ(level->m_TypeList[0], 10);
    EXPECT_EQ(level->m_TypeList[12], 130);
    EXPECT_EQ(level->m_TypeList[1], 0);
    EXPECT_EQ(level->m_VigorList[0], 1);
    EXPECT_EQ(level->m_VigorList[1], 2);
    EXPECT_FLOAT_EQ(level->m_Rate, 1.0f);
}

TEST(BuffConfig, EmbedsTheAttributeRecord)
{
    DataDictionaryMgr<BuffConfig> mgr;
    // AddAd is a column of the buff row itself; its cell is read into the embedded m_AttrData,
    // which is then asked for the result with a base of 100.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tAddAd\n5\t1000002000\n"));
    const BuffConfig* buff = mgr.GetDataById(5);
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->m_AttrData.GetAddAd(100.0f, 1), 20.0f);
}

TEST(SkillConfigProvider, CollectDataAndExtractDataByType)
{
    LogCapture capture;
    SkillConfigProvider provider;
    // The type is cast from 7 to get a value the provider does not handle. The call reports this
    // through an assert message and a false result, and the test carries on with the same
    // provider.
    EXPECT_FALSE(provider.CollectData(static_cast<SkillConfigType>(7), "Public/Skill/SkillData.txt", "SkillData"));
    EXPECT_EQ(capture.Texts(Log_Type::LT_Assert),
              std::vector<std::string>{"[Assert]:SkillConfigProvider.CollectData type error!"});

    // Each table holds a different id, so a lookup that went to the wrong table would find
    // nothing.
    std::istringstream skills("Id\n1\n"), impacts("Id\n2\n"), effects("Id\n3\n"), sounds("Id\n4\n");
    EXPECT_TRUE(provider.LoadSkillConfig(&skills));
    EXPECT_TRUE(provider.LoadImpactConfig(&impacts));
    EXPECT_TRUE(provider.LoadEffectConfig(&effects));
    EXPECT_TRUE(provider.LoadSoundConfig(&sounds));
    // A dynamic_cast of null gives null, so each of these checks covers both a missing row and a
    // row of the wrong type.
    EXPECT_NE(dynamic_cast<const SkillLogicData*>(provider.ExtractData(SkillConfigType::SCT_SKILL, 1)), nullptr);
    EXPECT_NE(dynamic_cast<const ImpactLogicData*>(provider.ExtractData(SkillConfigType::SCT_IMPACT, 2)), nullptr);
    EXPECT_NE(dynamic_cast<const EffectLogicData*>(provider.ExtractData(SkillConfigType::SCT_EFFECT, 3)), nullptr);
    EXPECT_NE(dynamic_cast<const SoundLogicData*>(provider.ExtractData(SkillConfigType::SCT_SOUND, 4)), nullptr);
    // Id 2 exists only among the impacts; a lookup by type does not fall back to another table.
    EXPECT_EQ(provider.ExtractData(SkillConfigType::SCT_SKILL, 2), nullptr);
    EXPECT_EQ(provider.ExtractData(static_cast<SkillConfigType>(4), 1), nullptr);
}

// ---------------------------------------------------------------- unions

SkillUnionProvider LoadUnions(const std::string& rows)
{
    // Rows must give their cells in this column order. EffectForPreN is the effect for matching
    // the first N skills of the union's list.
    std::istringstream text("UnionId\tSkillUnionList\tEffectForPre2\tEffectForPre3\tEffectForPre4\tEffectForPre5\n" +
                            rows);
    SkillUnionProvider provider;
    provider.Load(&text);
    return provider;
}

// Value form of a search result: the union's id replaces the pointer to its record, so an
// expectation can be written as {union, start, length, effect}. GoogleTest finds PrintTo by
// argument-dependent lookup and uses it in failure messages.
struct FoundUnion {
    int m_UnionId;
    int m_Index;
    int m_Length;
    int m_EffectId;
    bool operator==(const FoundUnion&) const = default;
    friend void PrintTo(const FoundUnion& f, std::ostream* os)
    {
        *os << "{union " << f.m_UnionId << " at " << f.m_Index << " x" << f.m_Length << " effect " << f.m_EffectId
            << "}";
    }
};

// Runs the search and converts its results in the order given. On the way it checks that each
// result's skill list has the stated length and equals the slice of the sequence starting at
// Index.
std::vector<FoundUnion> Find(const SkillUnionProvider& provider, const std::vector<int>& sequence)
{
    std::vector<FoundUnion> found;
    for (const SkillUnionResult& result : provider.FindSkillUnion(sequence)) {
        EXPECT_EQ(result.UnionSkillList.size(), std::size_t(result.UninSkillNum));
        EXPECT_TRUE(
            std::equal(result.UnionSkillList.begin(), result.UnionSkillList.end(), sequence.begin() + result.Index));
        found.push_back({result.UnionInfo->m_UnionId, result.Index, result.UninSkillNum, result.EffectId});
    }
    return found;
}

TEST(SkillUnionProvider, FindSkillUnionCases)
{
    // Union 2 separates its skills with a space and the others use commas; both forms must produce
    // the same kind of key. Union 1 has only three skills, so its 104 and 105 are never reached.
    const SkillUnionProvider provider = LoadUnions("1\t11,12,13\t102\t103\t104\t105\n"
                                                   "2\t12 13\t202\t0\t0\t0\n"
                                                   "3\t1,12\t302\t0\t0\t0\n"
                                                   "4\t21,22,23,24,25\t402\t403\t404\t405\n");
    struct Case {
        std::vector<int> m_Sequence;
        std::vector<FoundUnion> m_Expected;
    };
    // Results are ordered by start, then by length. In 11,12,13,9 start 0 matches 11,12 (effect
    // 102) and 11,12,13 (103), then start 1 matches 12,13 of union 2 (202). A single skill is no
    // match, and neither is a pair in reverse order.
    const std::vector<Case> cases = {
        {{11, 12, 13, 9}, {{1, 0, 2, 102}, {1, 0, 3, 103}, {2, 1, 2, 202}}},
        {{9, 11, 12}, {{1, 1, 2, 102}}},
        {{11}, {}},
        {{}, {}},
        {{12, 11}, {}},
        // Joined without a separator, (1, 12) and (11, 2) would share a key.
        {{11, 2}, {}},
        {{1, 12}, {{3, 0, 2, 302}}},
        {{21, 22, 23, 24, 25}, {{4, 0, 2, 402}, {4, 0, 3, 403}, {4, 0, 4, 404}, {4, 0, 5, 405}}},
        {{11, 12, 11, 12, 13}, {{1, 0, 2, 102}, {1, 2, 2, 102}, {1, 2, 3, 103}, {2, 3, 2, 202}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(provider, c.m_Sequence), c.m_Expected) << ::testing::PrintToString(c.m_Sequence);
}

TEST(SkillUnionProvider, RepeatedPrefixKeepsTheFirstUnion)
{
    LogCapture capture;
    const SkillUnionProvider provider = LoadUnions("1\t11,12,13\t102\t103\t0\t0\n"
                                                   "2\t11,12,14\t202\t203\t0\t0\n");
    // Only the shared key 11,12 is reported; the three-skill keys differ in their last skill, so
    // both are registered.
    EXPECT_EQ(capture.Texts(Log_Type::LT_Error), std::vector<std::string>{"[Error]:Repeat key11,12 for SkillUnion"});
    // The two-skill prefix is the first union's; the three-skill prefix of
    // the second union is its own.
    EXPECT_EQ(Find(provider, {11, 12, 14}), (std::vector<FoundUnion>{{1, 0, 2, 102}, {2, 0, 3, 203}}));
    EXPECT_EQ(Find(provider, {11, 12, 13}), (std::vector<FoundUnion>{{1, 0, 2, 102}, {1, 0, 3, 103}}));
}

TEST(SkillUnionProvider, PrefixAfterANonPositiveSkillIsNotRegistered)
{
    // The leading 0 costs the union its two-skill key only; the three-skill key is still
    // registered, with the 0 in it.
    const SkillUnionProvider provider = LoadUnions("1\t0,12,13\t102\t103\t0\t0\n");
    EXPECT_FALSE(provider.SkillUnionDic().ContainsKey(std::string("0,12")));
    EXPECT_TRUE(provider.SkillUnionDic().ContainsKey(std::string("0,12,13")));
    // The search stops at the missing two-skill prefix.
    EXPECT_TRUE(Find(provider, {0, 12, 13}).empty());
}

TEST(SkillUnionProvider, EachSkillListsItsUnionsInFileOrder)
{
    // The effects are all 0, which does not matter here: the per-skill lists are filled from the
    // skill lists alone.
    const SkillUnionProvider provider = LoadUnions("1\t11,12,11\t0\t0\t0\t0\n2\t12,13\t0\t0\t0\t0\n");
    const std::vector<const SkillUnion*>* eleven = provider.EachSkillUnionDic().Find(11);
    const std::vector<const SkillUnion*>* twelve = provider.EachSkillUnionDic().Find(12);
    ASSERT_NE(eleven, nullptr);
    ASSERT_NE(twelve, nullptr);
    ASSERT_EQ(eleven->size(), 2u);  // listed twice by union 1
    EXPECT_EQ((*eleven)[0]->m_UnionId, 1);
    ASSERT_EQ(twelve->size(), 2u);
    EXPECT_EQ((*twelve)[0]->m_UnionId, 1);
    EXPECT_EQ((*twelve)[1]->m_UnionId, 2);
}

TEST(SkillUnionProvider, UnionOfMoreThanFiveSkillsIsRefused)
{
    LogCapture capture;
    // Effect columns end at EffectForPre5, so six skills are one too many. Only that row is
    // dropped, and loading continues with union 2.
    const SkillUnionProvider provider = LoadUnions("1\t1,2,3,4,5,6\t102\t103\t104\t105\n2\t7,8\t802\t0\t0\t0\n");
    EXPECT_EQ(provider.GetDataById(1), nullptr);
    EXPECT_NE(provider.GetDataById(2), nullptr);
    EXPECT_EQ(capture.CountContaining("<stream> row 1: skill union 1 lists 6 skills"), 1u);
    EXPECT_EQ(capture.Texts(Log_Type::LT_Assert).size(), 1u);
    // None of the refused union's shorter prefixes, such as 1,2, may stay behind in the index.
    EXPECT_TRUE(Find(provider, {1, 2, 3, 4, 5, 6}).empty());
}

TEST(SkillUnionProvider, RepeatedIdStillIndexesTheRowsHeld)
{
    std::istringstream text("UnionId\tSkillUnionList\tEffectForPre2\n1\t11,12\t102\n1\t21,22\t202\n3\t31,32\t302\n");
    SkillUnionProvider provider;
    // Load throws at the second row with id 1, so the row with id 3 is never held. The index is
    // still built for the one row read before that, which keeps search and lookup in agreement.
    EXPECT_THROW(provider.Load(&text), DataTableError);
    EXPECT_EQ(provider.GetCount(), 1);
    EXPECT_EQ(Find(provider, {11, 12}), (std::vector<FoundUnion>{{1, 0, 2, 102}}));
    EXPECT_TRUE(Find(provider, {31, 32}).empty());
}

// ---------------------------------------------------------------- variants

TEST(SkillDslConfigProvider, VariantKeysKeepTheFirstFile)
{
    LogCapture capture;
    std::istringstream text("Id\tSkillId\tEffectBySkillEvolution\tEffectByXSoul\tEffectBySkillUnion\tDslDataFile\n"
                            "1\t1001\t0\tFalse\tFalse\ta.dsl\n"
                            "2\t1001\t0\tFalse\tTrue\tb.dsl\n"
                            "3\t1001\t0\tFalse\tFalse\tc.dsl\n"
                            "4\t1\t12\tFalse\tFalse\td.dsl\n"
                            "5\t11\t2\tFalse\tFalse\te.dsl\n");
    SkillDslConfigProvider provider;
    provider.Load(&text);
    // All five rows stay in the table, but row 3 has the same variant key as row 1, so the variant
    // dictionary has four entries and a.dsl wins over c.dsl.
    EXPECT_EQ(provider.GetCount(), 5);
    const auto& variants = provider.SkillDslConfigDic();
    EXPECT_EQ(variants.Count(), 4);
    EXPECT_EQ(variants.Get(SkillDslConfigProvider::MakeKey(1001, 0, false, false)), "a.dsl");
    // The third argument of MakeKey matches the EffectBySkillUnion cell, although EffectByXSoul
    // comes first in the header. Swapping the two flags would miss this entry.
    EXPECT_EQ(variants.Get(SkillDslConfigProvider::MakeKey(1001, 0, true, false)), "b.dsl");
    // Skill 1 at evolution 12 and skill 11 at evolution 2 are different variants.
    EXPECT_EQ(variants.Get(SkillDslConfigProvider::MakeKey(1, 12, false, false)), "d.dsl");
    EXPECT_EQ(variants.Get(SkillDslConfigProvider::MakeKey(11, 2, false, false)), "e.dsl");
    EXPECT_EQ(capture.Texts(Log_Type::LT_Error),
              std::vector<std::string>{"[Error]:Repeat key1001_0_False_False for SkillDslConfig"});
}

TEST(SkillDslConfigProvider, RepeatedIdStillIndexesTheRowsHeld)
{
    // The evolution and flag columns are absent and count as 0 and false, which is why the key
    // below is built from those values.
    std::istringstream text("Id\tSkillId\tDslDataFile\n1\t1001\ta.dsl\n1\t1002\tb.dsl\n3\t1003\tc.dsl\n");
    SkillDslConfigProvider provider;
    EXPECT_THROW(provider.Load(&text), DataTableError);
    EXPECT_EQ(provider.GetCount(), 1);
    const auto& variants = provider.SkillDslConfigDic();
    EXPECT_EQ(variants.Count(), 1);
    EXPECT_EQ(variants.Get(SkillDslConfigProvider::MakeKey(1001, 0, false, false)), "a.dsl");
}

}  // namespace
