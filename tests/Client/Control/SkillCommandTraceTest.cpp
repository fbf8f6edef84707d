// The road of a skill across both threads, as the bridge carries it: the
// main thread's input report, the logic side's decision and room message,
// and the graphic start, stop and message that come back to the main thread.

#include <gtest/gtest.h>

#include "Client/Control/SwordManSkillController.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "GameObjects/Characters/OperateType.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Engine.h"
#include "Support/ControlFixture.h"

using namespace ControlTests;

namespace {

constexpr int c_Player = 1;

// Joins a real controller to both sides of the bridge. Reports enter through LogicSystem with a
// game object, RunLogic carries them to the logic side, and TakeGfx collects what was queued for
// the main side. Each step appends a line to one trace, so the order across the sides can be
// compared.
class SkillCommandTraceTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        // The engine's objects are global to the process, so they are reset before the hero is
        // created and again in TearDown.
        Engine::Reset();
        m_World.CurScene = Scene::Pvp;
        m_World.PlayerId = c_Player;
        m_World.Add(m_Player);
        m_Player.Vitals().SetHp(OT_Absolute, 100);
        ControlView& view = m_World.AddView(c_Player, true);
        m_Hero = Engine::CreateGameObject("Hero");
        m_Record = std::make_shared<SharedGameObjectInfo>();
        m_Record->m_LogicObjectId = c_Player;
        // Binds actor, game object and record together. LogicSystem is given only m_Hero, and the
        // logic id in the record is what leads its reports to character 1.
        GfxSystem::Instance().Objects().RememberGameObject(view.Actor, m_Hero, m_Record);
        GiveSkill(m_Player, 1001, SkillCategory::kSkillA, 0.2f);
        GiveSkill(m_Player, 1002, SkillCategory::kSkillB);
        m_Player.SetSkillController(&m_Controller);
        // Init builds the controller's nodes from the skills the character has at that moment, so
        // it has to follow both GiveSkill calls.
        m_Controller.Init();
    }
    void TearDown() override
    {
        // m_Controller is declared after m_Player and is therefore destroyed first. Detaching it
        // keeps the character from holding a pointer to a dead controller.
        m_Player.SetSkillController(nullptr);
        ControlFixture::TearDown();
        Engine::Reset();
    }

    // One logic loop: the reports the main thread queued, then the controller's tick.
    void LogicLoop()
    {
        RunLogic();
        // The buffer is traced between the queued reports and the tick, the only moment the press
        // can be seen waiting; a successful start in OnTick empties it.
        Trace("logic", "buffer " + Buffer());
        m_Controller.OnTick();
        for (const std::string& line : m_World.Room)
            Trace("logic", "room " + line);
        m_World.Room.clear();
    }
    // One frame's graphic actions on the main thread.
    void MainFrame()
    {
        for (const std::string& call : TakeGfx())
            Trace("main", "GfxSkillSystem." + call);
    }
    // Gives "[1001 at 3,0,4]" for one waiting press and "[]" for none, so an empty buffer still
    // leaves a visible mark in the trace.
    std::string Buffer() const
    {
        std::string text;
        for (const SkillNode* node : m_Controller.WaiteSkillBuffer())
            text += StringFormat("[{0} at {1},{2},{3}]", node->SkillId, node->TargetPos.X, node->TargetPos.Y,
                                 node->TargetPos.Z);
        return text.empty() ? "[]" : text;
    }
    void Trace(const char* side, const std::string& line) { m_Trace.push_back(std::string(side) + ": " + line); }

    MechaInfo m_Player{c_Player};
    // Built from the address of m_Player, which is why the player is declared before it.
    SwordManSkillController m_Controller{&m_Player, m_World.Gfx};
    Engine::GameObject* m_Hero = nullptr;
    std::shared_ptr<SharedGameObjectInfo> m_Record;
    std::vector<std::string> m_Trace;
};

