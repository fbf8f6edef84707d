// The Q/E input window of the battle input binding, with the player's skill
// controller on the other side of the bridge's two queues: the binding
// registers its handlers once per player character, a directional start
// raises the flag of each follow-up key for the skill's input window, and a
// quick turn while its flag is up shows its arrow; the developer's keys
// cast the directional skill and its Q follow-up through the same road.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../Client/Control/Support/ControlFixture.h"
#include "../HandOverFixture.h"
#include "Client/Control/SwordManSkillController.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GameObjects/Characters/OperateType.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "frontend/input/binding/ReceiveInput.h"
#include "frontend/input/binding/TestSkillInput.h"
#include "frontend/input/touch/Gesture.h"

using namespace TouchTests;

namespace {

constexpr int c_PlayerLogicId = 12;

class ReceiveInputQEWindowTest : public HandOverFixture {
protected:
    void SetUp() override
    {
        HandOverFixture::SetUp();
        MakeGround();
        MakePlayer();
        LogicSystem::PlayerSelfInfo()->m_LogicObjectId = c_PlayerLogicId;
        SetTimeMs(10000);
        ControlServices::SetForTests(&m_World);
        m_World.PlayerId = c_PlayerLogicId;
        m_World.Add(m_Mecha);
        m_World.AddView(c_PlayerLogicId, true);
        m_Mecha.Vitals().SetHp(OT_Absolute, 100);
        m_Window.NextInputTime = 0.5f;
        GiveSkill(1001, SkillCategory::kSkillA).ConfigData = &m_Window;
        GiveSkill(1003, SkillCategory::kSkillQ);
        m_Mecha.SetSkillController(&m_Controller);
        m_Controller.Init();
        m_Input = Engine::CreateGameObject("Binding")->AddComponent<ReceiveInput>();
        auto& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(channel,
                       channel.Subscribe(GfxTopics::GeUiAngle, [this](Engine::Vector2, SkillCategory c, bool) {
                           m_Arrows.push_back(static_cast<int>(c));
                       }));
    }
    void TearDown() override
    {
        m_Receipts.Clear();
        m_Mecha.SetSkillController(nullptr);
        ControlServices::SetForTests(nullptr);
        TimeUtility::FreezeLocalMilliseconds(-1);
        HandOverFixture::TearDown();
    }
    static void SetTimeMs(std::int64_t ms) { TimeUtility::FreezeLocalMilliseconds(ms); }
    SkillInfo& GiveSkill(int skillId, SkillCategory category)
    {
        SkillInfo* skill = m_Mecha.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(skillId, 1));
        skill->Category = category;
        return *skill;
    }
    // The logic thread's turn: what the main thread queued, then a push and a tick.
    void LogicStart(SkillCategory category)
    {
        RunLogic();
        m_Controller.PushSkill(category, ScriptRuntime::Vector3());
        m_Controller.OnTick();
    }
    void QuickTurn(SkillCategory category)
    {
        Gesture gesture;
        gesture.SetSkillTags(category);
        gesture.SetSectionNum(1);
        gesture.SetHintFlag(HintType::RSucceed);
        m_Input->OnGestureHintEvent(&gesture);
    }
    std::string Flags() const
    {
        return std::string(m_Input->CanConjureQSkill() ? "Q" : "-") + (m_Input->CanConjureESkill() ? "E" : "-");
    }

    ControlTests::FakeServices m_World;
    MechaInfo m_Mecha{c_PlayerLogicId};
    SwordManSkillController m_Controller{&m_Mecha, m_World.Gfx};
    SkillLogicData m_Window;
    ReceiveInput* m_Input = nullptr;
    ScopedReceipts m_Receipts;
    std::vector<int> m_Arrows;
};

