/*
 * Owns the mechas of a scene and recycles removed ones. Both add methods reject an id in use
 * before touching the pool, then load from their own table and file the mecha; neither sets a
 * scene context, which removal later reads from the mecha itself. Removal detaches the mecha from
 * its equipment and from other characters before it is reset and stored for TakeMecha.
 */
#include "GameObjects/Managers/MechaManager.h"

#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"

MechaManager::MechaManager(int poolSize)
    : m_UserPoolSize(poolSize)
{ }

MechaManager::~MechaManager() = default;

MechaInfo* MechaManager::GetMechaInfo(int id) const
{
    const std::unique_ptr<MechaInfo>* mecha = m_Mechas.Find(id);
    return mecha ? mecha->get() : nullptr;
}

MechaInfo* MechaManager::AddMecha(int id, int resId)
{
    if (m_Mechas.Contains(id)) {
        LogSystem::Error("AddMecha: mecha id {0} is already in use; player mecha {1} not added", id, resId);
        return nullptr;
    }
    std::unique_ptr<MechaInfo> mecha = TakeMecha(id);
    mecha->LoadData(resId);
    MechaInfo* added = mecha.get();
    m_Mechas.AddLast(id, std::move(mecha));
    return added;
}

MechaInfo* MechaManager::AddRobotUser(int id, int robotId)
{
    if (m_Mechas.Contains(id)) {
        LogSystem::Error("AddRobotUser: mecha id {0} is already in use; robot {1} not added", id, robotId);
        return nullptr;
    }
    std::unique_ptr<MechaInfo> mecha = TakeMecha(id);
    mecha->LoadRobotData(robotId);
    MechaInfo* added = mecha.get();
    m_Mechas.AddLast(id, std::move(mecha));
    return added;
}

void MechaManager::RemoveMecha(int id)
{
    std::unique_ptr<MechaInfo>* slot = m_Mechas.Find(id);
    if (!slot)
        return;
    if (!*slot) {
        m_Mechas.Remove(id);
        return;
    }
    MechaInfo& mecha = **slot;
    // Equipment goes first, while the mecha is still in m_Mechas, where ForgetCharacter can reach
    // it to drop each actor.
    SceneCharacters::RemvoeALlEquipment(mecha);
    std::unique_ptr<MechaInfo> removed = std::move(*slot);
    m_Mechas.Remove(id);
    if (const SceneContextInfo* context = removed->SceneContext())
        SceneCharacters::ForgetCharacter(*context, *removed);
    // Cleared only after ForgetCharacter has used it to reach the managers.
    removed->SetSceneContext(nullptr);
    removed->Reset();
    // With a pool size of 2 and two mechas waiting, a third goes to the retired list instead of
    // being destroyed.
    if (static_cast<int>(m_UnusedMechas.size()) < m_UserPoolSize)
        m_UnusedMechas.push_back(std::move(removed));
    else
        m_RetiredMechas.push_back(std::move(removed));
}

// OnDamage and OnGainMoney keep their subscribers.
void MechaManager::Reset()
{
    m_Mechas.Clear();
    m_UnusedMechas.clear();
    m_RetiredMechas.clear();
}

std::unique_ptr<MechaInfo> MechaManager::TakeMecha(int id)
{
    std::unique_ptr<MechaInfo> mecha;
    if (!m_UnusedMechas.empty()) {
        mecha = std::move(m_UnusedMechas.front());
        m_UnusedMechas.pop_front();
    } else if (!m_RetiredMechas.empty()) {
        mecha = std::move(m_RetiredMechas.back());
        m_RetiredMechas.pop_back();
    } else {
        return std::make_unique<MechaInfo>(id);
    }
    mecha->Reset();
    mecha->InitId(id);
    return mecha;
}
