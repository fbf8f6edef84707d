#pragma once
// Which ids of a contiguous range are taken, one bit each, so that the next
// free id after a cursor is found a word at a time instead of one look-up
// per id.  The managers keep it beside their dictionaries.

#include <bit>
#include <cstdint>
#include <vector>

class IdRangeOccupancy {
public:
    IdRangeOccupancy(int first, int count)
        : m_First(first)
        , m_Count(count)
        , m_Words(static_cast<std::size_t>((count + 63) / 64))
    {
        Clear();
    }

    bool InRange(int id) const { return id >= m_First && id - m_First < m_Count; }
    // Ids outside the range are ignored.
    void Take(int id)
    {
        if (InRange(id))
            Word(id - m_First) |= Bit(id - m_First);
    }
    void Release(int id)
    {
        if (InRange(id))
            Word(id - m_First) &= ~Bit(id - m_First);
    }
    void Clear()
    {
        for (std::uint64_t& word : m_Words)
            word = 0;
        // The bits past the range's end read as taken, so a search never lands there.
        const int tail = m_Count % 64;
        if (tail != 0)
            m_Words.back() = ~std::uint64_t{0} << tail;
    }

    // The first free id at or after `from` (an id of the range), going on
    // from the range's start after its end; 0 when every id is taken.
    int FindFree(int from) const
    {
        const int start = from - m_First;
        const std::size_t wordCount = m_Words.size();
        const std::size_t first = static_cast<std::size_t>(start / 64);
        // The first word from `start` on, the other words in turn, then
        // the first word's bits before `start`.
        const std::uint64_t below = Bit(start) - 1;
        for (std::size_t i = 0; i <= wordCount; ++i) {
            const std::size_t index = (first + i) % wordCount;
            std::uint64_t free = ~m_Words[index];
            if (i == 0)
                free &= ~below;
            else if (i == wordCount)
                free &= below;
            if (free != 0)
                return m_First + static_cast<int>(index * 64) + std::countr_zero(free);
        }
        return 0;
    }

private:
    static std::uint64_t Bit(int offset) { return std::uint64_t{1} << (offset % 64); }
    std::uint64_t& Word(int offset) { return m_Words[static_cast<std::size_t>(offset / 64)]; }

    int m_First;
    int m_Count;
    std::vector<std::uint64_t> m_Words;
};
