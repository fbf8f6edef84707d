/*
 * Owns the equipment actors in use, keyed by id, and keeps up to m_EquipPoolSize removed ones for
 * reuse. Both AddEquipment forms get an actor from TakeEquipment, set it up and append it;
 * RemoveEquipment cleans it and puts it in the pool, or destroys it when the pool is full. The
 * pointers handed out are borrowed: after RemoveEquipment one may lead to a destroyed actor or to
 * a different weapon, and Reset destroys all the actors.
 */
#include "GameObjects/EquipmentManager.h"

#include "Common/Foundation/LogSystem.h"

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
    // Has to come before LoadData, which reads the base attributes at the actor's level.
    equip->SetLevel(level);
    equip->LoadData(resId);
    equip->SetSceneContext(m_SceneContext);
    EquipmentInfo* added = equip.get();
    m_Equips.AddLast(id, std::move(equip));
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
    return added;
}

void EquipmentManager::RemoveEquipment(int id)
{
    std::unique_ptr<EquipmentInfo>* slot = m_Equips.Find(id);
    if (!slot)
        return;
    if (*slot && static_cast<int>(m_UnusedEquips.size()) < m_EquipPoolSize) {
        // Moved out before Remove, which would otherwise destroy the actor along with its entry.
        std::unique_ptr<EquipmentInfo> equip = std::move(*slot);
        m_Equips.Remove(id);
        // Cleaned on the way in as well as out: a pooled actor keeps no links to live characters.
        equip->ResetForReuse();
        m_UnusedEquips.push_back(std::move(equip));
        return;
    }
    m_Equips.Remove(id);
}

void EquipmentManager::Reset()
{
    m_Equips.Clear();
    m_UnusedEquips.clear();
    m_NextInfoId = c_StartId;
}

int EquipmentManager::MakeId()
{
    // A C++ remainder keeps the sign of the dividend, hence the second step: with 100 ids, offset
    // -1 wraps to 99 and offset 100 to 0.
    const auto wrap = [](int offset) { return ((offset % c_MaxIdNum) + c_MaxIdNum) % c_MaxIdNum; };
    for (int i = 0; i < c_MaxIdNum; ++i) {
        const int candidate = c_StartId + wrap(m_NextInfoId - c_StartId + i);
        if (m_Equips.Contains(candidate))
            continue;
        // The next search starts past this id, so a freed id is not handed out again at once while
        // others are free.
        m_NextInfoId = c_StartId + wrap(candidate - c_StartId + 1);
        return candidate;
    }
    return 0;
}

std::unique_ptr<EquipmentInfo> EquipmentManager::TakeEquipment(int id)
{
    if (m_UnusedEquips.empty())
        return std::make_unique<EquipmentInfo>(id);
    std::unique_ptr<EquipmentInfo> equip = std::move(m_UnusedEquips.front());
    m_UnusedEquips.pop_front();
    equip->ResetForReuse();
    equip->InitId(id);
    return equip;
}
