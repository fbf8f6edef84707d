// One world tick of a city scene with 100 running scene stories, each of
// which takes the tick's message ("tick" with one argument) and adds it to
// a local, against the same world tick with no story running.  Both sides
// run the same loop: advance the frozen clock by 40 ms, send the message to
// the story host, tick the world; the world, its scene and the stored story
// texts are the same, only the running stories differ.
//
// Counters: stories (running per tick), handled (story runs of the message
// per tick, read back from the stories' locals), vs_no_stories: the tick with
// stories over the tick without, in turns (TimeRatio::Median).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "Client/Network/WorldRoomClient.h"
#include "Client/Story/ClientStoryCommands.h"
#include "Client/Story/ClientStorySystem.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "StorySystem/StoryConfigManager.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr std::int32_t c_City = 1;
constexpr int c_Stories = 100;
constexpr std::int64_t c_TickMs = 40;

class StoryWorld {
public:
    static StoryWorld& Get()
    {
        static StoryWorld s_World;
        return s_World;
    }

    // Starts the 100 stories, or ends them all; nothing when already so.
    void SetStories(bool on)
    {
        ClientStorySystem& host = ClientStorySystem::Instance();
        if (on && host.RunningCount() == 0) {
            for (int id = 1; id <= c_Stories; ++id)
                host.StartStory(id);
            Tick();  // every story takes its "start"
        } else if (!on && host.RunningCount() != 0) {
            host.Reset();
        }
    }
    void Tick()
    {
        m_Now += c_TickMs;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        ClientStorySystem::Instance().SendMessage("tick", m_Args);
        WorldSystem::Instance().Tick();
    }
    // The story runs of the message so far, summed over the running stories.
    std::int64_t Handled() const
    {
        std::int64_t sum = 0;
        for (StoryInstance* story : ClientStorySystem::Instance().RunningInstances()) {
            auto it = story->LocalVariables().find("@n");
            if (it != story->LocalVariables().end() && it->second.IsInt())
                sum += it->second.AsInt();
        }
        return sum;
    }
    bool Ready() const { return WorldSystem::Instance().Scenes().GetCurScene() != nullptr; }

private:
    StoryWorld()
    {
        // Info lines of every queued message would time the log, not the stories.
        LogSystem::SetOnOutput({});
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n1\tCity\t0\tcity\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        Environment::Instance().StoryCommands.Wire(&ClientStoryCommands::Instance());
        Environment::Instance().WorldViews.Wire(&WorldViews::Instance());
        Environment::Instance().WorldRoomClient.Wire(&WorldRoomClient::Instance());
        ClientStoryCommands::Instance().Init();

        WorldSystem& world = WorldSystem::Instance();
        if (!world.Scenes().ChangeScene(c_City, true))
            return;
        std::string stories;
        for (int id = 1; id <= c_Stories; ++id) {
            stories += "story(" + std::to_string(id) +
                       "){local{@n(0);};onmessage(\"start\"){};onmessage(\"tick\"){@n = @n + $0;};};";
        }
        StoryConfigManager::Instance().LoadStoryText(stories, c_City);
        std::istringstream units("Id\tPos\n1\t1,0,1\n");
        const MapDataProvider* map =
            SceneConfigProvider::Instance().LoadSceneConfig(c_City, nullptr, &units, nullptr, nullptr);
        if (!SceneLoader::LoadEndedCallback.IsEmpty())
            SceneLoader::LoadEndedCallback(map);
        SceneLoader::LoadEndedCallback = {};
        world.Scenes().GetCurScene()->OnLoadFinish();
        Tick();
        // The scene's entry started story 1: each side sets its own stories.
        ClientStorySystem::Instance().Reset();
        for (int i = 0; i < 50; ++i)
            Tick();
    }

    std::int64_t m_Now = 1'000'000;
    const ObjectArray m_Args = ObjectArray{std::int32_t{1}};
};

void Run(benchmark::State& state, bool stories)
{
    StoryWorld& world = StoryWorld::Get();
    if (!world.Ready()) {
        state.SkipWithError("the city scene did not load");
        return;
    }
    world.SetStories(stories);
    const std::int64_t handledBefore = world.Handled();
    for (auto _ : state)
        world.Tick();
    const double ticks = static_cast<double>(state.iterations());
    state.counters["stories"] = static_cast<double>(ClientStorySystem::Instance().RunningCount());
    state.counters["handled"] = ticks > 0 ? static_cast<double>(world.Handled() - handledBefore) / ticks : 0;
    // The SendMessage of the reference reaches no story: nothing to read back.
    benchmark::DoNotOptimize(world.Handled());
}

void BM_WorldTickWithSceneStories(benchmark::State& state)
{
    Run(state, true);
    StoryWorld& world = StoryWorld::Get();
    state.counters["vs_no_stories"] = TimeRatio::Median(
        [&] {
            world.SetStories(true);
            world.Tick();
        },
        [&] {
            world.SetStories(false);
            world.Tick();
        });
}
BENCHMARK(BM_WorldTickWithSceneStories)->Unit(benchmark::kMicrosecond);

void BM_WorldTickNoStories(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_WorldTickNoStories)->Unit(benchmark::kMicrosecond);

}  // namespace
