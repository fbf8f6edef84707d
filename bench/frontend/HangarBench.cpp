// The hangar and the battle name bars, each beside a reference in the same
// run.  BakeAllRobot a second time with nothing changed, beside a first
// bake of the same five robots: vs_first_bake is the second's time over
// the first's, the saving of the key cache (TimeRatio.h).  Fifty name bars
// following moving mechas for one frame, beside the same frame without
// the bars: vs_reference is the frame with bars over the frame without,
// allocs_per_frame the heap allocations of a frame with bars, goal zero.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/NameBar.h"

namespace {

// Two scenes fill process-wide singletons with a fixed set of data, and four benchmarks drive them
// in pairs, a measured side and its reference. Both share a base that empties the tables before a
// scene's own constructor loads its rows, and clears the singletons when the scene ends. Each
// constructor also runs the work once, a bake or a frame, so first-time costs fall outside the
// timed loops. The counters are taken after the timed loop, on the same scene.
constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_Mechas = 50;

// The hall's scene with the tables emptied; each scene below fills its own
// rows and role.
class HallTablesScene : public WindowFrameBench::UiScene {
public:
    HallTablesScene()
        : UiScene({&RegisterHallComponents})
    {
        ResetAllDataTables();
    }
    // Runs after the derived scene is gone and before UiScene's own destructor. The singletons
    // outlive the scene, so a role or rows left here would reach the next benchmark in the
    // process.
    ~HallTablesScene()
    {
        ModelShowManager::ResetForTests();
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }
};

// Five battle robots, each with two pieces, in the slot view.
class HangarScene : public HallTablesScene {
public:
    HangarScene()
    {
        std::istringstream robots("Id\tName\tLevel\tModel\n1001\tWalker\t1\tRobot/Bulwark\n");
        RobotConfigProvider::Instance().Load(&robots);
        auto role = std::make_unique<RoleInfo>();
        for (int slot = 0; slot < 5; ++slot) {
            // All five robots use 1001, the one row loaded above.
            auto robot = std::make_unique<::RobotInfo>(500 + static_cast<std::uint64_t>(slot), 1001, slot);
            for (int piece = 0; piece < 2; ++piece) {
                auto equip = std::make_unique<RobotEquipInfo>(600 + piece, 9000 + static_cast<std::uint64_t>(slot), 1);
                equip->slot = piece;
                robot->equips.push_back(std::move(equip));
            }
            role->Bag().m_BattleRobots.m_Robots.push_back(std::move(robot));
        }
        // The role has to be in place before the bake below, which works on its robots.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        ModelShowManager::ResetForTests();
        ModelShowManager::Instance().SetSlotShow();
        // This bake fills the keys, so even the first timed pass of the unchanged benchmark finds
        // them.
        ModelShowManager::Instance().BakeAllRobot();
    }
    // A copy would reset the same singletons a second time when it ended.
    HangarScene(const HangarScene&) = delete;
    HangarScene& operator=(const HangarScene&) = delete;
};

void BM_BakeAllRobotUnchanged(benchmark::State& state)
{
    HangarScene scene;
    for (auto _ : state)
        ModelShowManager::Instance().BakeAllRobot();
    // The reference side forgets the keys but then bakes, so it leaves them filled and the next
    // unchanged turn still finds them all.
    state.counters["vs_first_bake"] = TimeRatio::Median([] { ModelShowManager::Instance().BakeAllRobot(); },
                                                        [] {
                                                            ModelShowManager::ForgetKeysForTests();
                                                            ModelShowManager::Instance().BakeAllRobot();
                                                        });
}

void BM_BakeAllRobotFirst(benchmark::State& state)
{
    HangarScene scene;
    for (auto _ : state) {
        // Needed on every pass: the constructor has already baked, so without it no pass would be
        // a first bake. The forgetting is part of the measured time.
        ModelShowManager::ForgetKeysForTests();
        ModelShowManager::Instance().BakeAllRobot();
    }
}

// Fifty mechas walking in front of the scene camera, each with its name bar.
class NameBarScene : public HallTablesScene {
public:
    NameBarScene()
    {
        Engine::GameObject* root = Engine::CreateGameObject("UIRoot");
        root->SetTag("UIRoot");
        Engine::GameObject* canvas = Engine::CreateGameObject("Camera");
        canvas->GetTransform().SetParent(&root->GetTransform(), false);
        canvas->AddComponent<Engine::Camera>()->SetOrthographic(true);
        Engine::GameObject* eye = Engine::CreateGameObject("SceneCamera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(Engine::Vector3(0.0f, 5.0f, -30.0f));
        eye->AddComponent<Engine::Camera>();
        // With no template the mechas are still made but m_Bars stays empty, and both sides of
        // vs_reference then time the mechas alone.
        auto bar = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/NameBar");
        for (int i = 0; i < c_Mechas; ++i) {
            Engine::GameObject* mecha = Engine::CreateGameObject("Mecha");
            // Rows of ten, 2 apart in x and 3 apart in z: i = 23 gives column 3 and row 2, so x =
            // 3 * 2 - 9 = -3 and z = 6. The whole block spans x -9 to 9 and z 0 to 12.
            mecha->GetTransform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 10) * 2.0f - 9.0f, 0.0f, static_cast<float>(i / 10) * 3.0f));
            Engine::GameObject* head = Engine::CreateGameObject("Bip001 Head");
            head->GetTransform().SetParent(&mecha->GetTransform(), false);
            head->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 2.0f, 0.0f));
            // The id i + 1 (1 to 50) ties a bar to its mecha: SetInfo below is given the same
            // number.
            GfxSystem::Instance().Objects().RememberGameObject(i + 1, mecha);
            m_Mechas.push_back(mecha);
            if (!bar)
                continue;
            Engine::GameObject* made = Engine::Instantiate(*bar, &root->GetTransform());
            // The template must carry a NameBar on its top object, since the result is used
            // unchecked.
            made->GetComponent<NameBar>()->SetInfo(i % 3, "Pilot" + std::to_string(i), i + 1);
            m_Bars.push_back(made);
        }
        Engine::RunFrame(c_FrameSeconds);
    }
    NameBarScene(const NameBarScene&) = delete;
    NameBarScene& operator=(const NameBarScene&) = delete;

    // Bars are switched off, not destroyed, so the same fifty come back when shown again.
    void ShowBars(bool shown)
    {
        for (Engine::GameObject* bar : m_Bars)
            bar->SetActive(shown);
    }
    // The mechas step, then the frame runs.
    void Frame()
    {
        // The phase climbs by 0.01 a frame and jumps back to -1 once past 1. As a step is phase *
        // 0.01, a mecha drifts about half a unit right over the first hundred frames, then back,
        // and stays near its place however long the benchmark runs.
        m_Phase = m_Phase > 1.0f ? -1.0f : m_Phase + 0.01f;
        for (Engine::GameObject* mecha : m_Mechas) {
            Engine::Transform& at = mecha->GetTransform();
            const Engine::Vector3 p = at.Position();
            at.SetPosition(Engine::Vector3(p.x + m_Phase * 0.01f, p.y, p.z));
        }
        // Runs after the moves, so the bars have new positions to follow in this very frame.
        Engine::RunFrame(c_FrameSeconds);
    }

