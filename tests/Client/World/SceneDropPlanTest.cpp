// The drop plan a PvE scene draws when its map data arrives: gold amounts
// that share the row's sum, and hit-point and energy pick-ups on distinct
// units, all from the logic's shared random source.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Common/Foundation/Helper.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

// Units 1 to `count`, then the two ids around the candidates' limit.
std::string UnitTable(int count)
{
    std::string text = "Id\tPos\n";
    for (int id = 1; id <= count; ++id)
        text += std::to_string(id) + "\t1,0,1\n";
    return text + "9999\t1,0,1\n10000\t1,0,1\n";
}

struct Plan {
    std::map<int, int> gold, hp, mp;
    bool operator==(const Plan&) const = default;
};

class SceneDropPlanTest : public WorldFixture {
protected:
    Plan Draw(int sceneId, int units, std::uint32_t seed)
    {
        World().ResetForTests();
        LoadSceneTables();
        Helper::Random::Seed(seed);
        Plan plan;
        if (!World().Scenes().ChangeScene(sceneId, true))
            return plan;
        DeliverUnits(sceneId, UnitTable(units));
        const SceneResource* scene = World().Scenes().GetCurScene();
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9999, 10000}) {
            if (int v = scene->GetDropMoney(id))
                plan.gold[id] = v;
            if (int v = scene->GetDropHp(id))
                plan.hp[id] = v;
            if (int v = scene->GetDropMp(id))
                plan.mp[id] = v;
        }
        return plan;
    }
};

TEST_F(SceneDropPlanTest, GoldSharesTheSumInAmountsFromTheMinimumBelowTheMaximum)
{
    // Row: sum 100, minimum 30, maximum 50; two HP pick-ups of 30, one MP of 20.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const Plan plan = Draw(c_Stage, 10, seed);
        ASSERT_FALSE(plan.gold.empty());
        EXPECT_LE(plan.gold.size(), 3u) << "100 / 30 units at most";
        int sum = 0;
        int cut = 0;
        for (const auto& [unit, amount] : plan.gold) {
            sum += amount;
            EXPECT_LT(amount, 50);
            if (amount < 30)
                ++cut;
        }
        EXPECT_LE(sum, 100);
        // Only the last amount may be cut to what was left, and then the sum is used up.
        EXPECT_LE(cut, 1);
        if (cut == 1) {
            EXPECT_EQ(sum, 100);
        }
        EXPECT_EQ(plan.hp.size(), 2u);
        for (const auto& [unit, percent] : plan.hp)
            EXPECT_EQ(percent, 30);
        ASSERT_EQ(plan.mp.size(), 1u);
        EXPECT_EQ(plan.mp.begin()->second, 20);
        EXPECT_EQ(plan.gold.count(10000) + plan.hp.count(10000) + plan.mp.count(10000), 0u)
            << "ids from 10,000 up are not candidates";
    }
}

TEST_F(SceneDropPlanTest, TheSameSeedDrawsTheSamePlan)
{
    const Plan first = Draw(c_Stage, 10, 77);
    EXPECT_EQ(Draw(c_Stage, 10, 77), first);
    bool anyDiffers = false;
    for (std::uint32_t seed = 78; seed < 88 && !anyDiffers; ++seed)
        anyDiffers = !(Draw(c_Stage, 10, seed) == first);
    EXPECT_TRUE(anyDiffers) << "the plan follows the random source";
}

TEST_F(SceneDropPlanTest, FewCandidatesEachGetAtMostOneDropOfAKind)
{
    struct Case {
        int units;  // besides 9999, which is a candidate too
        std::size_t maxGold, hp, mp;
    };
    for (Case c : {Case{0, 1, 1, 1}, Case{1, 2, 2, 1}, Case{4, 3, 2, 1}}) {
        SCOPED_TRACE(c.units);
        const Plan plan = Draw(c_Stage, c.units, 5);
        EXPECT_GE(plan.gold.size(), 1u);
        EXPECT_LE(plan.gold.size(), c.maxGold);
        EXPECT_EQ(plan.hp.size(), c.hp);
        EXPECT_EQ(plan.mp.size(), c.mp);
    }
}

TEST_F(SceneDropPlanTest, ScenesOtherThanPveOrWithoutADropRowPlanNothing)
{
    for (int scene : {c_City, c_Arena, c_ServerSelect}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(Draw(scene, 10, 3), Plan{});
    }
}

}  // namespace
