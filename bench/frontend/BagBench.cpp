// The bag window.  Filling and painting its 200 knapsack cells from the role
// (Equip_Cell cells, pictures from the shared cache) with one table layout,
// beside setting the same 200 textures and positions directly; and the bag's
// frame with nothing changing, beside the same frame with the bag closed.
// vs_reference is the side's time over the reference's (below 1: faster),
// the median of interleaved turns (TimeRatio.h); allocs_per_frame counts the
// heap allocations of one frame (goal zero).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/BagLevelConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/hallui/OpenAndCloseUi.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// One number drives the level table's SpaceNum, the count of items, the Ready check and the loop
// of the direct side, so changing it here resizes all of them; the benchmark names and skip
// messages still say 200.
constexpr int c_Cells = 200;
constexpr float c_FrameSeconds = 1.0f / 60.0f;
// One benchmark iteration runs this many frames, ten seconds of game time at 1/60 s each, so the
// reported time is per 600 frames, not per frame.
constexpr int c_Frames = 600;

// Builds the bag on process-wide singletons (engine, role, tables, UIManager), so only one scene
// may be alive at a time: a second constructor would reset the engine under the first.
class BagScene {
public:
    BagScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        RegisterToolkitUiComponents();
        RegisterOpenAndCloseUi();
        RegisterMainCityComponents();
        RegisterBagComponents();
        UIManager::Instance().Reset();
        GamePokeyManager::ResetEquipmentInfos();
        ResetAllDataTables();
        std::ifstream items(CLIENT_SOURCE_DIR "/data/sample/Public/Item/ItemConfig.txt");
        ItemConfigProvider::Instance().Load(&items);
        // A table of one row: level 1 with SpaceNum 200. The role's m_BagLevel below must name
        // that level.
        std::istringstream levels("Level\tSpaceNum\tLevelLimit\tVipLimit\tUpgradeCostGold\tUpgradeCostMoney\t"
                                  "NextLevelOpenedNum\n1\t" +
                                  std::to_string(c_Cells) + "\t1\t0\t0\t0\t0\n");
        BagLevelConfigProvider::Instance().Load(&levels);
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 10;
        role->m_BagLevel = 1;
        role->m_Money = 5000;
        // Relive stones and sweep tickets, one stack per property: 200 cells.
        for (int i = 0; i < c_Cells; ++i) {
            // Even i gives item 104 and odd i item 105, with ids from 1000 up: i = 3 becomes item
            // 105 with id 1003. SetDirectly alternates its two pictures by the same i % 2.
            auto item = std::make_unique<ItemDataInfo>(i % 2 ? 105 : 104, 1000 + static_cast<std::uint64_t>(i), 2);
            item->SetRandomProperty(i);
            role->Bag().m_Items.push_back(std::move(item));
        }
        // Ownership of the role passes to LobbyClient here, before the window is instantiated, so
        // the role is in place when its components first run.
        LobbyClient::Instance().SetCurrentRole(std::move(role));

        // A template that does not load (a component type nobody
        // registered) leaves the scene not Ready, and each row says so.
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Bag/GamePokey");
        m_Object = original ? Engine::Instantiate(*original) : nullptr;
        m_Bag = m_Object ? m_Object->GetComponent<GamePokeyManager>() : nullptr;
        Frames(2);
        if (!m_Bag)
            return;
        m_Bag->RefreshItems();
        // These raw pointers are taken once and used again after later Fill calls, so SetDirectly
        // relies on RefreshItems keeping the same cell objects.
        for (const auto& cell : m_Bag->KnapsackItems()) {
            Engine::Transform* icon = cell->GetTransform().Find("Icon");
            Ui::UITexture* texture = icon ? icon->GetGameObject().GetComponent<Ui::UITexture>() : nullptr;
            // One cell without an Icon texture ends the collection early; m_Icons then holds fewer
            // than 200 entries and Ready reports false.
            if (!texture)
                return;
            m_Icons.push_back(texture);
            m_Cells.push_back(&cell->GetTransform());
        }
        // Looked up once, so the reference's timed loop pays only for setting textures, not for
        // finding them.
        m_Pictures = {GamePokeyManager::GetTextureByPicName("icon_relive_stone"),
                      GamePokeyManager::GetTextureByPicName("icon_sweep")};
    }
    ~BagScene()
    {
        LobbyClient::Instance().Reset();
        GamePokeyManager::ResetEquipmentInfos();
        ResetAllDataTables();
        Engine::Reset();
    }
    BagScene(const BagScene&) = delete;
    BagScene& operator=(const BagScene&) = delete;

    // Every benchmark must check this first: Fill, SetDirectly and Show use the pointers without a
    // test. The count must match exactly, so a surplus of cells fails too.
    bool Ready() const { return m_Bag && m_Icons.size() == static_cast<std::size_t>(c_Cells); }
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(c_FrameSeconds);
    }
    // Reposition is called at once, so the table layout is paid for inside the timed call.
    void Fill()
    {
        m_Bag->RefreshItems();
        m_Bag->knapsackTable.Resolve(*m_Bag)->Reposition();
    }
    // The reference: the same textures and places set directly.
    void SetDirectly()
    {
        // Five columns of 80 by 80 cells, each placed by its centre, with y running down: i = 7 is
        // column 2, row 1, at (200, -120), and i = 199 lands at (360, -3160).
        for (int i = 0; i < c_Cells; ++i) {
            m_Icons[static_cast<std::size_t>(i)]->SetMainTexture(m_Pictures[static_cast<std::size_t>(i % 2)]);
            m_Cells[static_cast<std::size_t>(i)]->SetLocalPosition(
                Engine::Vector3(static_cast<float>(i % 5 * 80 + 40), static_cast<float>(-(i / 5 * 80 + 40)), 0.0f));
        }
    }
    void Show(bool shown) { m_Object->SetActive(shown); }

