// The exchange store's frame with 200 goods on show, beside a reference in
// the same run: the same frame with the store closed.  With the owned amount
// unchanged the store only reads it (no allocation per frame); with the
// amount changing every frame it repaints its 200 cells each frame.
// vs_reference is the store's frame over the closed store's.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/shops/ShopsComponents.h"
#include "frontend/shops/Store.h"

namespace {

// Each benchmark builds its own StoreScene, which fills the shared data tables and the current
// role, instantiates the store and picks its goods list; its destructor clears the lobby and the
// tables again. The frames are then driven through Show, which opens or hides the window, and
// SpendOne, which changes the owned amount. Two of the benchmarks hand a frame body and an open
// and a closed callback to WindowFrameBench::Measure, and the third runs the hidden store alone.
constexpr int c_Goods = 200;

std::string GoodsTable()
{
    std::ostringstream table;
    table << "Id\tItemID\tDayLimit\tPrice\tItemNum\tCurrency\n";
    const int items[] = {104, 2001, 3003, 40101, 40102};
    // The item ids cycle through the five entries and the day limit through 0 to 3. Row 5, for
    // example, gets item 104, limit 1 and the price pair "50,100". Each row has 101 in its
    // Currency column, the number the scene passes to ChangeStore.
    for (int id = 1; id <= c_Goods; ++id)
        table << id << "\t" << items[id % 5] << "\t" << id % 4 << "\t" << 10 * id << "," << 20 * id << "\t1\t101\n";
    return table.str();
}

class StoreScene : public WindowFrameBench::UiScene {
public:
    StoreScene()
        : UiScene({RegisterBagComponents, RegisterShopsComponents})
    {
        // The tables are singletons, so rows loaded earlier in the process are dropped before the
        // goods and items go in.
        ResetAllDataTables();
        std::istringstream goods(GoodsTable());
        StoreConfigProvider::Instance().Load(&goods);
        std::ifstream items(CLIENT_SOURCE_DIR "/data/sample/Public/Item/ItemConfig.txt");
        ItemConfigProvider::Instance().Load(&items);
        auto role = std::make_unique<RoleInfo>();
        role->m_Money = 1000;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Store/Store");
        Engine::GameObject* copy = original ? Engine::Instantiate(*original, nullptr) : nullptr;
        // A template that fails to load leaves the pointer null. Benchmarks check Window() before
        // calling Show, which dereferences it unchecked.
        m_Store = copy ? copy->GetComponent<Store>() : nullptr;
        WindowFrameBench::Frames(1);
        if (m_Store)
            m_Store->ChangeStore(101, "coin");
        WindowFrameBench::Frames(2);
    }
    ~StoreScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }
    StoreScene(const StoreScene&) = delete;
    StoreScene& operator=(const StoreScene&) = delete;

    Store* Window() const { return m_Store; }
    void Show(bool shown) { m_Store->GetGameObject().SetActive(shown); }
    // The owned money moves by one, as a purchase elsewhere would move it.
    void SpendOne()
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // Switching between 1000 and 999 makes every call a real change, while the amount stays in
        // that range however many frames the benchmark runs. The lock is held until the function
        // returns, so it covers both the read and the write.
        role->m_Money = role->m_Money == 1000 ? 999 : 1000;
    }

private:
    Store* m_Store = nullptr;
};

void BM_StoreFrameAmountUnchanged(benchmark::State& state)
{
    StoreScene scene;
    // With fewer cells the frame would be cheaper and the result misleading, so a wrong goods
    // count ends the run instead of being timed.
    if (!scene.Window() || scene.Window()->StoreDic().size() != c_Goods) {
        state.SkipWithError("the store did not list its 200 goods");
        return;
    }
    // The frame in which the window is switched on runs here, not in the measured body; closed
    // does the same for switching off.
    auto open = [&] {
        scene.Show(true);
        WindowFrameBench::Frames(1);
    };
    auto closed = [&] {
        scene.Show(false);
        WindowFrameBench::Frames(1);
    };
    scene.Show(true);
    WindowFrameBench::Frames(1);
    // Taken after a frame with the store shown, so the counter holds just the repaints of the ten
    // frames that follow.
    const int repaints = scene.Window()->Repaints();
    WindowFrameBench::Frames(10);
    state.counters["repaints_in_10_frames"] = scene.Window()->Repaints() - repaints;
    WindowFrameBench::Measure(
        state, 1, [&] { WindowFrameBench::Frames(1); }, open, closed);
}

void BM_StoreFrameAmountChanging(benchmark::State& state)
{
    StoreScene scene;
    if (!scene.Window() || scene.Window()->StoreDic().size() != c_Goods) {
        state.SkipWithError("the store did not list its 200 goods");
        return;
    }
    auto open = [&] {
        scene.Show(true);
        scene.SpendOne();
        WindowFrameBench::Frames(1);
    };
    // The amount moves on this side as well, so both switching frames come with a change of money.
    auto closed = [&] {
        scene.Show(false);
        scene.SpendOne();
        WindowFrameBench::Frames(1);
    };
    scene.Show(true);
    const int repaints = scene.Window()->Repaints();
    // One change per frame, as in the measured body. Set beside the same counter of the unchanged
    // benchmark, the result shows what the changing amount adds.
    for (int i = 0; i < 10; ++i) {
        scene.SpendOne();
        WindowFrameBench::Frames(1);
    }
    state.counters["repaints_in_10_frames"] = scene.Window()->Repaints() - repaints;
    WindowFrameBench::Measure(
        state, 1,
        [&] {
            scene.SpendOne();
            WindowFrameBench::Frames(1);
        },
        open, closed);
}

void BM_StoreClosed(benchmark::State& state)
{
    StoreScene scene;
    // Show needs the window, but the goods count is not checked here because the store stays
    // hidden throughout.
    if (!scene.Window()) {
        state.SkipWithError("the Store template did not load");
        return;
    }
    scene.Show(false);
    WindowFrameBench::ReferenceAlone(state, 1, [&] { WindowFrameBench::Frames(1); });
}

}

BENCHMARK(BM_StoreFrameAmountUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreFrameAmountChanging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreClosed)->Unit(benchmark::kMicrosecond);