private:
    // Plain pointers to objects the engine owns; they are valid only while the scene lives.
    std::vector<Engine::GameObject*> m_Mechas;
    std::vector<Engine::GameObject*> m_Bars;
    float m_Phase = 0.0f;
};

void BM_FrameWithFiftyNameBars(benchmark::State& state)
{
    NameBarScene scene;
    scene.ShowBars(true);
    for (auto _ : state)
        scene.Frame();
    constexpr int frames = 20;
    // Counted before the ratio below, whose turns switch the bars on and off; here they stay shown
    // throughout. Five allocations over the 20 frames would read as 0.25.
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (int i = 0; i < frames; ++i)
        scene.Frame();
    state.counters["allocs_per_frame"] = double(BenchSupport::AllocationCount() - before) / frames;
    // Each turn is a single frame and includes the switching of the bars, on both sides alike.
    state.counters["vs_reference"] = TimeRatio::Median(
        [&] {
            scene.ShowBars(true);
            scene.Frame();
        },
        [&] {
            scene.ShowBars(false);
            scene.Frame();
        });
}

void BM_FrameWithoutNameBars(benchmark::State& state)
{
    NameBarScene scene;
    // The mechas still walk, so the difference from the benchmark above is the bars alone.
    scene.ShowBars(false);
    for (auto _ : state)
        scene.Frame();
}

}

BENCHMARK(BM_BakeAllRobotUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BakeAllRobotFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithFiftyNameBars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutNameBars)->Unit(benchmark::kMicrosecond);
