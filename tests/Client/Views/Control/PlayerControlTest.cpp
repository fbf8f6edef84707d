// The player's steering: the view's per-frame report crossing to the logic
// thread, the chosen target told to the room once per change, and the move
// sync only at gaps above 100 ms and only when something changed.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "../../../Common/Support/LogCapture.h"
#include "../../Control/Support/ControlFixture.h"
#include "GameObjects/Characters/OperateType.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Engine.h"

using namespace ControlTests;

namespace {

constexpr int c_Player = 1;

class PlayerControlTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        TimeUtility::SetRemoteTimeOffset(0);
        m_World.PlayerId = c_Player;
        m_World.Add(m_Player);
        SetTimeMs(1000);
    }
    PlayerControl& Control() { return PlayerControl::Instance(); }

    // One frame's report of the player's view, taken on the logic side at once.
    void Report(float x, float y, float z, ScriptRuntime::Vector2 move = {}, float face = 0, float nowfaceDegrees = 0,
                int targetId = -1, bool stopSync = false)
    {
        Control().ApplyInputReport(move, ScriptRuntime::Vector3(x, y, z), face, nowfaceDegrees, targetId, stopSync);
    }
    // The room's move messages since the last call, without their send times.
    std::vector<std::string> TakeMoves()
    {
        std::vector<std::string> moves;
        for (const std::string& line : m_World.Room) {
            if (line.starts_with("Move "))
                moves.push_back(line.substr(0, line.find(" t=")));
        }
        m_World.Room.clear();
        return moves;
    }

    MechaInfo m_Player{c_Player};
};

TEST_F(PlayerControlTest, ChangesAreSyncedOnlyAtGapsAbove100Ms)
{
    struct Step {
        std::int64_t timeMs;
        float x, y, z;
        float nowfaceDegrees;
        std::vector<std::string> sent;
    };
    const std::vector<Step> steps = {
        {1000, 1, 0, 1, 0, {"Move 1 (1,0,1) 0.000"}},
        // 50 ms later a new position waits ...
        {1050, 2, 0, 1, 0, {}},
        {1090, 3, 0, 1, 0, {}},
        // Exactly 100 ms is not yet past the gap.
        {1100, 3, 0, 1, 0, {}},
        // ... and goes out with the first tick past the gap.
        {1120, 3, 0, 1, 0, {"Move 1 (3,0,1) 0.000"}},
        // Standing still with the same facing: nothing, however long.
        {1300, 3, 0, 1, 0, {}},
        {2000, 3, 0, 1, 0, {}},
        // The height alone is no movement.
        {2200, 3, 5, 1, 0, {}},
        // A new facing is a change.
        {2400, 3, 5, 1, 90, {"Move 1 (3,5,1) 1.571"}},
        {2600, 3, 5, 1, 90, {}},
    };
    for (const Step& step : steps) {
        SetTimeMs(step.timeMs);
        Report(step.x, step.y, step.z, {}, 0, step.nowfaceDegrees);
        Control().Tick();
        EXPECT_EQ(TakeMoves(), step.sent) << step.timeMs;
    }
    EXPECT_FLOAT_EQ(m_Player.GetMovementStateInfo().GetWantFaceDir(), 90 * 3.1415927f / 180);
}

TEST_F(PlayerControlTest, StickInputCountsAsMovingUntilItIsSynced)
{
    Report(0, 0, 0, ScriptRuntime::Vector2(0, 1));
    Control().Tick();
    EXPECT_EQ(TakeMoves().size(), 1u);
    EXPECT_TRUE(Control().LastTickIsMoving());
    EXPECT_TRUE(m_Player.IsMoving());
    // The same stick and the same place after the sync: standing.
    SetTimeMs(1200);
    Control().Tick();
    EXPECT_TRUE(TakeMoves().empty());
    EXPECT_FALSE(m_Player.IsMoving());
    // A turn input alone changes the facing.
    SetTimeMs(1400);
    Report(0, 0, 0, ScriptRuntime::Vector2(0, 1), 0.5f);
    Control().Tick();
    EXPECT_EQ(TakeMoves().size(), 1u);
    EXPECT_FALSE(m_Player.IsMoving());
}

