// The shared command and patrol handlers, and the melee and ranged field NPC
// logics, played through short encounters on an open fixture map.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiLogic_FieldNpc_CommonMelee.h"
#include "AiSystem/AiLogic_FieldNpc_CommonRange.h"
#include "AiTestScene.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/LogCapture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "TestLogics.h"

namespace {

using V = ScriptRuntime::Vector3;

// Records what the logics tell the views and the stories while it lives.
class NpcEvents {
public:
    // These events are static, so an instance hears every NPC logic in the process, including
    // those in the extra scenes some tests build.
    NpcEvents()
    {
        AbstractNpcStateLogic::OnNpcSendStoryMessage += m_Story;
        AbstractNpcStateLogic::OnNpcSkill += m_Skill;
        AbstractNpcStateLogic::OnNpcMeetEnemy += m_Meet;
    }
    ~NpcEvents()
    {
        AbstractNpcStateLogic::OnNpcSendStoryMessage -= m_Story;
        AbstractNpcStateLogic::OnNpcSkill -= m_Skill;
        AbstractNpcStateLogic::OnNpcMeetEnemy -= m_Meet;
    }
    // The handlers capture this; a copy would carry handlers that write into the original object.
    NpcEvents(const NpcEvents&) = delete;
    NpcEvents& operator=(const NpcEvents&) = delete;

    std::vector<std::string> Messages;
    std::vector<int> Skills;
    int MeetEnemies = 0;

private:
    NpcSendStoryMessageDelegation m_Story{[this](NpcInfo* npc, std::string msg, ObjectArray args) {
        EXPECT_EQ(args.size(), 1u);
        // EXPECT_EQ lets the handler continue after a mismatch, so the emptiness is checked again
        // before args[0] is read.
        if (!args.empty()) {
            EXPECT_EQ(std::any_cast<int>(args[0]), npc->GetId()) << msg;
        }
        Messages.push_back(msg);
    }};
    NpcSkillDelegation m_Skill{[this](NpcInfo*, int id) { Skills.push_back(id); }};
    NpcMeetEnemy m_Meet{[this](NpcInfo*, Animation_Type type) {
        EXPECT_EQ(type, Animation_Type::AT_Attack);
        ++MeetEnemies;
    }};
};

class FieldNpc : public ::testing::Test {
protected:
    FieldNpc()
    {
        // Tactics and wander points are drawn at random; the fixed seed makes each test repeat the
        // same draws.
        Helper::Random::Seed(11);
        // The clock is pinned, so time that is read from it stands still until a test sets it
        // anew. Ticks advance just the dt passed to the logic.
        TimeUtility::SetLocalMillisecondsForTest(1000000);
    }

    template <class Logic>
    NpcInfo& AddNpc(float x, float z)
    {
        // Replaces the logic held so far: Tick() drives every NPC with the logic of the latest
        // AddNpc call, so a test should not mix two kinds through this helper.
        m_Logic = AbstractNpcStateLogic::MakeLogic<Logic>();
        NpcInfo& npc = m_Scene.AddNpc(x, z, Logic::c_Id);
        // This unit id, not the NPC's own id, is the number in messages such as \"npcarrived:42\".
        npc.SetUnitId(42);
        // Walking and running get different speeds, so that a time derived from one of them can be
        // told from the other.
        npc.Attributes().GetActualProperty().SetWalkSpeed(OT_Absolute, 2);
        npc.Attributes().GetActualProperty().SetRunSpeed(OT_Absolute, 5);
        return npc;
    }

    // One AI tick; the views are taken to turn the NPC at once.
    void Tick(NpcInfo& npc, std::int64_t dt = 100)
    {
        m_Logic->Execute(npc, m_Dispatcher, dt);
        MovementStateInfo& movement = npc.GetMovementStateInfo();
        // Some steps wait until the NPC faces the way it wants to. With no view to turn it, it
        // would stay at its old angle and such steps would hold.
        movement.SetFaceDir(movement.GetWantFaceDir());
    }
    void TickUntilState(NpcInfo& npc, int state, int maxTicks)
    {
        // Gives up silently after maxTicks, so callers assert the state themselves.
        for (int i = 0; i < maxTicks && npc.GetAiStateInfo().CurState() != state; ++i)
            Tick(npc);
    }
    void GiveSkill(NpcInfo& npc, int id, SkillLogicData& row, float rangeMin, float rangeMax)
    {
        row.SkillRangeMin = rangeMin;
        row.SkillRangeMax = rangeMax;
        // The skill stores the address of the caller's row without owning it; the row has to live
        // as long as the NPC is ticked.
        npc.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(id, 1))->ConfigData = &row;
    }
    static int State(NpcInfo& npc) { return npc.GetAiStateInfo().CurState(); }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AbstractNpcStateLogic> m_Logic;
    NpcEvents m_Events;
};