TEST_F(ReceiveInputQEWindowTest, TheBindingAttachesToThePlayersControllerOnceAndItsFlagsRiseForTheWindow)
{
    BridgeFrame();
    BridgeFrame();
    RunLogic();
    EXPECT_TRUE(m_Controller.HasSkillQECanInputHandler());
    EXPECT_TRUE(m_Controller.HasSkillStartHandler());
    EXPECT_EQ(Flags(), "--");

    // A directional start: the Q key's flag rises on the main side, and the
    // logic hears the start.
    m_Records.clear();
    LogicStart(SkillCategory::kSkillA);
    BridgeFrame();
    EXPECT_EQ(Flags(), "Q-");
    EXPECT_FLOAT_EQ(m_Input->SkillActiveRemainTime(), 0.5f);
    RunLogic();
    ASSERT_EQ(m_Records.size(), 1u);
    EXPECT_EQ(m_Records[0].name, "OnSkillStart");

    // A quick turn to E shows nothing; one to Q shows its arrow and closes the window.
    QuickTurn(SkillCategory::kSkillE);
    EXPECT_EQ(m_Arrows, std::vector<int>{});
    QuickTurn(SkillCategory::kSkillQ);
    EXPECT_EQ(m_Arrows, std::vector<int>{6});
    EXPECT_EQ(Flags(), "--");
    QuickTurn(SkillCategory::kSkillQ);
    EXPECT_EQ(m_Arrows, std::vector<int>{6});

    // Left alone, the window closes when its time is up.
    SetTimeMs(20000);
    GameLogicNotification::Instance().OnGfxStopSkill(c_PlayerLogicId, 1001);
    LogicStart(SkillCategory::kSkillA);
    BridgeFrame();
    EXPECT_EQ(Flags(), "Q-");
    Frames(24);
    EXPECT_EQ(Flags(), "Q-");
    Frames(2);
    EXPECT_EQ(Flags(), "--");
}

TEST_F(ReceiveInputQEWindowTest, ANewPlayerCharacterGetsItsOwnRegistrationAndAGoneBindingHearsNothing)
{
    BridgeFrame();
    RunLogic();
    // Another mecha taken after a death: registered anew.
    MechaInfo second{c_PlayerLogicId + 1};
    SwordManSkillController controller{&second, m_World.Gfx};
    second.SetSkillController(&controller);
    m_World.Add(second);
    LogicSystem::PlayerSelfInfo()->m_LogicObjectId = c_PlayerLogicId + 1;
    BridgeFrame();
    RunLogic();
    EXPECT_TRUE(controller.HasSkillQECanInputHandler());

    // The old controller's report reaches no flag: the binding has moved on.
    LogicStart(SkillCategory::kSkillA);
    BridgeFrame();
    EXPECT_EQ(Flags(), "--");

    // A report queued for a binding destroyed before it runs is dropped.
    SetTimeMs(20000);
    GameLogicNotification::Instance().OnGfxStopSkill(c_PlayerLogicId, 1001);
    LogicSystem::PlayerSelfInfo()->m_LogicObjectId = c_PlayerLogicId;
    BridgeFrame();
    LogicStart(SkillCategory::kSkillA);
    Engine::Destroy(&m_Input->GetGameObject());
    BridgeFrame();
    BridgeFrame();
    second.SetSkillController(nullptr);
}

}

namespace {

TEST_F(ReceiveInputQEWindowTest, TheIKeyOpensTheWindowAndTheQKeyCastsItsFollowUp)
{
    GfxSystem::SetGameLogicNotification(&GameLogicNotification::Instance());
    GlobalVariables::Instance().SetIsDebug(true);
    LogicSystem::PlayerSelf()->AddComponent<TestSkillInput>();
    BridgeFrame();
    RunLogic();
    // One key: down, the logic's turn, up, the logic's turn, then the
    // graphic side's frame.
    auto key = [this](Engine::KeyCode code) {
        Engine::Input::QueueKeyDown(code);
        BridgeFrame();
        RunLogic();
        m_Controller.OnTick();
        Engine::Input::QueueKeyUp(code);
        BridgeFrame();
        RunLogic();
        BridgeFrame();
    };
    key(Engine::KeyCode::I);
    EXPECT_EQ(Flags(), "Q-");
    EXPECT_EQ(m_World.Gfx->Calls, (std::vector<std::string>{"StartSkill 500 -1 1001 0.00 True False"}));

    // The running skill's script lets a follow-up break in; Q casts it.
    m_Controller.AddBreakSection(1001, SkillController::MOVE_BREAK_TYPE, 0, 5000, false, "");
    SetTimeMs(10100);
    key(Engine::KeyCode::Q);
    EXPECT_EQ(m_World.Gfx->Calls, (std::vector<std::string>{"StartSkill 500 -1 1001 0.00 True False",
                                                            "StopSkill 500 1001 False",
                                                            "StartSkill 500 -1 1003 0.00 True False"}));
    GlobalVariables::Instance().SetIsDebug(false);
    GfxSystem::SetGameLogicNotification(nullptr);
}

}
