// Mirror user: a user that no player controls picks a random enemy in view,
// closes in to 2 units and pushes a ready skill slot that reaches it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiLogic_UserMirror_General.h"
#include "AiSystem/AiPathData.h"
#include "AiTestScene.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/Helper.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Skills/ISkillController.h"

namespace {

using ScriptRuntime::Vector3;

constexpr int c_EnemyCamp = 3;
constexpr int c_KnockedDown = 4;

// Holds one head node per category and records what is pushed.
class FakeSkillController final : public ISkillController {
public:
    // Null means the category has no skill. The pointer leads into the map, whose nodes stay in
    // place when other categories are added.
    SkillNode* GetHead(int category) override
    {
        auto it = Heads.find(category);
        return it == Heads.end() ? nullptr : &it->second;
    }
    SkillNode* ChangeCategorySkill(int, SkillNode*) override { return nullptr; }
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo&) override
    {
        return nullptr;
    }
    // Only records the call. No skill is activated, so a later tick may push the same slot again.
    void PushSkill(int category, const Vector3& targetPos) override { Pushed.emplace_back(category, targetPos); }

    std::map<int, SkillNode> Heads;
    std::vector<std::pair<int, Vector3>> Pushed;
};

// Runs the logic by hand on user 1, who stands at (8, 0, 4). Member order matters: m_Self is a
// reference into m_Scene, so the scene must be built first and destroyed last.
class MirrorUser : public ::testing::Test {
protected:
    MirrorUser()
        : m_Logic(AbstractUserStateLogic::MakeLogic<AiLogic_UserMirror_General>())
        , m_Self(m_Scene.AddUser(1, 8, 4))
    {
        m_Self.SetSkillController(&m_Controller);
    }
    // The controller is destroyed before the scene that holds the user, so the user's pointer to
    // it is cleared first.
    ~MirrorUser() override { m_Self.SetSkillController(nullptr); }

    // The default step is long enough for one call to pass the logic's pacing; tests that look at
    // the pacing itself split it into 50 and 51.
    void Run(std::int64_t dt = 101) { m_Logic->Execute(m_Self, m_Dispatcher, dt); }
    UserAiStateInfo& Ai() { return m_Self.GetAiStateInfo(); }
    MovementStateInfo& Move() { return m_Self.GetMovementStateInfo(); }
    // A slot whose skill reaches from min to max.
    SkillInfo& Slot(SkillCategory category, int skillId, float min, float max)
    {
        // The skill keeps a raw pointer to its config. Holding each config by unique_ptr keeps
        // that address valid when the vector grows.
        auto& config = m_Configs.emplace_back(std::make_unique<SkillLogicData>());
        config->SkillRangeMin = min;
        config->SkillRangeMax = max;
        SkillInfo* skill = m_Self.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(skillId, 1));
        skill->ConfigData = config.get();
        // The skill list and the controller's head node must carry the same id, since the slot is
        // known by category and the range by skill.
        m_Controller.Heads[static_cast<int>(category)].SkillId = skillId;
        return *skill;
    }
    // Starts the logic and puts the user in pursuit of target.
    void Pursue(int target)
    {
        // The first run takes a fresh user to Idle. Target and state are set only afterwards, so
        // that run can't overwrite them and no random choice is involved.
        m_Scene.Update();
        Run();
        Ai().SetTarget(target);
        Ai().ChangeToState(AiStateId::Pursuit);
    }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_UserMirror_General> m_Logic;
    MechaInfo& m_Self;
    FakeSkillController m_Controller;
    std::vector<std::unique_ptr<SkillLogicData>> m_Configs;
};

TEST(MirrorUserRegistry, TheMirrorLogicIsAUserLogicInEveryProcess)
{
    for (const bool isClient : {true, false}) {
        const AiLogicManager manager(AiLogicManager::BuiltInLogics(), isClient);
        EXPECT_NE(manager.GetUserStateLogic(AiLogic_UserMirror_General::c_Id), nullptr) << "client " << isClient;
        EXPECT_EQ(manager.GetNpcStateLogic(AiLogic_UserMirror_General::c_Id), nullptr);
    }
}

