// One frame of an offline battle on the sample training ground (stage 3001,
// as `client --stage 3001 --fixed-dt 16 --seed 1` plays it): the player's
// mecha and the 11 AI mechas of the client-simulated room, and a number of
// Scrap Grunts with their action-driven AI on a grid over the 60 by 60
// ground (the benchmark's argument: 64, 256, 1,024, 4,096).  A frame is what
// the executable runs every 16 ms of game time: the engine frame, the main
// thread's share as the root object runs it (GameControler::TickGame: the
// bridge's sync and queued graphic actions, the graphic skill and impact
// ticks), then a logic-thread cycle (its tick, with the world tick on the
// frames where 40 ms have passed, the logic actions the main thread posted,
// at most 100, and the offline battle's own step).  The whole frame is timed.
//
// The client is launched in process as the executable launches it (the
// packaged application the build makes, the sample data root, the
// composition root's wiring, the offline lobby role), so the stage's stories
// load as they do in the client; once the launch is done this thread plays
// the logic thread too.  Each row enters the battle afresh (one seed and one
// phase of the 40 ms cadence: the same robots at the same places), adds its
// NPCs and warms up, outside the timed part; so is what keeps the battle
// from ending (hit points and tower powers refilled after each frame).  The
// refill can only bring back what a frame left standing: at 4,096 grunts a
// frame can take more than a mecha's 420 hit points (hundreds of grunts hold
// it as their target), and the room then counts it dead and takes it out.
// So the set-up gives the 12 mechas a hit-point maximum that no frame can
// empty (a room's hit-point coefficient, as the room's own messages set
// one); the hits, their damage and the AI's choices are those of the battle,
// and peak_mecha_damage shows the most one frame took from one mecha.
//
// Counters per frame: the stretches of the frame, its heap allocations, the
// world ticks, the running graphic skills, the characters whose AI holds a
// target and the hit points lost.  The reference row is the same frame with
// every mecha's and NPC's AI switched off, so that no skill starts;
// vs_no_ai: the full frame over the reference, in turns on one more fresh
// battle (TimeRatio::MedianOfBatches).  Beside it the limit: floor_us, the
// NPCs' moves and view-range queries with nothing else (Floor), and
// vs_floor, the full frame over it in turns on the same battle.
//
// --battle_smoke (taken off the command line before the benchmark library
// reads it): a short warm-up and no ratio, for the smoke run in the tests;
// the program exits non-zero when a battle could not be measured, or when
// the battle measured was not the one meant: a row fails unless its 12
// mechas and all the grunts it added are still in the battle at its end.
// --battle_frames_only: each row's warm-up and frames, without the ratios'
// further battles (for a profile, or to compare two builds quickly).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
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
#include "GameObjects/Characters/UserAttrCalculator.h"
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
#include "SpatialSystem/PointKdTree.h"
#include "app/CompositionRoot.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/BenchMain.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/GameLogic.h"
#include "frontend/LaunchMng.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t c_Stage = 3001;
constexpr std::size_t c_Mechas = 12;
// The training ground's unit of a Scrap Grunt (NPC 1001) with the action-driven AI.
constexpr std::int32_t c_GruntUnit = 4;
constexpr std::int32_t c_PowerTowerLogic = 20001;
// The client's frame, and the world's tick cadence within it.
constexpr std::int64_t c_FrameMs = 16;
constexpr std::int64_t c_WorldTickMs = 40;
constexpr unsigned c_Seed = 1;
// The room counts down 10 s; the mechas have left their bases a few seconds later.
constexpr std::int64_t c_FightAfterMs = 15000;
// The launch, and the entry up to the fight, each get at most this many frames.
constexpr int c_MaxSetupFrames = 5000;
// The logic actions a logic-thread cycle runs.
constexpr std::int32_t c_LogicActionsPerCycle = 100;
// The ground the NPCs stand on, and their margin to its edge.
constexpr float c_Ground = 60.0f;
constexpr float c_Margin = 2.0f;
// The turns of the ratio: after a switch of the AI a side first runs
// c_SwitchFrames untimed frames (skills end or start), then c_TurnFrames timed.
constexpr int c_Turns = 7;
constexpr int c_SwitchFrames = 60;
constexpr int c_TurnFrames = 250;
const std::string c_Sample = CLIENT_SOURCE_DIR "/data/sample";
const std::string c_Package = CLIENT_PACKAGED_APP_DIR;