TEST_F(PlayerControlTest, ASuppressedSyncIsRememberedAndNotSentLater)
{
    Report(5, 0, 5, {}, 0, 0, -1, true);
    Control().Tick();
    EXPECT_TRUE(TakeMoves().empty());
    SetTimeMs(1200);
    Report(5, 0, 5, {}, 0, 0, -1, false);
    Control().Tick();
    EXPECT_TRUE(TakeMoves().empty());
    SetTimeMs(1400);
    Report(6, 0, 5);
    Control().Tick();
    EXPECT_EQ(TakeMoves(), (std::vector<std::string>{"Move 1 (6,0,5) 0.000"}));
}

TEST_F(PlayerControlTest, WithoutAPlayerNothingHappens)
{
    m_World.Characters.clear();
    Report(5, 0, 5);
    Control().Tick();
    EXPECT_TRUE(m_World.Room.empty());
    EXPECT_EQ(Control().LastSycTime(), 0);
    SetTimeMs(1300);
    Control().Tick();
    // The tick's clock still runs.
    EXPECT_GE(Control().LastTickIntervalMs(), 300);
}

TEST_F(PlayerControlTest, TheRoomHearsOfEachNewTargetOnce)
{
    for (int target : {40, 40, 41, -1, -1, 41}) {
        Report(0, 0, 0, {}, 0, 0, target);
    }
    std::vector<std::string> changes;
    for (const std::string& line : m_World.Room) {
        if (line.starts_with("ChangeTarget"))
            changes.push_back(line);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"ChangeTarget 1 40", "ChangeTarget 1 41", "ChangeTarget 1 -1",
                                                 "ChangeTarget 1 41"}));
    EXPECT_EQ(m_Player.TargetId(), 41);
}

TEST_F(PlayerControlTest, TheViewsReportCrossesToTheLogicThreadWithTheTargetsLogicId)
{
    Engine::Reset();
    Engine::GameObject* target = Engine::CreateGameObject("Target");
    auto record = std::make_shared<SharedGameObjectInfo>();
    record->m_LogicObjectId = 30000;
    GfxSystem::Instance().Objects().RememberGameObject(12, target, record);
    // Main thread: the report is only queued.
    Control().onInputTick(ScriptRuntime::Vector2(1, 0), ScriptRuntime::Vector3(4, 0, 4), 0, 180, 12, false);
    Control().onInputTick(ScriptRuntime::Vector2(1, 0), ScriptRuntime::Vector3(4, 0, 5), 0, 180, 99, false);
    EXPECT_FLOAT_EQ(m_Player.GetMovementStateInfo().GetPosition3D().Z, 0);
    EXPECT_TRUE(m_World.Room.empty());
    // Logic thread: both reports, in order.
    RunLogic();
    EXPECT_FLOAT_EQ(m_Player.GetMovementStateInfo().GetPosition3D().Z, 5);
    EXPECT_EQ(m_World.Room, (std::vector<std::string>{"ChangeTarget 1 30000", "ChangeTarget 1 -1"}));
    Engine::Reset();
}

// Without a logic queue the reports are dropped, said once and not every
// frame; once a queue came and went, said again.
TEST_F(PlayerControlTest, ReportsDroppedForWantOfALogicQueueAreSaidOnce)
{
    IActionQueue* queue = GfxSystem::Instance().LogicInvoker();
    ASSERT_NE(queue, nullptr);
    LogCapture log;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            Control().onInputTick(ScriptRuntime::Vector2(1, 0), ScriptRuntime::Vector3(4, 0, 4), 0, 180, 12, false);
    };
    GfxSystem::SetLogicInvoker(nullptr);
    frames(3);
    EXPECT_EQ(log.CountContaining("no logic queue"), 1u);
    GfxSystem::SetLogicInvoker(queue);
    frames(1);
    GfxSystem::SetLogicInvoker(nullptr);
    frames(2);
    GfxSystem::SetLogicInvoker(queue);
    EXPECT_EQ(log.CountContaining("no logic queue"), 2u);
    RunLogic();
}

TEST_F(PlayerControlTest, TheSwitchesComeBackOnWithAReset)
{
    Control().SetEnableMoveInput(false);
    Control().SetEnableRotateInput(false);
    Control().SetEnableSkillInput(false);
    EXPECT_FALSE(Control().EnableSkillInput());
    Control().Reset();
    EXPECT_TRUE(Control().EnableMoveInput());
    EXPECT_TRUE(Control().EnableRotateInput());
    EXPECT_TRUE(Control().EnableSkillInput());
    EXPECT_FLOAT_EQ(PlayerControl::angle2Rad(180), 3.1415927f);
}

}

