// The damage callbacks of the world: story messages of listening
// characters, the last-blow message, damage numbers, pick-ups and reliving.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/ImpactInfo.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

// MakeScene makes the player's mecha under this id, so a hit counts as the player's when its
// caster is 1 or an NPC whose owner is 1.
constexpr int c_PlayerId = 1;
constexpr int c_Npc = 20101;
constexpr int c_OtherNpc = 20102;
constexpr int c_NpcUnit = 7;
// Unit 7 is where MakeScene puts its NPC, and unit 8 takes the additional ones. The position 1,0,1
// is checked again where pick-ups drop.
const std::string c_Units = "Id\tPos\n7\t1,0,1\n8\t2,0,2\n";

class WorldDamageTest : public WorldFixture {
protected:
    // A scene of that kind with its map data, the player's mecha and one NPC
    // of 5 hit points that listens to damage.
    void MakeScene(int sceneId)
    {
        // The scene change has to come before the units, because DeliverUnits hands the map data
        // to whatever load callback is set at that moment.
        ASSERT_TRUE(World().Scenes().ChangeScene(sceneId, true));
        DeliverUnits(sceneId, c_Units);
        ASSERT_NE(World().Characters().CreatePlayerSelf(c_PlayerId, 0), nullptr);
        m_Npc = AddNpc(c_Npc, c_NpcUnit);
        ASSERT_NE(m_Npc, nullptr);
        // Only this NPC gets the flag; those that AddNpc makes later do not listen.
        m_Npc->StateFlags().AddStoryFlag(static_cast<int>(StoryListenFlagEnum::Damage));
        // Stories() wires the recorder and Take() empties it. The recorder belongs to the fixture
        // and outlives a world reset, so in a looping test this keeps the calls of one case out of
        // the next.
        Stories().Take();
    }
    // Gives null when the world makes no NPC, so callers check the result. The maximum of 100
    // leaves room above the 5 hit points for a heal.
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
        // The change is signed: -2 takes 5 hit points to 3, and +3 takes them to 8. The callback
        // below gets only ids and the change, so it must find the hit points as they are after the
        // hit.
        npc.Vitals().SetHp(OT_Relative, hpDamage);
        World().Combat().NpcManager_OnDamage(npc.GetId(), caster, true, critical, hpDamage, 0);
    }
    // Counts without emptying the recorder, so repeated calls give the running total since the
    // last Take(). A test that also takes the messages has to call this first.
    std::size_t FinalBlows() const
    {
        return static_cast<std::size_t>(std::count(m_Stories.calls.begin(), m_Stories.calls.end(), "finalblow"));
    }

    // Borrowed: the world's NPC manager holds its NPCs in unique_ptrs. After a world reset the
    // pointer is stale until MakeScene sets it again.
    NpcInfo* m_Npc = nullptr;
};

TEST_F(WorldDamageTest, AListeningNpcHitByThePlayerTellsTheStoriesAndShowsTheNumbers)
{
    MakeScene(c_Stage);
    Watch(GfxTopics::GeNpcOdamage);
    Watch(GfxTopics::GeNpcCdamage);
    Hit(*m_Npc, -2);
    Hit(*m_Npc, -1, true);
    // The number after "npcdamage:" is the unit the NPC stands on, not its id. No "finalblow"
    // follows, since 5 - 2 - 1 leaves 2 hit points.
    EXPECT_EQ(m_Stories.Take(), (std::vector<std::string>{"objdamage", "npcdamage:7", "objdamage", "npcdamage:7"}));
    // The plain hit gives the first event and the critical one the second, in the order of the
    // hits.
    EXPECT_EQ(RunGfx(), (std::vector<std::string>{"ge_npc_odamage/ui", "ge_npc_cdamage/ui"}));
}

TEST_F(WorldDamageTest, HitsThatThePlayerDidNotDealShowNothing)
{
    MakeScene(c_Stage);
    Watch(GfxTopics::GeNpcOdamage);
    NpcInfo* other = AddNpc(c_OtherNpc, 8);
    ASSERT_NE(other, nullptr);
    // One caster is an NPC without an owner set, the other an id that the test gives to nobody.
    // Together they leave 5 - 2 - 2 = 1 hit point, so no last blow gets mixed into the expected
    // silence.
    Hit(*m_Npc, -2, false, other->GetId());
    Hit(*m_Npc, -2, false, 424242);
    EXPECT_TRUE(m_Stories.Take().empty());
    EXPECT_TRUE(RunGfx().empty());
}