private:
    // Not owned: the engine holds the object, and the raw pointers below last only until
    // Engine::Reset.
    Engine::GameObject* m_Object = nullptr;
    GamePokeyManager* m_Bag = nullptr;
    std::vector<Ui::UITexture*> m_Icons;
    std::vector<Engine::Transform*> m_Cells;
    std::vector<std::shared_ptr<Engine::Texture>> m_Pictures;
};

void BM_KnapsackFillAndPaint200(benchmark::State& state)
{
    BagScene scene;
    if (!scene.Ready()) {
        // SkipWithError only marks the run as failed, so the return is needed to keep the loop off
        // null pointers.
        state.SkipWithError("the bag did not build its 200 cells");
        return;
    }
    for (auto _ : state)
        scene.Fill();
    // Taken after the timed loop, so these extra turns do not enter the row's own time.
    state.counters["vs_reference"] = TimeRatio::Median([&] { scene.Fill(); }, [&] { scene.SetDirectly(); }, 5);
    state.SetItemsProcessed(state.iterations() * c_Cells);
}
BENCHMARK(BM_KnapsackFillAndPaint200)->Unit(benchmark::kMicrosecond);

void BM_KnapsackSetTexturesDirectly200(benchmark::State& state)
{
    BagScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the bag did not build its 200 cells");
        return;
    }
    for (auto _ : state)
        scene.SetDirectly();
    state.SetItemsProcessed(state.iterations() * c_Cells);
}
BENCHMARK(BM_KnapsackSetTexturesDirectly200)->Unit(benchmark::kMicrosecond);

// Call only after the timed loop, when state.iterations() is final. 1200 allocations over 2
// iterations give 1200 / (2 * 600) = 1 per frame.
void Report(benchmark::State& state, std::uint64_t allocations, double ratio)
{
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * c_Frames));
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * c_Frames);
}

void BM_BagFrameNothingChanging(benchmark::State& state)
{
    BagScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the bag did not build its 200 cells");
        return;
    }
    scene.Show(true);
    // Two frames absorb the work of showing the window before the allocation count starts.
    BagScene::Frames(2);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        BagScene::Frames(c_Frames);
    // Read before the ratio is measured, since those turns also switch the window on and off and
    // would add their allocations.
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    const double ratio = TimeRatio::Median(
        [&] {
            // Each turn sets its own state because the other side's turn left the opposite one;
            // the cost of the switch is spread over 600 frames.
            scene.Show(true);
            BagScene::Frames(c_Frames);
        },
        [&] {
            scene.Show(false);
            BagScene::Frames(c_Frames);
        });
    Report(state, allocations, ratio);
}
BENCHMARK(BM_BagFrameNothingChanging)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheBagClosed(benchmark::State& state)
{
    BagScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the bag did not build its 200 cells");
        return;
    }
    scene.Show(false);
    BagScene::Frames(2);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        BagScene::Frames(c_Frames);
    // The count is read before Report runs, so the counters it adds are left out. The ratio is 1.0
    // because this row is the reference itself.
    Report(state, BenchSupport::AllocationCount() - before, 1.0);
}
BENCHMARK(BM_FrameWithTheBagClosed)->Unit(benchmark::kMicrosecond);

}
