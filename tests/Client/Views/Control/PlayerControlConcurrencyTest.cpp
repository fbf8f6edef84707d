// The two calls the main thread makes into the logic side's controls, under
// a real logic thread: the player view's per-frame report and the touch
// layer's start handler.  Both cross through the bridge's queues, so the
// logic state is touched on the logic thread only and the handler runs on
// the main thread.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "../../Control/Support/ControlFixture.h"
#include "Client/Control/SwordManSkillController.h"
#include "GameObjects/Characters/OperateType.h"
#include "Platform/Engine/Engine.h"

using namespace ControlTests;

namespace {

constexpr int c_Player = 1;
constexpr int c_Frames = 400;

TEST(PlayerControlConcurrency, TheViewsReportsAndTheStartHandlerCrossThroughTheBridgesQueues)
{
    TimeUtility::FreezeLocalMilliseconds(-1);
    TimeUtility::SetLocalMillisecondsForTest(10000);
    TimeUtility::SetRemoteTimeOffset(0);
    GfxSystem::Instance().ResetForTests();
    Engine::Reset();
    std::mutex logLock;
    LogSystem::SetOnOutput(
        LogSystemOutputDelegation([&logLock](Log_Type, std::string) { std::lock_guard l(logLock); }));
    ClientAsyncActionProcessor logicQueue;
    GfxSystem::SetLogicInvoker(&logicQueue);
    FakeServices world;
    world.CurScene = Scene::Pvp;
    world.PlayerId = c_Player;
    MechaInfo player(c_Player);
    player.Vitals().SetHp(OT_Absolute, 100);
    world.Add(player);
    world.AddView(c_Player, true);
    SkillInfo* skill = player.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(1001, 1));
    skill->Category = SkillCategory::kSkillA;
    SwordManSkillController controller(&player, world.Gfx);
    controller.Init();
    player.SetSkillController(&controller);
    ControlServices::SetForTests(&world);
    PlayerControl& control = PlayerControl::Instance();
    control.ResetForTests();

    // Targets the view can pick: two scene objects with logic ids.
    for (int actor : {11, 12}) {
        auto record = std::make_shared<SharedGameObjectInfo>();
        record->m_LogicObjectId = 30000 + actor;
        GfxSystem::Instance().Objects().RememberGameObject(actor, Engine::CreateGameObject("Target"), record);
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> handlerCallsOnMain{0};
    std::atomic<int> handlerCallsElsewhere{0};
    SkillController::RegisterSkillStartHandlerFromGfx(
        c_Player, SkillStartHandler([&] {
            (std::this_thread::get_id() == mainThread ? handlerCallsOnMain : handlerCallsElsewhere)++;
        }));

    std::atomic<bool> mainDone{false};
    std::atomic<int> starts{0};
    std::thread logic([&] {
        for (;;) {
            const bool last = mainDone.load();
            logicQueue.HandleActions(4096);
            control.Tick();
            // A skill press every few loops, ended at once as a finished script would be.
            if (skill->IsSkillActivated)
                skill->IsSkillActivated = false;
            else if (starts.load() < 20) {
                controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
                controller.OnTick();
                if (skill->IsSkillActivated)
                    ++starts;
            }
            if (last)
                break;
            std::this_thread::yield();
        }
    });
    for (int frame = 0; frame < c_Frames; ++frame) {
        const int actor = (frame / 50) % 3 == 0 ? 0 : 11 + (frame / 50) % 2;
        control.onInputTick(ScriptRuntime::Vector2(0, 1), ScriptRuntime::Vector3(static_cast<float>(frame), 0, 1), 0,
                            90, actor, false);
        GfxSystem::Instance().GfxInvoker().HandleActions(4096);
        std::this_thread::yield();
    }
    mainDone = true;
    logic.join();
    logicQueue.HandleActions(100000);
    GfxSystem::Instance().GfxInvoker().HandleActions(100000);

    EXPECT_FLOAT_EQ(player.GetMovementStateInfo().GetPosition3D().X, static_cast<float>(c_Frames - 1));
    EXPECT_EQ(player.TargetId(), 30012);
    // Each of the eight spans of 50 frames chose a new target once: none, 11, 12, none, 11, 12, none, 11.
    int changes = 0;
    for (const std::string& line : world.Room)
        changes += line.starts_with("ChangeTarget") ? 1 : 0;
    EXPECT_EQ(changes, 7);
    EXPECT_GT(starts.load(), 0);
    EXPECT_EQ(handlerCallsElsewhere.load(), 0);
    EXPECT_EQ(handlerCallsOnMain.load(), starts.load());

    player.SetSkillController(nullptr);
    ControlServices::SetForTests(nullptr);
    GfxSystem::Instance().ResetForTests();
    LogSystem::SetOnOutput(LogSystemOutputDelegation());
    Engine::Reset();
}

}