TEST_F(WorldDamageTest, TheLastBlowIsJudgedOnceWhenAHitEmptiesTheLastBattleNpc)
{
    struct Case {
        const char* what;
        // Signed changes handed to Hit one after another; the count is compared only after the
        // last of them.
        std::vector<int> hits;  // on the NPC of 5 hit points, in order
        bool secondNpcAlive;
        std::size_t finalBlows;
    };
    // In {-5, -3, -3} the first hit brings the NPC to 0 and sends the message, and the two later
    // ones must not send it again. In {-9, -1} the second NPC still has its 5 hit points, so
    // neither hit is a last blow.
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
        // Every case starts from an empty world, because MakeScene uses the same player and NPC
        // ids each time.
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
    // Hitting the emptied NPC again must not bring a new judgement while the other one still has 5
    // hit points.
    Hit(*m_Npc, -5);
    EXPECT_EQ(FinalBlows(), 0u) << "the first NPC was judged when it was emptied";
    // 5 - 6 goes past 0, and by now the first NPC is empty too, so this hit is the last blow.
    Hit(*other, -6);
    EXPECT_EQ(FinalBlows(), 1u);
}

TEST_F(WorldDamageTest, ARoomSceneSendsNoStoryMessageButShowsThePlayersDamage)
{
    MakeScene(c_Arena);
    Watch(GfxTopics::GeNpcOdamage);
    // The hit empties the only NPC, which in a stage would send "finalblow" besides the damage
    // messages. The empty list therefore covers all three.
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
    // A hit point change of 0 with an energy change of 20: ge_hero_blood is watched as well, so
    // its absence from the result shows that the 0 is not published.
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
    // The two maxima differ, so filling one value from the other's maximum would fail the checks.
    player->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 300);
    player->Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 40);
    // Hit points of 0 and a dead time of 123 give reliving something to change; otherwise the
    // checks could pass without it.
    player->Vitals().SetHp(OT_Absolute, 0);
    player->Vitals().SetDeadTime(123);
    World().Combat().RelivePlayer();
    EXPECT_EQ(player->Vitals().Hp(), 300);
    EXPECT_EQ(player->Vitals().Energy(), 40);
    EXPECT_EQ(player->Vitals().DeadTime(), 0);
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_on_role_relive/ui"});
}

