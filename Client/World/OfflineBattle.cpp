/*
 * Drives one battle of the simulated room from scene change to summary. Start resets the state and
 * asks for the scene; Tick then waits until the scene is entered, fields a robot if the player
 * does not choose, starts the first story and feeds the activity and story traces until the room
 * has decided. Finish gathers the results from the room's users and both traces and publishes
 * them. The request and guide handlers count on the side, and what they count shares m_SummaryLock
 * with the summary, so both can be read while the battle goes on.
 */
#include "Client/World/OfflineBattle.h"

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/Environment.h"

namespace {
// A new robot is asked for at most this often while the player has none.
constexpr std::int64_t c_ChooseIntervalMs = 1000;
// Time between two dumps of all fighting units to the log.
constexpr std::int64_t c_TraceIntervalMs = 5000;
}

OfflineBattle& OfflineBattle::Instance()
{
    static OfflineBattle s_Instance;
    return s_Instance;
}

void OfflineBattle::Start(std::int32_t sceneId, bool playerControlled)
{
    // A battle after another one starts from nothing.
    m_PlayerControlled = playerControlled;
    // Negative means that the player has not been fielded yet; Tick, and Finish for the duration,
    // test for it.
    m_EnterTime = -1;
    // Far enough in the past that the first robot choice, like the first trace below, is not held
    // back by its interval, even with a server clock near zero.
    m_LastChooseTime = -100000;
    m_LastTraceTime = -100000;
    m_LastSeenTick = 0;
    m_TickSumUs = 0;
    m_Ticks = 0;
    m_WorstUs = 0;
    {
        std::lock_guard lock(m_SummaryLock);
        m_Summary = Summary{};
        m_EquipmentRequests.clear();
    }
    m_StoryTrace.Clear();
    m_Activity.Start();
    m_Finished.store(false, std::memory_order_release);
    // Seeded before the scene change, so that numbers drawn while the scene is being entered
    // already follow the seed.
    if (m_StartSeed)
        Helper::Random::Seed(*m_StartSeed);
    // The id and both flags are set before the scene change, because a refused change calls Finish
    // at once: it puts the id in the summary and clears m_Running, which must not be set again
    // afterwards.
    m_SceneId = sceneId;
    m_Started = true;
    m_Running.store(true, std::memory_order_release);
    LogSystem::Info("offline battle: entering stage {0}", sceneId);
    if (!WorldSystem::Instance().Scenes().ChangeScene(sceneId, true))
        Finish(StringFormat("the stage {0} could not be entered", sceneId));
}

