#pragma once
// The finished callbacks of a toolkit motion (a tween, a spring, a clip
// run): each kept, or one-shot (dropped once it has run).  A callback may
// add or remove callbacks, itself included, while the list runs: one removed
// is not called after its removal, one added runs from the next time on.
// Running the list allocates nothing; only adding does.
//
// A copy (of a component, when its object is copied) starts empty: the
// callbacks belong to the code that added them and may point into the
// original's owner, which can go away before the copy does.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {

class CallbackList {
public:
    using Id = std::uint32_t;
    static constexpr Id kNone = 0;

    CallbackList() = default;
    CallbackList(const CallbackList&) { }
    CallbackList& operator=(const CallbackList& other)
    {
        if (this != &other)
            Clear();
        return *this;
    }

    // The id that removes it again.
    Id Add(std::function<void()> callback, bool oneShot = false)
    {
        if (!callback)
            return kNone;
        Id id = ++m_LastId;
        m_Entries.push_back({std::make_shared<const std::function<void()>>(std::move(callback)), id, oneShot, false});
        return id;
    }
    // Replaces every callback by this one.
    Id Set(std::function<void()> callback, bool oneShot = false)
    {
        Clear();
        return Add(std::move(callback), oneShot);
    }
    // False when no live callback has that id.
    bool Remove(Id id)
    {
        for (Entry& entry : m_Entries) {
            if (entry.Key == id && !entry.Removed) {
                entry.Removed = true;
                if (m_Running == 0)
                    Compact();
                return true;
            }
        }
        return false;
    }
    bool Contains(Id id) const
    {
        for (const Entry& entry : m_Entries)
            if (entry.Key == id && !entry.Removed)
                return true;
        return false;
    }
    void Clear()
    {
        for (Entry& entry : m_Entries)
            entry.Removed = true;
        if (m_Running == 0)
            Compact();
    }
    bool Empty() const
    {
        for (const Entry& entry : m_Entries)
            if (!entry.Removed)
                return false;
        return true;
    }
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const Entry& entry : m_Entries)
            count += entry.Removed ? 0 : 1;
        return count;
    }

    // Runs every callback in the order they were added.
    void Invoke()
    {
        // Kept right even when a callback throws to the caller's boundary.
        struct Running {
            CallbackList& List;
            explicit Running(CallbackList& list)
                : List(list)
            {
                ++List.m_Running;
            }
            ~Running()
            {
                if (--List.m_Running == 0)
                    List.Compact();
            }
            Running(const Running&) = delete;
            Running& operator=(const Running&) = delete;
        } running(*this);
        // Entries added by a callback land beyond `count` and wait for the
        // next run; the vector may grow, so entries are reached by index.
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_Entries[i].Removed)
                continue;
            if (m_Entries[i].OneShot)
                m_Entries[i].Removed = true;
            // Held while it runs: the callback may clear the list or add to
            // it, which would destroy or move its entry.
            std::shared_ptr<const std::function<void()>> callback = m_Entries[i].Callback;
            (*callback)();
        }
    }

private:
    struct Entry {
        std::shared_ptr<const std::function<void()>> Callback;
        Id Key = kNone;
        bool OneShot = false;
        bool Removed = false;
    };

    void Compact()
    {
        std::erase_if(m_Entries, [](const Entry& entry) { return entry.Removed; });
    }

    std::vector<Entry> m_Entries;
    Id m_LastId = kNone;
    int m_Running = 0;
};

}
