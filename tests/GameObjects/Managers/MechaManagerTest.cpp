// The mecha manager: adding from both tables, refusing a taken id, removing
// a mecha with its mounted actors, the pool and the events it carries.

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/MechaTestRows.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"

namespace {

using namespace MechaTestRows;

// Joins the two managers through one scene context. The mecha manager is given no equipment
// manager of its own, so removing a mecha reaches its mounted actors by way of the mecha's scene
// context. The managers are declared after the scene and the tables and are therefore destroyed
// before them.
class MechaManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AddHpMax comes out divided by 100, so 100000 gives the Warrior 1000 HP. The Rogue's
        // empty PreSkillList leaves it with the single skill 2004.
        LoadPlayers(Table({
            "Id\tName\tAddHpMax\tPreSkillList\tFixedSkillList",
            "1\tWarrior\t100000\t1001\t1004",
            "2\tRogue\t60000\t\t2004",
        }));
        // This table has no Name column, which is why a robot's name is expected to be empty.
        LoadRobots(Table({
            "Id\tAddHpMax\tFixedSkillList\tSlotPos\tUiPos\tModel",
            "1001\t50000\t1104\t1,2\t2,1\tRobot/Vanguard",
        }));
        LoadTwoWeapons();
        m_Scene.SetMechaManager(&m_Mechas);
        m_Scene.SetEquipManager(&m_Equips);
        m_Equips.SetSceneContext(&m_Scene);
    }

    // A mecha of the scene with the two weapons mounted, as the world builds it.
    MechaInfo* ArmedMecha(int id)
    {
        // Gives null for an id in use, and the result is used unchecked, so a test must pass a
        // different id on each call.
        MechaInfo* mecha = m_Mechas.AddMecha(id, 1);
        // AddMecha leaves the scene context null, so it has to be set here for a later removal to
        // find the weapons.
        mecha->SetSceneContext(&m_Scene);
        EquipmentInfo* left = m_Equips.AddEquipment(3001, 1);
        EquipmentInfo* right = m_Equips.AddEquipment(3003, 1);
        left->SetSlot(0);
        right->SetSlot(1);
        // The mecha gets plain pointers; the equipment manager owns the actors.
        mecha->SetEquipmentInfo({left, right});
        return mecha;
    }

    std::vector<int> MechaIds()
    {
        std::vector<int> ids;
        m_Mechas.Mechas().VisitValues([&](const std::unique_ptr<MechaInfo>& m) { ids.push_back(m->GetId()); });
        return ids;
    }

    FreshDataTables m_Tables;
    SceneContextInfo m_Scene;
    EquipmentManager m_Equips{48};
    MechaManager m_Mechas{16};
};

TEST_F(MechaManagerTest, AddsFromThePlayerAndTheRobotTablesInOrder)
{
    // Ids 12 and then 3 are used so that the list below shows the order of adding and not a sorted
    // one.
    MechaInfo* player = m_Mechas.AddMecha(12, 1);
    MechaInfo* robot = m_Mechas.AddRobotUser(3, 1001);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(player->GetId(), 12);
    EXPECT_EQ(player->GetName(), "Warrior");
    EXPECT_EQ(player->Vitals().Hp(), 1000);
    EXPECT_EQ(robot->GetId(), 3);
    EXPECT_EQ(robot->RobotId(), 1001);
    EXPECT_EQ(robot->SlotCount(), 2);
    EXPECT_EQ(m_Mechas.GetMechaInfo(3), robot);
    EXPECT_EQ(m_Mechas.GetMechaInfo(4), nullptr);
    EXPECT_EQ(MechaIds(), (std::vector<int>{12, 3}));
    // The caller links the scene context.
    EXPECT_EQ(player->SceneContext(), nullptr);
}

TEST_F(MechaManagerTest, TakenIdIsRefusedAndTheHolderKept)
{
    MechaInfo* holder = m_Mechas.AddMecha(5, 1);
    LogCapture log;
    EXPECT_EQ(m_Mechas.AddMecha(5, 2), nullptr);
    // Players and robots share one set of ids, so a robot cannot take a player's id either.
    EXPECT_EQ(m_Mechas.AddRobotUser(5, 1001), nullptr);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 2u);
    EXPECT_EQ(log.CountContaining("mecha id 5 is already in use"), 2u);
    EXPECT_EQ(m_Mechas.GetMechaInfo(5), holder);
    // The refused call asked for row 2, so a name of Rogue here would mean it had altered the
    // holder.
    EXPECT_EQ(holder->GetName(), "Warrior");
    EXPECT_EQ(m_Mechas.Mechas().Count(), 1);
}