// A chain of gates, each relying on the ones before it: the right scene, a PvE scene, an entered
// world, an undecided room, a living player robot. Only a tick that passes them all observes the
// units, so nothing is looked at while the player has no robot.
void OfflineBattle::Tick()
{
    if (!m_Started || IsFinished())
        return;
    WorldSystem& world = WorldSystem::Instance();
    SceneResource* scene = world.Scenes().GetCurScene();
    // Before the player is fielded another scene only means that the change is still under way, so
    // Tick keeps waiting. Afterwards it ends the battle without a summary, and m_Finished stays
    // false.
    if (scene == nullptr || scene->ResId() != m_SceneId) {
        // Left for another scene (given up, back to the city) after the
        // player was fielded: nothing more to fight or to sum up.
        if (m_EnterTime >= 0 && scene != nullptr && scene->IsSuccessEnter()) {
            LogSystem::Info("offline battle: stage {0} left before its end", m_SceneId);
            m_Started = false;
            m_Running.store(false, std::memory_order_release);
        }
        return;
    }
    if (!scene->IsPve()) {
        Finish(StringFormat("stage {0} is not a PvE stage", m_SceneId));
        return;
    }
    // Until the world has entered the new scene the room, the robots to
    // choose from and the scene logics are still those of the last battle.
    if (scene->IsWaitRoomServerConnect())
        return;
    // Each world tick is measured once, however often this is called: a second call at the same
    // tick count adds nothing. Ticks spent loading the scene are left out of the average and the
    // worst time.
    if (world.TickCount() != m_LastSeenTick && scene->IsSuccessEnter()) {
        m_LastSeenTick = world.TickCount();
        ++m_Ticks;
        m_TickSumUs += world.LastTickUs();
        if (world.LastTickUs() > m_WorstUs)
            m_WorstUs = world.LastTickUs();
    }
    AiClientRoomManager& room = AiClientRoomManager::Instance();
    // Tested before the player's robot, so that a battle decided while the player is dead still
    // finishes.
    if (room.IsEnded()) {
        Finish({});
        return;
    }
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    MechaInfo* player = world.Characters().GetPlayerSelf();
    if (player == nullptr || player->Vitals().IsDead()) {
        // A controlling player picks the next robot; otherwise the choice below is made, at most
        // once per interval, since a chosen robot need not appear by the next tick.
        if (m_PlayerControlled || now - m_LastChooseTime < c_ChooseIntervalMs)
            return;
        // Takes the first robot of the line-up with hp left; a null entry ends the list. With none
        // left the choice time stays as it was, and the list is searched again on the next tick.
        for (std::int32_t i = 0; const MerrowgateMessage::Msg_RC_MechaInfo* entry = world.Mechas().GetSelectMechaInfo(i); ++i) {
            if (entry->hp() != 0) {
                m_LastChooseTime = now;
                world.Mechas().SelectMecha(i);
                break;
            }
        }
        return;
    }
    // Runs once, on the first tick with a living player robot. A stage whose battle could never be
    // decided is failed here instead of running on without end.
    if (m_EnterTime < 0) {
        if (!AiClientRoomManager::SceneHasEndTest()) {
            Finish(StringFormat("stage {0} has no power-tower scene logic (logic {1}), which decides the battles of "
                                "the simulated room",
                                m_SceneId, AiClientRoomManager::c_PowerTowerLogic));
            return;
        }
        // From here on the battle counts as entered: the summary's duration starts now, and
        // leaving the scene ends the battle.
        m_EnterTime = now;
        // A PvE scene starts no story by itself; with no room to start them,
        // the battle starts the stage's first story once the player is fielded.
        m_StoryTrace.Start();
        Environment::Instance().StoryCommands->StartStory(1);
    }
    m_StoryTrace.Observe();
    m_Activity.Observe(world, now, AiClientRoomManager::Instance().BattleStartTimestamp());
    // Checked on every observed tick, so auto fight comes back on if it was switched off in
    // between, for instance with a new robot.
    if (!m_PlayerControlled && !world.Services().IsPlayAutoFight())
        world.Services().OnAutoFight();
    if (now - m_LastTraceTime >= c_TraceIntervalMs)
        TraceMechas(now);
}

// Logs one line for each mecha and each fighting NPC, with times relative to the player's
// fielding, so it is called only once m_EnterTime is set. A skill of 0 in the log means that none
// is current.
void OfflineBattle::TraceMechas(std::int64_t now)
{
    m_LastTraceTime = now;
    WorldSystem& world = WorldSystem::Instance();
    for (const auto* node = world.MechaManager().Mechas().FirstValue(); node; node = node->Next()) {
        MechaInfo* mecha = node->Value().get();
        if (mecha == nullptr)
            continue;
        const auto pos = mecha->GetMovementStateInfo().GetPosition3D();
        const SkillInfo* skill = mecha->GetSkillStateInfo().GetCurSkillInfo();
        LogSystem::Info("offline battle at {0} ms: mecha {1} camp {2} hp {3}/{4} at ({5:F1}, {6:F1}) moving {7} "
                        "ai {8} state {9} target {10} skill {11} walk {12:F2} next ({13:F1}, {14:F1})",
                        now - m_EnterTime, mecha->GetId(), mecha->GetCampId(), mecha->Vitals().Hp(),
                        mecha->Attributes().GetActualProperty().HpMax(), pos.X, pos.Z, mecha->GetMovementStateInfo().IsMoving(),
                        mecha->GetAiStateInfo().AiLogic(), mecha->GetAiStateInfo().CurState(),
                        mecha->GetAiStateInfo().Target(), skill ? skill->SkillId : 0,
                        mecha->Attributes().GetActualProperty().WalkSpeed(), mecha->GetAiStateInfo().TargetPos().X,
                        mecha->GetAiStateInfo().TargetPos().Z);
    }
    for (const auto* node = world.NpcManager().Npcs().FirstValue(); node; node = node->Next()) {
        NpcInfo* npc = node->Value().get();
        // The same choice of NPCs as the activity trace makes, so a unit reported as idle can be
        // followed in these lines.
        if (npc == nullptr || !npc->IsCombatNpc() || npc->GetAiStateInfo().AiLogic() == 0)
            continue;
        const auto pos = npc->GetMovementStateInfo().GetPosition3D();
        const SkillInfo* skill = npc->GetSkillStateInfo().GetCurSkillInfo();
        LogSystem::Info("offline battle at {0} ms: npc {1} unit {2} camp {3} hp {4}/{5} at ({6:F1}, {7:F1}) moving {8} "
                        "borning {9} invincible {10} ai {11} on {12} state {13} target {14} skill {15}",
                        now - m_EnterTime, npc->GetId(), npc->GetUnitId(), npc->GetCampId(), npc->Vitals().Hp(),
                        npc->Attributes().GetActualProperty().HpMax(), pos.X, pos.Z, npc->GetMovementStateInfo().IsMoving(),
                        npc->IsBorning(), npc->StateFlags().IsHaveStateFlag(CST_Invincible), npc->GetAiStateInfo().AiLogic(),
                        npc->Behaviour().GetAIEnable(), npc->GetAiStateInfo().CurState(), npc->GetAiStateInfo().Target(),
                        skill ? skill->SkillId : 0);
    }
}