TEST_F(SkillCommandTraceTest, SkillInputBecomesALogicStartAndAGraphicStart)
{
    Trace("main", "skill button A at the touch point 3,0,4");
    LogicSystem::NotifyGfxStartSkill(m_Hero, SkillCategory::kSkillA, 3, 0, 4);
    // Adds no line to the trace. The press alone starts nothing on the main side; the graphic
    // start appears only after the logic loop has decided.
    MainFrame();
    LogicLoop();
    MainFrame();

    Trace("main", "the script declares an interrupting break window, the player presses B");
    // The break window and the press of B are both queued before the next logic loop. They are
    // handled in that order, so the window is already known when the tick asks whether 1002 may
    // break 1001.
    LogicSystem::NotifyGfxSkillBreakSection(m_Hero, 1001, SkillController::MOVE_BREAK_TYPE, 100, 5000, true, "");
    SetTimeMs(10300);
    LogicSystem::NotifyGfxStartSkill(m_Hero, SkillCategory::kSkillB, -1, 0, 2);
    LogicLoop();
    MainFrame();

    Trace("main", "the script of B ends");
    LogicSystem::NotifyGfxStopSkill(m_Hero, 1002);
    // Only the queued reports run here, without a tick, because ending 1002 is the work of the
    // stop report itself.
    RunLogic();
    Trace("logic",
          StringFormat("1002 active {0}", m_Player.GetSkillStateInfo().GetSkillInfoById(1002)->IsSkillActivated));

    // The old skill is wound up before the new one is announced: move control stops, 1001 stops,
    // then 1002 starts. The graphic calls keep that order too, with StopSkill ahead of StartSkill.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{
                           "main: skill button A at the touch point 3,0,4",
                           "logic: buffer [1001 at 3,0,4]",
                           "logic: room Skill 1 1001 False 1",
                           "main: GfxSkillSystem.StartSkill 500 -1 1001 0.00 True False",
                           "main: the script declares an interrupting break window, the player presses B",
                           "logic: buffer [1002 at -1,0,2]",
                           "logic: room MoveControlStop 1 1001 True",
                           "logic: room StopSkill 1 1001 0",
                           "logic: room Skill 1 1002 False 1",
                           "main: GfxSkillSystem.StopSkill 500 1001 True",
                           "main: GfxSkillSystem.StartSkill 500 -1 1002 0.00 True False",
                           "main: the script of B ends",
                           "logic: 1002 active False",
                       }));
}

TEST_F(SkillCommandTraceTest, TheTouchLayersStartHandlerIsRegisteredOnTheLogicSideAndCalledOnTheMainSide)
{
    std::vector<std::string> calls;
    // Registering only queues the handler. The controller has it after the next RunLogic, which
    // the two checks around that call show.
    SkillController::RegisterSkillStartHandlerFromGfx(c_Player,
                                                      SkillStartHandler([&calls] { calls.push_back("start"); }));
    EXPECT_FALSE(m_Controller.HasSkillStartHandler());
    RunLogic();
    EXPECT_TRUE(m_Controller.HasSkillStartHandler());
    LogicSystem::NotifyGfxStartSkill(m_Hero, SkillCategory::kSkillA, 0, 0, 0);
    RunLogic();
    m_Controller.OnTick();
    // Called on the main side, after the graphic start queued before it.
    EXPECT_TRUE(calls.empty());
    // Draining the graphic queue also runs the callback waiting in it. It is not counted as a
    // graphic call, so the size stays at 1.
    EXPECT_EQ(TakeGfx().size(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));

    // A character without one of these controllers is told in the log.
    SkillController::RegisterSkillStartHandlerFromGfx(99, SkillStartHandler([] {}));
    RunLogic();
    EXPECT_TRUE(LogHas("RegisterSkillStartHandler: 99 has no skill controller"));
}

TEST_F(SkillCommandTraceTest, TheQEWindowIsToldOnTheMainSideWithCopiesOfTheFollowUps)
{
    GiveSkill(m_Player, 1003, SkillCategory::kSkillQ);
    // The nodes are built again so that the newly given 1003 becomes the head of kSkillQ.
    m_Controller.Init();
    SkillLogicData window;
    window.NextInputTime = 0.4f;
    // The skill keeps a pointer to this local table row, so the row must outlive the start below,
    // which takes the 0.4 from it.
    m_Player.GetSkillStateInfo().GetSkillInfoById(1001)->ConfigData = &window;
    std::vector<std::string> calls;
    std::vector<const SkillNode*> seen;
    SkillController::RegisterSkillQECanInputHandlerFromGfx(
        c_Player, SkillQECanInputHandler([&](float remainTime, std::vector<SkillNode*> nodes) {
            std::string line = StringFormat("{0:F2}", remainTime);
            for (const SkillNode* node : nodes) {
                line += StringFormat(" {0}:{1}", static_cast<int>(node->Category), node->SkillId);
                // Only the address is kept for the later comparison; the node itself is not read
                // once the handler has returned.
                seen.push_back(node);
            }
            calls.push_back(line);
        }));
    EXPECT_FALSE(m_Controller.HasSkillQECanInputHandler());
    RunLogic();
    EXPECT_TRUE(m_Controller.HasSkillQECanInputHandler());

    LogicSystem::NotifyGfxStartSkill(m_Hero, SkillCategory::kSkillA, 0, 0, 0);
    RunLogic();
    m_Controller.OnTick();
    EXPECT_TRUE(calls.empty());
    TakeGfx();
    // The line holds the remaining time with two decimals and then each follow-up as category
    // number and skill id. It stayed empty until TakeGfx ran the queue.
    EXPECT_EQ(calls, (std::vector<std::string>{"0.40 6:1003"}));
    // The main side never holds the logic's own nodes.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen.front(), m_Controller.GetHead(SkillCategory::kSkillQ));

    // The lookup fails before the handler matters, so an empty one is enough to provoke the log
    // line.
    SkillController::RegisterSkillQECanInputHandlerFromGfx(99, SkillQECanInputHandler());
    RunLogic();
    EXPECT_TRUE(LogHas("RegisterSkillQECanInputHandler: 99 has no skill controller"));
}

}
