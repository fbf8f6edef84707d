// The damage callbacks of the world: story messages of listening
// characters, the last-blow message, damage numbers, pick-ups and reliving.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

constexpr int c_PlayerId = 1;
constexpr int c_Npc = 20101;
constexpr int c_OtherNpc = 20102;
constexpr int c_NpcUnit = 7;
const std::string c_Units = "Id\tPos\n7\t1,0,1\n8\t2,0,2\n";

class WorldDamageTest : public WorldFixture {
protected:
    // A scene of that kind with its map data, the player's mecha and one NPC
    // of 5 hit points that listens to damage.
    void MakeScene(int sceneId)
    {
        ASSERT_TRUE(World().Scenes().ChangeScene(sceneId, true));
        DeliverUnits(sceneId, c_Units);
        ASSERT_NE(World().Characters().CreatePlayerSelf(c_PlayerId, 0), nullptr);
        m_Npc = AddNpc(c_Npc, c_NpcUnit);
        ASSERT_NE(m_Npc, nullptr);
        m_Npc->StateFlags().AddStoryFlag(static_cast<int>(StoryListenFlagEnum::Damage));
        Stories().Take();
    }
    NpcInfo* AddNpc(int id, int unit)
    {
        NpcInfo* npc = World().Characters().CreateNpc(id, unit);
        if (npc != nullptr) {
            npc->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
            npc->Vitals().SetHp(OT_Absolute, 5);
        }
        return npc;
    }
    // The object model's damage bookkeeping: the change is applied first.
    void Hit(NpcInfo& npc, int hpDamage, bool critical = false, int caster = c_PlayerId)
    {
        npc.Vitals().SetHp(OT_Relative, hpDamage);
        World().Combat().NpcManager_OnDamage(npc.GetId(), caster, true, critical, hpDamage, 0);
    }
    std::size_t FinalBlows() const
    {
        return static_cast<std::size_t>(std::count(m_Stories.calls.begin(), m_Stories.calls.end(), "finalblow"));
    }

    NpcInfo* m_Npc = nullptr;
};

TEST_F(WorldDamageTest, AListeningNpcHitByThePlayerTellsTheStoriesAndShowsTheNumbers)
{
    MakeScene(c_Stage);
    Watch(GfxTopics::GeNpcOdamage);
    Watch(GfxTopics::GeNpcCdamage);
    Hit(*m_Npc, -2);
    Hit(*m_Npc, -1, true);
    EXPECT_EQ(m_Stories.Take(), (std::vector<std::string>{"objdamage", "npcdamage:7", "objdamage", "npcdamage:7"}));
    EXPECT_EQ(RunGfx(), (std::vector<std::string>{"ge_npc_odamage/ui", "ge_npc_cdamage/ui"}));
}

TEST_F(WorldDamageTest, HitsThatThePlayerDidNotDealShowNothing)
{
    MakeScene(c_Stage);
    Watch(GfxTopics::GeNpcOdamage);
    NpcInfo* other = AddNpc(c_OtherNpc, 8);
    ASSERT_NE(other, nullptr);
    Hit(*m_Npc, -2, false, other->GetId());
    Hit(*m_Npc, -2, false, 424242);
    EXPECT_TRUE(m_Stories.Take().empty());
    EXPECT_TRUE(RunGfx().empty());
}

TEST_F(WorldDamageTest, TheLastBlowIsJudgedOnceWhenAHitEmptiesTheLastBattleNpc)
{
    struct Case {
        const char* what;
        std::vector<int> hits;  // on the NPC of 5 hit points, in order
        bool secondNpcAlive;
        std::size_t finalBlows;
    };
    const Case cases[] = {
        {"a hit that leaves hit points", {-2}, false, 0},
        {"a hit to exactly 0", {-5}, false, 1},
        {"a hit past 0", {-9}, false, 1},
        {"hits on the emptied NPC", {-5, -3, -3}, false, 1},
        {"a heal does not count", {+3}, false, 0},
        {"another battle NPC is left", {-9, -1}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World().ResetForTests();
        MakeScene(c_Stage);
        if (c.secondNpcAlive) {
            ASSERT_NE(AddNpc(c_OtherNpc, 8), nullptr);
        }
        for (int hit : c.hits)
            Hit(*m_Npc, hit);
        EXPECT_EQ(FinalBlows(), c.finalBlows);
    }
}

TEST_F(WorldDamageTest, EmptyingTheLastOfTwoNpcsSendsTheLastBlowForIt)
{
    MakeScene(c_Stage);
    NpcInfo* other = AddNpc(c_OtherNpc, 8);
    ASSERT_NE(other, nullptr);
    Hit(*m_Npc, -5);
    EXPECT_EQ(FinalBlows(), 0u);
    Hit(*m_Npc, -5);
    EXPECT_EQ(FinalBlows(), 0u) << "the first NPC was judged when it was emptied";
    Hit(*other, -6);
    EXPECT_EQ(FinalBlows(), 1u);
}

TEST_F(WorldDamageTest, ARoomSceneSendsNoStoryMessageButShowsThePlayersDamage)
{
    MakeScene(c_Arena);
    Watch(GfxTopics::GeNpcOdamage);
    Hit(*m_Npc, -9);
    EXPECT_TRUE(m_Stories.Take().empty());
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_npc_odamage/ui"});
}

TEST_F(WorldDamageTest, AnEnergyPickUpShowsOnlyTheEnergyChange)
{
    MakeScene(c_Stage);
    Watch(GfxTopics::GeHeroBlood);
    Watch(GfxTopics::GeHeroEnergy);
    Watch(GfxTopics::GeGainMoney);
    World().Combat().UserManager_OnDamage(c_PlayerId, -1, false, false, 0, 20);
    World().Combat().UserManager_GainMoney(c_PlayerId, 35);
    EXPECT_EQ(RunGfx(), (std::vector<std::string>{"ge_hero_energy/ui", "ge_gain_money/ui"}));
}

TEST_F(WorldDamageTest, ReliveFillsThePlayersHitPointsAndEnergyAndTellsTheWindows)
{
    MakeScene(c_Stage);
    Watch(GfxTopics::GeOnRoleRelive);
    MechaInfo* player = World().Characters().GetPlayerSelf();
    ASSERT_NE(player, nullptr);
    player->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 300);
    player->Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 40);
    player->Vitals().SetHp(OT_Absolute, 0);
    player->Vitals().SetDeadTime(123);
    World().Combat().RelivePlayer();
    EXPECT_EQ(player->Vitals().Hp(), 300);
    EXPECT_EQ(player->Vitals().Energy(), 40);
    EXPECT_EQ(player->Vitals().DeadTime(), 0);
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_on_role_relive/ui"});
}

}  // namespace
