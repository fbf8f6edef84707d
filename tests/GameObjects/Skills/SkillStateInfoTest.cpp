/*
 * Checks the skills, impacts and summons that one SkillStateInfo holds, and the timing rules of a
 * single SkillInfo. The state takes ownership of added skills and impacts and hands back plain
 * pointers; one skill at a time is current, and it outlives its removal from the list. An impact
 * that leaves the list goes to a store kept per thread, from which NewImpact hands it out again as
 * new. While an ImpactWalk is open, that step waits until the last walk closes. Because tests on
 * one thread share the store, those that count it empty it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/SkillStateInfo.h"

namespace {

// Skill rows: 10 locks input for 0.5 s and accepts the next input for 0.8 s.
class SkillRows : public ::testing::Test {
protected:
    SkillRows()
    {
        std::istringstream rows("Id\tLockInputTime\tNextInputTime\n10\t0.5\t0.8\n11\t0\t0\n");
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(SkillConfigProvider::Instance().LoadSkillConfig(&rows));
    }

    // As a member it is in place before the constructor body loads the rows.
    FreshDataTables m_Tables;
};

// The row is only pointed to and must outlive the impact. Fields not named here keep the values of
// a new record.
std::unique_ptr<ImpactInfo> MakeImpact(int id, int type, bool activated = false, const ImpactLogicData* row = nullptr)
{
    auto impact = std::make_unique<ImpactInfo>();
    impact->m_ImpactId = id;
    impact->m_ImpactType = type;
    impact->m_IsActivated = activated;
    impact->ConfigData = row;
    return impact;
}

// Gives the ids in list order, so one comparison checks both which impacts are held and where they
// stand.
std::vector<int> ImpactIds(const SkillStateInfo& state)
{
    std::vector<int> ids;
    for (const auto& impact : state.GetAllImpact())
        ids.push_back(impact->m_ImpactId);
    return ids;
}

TEST_F(SkillRows, ASkillTakesItsRowOrStaysWithout)
{
    SkillInfo withRow(10, 3);
    ASSERT_NE(withRow.ConfigData, nullptr);
    EXPECT_EQ(withRow.Category, SkillCategory::kSkillA);
    EXPECT_FLOAT_EQ(withRow.lockInputTime, 0.5f);
    EXPECT_EQ(withRow.SkillLevel, 3);

    // No row has id 99. The skill is still usable, with no category and no lock time.
    SkillInfo without(99, 1);
    EXPECT_EQ(without.ConfigData, nullptr);
    EXPECT_EQ(without.Category, SkillCategory::kNone);
    EXPECT_EQ(without.lockInputTime, 0);
    EXPECT_FALSE(without.IsInInputTime(0));  // answered, not read through a null row
    // Starting it does not change that: without a row there is no input window, not even at the
    // moment of the start.
    without.SetSkillStart(4);
    EXPECT_FALSE(without.IsInInputTime(4));
}

TEST(SkillInfoTest, NewSkillDefaults)
{
    const SkillInfo skill(7, 2);
    EXPECT_FALSE(skill.IsSkillActivated);
    EXPECT_FALSE(skill.IsItemSkill || skill.IsMarkToRemove || skill.IsForbidNextSkill || skill.IsInterrupted);
    EXPECT_EQ(skill.attackType, 1);
    EXPECT_EQ(skill.loopIndex, 0);
    EXPECT_EQ(skill.CastTime, 0);
    EXPECT_EQ(skill.CDEndTime(), 0);
    EXPECT_TRUE(skill.BreakSections.empty());
    EXPECT_TRUE(skill.CategoryLockinputTime().empty());
    // Every preset slot starts unassigned, in both its position and its sub-position.
    for (int i = 0; i < PresetInfo::PresetNum; ++i) {
        EXPECT_EQ(skill.Postions.Presets[static_cast<std::size_t>(i)], SlotPosition::SP_None);
        EXPECT_EQ(skill.Postions.SubPos[static_cast<std::size_t>(i)], 0);
    }
}

TEST_F(SkillRows, StartOpensTheInputWindows)
{
    SkillInfo skill(10, 1);
    EXPECT_TRUE(skill.IsSuitStartTime(-1000));  // no lower bound before any start
    EXPECT_TRUE(skill.IsSuitStartTime(1e9f));

    // Left over from an earlier cast; the start has to clear it.
    skill.IsInterrupted = true;
    skill.SetSkillStart(10);
    EXPECT_TRUE(skill.IsSkillActivated);
    EXPECT_FALSE(skill.IsInterrupted);
    // The start at 10 plus the row's lock of 0.5 gives 10.5, the first moment at which the next
    // start is accepted.
    EXPECT_FLOAT_EQ(skill.nextInputTime, 10.5f);
    EXPECT_FALSE(skill.IsSuitStartTime(10.4f));
    EXPECT_TRUE(skill.IsSuitStartTime(10.5f));

    // Set after the start and still counted, so the end of the window is worked out when asked. It
    // lies at 11.05, between the two times tried.
    skill.CastTime = 0.25f;
    EXPECT_TRUE(skill.IsInInputTime(11.0f));  // 10 + 0.25 + 0.8
    EXPECT_FALSE(skill.IsInInputTime(11.1f));
}

TEST_F(SkillRows, ResetClearsOneCastButKeepsStartCoolDownAndLoop)
{
    SkillInfo skill(10, 1);
    skill.SetSkillStart(3);
    skill.CastTime = 1;
    skill.IsItemSkill = skill.IsMarkToRemove = skill.IsForbidNextSkill = skill.IsInterrupted = true;
    skill.AddBreakSection(1, 0, 100, false, "m");
    skill.AddLockInputTime(2, 0.5f);
    skill.SetCDEndTime(9);
    skill.inLoopSkill = true;
    skill.loopIndex = 2;
    skill.curLoopTime = 40;

    // Reset clears what belongs to one cast. SetCurSkillInfo resets the skill it selects, so a
    // cool-down cleared here would vanish as soon as the skill was chosen again.
    skill.Reset();
    EXPECT_FALSE(skill.IsSkillActivated || skill.IsItemSkill || skill.IsMarkToRemove || skill.IsForbidNextSkill ||
                 skill.IsInterrupted);
    EXPECT_EQ(skill.CastTime, 0);
    EXPECT_EQ(skill.nextInputTime, 0);
    EXPECT_TRUE(skill.BreakSections.empty());
    EXPECT_TRUE(skill.CategoryLockinputTime().empty());
    EXPECT_EQ(skill.StartTime, 3);
    EXPECT_EQ(skill.CDEndTime(), 9);
    EXPECT_TRUE(skill.inLoopSkill);
    EXPECT_EQ(skill.loopIndex, 2);

    // Reset leaves the loop running, so ending it takes this separate call.
    skill.StopLoopSKill();
    EXPECT_FALSE(skill.inLoopSkill);
    EXPECT_EQ(skill.loopIndex, 0);
    EXPECT_EQ(skill.curLoopTime, 0);
}

TEST(SkillInfoTest, CoolDownEndsOnlyWhereSetAndRefreshClearsIt)
{
    SkillInfo skill(7, 1);
    EXPECT_FALSE(skill.IsInCd(0));
    // BeginCD alone puts no cool-down in force; that takes an end time.
    skill.BeginCD();
    EXPECT_FALSE(skill.IsInCd(0));
    skill.SetCDEndTime(5);
    EXPECT_TRUE(skill.IsInCd(4.9f));
    // The end itself is already outside the cool-down: 4.9 is in, 5 is out.
    EXPECT_FALSE(skill.IsInCd(5));
    skill.Refresh();
    EXPECT_EQ(skill.CDEndTime(), 0);
    EXPECT_FALSE(skill.IsInCd(4.9f));
}

TEST(SkillInfoTest, LockInputTimeOfACategoryIsReplaced)
{
    SkillInfo skill(7, 1);
    skill.AddLockInputTime(3, 0.2f);
    skill.AddLockInputTime(4, 0.4f);
    // Category 3 is set twice and keeps only the later 0.6, while category 4 is untouched.
    skill.AddLockInputTime(3, 0.6f);
    EXPECT_EQ(skill.CategoryLockinputTime(), (std::map<int, float>{{3, 0.6f}, {4, 0.4f}}));
}

TEST(SkillInfoTest, AnIdleSkillAlwaysBreaksAndAStartedOneNeedsASection)
{
    SkillInfo skill(7, 1);
    bool interrupt = true;
    std::string message = "stale";
    // A skill that was not started can be broken without any section. Both output arguments are
    // overwritten, so stale values from a caller do not leak through.
    EXPECT_TRUE(skill.CanBreak(1, 0, interrupt, message));
    EXPECT_FALSE(interrupt);
    EXPECT_EQ(message, "");

    skill.SetSkillStart(2);
    interrupt = true;
    message = "stale";
    // The answer is now no, since no section was added, but the outputs are cleared all the same.
    EXPECT_FALSE(skill.CanBreak(1, 2100, interrupt, message));
    EXPECT_FALSE(interrupt);
    EXPECT_EQ(message, "");
}

TEST(SkillInfoTest, BreakWindowsIncludeBothEndsAndTheFirstMatchWins)
{
    SkillInfo skill(7, 1);
    // The start is given in seconds, while sections count milliseconds from it and CanBreak takes
    // milliseconds on the clock. The first section, 100 to 300, therefore covers 2100 to 2300.
    skill.SetSkillStart(2);  // 2000 ms on the local clock
    skill.AddBreakSection(1, 100, 300, true, "first");
    skill.AddBreakSection(1, 250, 400, false, "second");
    skill.AddBreakSection(2, 0, 1000, false, "other type");

    struct Case {
        int type;
        long long time;
        bool breaks;
        bool interrupt;
        const char* message;
    };
    // The two sections of type 1 overlap from 2250 to 2300. At 2300 both match and the one added
    // first answers; at 2301 only the second is left, until 2400. Type 3 has no section and never
    // breaks.
    const Case cases[] = {
        {1, 2099, false, false, ""},          {1, 2100, true, true, "first"},   {1, 2300, true, true, "first"},
        {1, 2301, true, false, "second"},     {1, 2400, true, false, "second"}, {1, 2401, false, false, ""},
        {2, 2000, true, false, "other type"}, {3, 2200, false, false, ""},
    };
    for (const Case& c : cases) {
        bool interrupt = false;
        std::string message;
        EXPECT_EQ(skill.CanBreak(c.type, c.time, interrupt, message), c.breaks) << c.type << " at " << c.time;
        EXPECT_EQ(interrupt, c.interrupt) << c.type << " at " << c.time;
        EXPECT_EQ(message, c.message) << c.type << " at " << c.time;
    }

    // Both sections of type 1 go at once. Time 2200 matched the first of them before, and type 2
    // still breaks there.
    skill.RemoveBreakSectionByType(1);
    bool interrupt = false;
    std::string message;
    EXPECT_FALSE(skill.CanBreak(1, 2200, interrupt, message));
    EXPECT_TRUE(skill.CanBreak(2, 2200, interrupt, message));
}

TEST(SkillStateInfoTest, NewStateDefaults)
{
    SkillStateInfo state;
    EXPECT_TRUE(state.GetAllSkill().empty());
    EXPECT_TRUE(state.GetAllImpact().empty());
    EXPECT_TRUE(state.GetSummonObject().empty());
    EXPECT_EQ(state.GetCurSkillInfo(), nullptr);
    // With no current skill the answer is false, so callers need not check for one first.
    EXPECT_FALSE(state.IsSkillActivated());
    EXPECT_FALSE(state.BuffChanged());
    EXPECT_FLOAT_EQ(state.CrossToStandTime(), 0.5f);
    EXPECT_FLOAT_EQ(state.CrossToRunTime(), 0.3f);
    EXPECT_EQ(state.GetSkillAppendScore(), 0);
}

TEST(SkillStateInfoTest, SkillsKeepTheirOrderAndDuplicatesAreFoundFirstFirst)
{
    SkillStateInfo state;
    SkillInfo* a = state.AddSkill(std::make_unique<SkillInfo>(5, 1));
    SkillInfo* b = state.AddSkill(std::make_unique<SkillInfo>(6, 1));
    // Skills may share an id, unlike impacts, where a second record with the same id replaces the
    // first.
    SkillInfo* a2 = state.AddSkill(std::make_unique<SkillInfo>(5, 2));
    // Null is passed back and not listed, which the size of 3 below confirms.
    EXPECT_EQ(state.AddSkill(nullptr), nullptr);
    ASSERT_EQ(state.GetAllSkill().size(), 3u);
    EXPECT_EQ(state.GetSkillInfoById(5), a);
    EXPECT_EQ(state.GetSkillInfoById(7), nullptr);
    EXPECT_EQ(state.GetSkillInfoByIndex(1), b);
    EXPECT_EQ(state.GetSkillInfoByIndex(2), a2);
    // An index outside the list, on either side, gives null.
    EXPECT_EQ(state.GetSkillInfoByIndex(3), nullptr);
    EXPECT_EQ(state.GetSkillInfoByIndex(-1), nullptr);

    // Removes only the first skill with id 5. The list is then 6, 5, so the second one is found by
    // id and the skill with id 6 moves up to index 0.
    state.RemoveSkill(5);
    EXPECT_EQ(state.GetSkillInfoById(5), a2);
    EXPECT_EQ(state.GetSkillInfoByIndex(0), b);
    state.RemoveSkill(42);
    EXPECT_EQ(state.GetAllSkill().size(), 2u);
}

TEST(SkillStateInfoTest, SetCurrentSkillResetsTheFoundOneAndKeepsTheOldOnAnUnknownId)
{
    SkillStateInfo state;
    SkillInfo* a = state.AddSkill(std::make_unique<SkillInfo>(5, 1));
    SkillInfo* b = state.AddSkill(std::make_unique<SkillInfo>(6, 1));
    // A leftover that shows whether selecting the skill resets it.
    b->CastTime = 2;

    state.SetCurSkillInfo(6);
    EXPECT_EQ(state.GetCurSkillInfo(), b);
    EXPECT_EQ(b->CastTime, 0);
    // Selecting is not starting: the state counts as activated only after SetSkillStart on the
    // current skill.
    EXPECT_FALSE(state.IsSkillActivated());
    b->SetSkillStart(1);
    b->CastTime = 3;
    EXPECT_TRUE(state.IsSkillActivated());

    // An unknown id must leave the running cast alone, neither deselecting it nor resetting its
    // cast time of 3.
    state.SetCurSkillInfo(99);
    EXPECT_EQ(state.GetCurSkillInfo(), b);
    EXPECT_TRUE(b->IsSkillActivated);  // not reset
    EXPECT_EQ(b->CastTime, 3);

    state.SetCurSkillInfo(5);
    EXPECT_EQ(state.GetCurSkillInfo(), a);
}

TEST(SkillStateInfoTest, RemovingTheCurrentSkillsRecordLeavesItCurrent)
{
    SkillStateInfo state;
    state.AddSkill(std::make_unique<SkillInfo>(5, 1));
    SkillInfo* b = state.AddSkill(std::make_unique<SkillInfo>(6, 1));

    state.SetCurSkillInfo(6);
    b->SetSkillStart(1);
    state.RemoveSkill(5);
    EXPECT_EQ(state.GetCurSkillInfo(), b);  // another record went
    // The record leaves the list, but the state keeps it alive as the current skill, so b may
    // still be read. The test stops using b once another skill is selected.
    state.RemoveSkill(6);
    EXPECT_EQ(state.GetSkillInfoById(6), nullptr);
    ASSERT_EQ(state.GetCurSkillInfo(), b);  // still the cast going on
    EXPECT_EQ(b->SkillId, 6);
    EXPECT_TRUE(state.IsSkillActivated());

    SkillInfo* c = state.AddSkill(std::make_unique<SkillInfo>(7, 1));
    state.SetCurSkillInfo(7);
    EXPECT_EQ(state.GetCurSkillInfo(), c);
    c->SetSkillStart(2);
    // A second skill, so that the list holds both the current one and another when everything is
    // removed.
    state.AddSkill(std::make_unique<SkillInfo>(8, 1));
    // The same rule as for a single removal: the list is emptied and the cast in progress stays.
    state.RemoveAllSkill();
    EXPECT_TRUE(state.GetAllSkill().empty());
    ASSERT_EQ(state.GetCurSkillInfo(), c);
    EXPECT_EQ(c->SkillId, 7);
    EXPECT_TRUE(state.IsSkillActivated());

    state.SetCurSkillInfo(7);  // no longer listed: nothing changes
    EXPECT_EQ(state.GetCurSkillInfo(), c);
    // Unlike the removals, Reset also lets go of the current skill, so c is not read after this.
    state.Reset();
    EXPECT_EQ(state.GetCurSkillInfo(), nullptr);
    EXPECT_FALSE(state.IsSkillActivated());
}

TEST(SkillStateInfoTest, ResetEmptiesEverythingAndClearsTheBuffFlag)
{
    SkillStateInfo state;
    state.AddSkill(std::make_unique<SkillInfo>(5, 1));
    state.SetCurSkillInfo(5);
    state.AddImpact(MakeImpact(1, SkillStateInfo::c_BuffImpactType));
    state.AddSummonObject(reinterpret_cast<NpcInfo*>(&state));  // never dereferenced
    // The cross time is a setting and not part of what Reset empties, so 0.9 must survive.
    state.SetCrossToRunTime(0.9f);
    ASSERT_TRUE(state.BuffChanged());

    state.Reset();
    EXPECT_TRUE(state.GetAllSkill().empty());
    EXPECT_TRUE(state.GetAllImpact().empty());
    EXPECT_TRUE(state.GetSummonObject().empty());
    EXPECT_EQ(state.GetCurSkillInfo(), nullptr);
    // Reset leaves the flag down although a buff was dropped, whereas RemoveAllImpact raises it.
    EXPECT_FALSE(state.BuffChanged());
    EXPECT_FLOAT_EQ(state.CrossToRunTime(), 0.9f);
}

TEST(SkillStateInfoTest, AddingAnImpactReplacesItsIdAndMovesItLast)
{
    SkillStateInfo state;
    state.AddImpact(MakeImpact(5, 2));
    EXPECT_FALSE(state.BuffChanged());
    state.AddImpact(MakeImpact(6, SkillStateInfo::c_BuffImpactType));
    EXPECT_TRUE(state.BuffChanged());
    // The flag stays up until someone lowers it, so it is cleared here to see what the next add
    // does.
    state.SetBuffChanged(false);

    // The old record with id 5 leaves its place at the front and the new one goes to the end,
    // giving 6, 5.
    ImpactInfo* replaced = state.AddImpact(MakeImpact(5, 2));
    EXPECT_EQ(ImpactIds(state), (std::vector<int>{6, 5}));
    EXPECT_EQ(state.GetImpactInfoById(5), replaced);
    EXPECT_FALSE(state.BuffChanged());

    state.AddImpact(MakeImpact(6, 2));  // a buff replaced by a non-buff
    EXPECT_EQ(ImpactIds(state), (std::vector<int>{5, 6}));
    // The flag follows the type of the record that comes in: replacing a buff with a plain impact
    // does not raise it.
    EXPECT_FALSE(state.BuffChanged());

    state.AddImpact(MakeImpact(5, SkillStateInfo::c_BuffImpactType));
    EXPECT_EQ(ImpactIds(state), (std::vector<int>{6, 5}));
    EXPECT_TRUE(state.BuffChanged());
    // Null is passed back and changes nothing in the list.
    EXPECT_EQ(state.AddImpact(nullptr), nullptr);
    EXPECT_EQ(state.GetAllImpact().size(), 2u);
}

TEST(SkillStateInfoTest, RemovingImpactsFlagsBuffs)
{
    SkillStateInfo state;
    state.AddImpact(MakeImpact(5, 2));
    state.AddImpact(MakeImpact(6, SkillStateInfo::c_BuffImpactType));
    state.SetBuffChanged(false);

    // An unknown id and an impact that is not a buff both leave the flag down; only taking out the
    // buff with id 6 raises it.
    state.RemoveImpact(42);
    EXPECT_FALSE(state.BuffChanged());
    state.RemoveImpact(5);
    EXPECT_FALSE(state.BuffChanged());
    EXPECT_EQ(state.GetImpactInfoById(5), nullptr);
    state.RemoveImpact(6);
    EXPECT_TRUE(state.BuffChanged());
    EXPECT_TRUE(state.GetAllImpact().empty());

    state.SetBuffChanged(false);
    state.RemoveAllImpact();  // even an empty list flags
    EXPECT_TRUE(state.BuffChanged());
}

// An impact counts as active when it is activated and not of the uncounted type. To count as a
// debuff it also needs a row that says so, which is why a missing row gives active but not debuff.
TEST(SkillStateInfoTest, ActivityIgnoresUncountedImpactsAndDebuffsNeedTheirRow)
{
    ImpactLogicData debuff;
    debuff.IsDebuff = true;
    ImpactLogicData plain;
    plain.IsDebuff = false;
    const int uncounted = SkillStateInfo::c_UncountedImpactType;
    struct Case {
        const char* name;
        int type;
        bool activated;
        const ImpactLogicData* row;
        bool active;
        bool debuffActive;
    };
    const Case cases[] = {
        {"inactive debuff", 2, false, &debuff, false, false},
        {"active debuff", 2, true, &debuff, true, true},
        {"active plain", 1, true, &plain, true, false},
        {"active without row", 2, true, nullptr, true, false},
        {"uncounted debuff", uncounted, true, &debuff, false, false},
    };
    for (const Case& c : cases) {
        SkillStateInfo state;
        state.AddImpact(MakeImpact(1, c.type, c.activated, c.row));
        EXPECT_EQ(state.IsImpactActive(), c.active) << c.name;
        EXPECT_EQ(state.IsDebuffActive(), c.debuffActive) << c.name;
    }

    // The cases above hold one impact each. Here the only one that counts comes last, so the
    // search has to go past an uncounted and an inactive one.
    SkillStateInfo state;
    state.AddImpact(MakeImpact(1, uncounted, true, &debuff));
    state.AddImpact(MakeImpact(2, 2, false, &debuff));
    state.AddImpact(MakeImpact(3, 2, true, &debuff));
    EXPECT_TRUE(state.IsDebuffActive());
    // The two left behind are one uncounted and one not activated, so nothing is active any more.
    state.RemoveImpact(3);
    EXPECT_FALSE(state.IsImpactActive());
}

TEST(SkillStateInfoTest, SummonsAreListedUntilRecycled)
{
    // The state only points to its summons and does not own them. Declared first, they outlive the
    // state.
    NpcInfo a(30001), b(30002);
    NpcInfo* first = &a;
    NpcInfo* second = &b;
    SkillStateInfo state;
    state.AddSummonObject(first);
    state.AddSummonObject(second);
    state.RecyleSummonObject(first);
    EXPECT_EQ(state.GetSummonObject(), std::vector<NpcInfo*>{second});
    // Recycling a summon that is no longer listed changes nothing.
    state.RecyleSummonObject(first);
    EXPECT_EQ(state.GetSummonObject().size(), 1u);
}

}

namespace {

// Code that goes through the impacts may replace or remove the very record it is looking at. An
// open walk keeps such records readable, and with nested walks the outermost decides.
TEST(SkillStateInfoImpactWalk, ReplacedAndRemovedImpactsLiveUntilTheLastWalkCloses)
{
    SkillStateInfo state;
    ImpactInfo* first = state.AddImpact(MakeImpact(7, 1, true));
    ImpactInfo* other = state.AddImpact(MakeImpact(8, 1, true));
    {
        const SkillStateInfo::ImpactWalk outer(state);
        {
            const SkillStateInfo::ImpactWalk inner(state);
            // Replaces the record with id 7, so first leaves the list while both walks are open.
            ImpactInfo* second = state.AddImpact(MakeImpact(7, 1, true));
            state.RemoveImpact(other);
            EXPECT_EQ(state.GetImpactInfoById(7), second);
            // Compares records and not ids: id 7 is still listed, but as another record. Code in a
            // walk can tell this way whether its record still belongs to the list.
            EXPECT_FALSE(state.HoldsImpact(first));
            EXPECT_FALSE(state.HoldsImpact(other));
        }
        // Still readable: the outer walk is open.
        EXPECT_EQ(first->m_ImpactId, 7);
        EXPECT_EQ(other->m_ImpactId, 8);
    }
    // With the outer walk closed, first and other are not read any more; only the replacement is
    // listed.
    EXPECT_EQ(ImpactIds(state), std::vector<int>{7});
    // Removing a record the list no longer holds changes nothing.
    state.RemoveImpact(static_cast<const ImpactInfo*>(nullptr));
    EXPECT_EQ(ImpactIds(state), std::vector<int>{7});
}

// The records this thread keeps, taken out and held, so that a test starts
// with none kept whatever ran before it on the thread.
std::vector<std::unique_ptr<ImpactInfo>> TakeKeptImpacts()
{
    std::vector<std::unique_ptr<ImpactInfo>> held;
    // Each call takes one kept record out. The count is checked first, so the loop ends before
    // NewImpact would have to make a new record.
    while (SkillStateInfo::KeptImpactCount() > 0)
        held.push_back(SkillStateInfo::NewImpact());
    return held;
}

// A record with every field away from a new record's.
std::unique_ptr<ImpactInfo> MakeUsedImpact(int id, const ImpactLogicData* row)
{
    // Together with the fields below, the type, the activation and the row set here cover what
    // ExpectAsNew compares. A field added to ImpactInfo belongs in both functions, or a leftover
    // in it would go unseen.
    auto impact = MakeImpact(id, 2, true, row);
    impact->m_SkillId = 30;
    impact->m_StartTime = 1234;
    impact->m_ImpactDuration = 500;
    impact->m_BuffDataId = 6;
    impact->m_ImpactSenderId = 41;
    impact->m_factor = 2.5f;
    impact->m_HasEffectApplyed = true;
    impact->m_IsItemImpact = true;
    impact->m_IsMarkToRemove = true;
    impact->m_IsGfxControl = true;
    impact->m_DynamicAttributes.ADefence = 9;
    impact->m_ImpactParams = {"a", "b"};
    impact->LogicDatas.AddData(std::make_shared<int>(5));
    return impact;
}

void ExpectAsNew(const ImpactInfo& impact)
{
    // Compares with a freshly built record and not with literals, so a changed default needs no
    // change here.
    const ImpactInfo fresh;
    EXPECT_EQ(impact.m_ImpactId, fresh.m_ImpactId);
    EXPECT_EQ(impact.m_ImpactType, fresh.m_ImpactType);
    EXPECT_EQ(impact.m_SkillId, fresh.m_SkillId);
    EXPECT_EQ(impact.m_StartTime, fresh.m_StartTime);
    EXPECT_EQ(impact.m_ImpactDuration, fresh.m_ImpactDuration);
    EXPECT_EQ(impact.m_BuffDataId, fresh.m_BuffDataId);
    EXPECT_EQ(impact.m_ImpactSenderId, fresh.m_ImpactSenderId);
    EXPECT_EQ(impact.m_IsActivated, fresh.m_IsActivated);
    EXPECT_EQ(impact.m_factor, fresh.m_factor);
    EXPECT_EQ(impact.m_HasEffectApplyed, fresh.m_HasEffectApplyed);
    EXPECT_EQ(impact.m_IsItemImpact, fresh.m_IsItemImpact);
    EXPECT_EQ(impact.m_IsMarkToRemove, fresh.m_IsMarkToRemove);
    EXPECT_EQ(impact.m_IsGfxControl, fresh.m_IsGfxControl);
    EXPECT_EQ(impact.m_DynamicAttributes.ADefence, fresh.m_DynamicAttributes.ADefence);
    EXPECT_TRUE(impact.m_ImpactParams.empty());
    EXPECT_EQ(impact.LogicDatas.Count(), 0);
    EXPECT_EQ(impact.LogicDatas.GetData<int>(), nullptr);
    EXPECT_EQ(impact.ConfigData, fresh.ConfigData);
}

// Every way a record leaves the list, with no walk open: the record is kept,
// comes back from the next NewImpact as a new record, and only once.
TEST(SkillStateInfoKeptImpacts, ARecordLetGoComesBackEmptiedAndOnlyOnce)
{
    // Declared outside the loop so that it outlives the records pointing to it.
    const ImpactLogicData row;
    struct Case {
        const char* Name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*LetGo)(SkillStateInfo& state, ImpactInfo* impact);
    };
    const Case cases[] = {
        {"removed by id", [](SkillStateInfo& state, ImpactInfo*) { state.RemoveImpact(7); }},
        {"removed by record", [](SkillStateInfo& state, ImpactInfo* impact) { state.RemoveImpact(impact); }},
        {"replaced", [](SkillStateInfo& state, ImpactInfo*) { state.AddImpact(MakeImpact(7, 1)); }},
        {"all removed", [](SkillStateInfo& state, ImpactInfo*) { state.RemoveAllImpact(); }},
        {"state reset", [](SkillStateInfo& state, ImpactInfo*) { state.Reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Taken anew for each case, so that nothing kept by the one before spoils the counts.
        const auto held = TakeKeptImpacts();
        SkillStateInfo state;
        ImpactInfo* used = state.AddImpact(MakeUsedImpact(7, &row));
        // Building and adding a record leaves the store empty, so the count of 1 after the next
        // step comes from letting go alone.
        ASSERT_EQ(SkillStateInfo::KeptImpactCount(), 0u);
        c.LetGo(state, used);
        ASSERT_EQ(SkillStateInfo::KeptImpactCount(), 1u);
        std::unique_ptr<ImpactInfo> again = SkillStateInfo::NewImpact();
        // The same object comes back, at the same address, but with nothing left of its earlier
        // use.
        EXPECT_EQ(again.get(), used);
        ExpectAsNew(*again);
        // The store is empty again, so this has to be another record. Since again still holds the
        // first, the two addresses cannot coincide by chance.
        std::unique_ptr<ImpactInfo> next = SkillStateInfo::NewImpact();
        EXPECT_NE(next.get(), used);
        ExpectAsNew(*next);
    }
}

TEST(SkillStateInfoKeptImpacts, ARecordLetGoDuringAWalkIsNotHandedOutUntilTheLastWalkCloses)
{
    const auto held = TakeKeptImpacts();
    SkillStateInfo state;
    ImpactInfo* first = state.AddImpact(MakeImpact(7, 1, true));
    ImpactInfo* other = state.AddImpact(MakeImpact(8, 1, true));
    // Holds on to the records made during the walks, so their addresses stay taken until they are
    // compared.
    std::vector<std::unique_ptr<ImpactInfo>> during;
    {
        const SkillStateInfo::ImpactWalk outer(state);
        {
            const SkillStateInfo::ImpactWalk inner(state);
            state.AddImpact(MakeImpact(7, 1, true));
            state.RemoveImpact(other);
            // Two records have left the list by now, but handing one out would empty it under the
            // walk.
            during.push_back(SkillStateInfo::NewImpact());
        }
        // Closing the inner walk is not enough while the outer one is open.
        during.push_back(SkillStateInfo::NewImpact());
        // Records waiting for a walk to close are not counted as kept.
        EXPECT_EQ(SkillStateInfo::KeptImpactCount(), 0u);
        // Still as the walk left them.
        EXPECT_EQ(first->m_ImpactId, 7);
        EXPECT_EQ(other->m_ImpactId, 8);
    }
    for (const auto& impact : during) {
        EXPECT_NE(impact.get(), first);
        EXPECT_NE(impact.get(), other);
    }
    // Both arrive in the store when the outer walk closes.
    ASSERT_EQ(SkillStateInfo::KeptImpactCount(), 2u);
    std::unique_ptr<ImpactInfo> a = SkillStateInfo::NewImpact();
    std::unique_ptr<ImpactInfo> b = SkillStateInfo::NewImpact();
    EXPECT_NE(a.get(), b.get());
    // Which of the two comes back first is left open; what matters is that each comes back once.
    EXPECT_TRUE((a.get() == first && b.get() == other) || (a.get() == other && b.get() == first));
    EXPECT_EQ(SkillStateInfo::KeptImpactCount(), 0u);
}

TEST(SkillStateInfoKeptImpacts, AThreadKeepsAtMostItsLimit)
{
    const auto held = TakeKeptImpacts();
    {
        SkillStateInfo state;
        // The ids all differ, so no add replaces another and exactly three records more than the
        // limit are let go at once.
        for (int id = 0; id < int(SkillStateInfo::c_KeptImpactLimit) + 3; ++id)
            state.AddImpact(MakeImpact(id, 1));
        state.RemoveAllImpact();
    }
    // Counted after the state is gone, so its destruction cannot push the store past the limit
    // either.
    EXPECT_EQ(SkillStateInfo::KeptImpactCount(), SkillStateInfo::c_KeptImpactLimit);
    // Draining shows that the store really hands out as many records as it counts, and leaves it
    // empty.
    const auto drained = TakeKeptImpacts();
    EXPECT_EQ(drained.size(), SkillStateInfo::c_KeptImpactLimit);
}

}
