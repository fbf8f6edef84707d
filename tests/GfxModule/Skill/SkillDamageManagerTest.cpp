// The damage pool of a skill run and the hit-state tests it rests on: which
// report a hit makes for a target's state, who is an enemy, and the pool's
// own bookkeeping.

#include <gtest/gtest.h>

#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxSkillFixture.h"
#include "Platform/Engine/Core/Transform.h"

using namespace GfxSkillTests;

namespace {

// Camp numbers: objects of 3 and 4 are enemies, two objects of 3 are not.
constexpr int c_Blue = 3;
constexpr int c_Red = 4;

// Four objects cover the cases a hit can meet: the caster, an enemy, an object of the caster's own
// camp and one without any actor record. Tests change the records through Info and compare the
// reports, in which actor n appears as logic id 100 + n.
class SkillDamageManagerTest : public GfxSkillFixture {
protected:
    void SetUp() override
    {
        GfxSkillFixture::SetUp();
        m_Caster = AddActor(1, "Caster", c_Blue);
        // Three different coordinates, so that the position in a report shows whose place was sent
        // and in which order.
        m_Caster->GetTransform().SetPosition({1, 2, 3});
        m_Target = AddActor(2, "Target", c_Red);
        m_Friend = AddActor(3, "Friend", c_Blue);
        // Made by the engine directly and not through AddActor, so looking up its record finds
        // nothing.
        m_Nobody = Engine::CreateGameObject("Nobody");
    }

    // Builds the table a trigger would have loaded. Each state has one entry; if a state is listed
    // twice, the later entry replaces the earlier one.
    static StateImpactTable Table(std::initializer_list<std::pair<BeHitState, std::vector<ImpactData>>> entries)
    {
        StateImpactTable table;
        for (const auto& [state, impacts] : entries) {
            auto entry = std::make_shared<StateImpact>();
            entry->m_State = state;
            entry->m_Impacts = impacts;
            table[state] = entry;
        }
        return table;
    }

    Engine::GameObject* m_Caster = nullptr;
    Engine::GameObject* m_Target = nullptr;
    Engine::GameObject* m_Friend = nullptr;
    Engine::GameObject* m_Nobody = nullptr;
};

// The flags are compared as one number and not bit by bit: 1 is stiffness and 2 is launcher, but
// 3, with both bits set, reads as kStand. In the same way 4 is knocked down while 12 (8 + 4) is
// not. An object without a record gives kDefault, which is distinct from standing.
TEST_F(SkillDamageManagerTest, TheHitStateComesFromTheWholeFlagValue)
{
    const std::pair<int, BeHitState> cases[] = {
        {0, BeHitState::kStand},     {1, BeHitState::kStiffness}, {2, BeHitState::kLauncher}, {3, BeHitState::kStand},
        {4, BeHitState::kKnockDown}, {8, BeHitState::kStand},     {12, BeHitState::kStand},   {16, BeHitState::kStand},
    };
    for (auto [flags, state] : cases) {
        SCOPED_TRACE(flags);
        Info(2)->GfxStateFlag = flags;
        EXPECT_EQ(SkillDamageManager::GetBeHitState(m_Target), state);
    }
    EXPECT_EQ(SkillDamageManager::GetBeHitState(m_Nobody), BeHitState::kDefault);
}

// Again the whole value counts: 8 means getting up, but 24 (16 + 8) does not. An NPC with 8 is not
// treated as standing up either.
TEST_F(SkillDamageManagerTest, OnlyAPlayerWhoseFlagsAreExactlyGettingUpIsStandingUp)
{
    struct Case {
        bool Player;
        int Flags;
        bool StandingUp;
    };
    for (const Case& c : {Case{true, 8, true}, Case{true, 24, false}, Case{false, 8, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.Player << " " << c.Flags);
        Info(2)->IsPlayer = c.Player;
        Info(2)->GfxStateFlag = c.Flags;
        EXPECT_EQ(SkillDamageManager::IsUserStandUp(m_Target), c.StandingUp);
    }
    EXPECT_FALSE(SkillDamageManager::IsUserStandUp(m_Nobody));
}

// A missing record on either side means no enemy, whichever of the two arguments it is.
TEST_F(SkillDamageManagerTest, EnemiesAreObjectsWithRecordsOfHostileCamps)
{
    EXPECT_TRUE(SkillDamageManager::IsEnemy(m_Caster, m_Target));
    EXPECT_FALSE(SkillDamageManager::IsEnemy(m_Caster, m_Friend));
    EXPECT_FALSE(SkillDamageManager::IsEnemy(m_Caster, m_Nobody));
    EXPECT_FALSE(SkillDamageManager::IsEnemy(m_Nobody, m_Target));
}

// The entry for the target's state is used first, then the kDefault entry, and with neither there
// is no report: flags 4 find nothing in the first table but impact 103 in the second. A null table
// is accepted and reports nothing. In a report the impact id follows the sender, the remain time
// follows skill 9001, and the hit-count id comes last.
TEST_F(SkillDamageManagerTest, TheReportDependsOnTheTargetsHitStateWithTheDefaultEntryAsFallback)
{
    const StateImpactTable standAndLauncher =
        Table({{BeHitState::kStand, {{101, 500}}}, {BeHitState::kLauncher, {{102, -1}}}});
    const StateImpactTable defaultOnly = Table({{BeHitState::kDefault, {{103, 200}}}});
    struct Case {
        const StateImpactTable* Table;
        int Flags;
        std::vector<std::string> Reports;
    };
    const Case cases[] = {
        {&standAndLauncher, 0, {"OnGfxHitTarget 101 101 102 1 9001 500 1 2 3 0 7"}},
        {&standAndLauncher, 2, {"OnGfxHitTarget 101 102 102 1 9001 -1 1 2 3 0 7"}},
        {&standAndLauncher, 4, {}},
        {&defaultOnly, 4, {"OnGfxHitTarget 101 103 102 1 9001 200 1 2 3 0 7"}},
        {&defaultOnly, 1, {"OnGfxHitTarget 101 103 102 1 9001 200 1 2 3 0 7"}},
        {nullptr, 0, {}},
    };
    // One pool serves all cases and the same target is reported again and again, so sending an
    // impact does not depend on whether the target has been hit before.
    SkillDamageManager pool(m_Caster);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        m_Notification.Calls.clear();
        Info(2)->GfxStateFlag = c.Flags;
        pool.SendImpactToObject(m_Caster, m_Target, c.Table, 9001, 7);
        EXPECT_EQ(Reports(), c.Reports);
    }
}

// Both impacts belong to one hit, so they carry the same hit-count id 42 and differ only in impact
// id and remain time. Their order is that of the entry.
TEST_F(SkillDamageManagerTest, AnEntryOfTwoImpactsGivesTwoReportsWithOneHitCountIdInOrder)
{
    const StateImpactTable table = Table({{BeHitState::kStand, {{201, 100}, {202, 300}}}});
    SkillDamageManager pool(m_Caster);
    pool.SendImpactToObject(m_Caster, m_Target, &table, 9001, 42);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"OnGfxHitTarget 101 201 102 1 9001 100 1 2 3 0 42",
                                                   "OnGfxHitTarget 101 202 102 1 9001 300 1 2 3 0 42"}));
}

