// The action-driven NPC logic: actions chosen in table order, their start
// and execute steps, and the get-up and held-under-control events.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AiSystem/AiActionInfo.h"
#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogic_Npc_ActionDrive.h"
#include "AiTestScene.h"
#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"

namespace {

// Kinds: 1 stand, 2 walk, 3 run, 4 skill, 5 taunt, 6 self-impact, 7 flee.
const char* const c_Actions = "Id\tActionType\tActionParam\tDisMin\tDisMax\tTargetHpMin\tTargetHpMax\tSelfHpMin\t"
                              "SelfHpMax\tCooldown\tWeight\tLastTime\tCanInterrupt\n"
                              "1\t1\t\t0\t1\t\t\t\t\t0\t1\t1\tFalse\n"       // stand, only within 1 unit
                              "2\t5\t\t0\t0\t\t\t\t\t0\t1\t0.5\tFalse\n"     // taunt for half a second
                              "3\t6\t777\t0\t0\t\t\t\t\t100\t1\t1\tFalse\n"  // self-impact, long cool-down
                              "4\t1\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"       // stand for the events
                              "5\t3\t\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"       // run for the events
                              "6\t4\t999\t0\t0\t\t\t\t\t0\t1\t5\tFalse\n"    // a skill the NPC lacks
                              "7\t1\t\t0\t0\t\t\t\t\t0\t0.5\t100\tTrue\n"    // a coin-toss stand
                              "8\t1\t\t0\t0\t\t\t\t\t0\t0.5\t100\tFalse\n";  // the same, not interruptible

const char* const c_Configs = "Id\tDescribe\tTargetPriorityQueue\tActionList\tMaxControlTime\tMaxControlEvent\t"
                              "MaxControlEventPlus\tGetUpEvent\n"
                              "1\tselection\t\t6,1,3,2\t300\t5\t\t4\n"
                              "2\tmissing\t\t2,99\t\t\t\t\n";

class ActionDrive : public ::testing::Test {
protected:
    ActionDrive()
    {
        std::istringstream actions(c_Actions);
        AiActionConfigProvider::Instance().Load(&actions);
        std::istringstream configs(c_Configs);
        AiConfigProvider::Instance().Load(&configs);
        Helper::Random::Seed(5);
        TimeUtility::SetLocalMillisecondsForTest(2000000);
        AbstractNpcStateLogic::OnNpcAddImpact += m_Impact;
    }
    ~ActionDrive() override { AbstractNpcStateLogic::OnNpcAddImpact -= m_Impact; }

    NpcInfo& AddNpc(const std::string& config)
    {
        NpcInfo& npc = m_Scene.AddNpc(8, 8, AiLogic_Npc_ActionDrive::c_Id);
        npc.GetAiStateInfo().AiParam()[2] = config;
        return npc;
    }
    void Tick(NpcInfo& npc, std::int64_t dt = 100) { m_Logic->Execute(npc, m_Dispatcher, dt); }
    // Through idle, pursuit and the introduction into the action-drive state.
    void Engage(NpcInfo& npc)
    {
        for (int i = 0; i < 6 && npc.GetAiStateInfo().CurState() != AiStateId::ActionDrive; ++i)
            Tick(npc, 150);
        ASSERT_EQ(npc.GetAiStateInfo().CurState(), AiStateId::ActionDrive);
    }
    static AiActionInfo* Active(NpcInfo& npc) { return AiLogic_Npc_ActionDrive::GetAiData(npc).ActiveAction; }
    static int ActiveId(NpcInfo& npc) { return Active(npc) ? Active(npc)->Config().Id : 0; }

