/*
 * Packs a grid's passability into 64-bit words and runs the straight scans of the jump point
 * search on them. Build fills the row and the column copy through Set, which later changes single
 * cells in both, so the two agree. ScanRow and ScanColumn pick a line with its two neighbours and
 * pass them to one Scan that knows nothing of the axis. Until Build has run, the grid is empty and
 * a scan gives c_NoStop.
 */
#include "SpatialSystem/PassBits.h"

#include <algorithm>
#include <bit>

#include "SpatialSystem/BlockType.h"

namespace {

constexpr std::int32_t c_WordShift = 6;
constexpr std::int32_t c_WordBits = 1 << c_WordShift;

// Rounds up, so 64 cells take one word, 65 take two and 0 take none.
std::int32_t WordsFor(std::int32_t cells) { return (cells + c_WordBits - 1) >> c_WordShift; }

// Cell 70 is bit 6 of word 1; the mask keeps the 6.
std::uint64_t Bit(std::int32_t pos) { return std::uint64_t(1) << (pos & (c_WordBits - 1)); }

// The bits at pos and above in its word.
std::uint64_t FromBit(std::int32_t pos) { return ~std::uint64_t(0) << (pos & (c_WordBits - 1)); }

// The bits at pos and below in its word.
std::uint64_t UpToBit(std::int32_t pos) { return ~std::uint64_t(0) >> (c_WordBits - 1 - (pos & (c_WordBits - 1))); }

std::uint64_t WordAt(const std::uint64_t* line, std::int32_t words, std::int32_t w)
{
    // A word off either end reads as 0, all blocked, so Scan can ask for the word beyond its own
    // without a test.
    return line != nullptr && w >= 0 && w < words ? line[w] : 0;
}

}

void PassBits::Build(const std::uint8_t* statuses, std::int32_t rows, std::int32_t cols)
{
    // A null pointer or a size of zero or less gives an empty grid. m_Cols drops to 0 together
    // with m_Rows, so the bounds checks then refuse every cell.
    m_Rows = statuses != nullptr && rows > 0 && cols > 0 ? rows : 0;
    m_Cols = m_Rows > 0 ? cols : 0;
    m_RowWords = WordsFor(m_Cols);
    m_ColumnWords = WordsFor(m_Rows);
    m_ByRow.assign(std::size_t(m_Rows) * std::size_t(m_RowWords), 0);
    m_ByColumn.assign(std::size_t(m_Cols) * std::size_t(m_ColumnWords), 0);
    for (std::int32_t row = 0; row < m_Rows; ++row) {
        const std::uint8_t* line = statuses + std::size_t(row) * std::size_t(m_Cols);
        for (std::int32_t col = 0; col < m_Cols; ++col)
            if (BlockType::CanPass(line[col]))
                Set(row, col, true);
    }
}

void PassBits::Set(std::int32_t row, std::int32_t col, bool passable)
{
    // The unsigned casts fold two tests into one: -1 becomes 4294967295, past any size, so a cell
    // outside the grid is ignored.
    if (std::uint32_t(row) >= std::uint32_t(m_Rows) || std::uint32_t(col) >= std::uint32_t(m_Cols))
        return;
    std::uint64_t& byRow = m_ByRow[std::size_t(row) * std::size_t(m_RowWords) + std::size_t(col >> c_WordShift)];
    std::uint64_t& byColumn =
        m_ByColumn[std::size_t(col) * std::size_t(m_ColumnWords) + std::size_t(row >> c_WordShift)];
    if (passable) {
        byRow |= Bit(col);
        byColumn |= Bit(row);
    } else {
        byRow &= ~Bit(col);
        byColumn &= ~Bit(row);
    }
}

bool PassBits::CanPass(std::int32_t row, std::int32_t col) const
{
    const std::uint64_t* line = RowLine(row);
    return line != nullptr && std::uint32_t(col) < std::uint32_t(m_Cols) && (line[col >> c_WordShift] & Bit(col)) != 0;
}

const std::uint64_t* PassBits::RowLine(std::int32_t row) const
{
    return std::uint32_t(row) < std::uint32_t(m_Rows) ? m_ByRow.data() + std::size_t(row) * std::size_t(m_RowWords)
                                                      : nullptr;
}

