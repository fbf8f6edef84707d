#pragma once
// A small list that one thread fills while the other reads it: every access
// takes a short lock, and readers get a copy, so a list that grows never
// moves under a reader.

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(const SharedList&) = delete;
    SharedList& operator=(const SharedList&) = delete;

    void Add(T value)
    {
        std::lock_guard lock(m_Lock);
        m_Items.push_back(std::move(value));
    }
    void Assign(std::vector<T> items)
    {
        std::lock_guard lock(m_Lock);
        m_Items = std::move(items);
    }
    void Clear()
    {
        std::lock_guard lock(m_Lock);
        m_Items.clear();
    }
    bool Remove(const T& value)
    {
        std::lock_guard lock(m_Lock);
        for (auto it = m_Items.begin(); it != m_Items.end(); ++it) {
            if (*it == value) {
                m_Items.erase(it);
                return true;
            }
        }
        return false;
    }
    std::vector<T> Snapshot() const
    {
        std::lock_guard lock(m_Lock);
        return m_Items;
    }
    // Copies the item at the index into `out` (whose room a text keeps);
    // false when the list has no such item now.
    bool CopyAt(std::size_t index, T& out) const
    {
        std::lock_guard lock(m_Lock);
        if (index >= m_Items.size())
            return false;
        out = m_Items[index];
        return true;
    }
    std::size_t Count() const
    {
        std::lock_guard lock(m_Lock);
        return m_Items.size();
    }
    bool Contains(const T& value) const
    {
        std::lock_guard lock(m_Lock);
        for (const T& item : m_Items)
            if (item == value)
                return true;
        return false;
    }

private:
    mutable std::mutex m_Lock;
    std::vector<T> m_Items;
};
