// Auto-fight: with no enemy around the mecha walks the stage points of its
// scene as the battle stage advances; with one it chases to 4 units and
// pushes a ready skill slot in range into its skill controller.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogic_UserSelf_Autofight.h"
#include "AiTestScene.h"
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/Helper.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Skills/ISkillController.h"

namespace {

using ScriptRuntime::Vector3;

// Differs from the scene's default user camp, 4, which the mecha under test has, so that a user
// added with this camp counts as its enemy.
constexpr int c_EnemyCamp = 3;

// Holds one head node per category and records what is pushed.
class FakeSkillController final : public ISkillController {
public:
    SkillNode* GetHead(int category) override
    {
        // Looked up with find, since operator[] would insert an empty head and make an unfilled
        // category look like a slot. The pointer stays valid while more heads are added, because
        // map nodes do not move.
        auto it = Heads.find(category);
        return it == Heads.end() ? nullptr : &it->second;
    }
    SkillNode* ChangeCategorySkill(int, SkillNode*) override { return nullptr; }
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo&) override
    {
        return nullptr;
    }
    void PushSkill(int category, const Vector3& targetPos) override { Pushed.emplace_back(category, targetPos); }

    std::map<int, SkillNode> Heads;
    std::vector<std::pair<int, Vector3>> Pushed;
};

// Puts one mecha at (8, 0, 4) in scene 5 and drives its logic by hand. The initializer of m_Self
// calls into m_Scene, so the scene must stay declared above it.
class Autofight : public ::testing::Test {
protected:
    Autofight()
        : m_Logic(AbstractUserStateLogic::MakeLogic<AiLogic_UserSelf_Autofight>())
        , m_Self(m_Scene.AddUser(1, 8, 4))
    {
        // Scene 5 holds two whole x,y,z triples, (8, 0, 10) and (8, 0, 20), both straight ahead of
        // the mecha along +z. Scene 6 holds two numbers, too few for one triple.
        std::istringstream table("Id\tWayPoints\n5\t8,0,10,8,0,20\n6\t1,2\n");
        SceneWayPointConfigProvider::Instance().Load(&table);
        m_Self.SetSkillController(&m_Controller);
        m_Self.GetAiStateInfo().SetSceneId(5);
    }
    // The controller is a member declared after the scene and so is destroyed before it; detaching
    // it first leaves the mecha no pointer to a dead controller.
    ~Autofight() override { m_Self.SetSkillController(nullptr); }

    void Run(std::int64_t dt = 101) { m_Logic->Execute(m_Self, m_Dispatcher, dt); }
    UserAiStateInfo& Ai() { return m_Self.GetAiStateInfo(); }
    MovementStateInfo& Move() { return m_Self.GetMovementStateInfo(); }
    // A slot whose skill reaches from min to max.
    SkillInfo& Slot(SkillCategory category, int skillId, float min, float max)
    {
        // The skill keeps a raw pointer to this row. Holding the rows by unique_ptr keeps their
        // addresses fixed while the vector grows with further slots.
        auto& config = m_Configs.emplace_back(std::make_unique<SkillLogicData>());
        config->SkillRangeMin = min;
        config->SkillRangeMax = max;
        SkillInfo* skill = m_Self.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(skillId, 1));
        skill->ConfigData = config.get();
        // The head carries the skill id alone; the range is found through the skill of the same id
        // in the mecha's skill state. Both halves are needed for a slot that can be cast.
        m_Controller.Heads[static_cast<int>(category)].SkillId = skillId;
        return *skill;
    }

    // Declared first, so it is set up before the scene and before the constructor body loads its
    // table, and is torn down last.
    FreshDataTables m_Tables;
    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_UserSelf_Autofight> m_Logic;
    MechaInfo& m_Self;
    FakeSkillController m_Controller;
    std::vector<std::unique_ptr<SkillLogicData>> m_Configs;
};