// ---- Shared handlers ----

TEST_F(FieldNpc, AMoveCommandWalksFromTheFirstWaypointAndArrivesByTime)
{
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    // The first tick is spent on start-up, so the tests run it before they put the NPC into a
    // state of their own.
    Tick(npc);
    npc.GetAiStateInfo().AiDatas().AddData(
        std::make_shared<AiData_ForMoveCommand>(std::vector<V>{V(4, 0, 4), V(4, 0, 9)}));
    npc.GetAiStateInfo().ChangeToState(AiStateId::MoveCommand);
    Tick(npc);
    auto* data = npc.GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    // Waypoint 0 is the place where the NPC stands, so the first pass already aims at waypoint 1.
    EXPECT_EQ(data->Index, 1);
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    // 5 units at 5 per second: a second's walk.
    EXPECT_NEAR(data->EstimateFinishTime, TimeUtility::GetServerMilliseconds() + 1000.0, 50);
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::MoveCommand);
    // 1200 ms is past the estimated 1000. The NPC's position has not changed at all, so the
    // arrival is decided by the clock and not by the distance.
    TimeUtility::SetLocalMillisecondsForTest(1000000 + 1200);
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Idle);
    EXPECT_FALSE(npc.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(m_Events.Messages, (std::vector<std::string>{"npcarrived:42", "objarrived"}));
}

TEST_F(FieldNpc, APursuitCommandEndsAtOnceInRangeOrWithoutALivingUser)
{
    struct Case {
        const char* name;
        int target;
        float range;
        std::vector<std::string> messages;
    };
    // The user stands 3 units away, inside the range of 5. Id 99 belongs to no user, which ends
    // the command with the exit messages in place of the finish messages.
    const std::vector<Case> cases = {
        {"in range", 7, 5, {"npcpursuitfinish:42", "objpursuitfinish"}},
        {"no such user", 99, 5, {"npcpursuitexit:42", "objpursuitexit"}},
    };
    m_Scene.AddUser(7, 4, 7);
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    Tick(npc);
    npc.GetAiStateInfo().AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
    for (const Case& c : cases) {
        m_Events.Messages.clear();
        npc.Attributes().GetActualProperty().SetAttackRange(OT_Absolute, c.range);
        npc.GetAiStateInfo().SetTarget(c.target);
        npc.GetAiStateInfo().ChangeToState(AiStateId::PursuitCommand);
        // Set by hand so that the check below can see the command stop the movement; an NPC
        // already at rest would pass it without any stop.
        npc.GetMovementStateInfo().SetIsMoving(true);
        // A tick of 10 ms is far too short for the pacing gate, so both endings are decided ahead
        // of it.
        Tick(npc, 10);
        EXPECT_EQ(State(npc), AiStateId::Idle) << c.name;
        EXPECT_FALSE(npc.GetMovementStateInfo().IsMoving()) << c.name;
        EXPECT_EQ(m_Events.Messages, c.messages) << c.name;
    }
}

TEST_F(FieldNpc, APursuitCommandOutOfRangeStepsTowardTheTargetOnlyPastTheGate)
{
    m_Scene.AddUser(7, 4, 14);
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    Tick(npc);
    // The target is 10 units away, well outside a range of 2, so the command cannot end at once
    // and has to look for a path.
    npc.Attributes().GetActualProperty().SetAttackRange(OT_Absolute, 2);
    npc.GetAiStateInfo().AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
    npc.GetAiStateInfo().SetTarget(7);
    npc.GetAiStateInfo().ChangeToState(AiStateId::PursuitCommand);
    auto* data = npc.GetAiStateInfo().AiDatas().GetData<AiData_ForPursuitCommand>();
    Tick(npc, 60);
    EXPECT_FALSE(data->FoundPath.HavePathPoint());
    // The waiting time adds up over ticks: 60 ms is not enough, 60 + 60 = 120 is. A path exists
    // from this tick on and not before.
    Tick(npc, 60);
    EXPECT_TRUE(data->FoundPath.HavePathPoint());
    for (int i = 0; i < 3; ++i)
        Tick(npc, 150);
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(State(npc), AiStateId::PursuitCommand);
    EXPECT_TRUE(m_Events.Messages.empty());
}

