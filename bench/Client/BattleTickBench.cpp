// One tick of an offline battle on the sample training ground (stage 3001,
// as `client --stage 3001 --fixed-dt 16 --seed 1` plays it): the player's
// mecha and the 11 AI mechas of the client-simulated room, and 256 Scrap
// Grunts with their action-driven AI spread over the ground.  A tick is one
// world tick (the 40 ms cadence of the frozen local clock), then the main
// thread's share of it as the root object runs it (GameControler::TickGame:
// the bridge's sync and queued graphic actions, the graphic skill and impact
// ticks), then the logic actions the main thread posted back (at most 100,
// as a logic-thread cycle runs them).  The reference is the same tick with
// every mecha's and NPC's AI switched off, so that no skill starts.
//
// The client is launched in process as the executable launches it (editor
// mode, loose sample files, the composition root's wiring, the offline lobby
// role); once the launch is done this thread plays the logic thread too.
// Each side enters the battle afresh (one seed and one phase of the 40 ms
// cadence: the same robots at the same places) and warms it up alike,
// outside the timed part; so are the engine frame of the other components,
// the rest of a logic-thread cycle and what keeps the battle from ending
// (hit points and tower powers refilled after each tick).
//
// Counters per tick: the timed stretches (and the untimed engine frame), the
// heap allocations in them, the graphic actions posted to the bridge
// (commands_*: nothing runs the bridge's queue during the world tick or the
// logic actions, so its growth over them is what they posted; what the main
// thread posts itself is counted in 250 more ticks whose action step runs
// one action at a time: the queue's growth plus the actions run), the
// running graphic skills, the characters whose AI holds a target and the hit
// points lost.  vs_no_ai: the full tick's timed part over the reference's,
// in turns on one more fresh battle (TimeRatio::MedianOfBatches).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "Client/GameControler.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/OfflineBattle.h"
#include "Client/World/OfflineLobbyClient.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/OperateType.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Native/HostActivity.h"
#include "app/CompositionRoot.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/GameLogic.h"
#include "frontend/LaunchMng.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t c_Stage = 3001;
constexpr std::size_t c_Mechas = 12;
constexpr int c_Npcs = 256;
// The training ground's unit of a Scrap Grunt (NPC 1001) with the action-driven AI.
constexpr std::int32_t c_GruntUnit = 4;
constexpr std::int32_t c_PowerTowerLogic = 20001;
constexpr std::int64_t c_TickMs = 40;
constexpr std::int64_t c_SetupFrameMs = 16;
constexpr unsigned c_Seed = 1;
// The room counts down 10 s; the mechas have left their bases a few seconds later.
constexpr std::int64_t c_FightAfterMs = 15000;
// Frames of 16 ms: the launch, and the entry up to the fight, each get at most this many.
constexpr int c_MaxSetupFrames = 5000;
// Ticks with the AI on after the NPCs are added, before anything is measured.
constexpr int c_WarmTicks = 50;
constexpr int c_MeasuredTicks = 1500;
constexpr int c_CountedTicks = 250;
// The turns of the ratio: after a switch of the AI a side first runs
// c_SwitchTicks untimed ticks (skills end or start), then c_TurnTicks timed.
constexpr int c_Turns = 7;
constexpr int c_SwitchTicks = 25;
constexpr int c_TurnTicks = 100;
const std::string c_Sample = CLIENT_SOURCE_DIR "/data/sample";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// What one tick cost in its timed stretches, and what it posted to the bridge.
struct TickCost {
    double World = 0;         // WorldSystem::Tick
    double Main = 0;          // GameControler::TickGame
    double LogicActions = 0;  // the logic actions the main thread posted
    double Engine = 0;        // the engine frame of the other components (untimed)
    std::uint64_t Allocations = 0;
    // Graphic actions posted by the world tick, and by the logic actions.
    std::int64_t WorldCommands = 0;
    std::int64_t LogicActionCommands = 0;
    double Timed() const { return World + Main + LogicActions; }
};

class Battle {
public:
    static Battle& Get()
    {
        static Battle s_Battle;
        return s_Battle;
    }

    const std::string& Error() const { return m_Error; }

