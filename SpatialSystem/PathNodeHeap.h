#pragma once
// The open list of a path search: a binary heap of node indices ordered by
// f, least first.  Each node keeps its place in the heap (heap_index), so a
// cheaper route to an open node re-orders it without searching the heap.

#include <cstdint>
#include <vector>

#include "SpatialSystem/PathNode.h"

class PathNodeHeap {
public:
    explicit PathNodeHeap(std::vector<PathNode>& nodes)
        : m_Nodes(nodes)
    { }

    void Clear() { m_Entries.clear(); }
    bool Empty() const { return m_Entries.empty(); }
    std::size_t Count() const { return m_Entries.size(); }

    void Push(std::int32_t node)
    {
        m_Entries.emplace_back();
        SiftUp(m_Entries.size() - 1, EntryOf(node));
    }

    // Takes the node of least f off the heap; its heap_index becomes -1.
    std::int32_t Pop()
    {
        const std::int32_t top = m_Entries.front().node;
        m_Nodes[std::size_t(top)].heap_index = -1;
        const Entry last = m_Entries.back();
        m_Entries.pop_back();
        if (!m_Entries.empty())
            SiftDown(0, last);
        return top;
    }

    // Re-orders an open node whose f has just fallen.
    void Improve(std::int32_t node) { SiftUp(std::size_t(m_Nodes[std::size_t(node)].heap_index), EntryOf(node)); }

private:
    // The keys are copied beside the index, so that sifting reads no node.
    struct Entry {
        float f = 0.0f;
        float g = 0.0f;
        std::int32_t node = -1;
    };

    Entry EntryOf(std::int32_t node) const
    {
        const PathNode& n = m_Nodes[std::size_t(node)];
        return Entry{n.cast, n.from_start_cast, node};
    }

    // Least f first; of equal f the node farther from the start, which on
    // open ground is the one nearer the target.
    static bool Before(const Entry& a, const Entry& b) { return a.f < b.f || (a.f == b.f && a.g > b.g); }

    void Place(std::size_t place, const Entry& entry)
    {
        m_Entries[place] = entry;
        m_Nodes[std::size_t(entry.node)].heap_index = std::int32_t(place);
    }

    void SiftUp(std::size_t place, const Entry& entry)
    {
        while (place > 0) {
            const std::size_t parent = (place - 1) / 2;
            if (!Before(entry, m_Entries[parent]))
                break;
            Place(place, m_Entries[parent]);
            place = parent;
        }
        Place(place, entry);
    }

    void SiftDown(std::size_t place, const Entry& entry)
    {
        const std::size_t count = m_Entries.size();
        for (;;) {
            std::size_t child = 2 * place + 1;
            if (child >= count)
                break;
            if (child + 1 < count && Before(m_Entries[child + 1], m_Entries[child]))
                ++child;
            if (!Before(m_Entries[child], entry))
                break;
            Place(place, m_Entries[child]);
            place = child;
        }
        Place(place, entry);
    }

    std::vector<PathNode>& m_Nodes;
    std::vector<Entry> m_Entries;
};
