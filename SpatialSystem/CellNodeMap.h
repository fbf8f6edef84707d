#pragma once
// The node index of each cell of one view for one path search.  Cells are
// kept in tiles of 32 x 32 made on first use, so that a search pays for the
// ground it covers rather than for the whole view, and one look-up reads
// the small tile table and one slot.

#include <cstdint>
#include <vector>

class CellNodeMap {
public:
    static constexpr std::int32_t c_None = -1;

    // Empties the map for a view of rows x cols cells.
    void Reset(std::int32_t rows, std::int32_t cols)
    {
        m_Rows = rows > 0 ? rows : 0;
        m_Cols = cols > 0 ? cols : 0;
        m_TileCols = (m_Cols + c_TileSide - 1) >> c_TileShift;
        const std::int32_t tileRows = (m_Rows + c_TileSide - 1) >> c_TileShift;
        m_Tiles.assign(std::size_t(tileRows) * std::size_t(m_TileCols), c_None);
        m_Slots.clear();
    }

    bool Contains(std::int32_t row, std::int32_t col) const
    {
        return std::uint32_t(row) < std::uint32_t(m_Rows) && std::uint32_t(col) < std::uint32_t(m_Cols);
    }

    // The node of a cell of the view, or c_None.
    std::int32_t Find(std::int32_t row, std::int32_t col) const
    {
        const std::int32_t tile = m_Tiles[TileIndex(row, col)];
        return tile == c_None ? c_None : m_Slots[std::size_t(tile) + SlotIndex(row, col)];
    }

    // The slot of a cell of the view, its tile made when needed.
    std::int32_t& At(std::int32_t row, std::int32_t col)
    {
        std::int32_t& tile = m_Tiles[TileIndex(row, col)];
        if (tile == c_None) {
            tile = std::int32_t(m_Slots.size());
            m_Slots.resize(m_Slots.size() + c_TileSide * c_TileSide, c_None);
        }
        return m_Slots[std::size_t(tile) + SlotIndex(row, col)];
    }

private:
    static constexpr std::int32_t c_TileShift = 5;
    static constexpr std::int32_t c_TileSide = 1 << c_TileShift;

    std::size_t TileIndex(std::int32_t row, std::int32_t col) const
    {
        return std::size_t(row >> c_TileShift) * std::size_t(m_TileCols) + std::size_t(col >> c_TileShift);
    }
    static std::size_t SlotIndex(std::int32_t row, std::int32_t col)
    {
        return std::size_t(((row & (c_TileSide - 1)) << c_TileShift) | (col & (c_TileSide - 1)));
    }

    std::int32_t m_Rows = 0;
    std::int32_t m_Cols = 0;
    std::int32_t m_TileCols = 0;
    // Offset in m_Slots of each tile's first slot, or c_None.
    std::vector<std::int32_t> m_Tiles;
    std::vector<std::int32_t> m_Slots;
};
