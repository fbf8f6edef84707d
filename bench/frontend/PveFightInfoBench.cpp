// The PvE fight info's frame beside a reference in the same run: "FightUI"
// with the fight info's count-down running on a server clock that moves
// 16 ms a frame and the kill count published every frame (a new count once
// a second), beside the same frame with the panel hidden.  Reported per
// frame: the time and the heap allocations (the goal is zero while the
// shown text has not changed: the clock writes its label once a second);
// vs_reference is the running frame's time over the hidden one's, the
// median of interleaved turns (TimeRatio.h).
#include <any>
#include <cstdint>
#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Frames = 600;

std::int64_t s_NowMs = 0;
std::int64_t Now() { return s_NowMs; }

class FightScene : public WindowFrameBench::UiScene {
public:
    FightScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterHudComponents})
    {
        s_NowMs = 1'000'000;
        PveFightInfo::SetClockForTests(&Now);
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/FightUI");
        m_Window = Engine::Instantiate(*original);
        WindowFrameBench::Frames(1);
        // The panel's component sits on the anchor above its body.
        Engine::Transform* panel = m_Window->GetTransform().Find("UIPanel_3/UIAnchor-TopRight");
        m_Panel = panel ? &panel->GetGameObject() : nullptr;
        m_Info = m_Panel ? m_Panel->GetComponent<PveFightInfo>() : nullptr;
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSendScenestartTime, s_NowMs);
        // A period far longer than any run: the clock never runs out.
        if (m_Info)
            m_Info->SetInitInfo(2, 1'000'000, 0, 0);
    }
    ~FightScene() { PveFightInfo::SetClockForTests(nullptr); }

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
            WindowFrameBench::Frames(1);
        }
    }

private:
    WindowFrameBench::SilentHudServices m_Services;
    Engine::GameObject* m_Window = nullptr;
    Engine::GameObject* m_Panel = nullptr;
    PveFightInfo* m_Info = nullptr;
    std::int64_t m_Frame = 0;
};

void BM_FightInfoFrameRunning(benchmark::State& state)
{
    FightScene scene;
    scene.Show(true);
    scene.Frames(2);
    WindowFrameBench::Measure(
        state, c_Frames, [&] { scene.Frames(c_Frames); },
        [&] {
            scene.Show(true);
            scene.Frames(c_Frames);
        },
        [&] {
            scene.Show(false);
            scene.Frames(c_Frames);
        });
}
BENCHMARK(BM_FightInfoFrameRunning)->Unit(benchmark::kMicrosecond);

void BM_FightInfoFrameHidden(benchmark::State& state)
{
    FightScene scene;
    scene.Show(false);
    scene.Frames(2);
    WindowFrameBench::ReferenceAlone(state, c_Frames, [&] { scene.Frames(c_Frames); });
}
BENCHMARK(BM_FightInfoFrameHidden)->Unit(benchmark::kMicrosecond);

}
