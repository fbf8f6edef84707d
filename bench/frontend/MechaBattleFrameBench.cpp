// The mecha battle frame's cost: the battle driver (registration map,
// pruning, the target search over the enemies, the own mecha's input), the
// third-person camera and its manager, the battle window (a name bar over
// each enemy, the running match clock) and the weapon panel open, with 30
// registered mechas (the own one and 29 enemies spread in front of it) and 4
// weapon ranges, beside the same frame with only the own mecha registered.
// vs_reference is the side's time over the reference's (TimeRatio.h);
// allocs_per_frame counts heap allocations of one frame (goal: zero).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/mecha/BattleWindow.h"
#include "frontend/mecha/SkillWindow.h"

namespace {

constexpr float c_FrameSeconds = 0.02f;
constexpr int c_FramesPerBatch = 100;
constexpr int c_OwnActor = 1;
constexpr int c_OwnCamp = 1;
constexpr int c_EnemyCamp = 2;

class BattleScene {
public:
    explicit BattleScene(int enemies)
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        m_Update = BattlePlayerUpdate::AddBattlePlayerUpdate(*Engine::CreateGameObject("BattleRoot"));
        MechaBattleSnapshot snapshot;
        snapshot.HasOwnMecha = true;
        snapshot.MyCampId = c_OwnCamp;
        snapshot.AllWeaponDis = {150.0f, 300.0f, 600.0f, 1000.0f};
        MechaBattleState::Instance().Take(snapshot);
        Add(c_OwnActor, {0.0f, 0.0f, 0.0f});
        GfxSystem::Instance().Objects().MarkPlayerSelf(c_OwnActor);
        GfxSystem::Tick();
        for (int i = 0; i < enemies; ++i) {
            const float angle = -0.6f + 1.2f * float(i) / float(enemies > 1 ? enemies - 1 : 1);
            const float range = 8.0f + float(i % 7) * 9.0f;
            Add(100 + i, {range * std::sin(angle), 0.0f, range * std::cos(angle)});
        }
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::CreatePlayer, c_OwnActor, c_OwnCamp);
        for (int i = 0; i < enemies; ++i)
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::CreatePlayer, 100 + i, c_EnemyCamp);
        OpenWindows(enemies);
        for (int i = 0; i < 10; ++i)
            Engine::RunFrame(c_FrameSeconds);
    }
    ~BattleScene()
    {
        MechaBattleState::Instance().Reset();
        GfxSystem::Instance().ResetForTests();
        Engine::Reset();
    }
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    void Frame() { Engine::RunFrame(c_FrameSeconds); }
    double Batch()
    {
        Frame();
        return TimeRatio::Seconds([&] {
                   for (int i = 0; i < c_FramesPerBatch; ++i)
                       Frame();
               }) /
               c_FramesPerBatch;
    }
    double AllocationsPerFrame()
    {
        Frame();
        const std::uint64_t before = BenchSupport::AllocationCount();
        for (int i = 0; i < c_FramesPerBatch; ++i)
            Frame();
        return double(BenchSupport::AllocationCount() - before) / c_FramesPerBatch;
    }
    bool InBattle() const { return m_Update->isInBattle(); }
    static bool WindowsOpen()
    {
        UIController& controller = UIController::Instance();
        return controller.getUI<BattleWindow>().IsOpen() && controller.getUI<SkillWindow>().IsOpen();
    }

private:
    // The battle window with a bar over every enemy and the clock running,
    // and the weapon panel.
    static void OpenWindows(int enemies)
    {
        UIController& controller = UIController::Instance();
        BattleWindow& battle = controller.getUI<BattleWindow>();
        battle.Show(false);
        battle.OnSetBattleTime(0, 600, 0);
        for (int i = 0; i < enemies; ++i) {
            GfxUserInfo user;
            user.m_ActorId = 100 + i;
            user.m_Nick = "Enemy " + std::to_string(i);
            battle.OnNewUser(user);
        }
        controller.getUI<SkillWindow>().Open();
    }
    void Add(int actor, Engine::Vector3 pos)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Mecha" + std::to_string(actor));
        obj->GetTransform().SetPosition(pos);
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = actor;
        info->IsPlayer = true;
        info->MaxBlood = 1000.0f;
        info->Blood = 700.0f;
        GfxSystem::Instance().Objects().RememberGameObject(actor, obj, info);
    }

    BattlePlayerUpdate* m_Update = nullptr;
};

// The two scenes share the process-wide engine, so each turn builds its own,
// untimed, and times only its frames.
double BatchOf(int enemies)
{
    BattleScene scene(enemies);
    return scene.Batch();
}

void BM_BattleFrameWith30Mechas(benchmark::State& state)
{
    {
        BattleScene scene(29);
        if (!scene.InBattle())
            state.SkipWithError("the own mecha did not enter the battle");
        if (!BattleScene::WindowsOpen())
            state.SkipWithError("the battle window and the weapon panel did not open");
        for (auto _ : state)
            scene.Frame();
        state.counters["allocs_per_frame"] = scene.AllocationsPerFrame();
    }
    state.counters["vs_reference"] = TimeRatio::MedianOfBatches([] { return BatchOf(29); }, [] { return BatchOf(0); });
}

void BM_BattleFrameWithTheOwnMechaOnly(benchmark::State& state)
{
    BattleScene scene(0);
    for (auto _ : state)
        scene.Frame();
    state.counters["allocs_per_frame"] = scene.AllocationsPerFrame();
}

}

BENCHMARK(BM_BattleFrameWith30Mechas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithTheOwnMechaOnly)->Unit(benchmark::kMicrosecond);
