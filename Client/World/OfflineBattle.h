#pragma once
// An offline battle: the client enters a PvE stage with no server, the
// simulated room fields the player and eleven AI users, the player's mecha
// fights under auto fight, and when the room has decided the battle a
// summary is ready.  Logic thread only, except Summary/IsFinished, which the
// host reads after the logic thread has stepped.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/World/BattleActivityTrace.h"
#include "Client/World/IWorldObserver.h"
#include "Client/World/SceneStoryTrace.h"

class OfflineBattle final : public IWorldObserver {
public:
    struct CampResult {
        std::int32_t Kills = 0;
        std::int64_t DamageDealt = 0;
    };
    struct Summary {
        bool Ended = false;
        std::int32_t SceneId = 0;
        std::int32_t WinCamp = 0;
        CampResult Blue;  // camp 3, the player's
        CampResult Red;   // camp 4
        // The player's own mechas together.
        struct PlayerResult {
            std::int32_t Kills = 0;
            std::int64_t DamageDealt = 0;
            std::int64_t DamageTaken = 0;
            std::int32_t SkillsStarted = 0;
        } Player;
        // Per side, the born units that did nothing within
        // BattleActivityTrace::c_ActWithinMs of their birth's end, and those
        // still invincible that long after it.
        BattleActivityTrace::SideCounts BlueUnits;
        BattleActivityTrace::SideCounts RedUnits;
        BattleActivityTrace::SideCounts OtherUnits;
        std::int64_t DurationMs = 0;  // game time from the entry to the result
        std::int64_t WorldTicks = 0;
        double AverageTickUs = 0;
        std::int64_t WorstTickUs = 0;
        bool GivenUp = false;  // the player gave the battle up: a loss
        std::string Failure;  // set when the battle could not start
        // What the stage's stories did from the player's fielding on.
        std::int32_t StoriesStarted = 0;
        std::int32_t Waves = 0;
        std::int32_t NpcsCreated = 0;
        std::int32_t SceneLogicMessages = 0;
        std::vector<std::string> StoryEvents;
    };

    static OfflineBattle& Instance();

    // Starts the change to the stage (logic thread).  Player-controlled, the
    // robot choice and the fight are the player's: no robot is chosen for
    // them and no auto fight starts.
    void Start(std::int32_t sceneId, bool playerControlled = false);
    // Every later Start seeds the logic thread's random draws with `seed`
    // first, so that a stage entered at any moment of a run is one battle
    // per seed (before the logic thread starts).
    void SetStartSeed(std::uint32_t seed) { m_StartSeed = seed; }
    // Once per logic step: chooses the player's robot when the room asks for
    // one, switches the player's mecha to auto fight, and gathers the tick
    // times and, at the end, the summary.
    void Tick();

    // The player gives the running battle up (logic thread): it ends at once
    // as a loss for the player's camp; false when no battle runs.
    bool GiveUp();

    bool IsFinished() const { return m_Finished.load(std::memory_order_acquire); }
    // Started and not finished yet: the host ticks it (any thread).
    bool IsRunning() const { return m_Running.load(std::memory_order_acquire); }
    // The client was started on the stage itself: there is no login behind
    // the battle, so a lost one stays on its result instead of returning to
    // a login that does not exist (set by the host before the logic starts).
    void SetNoLoginBehind(bool none) { m_NoLoginBehind.store(none, std::memory_order_release); }
    bool HasNoLoginBehind() const { return m_NoLoginBehind.load(std::memory_order_acquire); }
    Summary GetSummary() const;
    // The summary as the client prints it.
    static std::string Format(const Summary& summary);
    // The player's line and the units that never acted ("Player: ...").
    static std::string FormatPlayer(const Summary& summary);
    // The line on the stage's stories that follows it ("Scene stories: ...").
    static std::string FormatStories(const Summary& summary);

    // The world's notices (logic thread), once the composition root has
    // registered the battle with the world's observers.
    // Equipment skills: the player's own robots' are counted by slot while
    // the battle runs.
    void OnEquipmentRequest(std::int32_t robotId, int slot, bool start) override;
    // "player equipment requests: slot 1: 2 starts, 1 break; ..." so far, by
    // slot, or "player equipment requests: none" (any thread).
    std::string FormatEquipmentRequests() const;

    // Skills of the player's own character, by category, counted from the
    // launch on, across scenes.
    void OnSkillRequest(std::int32_t objectId, int category, bool start) override;
    // "player skill requests: category 2: 1 start, 1 break; ..." so far, or
    // "player skill requests: none" (any thread).
    std::string FormatSkillRequests() const;
    // Messages of the battle guide, counted by text.
    void OnGuideMessage(const std::string& message) override;
    // "guide story messages: guidemoved 1, guideattacked 1" so far, in the
    // order first seen, or "guide story messages: none" (any thread).
    std::string FormatGuideMessages() const;

private:
    OfflineBattle() = default;
    void Finish(std::string failure, bool givenUp = false);
    // Every few seconds of game time, one Debug line per mecha: where it
    // stands, its hit points, its AI state and target and its skill.
    void TraceMechas(std::int64_t now);

    std::int32_t m_SceneId = 0;
    std::optional<std::uint32_t> m_StartSeed;
    bool m_Started = false;
    bool m_PlayerControlled = false;
    std::int64_t m_EnterTime = -1;
    std::int64_t m_LastChooseTime = -100000;
    std::int64_t m_LastTraceTime = -100000;
    std::int64_t m_LastSeenTick = 0;
    std::int64_t m_TickSumUs = 0;
    std::int64_t m_Ticks = 0;
    std::int64_t m_WorstUs = 0;
    std::atomic<bool> m_Finished{false};
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_NoLoginBehind{false};
    mutable std::mutex m_SummaryLock;
    Summary m_Summary;
    struct Requests {
        std::int32_t Starts = 0;
        std::int32_t Breaks = 0;
    };
    std::map<int, Requests> m_EquipmentRequests;  // by slot, under m_SummaryLock
    std::map<int, Requests> m_SkillRequests;      // by category, under m_SummaryLock
    std::vector<std::pair<std::string, std::int32_t>> m_GuideMessages;  // under m_SummaryLock
    SceneStoryTrace m_StoryTrace;
    BattleActivityTrace m_Activity;
};