// Set by --battle_smoke.
bool g_Smoke = false;
// Set by --battle_frames_only: the rows' frames as measured, without the
// ratios' further battles (a run to profile or compare builds with).
bool g_FramesOnly = false;
// A row that could not measure its battle.
bool g_Failed = false;

// The hit-point coefficient of the mechas while they are measured: a frame
// takes at most a few thousand hit points from one mecha, its maximum is
// then 420,000.
constexpr float c_MechaHpCoefficient = 1000.0f;
// Frames with the AI on after the NPCs are added, before anything is measured.
int WarmFrames() { return g_Smoke ? 10 : 250; }

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void Skip(benchmark::State& state, const std::string& error)
{
    g_Failed = true;
    state.SkipWithError(error.c_str());
}

// What one frame cost, in its stretches.
struct FrameCost {
    double Engine = 0;        // Engine::RunFrame
    double Main = 0;          // GameControler::TickGame
    double LogicTick = 0;     // the logic thread's tick (the world tick in it)
    double LogicActions = 0;  // the logic actions the main thread posted
    double Battle = 0;        // OfflineBattle::Tick
    std::uint64_t Allocations = 0;
    double Total() const { return Engine + Main + LogicTick + LogicActions + Battle; }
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
    bool Fresh(int npcs)
    {
        if (!m_Error.empty())
            return false;
        // The first entry comes from the launch's empty world and draws
        // otherwise than an entry from the battle: it is only a lead-in.
        if (!m_Launched && !(Launch() && Enter()))
            return false;
        return Enter() && Reinforce() && AddNpcs(npcs) && WarmUp();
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
                if (mecha && mecha->Behaviour().GetAIEnable()) {
                    m_AiWasOn.insert(mecha->GetId());
                    mecha->Behaviour().SetAIEnable(false);
                }
            });
            world.NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
                if (npc && npc->Behaviour().GetAIEnable()) {
                    m_AiWasOn.insert(npc->GetId());
                    npc->Behaviour().SetAIEnable(false);
                }
            });
            return;
        }
        for (std::int32_t id : m_AiWasOn)
            if (CharacterInfo* character = world.Characters().GetCharacterById(id))
                character->Behaviour().SetAIEnable(true);
        m_AiWasOn.clear();
    }

    // One frame as the executable runs it with a fixed 16 ms delta: the
    // engine frame, the root object's frame work, then a logic-thread cycle
    // on the clock that follows game time.  Then, untimed, the refill.
    FrameCost Frame()
    {
        FrameCost cost;
        const std::uint64_t allocations = BenchSupport::AllocationCount();
        const auto start = Clock::now();
        Engine::RunFrame(float(c_FrameMs) / 1000.0f);
        const auto engine = Clock::now();
        GameControler::TickGame();
        const auto main = Clock::now();
        Advance(c_FrameMs);
        GameControler::LogicThread().RunTick();
        const auto logicTick = Clock::now();
        m_LogicQueue.HandleActions(c_LogicActionsPerCycle);
        const auto logicActions = Clock::now();
        OfflineBattle::Instance().Tick();
        const auto end = Clock::now();
        cost.Allocations = BenchSupport::AllocationCount() - allocations;
        cost.Engine = Seconds(start, engine);
        cost.Main = Seconds(engine, main);
        cost.LogicTick = Seconds(main, logicTick);
        cost.LogicActions = Seconds(logicTick, logicActions);
        cost.Battle = Seconds(logicActions, end);
        Refill();
        return cost;
    }

    std::size_t MechaCount() { return std::size_t(WorldSystem::Instance().MechaManager().Mechas().Count()); }
    int NpcCount() { return WorldSystem::Instance().NpcManager().Npcs().Count(); }
    // The grunts this battle added that are still in it, alive.
    int GruntsLeft()
    {
        int left = 0;
        for (std::int32_t id : m_Grunts)
            if (NpcInfo* npc = WorldSystem::Instance().NpcManager().GetNpcInfo(id))
                left += !npc->Vitals().IsDead();
        return left;
    }
    int RunningSkills() const { return GfxSkillSystem::Instance().RunningSkillCount(); }
    // Hit points the last frame took from the mechas and NPCs (refilled after it).
    std::int64_t LastDamage() const { return m_LastDamage; }
    // The most hit points the last frame took from one mecha.
    int LastPeakMechaDamage() const { return m_LastPeakMechaDamage; }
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
    std::string EndReason() const
    {
        if (OfflineBattle::Instance().IsFinished())
            return OfflineBattle::Format(OfflineBattle::Instance().GetSummary());
        return AiClientRoomManager::Instance().IsEnded() ? "the room decided the battle" : "";
    }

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

    // The launch as the executable runs it with --stage --fixed-dt 16
    // --seed 1 (the packaged application), on the logic thread in stepped
    // mode; then this thread takes the logic thread's place.
    bool Launch()
    {
        std::error_code code;
        if (!fs::is_directory(c_Package + "/assets/data", code))
            return Fail("no packaged application at " + c_Package + " (build the packaged_app target)");
        fs::remove_all(m_Scratch);
        fs::create_directories(m_Scratch);
        Engine::ApplicationPaths paths;
        paths.PersistentDataPath = (m_Scratch / "persistent").string();
        paths.TemporaryCachePath = (m_Scratch / "log").string();
        paths.DataPath = c_Package;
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
            Engine::RunFrame(float(c_FrameMs) / 1000.0f);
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

    // Every entry draws the same robots and makes the same choices.
    bool Enter()
    {
        SetAi(true);
        m_AiWasOn.clear();
        // From a battle the entry starts on a world tick, at the same phase
        // of the 40 ms cadence (the launch's empty world does not tick).
        WorldSystem& world = WorldSystem::Instance();
        const std::int64_t ticks = world.TickCount();
        for (int frame = 0; frame < 4 && world.Scenes().GetCurScene() != nullptr && world.TickCount() == ticks; ++frame)
            Frame();
        Helper::Random::Seed(c_Seed);
        OfflineBattle::Instance().Start(c_Stage);
        for (int frame = 0;; ++frame) {
            if (frame >= c_MaxSetupFrames)
                return Fail(std::to_string(MechaCount()) + " mechas after the entry's frames; no fight");
            if (Ended())
                return Fail("the battle ended before it was measured: " + EndReason());
            Frame();
            SceneResource* scene = world.Scenes().GetCurScene();
            const AiClientRoomManager& room = AiClientRoomManager::Instance();
            if (scene == nullptr || scene->ResId() != c_Stage || !scene->IsSuccessEnter() ||
                room.StartTimestamp() <= 0 || MechaCount() != c_Mechas || !world.Services().IsPlayAutoFight())
                continue;
            if (TimeUtility::GetServerMilliseconds() >= room.StartTimestamp() + c_FightAfterMs)
                return true;
        }
    }

    // The mechas' hit-point maximum raised so that no frame empties it (the
    // refill tops it up after each frame), full hit points to start with.
    bool Reinforce()
    {
        bool all = true;
        WorldSystem::Instance().MechaManager().Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
            if (!mecha)
                return;
            mecha->Attributes().SetHpMaxCoefficient(c_MechaHpCoefficient);
            UserAttrCalculator::Calc(*mecha);
            const int max = mecha->Attributes().GetActualProperty().HpMax();
            all = all && max > 0;
            mecha->Vitals().SetHp(OT_Absolute, max);
        });
        return all ? true : Fail("a mecha of the battle has no hit-point maximum");
    }

    // The grunts on a square grid over the ground, born and with their AI
    // on, as the room's NPC entry leaves them.
    bool AddNpcs(int npcs)
    {
        WorldSystem& world = WorldSystem::Instance();
        int side = 1;
        while (side * side < npcs)
            ++side;
        const float spacing = side > 1 ? (c_Ground - 2.0f * c_Margin) / float(side - 1) : 0.0f;
        m_Grunts.clear();
        for (int i = 0; i < npcs; ++i) {
            const float x = c_Margin + spacing * float(i % side);
            const int row = i / side;
            const float z = c_Margin + spacing * float(row);
            const std::int32_t id = world.Characters().CreateNpcEntityWithPos(c_GruntUnit, x, 0.0f, z, float(i) * 0.7f);
            NpcInfo* npc = world.NpcManager().GetNpcInfo(id);
            if (npc == nullptr)
                return Fail("the training ground's unit " + std::to_string(c_GruntUnit) + " made no NPC");
            m_Grunts.push_back(id);
            npc->SetIsBorning(false);
            npc->StateFlags().SetStateFlag(OT_RemoveBit, CST_Invincible);
            npc->Behaviour().SetAIEnable(true);
        }
        return true;
    }

    bool WarmUp()
    {
        for (int i = 0; i < WarmFrames(); ++i)
            Frame();
        if (Ended())
            return Fail("the battle ended in its warm-up: " + EndReason());
        return true;
    }

    // What keeps the battle going for as long as it is measured: nobody
    // dies and no camp's power runs out, so the room never decides.
    void Refill()
    {
        WorldSystem& world = WorldSystem::Instance();
        m_LastDamage = 0;
        m_LastPeakMechaDamage = 0;
        auto refill = [this](CharacterInfo& character) {
            const int max = character.Attributes().GetActualProperty().HpMax();
            if (character.Vitals().Hp() > 0 && character.Vitals().Hp() < max) {
                const int lost = max - character.Vitals().Hp();
                m_LastDamage += lost;
                character.Vitals().SetHp(OT_Absolute, max);
                return lost;
            }
            return 0;
        };
        world.MechaManager().Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
            if (mecha)
                m_LastPeakMechaDamage = std::max(m_LastPeakMechaDamage, refill(*mecha));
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
    int m_LastPeakMechaDamage = 0;
    std::vector<std::int32_t> m_Grunts;
};