    // A fresh battle: enters the stage again, steps to the fight, adds the
    // NPCs and warms up with the AI on; false (with Error) when it cannot.
    bool Fresh()
    {
        if (!m_Error.empty())
            return false;
        // The first entry comes from the launch's empty world and draws
        // otherwise than an entry from the battle: it is only a lead-in.
        if (!m_Launched && !(Launch() && Enter()))
            return false;
        return Enter() && AddNpcs() && WarmUp();
    }

    void SetAi(bool on)
    {
        if (on == m_AiOn)
            return;
        m_AiOn = on;
        WorldSystem& world = WorldSystem::Instance();
        if (!on) {
            m_AiWasOn.clear();
            world.MechaManager().Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
                if (mecha && mecha->GetAIEnable()) {
                    m_AiWasOn.insert(mecha->GetId());
                    mecha->SetAIEnable(false);
                }
            });
            world.NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
                if (npc && npc->GetAIEnable()) {
                    m_AiWasOn.insert(npc->GetId());
                    npc->SetAIEnable(false);
                }
            });
            return;
        }
        for (std::int32_t id : m_AiWasOn)
            if (CharacterInfo* character = world.GetCharacterById(id))
                character->SetAIEnable(true);
        m_AiWasOn.clear();
    }

    // One tick.  Nothing runs the bridge's queue during the world tick or
    // the logic actions, so its growth over them is what they posted.
    TickCost Tick()
    {
        TickCost cost;
        BeforeTick(cost);
        ClientAsyncActionProcessor& actions = GfxSystem::Instance().GfxInvoker();
        std::int64_t queued = actions.CurActionNum();
        std::uint64_t allocations = BenchSupport::AllocationCount();
        auto start = Clock::now();
        WorldSystem::Instance().Tick();
        auto end = Clock::now();
        cost.Allocations += BenchSupport::AllocationCount() - allocations;
        cost.World = Seconds(start, end);
        cost.WorldCommands = actions.CurActionNum() - queued;

        allocations = BenchSupport::AllocationCount();
        start = Clock::now();
        GameControler::TickGame();
        end = Clock::now();
        cost.Allocations += BenchSupport::AllocationCount() - allocations;
        cost.Main = Seconds(start, end);

        queued = actions.CurActionNum();
        allocations = BenchSupport::AllocationCount();
        start = Clock::now();
        m_LogicQueue.HandleActions(c_LogicActionsPerCycle);
        end = Clock::now();
        cost.Allocations += BenchSupport::AllocationCount() - allocations;
        cost.LogicActions = Seconds(start, end);
        cost.LogicActionCommands = actions.CurActionNum() - queued;
        AfterTick();
        return cost;
    }

    // The same tick, untimed, with the main thread's share taken apart
    // (GfxSystem::Tick without its ten-second report) so that its action
    // step runs one action at a time; the graphic actions the main thread
    // posted in the tick (its engine frame and its share): the queue's
    // growth over them plus the actions run.
    std::int64_t CountedMainThreadCommands()
    {
        TickCost unused;
        ClientAsyncActionProcessor& actions = GfxSystem::Instance().GfxInvoker();
        std::int64_t queued = actions.CurActionNum();
        BeforeTick(unused);
        std::int64_t posted = actions.CurActionNum() - queued;
        WorldSystem::Instance().Tick();
        queued = actions.CurActionNum();
        GfxSystem& gfx = GfxSystem::Instance();
        gfx.HandleSync();
        gfx.HandleInput();
        gfx.HandleLoadingProgress();
        ResourceManager::Instance().Tick();
        std::int64_t ran = 0;
        for (; ran < GfxSystem::c_MaxActionsPerTick && actions.CurActionNum() > 0; ++ran)
            actions.HandleActions(1);
        GfxSkillSystem::Instance().Tick();
        GfxImpactSystem::Instance().Tick();
        posted += actions.CurActionNum() - queued + ran;
        m_LogicQueue.HandleActions(c_LogicActionsPerCycle);
        AfterTick();
        return posted;
    }

    std::size_t MechaCount() { return std::size_t(WorldSystem::Instance().MechaManager().Mechas().Count()); }
    int NpcCount() { return WorldSystem::Instance().NpcManager().Npcs().Count(); }
    int RunningSkills() const { return GfxSkillSystem::Instance().RunningSkillCount(); }
    // Hit points the last tick took from the mechas and NPCs (refilled after it).
    std::int64_t LastDamage() const { return m_LastDamage; }
    // Mechas and NPCs whose AI holds a target now.
    int WithTarget()
    {
        int count = 0;
        WorldSystem& world = WorldSystem::Instance();
        world.MechaManager().Mechas().VisitValues(
            [&](std::unique_ptr<MechaInfo>& mecha) { count += mecha && mecha->GetAiStateInfo().Target() > 0; });
        world.NpcManager().Npcs().VisitValues(
            [&](std::unique_ptr<NpcInfo>& npc) { count += npc && npc->GetAiStateInfo().Target() > 0; });
        return count;
    }
    bool Ended() const { return AiClientRoomManager::Instance().IsEnded() || OfflineBattle::Instance().IsFinished(); }

    // Stops the logic thread and the engine as the application's quit does.
    void Shutdown()
    {
        if (m_Launched) {
            TimeUtility::FreezeLocalMilliseconds(-1);
            Engine::Shutdown();
            m_Launched = false;
        }
        std::error_code ignored;
        fs::remove_all(m_Scratch, ignored);
    }