// NPCs of the NPC table: a plain combat NPC (row 1), one of type 10 that shows
// no damage numbers (row 2) and a small monster of type 8 (row 3), standing
// on units 11, 12 and 13.
class WorldNpcTypeDamageTest : public WorldDamageTest {
protected:
    // The rows are loaded once per test, after the base has set up its fresh world. A test that
    // resets the world in a loop relies on them staying loaded.
    void SetUp() override
    {
        WorldDamageTest::SetUp();
        std::istringstream npcs("Id\tName\tNpcType\n1\tRaider\t0\n2\tCrate\t10\n3\tScuttler\t8\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    }
    // Does the work of MakeScene for a unit with a LinkId, and returns the NPC instead of setting
    // m_Npc. The checks are EXPECT because gtest's ASSERT macros need a function that returns
    // void; the caller has to test for null.
    NpcInfo* TypedNpc(int sceneId, int unit)
    {
        EXPECT_TRUE(World().Scenes().ChangeScene(sceneId, true));
        // LinkId ties each unit to its NPC row: unit 12 links to row 2, the type 10 crate.
        DeliverUnits(sceneId, "Id\tLinkId\tPos\n11\t1\t1,0,1\n12\t2\t2,0,2\n13\t3\t3,0,3\n");
        EXPECT_NE(World().Characters().CreatePlayerSelf(c_PlayerId, 0), nullptr);
        NpcInfo* npc = World().Characters().CreateNpc(c_Npc, unit);
        if (npc != nullptr) {
            npc->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
            npc->Vitals().SetHp(OT_Absolute, 5);
            npc->StateFlags().AddStoryFlag(static_cast<int>(StoryListenFlagEnum::Damage));
        }
        Stories().Take();
        return npc;
    }
};

TEST_F(WorldNpcTypeDamageTest, TheNumbersFollowTheNpcTypeAndTheLastBlowOnlyABattleNpc)
{
    struct Case {
        int unit;
        std::vector<std::string> gfx;
        std::size_t finalBlows;
    };
    // Each NPC stands alone with 5 hit points and takes -9, so the type is the only thing that can
    // change the events and the last blow between the turns.
    for (const Case& c : {Case{11, {"ge_npc_odamage/ui"}, 1}, Case{12, {}, 0},
                          Case{13, {"ge_npc_odamage/ui", "ge_small_monster_healthbar/ui"}, 1}}) {
        SCOPED_TRACE(c.unit);
        World().ResetForTests();
        NpcInfo* npc = TypedNpc(c_Stage, c.unit);
        ASSERT_NE(npc, nullptr);
        Watch(GfxTopics::GeNpcOdamage);
        Watch(GfxTopics::GeSmallMonsterHealthbar);
        Hit(*npc, -9);
        EXPECT_EQ(RunGfx(), c.gfx);
        // Counted before the next line takes the messages, since Take() would leave nothing to
        // count.
        EXPECT_EQ(FinalBlows(), c.finalBlows) << "a crate emptied last is no last blow";
        std::vector<std::string> stories = m_Stories.Take();
        // With "finalblow" removed, one expectation fits all three types, wherever that message
        // stood in the list.
        stories.erase(std::remove(stories.begin(), stories.end(), "finalblow"), stories.end());
        EXPECT_EQ(stories, (std::vector<std::string>{"objdamage", "npcdamage:" + std::to_string(c.unit)}))
            << "the stories hear every type";
        // Clears this turn's subscriptions. The next turn watches the same topics again, and an
        // event would otherwise be recorded twice.
        GfxSystem::Instance().ResetForTests();
    }
}

TEST_F(WorldNpcTypeDamageTest, TheSmallMonsterBarShowsItsHitPointsAndName)
{
    NpcInfo* npc = TypedNpc(c_Stage, 13);
    ASSERT_NE(npc, nullptr);
    std::vector<std::string> bars;
    // Watch() keeps only the names of an event, so this test subscribes by itself to read the
    // arguments.
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GeSmallMonsterHealthbar,
        MyAction<std::int32_t, std::int32_t, std::int32_t, std::string>(
            [&](std::int32_t hp, std::int32_t max, std::int32_t change, std::string name) {
                bars.push_back(StringFormat("{0}/{1} {2} {3}", hp, max, change, name));
            }));
    Hit(*npc, -2, true);
    RunGfx();
    // 5 - 2 = 3 hit points of 100, the change of -2 as it was passed in, and the name from row 3.
    // The hit is critical, and the bar appears all the same.
    EXPECT_EQ(bars, std::vector<std::string>{"3/100 -2 Scuttler"});
}

TEST_F(WorldDamageTest, HitsByThePlayersOwnSummonShowAndThoseOfAnotherUsersDoNot)
{
    MakeScene(c_Stage);
    MechaInfo* other = World().Characters().CreateUser(2, 0);
    ASSERT_NE(other, nullptr);
    NpcInfo* ownSummon = AddNpc(c_OtherNpc, 8);
    NpcInfo* theirSummon = AddNpc(20103, 8);
    ASSERT_TRUE(ownSummon && theirSummon);
    ownSummon->SetOwnerId(c_PlayerId);
    theirSummon->SetOwnerId(2);
    Watch(GfxTopics::GeNpcOdamage);
    // The first caster is the other user's summon and the second that user directly; both must
    // stay silent. RunGfx() then drains the queue, so the last check sees only the hit by the
    // player's own summon.
    Hit(*m_Npc, -1, false, theirSummon->GetId());
    Hit(*m_Npc, -1, false, 2);
    EXPECT_TRUE(RunGfx().empty());
    Hit(*m_Npc, -1, false, ownSummon->GetId());
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_npc_odamage/ui"});
}

// What the user damage callback shows, in a room battle and in a stage.
TEST_F(WorldDamageTest, UserDamageShowsTheHitsThatInvolveThePlayer)
{
    struct Case {
        const char* name;
        int scene;
        int receiver, caster;
        bool critical;
        int hp, energy;
        std::vector<std::string> gfx;
    };
    constexpr int c_Other = 2, c_Third = 3;
    // In the room a heal gives ge_hero_blood, while a loss gives a damage number whose event
    // depends on the critical flag. A pure energy change of 5 there gives ge_npc_odamage too,
    // unlike in a stage. In the stage a loss gives ge_hero_blood, critical or not, and even when
    // the player hits another user.
    const Case cases[] = {
        {"room: a heal on the player", c_Arena, c_PlayerId, -1, false, 50, 0, {"ge_hero_blood/ui"}},
        {"room: a critical hit on the player", c_Arena, c_PlayerId, c_Other, true, -30, 0, {"ge_npc_cdamage/ui"}},
        {"room: the player hits another", c_Arena, c_Other, c_PlayerId, false, -10, 0, {"ge_npc_odamage/ui"}},
        {"room: energy on the player",
         c_Arena,
         c_PlayerId,
         -1,
         false,
         0,
         5,
         {"ge_npc_odamage/ui", "ge_hero_energy/ui"}},
        {"room: between two others", c_Arena, c_Other, c_Third, false, -10, 0, {}},
        {"room: the player hits an NPC", c_Arena, c_Npc, c_PlayerId, false, -10, 0, {}},
        {"stage: the player hits another user", c_Stage, c_Other, c_PlayerId, false, -10, 0, {"ge_hero_blood/ui"}},
        {"stage: between two others", c_Stage, c_Other, c_Third, false, -10, 0, {}},
        {"stage: an NPC hits the player",
         c_Stage,
         c_PlayerId,
         c_Npc,
         true,
         -10,
         -3,
         {"ge_hero_blood/ui", "ge_hero_energy/ui"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().ResetForTests();
        // Drops the subscriptions of the previous case, as the four topics are watched anew below.
        GfxSystem::Instance().ResetForTests();
        MakeScene(c.scene);
        // Users 2 and 3 are made in every case, so a silent case is not silent for want of a
        // receiver or caster.
        ASSERT_NE(World().Characters().CreateUser(c_Other, 0), nullptr);
        ASSERT_NE(World().Characters().CreateUser(c_Third, 0), nullptr);
        Watch(GfxTopics::GeHeroBlood);
        Watch(GfxTopics::GeHeroEnergy);
        Watch(GfxTopics::GeNpcOdamage);
        Watch(GfxTopics::GeNpcCdamage);
        World().Combat().UserManager_OnDamage(c.receiver, c.caster, true, c.critical, c.hp, c.energy);
        EXPECT_EQ(RunGfx(), c.gfx);
    }
}

TEST_F(WorldDamageTest, AListeningPlayerHitInAStageTellsTheStories)
{
    for (int scene : {c_Stage, c_ServerSelect}) {
        SCOPED_TRACE(scene);
        World().ResetForTests();
        MakeScene(scene);
        MechaInfo* player = World().Characters().GetPlayerSelf();
        ASSERT_NE(player, nullptr);
        // The same damage is reported twice, before and after the flag is set, so the flag alone
        // accounts for the difference.
        World().Combat().UserManager_OnDamage(c_PlayerId, c_Npc, true, true, -4, 0);
        EXPECT_TRUE(m_Stories.Take().empty()) << "the player does not listen";
        player->StateFlags().AddStoryFlag(static_cast<int>(StoryListenFlagEnum::Damage));
        World().Combat().UserManager_OnDamage(c_PlayerId, c_Npc, true, true, -4, 0);
        // The select scene stays silent even for a listening player. The player's message carries
        // no unit number, unlike "npcdamage:7".
        const std::vector<std::string> heard =
            scene == c_Stage ? std::vector<std::string>{"objdamage", "playerselfdamage"} : std::vector<std::string>{};
        EXPECT_EQ(m_Stories.Take(), heard);
    }
}

// A combat NPC that the player killed drops the pick-ups its unit's plan
// holds, made from the pick-up rows, owned by the player's mecha.
TEST_F(WorldDamageTest, AKillByThePlayerDropsThePlannedPickUps)
{
    for (bool byPlayer : {true, false}) {
        SCOPED_TRACE(byPlayer ? "killed by the player" : "killed by another");
        World().ResetForTests();
        MakeScene(c_Stage);
        // The plan is read before the kill and compared with what drops, so the test does not
        // depend on fixed amounts. A value of 0 means the unit holds no pick-up of that kind and
        // adds no entry.
        const SceneResource* scene = World().Scenes().GetCurScene();
        std::map<int, int> planned;  // link id of the pick-up row -> value
        if (int v = scene->GetDropMoney(c_NpcUnit))
            planned[110001] = v;
        if (int v = scene->GetDropHp(c_NpcUnit))
            planned[110002] = v;
        if (int v = scene->GetDropMp(c_NpcUnit))
            planned[110003] = v;
        // DestroyNpc takes no killer as an argument, so the id has to be on the NPC before the
        // call.
        m_Npc->Vitals().SetKillerId(byPlayer ? c_PlayerId : 424242);
        World().Combat().DestroyNpc(*m_Npc);
        // Looked up by id, because m_Npc must not be used once the NPC is destroyed.
        EXPECT_EQ(World().NpcManager().GetNpcInfo(c_Npc), nullptr);
        std::map<int, int> dropped;
        // With the killed NPC gone, any NPC still held must be a pick-up, which is why one without
        // DropOutInfo fails. The ASSERT leaves only the lambda, not the test.
        World().NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            if (!npc)
                return;
            const auto info = npc->GetAiStateInfo().AiDatas().GetData<DropOutInfo>();
            ASSERT_NE(info, nullptr) << npc->GetId();
            dropped[npc->GetLinkId()] = info->Value;
            EXPECT_EQ(npc->OwnerId(), c_PlayerId);
            // This is the place of unit 7, where the killed NPC was created.
            EXPECT_EQ(npc->GetMovementStateInfo().GetPosition3D(), (ScriptRuntime::Vector3{1, 0, 1}));
        });
        EXPECT_EQ(dropped, byPlayer ? planned : (std::map<int, int>{}));
    }
}

// Reliving stops the player's impacts through their logic, except those of
// type 3, which are only removed: an invincibility of type 1 takes its flag
// with it, one of type 3 leaves the flag set.
TEST_F(WorldDamageTest, ReliveStopsThePlayersImpactsExceptThoseOfType3)
{
    for (int type : {1, 3}) {
        SCOPED_TRACE(type);
        World().ResetForTests();
        MakeScene(c_Stage);
        MechaInfo* player = World().Characters().GetPlayerSelf();
        ASSERT_NE(player, nullptr);
        // The impact keeps a plain pointer to this row, so the row has to live until RelivePlayer
        // has removed the impact.
        ImpactLogicData row;
        row.ImpactLogicId = 3;  // invincibility
        row.ImpactType = type;
        auto impact = std::make_unique<ImpactInfo>();
        impact->m_ImpactId = 901;
        impact->m_IsActivated = true;
        impact->m_HasEffectApplyed = true;
        impact->ConfigData = &row;
        player->GetSkillStateInfo().AddImpact(std::move(impact));
        // Set by hand, because the impact is added as already active and the test never starts its
        // logic. Whether the flag is gone afterwards then tells whether that logic was stopped.
        player->StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
        player->StateFlags().SetGfxStateFlag(5);
        World().Combat().RelivePlayer();
        EXPECT_TRUE(player->GetSkillStateInfo().GetAllImpact().empty());
        EXPECT_EQ(player->StateFlags().IsHaveStateFlag(CST_Invincible), type == 3);
        // The graphic flag goes from 5 to 0 for both types, so clearing it does not depend on how
        // the impact was removed.
        EXPECT_EQ(player->StateFlags().GfxStateFlag(), 0);
    }
}

}  // namespace
