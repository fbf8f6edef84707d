// The chapter map.  Its frame while shown (the head polled from the role
// with nothing changing, an arrow slide running) beside the same frame with
// the map closed; and showing 20 chapters with the pages of the last
// showing reused beside the first build, which instantiates every page.
// vs_reference is the side's time over the reference's (below 1: faster),
// the median of interleaved turns (TimeRatio.h); allocs_per_frame counts the
// heap allocations of one frame (goal zero).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hallui/OpenAndCloseUi.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/stages/UISceneSelect.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr int c_Chapters = 20;
constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_Frames = 36;

class MapScene : public WindowFrameBench::UiScene {
public:
    MapScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterOpenAndCloseUi, &RegisterStageComponents})
    {
        ResetAllDataTables();
        // 20 chapters of three stages, every one completed.
        std::string rows = "Id\tChapterName\tType\tSubType\tChapter\tOrder\tRelatedMainCity\n";
        auto role = std::make_unique<RoleInfo>();
        role->m_CitySceneId = 1;
        role->m_Nickname = "Ann";
        role->m_CurStamina = 80;
        for (int chapter = 1; chapter <= c_Chapters; ++chapter)
            for (int order = 0; order < 3; ++order) {
                const int id = chapter * 100 + order;
                rows += std::to_string(id) + "\tChapter\t1\t0\t" + std::to_string(chapter) + "\t" +
                        std::to_string(order) + "\t1\n";
                role->Progress().m_SceneInfo[id] = 3;
            }
        std::istringstream stream(rows);
        SceneConfigProvider::Instance().Load(&stream);
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Stage/SceneSelect");
        m_Object = original ? Engine::Instantiate(*original) : nullptr;
        m_Map = m_Object ? m_Object->GetComponent<UISceneSelect>() : nullptr;
        Frames(2);
    }
    ~MapScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }

    bool Ready() const { return m_Map && m_Map->ChapterNumber() == c_Chapters; }
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(c_FrameSeconds);
    }
    void Show(bool shown) { m_Object->SetActive(shown); }
    // One slide back and forth keeps the strip in place across turns.
    void SlideFrames()
    {
        m_Map->OnForeSceneBtnClick();
        Frames(c_Frames / 2);
        m_Map->OnNextSceneBtnClick();
        Frames(c_Frames / 2);
    }
    void Reshow()
    {
        Show(false);
        Show(true);
    }
    void FirstBuild()
    {
        Engine::Transform* grid = m_Map->Grid();
        while (grid->ChildCount() > 0) {
            Engine::Transform* page = grid->GetChild(0);
            page->SetParent(nullptr);
            Engine::Destroy(&page->GetGameObject());
        }
        Frames(1);
        Reshow();
    }

private:
    Engine::GameObject* m_Object = nullptr;
    UISceneSelect* m_Map = nullptr;
};

void BM_ChapterMapFrameSliding(benchmark::State& state)
{
    MapScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the map did not build its 20 chapters");
        return;
    }
    scene.SlideFrames();
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        scene.SlideFrames();
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    const double ratio = TimeRatio::Median(
        [&] {
            scene.Show(true);
            scene.SlideFrames();
        },
        [&] {
            scene.Show(false);
            MapScene::Frames(c_Frames);
        });
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * c_Frames));
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * c_Frames);
}
BENCHMARK(BM_ChapterMapFrameSliding)->Unit(benchmark::kMicrosecond);

// The shown map with nothing changing: the head polls the role and rewrites
// no label (goal: no allocation), beside the same frames with it closed.
void BM_ChapterMapFrameHeadUnchanged(benchmark::State& state)
{
    MapScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the map did not build its 20 chapters");
        return;
    }
    scene.Show(true);
    MapScene::Frames(c_Frames);
    WindowFrameBench::SideBesideReference(
        state, c_Frames,
        [&] {
            scene.Show(true);
            MapScene::Frames(c_Frames);
        },
        [&] {
            scene.Show(false);
            MapScene::Frames(c_Frames);
        });
}
BENCHMARK(BM_ChapterMapFrameHeadUnchanged)->Unit(benchmark::kMicrosecond);

// The reference's own row: the frames with the map closed.
void BM_ChapterMapFrameClosed(benchmark::State& state)
{
    MapScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the map did not build its 20 chapters");
        return;
    }
    scene.Show(false);
    MapScene::Frames(c_Frames);
    WindowFrameBench::ReferenceAlone(state, c_Frames, [] { MapScene::Frames(c_Frames); });
}
BENCHMARK(BM_ChapterMapFrameClosed)->Unit(benchmark::kMicrosecond);

void BM_ChapterMapShow20Reused(benchmark::State& state)
{
    MapScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the map did not build its 20 chapters");
        return;
    }
    for (auto _ : state)
        scene.Reshow();
    state.counters["vs_reference"] = TimeRatio::Median([&] { scene.Reshow(); }, [&] { scene.FirstBuild(); }, 5);
    state.SetItemsProcessed(state.iterations() * c_Chapters);
}
BENCHMARK(BM_ChapterMapShow20Reused)->Unit(benchmark::kMicrosecond);

}