TEST_F(Autofight, WalksTheStagePointsAsTheBattleStageAdvances)
{
    LogCapture log;
    Run();  // start-up: the stage points of scene 5
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_EQ(AiLogic_UserSelf_Autofight::GetAiData(m_Self).StageHomePos,
              (std::vector<Vector3>{Vector3(8, 0, 10), Vector3(8, 0, 20)}));
    // The stage number indexes StageHomePos: stage 0 leads to (8, 0, 10), 6 units ahead of the
    // start. A move direction of 0 is along +z.
    m_Logic->OnCombatStageChanged(m_Self, 0);
    Run(3 * 101);
    Run(3 * 101);
    EXPECT_TRUE(Move().IsMoving());
    EXPECT_NEAR(Move().GetMoveDir(), 0.0f, 1e-5f);
    // Within 2 units of the stage point the mecha stands.
    Move().SetPosition(8, 0, 8.5f);
    // From z 8.5 the point at z 10 is 1.5 units away, inside the 2 units.
    Run();
    EXPECT_FALSE(Move().IsMoving());
    // Stage 1 makes (8, 0, 20) the goal, now 11.5 units ahead, so the standing mecha has to set
    // off again.
    m_Logic->OnCombatStageChanged(m_Self, 1);
    for (int i = 0; i < 4; ++i)
        Run();
    EXPECT_TRUE(Move().IsMoving());
    EXPECT_NEAR(Move().GetMoveDir(), 0.0f, 1e-5f);
    // Past the last stage point: it stays where it is.
    Move().StopMove();
    // The list has two entries, so index 2 has no point. The movement was stopped by hand just
    // before, so a mecha found moving after these ticks would have been started by the logic.
    m_Logic->OnCombatStageChanged(m_Self, 2);
    for (int i = 0; i < 4; ++i)
        Run();
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

TEST_F(Autofight, OnlyWholeTriplesBecomeStagePoints)
{
    // Set before the first Run, because the stage points are read at start-up; this replaces the
    // scene 5 chosen by the fixture.
    Ai().SetSceneId(6);
    Run();
    EXPECT_TRUE(AiLogic_UserSelf_Autofight::GetAiData(m_Self).StageHomePos.empty());
}

TEST_F(Autofight, AnEnemyInViewIsPursuedAndTheChaseStopsAtFourUnits)
{
    // The mecha stands at z 4, so the enemy at z 8.01 is 4.01 units away, just beyond the chase
    // limit.
    m_Scene.AddUser(2, 8, 8.01f, c_EnemyCamp);
    m_Scene.Update();
    // The first tick is the start-up, the second lets Idle find the enemy.
    Run();
    Run();
    ASSERT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(Ai().Target(), 2);
    // 4.01 units: chased.
    for (int i = 0; i < 3; ++i)
        Run();
    EXPECT_TRUE(Move().IsMoving());
    // 4 units: not chased further.
    Move().SetPosition(8, 0, 4.01f);
    // 8.01 - 4.01 leaves 4 units: the mecha stands still but keeps the target and the Pursuit
    // state, so stopping is not the same as giving up.
    Run();
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    // The target dies: back to Idle.
    m_Scene.m_Mechas.GetMechaInfo(2)->Vitals().SetHp(OT_Absolute, 0);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
}

TEST_F(Autofight, ChoosesAmongTheReadySlotsInRangeEvenly)
{
    Slot(SkillCategory::kAttack, 101, 0, 3);
    Slot(SkillCategory::kSkillA, 102, 1, 5);
    Slot(SkillCategory::kSkillB, 103, 6, 9);                      // out of range
    Slot(SkillCategory::kSkillC, 104, 0, 9).SetCDEndTime(1e12f);  // cooling down
    // A fixed seed makes the 400 draws repeat from run to run.
    Helper::Random::Seed(11);
    // Counts by the returned value, which is the category of the slot and not its skill id: 1
    // stands for skill 101 and 2 for skill 102.
    std::map<int, int> chosen;
    for (int i = 0; i < 400; ++i)
        ++chosen[AiLogic_UserSelf_Autofight::GetCanCastSkillId(&m_Self, 3)];
    EXPECT_EQ(chosen.size(), 2u);
    // An even choice gives about 200 each with a standard deviation of 10, so the bound of 150
    // leaves room for five deviations.
    EXPECT_GT(chosen[1], 150);
    EXPECT_GT(chosen[2], 150);
    // The upper bound counts as in range; nothing fits beyond every slot.
    EXPECT_EQ(AiLogic_UserSelf_Autofight::GetCanCastSkillId(&m_Self, 5), 2);
    // 5.5 falls in the gap between slot 2, which ends at 5, and slot 3, which begins at 6. The
    // fourth slot spans 0 to 9, so -1 also shows that its cooldown rules it out.
    EXPECT_EQ(AiLogic_UserSelf_Autofight::GetCanCastSkillId(&m_Self, 5.5f), -1);
    EXPECT_EQ(AiLogic_UserSelf_Autofight::GetCanCastSkillId(nullptr, 1), -1);
}

TEST_F(Autofight, PushesAtOnceWhenIdleAndWaitsForARunningSkillToTakeInput)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 8, 6, c_EnemyCamp);
    Slot(SkillCategory::kAttack, 101, 0, 3);
    // The enemy stands 2 units away and the 4 passed here is the square of that. Taken as a plain
    // distance, 4 would lie beyond the slot's reach of 3.
    EXPECT_TRUE(m_Logic->TryCastSkill(&m_Self, &enemy, 4));
    ASSERT_EQ(m_Controller.Pushed.size(), 1u);
    EXPECT_EQ(m_Controller.Pushed[0], std::make_pair(1, Vector3(8, 0, 6)));

    // A running skill that takes no input yet: a slot is chosen, none pushed.
    SkillInfo& running = Slot(SkillCategory::kSkillA, 102, 10, 11);
    // Its range of 10 to 11 keeps this second slot out of the choice at 2 units, so the attack
    // slot stays the one candidate and the push count depends on the input time alone.
    m_Self.GetSkillStateInfo().SetCurSkillInfo(running.SkillId);
    running.IsSkillActivated = true;
    running.nextInputTime = 1e12f;
    // True means that a slot was found, not that it was pushed; a caller cannot read a push from
    // the result.
    EXPECT_TRUE(m_Logic->TryCastSkill(&m_Self, &enemy, 4));
    EXPECT_EQ(m_Controller.Pushed.size(), 1u);
    // An input time of 0 has already passed, so the same call now goes through.
    running.nextInputTime = 0;
    EXPECT_TRUE(m_Logic->TryCastSkill(&m_Self, &enemy, 4));
    EXPECT_EQ(m_Controller.Pushed.size(), 2u);
    EXPECT_FALSE(m_Logic->TryCastSkill(&m_Self, nullptr, 4));
    // 400 is 20 squared, beyond both slots: with no slot to choose the result is false.
    EXPECT_FALSE(m_Logic->TryCastSkill(&m_Self, &enemy, 400));
}

