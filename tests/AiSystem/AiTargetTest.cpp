// Target choice and skill tests on a small scene: an NPC of the hostile camp
// among users of several camps, states and distances.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AiSystem/AiLogicUtility.h"
#include "AiTestScene.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"

namespace {

// Places users around one NPC at (10, 10) and calls the target searches, id lookups and skill
// checks of AiLogicUtility directly, without any tick. Tests of the spatial searches call
// m_Scene.Update() after placing the characters; the list scans read the user manager and are
// tested without it. Random searches are made repeatable by seeding the shared generator first.
// The skill tests hang local config rows on the NPC's skills by pointer, so those rows must
// outlive the calls that use them.
class AiTargets : public ::testing::Test {
protected:
    // m_Npc refers to a character inside m_Scene, so m_Scene must stay declared first.
    AiTargets()
        : m_Npc(m_Scene.AddNpc(10, 10))
    { }

    AiTestScene m_Scene;
    NpcInfo& m_Npc;
};

TEST_F(AiTargets, TheNearestSearchSkipsHiddenDeadFriendlyAndFarUsers)
{
    // The hidden and the dead user stand 1 unit away and the friendly one 0.5, all nearer than the
    // right answer at 3. Dropping one of those filters would therefore change the result.
    MechaInfo& hidden = m_Scene.AddUser(1, 10, 11);
    hidden.StateFlags().SetStateFlag(OT_AddBit, CST_Hidden);
    MechaInfo& dead = m_Scene.AddUser(2, 11, 10);
    dead.Vitals().SetHp(OT_Absolute, 0);
    m_Scene.AddUser(3, 10, 10.5f, static_cast<int>(CampIdEnum::Hostile));  // the NPC's own camp
    MechaInfo& near = m_Scene.AddUser(4, 13, 10);
    m_Scene.AddUser(5, 16, 10);
    m_Scene.AddUser(6, 10, 31);  // outside the view range of 20
    m_Scene.Update();

    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_ENEMY), &near);
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_ENEMY, AiTargetType::USER), &near);
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_ENEMY, AiTargetType::NPC), nullptr);
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_FRIEND)->GetId(), 3);
    // The id lookups: a hidden user is living but not seen.
    EXPECT_EQ(AiLogicUtility::GetLivingCharacterInfoHelper(m_Npc, 1), &hidden);
    // Same user as above: the seeing lookup adds the hidden test to the living one.
    EXPECT_EQ(AiLogicUtility::GetSeeingLivingCharacterInfoHelper(m_Npc, 1), nullptr);
    // User 2 exists but has no hit points left, so the living lookup treats it like the unknown id
    // 99.
    EXPECT_EQ(AiLogicUtility::GetLivingCharacterInfoHelper(m_Npc, 2), nullptr);
    EXPECT_EQ(AiLogicUtility::GetLivingCharacterInfoHelper(m_Npc, 99), nullptr);
}

TEST_F(AiTargets, WithoutASpatialWorldTheSpatialSearchesFindNothing)
{
    m_Scene.AddUser(4, 13, 10);
    m_Scene.Update();
    // The user stays in place and in view; only the spatial system is taken away, so the null
    // results come from its absence.
    m_Scene.m_Context.SetSpatialSystem(nullptr);
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_ENEMY), nullptr);
    EXPECT_EQ(AiLogicUtility::GetRandomTargetHelper(m_Npc, RELATION_ENEMY), nullptr);
    EXPECT_EQ(AiLogicUtility::GetInterestestTargetHelper(m_Npc, RELATION_ENEMY, {0}), nullptr);
}

TEST_F(AiTargets, TheRandomSearchDrawsAmongTheWantedTargetsOnly)
{
    // With no user in the scene there is nothing to draw from, and the search returns null.
    EXPECT_EQ(AiLogicUtility::GetRandomTargetHelper(m_Npc, RELATION_ENEMY), nullptr);
    MechaInfo& a = m_Scene.AddUser(4, 13, 10);
    MechaInfo& b = m_Scene.AddUser(5, 7, 10);
    // A dead user in view must not take a slot in the draw; the assertion in the loop fails if it
    // is ever returned.
    m_Scene.AddUser(6, 10, 12).Vitals().SetHp(OT_Absolute, 0);
    m_Scene.Update();
    // A fixed seed makes the 40 draws the same on every run, so the check that both users turn up
    // cannot fail by chance.
    Helper::Random::Seed(7);
    bool sawA = false, sawB = false;
    for (int i = 0; i < 40; ++i) {
        CharacterInfo* t = AiLogicUtility::GetRandomTargetHelper(m_Npc, RELATION_ENEMY, AiTargetType::USER);
        ASSERT_TRUE(t == &a || t == &b);
        sawA |= t == &a;
        sawB |= t == &b;
    }
    EXPECT_TRUE(sawA && sawB);
}

