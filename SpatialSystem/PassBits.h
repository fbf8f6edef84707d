#pragma once
// The passability of a grid of cells as bits, kept twice: row by row and
// column by column, so that a straight scan of the path search along either
// axis reads 64 consecutive cells in one word.  Cells outside the grid read
// as not passable.

#include <cstdint>
#include <vector>

class PassBits {
public:
    // A scan that meets no stop.
    static constexpr std::int32_t c_NoStop = -1;

    // Takes the passability of row-major status bytes, cols to a row.
    void Build(const std::uint8_t* statuses, std::int32_t rows, std::int32_t cols);
    void Clear() { Build(nullptr, 0, 0); }
    void Set(std::int32_t row, std::int32_t col, bool passable);

    std::int32_t Rows() const { return m_Rows; }
    std::int32_t Cols() const { return m_Cols; }
    bool CanPass(std::int32_t row, std::int32_t col) const;

    // The straight scan of the jump point search along a row (dir -1 or +1
    // in columns) from col on, at most maxCells cells: the first cell that
    // is blocked gives c_NoStop; the first that is targetCol (c_NoStop for
    // none) or has a forced neighbour (a cell of the row above or below that
    // is blocked beside this one and open beside the next) gives its column.
    std::int32_t ScanRow(std::int32_t row, std::int32_t col, std::int32_t dir, std::int32_t targetCol,
                         std::int32_t maxCells) const;
    // The same along a column, dir in rows, the neighbours in the columns
    // left and right of it.
    std::int32_t ScanColumn(std::int32_t row, std::int32_t col, std::int32_t dir, std::int32_t targetRow,
                            std::int32_t maxCells) const;

private:
    // One line of bits with the lines on either side of it; a line outside
    // the grid is null and reads as all blocked.
    struct Lines {
        const std::uint64_t* here;
        const std::uint64_t* left;
        const std::uint64_t* right;
    };
    static std::int32_t Scan(const Lines& lines, std::int32_t words, std::int32_t length, std::int32_t pos,
                             std::int32_t dir, std::int32_t target, std::int32_t maxCells);
    const std::uint64_t* RowLine(std::int32_t row) const;
    const std::uint64_t* ColumnLine(std::int32_t col) const;

    std::int32_t m_Rows = 0;
    std::int32_t m_Cols = 0;
    std::int32_t m_RowWords = 0;     // words to a row
    std::int32_t m_ColumnWords = 0;  // words to a column
    std::vector<std::uint64_t> m_ByRow;
    std::vector<std::uint64_t> m_ByColumn;
};
