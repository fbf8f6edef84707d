#pragma once
// The lobby client's named time-outs: each name runs at most once at a time,
// and its action runs on the first tick at or after its deadline.  Used on
// the logic thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class LobbyTimeout {
public:
    using Action = std::function<void()>;

    // Starts (or restarts) the time-out `name`, due `delayMs` after `now`.
    void Add(const std::string& name, std::int64_t delayMs, Action action, std::int64_t now);
    // Forgets the time-out; false when it was not pending.
    bool Remove(const std::string& name);
    bool IsPending(const std::string& name) const;
    // Runs, in deadline order, every time-out due at `now`; an action may add
    // or remove time-outs.
    void Tick(std::int64_t now);
    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        std::string m_Name;
        std::int64_t m_Deadline = 0;
        std::uint64_t m_Serial = 0;
        Action m_Action;
    };
    std::vector<Entry> m_Entries;
    std::uint64_t m_NextSerial = 0;
};