TEST_F(MechaManagerTest, RemoveTakesTheMountedActorsFirst)
{
    // With a fresh id range this mecha gets weapons 40000 and 40001, and the next one 40002 and
    // 40003.
    MechaInfo* armed = ArmedMecha(1);
    MechaInfo* other = ArmedMecha(2);
    ASSERT_EQ(m_Equips.Equips().Count(), 4);
    const int keptLeft = other->GetEquipByIndex(0)->GetId();

    // The pool keeps the removed object alive, which is why armed may still be read below.
    m_Mechas.RemoveMecha(1);
    EXPECT_EQ(m_Mechas.GetMechaInfo(1), nullptr);
    EXPECT_EQ(m_Equips.Equips().Count(), 2);
    EXPECT_EQ(m_Equips.GetEquipmentInfo(40000), nullptr);
    EXPECT_EQ(m_Equips.GetEquipmentInfo(40001), nullptr);
    EXPECT_NE(m_Equips.GetEquipmentInfo(keptLeft), nullptr);
    // Pooled: reset, with no scene context and nothing mounted.
    EXPECT_EQ(armed->SceneContext(), nullptr);
    EXPECT_EQ(armed->EquipCount(), 0);
    EXPECT_EQ(MechaIds(), (std::vector<int>{2}));
}

TEST_F(MechaManagerTest, RemovedActorsAreNoLongerReachedThroughTheMecha)
{
    MechaInfo* first = ArmedMecha(1);
    // Takes the weapons out of the equipment manager while the mecha itself stays in the scene.
    // Its own list must be emptied as well, or it would keep pointers to pooled actors.
    SceneCharacters::RemvoeALlEquipment(*first);
    EXPECT_EQ(m_Equips.Equips().Count(), 0);
    EXPECT_EQ(first->EquipCount(), 0);
    EXPECT_EQ(first->GetEquipByIndex(0), nullptr);

    // The pool hands the same actors to the next mecha; the first one must not steer them.
    MechaInfo* second = ArmedMecha(2);
    first->SetTarget(5);
    first->SetIsAI(true, 3);
    // -1 is the target of a fresh actor; a 5 would mean the first mecha still reached this weapon.
    EXPECT_EQ(second->GetEquipByIndex(0)->TargetId(), -1);
    EXPECT_FALSE(second->GetEquipByIndex(1)->Behaviour().IsAI());
}

TEST_F(MechaManagerTest, RemovingAnUnknownIdChangesNothing)
{
    ArmedMecha(1);
    m_Mechas.RemoveMecha(99);
    EXPECT_EQ(MechaIds(), (std::vector<int>{1}));
    EXPECT_EQ(m_Equips.Equips().Count(), 2);
}

