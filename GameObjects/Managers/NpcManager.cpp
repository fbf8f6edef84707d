/*
 * Owns the NPCs of a scene, gives them ids and keeps the spatial system in step with them. Both
 * AddNpc overloads end in AddNpcWithId, which draws an object from the pool, loads it, starts its
 * birth and registers it; RemoveNpc undoes this and keeps object and id for reuse. m_Npcs, the two
 * occupancy sets and the spatial system must change together. The scene context has to be set
 * before the first add, or NPCs get none and are not registered spatially.
 */
#include "GameObjects/Managers/NpcManager.h"

#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/DefaultReverseComparer.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "SpatialSystem/ISpatialSystem.h"

namespace {

// The offset of value within a range of size count, never negative.
int WrapIntoRange(int value, int count)
{
    // The remainder takes the sign of value: -1 within 10000 leaves -1, which becomes 9999.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

bool InRange(int id, int start, int count) { return id >= start && id < start + count; }

}

NpcManager::NpcManager(int poolSize)
    : m_UnusedIds(std::make_shared<DefaultReverseComparer<int>>())
    , m_UnusedClientIds(std::make_shared<DefaultReverseComparer<int>>())
    , m_NpcPoolSize(poolSize)
{ }

NpcManager::~NpcManager() = default;

NpcInfo* NpcManager::GetNpcInfo(int id) const
{
    const std::unique_ptr<NpcInfo>* npc = m_Npcs.Find(id);
    return npc ? npc->get() : nullptr;
}

NpcInfo* NpcManager::GetNpcInfoByUnitId(int unitId) const
{
    // Linear scan in insertion order: when several NPCs share a unit id, the earliest added wins.
    for (const auto* node = m_Npcs.FirstValue(); node; node = node->Next()) {
        NpcInfo* npc = node->Value().get();
        if (npc && npc->GetUnitId() == unitId)
            return npc;
    }
    return nullptr;
}

NpcInfo* NpcManager::AddNpc(const Data_Unit& unit)
{
    const int id = MakeId();
    if (id <= 0) {
        LogSystem::Error("NpcManager: all {0} NPC ids of the range are in use; unit {1} (NPC {2}) not added",
                         c_MaxIdNum, unit.m_Id, unit.m_LinkId);
        return nullptr;
    }
    return AddNpcWithId(id, unit);
}

NpcInfo* NpcManager::AddNpc(int id, const Data_Unit& unit)
{
    if (m_Npcs.Contains(id)) {
        LogSystem::Error("NpcManager: NPC id {0} is already in use; unit {1} (NPC {2}) not added", id, unit.m_Id,
                         unit.m_LinkId);
        return nullptr;
    }
    return AddNpcWithId(id, unit);
}

// Expects an id that m_Npcs does not hold: one overload gets it from MakeId, the other checks it
// first.
NpcInfo* NpcManager::AddNpcWithId(int id, const Data_Unit& unit)
{
    std::unique_ptr<NpcInfo> npc = TakeNpc(id);
    npc->SetSceneContext(m_SceneContext);
    npc->LoadData(unit);
    // Births are timed in server milliseconds, so the time given to EndFinishedBirths must come
    // from the same clock.
    npc->StartBirth(TimeUtility::GetServerMilliseconds());
    npc->Behaviour().SetAIEnable(false);
    NpcInfo* added = npc.get();
    m_Npcs.AddLast(id, std::move(npc));
    // Each set ignores ids outside its own range, so both calls are made without a test and at
    // most one has an effect.
    m_TakenIds.Take(id);
    m_TakenClientIds.Take(id);
    if (ISpatialSystem* spatial = SpatialSystem()) {
        const RetCode code = spatial->AddObj(added->SpaceObject());
        // A refusal is only logged: the NPC stays in m_Npcs and is returned.
        if (code != RetCode::SUCCESS)
            LogSystem::Error("NpcManager: the spatial system refused NPC {0} (code {1})", id, static_cast<int>(code));
    }
    return added;
}

void NpcManager::EndFinishedBirths(std::int64_t now)
{
    m_Npcs.VisitValues([now](std::unique_ptr<NpcInfo>& npc) {
        if (npc)
            npc->EndBirthIfDone(now);
    });
}

int NpcManager::MakeId()
{
    const bool isClient = GlobalVariables::Instance().IsClient();
    const int start = isClient ? c_StartId_Client : c_StartId;
    Heap<int>& unusedIds = isClient ? m_UnusedClientIds : m_UnusedIds;

    int id = 0;
    // A waiting id can be in use again, through the cursor search or an explicit AddNpc, and can
    // wait twice after a second removal; ids found in use are dropped here. With 101 waiting one
    // is popped; at 100 the cursor search takes over.
    while (unusedIds.Count() > c_ReuseThreshold) {
        const int candidate = unusedIds.Pop();
        if (!m_Npcs.Contains(candidate)) {
            id = candidate;
            break;
        }
    }
    if (id <= 0) {
        // The first id past the cursor that no NPC holds, wrapping to the range's start.
        const IdRangeOccupancy& taken = isClient ? m_TakenClientIds : m_TakenIds;
        // The cursor begins at 20000 even on the client: 20000 - 30000 is -10000, which wraps to 0
        // and gives 30000.
        id = taken.FindFree(start + WrapIntoRange(m_NextInfoId - start, c_MaxIdNum));
    }
    if (id > 0)
        m_NextInfoId = start + WrapIntoRange(id - start + 1, c_MaxIdNum);
    return id;
}

std::unique_ptr<NpcInfo> NpcManager::TakeNpc(int id)
{
    std::unique_ptr<NpcInfo> npc;
    if (!m_UnusedNpcs.empty()) {
        npc = std::move(m_UnusedNpcs.front());
        m_UnusedNpcs.pop_front();
    } else if (!m_RetiredNpcs.empty()) {
        npc = std::move(m_RetiredNpcs.back());
        m_RetiredNpcs.pop_back();
    } else {
        return std::make_unique<NpcInfo>(id);
    }
    npc->Reset();
    npc->InitId(id);
    return npc;
}

void NpcManager::RemoveNpc(int id)
{
    std::unique_ptr<NpcInfo>* found = m_Npcs.Find(id);
    if (found == nullptr || !*found)
        return;
    // Taken out of its slot first, so the object outlives Remove and can still be forgotten by
    // other characters and reset.
    std::unique_ptr<NpcInfo> npc = std::move(*found);
    if (ISpatialSystem* spatial = SpatialSystem())
        spatial->RemoveObj(npc->SpaceObject());
    m_Npcs.Remove(id);
    m_TakenIds.Release(id);
    m_TakenClientIds.Release(id);
    if (m_SceneContext)
        SceneCharacters::ForgetCharacter(*m_SceneContext, *npc);

    // Ids outside both ranges, which explicit adds may use, are not queued for reuse.
    if (InRange(id, c_StartId, c_MaxIdNum))
        m_UnusedIds.Push(id);
    else if (InRange(id, c_StartId_Client, c_MaxIdNum))
        m_UnusedClientIds.Push(id);
    npc->Reset();
    if (static_cast<int>(m_UnusedNpcs.size()) < m_NpcPoolSize)
        m_UnusedNpcs.push_back(std::move(npc));
    else
        m_RetiredNpcs.push_back(std::move(npc));
}

bool NpcManager::HasCombatNpc() const
{
    for (const auto* node = m_Npcs.FirstValue(); node; node = node->Next()) {
        const NpcInfo* npc = node->Value().get();
        if (npc && npc->IsCombatNpc())
            return true;
    }
    return false;
}

bool NpcManager::HasCombatNpcAlive() const
{
    for (const auto* node = m_Npcs.FirstValue(); node; node = node->Next()) {
        const NpcInfo* npc = node->Value().get();
        if (npc && npc->IsCombatNpc() && !npc->Vitals().IsDead())
            return true;
    }
    return false;
}

void NpcManager::Reset()
{
    // The space objects have to leave the spatial system before Clear destroys the NPCs they were
    // taken from.
    if (ISpatialSystem* spatial = SpatialSystem()) {
        for (auto* node = m_Npcs.FirstValue(); node; node = node->Next()) {
            if (node->Value())
                spatial->RemoveObj(node->Value()->SpaceObject());
        }
    }
    // The world resets the spatial system with the managers, so its buffers
    // let go of these objects too.
    m_Npcs.Clear();
    m_TakenIds.Clear();
    m_TakenClientIds.Clear();
    m_UnusedNpcs.clear();
    m_RetiredNpcs.clear();
    m_UnusedIds.Clear();
    m_UnusedClientIds.Clear();
    m_NextInfoId = c_StartId;
}

ISpatialSystem* NpcManager::SpatialSystem() const { return m_SceneContext ? m_SceneContext->SpatialSystem() : nullptr; }