private:
    static constexpr std::int32_t c_LogicActionsPerCycle = 100;

    Battle()
        : m_Scratch(fs::temp_directory_path() / ("battle-tick-bench-" + std::to_string(::getpid())))
    { }

    bool Fail(std::string error)
    {
        m_Error = std::move(error);
        return false;
    }

    void Advance(std::int64_t ms)
    {
        m_Now += ms;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
    }

    // The launch as the executable runs it with --editor --stage --fixed-dt
    // 16 --seed 1, on the logic thread in stepped mode; then this thread
    // takes the logic thread's place.
    bool Launch()
    {
        fs::remove_all(m_Scratch);
        fs::create_directories(m_Scratch);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
        Engine::Resources::SetRoot(c_Sample + "/Resources");
        Engine::ApplicationPaths paths;
        paths.PersistentDataPath = (m_Scratch / "persistent").string();
        paths.TemporaryCachePath = (m_Scratch / "log").string();
        Engine::Application::SetPaths(paths);
        Native::HostActivity::SetSignInAnswer(std::string("local-player"), 0.5f);
        GameLogic::SetStartPaths({c_Sample, paths.TemporaryCachePath, false, {}});
        CompositionRoot::Wire();
        std::ifstream roleFile(c_Sample + "/Client/OfflineRole.json", std::ios::binary);
        const std::string role{std::istreambuf_iterator<char>(roleFile), std::istreambuf_iterator<char>()};
        std::string error;
        if (!m_Lobby.Load(role, error))
            return Fail("no offline role: " + error);
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        GameLogicThread& thread = GameControler::LogicThread();
        thread.SetStepped(true);
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        Helper::Random::Seed(c_Seed);
        thread.QueueAction(MyAction<>([] { Helper::Random::Seed(c_Seed); }));
        m_Launched = true;
        GameLogic& root = GameLogic::CreateRoot();
        for (int frame = 0; !(root.IsInit() && GameControler::IsLogicRunning()); ++frame) {
            if (frame >= c_MaxSetupFrames || LaunchMng::IsFailed() || GameLogic::StartLogicFailed())
                return Fail("the launch did not complete");
            Engine::RunFrame(float(c_SetupFrameMs) / 1000.0f);
            m_Now = std::int64_t(Engine::Time::GameTimeAsDouble() * 1000.0);
            TimeUtility::FreezeLocalMilliseconds(m_Now);
            thread.Step();
        }
        // From here on the bridge posts the logic's actions to this thread's
        // queue; what the logic thread still holds runs first, and then it
        // stays parked until the quit.
        GfxSystem::SetLogicInvoker(&m_LogicQueue);
        for (int cycle = 0; thread.CurActionNum() > 0; ++cycle) {
            if (cycle >= c_MaxSetupFrames)
                return Fail("the logic thread's queue does not empty");
            thread.Step();
        }
        // The host runs the root's frame work itself, so that it can time it.
        root.SetEnabled(false);
        return true;
    }

    // The main thread's frame and a logic-thread cycle, as the executable
    // steps them, on this thread.
    void SetupFrame()
    {
        Engine::RunFrame(float(c_SetupFrameMs) / 1000.0f);
        GameControler::TickGame();
        Advance(c_SetupFrameMs);
        GameControler::LogicThread().RunTick();
        m_LogicQueue.HandleActions(c_LogicActionsPerCycle);
        OfflineBattle::Instance().Tick();
    }

    // Every entry draws the same robots and makes the same choices.
    bool Enter()
    {
        m_AiOn = true;
        m_AiWasOn.clear();
        // A world tick now puts the entry's frames at the same phase of the 40 ms cadence.
        Tick();
        Helper::Random::Seed(c_Seed);
        OfflineBattle::Instance().Start(c_Stage);
        WorldSystem& world = WorldSystem::Instance();
        for (int frame = 0;; ++frame) {
            if (frame >= c_MaxSetupFrames)
                return Fail(std::to_string(MechaCount()) + " mechas after the entry's frames; no fight");
            if (Ended())
                return Fail("the battle ended before it was measured: " +
                            OfflineBattle::Format(OfflineBattle::Instance().GetSummary()));
            SetupFrame();
            // With real damage the lead-in could decide the battle before it is measured.
            AfterTick();
            SceneResource* scene = world.GetCurScene();
            const AiClientRoomManager& room = AiClientRoomManager::Instance();
            if (scene == nullptr || scene->ResId() != c_Stage || !scene->IsSuccessEnter() ||
                room.StartTimestamp() <= 0 || MechaCount() != c_Mechas || !world.IsPlayAutoFight())
                continue;
            if (TimeUtility::GetServerMilliseconds() >= room.StartTimestamp() + c_FightAfterMs)
                return true;
        }
    }

    // 256 grunts on a 16 x 16 grid over the 60 x 60 ground around (30, 30),
    // born and with their AI on, as the room's NPC entry leaves them.
    bool AddNpcs()
    {
        WorldSystem& world = WorldSystem::Instance();
        constexpr int c_Side = 16;
        constexpr float c_Spacing = 56.0f / float(c_Side - 1);
        for (int i = 0; i < c_Npcs; ++i) {
            const float x = 2.0f + c_Spacing * float(i % c_Side);
            const int row = i / c_Side;
            const float z = 2.0f + c_Spacing * float(row);
            const std::int32_t id = world.CreateNpcEntityWithPos(c_GruntUnit, x, 0.0f, z, float(i) * 0.7f);
            NpcInfo* npc = world.NpcManager().GetNpcInfo(id);
            if (npc == nullptr)
                return Fail("the training ground's unit " + std::to_string(c_GruntUnit) + " made no NPC");
            npc->SetIsBorning(false);
            npc->SetStateFlag(OT_RemoveBit, CST_Invincible);
            npc->SetAIEnable(true);
        }
        return true;
    }

    bool WarmUp()
    {
        for (int i = 0; i < c_WarmTicks; ++i)
            Tick();
        if (Ended())
            return Fail("the battle ended in its warm-up");
        return true;
    }

    // Untimed: the clock, the engine frame of the other components and the
    // rest of a logic-thread cycle.
    void BeforeTick(TickCost& cost)
    {
        Advance(c_TickMs);
        const auto start = Clock::now();
        Engine::RunFrame(float(c_TickMs) / 1000.0f);
        cost.Engine = Seconds(start, Clock::now());
        TimeUtility::SampleClientTick();
        NetworkSystem::Instance().Tick();
        Environment::Instance().LobbyClient->Tick();
        PlayerControl::Instance().Tick();
    }

    // Untimed: what keeps the battle going for as long as it is measured.
    // Nobody dies and no camp's power runs out, so the room never decides.
    void AfterTick()
    {
        WorldSystem& world = WorldSystem::Instance();
        m_LastDamage = 0;
        auto refill = [this](CharacterInfo& character) {
            const int max = character.GetActualProperty().HpMax();
            if (character.Hp() > 0 && character.Hp() < max) {
                m_LastDamage += max - character.Hp();
                character.SetHp(OT_Absolute, max);
            }
        };
        world.MechaManager().Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
            if (mecha)
                refill(*mecha);
        });
        world.NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            if (npc)
                refill(*npc);
        });
        if (SceneLogicInfo* logic = world.SceneLogicInfoManager().GetSceneLogicInfoByLogicId(c_PowerTowerLogic))
            if (PowerTowerLogicInfo* towers = logic->LogicDatas().GetData<PowerTowerLogicInfo>())
                towers->m_BluePower = towers->m_RedPower = towers->m_MaxPower;
    }

    fs::path m_Scratch;
    std::string m_Error;
    bool m_Launched = false;
    std::int64_t m_Now = 0;
    OfflineLobbyClient m_Lobby;
    ClientAsyncActionProcessor m_LogicQueue;
    bool m_AiOn = true;
    std::unordered_set<std::int32_t> m_AiWasOn;
    std::int64_t m_LastDamage = 0;
};