TEST_F(FieldNpc, APatrolCommandReportsItsEndAndADeathWithoutTheGate)
{
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    Tick(npc);
    auto patrol = std::make_shared<AiData_ForPatrolCommand>();
    // The path both starts and ends at (4, 0, 4).
    patrol->PatrolPath.SetPathPoints(V(4, 0, 4), {V(4, 0, 4)});
    auto* data = npc.GetAiStateInfo().AiDatas().AddData(patrol);
    npc.GetAiStateInfo().ChangeToState(AiStateId::PatrolCommand);
    // The only point is where the NPC stands: the path ends on the first pass.
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Idle);
    EXPECT_EQ(m_Events.Messages, (std::vector<std::string>{"objpatrolfinish", "npcpatrolfinish:42"}));

    m_Events.Messages.clear();
    // The same path again, now looping. Reaching the end must then report a restart and refill the
    // path instead of leaving the state.
    data->IsLoopPatrol = true;
    // The first round used the points up, so the path is set anew before the state is entered
    // again.
    data->PatrolPath.SetPathPoints(V(4, 0, 4), {V(4, 0, 4)});
    npc.GetAiStateInfo().ChangeToState(AiStateId::PatrolCommand);
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::PatrolCommand);
    EXPECT_EQ(m_Events.Messages, (std::vector<std::string>{"objpatrolrestart", "npcpatrolrestart:42"}));
    // The restart put the points back; an empty path would end the loop at the next pass.
    EXPECT_TRUE(data->PatrolPath.HavePathPoint());

    m_Events.Messages.clear();
    npc.Vitals().SetHp(OT_Absolute, 0);
    // One millisecond cannot pass the gate, so the death is noticed on any tick, however short.
    Tick(npc, 1);
    EXPECT_EQ(State(npc), AiStateId::Idle);
    EXPECT_EQ(m_Events.Messages, (std::vector<std::string>{"objpatrolexit", "npcpatrolexit:42"}));
}

TEST_F(FieldNpc, APatrolCommandTurnsOnTheNearestEnemy)
{
    // The farther user, 8 units away, is added first and the nearer one, 3 units away, second.
    // Taking the first one found would give 7 in place of 8.
    m_Scene.AddUser(7, 4, 12);
    m_Scene.AddUser(8, 4, 7);
    m_Scene.Update();
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    Tick(npc);
    auto patrol = std::make_shared<AiData_ForPatrolCommand>();
    // The patrol has a point 6 units off still to reach, so it is left because of the enemy and
    // not because it ended.
    patrol->PatrolPath.SetPathPoints(V(4, 0, 4), {V(10, 0, 4)});
    npc.GetAiStateInfo().AiDatas().AddData(patrol);
    npc.GetAiStateInfo().ChangeToState(AiStateId::PatrolCommand);
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    EXPECT_EQ(npc.GetAiStateInfo().Target(), 8);
    EXPECT_EQ(m_Events.Messages, (std::vector<std::string>{"objpatrolexit", "npcpatrolexit:42"}));
}

TEST_F(FieldNpc, APatrolWalksItsPointsAndLeavesForAnEnemy)
{
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    Tick(npc);
    // Entry 1 of the AI parameters holds the patrol points as text, x y z separated by spaces. It
    // has to be set before InitPatrolData reads it.
    npc.GetAiStateInfo().AiParam()[1] = "8 0 4";
    AiLogicUtility::InitPatrolData(npc);
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Patrol);
    Tick(npc, 150);
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    // A patrol walks; the run belongs to the pursuit, which the melee encounter below checks with
    // HighSpeed.
    EXPECT_EQ(npc.GetMovementStateInfo().GetMovementMode(), MovementMode::LowSpeed);

    // About 2.8 units from the NPC and added while the patrol is under way, so the search has to
    // go on during the walk.
    m_Scene.AddUser(7, 6, 6);
    m_Scene.Update();
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    EXPECT_EQ(npc.GetAiStateInfo().Target(), 7);
    EXPECT_EQ(m_Events.Messages, (std::vector<std::string>{"objpatrolexit", "npcpatrolexit:42"}));
}

TEST_F(FieldNpc, APatrolOverAnEmptyParameterLoopsOnHomeAlone)
{
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    Tick(npc);
    // An empty text adds no points, which leaves the NPC's home as the whole path.
    npc.GetAiStateInfo().AiParam()[1] = "";
    AiLogicUtility::InitPatrolData(npc);
    auto* patrol = npc.GetAiStateInfo().AiDatas().GetData<AiData_ForPatrol>();
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->PatrolPath.PathPoints(), (std::deque<V>{V(4, 0, 4)}));
    // Home is reached on every pass, so over six ticks the path runs out and is refilled again and
    // again; the NPC must neither leave the state nor be left without a point.
    for (int i = 0; i < 6; ++i)
        Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Patrol);
    EXPECT_TRUE(patrol->PatrolPath.HavePathPoint());
}