// Flags 8 read as kStand, for which the table has an entry, so the missing report comes from the
// getting-up rule and not from a failed lookup.
TEST_F(SkillDamageManagerTest, APlayerGettingUpGetsNoReportWhileAnNpcWithTheSameFlagsDoes)
{
    const StateImpactTable table = Table({{BeHitState::kStand, {{301, 100}}}});
    SkillDamageManager pool(m_Caster);
    struct Case {
        bool Player;
        int Flags;
        std::size_t Reports;
    };
    for (const Case& c : {Case{true, 8, 0}, Case{false, 8, 1}, Case{true, 24, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Player << " " << c.Flags);
        m_Notification.Calls.clear();
        Info(2)->IsPlayer = c.Player;
        Info(2)->GfxStateFlag = c.Flags;
        pool.SendImpactToObject(m_Caster, m_Target, &table, 9001, 1);
        // This overload takes the impact id and remain time directly instead of a table. Both must
        // obey the same rule, hence two reports or none per case.
        pool.SendImpactToObject(m_Caster, m_Target, 302, 50, 9001, 1);
        EXPECT_EQ(Reports().size(), 2 * c.Reports);
    }
}

// The sender becomes the summoner 101 and the skill becomes 5005, the one that made the summon, in
// place of the 6006 passed in. The position stays that of the summon (7, 0, 9), so the logic sees
// where the hit came from.
TEST_F(SkillDamageManagerTest, ASummonsHitIsReportedByTheTopSummonerWithTheSummonsPlaceAndSkill)
{
    Engine::GameObject* summon = AddActor(4, "Summon", c_Blue);
    summon->GetTransform().SetPosition({7, 0, 9});
    Info(4)->SummonOwnerActorId = 1;
    Info(4)->SummonOwnerSkillId = 5005;
    SkillDamageManager pool(summon);
    pool.SendImpactToObject(summon, m_Target, 401, 0, 6006, 3);
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxHitTarget 101 401 102 1 5005 0 7 0 9 0 3"});
}

// The flag and the list of hit objects are separate. A refused add, whether of a friend or of an
// enemy already listed, leaves the flag as it was, and clearing the list does not lower it. Once
// cleared, the same enemy can be accepted again.
TEST_F(SkillDamageManagerTest, ThePoolAcceptsEachEnemyOnceAndKeepsItsFlagWhenCleared)
{
    SkillDamageManager pool(m_Caster);
    EXPECT_FALSE(pool.AddDamagedObject(m_Friend));
    EXPECT_FALSE(pool.IsDamagedEnemy());
    EXPECT_TRUE(pool.AddDamagedObject(m_Target));
    EXPECT_TRUE(pool.IsDamagedEnemy());
    EXPECT_TRUE(pool.IsContainObject(m_Target));
    pool.SetIsDamagedEnemy(false);
    EXPECT_FALSE(pool.AddDamagedObject(m_Target));
    EXPECT_FALSE(pool.IsDamagedEnemy());
    pool.SetIsDamagedEnemy(true);
    pool.ClearDamagePoool();
    EXPECT_FALSE(pool.IsContainObject(m_Target));
    EXPECT_TRUE(pool.IsDamagedEnemy());
    EXPECT_TRUE(pool.AddDamagedObject(m_Target));
    pool.RemoveGameObject(m_Target);
    EXPECT_FALSE(pool.IsContainObject(m_Target));
    // Removing an object that is no longer in the pool is allowed and does nothing.
    pool.RemoveGameObject(m_Target);
}

// Nobody calls RemoveGameObject here: destroying the object is enough for the pool to stop listing
// it.
TEST_F(SkillDamageManagerTest, ADestroyedObjectLeavesThePool)
{
    SkillDamageManager pool(m_Caster);
    ASSERT_TRUE(pool.AddDamagedObject(m_Target));
    Engine::DestroyNow(m_Target);
    EXPECT_FALSE(pool.IsContainObject(m_Target));
}

// The records are changed step by step on the same objects, so each expectation builds on the
// lines before it. The pool reads the records anew at each question, which is why a change made
// after its construction counts.
TEST_F(SkillDamageManagerTest, TheOwnSideIsThePlayerWhoSummonedTheOwnerOrAnEquipmentOfTheOwner)
{
    Engine::GameObject* player = AddActor(5, "Player", c_Blue);
    Info(5)->IsPlayer = true;
    Engine::GameObject* weapon = AddActor(6, "Weapon", c_Blue);
    Info(6)->IsEquip = true;
    Engine::GameObject* summon = AddActor(7, "Summon", c_Blue);
    SkillDamageManager ofSummon(summon);
    EXPECT_FALSE(ofSummon.IsColliderSelf(player));
    Info(7)->SummonOwnerActorId = 5;
    EXPECT_TRUE(ofSummon.IsColliderSelf(player));
    // Summoned by one of the player's weapons.
    Info(7)->SummonOwnerActorId = 6;
    // The summoner is now the weapon, actor 6, and nothing links it to the player yet. The answer
    // changes only when 6 enters the player's weapon list.
    EXPECT_FALSE(ofSummon.IsColliderSelf(player));
    Info(5)->weapons.Add(6);
    EXPECT_TRUE(ofSummon.IsColliderSelf(player));
    // An equipment belonging to the owner or to the owner's summoner.
    Info(6)->OwnerActorID = 7;
    EXPECT_TRUE(ofSummon.IsColliderSelf(weapon));
    // With -1 the weapon belongs to nobody. Being the summoner's own object is not enough, as the
    // summoner rule asks for a player.
    Info(6)->OwnerActorID = -1;
    EXPECT_FALSE(ofSummon.IsColliderSelf(weapon));
    SkillDamageManager ofPlayer(player);
    // The owner itself does not count as its own side here, so a caller that wants to leave it out
    // has to test for it separately.
    EXPECT_FALSE(ofPlayer.IsColliderSelf(player));
    EXPECT_FALSE(ofPlayer.IsColliderSelf(m_Nobody));
}

// The owner argument matters only for the call that creates the pool; a later call with another
// object returns the same pool. Reset empties the bag, so take the pool from the instance again
// afterwards instead of keeping the reference.
TEST_F(SkillDamageManagerTest, ThePoolLivesInTheInstancesBagUntilTheInstanceIsReset)
{
    SkillInstance instance;
    EXPECT_EQ(SkillDamageManager::Find(instance), nullptr);
    SkillDamageManager& pool = SkillDamageManager::FindOrCreate(instance, m_Caster);
    EXPECT_EQ(pool.GetOwner(), m_Caster);
    EXPECT_EQ(&SkillDamageManager::FindOrCreate(instance, m_Target), &pool);
    instance.Reset();
    EXPECT_EQ(SkillDamageManager::Find(instance), nullptr);
}

}  // namespace
