// NPC id allocation near a full range, against a free list.  The client's
// range of 10,000 ids holds 9,999 NPCs; each step adds one NPC and removes
// it again, so every new id must be found past the cursor among the taken
// ones.  The reference is the same manager flow (pool, reset, load, birth
// marks, the insertion-ordered dictionary) with its ids taken from a free
// list, so the two sides differ only in how the id is found.
//
// "vs_free_list" is the manager's time over the reference's for the same
// steps (below 1 is faster), measured in turns (TimeRatio.h).  Two rows:
// the steady state, where freed ids come back from the freed-id heap once
// more than a hundred wait, and the first hundred steps after the range
// filled up, where every id is searched for past the cursor.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LinkedListDictionary.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Managers/NpcManager.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr int c_Held = NpcManager::c_MaxIdNum - 1;
constexpr int c_Steps = 64;

// The manager's flow with a free list of ids.
class FreeListNpcs {
public:
    FreeListNpcs()
    {
        for (int id = NpcManager::c_StartId_Client + NpcManager::c_MaxIdNum - 1; id >= NpcManager::c_StartId_Client;
             --id)
            m_FreeIds.push_back(id);
    }

    NpcInfo* AddNpc(const Data_Unit& unit)
    {
        if (m_FreeIds.empty())
            return nullptr;
        const int id = m_FreeIds.back();
        m_FreeIds.pop_back();
        std::unique_ptr<NpcInfo> npc;
        if (m_Pool.empty()) {
            npc = std::make_unique<NpcInfo>(id);
        } else {
            npc = std::move(m_Pool.front());
            m_Pool.pop_front();
            npc->Reset();
            npc->InitId(id);
        }
        npc->LoadData(unit);
        npc->SetIsBorning(true);
        npc->Behaviour().SetAIEnable(false);
        npc->StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
        NpcInfo* raw = npc.get();
        m_Npcs.AddLast(id, std::move(npc));
        return raw;
    }

    void RemoveNpc(int id)
    {
        std::unique_ptr<NpcInfo>* found = m_Npcs.Find(id);
        if (!found)
            return;
        std::unique_ptr<NpcInfo> npc = std::move(*found);
        m_Npcs.Remove(id);
        m_FreeIds.push_back(id);
        if (static_cast<int>(m_Pool.size()) < m_PoolSize) {
            npc->Reset();
            m_Pool.push_back(std::move(npc));
        }
    }

private:
    LinkedListDictionary<int, std::unique_ptr<NpcInfo>> m_Npcs;
    std::deque<std::unique_ptr<NpcInfo>> m_Pool;
    std::vector<int> m_FreeIds;
    int m_PoolSize = 256;
};

template <class Manager>
long long Steps(Manager& manager, const Data_Unit& unit)
{
    long long sum = 0;
    for (int i = 0; i < c_Steps; ++i) {
        NpcInfo* npc = manager.AddNpc(unit);
        const int id = npc ? npc->GetId() : 0;
        sum += id;
        manager.RemoveNpc(id);
    }
    return sum;
}

void NpcIdNearFullRange(benchmark::State& state)
{
    const bool wasClient = GlobalVariables::Instance().IsClient();
    GlobalVariables::Instance().SetIsClient(true);
    Data_Unit unit;
    NpcManager manager(256);
    FreeListNpcs reference;
    for (int i = 0; i < c_Held; ++i) {
        manager.AddNpc(unit);
        reference.AddNpc(unit);
    }
    if (Steps(manager, unit) == 0) {
        state.SkipWithError("the manager found no free id");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Steps(manager, unit));
    state.SetItemsProcessed(state.iterations() * c_Steps);
    state.counters["vs_free_list"] = TimeRatio::Median([&] { benchmark::DoNotOptimize(Steps(manager, unit)); },
                                                       [&] { benchmark::DoNotOptimize(Steps(reference, unit)); });
    GlobalVariables::Instance().SetIsClient(wasClient);
}
BENCHMARK(NpcIdNearFullRange)->Unit(benchmark::kMicrosecond);

// The first hundred steps after the range filled up; the filling is not timed.
void NpcIdJustFilledRange(benchmark::State& state)
{
    const bool wasClient = GlobalVariables::Instance().IsClient();
    GlobalVariables::Instance().SetIsClient(true);
    Data_Unit unit;
    double managerSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<NpcManager>(256);
        auto reference = std::make_unique<FreeListNpcs>();
        for (int i = 0; i < c_Held; ++i) {
            manager->AddNpc(unit);
            reference->AddNpc(unit);
        }
        const double referenceTime = TimeRatio::Seconds([&] {
            for (int i = 0; i < NpcManager::c_ReuseThreshold / c_Steps + 1; ++i)
                benchmark::DoNotOptimize(Steps(*reference, unit));
        });
        state.ResumeTiming();
        const double managerTime = TimeRatio::Seconds([&] {
            for (int i = 0; i < NpcManager::c_ReuseThreshold / c_Steps + 1; ++i)
                benchmark::DoNotOptimize(Steps(*manager, unit));
        });
        state.PauseTiming();
        managerSeconds += managerTime;
        referenceSeconds += referenceTime;
        manager.reset();
        reference.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (NpcManager::c_ReuseThreshold / c_Steps + 1) * c_Steps);
    state.counters["vs_free_list"] = referenceSeconds > 0 ? managerSeconds / referenceSeconds : 0.0;
    GlobalVariables::Instance().SetIsClient(wasClient);
}
BENCHMARK(NpcIdJustFilledRange)->Unit(benchmark::kMicrosecond)->Iterations(20);

}