// One side: a fresh battle with the row's NPCs, its AI as asked, the timed
// frames; the counters per frame.  False when it could not measure.
bool RunSide(benchmark::State& state, bool ai)
{
    Battle& battle = Battle::Get();
    const int npcs = int(state.range(0));
    if (!battle.Fresh(npcs)) {
        Skip(state, battle.Error());
        return false;
    }
    battle.SetAi(ai);
    const std::int64_t worldTicksBefore = WorldSystem::Instance().TickCount();
    FrameCost sum;
    double skills = 0;
    double damage = 0;
    int peakMechaDamage = 0;
    for (auto _ : state) {
        const FrameCost cost = battle.Frame();
        state.SetIterationTime(cost.Total());
        sum.Engine += cost.Engine;
        sum.Main += cost.Main;
        sum.LogicTick += cost.LogicTick;
        sum.LogicActions += cost.LogicActions;
        sum.Battle += cost.Battle;
        sum.Allocations += cost.Allocations;
        skills += battle.RunningSkills();
        damage += double(battle.LastDamage());
        peakMechaDamage = std::max(peakMechaDamage, battle.LastPeakMechaDamage());
    }
    const double frames = double(state.iterations());
    if (battle.Ended()) {
        Skip(state, "the battle ended while it was measured: " + battle.EndReason());
        return false;
    }
    // The world ticks on the first frame at least 40 ms after its last tick:
    // every third frame of 16 ms.
    const std::int64_t worldTicks = WorldSystem::Instance().TickCount() - worldTicksBefore;
    const std::int64_t framesPerTick = (c_WorldTickMs + c_FrameMs - 1) / c_FrameMs;
    const std::int64_t expected = state.iterations() / framesPerTick;
    if (worldTicks < expected - 1 || worldTicks > expected + 1) {
        Skip(state, "the world ticked " + std::to_string(worldTicks) + " times in " +
                        std::to_string(state.iterations()) + " frames of 16 ms, not once per 40 ms");
        return false;
    }
    // The battle measured is the one meant: every mecha and every grunt added still in it.
    if (battle.MechaCount() != c_Mechas) {
        Skip(state,
             std::to_string(battle.MechaCount()) + " mechas in the battle at its end, not " + std::to_string(c_Mechas));
        return false;
    }
    if (battle.GruntsLeft() != npcs) {
        Skip(state, std::to_string(battle.GruntsLeft()) + " of the " + std::to_string(npcs) +
                        " grunts added still in the battle at its end");
        return false;
    }
    state.counters["engine_us"] = sum.Engine * 1e6 / frames;
    state.counters["main_us"] = sum.Main * 1e6 / frames;
    state.counters["logic_tick_us"] = sum.LogicTick * 1e6 / frames;
    state.counters["logic_actions_us"] = sum.LogicActions * 1e6 / frames;
    state.counters["battle_us"] = sum.Battle * 1e6 / frames;
    state.counters["allocs_per_frame"] = double(sum.Allocations) / frames;
    state.counters["world_ticks_per_frame"] = double(worldTicks) / frames;
    state.counters["running_gfx_skills"] = skills / frames;
    state.counters["damage_per_frame"] = damage / frames;
    state.counters["peak_mecha_damage"] = double(peakMechaDamage);
    state.counters["mechas"] = double(battle.MechaCount());
    state.counters["npcs"] = double(battle.NpcCount());
    state.counters["with_target"] = double(battle.WithTarget());
    return true;
}

