#pragma once
// The AI driver of the current scene.  The world hands it the scene's NPC
// and user managers and calls its ticks on the logic thread; each tick runs
// the AI logic of every character with the time since the previous tick of
// the same kind on the server clock.

#include <cstdint>

#include "AiSystem/AiCommandDispatcher.h"
#include "Common/Foundation/Delegate.h"

class AiLogicManager;
class MechaInfo;
class MechaManager;
class NpcInfo;
class NpcManager;

class AiSystem {
public:
    // Server milliseconds.
    using Clock = MyFunc<std::int64_t>;

    // On the registry's instance and the server clock.
    AiSystem();
    AiSystem(const AiLogicManager& logics, Clock clock);
    AiSystem(const AiSystem&) = delete;
    AiSystem& operator=(const AiSystem&) = delete;

    // Not owned; null for none.
    void SetNpcManager(NpcManager* npcMgr) { m_NpcMgr = npcMgr; }
    void SetUserManager(MechaManager* userMgr) { m_UserMgr = userMgr; }

    // The next Tick or TickUser only stamps the clock; the always-client
    // stamp stays.
    void Reset();
    void Tick();
    // The user logics only, on the stamp Tick uses.
    void TickUser();
    void AlwaysClientTick();
    // A cleared area: the stage rises and every user's logic hears of it.
    void AddBattleStage();

    int CurBattleStage() const { return m_CurBattleStage; }
    std::int64_t LastTickTime() const { return m_LastTickTime; }
    std::int64_t AlwaysClientLastTickTime() const { return m_AlwaysClientLastTickTime; }
    AiCommandDispatcher& GetAiCommandDispatcher() { return m_AiCommandDispatcher; }

private:
    // false on the first call after construction or Reset.
    bool Stamp(std::int64_t& lastTickTime, std::int64_t& deltaTime) const;
    void TickNpcs(std::int64_t deltaTime);
    void TickUsers(std::int64_t deltaTime);
    void TickNpc(NpcInfo& npc, std::int64_t deltaTime);
    void TickUser(MechaInfo& mecha, std::int64_t deltaTime);
    void UpdateUserCombatStage(MechaInfo& mecha);

    const AiLogicManager& m_Logics;
    Clock m_Clock;
    int m_CurBattleStage = 0;
    std::int64_t m_LastTickTime = 0;
    std::int64_t m_AlwaysClientLastTickTime = 0;
    NpcManager* m_NpcMgr = nullptr;
    MechaManager* m_UserMgr = nullptr;
    AiCommandDispatcher m_AiCommandDispatcher;
};
