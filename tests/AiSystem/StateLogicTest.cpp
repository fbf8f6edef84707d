// The state-machine bases: start-up, state handlers, pacing, the command
// queue with its pools, the target update and the turn-and-cast routines.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiTestScene.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/LogCapture.h"
#include "TestLogics.h"

namespace {

// Counts the events raised while it lives.
class EventCounter {
public:
    // The events are static, so this counts the NPC events of every logic, not of one. Create it
    // before the action to be counted.
    EventCounter()
    {
        AbstractNpcStateLogic::OnNpcFace += m_Face;
        AbstractNpcStateLogic::OnNpcSkill += m_Skill;
        AbstractNpcStateLogic::OnNpcTargetChange += m_Target;
        AbstractNpcStateLogic::OnNpcMove += m_Move;
    }
    ~EventCounter()
    {
        // Needed in every case: the handlers hold this, and an event raised after the counter is
        // gone would call into a dead object.
        AbstractNpcStateLogic::OnNpcFace -= m_Face;
        AbstractNpcStateLogic::OnNpcSkill -= m_Skill;
        AbstractNpcStateLogic::OnNpcTargetChange -= m_Target;
        AbstractNpcStateLogic::OnNpcMove -= m_Move;
    }
    int Faces = 0;
    int Moves = 0;
    int TargetChanges = 0;
    std::vector<int> Skills;

private:
    NpcFaceDelegation m_Face{[this](NpcInfo*) { ++Faces; }};
    NpcSkillDelegation m_Skill{[this](NpcInfo*, int id) { Skills.push_back(id); }};
    NpcTargetDelegation m_Target{[this](NpcInfo*) { ++TargetChanges; }};
    NpcMoveDelegation m_Move{[this](NpcInfo*) { ++Moves; }};
};

// One NPC at (4, 0, 6) with a logic that records its calls. Execute starts the logic on a fresh
// record. Tests that want a certain state set it beforehand with ChangeToState, which takes the
// place of the start-up.
class StateLogic : public ::testing::Test {
protected:
    StateLogic()
        : m_Logic(AbstractNpcStateLogic::MakeLogic<RecordingNpcLogic>())
        , m_Npc(m_Scene.AddNpc(4, 6))
    { }

