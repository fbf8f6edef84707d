#pragma once
// A list of callbacks that a widget raises together: a button's clicks, a
// toggle's or input's changes, the event listener's notifications.
//
//   Add     appends a callback; with a key that the list holds already it
//           adds nothing and answers the entry that is there, so binding
//           the same handler twice calls it once.
//   Set     replaces every callback by one ("replace all").
//   Remove  drops one entry, by the id Add answered or by its key.
//   Clear   drops them all.
//
// Raising calls the callbacks in the order they were added.  A callback may
// add or remove entries while the list is raised: a removed entry that has
// not been reached is skipped, an added one is first called at the next
// raise.  An exception from a callback leaves the list as it is and goes to
// the caller.  A copy of a list is empty: callbacks are bound to the object
// that added them, not to a copy of it.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ui {

template <class... Args>
class DelegateList {
public:
    using Callback = std::function<void(Args...)>;

    DelegateList() = default;
    DelegateList(const DelegateList&) { }
    DelegateList& operator=(const DelegateList& other)
    {
        if (this != &other)
            Clear();
        return *this;
    }
    ~DelegateList() = default;

    int Add(Callback callback, std::string key = {})
    {
        if (!key.empty())
            for (const auto& entry : m_Entries)
                if (!entry->Removed && entry->Key == key)
                    return entry->Id;
        auto entry = std::make_shared<Entry>();
        entry->Id = ++m_LastId;
        entry->Key = std::move(key);
        entry->Call = std::move(callback);
        m_Entries.push_back(entry);
        return entry->Id;
    }
    int Set(Callback callback, std::string key = {})
    {
        Clear();
        return Add(std::move(callback), std::move(key));
    }
    bool Remove(int id)
    {
        return RemoveIf([id](const Entry& entry) { return entry.Id == id; });
    }
    bool Remove(const std::string& key)
    {
        return !key.empty() && RemoveIf([&key](const Entry& entry) { return entry.Key == key; });
    }
    void Clear()
    {
        for (auto& entry : m_Entries)
            entry->Removed = true;
        m_Entries.clear();
    }
    std::size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    bool Contains(const std::string& key) const
    {
        for (const auto& entry : m_Entries)
            if (entry->Key == key)
                return true;
        return false;
    }

    void Execute(Args... args) const
    {
        if (m_Entries.empty())
            return;
        // A snapshot, so that callbacks may change the list under the loop.
        const std::vector<std::shared_ptr<Entry>> snapshot = m_Entries;
        for (const auto& entry : snapshot)
            if (!entry->Removed && entry->Call)
                entry->Call(args...);
    }

private:
    struct Entry {
        int Id = 0;
        std::string Key;
        Callback Call;
        bool Removed = false;
    };

    template <class Predicate>
    bool RemoveIf(Predicate matches)
    {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (matches(**it)) {
                (*it)->Removed = true;
                m_Entries.erase(it);
                return true;
            }
        }
        return false;
    }

    std::vector<std::shared_ptr<Entry>> m_Entries;
    int m_LastId = 0;
};

// The callbacks of a button, a toggle, an input or a bar: no arguments; the
// handler reads the widget that raised them from its class's Current().
using EventDelegate = DelegateList<>;

}