// Returns false when there is no battle under way. Otherwise Finish writes a full summary with the
// player's camp as loser, and clearing m_Started keeps later ticks from doing anything.
bool OfflineBattle::GiveUp()
{
    if (!m_Started || IsFinished() || !IsRunning())
        return false;
    LogSystem::Info("offline battle: stage {0} given up", m_SceneId);
    Finish({}, true);
    m_Started = false;
    return true;
}

// An empty failure text means that the battle ended properly. The order matters: both traces get a
// last look before their counts are read, and the summary is complete before it is published.
void OfflineBattle::Finish(std::string failure, bool givenUp)
{
    Summary summary;
    summary.Ended = failure.empty();
    // A failure outranks giving up, so the two are never reported together.
    summary.GivenUp = givenUp && summary.Ended;
    summary.Failure = std::move(failure);
    summary.SceneId = m_SceneId;
    AiClientRoomManager& room = AiClientRoomManager::Instance();
    // Given up, the battle is lost for the player's camp whatever the room
    // would still have decided.
    summary.WinCamp = summary.GivenUp ? 4 : room.WinCamp();
    for (const AiUser& user : AiClientDatas::Instance().users) {
        // Every user outside camp 3 is added to red. The player's own figures go into the camp
        // total and once more into the player's part below.
        CampResult& camp = user.CampId == 3 ? summary.Blue : summary.Red;
        camp.Kills += user.statisticInfo.KillMechaCount();
        camp.DamageDealt += user.statisticInfo.TotalDamageFromMyself();
        if (!user.isSelf)
            continue;
        summary.Player.Kills += user.statisticInfo.KillMechaCount();
        summary.Player.DamageDealt += user.statisticInfo.TotalDamageFromMyself();
        summary.Player.DamageTaken += user.statisticInfo.TotalDamageToMyself();
    }
    // Catches acts since the last tick. Skipped if the player was never fielded, as no unit has
    // been observed then.
    if (m_EnterTime >= 0)
        m_Activity.Observe(WorldSystem::Instance(), TimeUtility::GetServerMilliseconds(), room.BattleStartTimestamp());
    // Summed over the whole id block, 40000 to 49999, because the player may field several robots
    // in one battle, each with its own id.
    summary.Player.SkillsStarted =
        m_Activity.SkillsStarted(AiClientRoomManager::c_PlayerRobotIdStart, AiClientRoomManager::c_PlayerRobotIdEnd);
    summary.BlueUnits = m_Activity.Counts(BattleActivityTrace::Side::Blue);
    summary.RedUnits = m_Activity.Counts(BattleActivityTrace::Side::Red);
    summary.OtherUnits = m_Activity.Counts(BattleActivityTrace::Side::Other);
    if (const std::vector<std::int32_t> idle = m_Activity.NeverActedIds(); !idle.empty()) {
        std::string ids;
        for (std::int32_t id : idle)
            ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        LogSystem::Info("offline battle: units that did nothing within {0} ms of their birth: {1}",
                        BattleActivityTrace::c_ActWithinMs, ids);
    }
    // Falls back to the room's start if the player was never fielded.
    const std::int64_t start = m_EnterTime >= 0 ? m_EnterTime : room.StartTimestamp();
    const std::int64_t end = summary.GivenUp ? TimeUtility::GetServerMilliseconds() : room.EndTimestamp();
    // An undecided room has an end time of -1, which gives a duration of 0 instead of a negative
    // one. Fielded at 20000 and decided at 95500, the battle lasted 75500 ms, printed as 75.5 s.
    summary.DurationMs = end > 0 && start > 0 ? end - start : 0;
    summary.WorldTicks = m_Ticks;
    // A battle that fails before its first measured tick has no ticks to divide by.
    summary.AverageTickUs = m_Ticks > 0 ? static_cast<double>(m_TickSumUs) / static_cast<double>(m_Ticks) : 0.0;
    summary.WorstTickUs = m_WorstUs;
    // The last look must come before Stop, so that what the stories did since the last tick is
    // still counted.
    m_StoryTrace.Observe();
    m_StoryTrace.Stop();
    summary.StoriesStarted = m_StoryTrace.StoriesStarted();
    summary.Waves = m_StoryTrace.Waves();
    summary.NpcsCreated = m_StoryTrace.NpcsCreated();
    summary.SceneLogicMessages = m_StoryTrace.SceneLogicMessages();
    summary.StoryEvents = m_StoryTrace.Events();
    {
        // Built outside the lock and copied in whole, so a reader gets either the old summary or
        // the new one, never a mixture.
        std::lock_guard lock(m_SummaryLock);
        m_Summary = summary;
    }
    LogSystem::Info("{0}", Format(summary));
    if (summary.Ended) {
        LogSystem::Info("{0}", FormatPlayer(summary));
        LogSystem::Info("{0}", FormatStories(summary));
    }
    // Set after the summary is stored, with release order, so a thread that sees the flag with
    // acquire order also finds the results. m_Running falls last, so a finishing battle never
    // shows as neither running nor finished.
    m_Finished.store(true, std::memory_order_release);
    m_Running.store(false, std::memory_order_release);
}

