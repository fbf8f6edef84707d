// The graphic impact tick of a battle's characters under hit reactions,
// against the same tick over the same characters with no reaction running.
// 256 registered characters on a terrain, each with its clips; a quarter
// each in a stiffness (a long hurt clip), a hit-fly and a knock-down lying
// for a long time, and a grab: every reaction in its steady frame, moving,
// bending, testing the ground and reporting its position.  The engine frame
// and the bridge run between ticks, untimed; only GfxImpactSystem::Tick is
// timed, on both sides, and every character's state is read back.
//
// "vs_idle" is the tick's time under reactions over its time without any
// (the price of the reactions per frame), the median of alternating turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Mesh.h"

namespace {

constexpr int c_Characters = 256;
constexpr float c_Frame = 0.02f;
// Simulated time for every reaction to reach its steady phase (the hit-fly lands).
constexpr int c_WarmUpFrames = 100;
constexpr int c_Impacts[4] = {201, 301, 401, 501};

struct Battle {
    std::vector<Engine::GameObject*> Characters;
    std::vector<std::shared_ptr<SharedGameObjectInfo>> Records;

    Battle()
    {
        ResetAllDataTables();
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Engine::LayerMask::DefineLayer(9, "Terrains");

        std::istringstream actions("ModelId\tFlyUp\tFlyDown\tFlyDownGround\tOnGround\tGrab\tHurt_0\tGetUp_0\n"
                                   "1\tFlyUp\tFlyDown\tFlyDownGround\tOnGround\tGrab\tHurt0\tGetUp\n");
        ActionConfigProvider::Instance().Load(&actions);
        std::istringstream impacts("Id\tGfxLogicId\tIgnoreBlock\tCurveMove\tOnGroundTime\tAdjustPoint\tAdjustDegreeXZ\n"
                                   "201\t1\t0\t0 0.3 0 0 2 0 0 0\t0.3\t1 0 2\t0.5\n"
                                   "301\t2\t0\t0 0.3 0 8 1 0 0 0\t100000\t\t0\n"
                                   "401\t3\t0\t0 0.5 0 0 3 0 0 0\t100000\t1 0 2\t1\n"
                                   "501\t4\t0\t\t0.3\t\t0\n");
        SkillConfigProvider::Instance().LoadImpactConfig(&impacts);

        auto mesh = std::make_shared<Engine::Mesh>("Ground");
        mesh->SetVertices({{-500, 0, -500}, {500, 0, -500}, {-500, 0, 500}, {500, 0, 500}});
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
        Engine::GameObject* ground = Engine::CreateGameObject("Ground");
        ground->SetLayer(9);
        ground->AddComponent<Engine::MeshCollider>()->SetSharedMesh(std::move(mesh));

        for (int i = 0; i < c_Characters; ++i) {
            Engine::GameObject* obj = Engine::CreateGameObject("Char");
            obj->GetTransform().SetPosition(
                {static_cast<float>(i % 16) * 6.0f, 0.1f, static_cast<float>(i / 16) * 6.0f});
            auto* animation = obj->AddComponent<Engine::Animation>();
            for (const char* name : {"FlyUp", "FlyDown", "FlyDownGround", "OnGround", "Grab", "Hurt0", "GetUp"}) {
                auto clip = std::make_shared<Engine::AnimationClip>(name);
                // A hurt clip long enough that the stiffness lasts the whole run.
                clip->SetLength(std::string(name) == "Hurt0" ? 1e6f : 1.0f);
                animation->AddClip(clip, name);
            }
            auto info = std::make_shared<SharedGameObjectInfo>();
            info->m_ActorId = i + 2;
            info->m_LogicObjectId = i + 2;
            info->Blood = 100.0f;
            info->AnimConfigId = 1;
            info->IsNpc = true;
            GfxSystem::Instance().Objects().RememberGameObject(i + 2, obj, info);
            Characters.push_back(obj);
            Records.push_back(info);
        }
        auto sender = std::make_shared<SharedGameObjectInfo>();
        sender->m_ActorId = 1;
        GfxSystem::Instance().Objects().RememberGameObject(1, Engine::CreateGameObject("Sender"), sender);
        GfxImpactSystem::Instance().Clear();
        GfxImpactSystem::Instance().Init();
        Frame();
    }
    ~Battle()
    {
        GfxImpactSystem::Instance().Clear();
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Reset();
        ResetAllDataTables();
    }

    static void Frame()
    {
        Engine::RunFrame(c_Frame);
        GfxSystem::Tick();
    }

    // Every character under its reaction, each in its steady phase.
    void StartReactions()
    {
        for (int i = 0; i < c_Characters; ++i)
            GfxImpactSystem::Instance().SendImpactToCharacter(1, i + 2, c_Impacts[i % 4], 0, 0, -1, 0, -1);
        for (int f = 0; f < c_WarmUpFrames; ++f) {
            Frame();
            GfxImpactSystem::Instance().Tick();
        }
    }
    void StopReactions()
    {
        for (int i = 0; i < c_Characters; ++i)
            GfxImpactSystem::Instance().StopAllGfxImpact(i + 2);
        GfxImpactSystem::Instance().Tick();
        for (const auto& record : Records)
            record->GfxStateFlag = 0;
    }

    // Seconds of one timed tick after an untimed frame; the state read back into sum.
    double TimedTick(long long& sum)
    {
        Frame();
        const auto begin = std::chrono::steady_clock::now();
        GfxImpactSystem::Instance().Tick();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        for (const auto& record : Records)
            sum += record->GfxStateFlag.load() + static_cast<long long>(record->X.load());
        sum += static_cast<long long>(GfxImpactSystem::Instance().ImpactLogicInfos().size());
        return seconds;
    }
    // Seconds of `frames` timed ticks.
    double TimedTicks(int frames, long long& sum)
    {
        double total = 0.0;
        for (int i = 0; i < frames; ++i)
            total += TimedTick(sum);
        return total;
    }
};

void RunTicks(benchmark::State& state, bool reactions)
{
    Battle battle;
    if (reactions)
        battle.StartReactions();
    if (reactions && GfxImpactSystem::Instance().ImpactLogicInfos().size() != static_cast<std::size_t>(c_Characters)) {
        state.SkipWithError("a reaction ended before the run");
        return;
    }
    long long sum = 0;
    for (auto _ : state)
        state.SetIterationTime(battle.TimedTick(sum));
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * c_Characters);
    if (!reactions)
        return;
    // Alternating turns of both sides over the same characters.
    std::vector<double> ratios;
    for (int turn = 0; turn < 7; ++turn) {
        battle.StopReactions();
        battle.StartReactions();
        const double busy = battle.TimedTicks(50, sum);
        battle.StopReactions();
        battle.TimedTick(sum);
        const double idle = battle.TimedTicks(50, sum);
        ratios.push_back(busy / std::max(idle, 1e-12));
    }
    std::nth_element(ratios.begin(), ratios.begin() + 3, ratios.end());
    state.counters["vs_idle"] = ratios[3];
    benchmark::DoNotOptimize(sum);
}

void GfxImpactTickUnderReactions(benchmark::State& state) { RunTicks(state, true); }
BENCHMARK(GfxImpactTickUnderReactions)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GfxImpactTickIdle(benchmark::State& state) { RunTicks(state, false); }
BENCHMARK(GfxImpactTickIdle)->UseManualTime()->Unit(benchmark::kMicrosecond);

}