// The user forms, driven through a stand-in user logic.
class UserCommands : public ::testing::Test {
protected:
    UserCommands()
    {
        TimeUtility::SetLocalMillisecondsForTest(1000000);
        // The event is static while m_Story and m_Messages belong to one test, so the destructor
        // has to unsubscribe.
        AbstractUserStateLogic::OnUserSendStoryMessage += m_Story;
    }
    ~UserCommands() override { AbstractUserStateLogic::OnUserSendStoryMessage -= m_Story; }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<RecordingUserLogic> m_Logic = AbstractUserStateLogic::MakeLogic<RecordingUserLogic>();
    std::vector<std::string> m_Messages;
    UserSendStoryMessageDelegation m_Story{
        [this](MechaInfo*, std::string msg, ObjectArray) { m_Messages.push_back(std::move(msg)); }};
};

TEST_F(UserCommands, AUserMoveCommandFacesAlongTheLastLegWhenItArrives)
{
    MechaInfo& user = m_Scene.AddUser(7, 4, 4);
    user.GetAiStateInfo().AiDatas().AddData(
        std::make_shared<AiData_ForMoveCommand>(std::vector<V>{V(4, 0, 4), V(9, 0, 4)}));
    user.GetAiStateInfo().ChangeToState(AiStateId::MoveCommand);
    // The handler is called directly, without a start-up tick of the logic; the logic object is
    // passed in because the messages are sent through it.
    AiLogicUtility::DoMoveCommandState(user, m_Dispatcher, 100, *m_Logic);
    EXPECT_TRUE(user.GetMovementStateInfo().IsMoving());
    EXPECT_TRUE(m_Messages.empty());
    TimeUtility::SetLocalMillisecondsForTest(1000000 + 1200);
    AiLogicUtility::DoMoveCommandState(user, m_Dispatcher, 100, *m_Logic);
    EXPECT_EQ(user.GetAiStateInfo().CurState(), AiStateId::Idle);
    EXPECT_FALSE(user.GetMovementStateInfo().IsMoving());
    // The last leg runs from (4, 0, 4) to (9, 0, 4), along +x. Angles count from +z, so +x is a
    // quarter turn, pi / 2.
    EXPECT_NEAR(user.GetMovementStateInfo().GetFaceDir(), std::numbers::pi_v<float> / 2, 1e-5f);
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"playerselfarrived", "objarrived"}));
}

TEST_F(UserCommands, AUserMoveCommandPublishesItsArrivalWithTheUsersId)
{
    ClientAsyncActionProcessor logicQueue;
    // Published events are queued on this processor and reach the subscriber when HandleActions
    // runs, not at the moment of publishing.
    GfxSystem::SetLogicInvoker(&logicQueue);
    std::vector<int> arrived;
    auto receipt = GfxSystem::EventChannelForLogic().Subscribe(
        LogicTopics::GeMissionPathfindingArrived,
        MyAction<std::int32_t>([&arrived](std::int32_t id) { arrived.push_back(id); }));
    MechaInfo& user = m_Scene.AddUser(7, 4, 4);
    user.GetAiStateInfo().AiDatas().AddData(
        std::make_shared<AiData_ForMoveCommand>(std::vector<V>{V(4, 0, 4), V(9, 0, 4)}));
    user.GetAiStateInfo().ChangeToState(AiStateId::MoveCommand);
    AiLogicUtility::DoMoveCommandState(user, m_Dispatcher, 100, *m_Logic);
    // Draining the queue here shows that setting off publishes nothing, so the one id received
    // later belongs to the arrival.
    logicQueue.HandleActions(100);
    EXPECT_TRUE(arrived.empty());
    TimeUtility::SetLocalMillisecondsForTest(1000000 + 1200);
    AiLogicUtility::DoMoveCommandState(user, m_Dispatcher, 100, *m_Logic);
    logicQueue.HandleActions(100);
    // The queue is a local object while the invoker is global; it is unset before the queue goes
    // out of scope.
    GfxSystem::SetLogicInvoker(nullptr);
    EXPECT_EQ(arrived, std::vector<int>{7});
}