// Returns a copy made under the lock, which the caller can keep while another battle starts.
OfflineBattle::Summary OfflineBattle::GetSummary() const
{
    std::lock_guard lock(m_SummaryLock);
    return m_Summary;
}

std::string OfflineBattle::Format(const Summary& s)
{
    if (!s.Failure.empty())
        return "Offline battle failed: " + s.Failure;
    // Giving up is tested before camp 4, because a given-up battle has that winner too and would
    // otherwise lose its own wording.
    const char* winner = s.WinCamp == 3 ? "blue (the player's camp)"
                         : s.GivenUp        ? "red (given up by the player)"
                         : s.WinCamp == 4   ? "red"
                                            : "none";
    return StringFormat(
        "Offline battle on stage {0}: winner {1}; blue {2} kills, {3} damage dealt; red {4} kills, {5} damage dealt; "
        "{6:F1} s of game time, {7} world ticks, {8:F1} us average, {9} us worst",
        s.SceneId, winner, s.Blue.Kills, s.Blue.DamageDealt, s.Red.Kills, s.Red.DamageDealt,
        static_cast<double>(s.DurationMs) / 1000.0, s.WorldTicks, s.AverageTickUs / 1.0, s.WorstTickUs);
}

// Each pair reads as idle units of all units seen on that side; the last figure adds the
// invincible ones of all three sides.
std::string OfflineBattle::FormatPlayer(const Summary& s)
{
    return StringFormat(
        "Player: {0} kills, {1} damage dealt, {2} damage taken, {3} skills started; units that never "
        "acted: blue {4} of {5}, red {6} of {7}, raiders {8} of {9}; invincible after their birth: {10}",
        s.Player.Kills, s.Player.DamageDealt, s.Player.DamageTaken, s.Player.SkillsStarted, s.BlueUnits.NeverActed,
        s.BlueUnits.Units, s.RedUnits.NeverActed, s.RedUnits.Units, s.OtherUnits.NeverActed, s.OtherUnits.Units,
        s.BlueUnits.InvincibleAfterBirth + s.RedUnits.InvincibleAfterBirth + s.OtherUnits.InvincibleAfterBirth);
}

