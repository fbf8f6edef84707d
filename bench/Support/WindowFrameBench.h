#pragma once
// What the window and HUD benchmarks share: the headless UI scene they start
// from, the battle HUD's services that answer nothing, and the report of a
// frame benchmark (time, heap allocations per frame, the ratio to the
// reference measured in interleaved turns, TimeRatio.h).  Only programs
// under bench/frontend include it: it names the window folders.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hud/BattleHudServices.h"
#include "frontend/toolkitui/UIManager.h"

namespace WindowFrameBench {

inline constexpr float c_FrameSeconds = 1.0f / 60.0f;

inline void Frames(int count)
{
    for (int i = 0; i < count; ++i)
        Engine::RunFrame(c_FrameSeconds);
}

// The engine emptied, the graphics channel run on the calling thread, the
// sample resources as the root, the widget toolkit's component types and
// those of the given folders registered (the toolkit windows', the HUD's,
// the hall's...), the window manager emptied.  A benchmark's
// scene derives from it: its own destructor runs first, then this one
// empties the manager, the engine and the channel again.
class UiScene {
public:
    explicit UiScene(std::initializer_list<void (*)()> registrars = {})
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        for (void (*registrar)() : registrars)
            registrar();
        UIManager::Instance().Reset();
    }
    ~UiScene()
    {
        UIManager::Instance().Reset();
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
    }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;
};

// Widgets that follow things in the world: the main camera looking on from
// above and behind, the UI root with its camera, and the widgets' panel
// ("DynamicWidget") below it.  A derived scene fills the panel and moves its
// things in Step; the panel switched off is the reference (the same frames
// with no widget taking part).
class FollowingWidgetsScene : public UiScene {
public:
    explicit FollowingWidgetsScene(std::initializer_list<void (*)()> registrars)
        : UiScene(registrars)
    {
        Engine::GameObject* eye = Engine::CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->GetTransform().SetPosition(Engine::Vector3(0.0f, 10.0f, -30.0f));
        Engine::GameObject* uiRoot = Engine::CreateGameObject("UIRoot");
        Engine::GameObject* uiCamera = Engine::CreateGameObject("Camera");
        uiCamera->GetTransform().SetParent(&uiRoot->GetTransform());
        uiCamera->AddComponent<Engine::Camera>();
        uiCamera->AddComponent<Ui::UICamera>();
        m_Panel = Engine::CreateGameObject("DynamicWidget");
        m_Panel->GetTransform().SetParent(&uiRoot->GetTransform());
    }
    virtual ~FollowingWidgetsScene() = default;

    Engine::Transform& Panel() { return m_Panel->GetTransform(); }
    // count frames, each after a step of the scene's things.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Step(++m_Step);
            WindowFrameBench::Frames(1);
        }
    }
    void ShowWidgets(bool shown) { m_Panel->SetActive(shown); }

protected:
    // What moves before the frame numbered step (from 1).
    virtual void Step(int step) = 0;

private:
    Engine::GameObject* m_Panel = nullptr;
    int m_Step = 0;
};

// The battle HUD's requests and scene for a benchmark: requests go nowhere,
// the scene is a loaded single-player stage.  Installed for the object's
// lifetime.
class SilentHudServices {
public:
    SilentHudServices()
    {
        BattleHudServices::SetRequestsForTests(&m_Requests);
        BattleHudServices::SetSceneForTests(&m_Scene);
    }
    ~SilentHudServices()
    {
        BattleHudServices::SetRequestsForTests(nullptr);
        BattleHudServices::SetSceneForTests(nullptr);
    }
    SilentHudServices(const SilentHudServices&) = delete;
    SilentHudServices& operator=(const SilentHudServices&) = delete;

private:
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
        bool IsPvapScene() const override { return false; }
        bool IsLoadingEnd() const override { return true; }
    };
    Silent m_Requests;
    Loaded m_Scene;
};

// Per frame: the allocations counted over the timed loop, the items, and
// the ratio to the reference (1 on the reference's own row).
inline void Report(benchmark::State& state, std::uint64_t allocations, double ratio, int framesPerCall)
{
    const double frames = static_cast<double>(state.iterations()) * framesPerCall;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * framesPerCall);
}

// The benchmark's own row: `measured` (framesPerCall frames, in the state
// the caller set up) timed and its allocations counted, then the time of
// `side` over that of `reference`, in turns.  Each turn's call sets up its
// own state (shown, enabled, busy), so that the turns can alternate.
template <class Measured, class Side, class Reference>
void Measure(benchmark::State& state, int framesPerCall, Measured&& measured, Side&& side, Reference&& reference)
{
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        measured();
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    Report(state, allocations, TimeRatio::Median(side, reference), framesPerCall);
}

// The same where the timed loop is the side's own turn.
template <class Side, class Reference>
void SideBesideReference(benchmark::State& state, int framesPerCall, Side&& side, Reference&& reference)
{
    Measure(state, framesPerCall, side, side, reference);
}

// The reference's own row: its time and allocations, ratio 1.
template <class Reference>
void ReferenceAlone(benchmark::State& state, int framesPerCall, Reference&& reference)
{
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        reference();
    Report(state, BenchSupport::AllocationCount() - before, 1.0, framesPerCall);
}

// The two rows of a following-widgets benchmark.  The widgets' row: frames
// with the widgets timed, beside the same frames with the panel off.
template <class Scene>
void WidgetsBesideHiddenPanel(benchmark::State& state, int framesPerCall)
{
    Scene scene;
    Measure(
        state, framesPerCall, [&] { scene.Frames(framesPerCall); },
        [&] {
            scene.ShowWidgets(true);
            scene.Frames(framesPerCall);
        },
        [&] {
            scene.ShowWidgets(false);
            scene.Frames(framesPerCall);
        });
}

// The reference's row: the frames with the panel off, alone.
template <class Scene>
void HiddenPanelAlone(benchmark::State& state, int framesPerCall)
{
    Scene scene;
    scene.ShowWidgets(false);
    scene.Frames(2);
    ReferenceAlone(state, framesPerCall, [&] { scene.Frames(framesPerCall); });
}

}