TEST_F(MechaManagerTest, PooledMechaCarriesNothingOver)
{
    MechaInfo* used = ArmedMecha(1);
    used->SetNickName("Ace");
    used->SetGuid(77);
    used->SetCorpsName("Wolves");
    used->SetCustomData(std::any(5));
    used->SetIsAI(true, 9);
    used->GetAiStateInfo().SetTarget(4);
    used->GetCombatStatisticInfo().AddKillMechaCount(3);
    // An extra skill next to those of the Warrior row, so the single skill found after reuse shows
    // that the whole list was cleared.
    used->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(9999, 1));
    m_Mechas.RemoveMecha(1);

    // The object returns as a robot after serving as a player. The robot row sets no name, so an
    // old one would stay visible unless the reset clears it.
    MechaInfo* reused = m_Mechas.AddRobotUser(8, 1001);
    ASSERT_EQ(reused, used);  // the pooled object
    EXPECT_EQ(reused->GetId(), 8);
    EXPECT_EQ(reused->GetName(), "");
    EXPECT_EQ(reused->GetNickName(), "");
    EXPECT_EQ(reused->GetWindowView().NickName, "");
    EXPECT_EQ(reused->Guid(), 0u);
    EXPECT_EQ(reused->GetCorpsName(), "");
    EXPECT_FALSE(reused->CustomData().has_value());
    EXPECT_FALSE(reused->Behaviour().IsAI());
    EXPECT_EQ(reused->GetAiStateInfo().Target(), 0);
    EXPECT_EQ(reused->GetCombatStatisticInfo().KillMechaCount(), 0);
    EXPECT_EQ(reused->EquipCount(), 0);
    ASSERT_EQ(reused->GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_EQ(reused->GetSkillStateInfo().GetAllSkill()[0]->SkillId, 1104);
    // Comes from the robot row alone, 50000 / 100; nothing of the Warrior's 1000 may be left in
    // it.
    EXPECT_EQ(reused->Attributes().GetBaseProperty().HpMax(), 500);
    EXPECT_EQ(reused->Vitals().Hp(), 500);

    // The player row's skills are added again, since the pooled mecha has none.
    m_Mechas.RemoveMecha(8);
    // The same object now goes from robot back to player, and its list must hold the Rogue's 2004
    // without the robot's 1104.
    MechaInfo* player = m_Mechas.AddMecha(9, 2);
    ASSERT_EQ(player, used);
    ASSERT_EQ(player->GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_EQ(player->GetSkillStateInfo().GetAllSkill()[0]->SkillId, 2004);
}

TEST_F(MechaManagerTest, FullPoolDropsTheMecha)
{
    // With room for nothing in the pool, a removed mecha is destroyed, so pointers to it must not
    // be used afterwards. The pointer comparison of the other tests is left out for that reason.
    MechaManager manager(0);
    manager.AddMecha(1, 1);
    manager.RemoveMecha(1);
    EXPECT_EQ(manager.Mechas().Count(), 0);
    MechaInfo* next = manager.AddMecha(1, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetName(), "Rogue");
}

TEST_F(MechaManagerTest, RemovalWhileWalkingTheMechas)
{
    ArmedMecha(1);
    ArmedMecha(2);
    ArmedMecha(3);
    std::vector<int> seen;
    // Mecha 2 is removed while the walk is at mecha 1. The walk has to carry on past the gap,
    // without visiting 2 and without losing 3.
    m_Mechas.Mechas().VisitValues([&](const std::unique_ptr<MechaInfo>& m) {
        seen.push_back(m->GetId());
        if (m->GetId() == 1)
            m_Mechas.RemoveMecha(2);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(MechaIds(), (std::vector<int>{1, 3}));
    // Three mechas with two weapons each make 6, less the 2 that left with mecha 2.
    EXPECT_EQ(m_Equips.Equips().Count(), 4);
}

TEST_F(MechaManagerTest, EventsReachTheirSubscribers)
{
    // Unsubscribed events are skipped.
    m_Mechas.FireDamageEvent(1, 2, true, false, 30, 4);
    m_Mechas.FireGainMoneyEvent(1, 50);

    std::vector<int> damage;
    int money = 0;
    // The handlers refer to locals of this test while the manager belongs to the fixture, so no
    // event may be raised once the test body has ended.
    m_Mechas.OnDamage += DamageDelegation([&](int receiver, int sender, bool shoot, bool critical, int hp, int np) {
        damage = {receiver, sender, shoot ? 1 : 0, critical ? 1 : 0, hp, np};
    });
    // Packs both arguments into one number: receiver 3 and amount 50 give 3050.
    m_Mechas.OnGainMoney += GainMoneyDelegation([&](int receiver, int amount) { money = receiver * 1000 + amount; });
    m_Mechas.FireDamageEvent(1, 2, true, false, 30, 4);
    m_Mechas.FireGainMoneyEvent(3, 50);
    // The flags are stored as 1 and 0, so one comparison covers the values and the order of all
    // six arguments.
    EXPECT_EQ(damage, (std::vector<int>{1, 2, 1, 0, 30, 4}));
    EXPECT_EQ(money, 3050);

    // A mounted actor is a user: its damage is raised on the mecha manager.
    MechaInfo* mecha = ArmedMecha(6);
    EquipmentInfo* weapon = mecha->GetEquipByIndex(0);
    SceneCharacters::SetAttackerInfo(*weapon, 2, 0, false, false, false, 11, 0);
    // The receiver is the weapon's own id, not the 6 of the mecha that carries it.
    EXPECT_EQ(damage, (std::vector<int>{weapon->GetId(), 2, 0, 0, 11, 0}));
}

TEST_F(MechaManagerTest, ResetEmptiesTheManager)
{
    m_Mechas.AddMecha(1, 1);
    m_Mechas.AddMecha(2, 1);
    // One mecha is pooled and one is active when the reset comes.
    m_Mechas.RemoveMecha(2);
    m_Mechas.Reset();
    EXPECT_EQ(m_Mechas.Mechas().Count(), 0);
    EXPECT_EQ(m_Mechas.GetMechaInfo(1), nullptr);
    // Id 1 was held until the reset, so adding it again works only if the reset freed it.
    EXPECT_NE(m_Mechas.AddMecha(1, 2), nullptr);
}

}
