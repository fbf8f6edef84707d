/*
 * Keeps a list of observers and forwards guide, skill and equipment events to them in the order
 * they were added. Each event method loops over a copy taken under the lock, so callbacks run with
 * the lock released.
 */
#include "Client/World/WorldObservers.h"

#include <algorithm>

#include "Common/Foundation/LogSystem.h"

WorldObservers& WorldObservers::Instance()
{
    static WorldObservers s_Instance;
    return s_Instance;
}

void WorldObservers::Add(IWorldObserver& observer)
{
    std::lock_guard lock(m_Lock);
    // Adding the same observer twice keeps one entry, so it gets each event once.
    if (std::find(m_Observers.begin(), m_Observers.end(), &observer) == m_Observers.end())
        m_Observers.push_back(&observer);
}

void WorldObservers::Remove(IWorldObserver& observer)
{
    std::lock_guard lock(m_Lock);
    // Does nothing for an unknown observer. A loop already running keeps its own copy, so the
    // observer must outlive that loop.
    m_Observers.erase(std::remove(m_Observers.begin(), m_Observers.end(), &observer), m_Observers.end());
}

bool WorldObservers::IsWatched() const
{
    std::lock_guard lock(m_Lock);
    return !m_Observers.empty();
}

std::vector<IWorldObserver*> WorldObservers::Snapshot(Kind kind, const char* what)
{
    std::lock_guard lock(m_Lock);
    // Logged once per kind: two unwatched skill requests give one line, and a later guide message
    // gives its own.
    if (m_Observers.empty() && !m_ReportedUnwatched[kind]) {
        m_ReportedUnwatched[kind] = true;
        LogSystem::Info("WorldObservers: no observer is registered for {0}", what);
    }
    return m_Observers;
}

void WorldObservers::GuideMessage(const std::string& message)
{
    for (IWorldObserver* observer : Snapshot(GuideKind, "guide messages"))
        observer->OnGuideMessage(message);
}

void WorldObservers::SkillRequest(std::int32_t objectId, int category, bool start)
{
    for (IWorldObserver* observer : Snapshot(SkillKind, "skill requests"))
        observer->OnSkillRequest(objectId, category, start);
}

void WorldObservers::EquipmentRequest(std::int32_t robotId, int slot, bool start)
{
    for (IWorldObserver* observer : Snapshot(EquipmentKind, "equipment requests"))
        observer->OnEquipmentRequest(robotId, slot, start);
}
