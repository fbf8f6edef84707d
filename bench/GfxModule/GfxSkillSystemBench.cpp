// The graphic skill system's frame: GfxSkillSystem.Tick over 50 casters
// that run the sample skill scripts with all their triggers, recast as soon
// as they end, beside the same 50 casters running a skill of one empty
// section (the system's own cost per instance, the reference).  Both sides
// run the same engine frame and the same recasting; the time of a frame
// per instance, the heap allocations of a frame, and the side's time over
// the reference's (measured in turns, TimeRatio.h) as "vs_reference".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "SkillSystem/SkillConfigManager.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"

namespace {

namespace fs = std::filesystem;

// Builds one shared world on first use, then drives groups of casters through it frame by frame.
// LoadOnce fills the global skill tables and scripts and returns the usable skills and clip names;
// a Side creates its actors from that scene and keeps its own skill system and cast counts.
// Side::Frame is the unit of work for the timed loops, for Report and for the ratio. The engine
// state is global, so LoadOnce has to run before actors exist, which the Side constructor ensures
// by calling it first.
constexpr int c_Casters = 50;
constexpr float c_Frame = 1.0f / 60.0f;
// LoadOnce gives this id its own table row and script, and leaves it out of the sample skills.
constexpr int c_EmptySkill = 990001;

const fs::path c_Sample = fs::path(CLIENT_SOURCE_DIR) / "data/sample";

struct Scene {
    std::vector<int> SampleSkills;
    std::set<std::string> Clips;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the tables and scripts once; the skills that loaded, and the clip
// names the scripts play (the casters carry them, so no tick looks a clip up
// on disk).
const Scene& LoadOnce()
{
    // The lambda runs on the first call only, so the resets inside it can't wipe the actors of a
    // Side built later.
    static const Scene s_Scene = [] {
        LogSystem::SetOnOutput({});
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        for (auto [layer, name] : {std::pair{8, "Player"}, {9, "Monster"}, {16, "Terrains"}, {17, "AirWall"}})
            Engine::LayerMask::DefineLayer(layer, name);
        HomePath::SetCurHomePath(c_Sample.string());
        GfxSkillSystem::Instance().Init();
        std::ifstream rows(c_Sample / "Public/Skill/SkillData.txt", std::ios::binary);
        SkillConfigProvider::Instance().LoadSkillConfig(&rows);
        std::istringstream emptyRow("Id\tLogicDataFile\n" + std::to_string(c_EmptySkill) + "\tEmpty.dsl\n");
        SkillConfigProvider::Instance().LoadSkillConfig(&emptyRow);
        SkillConfigManager::Instance().LoadSkillText(
            "skill(" + std::to_string(c_EmptySkill) + ") { section(1000) { }; };", "Empty.dsl");
        Scene scene;
        // Captures the quoted name after the three commands that refer to a clip: both
        // animation("Run") and setanimspeed(10, "Run") yield Run.
        const std::regex clip(R"((?:animation|setanimspeed\(\s*\d+\s*,|lockframe\(\s*\d+\s*,)\s*\(?\s*\"([^\"]+)\")");
        for (const auto& entry : fs::directory_iterator(c_Sample / "Public/SkillDsl")) {
            if (entry.path().extension() != ".dsl")
                continue;
            SkillConfigManager::Instance().LoadSkill(entry.path().string());
            const std::string text = ReadFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), clip), end; it != end; ++it)
                scene.Clips.insert((*it)[1]);
        }
        // A table row alone is not enough: an id is kept only if the config manager also holds a
        // skill for it.
        for (int id : SkillConfigProvider::Instance().SkillLogicDataMgr().GetData().Keys())
            if (id != c_EmptySkill && SkillConfigManager::Instance().ExistSkill(id))
                scene.SampleSkills.push_back(id);
        // Sorting makes the assignment of skills to casters independent of the table's key order.
        std::sort(scene.SampleSkills.begin(), scene.SampleSkills.end());
        Engine::GameObject* ground = Engine::CreateGameObject("Ground");
        ground->SetLayer(16);
        ground->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 400});
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, the height at which the
        // actors are placed.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        return scene;
    }();
    return s_Scene;
}

