// The AI tick of a scene with 256 NPCs in pursuit on a 512 x 512 cell map
// (cells of 0.5 units): a wall with three gaps stands between the NPCs and
// the four users they chase, so most straight lines are blocked and the
// paths are searched.  Two users stand still, two walk slowly (a new goal
// cell every fifth tick).  Each run starts from the same placement and
// runs 30 ticks of 100 ms, moving every NPC along its movement state after
// each tick as the world would.
//
// kept: a searched path is kept while its goal stays within two cells of the
// cell it was planned for and the map holds.
// replan_every_step: every paced step searches again (the reference).
// Counters: searches per tick, time per tick, the time of one search and
// the share of the tick spent searching, and for the kept side its speed-up
// over the reference in the same turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiSystem.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "SpatialSystem/SpatialSystem.h"
#include "bench/Support/TimeRatio.h"

namespace {

using V = ScriptRuntime::Vector3;

constexpr int c_NpcCount = 256;
constexpr int c_UserCount = 4;
constexpr int c_TicksPerRun = 30;
constexpr std::int64_t c_TickMs = 100;
constexpr int c_PursuitLogic = 90001;

// Chases its target with the shared path step, paced at 100 ms.
class PursuitLogic final : public AbstractNpcStateLogic {
protected:
    void OnInitStateHandlers() override
    {
        SetStateHandler(
            AiStateId::Pursuit, NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher*, std::int64_t dt) {
                NpcAiStateInfo& ai = npc->GetAiStateInfo();
                if (!AiLogicUtility::PassTimeGate(ai, dt))
                    return;
                const CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(*npc, ai.Target());
                auto* data = ai.AiDatas().GetData<AiData_ForPursuitCommand>();
                if (!target || !data)
                    return;
                AiLogicUtility::PathToTargetWithoutObstacle(
                    *npc, &data->FoundPath, target->GetMovementStateInfo().GetPosition3D(), c_TickMs, true, *this);
            }));
    }
};

std::unique_ptr<INpcStateLogic> MakePursuit() { return AbstractNpcStateLogic::MakeLogic<PursuitLogic>(); }

// Counts and times the path searches of the scene.
class CountingSpatial final : public SpatialSystem {
public:
    std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to, std::int32_t bodysize) override
    {
        ++Searches;
        const auto start = std::chrono::steady_clock::now();
        std::vector<Vector3> path = SpatialSystem::FindPath(from, to, bodysize);
        SearchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return path;
    }
    long long Searches = 0;
    double SearchSeconds = 0;
};

class PursuitScene {
public:
    PursuitScene()
        : m_Logics({{c_PursuitLogic, AiLogicMap::Npc, AiLogicSetting::Always, &MakePursuit, nullptr}}, true)
        , m_Ai(m_Logics, AiSystem::Clock([this] { return m_Now; }))
    {
        GlobalVariables::Instance().SetIsClient(true);
        m_Spatial.GetCellManager().Init(255.5f, 255.5f, 0.5f);
        // The wall along x = 128, with gaps at z = 40, 128 and 216.
        for (int row = 0; row < m_Spatial.GetCellManager().GetMaxRow(); ++row) {
            const int z = row / 2;
            if (std::abs(z - 40) > 2 && std::abs(z - 128) > 2 && std::abs(z - 216) > 2)
                for (int col = 254; col < 258; ++col)
                    m_Spatial.SetCellStatus(row, col, 1);
        }
        m_Context.SetSpatialSystem(&m_Spatial);
        m_Context.SetNpcManager(&m_Npcs);
        m_Context.SetMechaManager(&m_Users);
        m_Npcs.SetSceneContext(&m_Context);
        m_Ai.SetNpcManager(&m_Npcs);
        for (int i = 0; i < c_UserCount; ++i) {
            MechaInfo* user = m_Users.AddMecha(i + 1, 0);
            user->SetSceneContext(&m_Context);
            user->SetCampId(4);
            user->Vitals().SetHp(OT_Absolute, 100);
            m_Spatial.AddObj(user->SpaceObject());
        }
        Data_Unit unit;
        unit.m_CampId = 2;
        unit.m_AiLogic = c_PursuitLogic;
        for (int i = 0; i < c_NpcCount; ++i) {
            NpcInfo* npc = m_Npcs.AddNpc(unit);
            npc->Behaviour().SetAIEnable(true);
            npc->GetAiStateInfo().SetAiLogic(c_PursuitLogic);
            npc->Vitals().SetHp(OT_Absolute, 100);
            npc->Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 5);
            npc->GetAiStateInfo().AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
        }
        m_Spatial.Tick();
    }

    // The same placement and empty paths for every run.
    void Place()
    {
        m_Now = 1000;
        m_Ai.Reset();
        int i = 0;
        m_Users.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& user) {
            user->GetMovementStateInfo().SetPosition(200.0f + 10.0f * float(i), 0, 30.0f + 60.0f * float(i));
            ++i;
        });
        i = 0;
        m_Npcs.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            npc->GetMovementStateInfo().SetPosition(20.0f + 5.0f * float(i % 16), 0, 20.0f + 13.0f * float(i / 16));
            npc->GetMovementStateInfo().SetIsMoving(false);
            NpcAiStateInfo& ai = npc->GetAiStateInfo();
            ai.ChangeToState(AiStateId::Pursuit);
            ai.SetTime(0);
            ai.SetTarget(1 + i % c_UserCount);
            // The target update holds a new target for 8 s of the server
            // clock; each run starts a new hold, so no run loses its targets.
            ai.SetHeldTarget(0);
            ai.AiDatas().GetData<AiData_ForPursuitCommand>()->FoundPath.Clear();
            ++i;
        });
    }

    void Run()
    {
        Place();
        m_Ai.Tick();
        for (int t = 0; t < c_TicksPerRun; ++t) {
            m_Now += c_TickMs;
            m_Ai.Tick();
            Move();
        }
    }

    long long Searches() const { return m_Spatial.Searches; }
    double SearchSeconds() const { return m_Spatial.SearchSeconds; }