// A user pursuit command ends at once without a living target or with the
// target inside the attack range; the client first sends its own message.
TEST_F(UserCommands, AUserPursuitEndsWithTheClientMessageOnlyOnTheClient)
{
    MechaInfo& user = m_Scene.AddUser(7, 4, 4);
    m_Scene.AddUser(8, 4, 6, AiTestScene::c_NpcCamp);
    // User 8 stands 2 units away, inside this range of 3, which gives the finish cases. Id 99 is
    // unknown and gives the exit cases.
    user.Attributes().GetActualProperty().SetAttackRange(OT_Absolute, 3);
    user.GetAiStateInfo().AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
    struct Case {
        int target;
        bool isClient;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {99, true, {"playerselfpursuitexit", "objpursuitexit"}},
        {99, false, {"objpursuitexit"}},
        {8, true, {"playerselfpursuitfinish", "objpursuitfinish"}},
        {8, false, {"objpursuitfinish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " client " << c.isClient);
        m_Messages.clear();
        // The flag is global. The scene's destructor restores the value it found, so the last case
        // does not leak into other tests.
        GlobalVariables::Instance().SetIsClient(c.isClient);
        // Each case starts from a moving user, so that the stop is seen anew every time.
        user.GetMovementStateInfo().SetIsMoving(true);
        user.GetAiStateInfo().SetTarget(c.target);
        user.GetAiStateInfo().ChangeToState(AiStateId::PursuitCommand);
        AiLogicUtility::DoPursuitCommandState(user, m_Dispatcher, 10, *m_Logic);
        EXPECT_EQ(user.GetAiStateInfo().CurState(), AiStateId::Idle);
        EXPECT_FALSE(user.GetMovementStateInfo().IsMoving());
        EXPECT_EQ(m_Messages, c.messages);
    }
}

TEST_F(UserCommands, AUserIdlePicksAnEnemyOncePastTheGate)
{
    MechaInfo& user = m_Scene.AddUser(7, 4, 4);
    m_Scene.AddUser(8, 4, 8, AiTestScene::c_NpcCamp);
    m_Scene.Update();
    user.GetAiStateInfo().ChangeToState(AiStateId::Idle);
    // 60 ms is below the gate, so no target is sought and it stays 0. The next 60 bring the total
    // to 120 and let the search run.
    AiLogicUtility::CommonIdleHandler(user, m_Dispatcher, 60, *m_Logic);
    EXPECT_EQ(user.GetAiStateInfo().Target(), 0);
    AiLogicUtility::CommonIdleHandler(user, m_Dispatcher, 60, *m_Logic);
    EXPECT_EQ(user.GetAiStateInfo().Target(), 8);
    EXPECT_EQ(user.GetAiStateInfo().CurState(), AiStateId::Pursuit);
}

// ---- Melee ----

TEST_F(FieldNpc, AMeleeNpcGoesFromIdleThroughPursuitToAttackAndBackHome)
{
    MechaInfo& user = m_Scene.AddUser(7, 4, 12);
    m_Scene.Update();
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    // Measured from the birth place at z 4: the NPC may follow up to z 14 before it turns back.
    npc.Behaviour().SetGohomeRange(10);
    // The two maxima differ on purpose, so that the health restored at home shows which of them
    // was used.
    npc.Attributes().GetBaseProperty().SetHpMax(OT_Absolute, 80);
    npc.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 120);
    SkillLogicData claw;
    GiveSkill(npc, 301, claw, 0, 3);

    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Idle);
    // Idle paces its enemy search: 60 ms finds nothing, and the next 60 make 120 and start the
    // pursuit.
    Tick(npc, 60);
    EXPECT_EQ(State(npc), AiStateId::Idle);
    Tick(npc, 60);
    ASSERT_EQ(State(npc), AiStateId::Pursuit);
    EXPECT_EQ(npc.GetAiStateInfo().Target(), 7);

    // The introduction, then a run at the target.
    Tick(npc);
    EXPECT_EQ(m_Events.MeetEnemies, 1);
    // The NPC stands while it plays the introduction; the run starts in the ticks after it.
    EXPECT_FALSE(npc.GetMovementStateInfo().IsMoving());
    for (int i = 0; i < 3; ++i)
        Tick(npc, 150);
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(npc.GetMovementStateInfo().GetMovementMode(), MovementMode::HighSpeed);

    // Within 2 units the tactics begin; the skill comes before long.
    npc.GetMovementStateInfo().SetPosition(4, 0, 10.5f);
    // At z 10.5 the target is 1.5 units away. Tactics are drawn at random and a walk may come
    // first, so the loop waits up to 100 ticks for the first skill and stops right there.
    for (int i = 0; i < 100 && m_Events.Skills.empty(); ++i)
        Tick(npc);
    EXPECT_EQ(m_Events.Skills, std::vector<int>{301});
    EXPECT_EQ(State(npc), AiStateId::Pursuit);

    // Dragged past the go-home range it walks home, forgetting its hate.
    npc.Vitals().AddHateList(&user);
    npc.GetMovementStateInfo().SetPosition(4, 0, 15);
    // The user is moved along and stays 1 unit away. The NPC is then 11 units from home against a
    // range of 10, so it turns back although its target is within reach.
    user.GetMovementStateInfo().SetPosition(4, 0, 16);
    Tick(npc);
    ASSERT_EQ(State(npc), AiStateId::GoHome);
    // Lowered so that the healing on arrival is visible.
    npc.Vitals().SetHp(OT_Absolute, 10);
    Tick(npc, 150);
    EXPECT_TRUE(npc.Vitals().HateList().empty());
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    npc.GetMovementStateInfo().SetPosition(4, 0, 4.5f);
    // Half a unit from home counts as arrived.
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Idle);
    EXPECT_EQ(npc.Vitals().Hp(), 80);  // the base maximum, not the buffed one

    // The introduction is not played again.
    TickUntilState(npc, AiStateId::Pursuit, 5);
    ASSERT_EQ(State(npc), AiStateId::Pursuit);
    // The fight could begin again here, and the count must stay at 1: the introduction belongs to
    // the NPC's first enemy, and going home does not reset it.
    Tick(npc);
    EXPECT_EQ(m_Events.MeetEnemies, 1);
}

