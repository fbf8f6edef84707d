/*
 * Owns the equipment actors of a scene and recycles removed ones. Adding settles an id, draws an
 * actor from the pool, the retired list or the heap, fills it and files it in m_Equips; removing
 * runs that path backwards. m_TakenIds must change together with m_Equips, because MakeId searches
 * only the bits. The scene context has to be set before actors are added, since each gets the
 * current one on entry.
 */
#include "GameObjects/Managers/EquipmentManager.h"

#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"

EquipmentManager::EquipmentManager(int poolSize)
    : m_EquipPoolSize(poolSize)
{ }

EquipmentManager::~EquipmentManager() = default;

EquipmentInfo* EquipmentManager::GetEquipmentInfo(int id) const
{
    const std::unique_ptr<EquipmentInfo>* equip = m_Equips.Find(id);
    return equip ? equip->get() : nullptr;
}

EquipmentInfo* EquipmentManager::AddEquipment(int resId, int level)
{
    if (resId == EMPTY_RESID)
        return nullptr;
    const int id = MakeId();
    if (id == 0) {
        LogSystem::Error("AddEquipment: all {0} equipment ids from {1} are in use; equipment {2} not added", c_MaxIdNum,
                         c_StartId, resId);
        return nullptr;
    }
    std::unique_ptr<EquipmentInfo> equip = TakeEquipment(id);
    equip->SetLevel(level);
    equip->LoadData(resId);
    equip->SetSceneContext(m_SceneContext);
    EquipmentInfo* added = equip.get();
    m_Equips.AddLast(id, std::move(equip));
    m_TakenIds.Take(id);
    return added;
}

EquipmentInfo* EquipmentManager::AddEquipment(int id, int resId, int level)
{
    if (resId == EMPTY_RESID)
        return nullptr;
    if (m_Equips.Contains(id)) {
        LogSystem::Error("AddEquipment: equipment id {0} is already in use; equipment {1} not added", id, resId);
        return nullptr;
    }
    std::unique_ptr<EquipmentInfo> equip = TakeEquipment(id);
    equip->SetLevel(level);
    equip->SetSceneContext(m_SceneContext);
    equip->LoadData(resId);
    EquipmentInfo* added = equip.get();
    m_Equips.AddLast(id, std::move(equip));
    // Ids outside 40000 to 59998 leave the bits untouched; one inside is marked, so MakeId will
    // not hand it out while it is in use.
    m_TakenIds.Take(id);
    return added;
}

void EquipmentManager::RemoveEquipment(int id)
{
    std::unique_ptr<EquipmentInfo>* slot = m_Equips.Find(id);
    if (!slot)
        return;
    // Moved out before the entry goes, since Remove would destroy the actor that ForgetCharacter
    // and the pool still need.
    std::unique_ptr<EquipmentInfo> equip = std::move(*slot);
    m_Equips.Remove(id);
    m_TakenIds.Release(id);
    if (!equip)
        return;
    if (m_SceneContext)
        SceneCharacters::ForgetCharacter(*m_SceneContext, *equip);
    // Cleaned on the way in as well as out: a pooled actor keeps no links to live characters.
    equip->ResetForReuse();
    if (static_cast<int>(m_UnusedEquips.size()) < m_EquipPoolSize)
        m_UnusedEquips.push_back(std::move(equip));
    else
        m_RetiredEquips.push_back(std::move(equip));
}

// Frees live, pooled and retired actors alike, so pointers handed out earlier end here; the scene
// context and the pool size stay.
void EquipmentManager::Reset()
{
    m_Equips.Clear();
    m_TakenIds.Clear();
    m_UnusedEquips.clear();
    m_RetiredEquips.clear();
    m_NextInfoId = c_StartId;
}

int EquipmentManager::MakeId()
{
    // The double modulo keeps negative offsets in range: -1 becomes 19998. After id 59998 the
    // offset 19999 becomes 0, so the cursor returns to 40000.
    const auto wrap = [](int offset) { return ((offset % c_MaxIdNum) + c_MaxIdNum) % c_MaxIdNum; };
    // The first id from the cursor on that no actor holds, wrapping to the range's start.
    const int id = m_TakenIds.FindFree(c_StartId + wrap(m_NextInfoId - c_StartId));
    if (id != 0)
        m_NextInfoId = c_StartId + wrap(id - c_StartId + 1);
    return id;
}

// Takes the oldest pooled actor first, then the newest retired one, which is touched only when the
// pool is empty.
std::unique_ptr<EquipmentInfo> EquipmentManager::TakeEquipment(int id)
{
    std::unique_ptr<EquipmentInfo> equip;
    if (!m_UnusedEquips.empty()) {
        equip = std::move(m_UnusedEquips.front());
        m_UnusedEquips.pop_front();
    } else if (!m_RetiredEquips.empty()) {
        equip = std::move(m_RetiredEquips.back());
        m_RetiredEquips.pop_back();
    } else {
        return std::make_unique<EquipmentInfo>(id);
    }
    equip->ResetForReuse();
    equip->InitId(id);
    return equip;
}