namespace {

// A controller that only records the attacks it is asked to start.
class AttackRecorder final : public ISkillController {
public:
    SkillNode* GetHead(int) override { return nullptr; }
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo&) override
    {
        return nullptr;
    }
    SkillNode* ChangeCategorySkill(int, SkillNode*) override { return nullptr; }
    void PushSkill(int, const ScriptRuntime::Vector3&) override { }
    void StartAttack(const ScriptRuntime::Vector3& target) override { Attacks.push_back(target); }
    std::vector<ScriptRuntime::Vector3> Attacks;
};

class PlayerTouchInputTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_World.PlayerId = c_Player;
        m_World.Add(m_Player);
        m_Player.SetSkillController(&m_Controller);
        PlayerControl::Instance().SetEnableSkillInput(true);
        PlayerControl::Instance().Init();
        GfxSystem::Instance().EventChannelForGfx().SubscribeValues(
            "Ai_InputSkillCmd", "Input", PublishSubscribeSystem::ValuesHandler([this](const ObjectArray& values) {
                m_GoAheads.push_back(values.size() == 1 && values[0].type() == typeid(std::int32_t)
                                         ? std::any_cast<std::int32_t>(values[0])
                                         : -1);
            }));
    }
    void TearDown() override
    {
        m_Player.SetSkillController(nullptr);
        PlayerControl::Instance().SetEnableSkillInput(true);
        ControlFixture::TearDown();
    }
    // One record of the touch layer, handed over on the main thread as the
    // touch manager and the battle input binding hand theirs.
    void Fire(const GestureArgs& record)
    {
        GfxSystem::Instance().Input().OnGesture(std::make_shared<GestureArgs>(record));
        RunLogic();
        RunMain();
    }

    MechaInfo m_Player{c_Player};
    AttackRecorder m_Controller;
    std::vector<int> m_GoAheads;
};

GestureArgs Record(const char* name, int section, InputType input = InputType::Touch, int selected = -1)
{
    GestureArgs record;
    record.name = name;
    record.sectionNum = section;
    record.inputType = input;
    record.selectedObjID = selected;
    record.startGamePosX = 4;
    record.startGamePosZ = 6;
    record.gamePosX = 1;
    record.gamePosZ = 2;
    return record;
}

}  // namespace

// The first section of a skill stroke waits in the battle input binding;
// the logic lets it go while skill input is allowed.  Taps on an enemy and
// long presses start the common attack; other records start nothing.
TEST_F(PlayerTouchInputTest, StrokesGetTheGoAheadAndTapsOnEnemiesAndLongPressesAttack)
{
    const struct {
        const char* Name;
        GestureArgs Args;
        bool SkillInput;
        std::vector<int> GoAheads;
        std::vector<float> AttackXs;
    } cases[] = {
        {"a stroke's first section", Record("OnEasyGesture", 0), true, {c_Player}, {}},
        {"a stroke with no section", Record("OnEasyGesture", -1), true, {c_Player}, {}},
        {"a later section is the binding's own", Record("OnEasyGesture", 1), true, {}, {}},
        {"skill input forbidden", Record("OnEasyGesture", 0), false, {}, {}},
        {"the joystick's record", Record("OnEasyGesture", 0, InputType::Joystick), true, {}, {}},
        {"a tap on an enemy attacks it", Record("OnSingleTap", -1, InputType::Touch, 9), true, {}, {4}},
        {"a tap on open ground", Record("OnSingleTap", -1), true, {}, {}},
        {"a long press attacks towards the ground", Record("OnLongPress", -1), true, {}, {1}},
        {"a finger event", Record("OnFingerDown", -1), true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_GoAheads.clear();
        m_Controller.Attacks.clear();
        PlayerControl::Instance().SetEnableSkillInput(c.SkillInput);
        Fire(c.Args);
        EXPECT_EQ(m_GoAheads, c.GoAheads);
        std::vector<float> xs;
        for (const ScriptRuntime::Vector3& at : m_Controller.Attacks)
            xs.push_back(at.X);
        EXPECT_EQ(xs, c.AttackXs);
    }
}

// Without the player's character nothing is let go.
TEST_F(PlayerTouchInputTest, WithoutThePlayerNothingIsLetGo)
{
    m_World.PlayerId = -1;
    Fire(Record("OnEasyGesture", 0));
    Fire(Record("OnLongPress", -1));
    EXPECT_TRUE(m_GoAheads.empty());
    EXPECT_TRUE(m_Controller.Attacks.empty());
}