TEST_F(FieldNpc, AMeleeNpcStartsTacticsAtExactlyTwoUnits)
{
    struct Case {
        float distance;
        bool tactic;
    };
    for (const Case c : {Case{2.0f, true}, Case{2.01f, false}}) {
        // A fresh scene per case, so that the tactic chosen in the first case cannot carry over
        // into the second.
        AiTestScene scene;
        NpcInfo& npc = scene.AddNpc(4, 4, AiLogic_FieldNpc_CommonMelee::c_Id);
        scene.AddUser(7, 4, 4 + c.distance);
        auto logic = AbstractNpcStateLogic::MakeLogic<AiLogic_FieldNpc_CommonMelee>();
        npc.Behaviour().SetGohomeRange(10);
        npc.GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
        npc.GetAiStateInfo().SetTarget(7);
        auto& data = AiLogic_FieldNpc_CommonMelee::GetAiData(npc);
        // A wait time other than 0 marks the introduction as already started; left at 0, the
        // single tick below would be spent on it.
        data.WaitTime = 1;  // the introduction is over
        logic->Execute(npc, m_Dispatcher, 100);
        // At exactly 2 units an action has been chosen within one tick, at 2.01 none has: the
        // bound itself belongs to the tactics.
        EXPECT_EQ(data.CurAiAction != AiAction::NONE, c.tactic) << c.distance;
    }
}

TEST_F(FieldNpc, AHateEntryThatIsNoKnownUserIsTakenOnceAndDropped)
{
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonMelee>(4, 4);
    NpcInfo& other = m_Scene.AddNpc(6, 6);
    // The scene holds no user at all, so the id of this NPC matches none when it is looked up as a
    // target.
    npc.Vitals().AddHateList(&other);
    Tick(npc);
    Tick(npc, 150);
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    EXPECT_EQ(npc.GetAiStateInfo().Target(), other.GetId());
    // The entry is removed as it is taken. If it stayed, Idle would pick the same unknown target
    // again and the NPC would swing between the two states.
    EXPECT_TRUE(npc.Vitals().HateList().empty());
    // Pursuit finds no user behind the id and returns to Idle.
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Idle);
}

TEST_F(FieldNpc, WanderPointsFollowTheRateAndStayInTheRangeSquare)
{
    struct Case {
        int rate;
        float range;
        bool moves;
        float low, high;  // offsets from home on X and Z
    };
    // A range of 200 spans 2 units, from -1 to 1, and a range of 100 spans 1 unit, from -1 to 0.
    // The lower edge stays at -1 and the range moves the upper one, so the square is not centred
    // on home in general.
    const std::vector<Case> cases = {
        {0, 200, false, 0, 0},
        {1, 200, false, 0, 0},
        {100, 200, true, -1, 1},
        {100, 100, true, -1, 0},
    };
    for (const Case& c : cases) {
        AiTestScene scene;
        NpcInfo& npc = scene.AddNpc(8, 8, AiLogic_FieldNpc_CommonMelee::c_Id);
        auto logic = AbstractNpcStateLogic::MakeLogic<AiLogic_FieldNpc_CommonMelee>();
        npc.Behaviour().SetPatrolRate(c.rate);
        npc.Behaviour().SetPatrolRange(c.range);
        // With no interval between wanders, each of the paced ticks below may draw a new point,
        // which makes 40 of them enough to judge the rate.
        npc.Behaviour().SetPatrolInterval(0);
        logic->Execute(npc, m_Dispatcher, 100);
        int moved = 0;
        for (int i = 0; i < 40; ++i) {
            logic->Execute(npc, m_Dispatcher, 150);
            const V& p = npc.GetAiStateInfo().PatrolPos();
            // The patrol position rests on the birth place until a point is drawn, so a difference
            // from (8, 0, 8) means a wander was started.
            if (p != V(8, 0, 8))
                ++moved;
            EXPECT_GE(p.X - 8, c.low) << c.rate << " " << c.range;
            // The small allowance covers rounding in the subtraction at the upper edge.
            EXPECT_LT(p.X - 8, c.high + 0.001f) << c.rate << " " << c.range;
            EXPECT_GE(p.Z - 8, c.low);
            EXPECT_LT(p.Z - 8, c.high + 0.001f);
        }
        EXPECT_EQ(moved > 0, c.moves) << c.rate << " " << c.range;
    }
}

