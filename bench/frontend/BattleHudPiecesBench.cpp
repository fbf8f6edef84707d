// The battle HUD's self-driven pieces beside a reference in the same run:
// "FightUI" with the combo counter pulsing (a hit every 6 frames), the boss
// bar draining (a hit every 12 frames, the trailing fill falling between)
// and three hero panels refreshing from their shared records (the fight
// window's own and two PvP panels; the hit points change every 30 frames),
// beside the same frame with the three kinds hidden.  Reported per frame:
// the time and the heap allocations; vs_reference is the running frame's
// time over the hidden one's, the median of interleaved turns
// (TimeRatio.h).  The goal is zero on a frame whose texts read as before:
// labels are written only when they change, scales and fills only when
// they move.  What allocates is what shows something new: a hero panel's
// label when the hit points change, the layer count on a new layer, and the
// evaluation banner a chain makes when it reaches a better evaluation.
// allocs_per_frame_same_values counts those of frames in which no shown
// value changes (no hit, the hit points still), the pulses and the falling
// fills still running: the goal is zero.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/BossHealthBar.h"
#include "frontend/hud/ChainBeat.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Frames = 600;
constexpr int c_BossMax = 50'000;

class HudScene : public WindowFrameBench::UiScene {
public:
    HudScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterHudComponents})
    {
        auto fight = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/FightUI");
        auto pvp = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Pvp/PVPmyHero");
        if (!fight || !pvp)
            return;
        Engine::GameObject* window = Engine::Instantiate(*fight);
        m_Panels.push_back(window->GetComponent<HeroPanel>());
        for (int i = 0; i < 2; ++i)
            m_Panels.push_back(Engine::Instantiate(*pvp)->GetComponent<HeroPanel>());
        WindowFrameBench::Frames(1);
        m_Counter = window->GetTransform().Find("ChainBeat")->GetGameObject().GetComponent<ChainBeat>();
        m_Boss = window->GetTransform().Find("BossHpBar")->GetGameObject().GetComponent<BossHealthBar>();
        for (std::size_t i = 0; i < m_Panels.size(); ++i) {
            auto record = std::make_shared<SharedGameObjectInfo>();
            const int actor = 100 + static_cast<int>(i);
            record->m_ActorId = actor;
            record->MaxBlood = 1200.0f;
            record->Blood = 1200.0f;
            record->MaxEnergy = 300.0f;
            record->Energy = 150.0f;
            GfxSystem::Instance().Objects().RememberGameObject(actor, Engine::CreateGameObject("Hero"), record);
            m_Records.push_back(record);
            GfxUserInfo user;
            user.m_ActorId = actor;
            user.m_Nick = "Hero";
            user.m_Level = 20;
            user.m_HeroId = 1;
            m_Panels[i]->SetUserInfo(user);
        }
        m_Boss->SetActive(true);
        m_Boss->UpdateHealthBar(c_BossMax, c_BossMax);
    }
    bool Ready() const { return m_Counter && m_Boss && m_Panels.size() == 3 && m_Panels.back(); }

    void Show(bool shown)
    {
        m_Shown = shown;
        if (!shown)
            m_Counter->UpdateHitCount(0);
        m_Boss->SetActive(shown);
        for (HeroPanel* panel : m_Panels)
            panel->SetEnabled(shown);
    }
    // Frames in which nothing new is shown: no hit, no change of hit points.
    void StillFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            WindowFrameBench::Frames(1);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++m_Frame;
            if (m_Shown) {
                if (m_Frame % 6 == 0)
                    m_Counter->UpdateHitCount(static_cast<int>(m_Frame / 6 % 150) + 1);
                if (m_Frame % 12 == 0) {
                    m_BossValue = m_BossValue > 400 ? m_BossValue - 400 : c_BossMax;
                    m_Boss->UpdateHealthBar(m_BossValue, c_BossMax);
                }
            }
            if (m_Frame % 30 == 0)
                for (const auto& record : m_Records)
                    record->Blood = static_cast<float>(1200 - m_Frame / 30 % 1000);
            WindowFrameBench::Frames(1);
        }
    }

private:
    WindowFrameBench::SilentHudServices m_Services;
    ChainBeat* m_Counter = nullptr;
    BossHealthBar* m_Boss = nullptr;
    std::vector<HeroPanel*> m_Panels;
    std::vector<std::shared_ptr<SharedGameObjectInfo>> m_Records;
    std::int64_t m_Frame = 0;
    int m_BossValue = c_BossMax;
    bool m_Shown = true;
};

void BM_HudPiecesFrameRunning(benchmark::State& state)
{
    HudScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the sample templates lack a piece");
        return;
    }
    scene.Show(true);
    scene.Frames(60);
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
    scene.Show(true);
    scene.Frames(c_Frames);
    const std::uint64_t before = BenchSupport::AllocationCount();
    scene.StillFrames(c_Frames);
    state.counters["allocs_per_frame_same_values"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / c_Frames;
}
BENCHMARK(BM_HudPiecesFrameRunning)->Unit(benchmark::kMicrosecond);

void BM_HudPiecesFrameHidden(benchmark::State& state)
{
    HudScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the sample templates lack a piece");
        return;
    }
    scene.Show(false);
    scene.Frames(60);
    WindowFrameBench::ReferenceAlone(state, c_Frames, [&] { scene.Frames(c_Frames); });
}
BENCHMARK(BM_HudPiecesFrameHidden)->Unit(benchmark::kMicrosecond);

}
