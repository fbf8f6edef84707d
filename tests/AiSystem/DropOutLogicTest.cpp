// Drops: the birth settles once and ends, a friendly user within 6 units
// draws the drop, within 1 unit it is picked up once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "AiTestScene.h"
#include "Common/Foundation/Helper.h"

namespace {

using ScriptRuntime::Vector3;

// One effect event as the views would receive it. The tests use the number of these records as the
// number of pickups.
struct Pickup {
    int User = 0;
    std::string Effect;
    std::string Path;
    DropOutType Type = DropOutType::GOLD;
    int Num = 0;
};

// One drop at (10, 0, 10) with its logic, and a recorder for each event a pickup can raise.
class DropOutLogic : public ::testing::Test {
protected:
    DropOutLogic()
        : m_Logic(AbstractNpcStateLogic::MakeLogic<AiLogic_DropOut_AutoPick>())
        , m_Drop(m_Scene.AddNpc(10, 10, 1001))
    {
        // This event is static and shared by every test in the process. The handler captures the
        // fixture, so the destructor must take it off again.
        AiLogic_DropOut_AutoPick::OnDropoutPlayEffect += m_Effect;
        m_Scene.m_Mechas.OnGainMoney += m_Money;
        m_Scene.m_Mechas.OnDamage += m_Damage;
    }
    ~DropOutLogic() override
    {
        AiLogic_DropOut_AutoPick::OnDropoutPlayEffect -= m_Effect;
        m_Scene.m_Mechas.OnGainMoney -= m_Money;
        m_Scene.m_Mechas.OnDamage -= m_Damage;
    }