TEST_F(FieldNpc, TacticDrawsFollowEachLogicsOdds)
{
    int meleeStand = 0, rangeWalk = 0, meleeSkill = 0, rangeStand = 0;
    for (int i = 0; i < 2000; ++i) {
        const AiAction melee = AiLogic_FieldNpc_CommonMelee::GetNextAction();
        const AiAction range = AiLogic_FieldNpc_CommonRange::GetNextAction();
        // A comparison adds 1 when it holds and 0 otherwise.
        meleeStand += melee == AiAction::STAND;
        meleeSkill += melee == AiAction::SKILL;
        rangeWalk += range == AiAction::WALK;
        rangeStand += range == AiAction::STAND;
    }
    // Each logic leaves one action out entirely: melee NPCs do not draw STAND and ranged ones do
    // not draw WALK.
    EXPECT_EQ(meleeStand, 0);
    EXPECT_EQ(rangeWalk, 0);
    // 69 percent of 2000 is 1380, with a standard deviation of about 21; a margin of 120 is more
    // than five of them. The check below has 380 expected and a deviation of about 18.
    EXPECT_NEAR(meleeSkill, 2000 * 0.69, 120);
    EXPECT_NEAR(rangeStand, 2000 * 0.19, 100);
}

TEST_F(FieldNpc, SkillChoiceByDistanceUsesStrictBoundsForRangedNpcs)
{
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonRange>(4, 4);
    SkillLogicData near, far, unranged;
    // The two ranges meet at 4. With strict bounds that distance belongs to neither of them, which
    // is why the choice at 4 below is -1 rather than 1 or 2.
    GiveSkill(npc, 1, near, 0, 4);
    GiveSkill(npc, 2, far, 4, 10);
    // A range of -1 to -1 stands for a skill without a range; neither kind of choice may return it
    // here.
    GiveSkill(npc, 3, unranged, -1, -1);
    EXPECT_EQ(AiLogic_FieldNpc_CommonRange::GetCanCastSkillId(npc, 2), 1);
    EXPECT_EQ(AiLogic_FieldNpc_CommonRange::GetCanCastSkillId(npc, 4), -1);
    EXPECT_EQ(AiLogic_FieldNpc_CommonRange::GetCanCastSkillId(npc, 6), 2);
    EXPECT_EQ(AiLogic_FieldNpc_CommonRange::GetCanCastSkillId(npc, 12), -1);
    // The melee choice ignores the distance and skips skills without a range.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(AiLogic_FieldNpc_CommonMelee::GetCanCastSkillId(npc, 100), 3);
}

// ---- Ranged ----

TEST_F(FieldNpc, ARangedNpcEscapesAtMostOncePerTenSecondsAndForAtMostFive)
{
    // 2.5 units from the NPC, inside the 3 units at which it takes flight.
    m_Scene.AddUser(7, 8, 10.5f);
    m_Scene.Update();
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonRange>(8, 8);
    npc.Behaviour().SetGohomeRange(20);
    npc.Attributes().GetActualProperty().SetAttackRange(OT_Absolute, 6);
    Tick(npc);
    TickUntilState(npc, AiStateId::Pursuit, 3);
    ASSERT_EQ(State(npc), AiStateId::Pursuit);
    // The introduction takes this tick, so the close target is first judged on the next one.
    Tick(npc);  // the introduction: no escape check yet
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    Tick(npc);
    ASSERT_EQ(State(npc), AiStateId::Escape);
    auto& data = AiLogic_FieldNpc_CommonRange::GetAiData(npc);
    // Copied by value, because data is a reference and its field changes with the second escape.
    const std::int64_t firstEscape = data.LastEscapeTime;

    // Runs away while the target stays close; back to Pursuit after 5 s.
    for (int i = 0; i < 3; ++i)
        Tick(npc, 150);
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(npc.GetMovementStateInfo().GetMovementMode(), MovementMode::HighSpeed);
    // The flight is timed by the dt of the ticks, as the clock stands still: 3 * 150 + 45 * 100 =
    // 4950 ms, just short of 5 s. One more tick makes 5050 and ends it.
    for (int i = 0; i < 45; ++i)
        Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Escape);
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    // The counter is cleared on leaving, so that the next escape gets its full 5 s.
    EXPECT_EQ(data.EscapeTime, 0);

    // Still within 3 units, but the last escape began less than 10 s ago.
    TimeUtility::SetLocalMillisecondsForTest(1000000 + 9000);
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    TimeUtility::SetLocalMillisecondsForTest(1000000 + 10500);
    // The pause between escapes is read from the clock: at 9000 ms the NPC had to stay, at 10500
    // it may flee again.
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Escape);
    EXPECT_GT(data.LastEscapeTime, firstEscape + 10000);
}