    FreshDataTables m_Tables;
    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_Npc_ActionDrive> m_Logic = AbstractNpcStateLogic::MakeLogic<AiLogic_Npc_ActionDrive>();
    std::vector<int> m_Impacts;
    NpcAddImpactDelegation m_Impact{[this](NpcInfo*, int id) { m_Impacts.push_back(id); }};
};

TEST_F(ActionDrive, StartUpReadsTheConfiguredListsInTableOrder)
{
    NpcInfo& npc = AddNpc("1");
    Tick(npc);
    const auto& data = AiLogic_Npc_ActionDrive::GetAiData(npc);
    std::vector<int> ids;
    for (const auto& action : data.Actions)
        ids.push_back(action->Config().Id);
    EXPECT_EQ(ids, (std::vector<int>{6, 1, 3, 2}));
    ASSERT_EQ(data.MaxControlEventActions.size(), 1u);
    ASSERT_EQ(data.GetUpEventActions.size(), 1u);
    EXPECT_EQ(data.MaxControlTime, 300);
    EXPECT_NE(dynamic_cast<AiSkillActionInfo*>(data.Actions[0].get()), nullptr);
}

TEST_F(ActionDrive, AMissingActionRowIsLoggedAndLeftOut)
{
    NpcInfo& npc = AddNpc("2");
    LogCapture log;
    Tick(npc);
    EXPECT_EQ(log.CountContaining("CreateAiAction:: can't find AiActionConfig 99"), 1u);
    EXPECT_EQ(AiLogic_Npc_ActionDrive::GetAiData(npc).Actions.size(), 1u);
}

TEST_F(ActionDrive, ActionsAreChosenInTableOrderAndRunTheirSteps)
{
    MechaInfo& user = m_Scene.AddUser(7, 8, 11);
    m_Scene.Update();
    NpcInfo& npc = AddNpc("1");
    Tick(npc);
    Engage(npc);

    // The skill action lacks its skill and the stand wants 1 unit: the
    // self-impact is the first that fits. Active on its start tick and the
    // next, which adds the impact and ends it.
    Tick(npc);
    EXPECT_EQ(ActiveId(npc), 3);
    EXPECT_TRUE(m_Impacts.empty());
    Tick(npc);
    EXPECT_EQ(m_Impacts, std::vector<int>{777});
    EXPECT_EQ(Active(npc), nullptr);

    // Now in cool-down: the taunt is next, and runs until its time is out.
    Tick(npc);
    EXPECT_EQ(ActiveId(npc), 2);
    Tick(npc);
    EXPECT_TRUE(npc.IsTaunt());
    TimeUtility::SetLocalMillisecondsForTest(2000000 + 10000);
    Tick(npc);
    EXPECT_EQ(Active(npc), nullptr);
    EXPECT_FALSE(npc.IsTaunt());

    // Within 1 unit the earlier stand wins over the taunt.
    user.GetMovementStateInfo().SetPosition(8, 0, 8.5f);
    Tick(npc);
    EXPECT_EQ(ActiveId(npc), 1);

    // A lost target leaves the action active and returns to Pursuit.
    user.Vitals().SetHp(OT_Absolute, 0);
    Tick(npc);
    EXPECT_EQ(npc.GetAiStateInfo().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(ActiveId(npc), 1);
}

TEST_F(ActionDrive, GettingUpRaisesItsEventOnceAndOnlyFromAKnockDown)
{
    m_Scene.AddUser(7, 8, 11);
    m_Scene.Update();
    NpcInfo& npc = AddNpc("1");
    Tick(npc);
    Engage(npc);
    Tick(npc);
    ASSERT_EQ(ActiveId(npc), 3);

    npc.StateFlags().SetGfxStateFlag(4);
    Tick(npc);
    npc.StateFlags().SetGfxStateFlag(2);
    Tick(npc);
    EXPECT_EQ(ActiveId(npc), 3);  // 4 then 2: nothing

    const auto& data = AiLogic_Npc_ActionDrive::GetAiData(npc);
    EXPECT_EQ(data.GetUpEventActions[0]->LastStartTime(), 0);
    npc.StateFlags().SetGfxStateFlag(4);
    Tick(npc);
    npc.StateFlags().SetGfxStateFlag(8);
    Tick(npc);
    // The force stop ended the self-impact, starting its cool-down; the
    // get-up stand was made active without its start step, so with the
    // start time of no earlier run it is out of time on its first step.
    EXPECT_GT(data.Actions[2]->LastStartTime(), 0);
    const std::int64_t raised = data.GetUpEventActions[0]->LastStartTime();
    EXPECT_GT(raised, 0);
    EXPECT_EQ(Active(npc), nullptr);
    npc.StateFlags().SetGfxStateFlag(0);
    TimeUtility::SetLocalMillisecondsForTest(2000000 + 5000);
    Tick(npc);
    EXPECT_EQ(data.GetUpEventActions[0]->LastStartTime(), raised);  // raised once
}

TEST_F(ActionDrive, StayingUnderControlTooLongRaisesTheMaxControlEvent)
{
    m_Scene.AddUser(7, 8, 11);
    m_Scene.Update();
    NpcInfo& npc = AddNpc("1");
    Tick(npc);
    Engage(npc);
    npc.StateFlags().SetGfxStateFlag(1);  // stiff
    ASSERT_TRUE(npc.StateFlags().IsUnderControl());
    const auto& data = AiLogic_Npc_ActionDrive::GetAiData(npc);
    for (int i = 0; i < 3; ++i)
        Tick(npc);
    EXPECT_EQ(data.ControlTime, 300);
    EXPECT_EQ(data.MaxControlEventActions[0]->LastStartTime(), 0);
    Tick(npc);
    EXPECT_EQ(data.ControlTime, 0);
    EXPECT_GT(data.MaxControlEventActions[0]->LastStartTime(), 0);
}

TEST_F(ActionDrive, ASkillActionWithASkillTheNpcLacksNeverStarts)
{
    m_Scene.AddUser(7, 8, 11);
    m_Scene.Update();
    NpcInfo& npc = AddNpc("1");
    Tick(npc);
    const auto& data = AiLogic_Npc_ActionDrive::GetAiData(npc);
    npc.GetAiStateInfo().SetTarget(7);
    CharacterInfo* target = m_Scene.m_Mechas.GetMechaInfo(7);
    EXPECT_FALSE(AiLogic_Npc_ActionDrive::IsAiActionSatifyWithOutProbability(npc, *target, *data.Actions[0]));
    EXPECT_NE(m_Logic->GetFitAiAction(npc), data.Actions[0].get());
}

TEST_F(ActionDrive, AnInterruptibleActionBelowFullWeightEndsEarlyByChance)
{
    m_Scene.AddUser(7, 8, 11);
    m_Scene.Update();
    NpcInfo& npc = AddNpc("");
    Tick(npc);
    npc.GetAiStateInfo().SetTarget(7);
    CharacterInfo* target = m_Scene.m_Mechas.GetMechaInfo(7);
    auto& data = AiLogic_Npc_ActionDrive::GetAiData(npc);
    struct Case {
        int id;
        int lowEnds, highEnds;
    };
    for (const Case c : {Case{7, 60, 140}, Case{8, 0, 0}}) {
        const std::unique_ptr<AiActionInfo> action = AiLogic_Npc_ActionDrive::CreateAiAction(c.id);
        ASSERT_NE(action, nullptr);
        int ends = 0;
        for (int i = 0; i < 200; ++i) {
            // Never run before, so only the weight can end it early.
            action->SetLastStartTime(0);
            action->SetStartTime(TimeUtility::GetServerMilliseconds());
            data.ActiveAction = action.get();
            m_Logic->ExecAiAction(npc, target, 100);
            ends += data.ActiveAction == nullptr;
        }
        data.ActiveAction = nullptr;
        EXPECT_GE(ends, c.lowEnds) << c.id;
        EXPECT_LE(ends, c.highEnds) << c.id;
    }
}

}  // namespace
