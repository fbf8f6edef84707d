/*
 * Keeps the handed records in a static list and counts the clears apart from it, so emptying the
 * list leaves a trace.
 */
#include "Platform/Native/LocalNotifications.h"

#include <utility>

namespace Native {
namespace {
struct NotificationState {
    std::vector<LocalNotifications::Record> Scheduled;
    int Clears = 0;
};

NotificationState& State()
{
    static NotificationState s_State;
    return s_State;
}
}

void LocalNotifications::Schedule(Record record) { State().Scheduled.push_back(std::move(record)); }

void LocalNotifications::ClearAll()
{
    State().Scheduled.clear();
    // Counts a clear even when nothing was scheduled.
    ++State().Clears;
}

const std::vector<LocalNotifications::Record>& LocalNotifications::Scheduled() { return State().Scheduled; }

int LocalNotifications::ClearCount() { return State().Clears; }

// Unlike ClearAll, this also returns the count to 0.
void LocalNotifications::Reset() { State() = NotificationState{}; }

}
