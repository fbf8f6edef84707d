/*
 * Checks the bookkeeping of combat counters: adding to them, merging one set into another and
 * clearing them. Damage dealt is kept both per id and as a total, and the two must agree after
 * each step. Time and rank stand apart from the counters, since neither a merge nor a reset
 * touches them.
 */
#include <gtest/gtest.h>

#include "GameObjects/Characters/CombatStatisticInfo.h"

namespace {

TEST(CombatStatisticInfoTest, DamageDealtSumsPerTableIdAndInTotal)
{
    CombatStatisticInfo s;
    s.AddTotalDamageFromMyself(30, 7);
    s.AddTotalDamageFromMyself(20, 7);
    EXPECT_EQ(s.MechaDamageFromMyselfDic().at(7), 50);
    EXPECT_EQ(s.TotalDamageFromMyself(), 50);
}

// Equal ids are summed (50 + 10 for id 7) and new ones are added (5 for id 9), which makes the
// total 65. Time stays 12 and rank 0, although the other side has 99 and 4.
TEST(CombatStatisticInfoTest, MergeSumsEqualKeysAndAddsNewOnes)
{
    CombatStatisticInfo mine, other;
    mine.AddTotalDamageFromMyself(50, 7);
    mine.SetDeadCount(1);
    mine.SetTime(12);
    other.AddTotalDamageFromMyself(10, 7);
    other.AddTotalDamageFromMyself(5, 9);
    other.AddKillMechaCount(2);
    other.AddKillTowerCount(1);
    other.AddTotalDamageToMyself(8);
    other.AddBeHitCount();
    other.SetDeadCount(3);
    other.SetTime(99);
    other.SetRank(4);
    mine.AddStatistic(other);
    EXPECT_EQ(mine.MechaDamageFromMyselfDic(), (std::map<int, int>{{7, 60}, {9, 5}}));
    EXPECT_EQ(mine.TotalDamageFromMyself(), 65);
    EXPECT_EQ(mine.DeadCount(), 4);
    EXPECT_EQ(mine.KillMechaCount(), 2);
    EXPECT_EQ(mine.KillTowerCount(), 1);
    EXPECT_EQ(mine.TotalDamageToMyself(), 8);
    EXPECT_EQ(mine.BeHitCount(), 1);
    EXPECT_EQ(mine.Time(), 12);
    EXPECT_EQ(mine.Rank(), 0);
}

// A reset has to empty the map along with the total, or old damage would linger per id.
TEST(CombatStatisticInfoTest, ResetKeepsTimeAndRank)
{
    CombatStatisticInfo s;
    s.AddTotalDamageFromMyself(3, 1);
    s.AddKillMechaCount(1);
    s.AddTotalDamageToMyself(2);
    s.AddBeHitCount();
    s.SetDeadCount(2);
    s.SetTime(30);
    s.SetRank(2);
    s.Reset();
    EXPECT_EQ(s.TotalDamageFromMyself(), 0);
    EXPECT_EQ(s.TotalDamageToMyself(), 0);
    EXPECT_EQ(s.BeHitCount(), 0);
    EXPECT_EQ(s.KillMechaCount(), 0);
    EXPECT_EQ(s.DeadCount(), 0);
    EXPECT_TRUE(s.MechaDamageFromMyselfDic().empty());
    EXPECT_EQ(s.Time(), 30);
    EXPECT_EQ(s.Rank(), 2);
}

}