TEST_F(FieldNpc, AnEscapeFarEnoughFiresOneSkillAndResumesThePursuit)
{
    MechaInfo& user = m_Scene.AddUser(7, 8, 10);
    m_Scene.Update();
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonRange>(8, 8);
    SkillLogicData spit;
    // The skill reaches from 1 to 8 units; the 6 units set up below lie inside.
    GiveSkill(npc, 5, spit, 1, 8);
    Tick(npc);
    npc.GetAiStateInfo().SetTarget(7);
    npc.GetAiStateInfo().ChangeToState(AiStateId::Escape);
    // Moves the target from 2 to 6 units away while the NPC is in Escape, so the first tick in
    // that state already finds it far enough.
    user.GetMovementStateInfo().SetPosition(8, 0, 14);
    // The target lies along +z, which is angle 0. An NPC that still had to turn might not fire on
    // the single tick that follows.
    npc.GetMovementStateInfo().SetFaceDir(0);  // already facing the target
    Tick(npc);
    EXPECT_EQ(State(npc), AiStateId::Pursuit);
    // One skill in one tick: the shot and the return to Pursuit belong to the same step.
    EXPECT_EQ(m_Events.Skills, std::vector<int>{5});
}

TEST_F(FieldNpc, AnEscapeWithNoWalkablePlaceLogsAndStillEndsInTime)
{
    // 2 / 0.5 = 4 cells per side, so the loops over 0 to 3 block the whole map and leave no place
    // to flee to.
    AiTestScene small(2.0f);
    NpcInfo& npc = small.AddNpc(1, 1, AiLogic_FieldNpc_CommonRange::c_Id);
    small.AddUser(7, 1, 1.5f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            small.Block(r, c);
    auto logic = AbstractNpcStateLogic::MakeLogic<AiLogic_FieldNpc_CommonRange>();
    npc.GetAiStateInfo().SetTarget(7);
    npc.GetAiStateInfo().ChangeToState(AiStateId::Escape);
    LogCapture log;
    // 50 ticks of 100 ms make exactly 5000, which still counts as escaping. The 51st goes beyond
    // it and ends the state, so the limit holds even though no step was ever possible.
    for (int i = 0; i < 50; ++i)
        logic->Execute(npc, m_Dispatcher, 100);
    EXPECT_EQ(npc.GetAiStateInfo().CurState(), AiStateId::Escape);
    // At least one entry, since the number of attempts depends on the pacing of the search.
    EXPECT_GE(log.CountContaining("Can't find WalkAble place"), 1u);
    logic->Execute(npc, m_Dispatcher, 100);
    EXPECT_EQ(npc.GetAiStateInfo().CurState(), AiStateId::Pursuit);
}

TEST_F(FieldNpc, ARangedNpcStopsRunningAtItsAttackRange)
{
    MechaInfo& user = m_Scene.AddUser(7, 8, 16);
    m_Scene.Update();
    NpcInfo& npc = AddNpc<AiLogic_FieldNpc_CommonRange>(8, 8);
    npc.Behaviour().SetGohomeRange(20);
    npc.Attributes().GetActualProperty().SetAttackRange(OT_Absolute, 6);
    npc.GetAiStateInfo().SetTarget(7);
    Tick(npc);
    // Target and state are set again after the start-up tick, so the pursuit begins from known
    // values whatever that tick did.
    npc.GetAiStateInfo().SetTarget(7);
    npc.GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
    auto& data = AiLogic_FieldNpc_CommonRange::GetAiData(npc);
    // Marks the introduction as played, as in the melee test, so that the ticks below go to the
    // chase.
    data.WaitTime = 1;
    for (int i = 0; i < 3; ++i)
        Tick(npc, 150);
    // At 8 units against an attack range of 6 the NPC still runs and has not drawn a tactic.
    EXPECT_EQ(data.CurAiAction, AiAction::NONE);
    EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
    user.GetMovementStateInfo().SetPosition(8, 0, 14);
    // The user now stands at z 14, exactly 6 units away. Being at the range is enough for a tactic
    // to be drawn in place of the run.
    Tick(npc, 150);
    EXPECT_NE(data.CurAiAction, AiAction::NONE);
}

}  // namespace
