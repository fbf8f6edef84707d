// The action-driven NPC logic's events stacking their actions in table
// order, the flee action's angle, and an idle NPC under control.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stack>
#include <string>
#include <vector>

#include "AiSystem/AiActionInfo.h"
#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogic_Npc_ActionDrive.h"
#include "AiSystem/IAiStateLogic.h"
#include "AiTestScene.h"
#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/FreshDataTables.h"

namespace {

using ScriptRuntime::Vector3;

// Stands of five seconds (1 to 4) and flees (5 to 7) whose parameter is the
// angle in degrees added to the way away from the target.
const char* const c_Actions = "Id\tActionType\tActionParam\tDisMin\tDisMax\tTargetHpMin\tTargetHpMax\tSelfHpMin\t"
                              "SelfHpMax\tCooldown\tWeight\tLastTime\tCanInterrupt\n"
                              "1\t1\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"
                              "2\t1\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"
                              "3\t1\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"
                              "4\t1\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"
                              "5\t7\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"
                              "6\t7\t90\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"
                              "7\t7\t-90\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n";

const char* const c_Configs = "Id\tDescribe\tTargetPriorityQueue\tActionList\tMaxControlTime\tMaxControlEvent\t"
                              "MaxControlEventPlus\tGetUpEvent\n"
                              "1\tevents\t\t1\t300\t2,3\t4\t3,2\n";

class ActionDriveEvents : public ::testing::Test {
protected:
    ActionDriveEvents()
    {
        std::istringstream actions(c_Actions);
        AiActionConfigProvider::Instance().Load(&actions);
        std::istringstream configs(c_Configs);
        AiConfigProvider::Instance().Load(&configs);
        Helper::Random::Seed(5);
        TimeUtility::SetLocalMillisecondsForTest(2000000);
    }

    NpcInfo& AddNpc()
    {
        NpcInfo& npc = m_Scene.AddNpc(8, 8, AiLogic_Npc_ActionDrive::c_Id);
        npc.GetAiStateInfo().AiParam()[2] = "1";
        return npc;
    }
    void Tick(NpcInfo& npc, std::int64_t dt = 100) { m_Logic->Execute(npc, m_Dispatcher, dt); }
    static AiData_Npc_ActionDrive& Data(NpcInfo& npc) { return AiLogic_Npc_ActionDrive::GetAiData(npc); }
    // The ids on the action stack, top first.
    static std::vector<int> StackIds(NpcInfo& npc)
    {
        std::stack<AiActionInfo*> stack = Data(npc).ActionStack;
        std::vector<int> ids;
        for (; !stack.empty(); stack.pop())
            ids.push_back(stack.top()->Config().Id);
        return ids;
    }
    // Whether the action ran and ended (its cool-down started).
    static bool Ran(const std::unique_ptr<AiActionInfo>& action) { return action->LastStartTime() > 0; }

