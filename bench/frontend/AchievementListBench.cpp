// The achievements window's detail list of 500 achievements rebuilt with
// another row opened, beside a reference in the same run: the rows reused
// by position (only the two positions whose kind changes are made again)
// beside every row destroyed and made again.  Both sides run one frame per
// rebuild, in which the rows that left the list go.  vs_reference is the
// reuse's time over the reference's (TimeRatio.h); rows_made_per_rebuild
// counts the instantiations of one rebuild on each side.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/stages/AchievementManager.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Achievements = 500;

class AchievementScene : public WindowFrameBench::UiScene {
public:
    AchievementScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterStageComponents})
    {
        ResetAllDataTables();
        std::string rows = "Id\tType\tName\tDescription\tStepConditionList\tStepDropId\n";
        auto role = std::make_unique<RoleInfo>();
        role->m_HeroId = 1;
        for (int id = 1; id <= c_Achievements; ++id) {
            rows += std::to_string(id) + "\t1\tAchievement " + std::to_string(id) + "\tReach {0}\t1,5,10\t0,0,0\n";
            AchievementInfo& record = role->Progress().m_AchievementInfo[id];
            record.id = id;
            record.state = 1;
            record.step = id % 3;
        }
        std::istringstream stream(rows);
        AchievementConfigProvider::Instance().Load(&stream);
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Achievement/AchievementUI");
        Engine::GameObject* object = original ? Engine::Instantiate(*original) : nullptr;
        m_Window = object ? object->GetComponent<AchievementManager>() : nullptr;
        WindowFrameBench::Frames(2);
    }
    ~AchievementScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }

    bool Ready() const { return m_Window && m_Window->DetailRows().size() == static_cast<std::size_t>(c_Achievements); }
    // The list rebuilt with the next achievement opened, then one frame.
    void Rebuild(bool reuse)
    {
        m_Window->SetReuseRows(reuse);
        m_Open = m_Open % c_Achievements + 1;
        const AchievementConfig* config = AchievementConfigProvider::Instance().GetConfigById(m_Open);
        if (config)
            m_Window->DetailOpen(*config);
        WindowFrameBench::Frames(1);
    }
    int RowsMadeBy(bool reuse)
    {
        const int before = m_Window->RowsMade();
        Rebuild(reuse);
        return m_Window->RowsMade() - before;
    }

private:
    AchievementManager* m_Window = nullptr;
    int m_Open = 0;
};

void BM_AchievementListRebuiltReusingRows(benchmark::State& state)
{
    AchievementScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the achievements window did not list its 500 rows");
        return;
    }
    state.counters["rows_made_per_rebuild"] = scene.RowsMadeBy(true);
    state.counters["reference_rows_made_per_rebuild"] = scene.RowsMadeBy(false);
    WindowFrameBench::SideBesideReference(
        state, 1, [&] { scene.Rebuild(true); }, [&] { scene.Rebuild(false); });
}
BENCHMARK(BM_AchievementListRebuiltReusingRows)->Unit(benchmark::kMillisecond);

void BM_AchievementListRebuiltFromScratch(benchmark::State& state)
{
    AchievementScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the achievements window did not list its 500 rows");
        return;
    }
    state.counters["rows_made_per_rebuild"] = scene.RowsMadeBy(false);
    WindowFrameBench::ReferenceAlone(state, 1, [&] { scene.Rebuild(false); });
}
BENCHMARK(BM_AchievementListRebuiltFromScratch)->Unit(benchmark::kMillisecond);

}
