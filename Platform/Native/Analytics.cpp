/*
 * Records the start data and the account in one static state, with a mutex held around each write.
 * Start and SetAccount fill separate fields and may come in either order.
 */
#include "Platform/Native/Analytics.h"

#include <mutex>
#include <utility>

namespace Native {
namespace {
struct AnalyticsState {
    std::mutex Lock;
    bool Started = false;
    std::string AppId;
    std::string Channel;
    Analytics::Account Account;
};

AnalyticsState& State()
{
    static AnalyticsState s_State;
    return s_State;
}
}

void Analytics::Start(const std::string& appId, const std::string& channel)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    State().Started = true;
    State().AppId = appId;
    State().Channel = channel;
}

bool Analytics::IsStarted()
{
    std::lock_guard<std::mutex> guard(State().Lock);
    return State().Started;
}

const std::string& Analytics::AppId() { return State().AppId; }

const std::string& Analytics::Channel() { return State().Channel; }

void Analytics::SetAccount(Account account)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    State().Account = std::move(account);
}

// Returns a copy made under the lock, so a later SetAccount or Reset leaves the caller's value
// unchanged.
Analytics::Account Analytics::CurrentAccount()
{
    std::lock_guard<std::mutex> guard(State().Lock);
    return State().Account;
}

void Analytics::Reset()
{
    std::lock_guard<std::mutex> guard(State().Lock);
    // Cleared field by field because the mutex in the state cannot be assigned; a field added to
    // AnalyticsState needs its own line here.
    State().Account = {};
    State().Started = false;
    State().AppId.clear();
    State().Channel.clear();
}

}