    FreshDataTables m_Tables;
    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_Npc_ActionDrive> m_Logic = AbstractNpcStateLogic::MakeLogic<AiLogic_Npc_ActionDrive>();
};

TEST_F(ActionDriveEvents, AnEventRunsItsFirstActionInTableOrderAndStacksTheRestWithThePlusActionLast)
{
    MechaInfo& user = m_Scene.AddUser(7, 8, 11);
    m_Scene.Update();
    NpcInfo& npc = AddNpc();
    Tick(npc);
    AiData_Npc_ActionDrive& data = Data(npc);
    ASSERT_EQ(data.GetUpEventActions.size(), 2u);

    // Getting up: 3 then 2.  An event action starts without its start step,
    // so the first stand is out of time at once and ends.
    m_Logic->OnEvent(npc, AiLogic_Npc_ActionDrive::c_EventGetUp, &user, 100);
    EXPECT_TRUE(Ran(data.GetUpEventActions[0]));
    EXPECT_FALSE(Ran(data.GetUpEventActions[1]));
    EXPECT_EQ(StackIds(npc), std::vector<int>{2});

    // Held too long: the stack starts again with 2 then 3, and the plus action under them.
    m_Logic->OnEvent(npc, AiLogic_Npc_ActionDrive::c_EventMaxControl, &user, 100);
    ASSERT_EQ(data.MaxControlEventActions.size(), 2u);
    EXPECT_TRUE(Ran(data.MaxControlEventActions[0]));
    EXPECT_FALSE(Ran(data.MaxControlEventActions[1]));
    EXPECT_FALSE(Ran(data.MaxControlEventPlusActions[0]));
    EXPECT_EQ(StackIds(npc), (std::vector<int>{3, 4}));
}

TEST_F(ActionDriveEvents, TheFleeAngleTurnsTheWayAwayFromTheTarget)
{
    // The target stands south of the NPC: away is +z; +90 degrees turns to +x.
    MechaInfo& user = m_Scene.AddUser(7, 8, 4);
    m_Scene.Update();
    NpcInfo& npc = AddNpc();
    Tick(npc);
    const float d = AiLogic_Npc_ActionDrive::c_FleeDistance;
    struct Case {
        float degrees;
        Vector3 away;
    };
    for (const Case& c : {Case{0, Vector3(0, 0, 1)}, Case{90, Vector3(1, 0, 0)}, Case{-90, Vector3(-1, 0, 0)},
                          Case{180, Vector3(0, 0, -1)}}) {
        SCOPED_TRACE(c.degrees);
        Vector3 pos;
        ASSERT_TRUE(AiLogic_Npc_ActionDrive::GetEscapeTargetPos(npc, user, d, c.degrees, pos));
        // The walkable cell found next to the point, half a unit from it at most.
        const Vector3 wanted = Vector3(8, 0, 8) + c.away * d;
        EXPECT_LT((pos - wanted).Length(), 1.0f) << pos.ToString();
    }

    // The flee action takes its angle from its parameter and walks toward that point.
    struct ActionCase {
        int id;
        float degrees;
    };
    for (const ActionCase& c : {ActionCase{5, 0}, ActionCase{6, 90}, ActionCase{7, -90}}) {
        SCOPED_TRACE(c.id);
        const std::unique_ptr<AiActionInfo> flee = AiLogic_Npc_ActionDrive::CreateAiAction(c.id);
        ASSERT_NE(flee, nullptr);
        flee->SetStartTime(TimeUtility::GetServerMilliseconds());
        AiData_Npc_ActionDrive& data = Data(npc);
        data.FoundPath.Clear();
        data.ActiveAction = flee.get();
        m_Logic->ExecAiAction(npc, &user, 1000);
        data.ActiveAction = nullptr;
        Vector3 expected;
        ASSERT_TRUE(AiLogic_Npc_ActionDrive::GetEscapeTargetPos(npc, user, d, c.degrees, expected));
        ASSERT_TRUE(data.FoundPath.HavePathPoint());
        EXPECT_EQ(data.FoundPath.PathPoints().back(), expected);
    }
}

TEST_F(ActionDriveEvents, AnIdleNpcUnderControlGoesToTheActionDriveState)
{
    // No enemy anywhere: only the control can take it out of Idle.
    struct Case {
        int gfxFlag;
        int state;
    };
    for (const Case& c : {Case{0, AiStateId::Idle}, Case{1, AiStateId::ActionDrive}}) {
        SCOPED_TRACE(c.gfxFlag);
        NpcInfo& npc = AddNpc();
        Tick(npc);
        ASSERT_EQ(npc.GetAiStateInfo().CurState(), AiStateId::Idle);
        npc.StateFlags().SetGfxStateFlag(c.gfxFlag);
        ASSERT_EQ(npc.StateFlags().IsUnderControl(), c.gfxFlag != 0);
        Tick(npc);
        EXPECT_EQ(npc.GetAiStateInfo().CurState(), c.state);
    }
}

}  // namespace
