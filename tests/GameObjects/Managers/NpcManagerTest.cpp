/*
 * Drives NpcManager through adds, removals and resets, and checks which id an NPC gets, whether
 * its object comes from the pool, and what the spatial system and the damage event hear of it. Ids
 * depend on the global client flag, so the fixture saves that flag before a test and puts it back
 * afterwards. A unit made by MakeUnit names a table row by its second argument, so that row has to
 * be loaded before the add. Timed births run on a frozen clock, and the last test places units
 * from the sample scene in place of rows written inline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/NpcTestRows.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "SpatialSystem/ISpatialSystem.h"

namespace {

using NpcTestRows::MakeUnit;
using ScriptRuntime::Vector3;

// Records what enters and leaves the spatial world; answers nothing else.
class RecordingSpatialSystem final : public ISpatialSystem {
public:
    // Notes the id at the moment of the call, so the recorded list also shows that the object
    // already carried its final id when it was handed over.
    RetCode AddObj(ISpaceObject* obj) override
    {
        Added.push_back(obj->GetID());
        return RetCode::SUCCESS;
    }
    bool RemoveObj(ISpaceObject* obj) override
    {
        Removed.push_back(obj->GetID());
        return true;
    }
    // The queries from here on give fixed, empty or pass-through answers, so no result in these
    // tests can depend on spatial searching.
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3&, float) override { return {}; }
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3&, float, const ObjectPredicate&) override { return {}; }
    void VisitObjectInCircle(const Vector3&, float, const ObjectVisitor&) override { }
    void VisitObjectInPolygon(const std::vector<Vector3>&, const ObjectVisitor&) override { }
    void VisitObjectInPolygon(const std::vector<Vector3>&, const ObjectPredicate&) override { }
    void VisitObjectOutPolygon(const std::vector<Vector3>&, const ObjectVisitor&) override { }
    bool CanPass(const Vector3&, std::int32_t) override { return true; }
    std::vector<Vector3> FindPath(const Vector3&, const Vector3&, std::int32_t) override { return {}; }
    Vector3 ComputeVelocity(ISpaceObject&, const Vector3&, float, float, float, std::int32_t) override
    {
        return Vector3();
    }
    bool CanPass(const ISpaceObject&, const Vector3&) override { return true; }
    std::shared_ptr<ICellMapView> GetCellMapView(std::int32_t) override { return nullptr; }
    Vector3 CalcNearstReachablePoint(const Vector3& src, const Vector3&, float) override { return src; }

    // Ids in call order, duplicates kept, so a double add or removal would show up in a
    // comparison. They are unsigned, which is why expected lists use std::uint32_t and not the int
    // of NpcInfo ids.
    std::vector<std::uint32_t> Added;
    std::vector<std::uint32_t> Removed;
};

// The flag and the tables are process-wide state. The fixture restores the one itself and leaves
// the other to m_Tables.
class NpcManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_WasClient = GlobalVariables::Instance().IsClient();
        // Row 1 is the one that the helpers and most tests name through MakeUnit(x, 1).
        NpcTestRows::LoadPlainNpc(1, 0);
    }
    void TearDown() override { GlobalVariables::Instance().SetIsClient(m_WasClient); }

    static void SetClient(bool isClient) { GlobalVariables::Instance().SetIsClient(isClient); }

    // Adds count NPCs with ids the manager makes and answers the ids.
    static std::vector<int> AddMany(NpcManager& npcs, int count)
    {
        // A refused add is written down as 0, so the list has count entries whatever happens and a
        // position in it still matches the unit id i.
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            NpcInfo* npc = npcs.AddNpc(MakeUnit(i, 1));
            ids.push_back(npc ? npc->GetId() : 0);
        }
        return ids;
    }

    // Shows which id the manager would hand out by really adding an NPC, so each call uses up an
    // id. The answer 0 means that the add was refused.
    static int NextId(NpcManager& npcs)
    {
        NpcInfo* npc = npcs.AddNpc(MakeUnit(0, 1));
        return npc ? npc->GetId() : 0;
    }

    FreshDataTables m_Tables;
    bool m_WasClient = false;
};

TEST_F(NpcManagerTest, IdsComeFromTheRangeOfTheSide)
{
    // The pairs are the client flag and the first id expected: 20000 for the server side, 30000
    // for the client side. A new manager in each round starts its range afresh.
    for (const auto& [isClient, first] : {std::tuple(false, 20000), std::tuple(true, 30000)}) {
        SetClient(isClient);
        NpcManager npcs(256);
        EXPECT_EQ(AddMany(npcs, 2), (std::vector<int>{first, first + 1})) << "client " << isClient;
    }
}

// A freed id waits before it is given out again. With 150 NPCs added, freeing 100 still gives the
// fresh id 30150, while freeing 101 gives back 30000.
TEST_F(NpcManagerTest, FreedIdsAreReusedOnlyOnceMoreThanAHundredWait)
{
    struct Case {
        bool isClient;
        int removed;
        int expected;
    };
    // 100 and 101 stand on either side of the limit, and 150 is well past it. The server cases
    // show the same rule for the 20000 range.
    for (const Case& c : {Case{true, 150, 30000}, Case{true, 100, 30150}, Case{true, 101, 30000},
                          Case{false, 150, 20000}, Case{false, 100, 20150}}) {
        SetClient(c.isClient);
        NpcManager npcs(256);
        const std::vector<int> ids = AddMany(npcs, 150);
        // The expected values hold only if the 150 ids run without a gap, so this is settled
        // before anything is removed.
        ASSERT_EQ(ids.front(), c.isClient ? 30000 : 20000);
        ASSERT_EQ(ids.back(), ids.front() + 149);
        // Removal starts with the lowest id, so 30000 or 20000 is both the smallest and the
        // longest waiting one, and the expected answer fits either order.
        for (int i = 0; i < c.removed; ++i)
            npcs.RemoveNpc(ids[static_cast<std::size_t>(i)]);
        EXPECT_EQ(NextId(npcs), c.expected) << "client " << c.isClient << ", " << c.removed << " removed";
    }
}

TEST_F(NpcManagerTest, ResetStartsAgainWithEmptyListsAndPool)
{
    SetClient(true);
    RecordingSpatialSystem spatial;
    SceneContextInfo context;
    context.SetSpatialSystem(&spatial);
    NpcManager npcs(256);
    npcs.SetSceneContext(&context);
    const std::vector<int> ids = AddMany(npcs, 3);
    npcs.RemoveNpc(ids[0]);
    // One NPC in the pool and two in the list, so that Reset has something to empty in both
    // places.
    ASSERT_EQ(npcs.UnusedNpcCount(), 1);

    npcs.Reset();
    EXPECT_EQ(npcs.Npcs().Count(), 0);
    EXPECT_EQ(npcs.UnusedNpcCount(), 0);
    // 30000 was reported by RemoveNpc before the reset, and Reset itself reports the two that were
    // still listed. The pooled one is not reported a second time.
    EXPECT_EQ(spatial.Removed, (std::vector<std::uint32_t>{30000, 30001, 30002}));
    // Numbering is back at the start of the range, with 30000 and 30001 following each other as in
    // a new manager.
    EXPECT_EQ(NextId(npcs), 30000);
    EXPECT_EQ(NextId(npcs), 30001);
}

// A client may be given ids from the server's range. Freeing them must not make the client hand
// them out by itself, even when enough of them wait to pass the limit.
TEST_F(NpcManagerTest, ServerRangeIdFreedOnTheClientIsNeverReusedThere)
{
    SetClient(true);
    NpcManager npcs(256);
    NpcInfo* given = npcs.AddNpc(25000, MakeUnit(0, 1));
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->GetId(), 25000);
    // More than a hundred freed ids of the 20000 range, all from the room.
    npcs.RemoveNpc(25000);
    // Together with 25000 this frees 101 ids, one more than the hundred that must wait, so the
    // limit cannot be what holds them back on the client.
    for (int id = 25001; id <= 25100; ++id) {
        ASSERT_NE(npcs.AddNpc(id, MakeUnit(0, 1)), nullptr);
        npcs.RemoveNpc(id);
    }
    EXPECT_EQ(NextId(npcs), 30000);
    EXPECT_EQ(NextId(npcs), 30001);
    // They did go onto the 20000 heap: the other side pops them.
    SetClient(false);
    EXPECT_EQ(NextId(npcs), 25000);
}

// With the range used up there is no fresh id to prefer, so a single freed id is reused at once
// and the limit of a hundred does not apply.
TEST_F(NpcManagerTest, FullRangeAnswersNullUntilAnIdIsFreed)
{
    SetClient(true);
    // A pool size of 0 limits the pooled objects, not the number of NPCs in the list, which still
    // reaches c_MaxIdNum.
    NpcManager npcs(0);
    const std::vector<int> ids = AddMany(npcs, NpcManager::c_MaxIdNum);
    ASSERT_EQ(ids.front(), 30000);
    ASSERT_EQ(ids.back(), 39999);
    ASSERT_EQ(npcs.Npcs().Count(), NpcManager::c_MaxIdNum);

    {
        LogCapture log;
        // 123456 lies outside the unit ids 0 to 9999 that AddMany used, so both the log line and
        // the lookup further down can mean nothing but this refused add.
        EXPECT_EQ(npcs.AddNpc(MakeUnit(123456, 1)), nullptr);
        EXPECT_EQ(log.CountContaining("all 10000 NPC ids of the range are in use; unit 123456"), 1u);
    }
    EXPECT_EQ(npcs.Npcs().Count(), NpcManager::c_MaxIdNum);
    EXPECT_EQ(npcs.GetNpcInfoByUnitId(123456), nullptr);

    npcs.RemoveNpc(30005);
    EXPECT_EQ(NextId(npcs), 30005);
    // 30005 was the one free id and has just been taken, so the range is full again and the
    // helper's 0 stands for a null answer.
    EXPECT_EQ(NextId(npcs), 0);
}

// An add with an explicit id must not replace or change the NPC that already holds it: the count,
// the pointer and the unit id all stay those of the first add.
TEST_F(NpcManagerTest, GivenIdInUseIsRefused)
{
    NpcManager npcs(256);
    NpcInfo* first = npcs.AddNpc(31000, MakeUnit(1, 1));
    ASSERT_NE(first, nullptr);

    LogCapture log;
    EXPECT_EQ(npcs.AddNpc(31000, MakeUnit(2, 1)), nullptr);
    EXPECT_EQ(log.CountContaining("NPC id 31000 is already in use; unit 2"), 1u);
    EXPECT_EQ(npcs.Npcs().Count(), 1);
    EXPECT_EQ(npcs.GetNpcInfo(31000), first);
    EXPECT_EQ(first->GetUnitId(), 1);
}

// Unit ids need not be unique. Units 5, 6, 5 are added, so a lookup of 5 answers the first, and
// after that one is removed it answers the third.
TEST_F(NpcManagerTest, LookUpByIdAndByUnitIdInInsertionOrder)
{
    NpcManager npcs(256);
    NpcInfo* a = npcs.AddNpc(MakeUnit(5, 1));
    NpcInfo* b = npcs.AddNpc(MakeUnit(6, 1));
    NpcInfo* c = npcs.AddNpc(MakeUnit(5, 1));
    EXPECT_EQ(npcs.GetNpcInfo(a->GetId()), a);
    EXPECT_EQ(npcs.GetNpcInfo(12345), nullptr);
    EXPECT_EQ(npcs.GetNpcInfoByUnitId(5), a);
    EXPECT_EQ(npcs.GetNpcInfoByUnitId(6), b);
    EXPECT_EQ(npcs.GetNpcInfoByUnitId(4), nullptr);
    npcs.RemoveNpc(a->GetId());
    EXPECT_EQ(npcs.GetNpcInfoByUnitId(5), c);
}

// The ids tried are zero, a negative one, some from the 20000 and 30000 ranges that no NPC here
// holds, and one beyond both. None may reach the pool, the spatial system or the numbering.
TEST_F(NpcManagerTest, RemovingAnUnknownIdChangesNothing)
{
    RecordingSpatialSystem spatial;
    SceneContextInfo context;
    context.SetSpatialSystem(&spatial);
    NpcManager npcs(256);
    npcs.SetSceneContext(&context);
    const std::vector<int> ids = AddMany(npcs, 2);

    for (int id : {0, -1, 20005, 30000, 99999})
        npcs.RemoveNpc(id);
    EXPECT_EQ(npcs.Npcs().Count(), 2);
    EXPECT_EQ(npcs.UnusedNpcCount(), 0);
    EXPECT_TRUE(spatial.Removed.empty());
    // The next id follows directly on the last one made, so the failed removals neither moved the
    // counter nor offered an id of their own.
    EXPECT_EQ(NextId(npcs), ids.back() + 1);
}

// Three NPCs are removed into a pool of two. The first two stay there and the third does not, so
// removed[2] must not be followed once it has been removed.
TEST_F(NpcManagerTest, RemovedNpcsArePooledUpToThePoolSizeAndComeBackReset)
{
    // Row 2 has two sounds and two skills, row 3 has one of each. Anything left over from row 2
    // would therefore show in the reused NPC as a wrong entry or an extra one.
    NpcTestRows::LoadNpcTable("Id\tName\tTauntSound\tSkillList", "2\tFirst\ta|b\t5001,5002\n"
                                                                 "3\tSecond\tc\t5003\n");
    NpcManager npcs(2);
    std::vector<NpcInfo*> removed;
    for (int i = 0; i < 3; ++i)
        removed.push_back(npcs.AddNpc(MakeUnit(i, 2)));
    // Owner and target get real ids here, so that the later checks for -1 and 0 prove a reset and
    // not just untouched defaults.
    removed[0]->SetSummonOwnerId(removed[1]->GetId());
    removed[0]->GetAiStateInfo().SetTarget(removed[2]->GetId());
    npcs.RemoveNpc(removed[0]->GetId());
    EXPECT_EQ(npcs.UnusedNpcCount(), 1);
    // The pooled one is reset at once.
    EXPECT_TRUE(removed[0]->TauntSound().empty());
    EXPECT_EQ(removed[0]->SummonOwnerId(), -1);
    npcs.RemoveNpc(removed[1]->GetId());
    npcs.RemoveNpc(removed[2]->GetId());
    EXPECT_EQ(npcs.UnusedNpcCount(), 2);

    NpcInfo* reused = npcs.AddNpc(MakeUnit(9, 3));
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused, removed[0]);  // the oldest in the pool
    EXPECT_EQ(npcs.UnusedNpcCount(), 1);
    // The object is old but its id is new: 20000 to 20002 were used and three freed ids are too
    // few for reuse. The space object has to follow the new id as well.
    EXPECT_EQ(reused->GetId(), 20003);
    EXPECT_EQ(reused->SpaceObject()->GetID(), 20003u);
    EXPECT_EQ(reused->GetUnitId(), 9);
    EXPECT_EQ(reused->GetName(), "Second");
    EXPECT_EQ(reused->TauntSound(), (std::vector<std::string>{"c"}));
    ASSERT_EQ(reused->GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_EQ(reused->GetSkillStateInfo().GetAllSkill()[0]->SkillId, 5003);
    EXPECT_EQ(reused->GetAiStateInfo().Target(), 0);

    NpcManager unpooled(0);
    unpooled.RemoveNpc(unpooled.AddNpc(MakeUnit(0, 1))->GetId());
    EXPECT_EQ(unpooled.UnusedNpcCount(), 0);
}

// Also follows a hit from an NPC through the scene context to the manager, which is why context
// and manager are made known to each other before the add.
TEST_F(NpcManagerTest, NewNpcIsBornInvincibleWithItsAiOff)
{
    SceneContextInfo context;
    NpcManager npcs(256);
    npcs.SetSceneContext(&context);
    context.SetNpcManager(&npcs);
    NpcInfo* npc = npcs.AddNpc(MakeUnit(4, 1, 3));
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->IsBorning());
    EXPECT_FALSE(npc->Behaviour().GetAIEnable());
    EXPECT_TRUE(npc->StateFlags().IsHaveStateFlag(CST_Invincible));
    EXPECT_EQ(npc->SceneContext(), &context);
    EXPECT_EQ(npc->GetUnitId(), 4);
    EXPECT_EQ(npc->GetCampId(), 3);
    EXPECT_EQ(npc->Vitals().Hp(), 100);

    // Its damage reaches the manager's event through the scene context.
    std::vector<std::tuple<int, int, int>> damage;
    // Keeps receiver, sender and hit points and drops the other arguments, so the flags and the
    // last value are not checked here.
    npcs.OnDamage = DamageDelegation(
        [&damage](int receiver, int sender, bool, bool, int hp, int) { damage.emplace_back(receiver, sender, hp); });
    SceneCharacters::SetAttackerInfo(*npc, 40001, 0, true, false, false, 25, 0);
    EXPECT_EQ(damage, (std::vector<std::tuple<int, int, int>>{{npc->GetId(), 40001, 25}}));
    // Fired directly with ids that belong to no NPC of this manager. The event is still raised, so
    // it does not depend on the receiver being found.
    npcs.FireDamageEvent(7, 8, false, true, 3, 1);
    EXPECT_EQ(damage.size(), 2u);
}

// Births end when EndFinishedBirths is called with a time at or past their end. For the 400 ms
// birth the step at 399 still shows it running and the step at 400 shows it over.
TEST_F(NpcManagerTest, ABirthEndsOnceItsAnimationHasPlayedAndTakesItsInvincibilityAlong)
{
    // Birth animations of 800 ms, none, and the table's 400 ms for an empty cell.
    NpcTestRows::LoadNpcTable("Id\tAddHpMax\tBornAnimTime", "7\t10000\t800\n8\t10000\t0\n9\t10000\t\n");
    const std::int64_t start = 500000;
    // Thaws the clock in its destructor, so time also runs again for later tests when an ASSERT
    // leaves this one early.
    struct Thaw {
        ~Thaw() { TimeUtility::FreezeLocalMilliseconds(-1); }
    } thaw;
    // The clock has to stand still before the adds, so that the births and base below share one
    // starting moment.
    TimeUtility::FreezeLocalMilliseconds(start);
    NpcManager npcs(16);
    NpcInfo* born[] = {npcs.AddNpc(MakeUnit(1, 7)), npcs.AddNpc(MakeUnit(2, 8)), npcs.AddNpc(MakeUnit(3, 9))};
    // A drop marks its birth itself and ends it by its own logic.
    NpcInfo* drop = npcs.AddNpc(MakeUnit(4, 7));
    ASSERT_TRUE(born[0] && born[1] && born[2] && drop);
    // Uses row 7 like born[0], yet it is still being born at 5000 ms, long after its 800 ms.
    // Setting the flag by hand takes the birth away from the manager's timing.
    drop->SetIsBorning(true);
    born[0]->Behaviour().SetAIEnable(true);
    // EndFinishedBirths is given server time while the freeze sets local time, so the two are
    // stepped from separate starting points by the same amount.
    const std::int64_t base = TimeUtility::GetServerMilliseconds();
    struct Step {
        std::int64_t At;  // ms after the NPCs were added
        bool Borning[3];
    };
    // At 0 the second NPC has already finished, since its birth lasts 0 ms. The pairs 399/400 and
    // 799/800 pin the ends of the other two to the millisecond, and 5000 shows that nothing starts
    // again.
    for (const Step& step :
         {Step{0, {true, false, true}}, Step{399, {true, false, true}}, Step{400, {true, false, false}},
          Step{799, {true, false, false}}, Step{800, {false, false, false}}, Step{5000, {false, false, false}}}) {
        SCOPED_TRACE(step.At);
        TimeUtility::FreezeLocalMilliseconds(start + step.At);
        npcs.EndFinishedBirths(base + step.At);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(born[i]->IsBorning(), step.Borning[i]) << i;
            EXPECT_EQ(born[i]->StateFlags().IsHaveStateFlag(CST_Invincible), step.Borning[i]) << i;
        }
        EXPECT_TRUE(drop->IsBorning());
        EXPECT_TRUE(drop->StateFlags().IsHaveStateFlag(CST_Invincible));
    }
    // The end of the birth leaves the AI as it was.
    EXPECT_TRUE(born[0]->Behaviour().GetAIEnable());
    EXPECT_FALSE(born[1]->Behaviour().GetAIEnable());
    // A pooled NPC brings no birth timer to its next owner.
    npcs.RemoveNpc(born[1]->GetId());
    NpcInfo* again = npcs.AddNpc(MakeUnit(5, 7));
    ASSERT_NE(again, nullptr);
    // The new birth began at 5000 ms and lasts 800, so it is due at 5800. An end time left over
    // from the former owner would be long past and would stop it here.
    npcs.EndFinishedBirths(base + 5000);
    EXPECT_TRUE(again->IsBorning());
}

// Adds and removals are reported with the NPC's id, and the manager must work just as well when
// there is nobody to report to.
TEST_F(NpcManagerTest, SpatialSystemSeesEveryAddAndRemove)
{
    RecordingSpatialSystem spatial;
    SceneContextInfo context;
    context.SetSpatialSystem(&spatial);
    NpcManager npcs(256);
    npcs.SetSceneContext(&context);
    const std::vector<int> ids = AddMany(npcs, 2);
    npcs.RemoveNpc(ids[0]);
    EXPECT_EQ(spatial.Added, (std::vector<std::uint32_t>{20000, 20001}));
    EXPECT_EQ(spatial.Removed, (std::vector<std::uint32_t>{20000}));

    // Without a spatial system, or without a scene context, nothing is asked of one.
    SceneContextInfo bare;
    NpcManager withBareContext(256);
    withBareContext.SetSceneContext(&bare);
    NpcManager withoutContext(256);
    // One manager has a context without a spatial system, the other has no context at all. Both go
    // through add, remove and reset, and the recorder's counts must stay at 2 and 1.
    for (NpcManager* other : {&withBareContext, &withoutContext}) {
        const int id = NextId(*other);
        other->RemoveNpc(id);
        other->Reset();
    }
    EXPECT_EQ(spatial.Added.size(), 2u);
    EXPECT_EQ(spatial.Removed.size(), 1u);
}

// Being a combat NPC follows from the table row, and being alive is a separate question. A dead
// monster still counts for HasCombatNpc but no longer for HasCombatNpcAlive.
TEST_F(NpcManagerTest, CombatNpcsAndTheLivingOnes)
{
    NpcTestRows::LoadPlainNpc(5, 5);
    NpcTestRows::LoadPlainNpc(8, 8);
    NpcManager npcs(256);
    EXPECT_FALSE(npcs.HasCombatNpc());
    EXPECT_FALSE(npcs.HasCombatNpcAlive());

    npcs.AddNpc(MakeUnit(0, 5));  // a tower
    EXPECT_FALSE(npcs.HasCombatNpc());
    EXPECT_FALSE(npcs.HasCombatNpcAlive());

    NpcInfo* monster = npcs.AddNpc(MakeUnit(0, 8));
    EXPECT_TRUE(npcs.HasCombatNpc());
    EXPECT_TRUE(npcs.HasCombatNpcAlive());
    monster->Vitals().SetHp(OT_Absolute, 0);
    EXPECT_TRUE(npcs.HasCombatNpc());
    EXPECT_FALSE(npcs.HasCombatNpcAlive());
    // An NPC that cannot die counts as living even with 0 hit points, so the answer changes
    // although its hit points do not.
    monster->Vitals().SetCanDead(false);
    EXPECT_TRUE(npcs.HasCombatNpcAlive());
}

// Does without the fixture, because its rows come from the sample tables and not from the plain
// row that SetUp loads.
TEST(NpcManagerSampleData, SceneUnitsLoadTheirNpcRows)
{
    FreshDataTables tables;
    DataRoot root(DataRoot::Sample());
    // Listens from before the first load, so the check at the end covers reading the tables as
    // well as adding the NPCs.
    LogCapture log;
    NpcConfigProvider::Instance().LoadNpcConfig("Public/NpcConfig.txt", "NpcConfig");
    NpcConfigProvider::Instance().LoadNpcLevelupConfig("Public/NpcLevelupConfig.txt", "NpcLevelupConfig");
    MapDataProvider scene;
    ASSERT_TRUE(scene.CollectData(DataMap_Type::DT_Unit, "Scene/Stage_1001/Unit.txt", "UnitInfo"));
    // The cast gives null both for a missing unit and for a row of another type, so the two
    // assertions below cover either case.
    const auto* unit = dynamic_cast<const Data_Unit*>(scene.ExtractData(DataMap_Type::DT_Unit, 1));
    const auto* boss = dynamic_cast<const Data_Unit*>(scene.ExtractData(DataMap_Type::DT_Unit, 4));
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(boss, nullptr);

    NpcManager npcs(256);
    for (const Data_Unit* placed : {unit, boss}) {
        NpcInfo* npc = npcs.AddNpc(*placed);
        ASSERT_NE(npc, nullptr);
        const Data_NpcConfig* row = NpcConfigProvider::Instance().GetNpcConfigById(placed->m_LinkId);
        ASSERT_NE(row, nullptr) << "unit " << placed->m_Id;
        EXPECT_EQ(npc->GetUnitId(), placed->m_Id);
        EXPECT_EQ(npc->GetLinkId(), placed->m_LinkId);
        EXPECT_EQ(npc->GetCampId(), placed->m_CampId);
        EXPECT_EQ(npc->GetAiStateInfo().AiLogic(), placed->m_AiLogic);
        EXPECT_EQ(npc->GetMovementStateInfo().GetPosition3D(), placed->m_Pos);
        EXPECT_EQ(npc->GetName(), row->m_Name);
        EXPECT_EQ(npc->NpcType(), row->m_NpcType);
        EXPECT_EQ(npc->GetLevel(), row->m_Level);
        EXPECT_EQ(npc->Appearance().GetModel(), row->m_Model);
        EXPECT_EQ(npc->TauntSound(), row->m_TauntSound);
        EXPECT_EQ(npc->Appearance().GetHitSounds(), row->m_HitSounds);
        // Goes by the number of parameters in the scene row; whatever the NPC holds beyond that is
        // not compared.
        for (std::size_t i = 0; i < placed->m_AiParam.size(); ++i)
            EXPECT_EQ(npc->GetAiStateInfo().AiParam()[i], placed->m_AiParam[i]) << "unit " << placed->m_Id;
        // The expected list is the row's skills in order, with the dead skill put at the end
        // unless it is already there. Skills 1, 2 with dead skill 3 give 1, 2, 3, while dead skill
        // 2 leaves 1, 2.
        std::vector<int> skills = row->m_SkillList;
        if (row->m_DeadSkill > 0 && std::find(skills.begin(), skills.end(), row->m_DeadSkill) == skills.end())
            skills.push_back(row->m_DeadSkill);
        std::vector<int> loaded;
        for (const auto& skill : npc->GetSkillStateInfo().GetAllSkill())
            loaded.push_back(skill->SkillId);
        EXPECT_EQ(loaded, skills) << "unit " << placed->m_Id;
        EXPECT_GT(npc->Attributes().GetActualProperty().HpMax(), 0);
        // A new NPC starts with full hit points and energy, measured against the computed
        // properties and not against the raw row.
        EXPECT_EQ(npc->Vitals().Hp(), npc->Attributes().GetActualProperty().HpMax());
        EXPECT_EQ(npc->Vitals().Energy(), npc->Attributes().GetActualProperty().EnergyMax());
    }
    // Unit 1 shows the grunt: 800 hit points, 15 attack, one skill.
    const NpcInfo* grunt = npcs.GetNpcInfoByUnitId(1);
    ASSERT_NE(grunt, nullptr);
    EXPECT_EQ(grunt->GetName(), "Scrap Grunt");
    EXPECT_EQ(grunt->Vitals().Hp(), 800);
    EXPECT_EQ(grunt->Attributes().GetActualProperty().AttackBase(), 15);
    EXPECT_FLOAT_EQ(grunt->Behaviour().ViewRange(), 10);
    EXPECT_EQ(grunt->GetMovementStateInfo().GetPosition3D(), Vector3(10, 0, 12));
    EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty()) << ::testing::PrintToString(log.Texts(Log_Type::LT_Error));
}

}  // namespace