// One side: a fresh battle, its AI as asked, the timed ticks and a
// counting pass; the counters per tick.
void RunSide(benchmark::State& state, bool ai)
{
    Battle& battle = Battle::Get();
    if (!battle.Fresh()) {
        state.SkipWithError(battle.Error().c_str());
        return;
    }
    battle.SetAi(ai);
    const std::int64_t worldTicksBefore = WorldSystem::Instance().TickCount();
    TickCost sum;
    double skills = 0;
    double damage = 0;
    for (auto _ : state) {
        const TickCost cost = battle.Tick();
        state.SetIterationTime(cost.Timed());
        sum.World += cost.World;
        sum.Main += cost.Main;
        sum.LogicActions += cost.LogicActions;
        sum.Engine += cost.Engine;
        sum.Allocations += cost.Allocations;
        sum.WorldCommands += cost.WorldCommands;
        sum.LogicActionCommands += cost.LogicActionCommands;
        skills += battle.RunningSkills();
        damage += double(battle.LastDamage());
    }
    const double ticks = double(state.iterations());
    if (battle.Ended()) {
        state.SkipWithError("the battle ended while it was measured");
        return;
    }
    if (WorldSystem::Instance().TickCount() - worldTicksBefore != state.iterations()) {
        state.SkipWithError("the world did not tick once per 40 ms step");
        return;
    }
    std::int64_t mainThreadCommands = 0;
    for (int i = 0; i < c_CountedTicks; ++i)
        mainThreadCommands += battle.CountedMainThreadCommands();
    const double mainThreadPerTick = double(mainThreadCommands) / c_CountedTicks;
    state.counters["world_us"] = sum.World * 1e6 / ticks;
    state.counters["main_us"] = sum.Main * 1e6 / ticks;
    state.counters["logic_actions_us"] = sum.LogicActions * 1e6 / ticks;
    state.counters["engine_frame_us_untimed"] = sum.Engine * 1e6 / ticks;
    state.counters["allocs_per_tick"] = double(sum.Allocations) / ticks;
    state.counters["commands_per_tick"] =
        double(sum.WorldCommands + sum.LogicActionCommands) / ticks + mainThreadPerTick;
    state.counters["commands_world"] = double(sum.WorldCommands) / ticks;
    state.counters["commands_logic_actions"] = double(sum.LogicActionCommands) / ticks;
    state.counters["commands_main_thread"] = mainThreadPerTick;
    state.counters["running_gfx_skills"] = skills / ticks;
    state.counters["damage_per_tick"] = damage / ticks;
    state.counters["mechas"] = double(battle.MechaCount());
    state.counters["npcs"] = double(battle.NpcCount());
    state.counters["with_target"] = double(battle.WithTarget());
}

// The full tick over the tick without AI, in turns on one fresh battle.
double TimedRatio(Battle& battle)
{
    auto batch = [&battle](bool ai) {
        battle.SetAi(ai);
        for (int i = 0; i < c_SwitchTicks; ++i)
            battle.Tick();
        double seconds = 0;
        for (int i = 0; i < c_TurnTicks; ++i)
            seconds += battle.Tick().Timed();
        return seconds / c_TurnTicks;
    };
    return TimeRatio::MedianOfBatches([&] { return batch(true); }, [&] { return batch(false); }, c_Turns);
}

void BM_BattleTick(benchmark::State& state)
{
    RunSide(state, true);
    Battle& battle = Battle::Get();
    if (!battle.Error().empty() || battle.Ended())
        return;
    if (!battle.Fresh()) {
        state.SkipWithError(battle.Error().c_str());
        return;
    }
    state.counters["vs_no_ai"] = TimedRatio(battle);
}
BENCHMARK(BM_BattleTick)->Iterations(c_MeasuredTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BattleTickNoAi(benchmark::State& state) { RunSide(state, false); }
BENCHMARK(BM_BattleTickNoAi)->Iterations(c_MeasuredTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Battle::Get().Shutdown();
    benchmark::Shutdown();
    return 0;
}