    DropOutInfo& Info(DropOutType type, int value)
    {
        DropOutInfo info;
        info.DropType = type;
        info.Value = value;
        info.Particle = "ef_pick";
        // The record is copied into shared ownership and the stored copy is returned, so a test
        // sees what the logic later writes into it, such as BornTarget.
        return *m_Drop.GetAiStateInfo().AiDatas().AddData(std::make_shared<DropOutInfo>(info));
    }
    // A friend of the drop: it shares the drop's camp.
    MechaInfo& Friend(float x, float z)
    {
        MechaInfo& user = m_Scene.AddUser(1, x, z, AiTestScene::c_NpcCamp);
        // Without the update the area search of the drop would not find the new user yet.
        m_Scene.Update();
        return user;
    }
    void Run(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            m_Logic->Execute(m_Drop, m_Dispatcher, 101);
    }
    // Starts the logic and lets the birth end.
    void Settle() { Run(2); }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_DropOut_AutoPick> m_Logic;
    NpcInfo& m_Drop;
    std::vector<Pickup> m_Pickups;
    std::vector<std::pair<int, int>> m_Gains;
    std::vector<std::pair<int, int>> m_Heals;  // (hp, energy)

private:
    // Kept as members because the destructor has to pass the same delegates to -= that the
    // constructor passed to +=. They are declared after the vectors they write to.
    DropOutPlayEffectDelegation m_Effect{
        [this](MechaInfo* user, NpcInfo*, std::string effect, std::string path, DropOutType type, int num) {
            m_Pickups.push_back({user->GetId(), effect, path, type, num});
        }};
    GainMoneyDelegation m_Money{[this](int receiver, int money) { m_Gains.emplace_back(receiver, money); }};
    DamageDelegation m_Damage{[this](int, int, bool, bool, int hp, int energy) { m_Heals.emplace_back(hp, energy); }};
};

TEST_F(DropOutLogic, TheBirthPicksOneLandingPointAndEndsSoThatTheDropCanBePickedUp)
{
    DropOutInfo& info = Info(DropOutType::GOLD, 50);
    // The friend already stands 0.5 units away, within pickup range. That no pickup comes in the
    // first two ticks is therefore due to the birth alone.
    Friend(10, 10.5f);
    ASSERT_TRUE(m_Drop.IsBorning());
    Helper::Random::Seed(7);
    Run();  // start-up
    Run();  // born: the landing point, then the birth ends
    const Vector3 landing = info.BornTarget;
    // The default vector is the mark of a landing point not yet chosen, so the chosen one must
    // differ from it.
    EXPECT_NE(landing, Vector3());
    EXPECT_LE(Vector3::Distance(landing, Vector3(10, 0, 10)), 3.0f);
    EXPECT_FALSE(m_Drop.IsBorning());
    EXPECT_TRUE(m_Pickups.empty());
    // The first tick after the birth picks the drop up. The landing point checked below is still
    // the one drawn earlier, so it was not drawn anew.
    Run();
    ASSERT_EQ(m_Pickups.size(), 1u);
    EXPECT_EQ(info.BornTarget, landing);
    EXPECT_TRUE(m_Drop.NeedDelete());
}

TEST_F(DropOutLogic, ALandingPointChosenBeforeIsKept)
{
    DropOutInfo& info = Info(DropOutType::GOLD, 50);
    // A value other than the default vector counts as already chosen; the birth must leave it
    // alone.
    info.BornTarget = Vector3(11, 0, 10);
    Friend(10, 10.5f);
    Run();
    // No row: a birth of 0 ms ends on the first paced tick.
    EXPECT_EQ(m_Drop.BornAnimTimeMs(), 0);
    Run();
    EXPECT_EQ(info.BornTarget, Vector3(11, 0, 10));
    EXPECT_FALSE(m_Drop.IsBorning());
    EXPECT_TRUE(m_Pickups.empty());
}

TEST_F(DropOutLogic, AFriendApproachingIsRunToFromSixUnitsAndPicksUpAtOne)
{
    Info(DropOutType::GOLD, 50);
    // Starts 8 units away, outside the 6 units, so that settling the birth neither draws nor gives
    // the drop.
    MechaInfo& user = Friend(10, 18);
    Settle();
    struct Step {
        float Z;
        bool Moving;
        bool Picked;
    };
    // 6.01 stays, 6 runs, 1.01 runs, exactly 1 picks up.
    for (const Step step :
         {Step{16.01f, false, false}, Step{16, true, false}, Step{11.01f, true, false}, Step{11, false, true}}) {
        SCOPED_TRACE(step.Z);
        // The user is moved, not the drop: running sets the drop's movement while its position
        // stays at z 10. Each Z therefore gives the distance directly, for example 11.01 - 10 =
        // 1.01.
        user.GetMovementStateInfo().SetPosition(10, 0, step.Z);
        m_Scene.Update();
        Run();
        EXPECT_EQ(m_Drop.GetMovementStateInfo().IsMoving(), step.Moving);
        EXPECT_EQ(m_Pickups.size(), step.Picked ? 1u : 0u);
    }
    EXPECT_NEAR(m_Drop.GetMovementStateInfo().GetMoveDir(), 0.0f, 1e-5f);  // along +z, toward the user
    // Four steps but one entry: the money is paid to receiver 1 once, in the step that picked the
    // drop up.
    EXPECT_EQ(m_Gains, (std::vector<std::pair<int, int>>{{1, 50}}));
    ASSERT_EQ(m_Pickups.size(), 1u);
    EXPECT_EQ(m_Pickups[0].User, 1);
    EXPECT_EQ(m_Pickups[0].Effect, "ef_pick");
    EXPECT_EQ(m_Pickups[0].Path, "ef_head");
    EXPECT_EQ(m_Pickups[0].Num, 50);
    // Marked for deletion: nothing more happens.
    Run(3);
    EXPECT_EQ(m_Pickups.size(), 1u);
}

TEST_F(DropOutLogic, AnEnemyIsNeverDrawnNorGivenTheDrop)
{
    Info(DropOutType::GOLD, 50);
    // No camp is given, so the user gets the default camp 4 against the drop's camp 2. At 0.5
    // units a friend would have taken the drop on the first tick after the birth.
    m_Scene.AddUser(2, 10, 10.5f);
    m_Scene.Update();
    Settle();
    Run(3);
    EXPECT_TRUE(m_Pickups.empty());
    EXPECT_FALSE(m_Drop.NeedDelete());
}

TEST_F(DropOutLogic, HealthAndEnergyRestoreAShareOfTheMaximumAndReportIt)
{
    struct Case {
        DropOutType Type;
        int Value;
        int Before;
        int After;
        std::pair<int, int> Reported;
        const char* Path;
    };
    // The value is a percentage of the maximum of 1000: 30 gives 300 and 10 gives 100. From 900
    // the health stops at 1000, yet the reported amount is the full 300, not the 100 that took
    // effect.
    for (const Case& c : {Case{DropOutType::HP, 30, 900, 1000, {300, 0}, "Bone_Root"},
                          Case{DropOutType::HP, 30, 500, 800, {300, 0}, "Bone_Root"},
                          Case{DropOutType::MP, 10, 100, 200, {0, 100}, "Bone_Root"}}) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Each case gets its own scene, since a drop is marked for deletion once picked up and the
        // health of one case must not leak into the next.
        AiTestScene scene;
        auto logic = AbstractNpcStateLogic::MakeLogic<AiLogic_DropOut_AutoPick>();
        NpcInfo& drop = scene.AddNpc(10, 10, 1001);
        DropOutInfo info;
        info.DropType = c.Type;
        info.Value = c.Value;
        drop.GetAiStateInfo().AiDatas().AddData(std::make_shared<DropOutInfo>(info));
        MechaInfo& user = scene.AddUser(1, 10, 10.5f, AiTestScene::c_NpcCamp);
        // Raises the actual maximum from the scene's 100 before the current value is set, so that
        // the starting values up to 900 lie within it.
        user.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 1000);
        user.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 1000);
        if (c.Type == DropOutType::HP)
            user.Vitals().SetHp(OT_Absolute, c.Before);
        else
            user.Vitals().SetEnergy(OT_Absolute, c.Before);
        scene.Update();
        std::vector<std::pair<int, int>> heals;
        std::vector<std::string> paths;
        DamageDelegation onDamage{[&](int, int, bool, bool, int hp, int energy) { heals.emplace_back(hp, energy); }};
        DropOutPlayEffectDelegation onEffect{
            [&](MechaInfo*, NpcInfo*, std::string, std::string path, DropOutType, int) { paths.push_back(path); }};
        scene.m_Mechas.OnDamage += onDamage;
        AiLogic_DropOut_AutoPick::OnDropoutPlayEffect += onEffect;
        AiCommandDispatcher dispatcher{4};
        // Start-up, end of the birth, pickup: one tick for each.
        for (int i = 0; i < 3; ++i)
            logic->Execute(drop, dispatcher, 101);
        // Removed before the scope ends, because the handlers capture the local vectors by
        // reference and this event outlives them.
        AiLogic_DropOut_AutoPick::OnDropoutPlayEffect -= onEffect;
        scene.m_Mechas.OnDamage -= onDamage;
        EXPECT_EQ(c.Type == DropOutType::HP ? user.Vitals().Hp() : user.Vitals().Energy(), c.After);
        EXPECT_EQ(heals, (std::vector<std::pair<int, int>>{c.Reported}));
        EXPECT_EQ(paths, std::vector<std::string>{c.Path});
    }
}

TEST_F(DropOutLogic, ADropWithoutItsRecordAppliesNothingButIsStillTaken)
{
    // No Info() call precedes this, so the drop carries no record of its type or value. It must
    // still be marked for deletion, or it would stay on the ground.
    Friend(10, 10.5f);
    Run(3);
    EXPECT_TRUE(m_Pickups.empty());
    EXPECT_TRUE(m_Gains.empty());
    EXPECT_TRUE(m_Drop.NeedDelete());
}

}
