// The window-guide manager's two look-ups beside plain vectors doing the
// same work: the guide maps built from 1,000 guide rows (trigger and group
// lists, each sorted) beside grouping and sorting the same ids in vectors
// indexed by trigger and group; and the choice of a trigger's current guide
// among 200 ids of which all but the last are finished (local states and
// the role's flags, read under the lobby client's lock) beside scanning the
// same ids against a plain array of done flags.  The counter vs_reference is
// the manager's time over the plain side's (above 1: slower), the median of
// interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"

namespace {

constexpr int c_Rows = 1000;
constexpr int c_Triggers = 30;
constexpr int c_ChoiceIds = 200;
constexpr int c_ChoiceTrigger = 6;

// 1,000 rows spread over 30 triggers and groups of five, in a scrambled id
// order so that the lists need their sort.
struct Rows {
    std::vector<int> Ids;
    std::vector<int> Triggers;
    std::vector<int> Groups;
    NewbieGuideProvider Provider;

    Rows()
    {
        std::string text = "Id\tTriggerLevelMini\tTriggerLevelMax\tGroupId\tTriggerUiId\n";
        for (int i = 0; i < c_Rows; ++i) {
            const int id = (i * 7919) % c_Rows;
            Ids.push_back(id);
            Triggers.push_back(id % c_Triggers);
            Groups.push_back(id / 5);
            text += std::to_string(id) + "\t1\t100\t" + std::to_string(id / 5) + "\t" +
                    std::to_string(id % c_Triggers) + "\n";
        }
        std::istringstream in(text);
        Provider.Load(&in);
    }
};

Rows& TheRows()
{
    static Rows s_Rows;
    return s_Rows;
}

void BuildMaps() { UIBeginnerGuideManager::Instance().InitNewbieGuideData(TheRows().Provider); }

void BuildVectors()
{
    const Rows& rows = TheRows();
    std::vector<std::vector<int>> byTrigger(c_Triggers);
    std::vector<std::vector<int>> byGroup(c_Rows / 5);
    for (std::size_t i = 0; i < rows.Ids.size(); ++i) {
        byTrigger[static_cast<std::size_t>(rows.Triggers[i])].push_back(rows.Ids[i]);
        byGroup[static_cast<std::size_t>(rows.Groups[i])].push_back(rows.Ids[i]);
    }
    for (auto* lists : {&byTrigger, &byGroup})
        for (auto& ids : *lists)
            std::sort(ids.begin(), ids.end());
    benchmark::DoNotOptimize(byTrigger.data());
    benchmark::DoNotOptimize(byGroup.data());
}

// One trigger of 200 ids, 0 to 199; all but 199 finished (0 to 99 locally,
// 100 to 198 by the role's flags).
struct Choice {
    NewbieGuideProvider Provider;
    std::vector<int> Ids;
    std::vector<bool> Done;

    Choice()
    {
        std::string text = "Id\tTriggerLevelMini\tTriggerLevelMax\tTriggerUiId\n";
        for (int id = 0; id < c_ChoiceIds; ++id) {
            Ids.push_back(id);
            Done.push_back(id + 1 < c_ChoiceIds);
            text += std::to_string(id) + "\t1\t100\t" + std::to_string(c_ChoiceTrigger) + "\n";
        }
        std::istringstream in(text);
        Provider.Load(&in);
    }
    void Install()
    {
        UIBeginnerGuideManager& manager = UIBeginnerGuideManager::Instance();
        manager.Reset();
        manager.InitNewbieGuideData(Provider);
        for (int id = 0; id < UIBeginnerGuideManager::c_TriggerNum; ++id)
            manager.SetGuideState(id, UIBeginnerGuideManager::c_GuideFinished);
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 10;
        std::vector<std::uint8_t> flags(c_ChoiceIds / 8 + 1, 0);
        for (int id = UIBeginnerGuideManager::c_TriggerNum; id + 1 < c_ChoiceIds; ++id)
            flags[static_cast<std::size_t>(id / 8)] |= static_cast<std::uint8_t>(1 << (id % 8));
        role->Progress().m_NewbieFlag = flags;
        role->Progress().m_NewbieActionFlag = flags;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
};

void ChooseByManager() { benchmark::DoNotOptimize(UIBeginnerGuideManager::Instance().ChooseGuide(c_ChoiceTrigger)); }

Choice& TheChoice()
{
    static Choice s_Choice;
    return s_Choice;
}

void ChooseByScan()
{
    const Choice& choice = TheChoice();
    int found = -1;
    for (std::size_t i = 0; i < choice.Ids.size(); ++i)
        if (!choice.Done[i]) {
            found = choice.Ids[i];
            break;
        }
    benchmark::DoNotOptimize(found);
}

void BM_GuideMapsFromRows(benchmark::State& state)
{
    UIBeginnerGuideManager::Instance().Reset();
    for (auto _ : state)
        BuildMaps();
    state.counters["vs_reference"] = TimeRatio::Median(BuildMaps, BuildVectors, 5, 0.02);
    UIBeginnerGuideManager::Instance().Reset();
}

void BM_PlainVectorsFromRows(benchmark::State& state)
{
    for (auto _ : state)
        BuildVectors();
}

void BM_ChoiceInATriggerOf200(benchmark::State& state)
{
    TheChoice().Install();
    for (auto _ : state)
        ChooseByManager();
    state.counters["vs_reference"] = TimeRatio::Median(ChooseByManager, ChooseByScan, 5, 0.02);
    UIBeginnerGuideManager::Instance().Reset();
    LobbyClient::Instance().Reset();
}

void BM_PlainScanOf200(benchmark::State& state)
{
    for (auto _ : state)
        ChooseByScan();
}

}

BENCHMARK(BM_GuideMapsFromRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVectorsFromRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChoiceInATriggerOf200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScanOf200)->Unit(benchmark::kMicrosecond);
