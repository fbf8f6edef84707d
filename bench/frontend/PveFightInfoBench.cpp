// The PvE fight info's frame beside a reference in the same run: "FightUI"
// with the fight info's count-down running on a server clock that moves
// 16 ms a frame and the kill count published every frame (a new count once
// a second), beside the same frame with the panel hidden.  Reported per
// frame: the time and the heap allocations (the goal is zero while the
// shown text has not changed: the clock writes its label once a second);
// vs_reference is the running frame's time over the hidden one's, the
// median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <string>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hud/BattleHudServices.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_Frames = 600;

std::int64_t s_NowMs = 0;
std::int64_t Now() { return s_NowMs; }

class Silent final : public IHudRequests {
public:
    void PushSkill(SkillCategory) override { }
    void BreakSkill(SkillCategory) override { }
    void StartAttack() override { }
    void StopAttack() override { }
    void SendStoryMessage(const std::string&) override { }
};

class Loaded final : public IHudScene {
public:
    std::int32_t SceneType() const override { return 1; }
    bool IsMultiPveScene() const override { return false; }
    bool IsPvpScene() const override { return false; }
    bool IsArenaPvpScene() const override { return false; }
    bool IsLoadingEnd() const override { return true; }
};

class FightScene {
public:
    FightScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        RegisterToolkitUiComponents();
        RegisterHudComponents();
        UIManager::Instance().Reset();
        BattleHudServices::SetRequestsForTests(&m_Requests);
        BattleHudServices::SetSceneForTests(&m_Scene);
        s_NowMs = 1'000'000;
        PveFightInfo::SetClockForTests(&Now);
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/FightUI");
        m_Window = Engine::Instantiate(*original);
        Engine::RunFrame(c_FrameSeconds);
        Engine::Transform* panel = m_Window->GetTransform().Find("UIPanel_3/UIAnchor-TopRight/PveFightInfo");
        m_Panel = panel ? &panel->GetGameObject() : nullptr;
        m_Info = m_Panel ? m_Panel->GetComponent<PveFightInfo>() : nullptr;
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSendScenestartTime, s_NowMs);
        // A period far longer than any run: the clock never runs out.
        if (m_Info)
            m_Info->SetInitInfo(2, 1'000'000, 0, 0);
    }
    ~FightScene()
    {
        PveFightInfo::SetClockForTests(nullptr);
        BattleHudServices::SetRequestsForTests(nullptr);
        BattleHudServices::SetSceneForTests(nullptr);
        UIManager::Instance().Reset();
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
    }
    FightScene(const FightScene&) = delete;
    FightScene& operator=(const FightScene&) = delete;

    void Show(bool shown)
    {
        if (m_Panel)
            m_Panel->SetActive(shown);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            s_NowMs += 16;
            ++m_Frame;
            if (m_Info && m_Panel->ActiveSelf())
                m_Info->SceneKillCount(static_cast<std::int32_t>(m_Frame / 60));
            Engine::RunFrame(c_FrameSeconds);
        }
    }

private:
    Silent m_Requests;
    Loaded m_Scene;
    Engine::GameObject* m_Window = nullptr;
    Engine::GameObject* m_Panel = nullptr;
    PveFightInfo* m_Info = nullptr;
    std::int64_t m_Frame = 0;
};

void Report(benchmark::State& state, std::uint64_t allocations, double ratio)
{
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * c_Frames));
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * c_Frames);
}

void BM_FightInfoFrameRunning(benchmark::State& state)
{
    FightScene scene;
    scene.Show(true);
    scene.Frames(2);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        scene.Frames(c_Frames);
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    const double ratio = TimeRatio::Median(
        [&] {
            scene.Show(true);
            scene.Frames(c_Frames);
        },
        [&] {
            scene.Show(false);
            scene.Frames(c_Frames);
        });
    Report(state, allocations, ratio);
}
BENCHMARK(BM_FightInfoFrameRunning)->Unit(benchmark::kMicrosecond);

void BM_FightInfoFrameHidden(benchmark::State& state)
{
    FightScene scene;
    scene.Show(false);
    scene.Frames(2);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        scene.Frames(c_Frames);
    Report(state, BenchSupport::AllocationCount() - before, 1.0);
}
BENCHMARK(BM_FightInfoFrameHidden)->Unit(benchmark::kMicrosecond);

}