    void Run(std::int64_t dt = 100) { m_Logic->Execute(m_Npc, m_Dispatcher, dt); }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<RecordingNpcLogic> m_Logic;
    NpcInfo& m_Npc;
};

TEST_F(StateLogic, TheFirstRunStartsTheLogicAndHandlersRunFromTheNextOn)
{
    // Target, time and movement are set to values other than their defaults, so the checks below
    // prove that the start-up clears them.
    m_Npc.GetAiStateInfo().SetTarget(7);
    m_Npc.GetAiStateInfo().SetTime(55);
    m_Npc.GetMovementStateInfo().SetIsMoving(true);
    Run();
    // The start-up uses up the whole run: the init call is the only entry, and no state handler
    // has been called yet.
    EXPECT_EQ(m_Logic->Record.Calls, std::vector<std::string>{"init:" + std::to_string(m_Npc.GetId())});
    EXPECT_EQ(m_Npc.GetAiStateInfo().CurState(), AiStateId::Idle);
    EXPECT_EQ(m_Npc.GetAiStateInfo().Target(), 0);
    EXPECT_EQ(m_Npc.GetAiStateInfo().Time(), 0);
    EXPECT_FALSE(m_Npc.GetMovementStateInfo().IsMoving());
    // Home is the place where the NPC stood at its start-up. Patrols end there.
    EXPECT_EQ(m_Npc.GetAiStateInfo().HomePos(), ScriptRuntime::Vector3(4, 0, 6));
    Run();
    EXPECT_EQ(m_Npc.GetAiStateInfo().CurState(), AiStateId::Pursuit);
    // A reset record starts the logic again.
    m_Npc.GetAiStateInfo().Reset();
    Run();
    EXPECT_EQ(m_Logic->InitCount, 2);
}

TEST_F(StateLogic, AStateWithoutAHandlerIsLoggedAndKept)
{
    LogCapture log;
    // The state is set before any run, so there is no start-up that would replace it by Idle.
    m_Npc.GetAiStateInfo().ChangeToState(AiStateId::Escape);
    Run();
    Run();
    // The message comes once per tick and is not held back after the first time. The 5 is the
    // number of Escape.
    EXPECT_EQ(log.CountContaining("Illegal ai state: 5 npc:" + std::to_string(m_Npc.GetId())), 2u);
    EXPECT_EQ(m_Npc.GetAiStateInfo().CurState(), AiStateId::Escape);
}

TEST_F(StateLogic, DisabledAiLeavesStateAndCommandsAlone)
{
    m_Npc.GetAiStateInfo().ChangeToState(AiStateId::Idle);
    // A waiting command shows that disabling the AI stops the queue too, not only the handlers: it
    // is still there after the run.
    m_Dispatcher.QueueNpcFace(m_Npc, *m_Logic);
    m_Npc.Behaviour().SetAIEnable(false);
    Run();
    m_Logic->UpdateTarget(m_Npc);
    EXPECT_EQ(m_Npc.GetAiStateInfo().CurState(), AiStateId::Idle);
    EXPECT_EQ(m_Npc.GetAiStateInfo().CommandQueue().size(), 1u);
    EXPECT_TRUE(m_Logic->Record.Calls.empty());
}

// Serves every state it is given, outside 1 to 13 included.
class EveryStateLogic final : public AbstractNpcStateLogic {
public:
    std::vector<int> Ran;
    void Serve(int state)
    {
        // The lambda holds this, so the handler must not outlive the logic that keeps it. The
        // state is copied, so each handler reports its own number.
        SetStateHandler(state, NpcAiStateHandler([this, state](NpcInfo*, AiCommandDispatcher*, std::int64_t) {
                            Ran.push_back(state);
                        }));
    }
    // Storing an empty handler is the way to remove one: afterwards the state counts as not
    // served.
    void Drop(int state) { SetStateHandler(state, NpcAiStateHandler()); }

protected:
    // MakeLogic has this called before it hands out the logic, so the handlers are there without
    // any Execute. A base class constructor could not reach this override.
    void OnInitStateHandlers() override
    {
        for (int state : {0, 1, 13, 14})
            Serve(state);
    }
};

TEST_F(StateLogic, HandlersServeStatesOneToThirteenOnly)
{
    auto logic = AbstractNpcStateLogic::MakeLogic<EveryStateLogic>();
    // Registering 0 or 14 neither fails nor takes effect. The limits 1 and 13 themselves are
    // served.
    EXPECT_FALSE(logic->HasStateHandler(0));
    EXPECT_TRUE(logic->HasStateHandler(1));
    EXPECT_TRUE(logic->HasStateHandler(13));
    EXPECT_FALSE(logic->HasStateHandler(14));
    logic->Drop(1);
    EXPECT_FALSE(logic->HasStateHandler(1));
    m_Npc.GetAiStateInfo().ChangeToState(13);
    logic->Execute(m_Npc, m_Dispatcher, 100);
    EXPECT_EQ(logic->Ran, std::vector<int>{13});
}

// A user logic without a Wait handler starts idle, so nothing logs an
// unserved state on every tick.
class IdleOnlyUserLogic final : public AbstractUserStateLogic {
public:
    int Idles = 0;

protected:
    void OnInitStateHandlers() override
    {
        SetStateHandler(AiStateId::Idle,
                        UserAiStateHandler([this](MechaInfo*, AiCommandDispatcher*, std::int64_t) { ++Idles; }));
    }
    // The start-up hook has nothing to do here. The state is chosen by the base class from the
    // handlers that exist.
    void OnStateLogicInit(MechaInfo&, AiCommandDispatcher&, std::int64_t) override { }
};

TEST_F(StateLogic, UserLogicsStartInWaitWhenTheyServeItAndIdleOtherwise)
{
    LogCapture log;
    MechaInfo& user = m_Scene.AddUser(3, 1, 1);
    auto waiting = AbstractUserStateLogic::MakeLogic<RecordingUserLogic>();
    waiting->Execute(user, m_Dispatcher, 100);
    EXPECT_EQ(user.GetAiStateInfo().CurState(), AiStateId::Wait);

    // The same user is used again; without the reset its record would count as started and keep
    // the state Wait, which the second logic does not serve.
    user.GetAiStateInfo().Reset();
    auto idleOnly = AbstractUserStateLogic::MakeLogic<IdleOnlyUserLogic>();
    idleOnly->Execute(user, m_Dispatcher, 100);
    EXPECT_EQ(user.GetAiStateInfo().CurState(), AiStateId::Idle);
    idleOnly->Execute(user, m_Dispatcher, 100);
    idleOnly->Execute(user, m_Dispatcher, 100);
    // Three runs but two calls: the first run was the start-up.
    EXPECT_EQ(idleOnly->Idles, 2);
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

TEST(AiPacing, HandlersActOnceMoreThanThePaceHasGathered)
{
    struct Case {
        std::int64_t pace;
        std::vector<std::int64_t> deltas;
        std::vector<bool> acts;
    };
    const Case cases[] = {
        {AiLogicUtility::c_AiPace, {50, 50, 1, 100, 101}, {false, false, true, false, true}},
        {AiLogicUtility::c_AiPace, {100, 100}, {false, true}},
        {AiLogicUtility::c_ClientUserAiPace, {10, 1, 5, 6}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        NpcAiStateInfo record;
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            EXPECT_EQ(AiLogicUtility::PassTimeGate(record, c.deltas[i], c.pace), c.acts[i])
                << "pace " << c.pace << " step " << i;
            if (c.acts[i]) {
                // The surplus is not carried over: the record goes back to 0 even when 201 ms had
                // gathered against a pace of 100.
                EXPECT_EQ(record.Time(), 0);
            }
        }
    }
}

TEST_F(StateLogic, AQueuedFaceCommandBlocksTheHandlersForTwoTicks)
{
    EventCounter events;
    m_Npc.GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
    const int idleBefore = m_Dispatcher.NpcFaceCommandPool().Count();
    m_Dispatcher.QueueNpcFace(m_Npc, *m_Logic);
    // The command is taken from the pool when it is queued, not when it runs.
    EXPECT_EQ(m_Dispatcher.NpcFaceCommandPool().Count(), idleBefore - 1);
    Run();  // first run: the face event, not finished
    EXPECT_EQ(events.Faces, 1);
    EXPECT_EQ(m_Npc.GetAiStateInfo().CommandQueue().size(), 1u);
    Run();  // second run finishes it, and it goes back to its pool
    EXPECT_TRUE(m_Npc.GetAiStateInfo().CommandQueue().empty());
    EXPECT_EQ(m_Dispatcher.NpcFaceCommandPool().Count(), idleBefore);
    // The tick that finishes the command still does not reach the handler. Only the third run,
    // which finds the queue empty from the start, does.
    EXPECT_TRUE(m_Logic->Record.Calls.empty());
    Run();
    EXPECT_EQ(m_Logic->Record.Calls.size(), 1u);
    EXPECT_EQ(events.Faces, 1);
}

TEST_F(StateLogic, CommandsRunInQueueOrderAndAFinishedOneLetsTheNextRunInTheSameTick)
{
    EventCounter events;
    m_Npc.GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
    m_Dispatcher.QueueNpcSkill(m_Npc, *m_Logic, 11);
    m_Dispatcher.QueueNpcSkill(m_Npc, *m_Logic, 12);
    m_Dispatcher.QueueNpcFace(m_Npc, *m_Logic);
    Run();
    // A skill command finishes in its first run, so both skills and the first run of the face
    // command fit into one tick. The face command then stays, as it needs a second run.
    EXPECT_EQ(events.Skills, (std::vector<int>{11, 12}));
    EXPECT_EQ(events.Faces, 1);
    EXPECT_EQ(m_Npc.GetAiStateInfo().CommandQueue().size(), 1u);
    // Both skill commands are back already, so the pool holds its full 4 again while the face
    // command is still queued.
    EXPECT_EQ(m_Dispatcher.NpcSkillCommandPool().Count(), 4);
}

TEST_F(StateLogic, PoolsHandOutNewCommandsWhenEmptyAndResetRecyclesTheQueue)
{
    for (int i = 0; i < 6; ++i)
        m_Dispatcher.QueueNpcSkill(m_Npc, *m_Logic, i);
    // The pool was built with 4, and the fifth and sixth commands were made new. Running dry is
    // not an error.
    EXPECT_EQ(m_Dispatcher.NpcSkillCommandPool().Count(), 0);
    m_Npc.GetAiStateInfo().Reset();
    EXPECT_TRUE(m_Npc.GetAiStateInfo().CommandQueue().empty());
    // All six go back, the two extra ones included, so a pool can grow beyond its starting size.
    EXPECT_EQ(m_Dispatcher.NpcSkillCommandPool().Count(), 6);
    // A recycled command forgets its character.
    NpcSkillCommand& again = m_Dispatcher.QueueNpcSkill(m_Npc, *m_Logic, 9);
    EXPECT_EQ(again.Npc(), &m_Npc);
    EXPECT_EQ(again.SkillId(), 9);
}

TEST_F(StateLogic, UserCommandsFinishWithoutEvents)
{
    MechaInfo& user = m_Scene.AddUser(3, 1, 1);
    auto logic = AbstractUserStateLogic::MakeLogic<RecordingUserLogic>();
    user.GetAiStateInfo().ChangeToState(AiStateId::Idle);
    m_Dispatcher.QueueUserFace(user, *logic);
    m_Dispatcher.QueueUserSkill(user, *logic, 5);
    logic->Execute(user, m_Dispatcher, 100);
    // The face command needs two runs and comes first, so the skill behind it has not run yet. In
    // the second run the first finishes and lets the second through.
    EXPECT_EQ(user.GetAiStateInfo().CommandQueue().size(), 2u);
    logic->Execute(user, m_Dispatcher, 100);
    EXPECT_TRUE(user.GetAiStateInfo().CommandQueue().empty());
    EXPECT_TRUE(logic->Record.Calls.empty());
    EXPECT_EQ(m_Dispatcher.UserFaceCommandPool().Count(), 4);
    EXPECT_EQ(m_Dispatcher.UserSkillCommandPool().Count(), 4);
}

TEST(AiCommandLifetime, ACommandQueuedBeyondItsDispatcherIsFreedOnReset)
{
    auto logic = AbstractNpcStateLogic::MakeLogic<RecordingNpcLogic>();
    // Declared outside the inner block so that the character, with the commands in its queue,
    // outlives the dispatcher and its pools.
    NpcInfo npc(1);
    {
        AiCommandDispatcher dispatcher(1);
        dispatcher.QueueNpcFace(npc, *logic);
        dispatcher.QueueNpcSkill(npc, *logic, 3);
    }
    // The pools are gone: recycling frees the commands (ASan sees a leak or
    // a use after free otherwise).
    npc.GetAiStateInfo().Reset();
    EXPECT_TRUE(npc.GetAiStateInfo().CommandQueue().empty());
}

TEST(AiCommandDispatcherTest, PoolsFollowTheProcessKind)
{
    // The flag is global to the process. It is put back before the checks so that later tests see
    // the value they expect.
    const bool wasClient = GlobalVariables::Instance().IsClient();
    GlobalVariables::Instance().SetIsClient(true);
    const AiCommandDispatcher client;
    // A dispatcher reads the flag when it is built and keeps its size: the client one still has 16
    // after the switch, against 256 for the other.
    GlobalVariables::Instance().SetIsClient(false);
    const AiCommandDispatcher server;
    GlobalVariables::Instance().SetIsClient(wasClient);
    EXPECT_EQ(client.NpcFaceCommandPool().Count(), 16);
    EXPECT_EQ(client.UserSkillCommandPool().Count(), 16);
    EXPECT_EQ(server.NpcSkillCommandPool().Count(), 256);
    EXPECT_EQ(server.UserFaceCommandPool().Count(), 256);
}

TEST_F(StateLogic, ATargetIsHeldForEightSecondsFromTheUpdateThatFirstSeesIt)
{
    EventCounter events;
    LogCapture log;
    NpcAiStateInfo& ai = m_Npc.GetAiStateInfo();
    // The hold is measured on the local clock, which is set by hand here, so the eight seconds
    // pass without waiting.
    TimeUtility::SetLocalMillisecondsForTest(100000);
    ai.SetTarget(3);  // chosen by this tick's handler
    // The first update that sees target 3 only notes the time. It neither drops the target nor
    // raises an event.
    m_Logic->UpdateTarget(m_Npc);
    EXPECT_EQ(ai.Target(), 3);
    EXPECT_EQ(events.TargetChanges, 0);

    TimeUtility::SetLocalMillisecondsForTest(104000);
    m_Logic->UpdateTarget(m_Npc);
    EXPECT_EQ(ai.Target(), 3);

    EXPECT_EQ(log.CountContaining("changed target"), 0u);

    // 108500 - 100000 = 8500 ms, more than the 8000 of the hold, so the target is dropped to 0
    // with one event and one log line.
    TimeUtility::SetLocalMillisecondsForTest(108500);
    m_Logic->UpdateTarget(m_Npc);
    EXPECT_EQ(ai.Target(), 0);
    EXPECT_EQ(events.TargetChanges, 1);
    EXPECT_EQ(log.Texts(Log_Type::LT_Info),
              std::vector<std::string>{"[Info]:Npc " + std::to_string(m_Npc.GetId()) + " changed target"});

    // The same target chosen again long after starts a new hold.
    TimeUtility::SetLocalMillisecondsForTest(130000);
    ai.SetTarget(3);
    // Measured from the first sighting at 100000, 30 seconds have passed. The target survives only
    // because the release ended the old hold and this update starts another.
    m_Logic->UpdateTarget(m_Npc);
    EXPECT_EQ(ai.Target(), 3);
}

TEST_F(StateLogic, TheTargetUpdateLeavesNoTargetAndNegativeTargetsAlone)
{
    EventCounter events;
    TimeUtility::SetLocalMillisecondsForTest(200000);
    for (int target : {0, -1}) {
        m_Npc.GetAiStateInfo().SetTarget(target);
        m_Logic->UpdateTarget(m_Npc);
        m_Logic->UpdateTarget(m_Npc);
        EXPECT_EQ(m_Npc.GetAiStateInfo().Target(), target);
    }
    EXPECT_EQ(events.TargetChanges, 0);
}

TEST_F(StateLogic, AFirstParameterOfOneStartsAPatrolThatEndsAtHome)
{
    struct Case {
        std::optional<std::string> first;
        bool patrols;
    };
    // The parameter is read as a number and not compared as text, so "01" works like "1". Empty,
    // non-numeric and absent values mean no patrol and are not errors.
    const Case cases[] = {{"1", true}, {"01", true}, {"2", false}, {"", false}, {"one", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        NpcAiStateInfo& ai = m_Npc.GetAiStateInfo();
        // The cases share one NPC. Resetting the record makes the next run a start-up again, and
        // clearing the data ensures that a patrol found below comes from this case.
        ai.Reset();
        ai.AiDatas().Clear();
        ai.AiParam()[0] = c.first;
        // The second parameter lists the points as x,y,z separated by spaces. It is set in all
        // cases, so the first parameter alone decides.
        ai.AiParam()[1] = "1,0,2 3,0,4";
        Run();
        AiData_ForPatrol* patrol = AbstractNpcStateLogic::GetAiPatrolData(m_Npc);
        ASSERT_EQ(patrol != nullptr, c.patrols) << c.first.value_or("(none)");
        if (!patrol)
            continue;
        EXPECT_TRUE(patrol->IsLoopPatrol);
        using V = ScriptRuntime::Vector3;
        // Two points are given and three come out: the home position (4, 0, 6) is added at the
        // end.
        EXPECT_EQ(std::vector<V>(patrol->PatrolPath.PathPoints().begin(), patrol->PatrolPath.PathPoints().end()),
                  (std::vector<V>{V(1, 0, 2), V(3, 0, 4), V(4, 0, 6)}));
    }
}

// A skill row of the given range on the NPC, out of cool-down.
SkillInfo& GiveSkill(CharacterInfo& character, int id, const SkillLogicData& row)
{
    // The character takes over the skill; the returned pointer is borrowed from it.
    SkillInfo* skill = character.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(id, 1));
    // Only the address of the row is kept, so the caller's row must live as long as the skill is
    // used.
    skill->ConfigData = &row;
    return *skill;
}

TEST_F(StateLogic, FacingComparisonsWrapAroundTheCircle)
{
    EventCounter events;
    SkillLogicData row;
    row.SkillRangeMin = 0;
    row.SkillRangeMax = 10;
    GiveSkill(m_Npc, 101, row);
    // The target lies straight along +z: heading 0.
    MechaInfo& target = m_Scene.AddUser(3, 4, 10);
    struct Case {
        float facing;
        bool casts;
    };
    const float twoPi = 2 * std::numbers::pi_v<float>;
    // The heading wanted is 0. A facing of 6.25 is only about 0.03 short of a full turn and so
    // counts as facing it, although the plain difference is 6.25. At 0.2 to either side it is too
    // far.
    const Case cases[] = {{0.05f, true}, {twoPi - 0.05f, true}, {6.25f, true}, {0.2f, false}, {twoPi - 0.2f, false}};
    for (const Case& c : cases) {
        m_Npc.GetMovementStateInfo().SetFaceDir(c.facing);
        EXPECT_EQ(m_Logic->TryCastSkill(m_Npc, 101, &target, true), c.casts) << c.facing;
        EXPECT_EQ(m_Logic->TrySeeTarget(m_Npc, target), c.casts) << c.facing;
        // The wanted heading is set in the refused cases too: a call that returns false has still
        // started the turn, so a later call can succeed.
        EXPECT_FLOAT_EQ(m_Npc.GetMovementStateInfo().GetWantFaceDir(), 0.0f);
    }
    // Without the need to face, it casts whatever the facing.
    m_Npc.GetMovementStateInfo().SetFaceDir(3.0f);
    EXPECT_TRUE(m_Logic->TryCastSkill(m_Npc, 101, &target, false));
    // Three facings in the loop were close enough, and the cast without facing makes the fourth.
    // TrySeeTarget adds no skill event.
    EXPECT_EQ(events.Skills, (std::vector<int>{101, 101, 101, 101}));
    // Out of range or unknown: no cast and no turn.
    const int faces = events.Faces;
    EXPECT_FALSE(m_Logic->TryCastSkill(m_Npc, 999, &target, false));
    // A missing target is refused with false, even when no facing is asked for.
    EXPECT_FALSE(m_Logic->TryCastSkill(m_Npc, 101, nullptr, false));
    EXPECT_EQ(events.Faces, faces);
}

TEST(AngleDifferenceTest, IsTheShortWayAroundTheCircle)
{
    const float pi = std::numbers::pi_v<float>;
    // The plain difference is 6.2, but the short way over the zero mark is about 0.083. Swapping
    // the arguments in the next check gives the same value, so the result has no sign.
    EXPECT_NEAR(AiLogicUtility::AngleDifference(6.25f, 0.05f), 2 * pi - 6.2f, 1e-5f);
    EXPECT_NEAR(AiLogicUtility::AngleDifference(0.05f, 6.25f), 2 * pi - 6.2f, 1e-5f);
    // Whole turns do not count: two of them, 4 pi, leave no difference.
    EXPECT_NEAR(AiLogicUtility::AngleDifference(1.0f, 1.0f + 4 * pi), 0.0f, 1e-5f);
    EXPECT_NEAR(AiLogicUtility::AngleDifference(-pi / 2, pi / 2), pi, 1e-5f);
    // A heading that is not a number gives the largest possible difference, so it can never pass
    // for facing the target.
    EXPECT_FLOAT_EQ(AiLogicUtility::AngleDifference(std::nanf(""), 0.0f), pi);
}

TEST_F(StateLogic, WalkAndRunSetTheSpeedAndModeAndRaiseTheMoveEvent)
{
    EventCounter events;
    m_Npc.Attributes().GetActualProperty().SetWalkSpeed(OT_Absolute, 2);
    m_Npc.Attributes().GetActualProperty().SetRunSpeed(OT_Absolute, 7);
    AbstractNpcStateLogic::NotifyNpcWalk(m_Npc);
    // The walk speed becomes the current move speed. The run below replaces it by 7, so the last
    // call decides.
    EXPECT_FLOAT_EQ(m_Npc.Attributes().GetActualProperty().MoveSpeed(), 2);
    EXPECT_EQ(m_Npc.GetMovementStateInfo().GetMovementMode(), MovementMode::LowSpeed);
    AbstractNpcStateLogic::NotifyNpcRun(m_Npc);
    EXPECT_FLOAT_EQ(m_Npc.Attributes().GetActualProperty().MoveSpeed(), 7);
    EXPECT_EQ(m_Npc.GetMovementStateInfo().GetMovementMode(), MovementMode::HighSpeed);
    EXPECT_EQ(events.Moves, 2);
}

TEST_F(StateLogic, CanAiControlNeedsALivingFreeNpc)
{
    EXPECT_TRUE(AbstractNpcStateLogic::CanAiControl(m_Npc));
    // With no health left the NPC is dead, and that alone is enough to take it out of the AI's
    // control.
    m_Npc.Vitals().SetHp(OT_Absolute, 0);
    EXPECT_FALSE(AbstractNpcStateLogic::CanAiControl(m_Npc));
}

}  // namespace