// The limit beside the frame: the simplest code that does the NPCs' share
// of the same work, with no engine objects, views or scripts.  The NPCs of
// the battle (their places and view ranges as the row left them) and the
// mechas, as plain points: on each world tick (every third frame) a kd tree
// over all of them is rebuilt, every NPC that held no target searches its
// view range through it for the nearest mecha, and every NPC takes a step
// toward a mecha.
class Floor {
public:
    void Take()
    {
        WorldSystem& world = WorldSystem::Instance();
        m_Homes.clear();
        m_Ranges.clear();
        m_Seeks.clear();
        world.NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            if (!npc)
                return;
            V p = npc->GetMovementStateInfo().GetPosition3D();
            p.Y = 0.0f;
            m_Homes.push_back(p);
            m_Ranges.push_back(npc->Behaviour().ViewRange());
            m_Seeks.push_back(npc->GetAiStateInfo().Target() <= 0);
        });
        m_Mechas.clear();
        world.MechaManager().Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
            if (!mecha)
                return;
            V p = mecha->GetMovementStateInfo().GetPosition3D();
            p.Y = 1.0f;  // what tells a mecha from an NPC in the tree
            m_Mechas.push_back(p);
        });
        m_Npcs = m_Homes;
        m_Frame = 0;
        m_Ticks = 0;
    }

    // One frame of 16 ms; the seconds it took.
    double Frame()
    {
        const auto start = Clock::now();
        const std::int64_t framesPerTick = (c_WorldTickMs + c_FrameMs - 1) / c_FrameMs;
        if (m_Frame++ % framesPerTick == 0)
            Tick();
        return Seconds(start, Clock::now());
    }

