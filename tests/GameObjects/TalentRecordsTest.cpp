/*
 * Exercises the talent records on their own, without a game loop: a test builds a record, sets its
 * public fields, calls it and checks both the answer and the state left behind. Most calls pass
 * the current time as an argument, so cool-downs and windows can be checked to the millisecond;
 * the overloads without a time read the local clock, which those tests set first. Where a table of
 * steps runs against one record, each row depends on the rows before it. The kill tests share a
 * fixture holding a character with two skills on cool-down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/AddPushBackTime.h"
#include "GameObjects/Characters/AddSpeedWithSuperArmor.h"
#include "GameObjects/Characters/AddSuperArmorLifeRate.h"
#include "GameObjects/Characters/AttackIgoreArmor.h"
#include "GameObjects/Characters/BreakSuperArmor.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/GetupGainSuperArmor.h"
#include "GameObjects/Characters/KillAddDamage.h"
#include "GameObjects/Characters/KillRefreshSkill.h"
#include "GameObjects/Characters/LifeTriggerSuperArmor.h"

namespace {

// A character that can stand in as the killer. Its constructor creates the space object at once,
// so a test can use it straight away.
class TestCharacter : public CharacterInfo {
public:
    TestCharacter()
        : CharacterInfo(1)
    {
        CreateSpaceObject(SpatialObjType::kUser);
    }
};

// The states are held as plain ints because UpdateState takes a bit mask, in which several states
// can be set at the same time.
constexpr int c_GetUp = static_cast<int>(GfxCharacterState_Type::GetUp);
constexpr int c_KnockDown = static_cast<int>(GfxCharacterState_Type::KnockDown);

TEST(TalentRecordsTest, EachRecordAnswersItsOwnId)
{
    // The plain base record answers 0, so a derived record that failed to answer for itself would
    // show up as 0 in the table.
    const TalentAttribute base;
    const KillAddDamage killAddDamage;
    const KillRefreshSkill killRefreshSkill;
    const GetupGainSuperArmor getup;
    const AddSpeedWithSuperArmor speed;
    const LifeTriggerSuperArmor life;
    const AddSuperArmorLifeRate lifeRate;
    const AddPushBackTime pushBack;
    const BreakSuperArmor breakArmor;
    const AttackIgoreArmor ignoreArmor;
    struct Case {
        const TalentAttribute* record;
        int id;
    };
    // The ids are written as numbers, not enumerators, so renumbering the enumeration fails here.
    // They have gaps, for example between 4 and 9 and between 15 and 23.
    const Case cases[] = {
        {&base, 0},  {&killAddDamage, 1}, {&killRefreshSkill, 4}, {&getup, 9},       {&speed, 10},
        {&life, 11}, {&lifeRate, 12},     {&pushBack, 13},        {&breakArmor, 15}, {&ignoreArmor, 23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(c.record->GetId()), c.id);
}

TEST(TalentRecordsTest, KillAddDamageRefreshForgetsTheCountedHits)
{
    // Every field starts with something other than its reset value, so each expectation holds only
    // if Refresh really wrote that field. The ids go back to -1, not 0.
    KillAddDamage record;
    record.IsTriggered = true;
    record.KillHitCountId = 17;
    record.IsAddDamageHitRecord = true;
    record.AddDamageHitCountId = 23;
    record.Refresh();
    EXPECT_FALSE(record.IsTriggered);
    EXPECT_EQ(record.KillHitCountId, -1);
    EXPECT_FALSE(record.IsAddDamageHitRecord);
    EXPECT_EQ(record.AddDamageHitCountId, -1);
}

TEST(TalentRecordsTest, GetupFiresOnTheRisingEdgeOnlyOncePerCoolDown)
{
    GetupGainSuperArmor record;
    record.SetIsActive(true);
    record.TriggerCD = 5000;
    // Set beforehand so that the last expectation can show that a firing clears it.
    record.m_IsImpactDamageSeted = true;

    struct Step {
        std::int64_t now;
        int state;
        bool fires;
    };
    // One record goes through all rows. The firing at 10050 blocks further ones up to and
    // including 10050 + 5000 = 15050. A refused edge is still used up: after 12000 and 15050 the
    // bit has to drop to 0 before GetUp can count as newly set again, hence the rows with state 0
    // in between.
    const Step steps[] = {
        {10000, c_KnockDown, false},           // not getting up
        {10050, c_GetUp | c_KnockDown, true},  // the bit is first set
        {10100, c_GetUp, false},               // still getting up
        {10200, 0, false},
        {12000, c_GetUp, false},  // within the cool-down of the last firing
        {12100, 0, false},
        {15050, c_GetUp, false},  // exactly the cool-down later is not later
        {15060, 0, false},
        {15061, c_GetUp, true},
    };
    for (const Step& s : steps)
        EXPECT_EQ(record.UpdateState(s.state, s.now), s.fires) << "at " << s.now;
    // The refused edges must not move the trigger time. Had 12000 been stored, the cool-down would
    // have run to 17000 and 15061 could not have fired.
    EXPECT_EQ(record.m_LastTriggerTime, 15061);
    EXPECT_FALSE(record.m_IsImpactDamageSeted);
}

TEST(TalentRecordsTest, InactiveGetupNeverFiresNorTracksTheState)
{
    GetupGainSuperArmor record;
    // While inactive, the record must not even remember the bit. Otherwise the same state after
    // activation would look like a continued one, not a rising edge, and the last call would not
    // fire.
    EXPECT_FALSE(record.UpdateState(c_GetUp, 100000));
    EXPECT_FALSE(record.m_IsGetup);
    record.SetIsActive(true);
    EXPECT_TRUE(record.UpdateState(c_GetUp, 100000));
}

TEST(TalentRecordsTest, GetupReadsTheLocalClock)
{
    GetupGainSuperArmor record;
    record.SetIsActive(true);
    record.TriggerCD = 1000;
    TimeUtility::SetLocalMillisecondsForTest(500000);
    EXPECT_TRUE(record.UpdateState(c_GetUp));
    // The range leaves a minute for the clock to move on between setting it and reading it, so a
    // slow machine does not fail the test.
    EXPECT_GE(record.m_LastTriggerTime, 500000);
    EXPECT_LT(record.m_LastTriggerTime, 560000);
    // This overload reads the clock too. It holds because the call comes within the one-second
    // window that the firing has just opened.
    EXPECT_TRUE(record.IsAttriImpact(0));
}

TEST(TalentRecordsTest, LifeTriggerFiresAtTheThresholdAndRearmsAboveIt)
{
    LifeTriggerSuperArmor record;
    record.SetIsActive(true);
    record.TriggerLifePercent = 0.3f;
    record.TriggerCD = 2000;

    struct Step {
        std::int64_t now;
        int hp;
        bool fires;
        bool armed;
    };
    // The maximum is 100 throughout, so hp reads as a percentage. Firing takes two things: an
    // earlier value above 30 %, and a cool-down that has passed. From 10200 it ends at 10200 +
    // 2000 = 12200, and that very moment already fires, unlike the get-up record, which needs a
    // later one. At 20000 the cool-down is long over, but hp has not been above the threshold
    // since the last firing.
    const Step steps[] = {
        {10000, 30, false, false},  // never been above the threshold: not armed
        {10100, 31, false, true},   // 31 % arms it
        {10200, 30, true, false},   // exactly 30 % fires it
        {10300, 20, false, false}, {10400, 50, false, true},
        {12199, 25, false, true},  // within the cool-down: stays armed
        {12200, 25, true, false},  // the cool-down has passed
        {20000, 10, false, false},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(record.UpdateHp(s.hp, 100, s.now), s.fires) << "at " << s.now;
        EXPECT_EQ(record.m_IsLifeCanTrigger, s.armed) << "at " << s.now;
    }
    EXPECT_EQ(record.m_LastTriggerTime, 12200);
}

TEST(TalentRecordsTest, LifeTriggerIgnoresAnInactiveRecordAndAMissingMaximum)
{
    LifeTriggerSuperArmor record;
    record.TriggerLifePercent = 0.3f;
    // 90 % would arm an active record; an inactive one stays unarmed.
    EXPECT_FALSE(record.UpdateHp(90, 100, 10000));
    EXPECT_FALSE(record.m_IsLifeCanTrigger);

    record.SetIsActive(true);
    // With a maximum of 0 there is no percentage to compare, so neither a high nor a zero hp may
    // arm or fire the record.
    EXPECT_FALSE(record.UpdateHp(90, 0, 10000));
    EXPECT_FALSE(record.UpdateHp(0, 0, 10000));
    EXPECT_FALSE(record.m_IsLifeCanTrigger);
    // The same hp with a real maximum arms the record, and the drop to 0 then fires it, as 0 lies
    // below the threshold like any other low value.
    EXPECT_FALSE(record.UpdateHp(90, 100, 10100));
    EXPECT_TRUE(record.m_IsLifeCanTrigger);
    EXPECT_TRUE(record.UpdateHp(0, 100, 10200));
}

// Both shield records offer the same member names for the trigger time and the used flag, so one
// body can check either type. The window runs from the trigger to 1000 ms after it, both ends
// included.
template <class Record>
void ExpectShieldWindowAfterTrigger()
{
    struct Case {
        std::int64_t offset;
        bool seted;
        bool takesSize;
    };
    const Case cases[] = {
        {-1, false, false},  // before the trigger
        {0, false, true},     {1000, false, true},
        {1001, false, false}, {500, true, false},  // the trigger's size was used already
    };
    for (const Case& c : cases) {
        // A new record for each case keeps the flag of one row from reaching the next.
        Record record;
        record.m_LastTriggerTime = 40000;
        record.m_IsImpactDamageSeted = c.seted;
        EXPECT_EQ(record.IsAttriImpact(123, 40000 + c.offset), c.takesSize) << c.offset << " seted " << c.seted;
    }
    // At offset 0 the size would be taken, as the second row shows, so the refusal here comes from
    // SetImpactDamageSeted alone.
    Record record;
    record.m_LastTriggerTime = 40000;
    record.SetImpactDamageSeted();
    EXPECT_FALSE(record.IsAttriImpact(0, 40000));
}

TEST(TalentRecordsTest, ShieldTakesTheTriggerSizeWithinOneSecondOnce)
{
    ExpectShieldWindowAfterTrigger<GetupGainSuperArmor>();
    ExpectShieldWindowAfterTrigger<LifeTriggerSuperArmor>();
}

TEST(TalentRecordsTest, AHugeConfiguredSpanMeansNeverAgainRatherThanOverflow)
{
    // Adding this span to a trigger time of 10 does not fit in 64 bits. The sum has to stop at the
    // largest value; a wrapped one would be negative and make the cool-down look long finished.
    constexpr std::int64_t forever = std::numeric_limits<std::int64_t>::max();
    GetupGainSuperArmor getup;
    getup.SetIsActive(true);
    getup.TriggerCD = forever;
    getup.m_LastTriggerTime = 10;
    // The end is saturated at forever, and this record needs a time later than the end, which
    // cannot exist.
    EXPECT_FALSE(getup.UpdateState(c_GetUp, forever));

    LifeTriggerSuperArmor life;
    life.SetIsActive(true);
    life.TriggerLifePercent = 0.5f;
    life.TriggerCD = forever;
    life.m_LastTriggerTime = 10;
    life.m_IsLifeCanTrigger = true;
    EXPECT_FALSE(life.UpdateHp(1, 100, forever - 1));
    EXPECT_TRUE(life.UpdateHp(1, 100, forever));  // not before the saturated end
    // The trigger time is now the largest value itself, so the end of the one-second window would
    // overflow as well, and the window must still include this moment.
    EXPECT_TRUE(life.IsAttriImpact(0, forever));

    KillRefreshSkill kills;
    kills.KillInterverl = forever;
    EXPECT_FALSE(kills.IsTimeOut(5, forever));
    // The lower end saturates in the same way: -5 plus the smallest value stays at the smallest
    // value, which is before 0, so the kill has timed out.
    kills.KillInterverl = std::numeric_limits<std::int64_t>::min();
    EXPECT_TRUE(kills.IsTimeOut(-5, 0));
}

class KillRefreshSkillTest : public ::testing::Test {
protected:
    // Three kills within 10000 ms are needed. There are two skills, so that a refresh clearing
    // just one of them is noticed.
    KillRefreshSkillTest()
    {
        m_Record.SetIsActive(true);
        m_Record.KillCount = 3;
        m_Record.KillInterverl = 10000;
        for (int id : {101, 102}) {
            // AddSkill takes over the skill and hands back a plain pointer, through which the
            // cool-down is set.
            SkillInfo* skill = m_Killer.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(id, 1));
            skill->SetCDEndTime(50.0f);
        }
    }
    // One skill still on cool-down is enough for true, so a false answer proves that all of them
    // were cleared.
    bool AnySkillInCd()
    {
        for (const auto& skill : m_Killer.GetSkillStateInfo().GetAllSkill())
            if (skill->CDEndTime() != 0)
                return true;
        return false;
    }

    TestCharacter m_Killer;
    KillRefreshSkill m_Record;
};

TEST_F(KillRefreshSkillTest, ThreeKillsWithinTheWindowClearEveryCoolDown)
{
    m_Record.AddKillCount(m_Killer, 1000);
    EXPECT_FALSE(m_Record.RefreshSkill(m_Killer));
    m_Record.AddKillCount(m_Killer, 5000);
    EXPECT_FALSE(m_Record.RefreshSkill(m_Killer));
    EXPECT_TRUE(AnySkillInCd());
    m_Record.AddKillCount(m_Killer, 11000);  // the first kill still counts: 1000 + 10000 is not before 11000
    EXPECT_TRUE(m_Record.RefreshSkill(m_Killer));
    // A successful refresh uses up the kills, so the same three cannot trigger another one.
    EXPECT_TRUE(m_Record.KillsInfo.empty());
    EXPECT_FALSE(AnySkillInCd());
}

TEST_F(KillRefreshSkillTest, AKillOlderThanTheWindowNoLongerCounts)
{
    m_Record.AddKillCount(m_Killer, 20000);
    m_Record.AddKillCount(m_Killer, 25000);
    m_Record.AddKillCount(m_Killer, 30001);
    // Adding the third kill drops the first, since 20000 + 10000 = 30000 lies before 30001. Two
    // kills remain, one short of KillCount.
    EXPECT_EQ(m_Record.KillsInfo, (std::vector<std::int64_t>{25000, 30001}));
    EXPECT_FALSE(m_Record.RefreshSkill(m_Killer));
    EXPECT_TRUE(AnySkillInCd());
}

TEST_F(KillRefreshSkillTest, TimeOutIsStrictlyAfterTheWindow)
{
    EXPECT_FALSE(m_Record.IsTimeOut(20000, 30000));
    EXPECT_TRUE(m_Record.IsTimeOut(20000, 30001));
    TimeUtility::SetLocalMillisecondsForTest(90000);
    // On the clock at 90000, 70000 + 10000 has passed, while 85000 + 10000 leaves five seconds of
    // slack for the clock moving on during the test.
    EXPECT_TRUE(m_Record.IsTimeOut(70000));
    EXPECT_FALSE(m_Record.IsTimeOut(85000));
}

TEST_F(KillRefreshSkillTest, AnInactiveRecordCountsNoKills)
{
    m_Record.SetIsActive(false);
    // Both overloads are tried, the one given a time and the one reading the clock.
    m_Record.AddKillCount(m_Killer, 1000);
    m_Record.AddKillCount(m_Killer);
    EXPECT_TRUE(m_Record.KillsInfo.empty());
    EXPECT_FALSE(m_Record.RefreshSkill(m_Killer));
}

TEST_F(KillRefreshSkillTest, AKillIsTimedOnTheLocalClock)
{
    TimeUtility::SetLocalMillisecondsForTest(70000);
    m_Record.AddKillCount(m_Killer);
    ASSERT_EQ(m_Record.KillsInfo.size(), 1u);
    EXPECT_GE(m_Record.KillsInfo[0], 70000);
    EXPECT_LT(m_Record.KillsInfo[0], 130000);
}

TEST(TalentRecordsTest, PushBackTimeGrowsWithLevel)
{
    struct Case {
        int level;
        std::int64_t base, perLevel, expected;
    };
    constexpr std::int64_t big = std::int64_t{1} << 40;  // beyond 32 bits
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // The result is the base plus (level - 1) times the step: level 3 gives 300 + 2 * 50 = 400.
    // Level 0 is not clamped and takes one step off, giving 250. The fourth row would lose its
    // high bits if any part of the sum were done in 32 bits.
    const Case cases[] = {
        {1, 300, 50, 300},
        {3, 300, 50, 400},
        {0, 300, 50, 250},
        {5, 0, big, 4 * big},
        {2, max, 1, std::numeric_limits<std::int64_t>::min()},  // wraps as 64-bit arithmetic does
    };
    for (const Case& c : cases) {
        AddPushBackTime record;
        record.SetLevel(c.level);
        record.PushBackTime = c.base;
        record.PushBackTimeLevelAdd = c.perLevel;
        EXPECT_EQ(record.GetPushBackTime(), c.expected) << "level " << c.level;
    }
}

TEST(TalentRecordsTest, BreakSuperArmorAnswersItsFlag)
{
    BreakSuperArmor record;
    EXPECT_FALSE(record.GetBreakSuperArmor());
    record.CanBreakSuperArmor = true;
    EXPECT_TRUE(record.GetBreakSuperArmor());
}

TEST(TalentRecordsTest, IgnoreArmorTriggersWhenTheRateReachesTheDraw)
{
    AttackIgoreArmor record;
    record.SetIsActive(true);
    // Draws stay below 1, so a rate of 1 has to trigger each time.
    record.TriggerRate = 1;
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(record.IsTrigger());

    record.TriggerRate = 0;
    // The comparison includes equality: a rate of 0 still triggers on a draw of exactly 0, but not
    // on the smallest positive float.
    EXPECT_TRUE(record.IsTrigger(0.0f));
    EXPECT_FALSE(record.IsTrigger(std::numeric_limits<float>::denorm_min()));
    record.TriggerRate = 0.25f;
    EXPECT_TRUE(record.IsTrigger(0.25f));
    EXPECT_FALSE(record.IsTrigger(0.2500001f));

    record.SetIsActive(false);
    record.TriggerRate = 1;
    EXPECT_FALSE(record.IsTrigger());
    // A draw of 0 satisfies any rate from 0 up, so this refusal can come only from the record
    // being inactive.
    EXPECT_FALSE(record.IsTrigger(0.0f));
}

TEST(TalentRecordsTest, IgnoreArmorDrawsFromItsOwnGenerator)
{
    AttackIgoreArmor record;
    record.SetIsActive(true);
    record.TriggerRate = 0.5f;
    record.random.seed(7);
    // The twin has the same seed and predicts each draw of the record. This works only while
    // IsTrigger takes exactly one draw per call; one more or less and the two fall out of step.
    AttackIgoreArmor twin;
    twin.random.seed(7);
    int triggered = 0;
    for (int i = 0; i < 1000; ++i) {
        const float draw = twin.NextDraw();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
        const bool expected = 0.5f >= draw;
        ASSERT_EQ(record.IsTrigger(), expected) << i;
        triggered += expected ? 1 : 0;
    }
    // Rules out a generator stuck on one side of the rate, for which the loop above would pass
    // without testing both outcomes.
    EXPECT_GT(triggered, 0);
    EXPECT_LT(triggered, 1000);
}

TEST(TalentRecordsTest, IgnoreArmorRecordsReplayUnderTheSameSeed)
{
    // Each record's generator starts from the thread's seeded generator:
    // the same seed gives the same records, one after another different.
    auto draws = [](std::uint32_t seed) {
        // The seed has to be set before the records are constructed, because they take their
        // starting state from the thread's generator at that point.
        Helper::Random::Seed(seed);
        AttackIgoreArmor first;
        AttackIgoreArmor second;
        std::vector<float> out;
        for (AttackIgoreArmor* record : {&first, &second})
            for (int i = 0; i < 8; ++i)
                out.push_back(record->NextDraw());
        return out;
    };
    const std::vector<float> once = draws(11);
    EXPECT_EQ(draws(11), once);
    EXPECT_NE(draws(12), once);
    // The first eight values come from the first record and the last eight from the second.
    EXPECT_NE(std::vector<float>(once.begin(), once.begin() + 8), std::vector<float>(once.begin() + 8, once.end()));
}

}