private:
    // What the world does between AI ticks: walk along the movement state.
    void Move()
    {
        const float step = 5.0f * float(c_TickMs) / 1000.0f;
        m_Npcs.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            MovementStateInfo& m = npc->GetMovementStateInfo();
            if (!m.IsMoving())
                return;
            const V d = m.TargetPosition() - m.GetPosition3D();
            const float len = std::sqrt(d.X * d.X + d.Z * d.Z);
            if (len <= step)
                m.SetPosition2D(m.TargetPosition().X, m.TargetPosition().Z);
            else
                m.SetPosition2D(m.PositionX() + d.X / len * step, m.PositionZ() + d.Z / len * step);
        });
        int i = 0;
        m_Users.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& user) {
            if (i++ % 2 == 1)
                user->GetMovementStateInfo().SetPositionZ(user->GetMovementStateInfo().PositionZ() + 0.1f);
        });
    }

    CountingSpatial m_Spatial;
    NpcManager m_Npcs{c_NpcCount};
    MechaManager m_Users{c_UserCount};
    SceneContextInfo m_Context;
    AiLogicManager m_Logics;
    std::int64_t m_Now = 1000;
    AiSystem m_Ai;
};

PursuitScene& Scene()
{
    static PursuitScene s_Scene;
    return s_Scene;
}

void RunSide(bool replanEveryStep)
{
    AiLogicUtility::SetReplanEveryStep(replanEveryStep);
    Scene().Run();
}

void Report(benchmark::State& state, long long searches, double searchSeconds, double runSeconds)
{
    const double ticks = double(state.iterations()) * c_TicksPerRun;
    state.counters["searches_per_tick"] = double(searches) / ticks;
    state.counters["tick_time"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["us_per_search"] = searches > 0 ? searchSeconds * 1e6 / double(searches) : 0.0;
    // Of the time the runs took (placement included), the share spent searching.
    state.counters["search_share"] = runSeconds > 0 ? searchSeconds / runSeconds : 0.0;
}

void BM_AiTick_Kept(benchmark::State& state)
{
    LogSystem::SetOnOutput({});
    const long long before = Scene().Searches();
    const double seconds = Scene().SearchSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        RunSide(false);
    Report(state, Scene().Searches() - before, Scene().SearchSeconds() - seconds,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["speedup"] = 1.0 / TimeRatio::Median([] { RunSide(false); }, [] { RunSide(true); });
    AiLogicUtility::SetReplanEveryStep(false);
}

void BM_AiTick_ReplanEveryStep(benchmark::State& state)
{
    const long long before = Scene().Searches();
    const double seconds = Scene().SearchSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        RunSide(true);
    Report(state, Scene().Searches() - before, Scene().SearchSeconds() - seconds,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    AiLogicUtility::SetReplanEveryStep(false);
}

BENCHMARK(BM_AiTick_Kept)->Name("AiTick/kept")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AiTick_ReplanEveryStep)->Name("AiTick/replan_every_step")->Unit(benchmark::kMillisecond);

}  // namespace
