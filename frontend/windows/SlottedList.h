#pragma once
// A list of members stepped once a frame, each of which holds its own place
// in it (a slot: its index, or -1 when it is not listed), so that leaving is
// one store instead of a search.  Safe to change while it is walked: a
// removal leaves a hole, closed up after the walk (each member's slot then
// rewritten), and members added meanwhile wait for the next walk.  Main
// thread.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class SlottedList {
public:
    // Lists item at the end, its place written to slot; false (nothing
    // done) when slot already holds a place.
    bool Add(T& item, std::int32_t& slot)
    {
        if (slot >= 0)
            return false;
        slot = static_cast<std::int32_t>(m_Items.size());
        m_Items.push_back({&item, &slot});
        return true;
    }

    // The member whose slot this is leaves; a slot that names no place of
    // its own (stale, or from another list) is only set to -1.
    void Remove(std::int32_t& slot)
    {
        if (slot < 0 || static_cast<std::size_t>(slot) >= m_Items.size() || m_Items[slot].Slot != &slot) {
            slot = -1;
            return;
        }
        m_Items[slot] = {};
        ++m_Holes;
        slot = -1;
        if (!m_Walking)
            Compact();
    }
    void RemoveAt(std::size_t index)
    {
        if (index < m_Items.size() && m_Items[index].Slot)
            Remove(*m_Items[index].Slot);
    }

    // Visits every index listed when the walk starts, as visit(index,
    // count), holes included (At gives null there), then closes the holes;
    // they are closed as well when visit throws.
    template <class Visit>
    void Walk(Visit&& visit)
    {
        struct Done {
            SlottedList& List;
            ~Done()
            {
                List.m_Walking = false;
                List.Compact();
            }
        } done{*this};
        m_Walking = true;
        const std::size_t count = m_Items.size();
        for (std::size_t i = 0; i < count; ++i)
            visit(i, count);
    }

    // The member at index, or null for a hole.
    T* At(std::size_t index) const { return m_Items[index].Item; }
    // Members listed.
    std::size_t Count() const { return m_Items.size() - m_Holes; }

    // Every listed member forgets its place, and the list is empty.
    void Reset()
    {
        for (Entry& entry : m_Items)
            if (entry.Slot)
                *entry.Slot = -1;
        m_Items.clear();
        m_Holes = 0;
    }

private:
    struct Entry {
        T* Item = nullptr;
        std::int32_t* Slot = nullptr;
    };

    void Compact()
    {
        if (m_Holes == 0)
            return;
        std::size_t kept = 0;
        for (Entry& entry : m_Items) {
            if (!entry.Item)
                continue;
            *entry.Slot = static_cast<std::int32_t>(kept);
            m_Items[kept++] = entry;
        }
        m_Items.resize(kept);
        m_Holes = 0;
    }

    std::vector<Entry> m_Items;
    std::size_t m_Holes = 0;
    bool m_Walking = false;
};