std::string OfflineBattle::FormatStories(const Summary& s)
{
    return SceneStoryTrace::Format(s.StoriesStarted, s.Waves, s.NpcsCreated, s.SceneLogicMessages, s.StoryEvents);
}

// Counts only requests for the player's robots during a battle, told by the id block: 40100 is
// counted, 50000 is not. This also covers a robot that is no longer the current one.
void OfflineBattle::OnEquipmentRequest(std::int32_t robotId, int slot, bool start)
{
    if (!IsRunning() || robotId < AiClientRoomManager::c_PlayerRobotIdStart ||
        robotId >= AiClientRoomManager::c_PlayerRobotIdEnd)
        return;
    std::lock_guard lock(m_SummaryLock);
    Requests& requests = m_EquipmentRequests[slot];
    // The conditional yields the counter itself, not a copy, so the increment lands in the map's
    // entry, which was created at zero on the slot's first request.
    ++(start ? requests.Starts : requests.Breaks);
}

// Unlike the equipment requests, these are matched against the robot the player has at this
// moment, so without one nothing is counted. The world is asked before the lock is taken, which
// keeps the lock short.
void OfflineBattle::OnSkillRequest(std::int32_t objectId, int category, bool start)
{
    const MechaInfo* player = WorldSystem::Instance().Characters().GetPlayerSelf();
    if (player == nullptr || player->GetId() != objectId)
        return;
    std::lock_guard lock(m_SummaryLock);
    Requests& requests = m_SkillRequests[category];
    ++(start ? requests.Starts : requests.Breaks);
}

std::string OfflineBattle::FormatSkillRequests() const
{
    std::lock_guard lock(m_SummaryLock);
    if (m_SkillRequests.empty())
        return "player skill requests: none";
    std::string text = "player skill requests: ";
    bool first = true;
    for (const auto& [category, requests] : m_SkillRequests) {
        // One start and three breaks of category 2 give "category 2: 1 start, 3 breaks"; further
        // categories follow after a semicolon.
        text += StringFormat("{0}category {1}: {2} start{3}, {4} break{5}", first ? "" : "; ", category,
                             requests.Starts, requests.Starts == 1 ? "" : "s", requests.Breaks,
                             requests.Breaks == 1 ? "" : "s");
        first = false;
    }
    return text;
}

// Names are looked up one by one and new ones added at the end, so the report lists them in the
// order they first came.
void OfflineBattle::OnGuideMessage(const std::string& message)
{
    std::lock_guard lock(m_SummaryLock);
    for (auto& [name, count] : m_GuideMessages) {
        if (name == message) {
            ++count;
            return;
        }
    }
    m_GuideMessages.emplace_back(message, 1);
}

std::string OfflineBattle::FormatGuideMessages() const
{
    std::lock_guard lock(m_SummaryLock);
    if (m_GuideMessages.empty())
        return "guide story messages: none";
    std::string text = "guide story messages: ";
    bool first = true;
    for (const auto& [name, count] : m_GuideMessages) {
        // Three moves and one attack read "guidemoved 3, guideattacked 1".
        text += StringFormat("{0}{1} {2}", first ? "" : ", ", name, count);
        first = false;
    }
    return text;
}

std::string OfflineBattle::FormatEquipmentRequests() const
{
    std::lock_guard lock(m_SummaryLock);
    if (m_EquipmentRequests.empty())
        return "player equipment requests: none";
    std::string text = "player equipment requests: ";
    bool first = true;
    for (const auto& [slot, requests] : m_EquipmentRequests) {
        // The leading separator is empty for the first slot only, so the list neither starts nor
        // ends with a semicolon.
        text += StringFormat("{0}slot {1}: {2} start{3}, {4} break{5}", first ? "" : "; ", slot, requests.Starts,
                             requests.Starts == 1 ? "" : "s", requests.Breaks, requests.Breaks == 1 ? "" : "s");
        first = false;
    }
    return text;
}