const std::uint64_t* PassBits::ColumnLine(std::int32_t col) const
{
    return std::uint32_t(col) < std::uint32_t(m_Cols)
               ? m_ByColumn.data() + std::size_t(col) * std::size_t(m_ColumnWords)
               : nullptr;
}

std::int32_t PassBits::ScanRow(std::int32_t row, std::int32_t col, std::int32_t dir, std::int32_t targetCol,
                               std::int32_t maxCells) const
{
    // At the first or last row the missing side line is null and adds no forced neighbour. Scan
    // treats both sides alike.
    const Lines lines{RowLine(row), RowLine(row - 1), RowLine(row + 1)};
    return Scan(lines, m_RowWords, m_Cols, col, dir, targetCol, maxCells);
}

std::int32_t PassBits::ScanColumn(std::int32_t row, std::int32_t col, std::int32_t dir, std::int32_t targetRow,
                                  std::int32_t maxCells) const
{
    const Lines lines{ColumnLine(col), ColumnLine(col - 1), ColumnLine(col + 1)};
    return Scan(lines, m_ColumnWords, m_Rows, row, dir, targetRow, maxCells);
}

// Word by word: the stops of a word are its blocked cells, the target and
// the cells with a forced neighbour, and the first stop in the direction of
// the scan decides.  A side line shifted by one cell against the scan puts
// the state of each cell's next neighbour beside its own.
std::int32_t PassBits::Scan(const Lines& lines, std::int32_t words, std::int32_t length, std::int32_t pos,
                            std::int32_t dir, std::int32_t target, std::int32_t maxCells)
{
    if (lines.here == nullptr || std::uint32_t(pos) >= std::uint32_t(length) || maxCells <= 0)
        return c_NoStop;
    // The cells past the ends of the line read as blocked, so the scan may
    // stop at the last cell inside it: a blocked one after it gives no stop.
    const bool forward = dir > 0;
    // pos counts as the first cell, so maxCells 1 looks at pos alone. Capping the reach at length
    // keeps the forward sum from overflowing when maxCells is huge.
    const std::int32_t reach = maxCells - 1;
    const std::int32_t end = forward ? std::min(length - 1, pos + std::min(reach, length)) : std::max(0, pos - reach);
    const std::int32_t firstWord = pos >> c_WordShift;
    const std::int32_t lastWord = end >> c_WordShift;
    for (std::int32_t w = firstWord;; w += forward ? 1 : -1) {
        const std::uint64_t here = lines.here[w];
        std::uint64_t stops = ~here;
        for (const std::uint64_t* side : {lines.left, lines.right}) {
            if (side == nullptr)
                continue;
            const std::uint64_t own = side[w];
            // The outermost bit has its next cell in another word, hence the bit carried in: cell
            // 63 looks at cell 64 going forward, cell 64 at cell 63 going back.
            const std::uint64_t next = forward ? (own >> 1) | (WordAt(side, words, w + 1) << (c_WordBits - 1))
                                               : (own << 1) | (WordAt(side, words, w - 1) >> (c_WordBits - 1));
            stops |= next & ~own;
        }
        if (target >= 0 && (target >> c_WordShift) == w)
            stops |= Bit(target);
        // Drops the cells behind the start: going forward from cell 70, bits 0 to 5 of word 1 are
        // cleared. The cut at end also removes the spare bits past the line, which would read as
        // blocked. A short scan gets both cuts on one word.
        if (w == firstWord)
            stops &= forward ? FromBit(pos) : UpToBit(pos);
        if (w == lastWord)
            stops &= forward ? UpToBit(end) : FromBit(end);
        if (stops != 0) {
            const std::int32_t bit =
                forward ? std::countr_zero(stops) : c_WordBits - 1 - std::int32_t(std::countl_zero(stops));
            const std::int32_t cell = (w << c_WordShift) | bit;
            // Being blocked outweighs the other reasons to stop, so a blocked target gives
            // c_NoStop too.
            return (here >> bit & 1) != 0 ? cell : c_NoStop;
        }
        if (w == lastWord)
            return c_NoStop;
    }
}
