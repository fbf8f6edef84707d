// The artifact window's rune list: a frame of its 35 entries (a slot with
// its rune item, 5 sprites an entry) under the list's ScrollGradient, beside
// the same frame with the effect switched off; at rest, and with the list
// scrolled by a unit every frame (every scale and alpha then changes).  vs_reference is the side's
// time over the reference's (below 1: faster), the median of interleaved
// turns (TimeRatio.h); allocs_per_frame counts the heap allocations of one
// frame (goal zero).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/bag/GoldEquipRecords.h"
#include "frontend/bag/RuneUpgradeManager.h"
#include "frontend/bag/ScrollGradient.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

// Both counts are preconditions that Ready() tests: the scene makes this many runes, and the
// frames are measured only if the window then shows the same number of filled slots.
constexpr int c_Entries = 35;
constexpr int c_SpritesPerEntry = 5;

// Builds the window once in its constructor and then hands the benchmarks two controls, the
// effect's switch and a scroll step. Ready() must return true before either is used, as both go
// through m_Gradient without a null test.
class RuneListScene : public WindowFrameBench::UiScene {
public:
    RuneListScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterBagComponents})
    {
        // Tables and role are put in place before the window is instantiated, so its first frames
        // already find the 35 runes.
        ResetAllDataTables();
        std::ifstream items(CLIENT_SOURCE_DIR "/data/sample/Public/Item/ItemConfig.txt");
        ItemConfigProvider::Instance().Load(&items);
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 10;
        for (int i = 0; i < c_Entries; ++i) {
            // The first argument cycles through three values, the second is distinct for each rune
            // and the third cycles from 1 to 4: i = 34 gives 40012, 1034 and 3.
            auto rune = std::make_unique<ItemDataInfo>(40011 + i % 3, 1000 + static_cast<std::uint64_t>(i), 1 + i % 4);
            rune->SetRandomProperty(i);
            role->Bag().m_Items.push_back(std::move(rune));
        }
        // Ownership of the role passes to the LobbyClient singleton, which outlives the scene; the
        // destructor therefore resets it.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        // A failed load or lookup leaves null pointers instead of stopping here; Ready() then
        // returns false and the benchmark is skipped with an error.
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Bag/GodEquipUI");
        m_Window = original ? Engine::Instantiate(*original) : nullptr;
        // The benchmarks call Ready() straight after construction, so these frames are all the
        // window gets to fill its list.
        WindowFrameBench::Frames(3);
        Engine::Transform* content = m_Window ? m_Window->GetTransform().Find("RuneUpgrade/List/ScrollView/Table") : nullptr;
        m_Gradient = content ? content->GetGameObject().GetComponent<ScrollGradient>() : nullptr;
        m_Content = content;
    }
    ~RuneListScene() { LobbyClient::Instance().Reset(); }
    RuneListScene(const RuneListScene&) = delete;
    RuneListScene& operator=(const RuneListScene&) = delete;

    // The list's entries that hold a rune item, and the sprites of the first.
    int FilledEntries() const
    {
        // A slot counts once however many rune items lie under it, and slots without one are
        // passed over, so extra empty slots do not make Ready() fail.
        int filled = 0;
        if (m_Content)
            for (Engine::Transform* slot : m_Content->Children())
                if (slot->GetGameObject().GetComponentInChildren<RuneItemManager>(true))
                    ++filled;
        return filled;
    }
    int SpritesOfFirstEntry() const
    {
        // Guards GetChild(0): a missing or empty list yields 0, which cannot equal
        // c_SpritesPerEntry.
        if (!m_Content || m_Content->ChildCount() == 0)
            return 0;
        return static_cast<int>(m_Content->GetChild(0)->GetGameObject().GetComponentsInChildren<Ui::UISprite>(true).size());
    }
    bool Ready() const { return m_Gradient && FilledEntries() == c_Entries && SpritesOfFirstEntry() == c_SpritesPerEntry; }
    void Gradient(bool on) { m_Gradient->SetEnabled(on); }
    // The list one unit down, then back up, on alternate calls.
    void Scroll()
    {
        // The first call moves by +1 in y and the next by -1, so the requested offsets cancel in
        // pairs and a long run does not drift along the list.
        if (Ui::UIScrollView* view = m_Gradient->ScrollView())
            view->MoveRelative(Engine::Vector3(0.0f, m_Down ? -1.0f : 1.0f, 0.0f));
        m_Down = !m_Down;
    }

private:
    Engine::GameObject* m_Window = nullptr;
    Engine::Transform* m_Content = nullptr;
    ScrollGradient* m_Gradient = nullptr;
    bool m_Down = false;
};

void BM_RuneListFrameWithGradient(benchmark::State& state)
{
    RuneListScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the rune list did not fill its 35 entries of 5 sprites");
        return;
    }
    // Each turn sets the switch itself, because the other turn leaves it in the opposite state.
    auto with = [&] {
        scene.Gradient(true);
        WindowFrameBench::Frames(1);
    };
    auto without = [&] {
        scene.Gradient(false);
        WindowFrameBench::Frames(1);
    };
    // The frame callback below does not touch the switch, so the effect has to be on before
    // Measure is called.
    scene.Gradient(true);
    WindowFrameBench::Frames(2);
    WindowFrameBench::Measure(
        state, 1, [&] { WindowFrameBench::Frames(1); }, with, without);
}

void BM_RuneListFrameScrollingWithGradient(benchmark::State& state)
{
    RuneListScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the rune list did not fill its 35 entries of 5 sprites");
        return;
    }
    auto with = [&] {
        scene.Gradient(true);
        scene.Scroll();
        WindowFrameBench::Frames(1);
    };
    // The reference scrolls too, so the cost of moving the list falls on both sides and the ratio
    // reflects the effect.
    auto without = [&] {
        scene.Gradient(false);
        scene.Scroll();
        WindowFrameBench::Frames(1);
    };
    scene.Gradient(true);
    WindowFrameBench::Frames(2);
    WindowFrameBench::Measure(
        state, 1,
        [&] {
            scene.Scroll();
            WindowFrameBench::Frames(1);
        },
        with, without);
}

void BM_RuneListFrameWithoutGradient(benchmark::State& state)
{
    RuneListScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the rune list did not fill its 35 entries of 5 sprites");
        return;
    }
    // Switched off once for the whole run, as nothing here turns it on again.
    scene.Gradient(false);
    WindowFrameBench::Frames(2);
    WindowFrameBench::ReferenceAlone(state, 1, [&] { WindowFrameBench::Frames(1); });
}

}

BENCHMARK(BM_RuneListFrameWithGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuneListFrameScrollingWithGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuneListFrameWithoutGradient)->Unit(benchmark::kMicrosecond);