private:
    using V = ScriptRuntime::Vector3;

    // Every other tick an NPC steps from its place toward the nearest mecha
    // in view, and on the next it is back, so that the load holds still.
    void Tick()
    {
        m_All.assign(m_Npcs.begin(), m_Npcs.end());
        m_All.insert(m_All.end(), m_Mechas.begin(), m_Mechas.end());
        m_Tree.Build(m_All);
        const bool out = m_Ticks++ % 2 == 0;
        const float step = 5.0f * float(c_WorldTickMs) / 1000.0f;
        for (std::size_t i = 0; i < m_Npcs.size(); ++i) {
            const V& home = m_Homes[i];
            float best = -1.0f;
            V goal = m_Mechas.empty() ? home : m_Mechas[i % m_Mechas.size()];
            if (m_Seeks[i])
                m_Tree.QueryWith(m_Npcs[i], m_Ranges[i], [&](float distSq, const V& q) {
                    if (q.Y > 0.5f && (best < 0.0f || distSq < best)) {
                        best = distSq;
                        goal = q;
                    }
                });
            const float dx = goal.X - home.X;
            const float dz = goal.Z - home.Z;
            const float len = std::sqrt(dx * dx + dz * dz);
            m_Npcs[i] = out && len > step ? V(home.X + dx / len * step, 0.0f, home.Z + dz / len * step) : home;
        }
    }

    std::vector<V> m_Homes;
    std::vector<V> m_Npcs;
    std::vector<float> m_Ranges;
    // The NPCs that had no target, and search their view range as the AI
    // does; the others walk toward a mecha.
    std::vector<bool> m_Seeks;
    std::vector<V> m_Mechas;
    std::vector<V> m_All;
    PointKdTree m_Tree;
    std::int64_t m_Frame = 0;
    std::int64_t m_Ticks = 0;
};