TEST_F(MirrorUser, StartsIdleAtHomeAndChoosesARandomEnemyInView)
{
    LogCapture log;
    // Both enemies are 4 units from the user, so distance favours neither. The friend is nearer,
    // at 2 units, and the last enemy is 26 units away.
    m_Scene.AddUser(2, 4, 4, c_EnemyCamp);
    m_Scene.AddUser(3, 12, 4, c_EnemyCamp);
    m_Scene.AddUser(4, 8, 6);                // a friend
    m_Scene.AddUser(5, 8, 30, c_EnemyCamp);  // out of view
    m_Scene.Update();
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_EQ(Ai().HomePos(), Vector3(8, 0, 4));
    std::set<int> chosen;
    for (int seed = 1; seed <= 40; ++seed) {
        // Each round starts again from Idle without a target, and seeding just before the search
        // makes its choice repeatable.
        Ai().SetTarget(0);
        Ai().ChangeToState(AiStateId::Idle);
        Helper::Random::Seed(seed);
        Run(50);  // the idle search waits for its pace
        EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
        Run(51);
        ASSERT_EQ(Ai().CurState(), AiStateId::Pursuit) << seed;
        chosen.insert(Ai().Target());
    }
    // Exact equality checks two things: both enemies turn up within the 40 seeds, and neither the
    // friend nor the distant enemy is ever chosen.
    EXPECT_EQ(chosen, (std::set<int>{2, 3}));
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

TEST_F(MirrorUser, AttacksFromTwoUnitsWithoutMovingAndWalksOnBeyond)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 8, 6, c_EnemyCamp);
    Slot(SkillCategory::kAttack, 101, 0, 3);
    Pursue(2);
    // Set beforehand so that the check after the run shows the logic stopping the user, not a flag
    // that was false all along.
    Move().SetIsMoving(true);
    Run();
    EXPECT_FALSE(Move().IsMoving());
    ASSERT_EQ(m_Controller.Pushed.size(), 1u);
    EXPECT_EQ(m_Controller.Pushed[0], std::make_pair(1, Vector3(8, 0, 6)));
    // 2.01 units: still in the slot's range, and the user walks on once
    // the path step's pace has gathered.
    enemy.GetMovementStateInfo().SetPosition(8, 0, 6.01f);
    // Held by reference, so the checks below see the path as the logic changes it.
    const AiPathData& path = AiLogic_UserMirror_General::GetAiData(m_Self).FoundPath;
    Run(50);
    EXPECT_FALSE(path.HavePathPoint());
    Run(51);
    EXPECT_TRUE(path.HavePathPoint());
    Run();
    EXPECT_TRUE(Move().IsMoving());
    // The enemy is straight ahead along z, from 4 to 6.01, which is direction 0.
    EXPECT_NEAR(Move().GetMoveDir(), 0.0f, 1e-5f);
    // One push at 2 units plus one for each of the three later runs: casting doesn't wait for the
    // path step's pace.
    EXPECT_EQ(m_Controller.Pushed.size(), 4u);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
}

TEST_F(MirrorUser, ClosesInWithoutCastingWhenNoSlotReaches)
{
    // The enemy is 5 units away, in the gap between the slots' ranges of 0 to 1 and 6 to 9.
    m_Scene.AddUser(2, 8, 9, c_EnemyCamp);
    Slot(SkillCategory::kAttack, 101, 0, 1);
    Slot(SkillCategory::kSkillA, 102, 6, 9);
    Pursue(2);
    for (int i = 0; i < 3; ++i)
        Run();
    EXPECT_TRUE(Move().IsMoving());
    EXPECT_TRUE(m_Controller.Pushed.empty());
}

