#pragma once
// The NPCs of the current battle scene by id, in insertion order, with a
// pool of recycled NPCs and the id ranges the manager hands out.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Common/Foundation/Heap.h"
#include "Common/Foundation/LinkedListDictionary.h"
#include "GameObjects/Characters/DamageDelegation.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Managers/IdRangeOccupancy.h"

class Data_Unit;
class ISpatialSystem;
class SceneContextInfo;

class NpcManager {
public:
    static constexpr int c_StartId = 20000;         // ids made off the client
    static constexpr int c_StartId_Client = 30000;  // ids made on the client
    static constexpr int c_MaxIdNum = 10000;
    // Freed ids are reused only once more than this many wait.
    static constexpr int c_ReuseThreshold = 100;

    explicit NpcManager(int poolSize);
    ~NpcManager();
    NpcManager(const NpcManager&) = delete;
    NpcManager& operator=(const NpcManager&) = delete;

    void SetSceneContext(SceneContextInfo* context) { m_SceneContext = context; }
    LinkedListDictionary<int, std::unique_ptr<NpcInfo>>& Npcs() { return m_Npcs; }

    NpcInfo* GetNpcInfo(int id) const;
    NpcInfo* GetNpcInfoByUnitId(int unitId) const;
    // With an id made by the manager; null when the range is full.
    NpcInfo* AddNpc(const Data_Unit& unit);
    // With an id from the room server; null (and an error) when it is taken.
    NpcInfo* AddNpc(int id, const Data_Unit& unit);
    void RemoveNpc(int id);
    // Ends the birth of every NPC whose birth animation has played by now
    // (server ms): it is no longer being born nor invincible.
    void EndFinishedBirths(std::int64_t now);
    bool HasCombatNpc() const;
    bool HasCombatNpcAlive() const;
    void FireDamageEvent(int receiver, int sender, bool isShootDamage, bool isCritical, int hpDamage,
                         int npDamage) const
    {
        OnDamage.InvokeIfAny(receiver, sender, isShootDamage, isCritical, hpDamage, npDamage);
    }
    void Reset();
    // NPCs waiting in the pool for reuse.
    int UnusedNpcCount() const { return static_cast<int>(m_UnusedNpcs.size()); }

    DamageDelegation OnDamage;

private:
    int MakeId();
    std::unique_ptr<NpcInfo> TakeNpc(int id);
    NpcInfo* AddNpcWithId(int id, const Data_Unit& unit);
    // The scene context's, or null.
    ISpatialSystem* SpatialSystem() const;

    LinkedListDictionary<int, std::unique_ptr<NpcInfo>> m_Npcs;
    std::deque<std::unique_ptr<NpcInfo>> m_UnusedNpcs;
    // Removed while the pool was full.  The spatial system may still hold
    // them in its removal buffer until its next tick, so they are not freed
    // before the scene ends; a new NPC takes one of them before it is made.
    std::vector<std::unique_ptr<NpcInfo>> m_RetiredNpcs;
    Heap<int> m_UnusedIds;
    // The ids of m_Npcs in each range, for the search past the cursor.
    IdRangeOccupancy m_TakenIds{c_StartId, c_MaxIdNum};
    IdRangeOccupancy m_TakenClientIds{c_StartId_Client, c_MaxIdNum};
    Heap<int> m_UnusedClientIds;
    int m_NpcPoolSize;
    int m_NextInfoId = c_StartId;
    SceneContextInfo* m_SceneContext = nullptr;
};
