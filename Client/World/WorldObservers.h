#pragma once
// The world's list of observers (IWorldObserver), in the order they were
// added.  A notice nobody watches is written to the log once per kind, so a
// missing registration shows instead of passing silently.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Client/World/IWorldObserver.h"

class WorldObservers {
public:
    // The world's own list (a test may make lists of its own).
    static WorldObservers& Instance();

    // Adding one twice keeps it once.
    void Add(IWorldObserver& observer);
    void Remove(IWorldObserver& observer);
    bool IsWatched() const;

    void GuideMessage(const std::string& message);
    void SkillRequest(std::int32_t objectId, int category, bool start);
    void EquipmentRequest(std::int32_t robotId, int slot, bool start);

private:
    enum Kind { GuideKind, SkillKind, EquipmentKind, KindCount };
    // The observers as they are now: one that adds or removes observers
    // while it is notified changes the next notice only.
    std::vector<IWorldObserver*> Snapshot(Kind kind, const char* what);

    mutable std::mutex m_Lock;
    std::vector<IWorldObserver*> m_Observers;
    bool m_ReportedUnwatched[KindCount] = {};
};