// The random search draws among the users in view by id, whatever the
// order in which they entered the world: one seed, one target.
TEST(AiTargetOrder, TheRandomSearchDrawsAmongTheUsersByIdWhateverOrderTheyEnteredIn)
{
    struct Place {
        int Id;
        float X, Z;
    };
    // Sorted by ascending id, which the check below relies on: places[index] is then the index-th
    // user by id. All six stand within 4 units of the NPC, so all are in view.
    const std::vector<Place> places = {{4, 13, 10}, {5, 7, 10}, {6, 10, 14}, {7, 10, 6}, {8, 12, 12}, {9, 8, 8}};
    AiTestScene forward;
    NpcInfo& first = forward.AddNpc(10, 10);
    for (const Place& p : places)
        forward.AddUser(p.Id, p.X, p.Z);
    forward.Update();
    AiTestScene backward;
    NpcInfo& second = backward.AddNpc(10, 10);
    for (auto p = places.rbegin(); p != places.rend(); ++p)
        backward.AddUser(p->Id, p->X, p->Z);
    backward.Update();
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Helper::Random::Seed(seed);
        // Predicts the search's draw by making the same one first: one number below 6 from a fresh
        // seed. An index of 2, for example, means id 6 in both scenes. A search that drew more
        // than once, or over another count, would break this match.
        const int index = Helper::Random::Next(static_cast<int>(places.size()));
        for (NpcInfo* npc : {&first, &second}) {
            // Seeds again before each search, because the prediction and the previous search have
            // already moved the shared generator on.
            Helper::Random::Seed(seed);
            CharacterInfo* target = AiLogicUtility::GetRandomTargetHelper(*npc, RELATION_ENEMY);
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->GetId(), places[std::size_t(index)].Id);
        }
    }
}

// Targets resolve among the users: an NPC in view that shares its id with
// an enemy user is not itself a target (it is of the searcher's camp).
TEST_F(AiTargets, AnNpcSharingItsIdWithAnEnemyUserIsNoTarget)
{
    NpcInfo& other = m_Scene.AddNpc(12, 10);
    // The user takes the NPC's id but stands 15 units away, while the NPC is only 2 away. Both are
    // in view, so the shared id has to resolve to the user.
    MechaInfo& user = m_Scene.AddUser(other.GetId(), 10, 25);
    m_Scene.Update();
    for (unsigned seed = 1; seed <= 16; ++seed) {
        Helper::Random::Seed(seed);
        EXPECT_EQ(AiLogicUtility::GetRandomTargetHelper(m_Npc, RELATION_ENEMY), &user) << seed;
        Helper::Random::Seed(seed);
        EXPECT_EQ(AiLogicUtility::GetInterestestTargetHelper(m_Npc, RELATION_ENEMY, {}), &user) << seed;
    }
    // The user wins although the NPC with the same id is much nearer.
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_ENEMY), &user);
    // The searches for NPCs alone find nothing, the clash included.
    using T = AiTargetType;
    // The shared id belongs to an enemy user, but a search limited to NPC kinds must not return
    // that user.
    EXPECT_EQ(AiLogicUtility::GetInterestestTargetHelper(m_Npc, RELATION_ENEMY, {int(T::NPC), int(T::TOWER)}), nullptr);
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelper(m_Npc, RELATION_ENEMY, T::NPC), nullptr);
}

TEST_F(AiTargets, PreferredKindsAreTriedInOrderAndNpcKindsFindNoUser)
{
    MechaInfo& user = m_Scene.AddUser(4, 13, 10);
    m_Scene.Update();
    using T = AiTargetType;
    struct Case {
        std::vector<int> types;
        CharacterInfo* expected;
    };
    // An empty list sets no preference and finds the user. With NPC then USER, the first kind
    // finds nothing and the search goes on to the second. SOLDIER does not behave like the NPC
    // kinds here: it finds the user.
    const Case cases[] = {
        {{}, &user},
        {{int(T::NPC)}, nullptr},
        {{int(T::TOWER)}, nullptr},
        {{int(T::NPC), int(T::TOWER)}, nullptr},
        {{int(T::NPC), int(T::USER)}, &user},
        {{int(T::SOLDIER)}, &user},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AiLogicUtility::GetInterestestTargetHelper(m_Npc, RELATION_ENEMY, c.types), c.expected)
            << c.types.size();
}