TEST_F(Autofight, ARunningSkillHoldsTheChase)
{
    // At 8 units the enemy is beyond the 4 units at which a chase stops and inside the slot's 20,
    // so without the running skill the mecha would have reason both to run and to push.
    m_Scene.AddUser(2, 8, 12, c_EnemyCamp);
    m_Scene.Update();
    SkillInfo& running = Slot(SkillCategory::kAttack, 101, 0, 20);
    m_Self.GetSkillStateInfo().SetCurSkillInfo(running.SkillId);
    running.IsSkillActivated = true;
    running.nextInputTime = 1e12f;
    Run();
    // The target and state are set by hand, which makes the outcome independent of Idle's search.
    Ai().SetTarget(2);
    Ai().ChangeToState(AiStateId::Pursuit);
    for (int i = 0; i < 4; ++i)
        Run();
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_TRUE(m_Controller.Pushed.empty());
}

}

namespace {

TEST_F(Autofight, CommandStatesAreServed)
{
    LogCapture log;
    // The command's path starts where the mecha stands and has one leg to walk. The later
    // PursuitCommand gets no data of its own, so that state is entered without any.
    Ai().AiDatas().AddData(AiData_ForMoveCommand({Move().GetPosition3D(), ScriptRuntime::Vector3(20, 0, 20)}));
    Ai().ChangeToState(AiStateId::MoveCommand);
    Run();
    Run();
    Ai().ChangeToState(AiStateId::PursuitCommand);
    Run();
    Run();
    // The log is captured from the start of the test, so an unserved state in any of the four
    // ticks would be counted.
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

}

namespace {

TEST_F(Autofight, AMonsterInViewIsFoughtWhenNoEnemyUserIs)
{
    NpcInfo& monster = m_Scene.AddNpc(8, 10);
    // Stands 2 units from the mecha, nearer than the other monster at 6, so a choice by distance
    // alone would take it. Still being born is what keeps it from being the target.
    NpcInfo& newborn = m_Scene.AddNpc(8, 6);
    monster.SetIsBorning(false);  // its birth is over; the newborn's is not
    m_Scene.Update();
    Run();
    Run();
    ASSERT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(Ai().Target(), monster.GetId());
    // An enemy user in view comes first.
    Ai().ChangeToState(AiStateId::Idle);
    // The user is 12 units away, twice as far as the monster, and both are within the view of 20;
    // the kind of enemy outranks the distance.
    m_Scene.AddUser(2, 8, 16, c_EnemyCamp);
    m_Scene.Update();
    Run();
    Run();
    EXPECT_EQ(Ai().Target(), 2);
    // The monster dies while chased: back to Idle.
    Ai().SetTarget(monster.GetId());
    Ai().ChangeToState(AiStateId::Pursuit);
    // One tick with the monster alive shows that an NPC target holds the Pursuit state, so that
    // the return to Idle below is due to its death.
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    monster.Vitals().SetHp(OT_Absolute, 0);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_TRUE(newborn.IsBorning());
}

TEST_F(Autofight, TheRelayedPointIsOneRelayStepAlongTheWalk)
{
    // Set apart from the scene's move speed of 5, so that a step computed from the wrong speed
    // would miss the expected point.
    m_Self.Attributes().GetActualProperty().SetWalkSpeed(OT_Absolute, 6);
    Run();
    m_Logic->OnCombatStageChanged(m_Self, 1);  // toward (8, 0, 20), 16 units ahead
    for (int i = 0; i < 4; ++i)
        Run();
    ASSERT_TRUE(Move().IsMoving());
    // The logic sets movement but the position stays put in these tests, so the place read after
    // the ticks is the one the relayed point was computed from.
    const Vector3 pos = Move().GetPosition3D();
    // Speed is in units per second and the step time in milliseconds, hence the division: a step
    // time of 500, say, would give 6 * 500 / 1000 = 3 units.
    const float step = 6.0f * AiLogic_UserSelf_Autofight::c_RelayStepTime / 1000.0f;
    EXPECT_NEAR(Ai().TargetPos().X, pos.X, 1e-4f);
    EXPECT_NEAR(Ai().TargetPos().Z, pos.Z + step, 1e-4f);
    // Standing, the relayed point is where it stands.
    Move().SetPosition(8, 0, 19);
    // At z 19 the stage point is 1 unit away, inside the 2 units at which the mecha stands.
    Run();
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(Ai().TargetPos(), Move().GetPosition3D());
}

}