TEST_F(MirrorUser, ARangeOfZeroFitsOnlyAtZero)
{
    Slot(SkillCategory::kSkillB, 103, 0, 0);
    // The result is the slot's category, 3, not the skill id 103; -1 means no slot fits. A maximum
    // of zero isn't read as unlimited, so 0.01 already fails.
    EXPECT_EQ(AiLogic_UserMirror_General::GetCanCastSkillId(&m_Self, 0), 3);
    EXPECT_EQ(AiLogic_UserMirror_General::GetCanCastSkillId(&m_Self, 0.01f), -1);
    EXPECT_EQ(AiLogic_UserMirror_General::GetCanCastSkillId(nullptr, 0), -1);
}

TEST_F(MirrorUser, ARunningSkillTakesTheNextSlotOnlyWhenReadyForInput)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 8, 6, c_EnemyCamp);
    Slot(SkillCategory::kAttack, 101, 0, 3);
    // Its range of 10 to 11 keeps the running skill from being the slot chosen for the enemy 2
    // units away.
    SkillInfo& running = Slot(SkillCategory::kSkillA, 102, 10, 11);
    m_Self.GetSkillStateInfo().SetCurSkillInfo(running.SkillId);
    running.IsSkillActivated = true;
    running.nextInputTime = 1e12f;
    // A slot was chosen, so true, but nothing is pushed yet.
    EXPECT_TRUE(AiLogic_UserMirror_General::TryCastSkill(m_Self, enemy, 4));
    EXPECT_TRUE(m_Controller.Pushed.empty());
    // An input time already reached lets the same call push at once, although the skill is still
    // active.
    running.nextInputTime = 0;
    EXPECT_TRUE(AiLogic_UserMirror_General::TryCastSkill(m_Self, enemy, 4));
    EXPECT_EQ(m_Controller.Pushed.size(), 1u);
    // The last argument is a squared distance: 4 stands for 2 units, inside the attack slot's 0 to
    // 3, while 400 stands for 20 units, beyond both slots.
    EXPECT_FALSE(AiLogic_UserMirror_General::TryCastSkill(m_Self, enemy, 400));
    // While the skill runs the pursuit neither casts nor moves.
    Pursue(2);
    Move().SetIsMoving(true);
    Run();
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(m_Controller.Pushed.size(), 1u);
}

TEST_F(MirrorUser, UnderControlKeepsItsTargetAndStateButStops)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 8, 12, c_EnemyCamp);
    // The enemy is 8 units away and well within this range, so only the state flag set below can
    // hold the cast back.
    Slot(SkillCategory::kAttack, 101, 0, 20);
    Pursue(2);
    m_Self.StateFlags().SetGfxStateFlag(c_KnockedDown);
    Move().SetIsMoving(true);
    Run();
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(Ai().Target(), 2);
    EXPECT_TRUE(m_Controller.Pushed.empty());
    // Free again: the fight goes on; once the target dies it is back to Idle.
    m_Self.StateFlags().SetGfxStateFlag(0);
    // Target and state were kept, so the cast comes on the first run after the flag clears, with
    // no new search.
    Run();
    EXPECT_EQ(m_Controller.Pushed.size(), 1u);
    enemy.Vitals().SetHp(OT_Absolute, 0);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_FALSE(Move().IsMoving());
}

TEST_F(MirrorUser, CommandStatesAreServedAndAPatrolOrderLeavesItStanding)
{
    LogCapture log;
    Run();
    // The move data is added before the state change, so it is already there when the command
    // state first runs.
    Ai().AiDatas().AddData(AiData_ForMoveCommand({Move().GetPosition3D(), Vector3(20, 0, 20)}));
    Ai().ChangeToState(AiStateId::MoveCommand);
    Run();
    Run();
    Ai().ChangeToState(AiStateId::PursuitCommand);
    Run();
    Run();
    Ai().ChangeToState(AiStateId::PatrolCommand);
    for (int i = 0; i < 3; ++i)
        Run();
    // Three runs don't move the user out of the patrol state.
    EXPECT_EQ(Ai().CurState(), AiStateId::PatrolCommand);
    // The capture has been open since before the first run, so this covers the move, pursuit and
    // patrol commands together.
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

}