// 50 casters, each with an enemy in front of it, all running their skill on
// their own graphic skill system.
class Side {
public:
    Side(int firstId, std::vector<int> skills)
        : m_Skills(std::move(skills))
    {
        const Scene& scene = LoadOnce();
        for (int i = 0; i < c_Casters; ++i) {
            // Ids go in pairs, the caster first and its enemy next: from 10000 these are 10000 and
            // 10001 up to 10098 and 10099. A Side takes 100 ids, so first ids must lie at least
            // that far apart.
            const int id = firstId + 2 * i;
            const float x = float(firstId % 1000 + i) * 10.0f;
            Engine::GameObject* caster = Add(id, 3, {x, 0, 0});
            caster->SetLayer(8);
            auto* animation = caster->AddComponent<Engine::Animation>();
            for (const std::string& name : scene.Clips) {
                auto clip = std::make_shared<Engine::AnimationClip>(name);
                clip->SetLength(1.0f);
                animation->AddClip(clip, name);
            }
            Add(id + 1, 4, {x, 0, 2})->SetLayer(9);
            m_Casters.push_back(id);
        }
        // Runs once all 100 actors are registered and before the first cast; Frame does not tick
        // the bridge again.
        GfxSystem::Tick();
        for (int i = 0; i < c_Casters; ++i)
            Cast(i);
    }
    void Frame()
    {
        // The engine steps first, then the skills, then the recasts, so a skill that ends in this
        // tick is started again within the same frame.
        Engine::RunFrame(c_Frame);
        m_System.Tick();
        for (int i = 0; i < c_Casters; ++i)
            if (m_System.FindRunningInstance(m_Casters[std::size_t(i)], SkillOf(i)) == nullptr) {
                // The count has to rise before Cast, because SkillOf reads it to choose the next
                // skill; the check above still needed the old count to find the ended one.
                ++m_Casts[std::size_t(i)];
                Cast(i);
            }
    }
    int RunningCount() const { return m_System.RunningSkillCount(); }

private:
    Engine::GameObject* Add(int id, int camp, const Engine::Vector3& place)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Actor" + std::to_string(id));
        obj->AddComponent<Engine::CharacterController>();
        obj->GetTransform().SetPosition(place);
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = id;
        info->m_LogicObjectId = id;
        info->CampId = camp;
        info->Blood = 1e9f;
        GfxSystem::Instance().Objects().RememberGameObject(id, obj, info);
        return obj;
    }
    // Each caster starts at its own index and moves on by one per recast. With 3 skills, caster 1
    // runs index 1, then 2, then 0. The list must not be empty, or the modulo would divide by
    // zero.
    int SkillOf(int i) const { return m_Skills[std::size_t(i + m_Casts[std::size_t(i)]) % m_Skills.size()]; }
    void Cast(int i)
    {
        SkillInfo info(SkillOf(i), 1);
        info.SkillId = SkillOf(i);
        m_System.StartSkill(m_Casters[std::size_t(i)], -1, info, 0.0f, false, false);
    }

    GfxSkillSystem m_System;
    std::vector<int> m_Skills;
    std::vector<int> m_Casters;
    // The parentheses matter: braces around the same two values would make a vector of two
    // elements, 50 and 0, instead of 50 zeros.
    std::vector<int> m_Casts = std::vector<int>(c_Casters, 0);
};

template <class F>
double NanosPerInstanceFrame(F&& frame)
{
    constexpr int c_Frames = 600;
    const double seconds = TimeRatio::Seconds([&] {
        for (int f = 0; f < c_Frames; ++f)
            frame();
    });
    // 600 frames of 50 casters make 30,000 instance frames, so a run of 0.03 seconds gives 1000
    // ns.
    return seconds * 1e9 / (double(c_Frames) * c_Casters);
}

void Report(benchmark::State& state, Side& side, std::uint64_t allocationsBefore)
{
    const double frames = double(state.iterations());
    // Has to be read before the timing below, which runs further frames whose allocations would be
    // divided by the loop's iterations only.
    state.counters["allocs/frame"] = double(BenchSupport::AllocationCount() - allocationsBefore) / frames;
    state.counters["running"] = side.RunningCount();
    state.counters["ns/instance/frame"] = NanosPerInstanceFrame([&] { side.Frame(); });
}

void BM_GfxSkillSystemTickSampleSkills(benchmark::State& state)
{
    const Scene& scene = LoadOnce();
    // Guards SkillOf, which can't choose from an empty list.
    if (scene.SampleSkills.empty()) {
        state.SkipWithError("no sample skill loaded");
        return;
    }
    Side side(10000, scene.SampleSkills);
    // Built before the timed loop, so the actors of both sides are in the engine throughout.
    // RunFrame is global, so a frame of either side steps the same engine world, and the two
    // differ in the skill system they tick and the skills they cast.
    Side reference(20000, {c_EmptySkill});
    // Taken after both sides are built, which keeps their set-up out of the allocations per frame.
    const std::uint64_t allocationsBefore = BenchSupport::AllocationCount();
    for (auto _ : state)
        side.Frame();
    Report(state, side, allocationsBefore);
    state.counters["skills"] = double(scene.SampleSkills.size());
    // Comes after Report, so the extra frames of both sides don't enter the allocation count.
    state.counters["vs_reference"] = TimeRatio::Median([&] { side.Frame(); }, [&] { reference.Frame(); });
}

void BM_GfxSkillSystemTickEmptySection(benchmark::State& state)
{
    Side reference(30000, {c_EmptySkill});
    const std::uint64_t allocationsBefore = BenchSupport::AllocationCount();
    for (auto _ : state)
        reference.Frame();
    Report(state, reference, allocationsBefore);
}

}  // namespace

// The time shown is for a whole frame of 50 casters, engine step and recasts included; the cost
// per instance is in the counter.
BENCHMARK(BM_GfxSkillSystemTickSampleSkills)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GfxSkillSystemTickEmptySection)->Unit(benchmark::kMicrosecond);