TEST_F(AiTargets, ListScansWalkTheUserManagerInOrder)
{
    // The first user in the manager and, at distance 1, within range, but with its custom data
    // emptied. The scans must pass over it, or it would be the answer to the range scan below.
    MechaInfo& noData = m_Scene.AddUser(1, 11, 10);
    noData.SetCustomData(std::any());
    MechaInfo& first = m_Scene.AddUser(2, 12, 10);
    MechaInfo& sameDistance = m_Scene.AddUser(3, 8, 10);
    m_Scene.AddUser(4, 10, 10.5f, static_cast<int>(CampIdEnum::Friendly));
    // The first enemy within a squared distance of 4, in manager order.
    EXPECT_EQ(AiLogicUtility::GetRangeTargetHelper(m_Npc, 4), &first);
    // The limit is a squared distance and is inclusive: users 2 and 3 are 2 units away, so 4 still
    // reaches them and 3 does not.
    EXPECT_EQ(AiLogicUtility::GetRangeTargetHelper(m_Npc, 3), nullptr);
    // Ties of the nearest scan go to the later user.
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelperNew(m_Npc, RELATION_FRIEND), &sameDistance);
    // Without a user manager both list scans return null, even with a range of 100 that would
    // cover every user here.
    m_Scene.m_Context.SetMechaManager(nullptr);
    EXPECT_EQ(AiLogicUtility::GetNearstTargetHelperNew(m_Npc, RELATION_ENEMY), nullptr);
    EXPECT_EQ(AiLogicUtility::GetRangeTargetHelper(m_Npc, 100), nullptr);
}

TEST_F(AiTargets, SkillRangeBoundsAreStrictAndUnknownSkillsNeverCast)
{
    SkillLogicData row;
    row.SkillRangeMin = 1;
    row.SkillRangeMax = 4;
    SkillInfo* skill = m_Npc.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(5, 1));
    // The skill keeps a plain pointer to the local row, which has to stay in scope for the checks
    // below.
    skill->ConfigData = &row;
    struct Case {
        float dis;
        bool inRange;
    };
    for (const Case& c : {Case{1, false}, Case{1.01f, true}, Case{3.99f, true}, Case{4, false}})
        EXPECT_EQ(AiLogicUtility::IsSkillInRange(m_Npc, 5, c.dis), c.inRange) << c.dis;
    // Skill 6 was never added. It is out of range at a distance that suits skill 5 and counts as
    // cooling down, so either check alone keeps it from being cast.
    EXPECT_FALSE(AiLogicUtility::IsSkillInRange(m_Npc, 6, 2));
    EXPECT_TRUE(AiLogicUtility::IsSkillInCD(m_Npc, 6));

    MechaInfo& target = m_Scene.AddUser(4, 12, 10);
    // The target is 2 units away, inside the open range from 1 to 4, so the refusals that follow
    // come from the unknown skill and the null target.
    EXPECT_TRUE(AiLogicUtility::CanCastSkill(&m_Npc, 5, &target));
    EXPECT_FALSE(AiLogicUtility::CanCastSkill(&m_Npc, 6, &target));
    EXPECT_FALSE(AiLogicUtility::CanCastSkill(&m_Npc, 5, nullptr));
    // In cool-down until a minute from now.
    skill->SetCDEndTime(static_cast<float>(TimeUtility::GetServerMilliseconds()) / 1000.0f + 60);
    EXPECT_TRUE(AiLogicUtility::IsSkillInCD(m_Npc, 5));
    // The distance has not changed since the cast was allowed, so only the cool-down refuses it
    // now.
    EXPECT_FALSE(AiLogicUtility::CanCastSkill(&m_Npc, 5, &target));
}

// The skills add up over the test, and one fitting skill is enough. At distance 2 a minimum of -1
// counts as none and a minimum of 3 is not yet reached, so the NPC is still too close; a minimum
// of 1 is passed and turns the answer to false.
TEST_F(AiTargets, TooCloseUnlessASkillWithAMinimumReachesBeyondIt)
{
    MechaInfo& target = m_Scene.AddUser(4, 12, 10);  // 2 units away
    SkillLogicData noMinimum, farMinimum, nearMinimum;
    noMinimum.SkillRangeMin = -1;
    farMinimum.SkillRangeMin = 3;
    nearMinimum.SkillRangeMin = 1;
    // Takes the row by reference because its address is stored in the skill; a copy local to the
    // lambda would be gone on return.
    auto give = [&](int id, const SkillLogicData& row) {
        m_Npc.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(id, 1))->ConfigData = &row;
    };
    give(1, noMinimum);
    EXPECT_TRUE(AiLogicUtility::IsTooCloseToCastSkill(&m_Npc, &target));
    give(2, farMinimum);
    EXPECT_TRUE(AiLogicUtility::IsTooCloseToCastSkill(&m_Npc, &target));
    give(3, nearMinimum);
    EXPECT_FALSE(AiLogicUtility::IsTooCloseToCastSkill(&m_Npc, &target));
    // A null target counts as too close even though the NPC now has a skill that fits.
    EXPECT_TRUE(AiLogicUtility::IsTooCloseToCastSkill(&m_Npc, nullptr));
}

}  // namespace