// The full frame over the frame without AI, in turns on one fresh battle.
double TimedRatio(Battle& battle)
{
    auto batch = [&battle](bool ai) {
        battle.SetAi(ai);
        for (int i = 0; i < c_SwitchFrames; ++i)
            battle.Frame();
        double seconds = 0;
        for (int i = 0; i < c_TurnFrames; ++i)
            seconds += battle.Frame().Total();
        return seconds / c_TurnFrames;
    };
    return TimeRatio::MedianOfBatches([&] { return batch(true); }, [&] { return batch(false); }, c_Turns);
}

void BM_BattleFrame(benchmark::State& state)
{
    if (!RunSide(state, true) || g_Smoke || g_FramesOnly)
        return;
    Battle& battle = Battle::Get();
    if (!battle.Fresh(int(state.range(0)))) {
        Skip(state, battle.Error());
        return;
    }
    state.counters["vs_no_ai"] = TimedRatio(battle);
    if (battle.Ended()) {
        Skip(state, "the battle ended while the ratio was measured: " + battle.EndReason());
        return;
    }
    // The limit, in turns with the full frame on the same battle.
    battle.SetAi(true);
    Floor floor;
    floor.Take();
    auto floorBatch = [&floor] {
        double seconds = 0;
        for (int i = 0; i < c_TurnFrames; ++i)
            seconds += floor.Frame();
        return seconds / c_TurnFrames;
    };
    auto battleBatch = [&battle] {
        double seconds = 0;
        for (int i = 0; i < c_TurnFrames; ++i)
            seconds += battle.Frame().Total();
        return seconds / c_TurnFrames;
    };
    state.counters["floor_us"] = floorBatch() * 1e6;
    state.counters["vs_floor"] = TimeRatio::MedianOfBatches(battleBatch, floorBatch, c_Turns);
    if (battle.Ended())
        Skip(state, "the battle ended while the ratio was measured: " + battle.EndReason());
    else if (battle.MechaCount() != c_Mechas || battle.GruntsLeft() != int(state.range(0)))
        Skip(state, "the ratios' battle lost a mecha or a grunt: " + std::to_string(battle.MechaCount()) + " mechas, " +
                        std::to_string(battle.GruntsLeft()) + " grunts");
}
void BM_BattleFrameNoAi(benchmark::State& state) { RunSide(state, false); }

// The rows; each runs a fixed number of frames on its own fresh battle.
void Register()
{
    const int frames = g_Smoke ? 20 : 1000;
    auto row = [frames](const char* name, void (*run)(benchmark::State&), std::int64_t npcs) {
        benchmark::RegisterBenchmark(name, run)->Arg(npcs)->ArgName("npcs")->Iterations(frames)->UseManualTime()->Unit(
            benchmark::kMicrosecond);
    };
    for (std::int64_t npcs : {64, 256, 1024, 4096})
        row("BM_BattleFrame", BM_BattleFrame, npcs);
    row("BM_BattleFrameNoAi", BM_BattleFrameNoAi, 256);
}

}  // namespace

int main(int argc, char** argv)
{
    // Our own flag goes before the library sees the command line.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--battle_smoke")
            g_Smoke = true;
        else if (std::string_view(argv[i]) == "--battle_frames_only")
            g_FramesOnly = true;
        else
            argv[kept++] = argv[i];
        // A brief run of every program runs the battle's short rows.
        if (std::string_view(argv[i]) == "--bench_brief")
            g_Smoke = true;
    }
    argc = kept;
    Register();
    const int status = BenchSupport::RunBenchmarks(argc, argv);
    Battle::Get().Shutdown();
    return status != 0 || g_Failed ? 1 : 0;
}
