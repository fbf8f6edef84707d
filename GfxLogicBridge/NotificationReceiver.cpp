/*
 * Passes the installed receiver through, and under one lock tracks which report names were logged
 * while there was none.
 */
#include "GfxLogicBridge/NotificationReceiver.h"

#include <mutex>
#include <set>
#include <string>

#include "Common/Foundation/LogSystem.h"

namespace {
std::mutex s_Lock;
// The reports already written since a receiver was last seen.
std::set<std::string, std::less<>> s_Reported;
}

IGameLogicNotification* NotificationReceiver(IGameLogicNotification* installed, const char* report)
{
    std::lock_guard lock(s_Lock);
    if (installed != nullptr) {
        s_Reported.clear();
        return installed;
    }
    // Reports A, A, B write two lines; only a call with a receiver lets A be logged again.
    if (s_Reported.insert(report).second)
        LogSystem::Warn("GameLogicNotification: no receiver is registered for {0}", report);
    return nullptr;
}
