/*
 * Keeps mechas by caller-supplied id and recycles removed ones through a bounded pool. An add
 * refuses an id in use, takes a mecha from the pool or makes one, loads it and files it. A removal
 * strips equipment and scene context, then pools the mecha, or destroys it when the pool is full.
 */
#include "GameObjects/MechaManager.h"

#include "Common/Foundation/LogSystem.h"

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
    // An entry without an object has nothing to detach or pool, so only the entry goes.
    if (!*slot) {
        m_Mechas.Remove(id);
        return;
    }
    MechaInfo& mecha = **slot;
    mecha.RemvoeALlEquipment();
    mecha.SetSceneContext(nullptr);
    if (static_cast<int>(m_UnusedMechas.size()) < m_UserPoolSize) {
        // Taken out of the slot before Remove, which would otherwise destroy the mecha along with
        // its entry.
        std::unique_ptr<MechaInfo> pooled = std::move(*slot);
        m_Mechas.Remove(id);
        pooled->Reset();
        m_UnusedMechas.push_back(std::move(pooled));
        return;
    }
    // Erasing the entry destroys the mecha, so pointers to it end here; with a pool size of 0 each
    // removal ends this way.
    m_Mechas.Remove(id);
}

void MechaManager::Reset()
{
    m_Mechas.Clear();
    m_UnusedMechas.clear();
}

std::unique_ptr<MechaInfo> MechaManager::TakeMecha(int id)
{
    if (m_UnusedMechas.empty())
        return std::make_unique<MechaInfo>(id);
    std::unique_ptr<MechaInfo> mecha = std::move(m_UnusedMechas.front());
    m_UnusedMechas.pop_front();
    mecha->Reset();
    mecha->InitId(id);
    return mecha;
}
