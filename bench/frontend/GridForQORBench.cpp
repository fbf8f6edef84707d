// The toolkit front-end grid's own orders over 200 item cells: each child's
// key (its cell's score change through the item table, or its name's number)
// worked out once per sort, beside the same sort asking the comparison rule
// for both keys at every comparison (the name parsed and the row looked up
// again each time).  Each batch sorts the same shuffled list.  The counter
// vs_reference is the side's time over the reference's (below 1: faster),
// the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/ChildOrder.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/toolkitui/UIGridForQOR.h"

namespace {

constexpr int c_Cells = 200;

class Cells {
public:
    Cells()
    {
        Engine::Reset();
        ResetAllDataTables();
        std::string rows = "ItemId\tItemName\n";
        for (int id = 1; id <= c_Cells; ++id)
            rows += std::to_string(id) + "\tItem\n";
        std::istringstream stream(rows);
        ItemConfigProvider::Instance().Load(&stream);
        Engine::GameObject* grid = Engine::CreateGameObject("Grid");
        std::mt19937 random(200);
        for (int i = 0; i < c_Cells; ++i) {
            Engine::GameObject* cell = Engine::CreateGameObject("Item" + std::to_string(i));
            cell->GetTransform().SetParent(&grid->GetTransform(), false);
            auto* item = cell->AddComponent<ItemClick>();
            // One in ten without a row.
            item->ID = i % 10 == 0 ? c_Cells + 1 : i + 1;
            item->fightScoreChange = static_cast<int>(random() % 2001) - 1000;
            m_Shuffled.push_back(&cell->GetTransform());
        }
        std::shuffle(m_Shuffled.begin(), m_Shuffled.end(), random);
        m_List.reserve(c_Cells);
    }
    ~Cells()
    {
        ResetAllDataTables();
        Engine::Reset();
    }
    Cells(const Cells&) = delete;
    Cells& operator=(const Cells&) = delete;

    void KeysOnce()
    {
        m_List = m_Shuffled;
        UIGridForQOR::QORSort(m_List);
        benchmark::DoNotOptimize(m_List.data());
        m_List = m_Shuffled;
        UIGridForQOR::Sort(m_List);
        benchmark::DoNotOptimize(m_List.data());
    }
    void KeysEachComparison()
    {
        m_List = m_Shuffled;
        Ui::ChildOrder::StableSort(m_List, m_Buffer, [](const Engine::Transform& a, const Engine::Transform& b) {
            return UIGridForQOR::SortByQOR(&a, &b);
        });
        benchmark::DoNotOptimize(m_List.data());
        m_List = m_Shuffled;
        Ui::ChildOrder::StableSort(m_List, m_Buffer, [](const Engine::Transform& a, const Engine::Transform& b) {
            return UIGridForQOR::SortByName(&a, &b);
        });
        benchmark::DoNotOptimize(m_List.data());
    }

private:
    std::vector<Engine::Transform*> m_Shuffled;
    std::vector<Engine::Transform*> m_List;
    std::vector<Engine::Transform*> m_Buffer;
};

void BM_GridSortKeysOnce(benchmark::State& state)
{
    Cells cells;
    for (auto _ : state)
        cells.KeysOnce();
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { cells.KeysOnce(); }, [&] { cells.KeysEachComparison(); }, 5);
}

void BM_GridSortKeysEachComparison(benchmark::State& state)
{
    Cells cells;
    for (auto _ : state)
        cells.KeysEachComparison();
}

}

BENCHMARK(BM_GridSortKeysOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridSortKeysEachComparison)->Unit(benchmark::kMicrosecond);
