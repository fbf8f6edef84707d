#include "Client/Lobby/LobbyTimeout.h"

#include <algorithm>

void LobbyTimeout::Add(const std::string& name, std::int64_t delayMs, Action action, std::int64_t now)
{
    Remove(name);
    m_Entries.push_back(Entry{name, now + delayMs, m_NextSerial++, std::move(action)});
}

bool LobbyTimeout::Remove(const std::string& name)
{
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.m_Name == name; });
    if (it == m_Entries.end())
        return false;
    m_Entries.erase(it);
    return true;
}

bool LobbyTimeout::IsPending(const std::string& name) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.m_Name == name; });
}

void LobbyTimeout::Tick(std::int64_t now)
{
    // One due entry at a time, taken out before it runs: its action may add
    // or remove entries (its own name included); one it adds waits for the
    // next tick, so an action that re-arms itself cannot spin here.
    const std::uint64_t addedBefore = m_NextSerial;
    for (;;) {
        auto due = m_Entries.end();
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (it->m_Serial < addedBefore && it->m_Deadline <= now &&
                (due == m_Entries.end() || it->m_Deadline < due->m_Deadline))
                due = it;
        }
        if (due == m_Entries.end())
            return;
        Action action = std::move(due->m_Action);
        m_Entries.erase(due);
        if (action)
            action();
    }
}
