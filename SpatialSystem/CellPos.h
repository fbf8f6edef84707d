#pragma once
// A cell's row and column; (-1, -1) stands for no cell.

#include <cstdint>
#include <functional>

class CellPos {
public:
    std::int32_t row = 0;
    std::int32_t col = 0;

    constexpr CellPos() = default;
    constexpr CellPos(std::int32_t r, std::int32_t c)
        : row(r)
        , col(c)
    { }

    static constexpr CellPos None() { return CellPos(-1, -1); }
    constexpr bool IsNone() const { return row == -1 && col == -1; }

    friend constexpr bool operator==(const CellPos&, const CellPos&) = default;

    // One 64-bit key per row and column.
    constexpr std::uint64_t Key() const { return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(col); }
};

template <>
struct std::hash<CellPos> {
    std::size_t operator()(const CellPos& pos) const noexcept { return std::hash<std::uint64_t>()(pos.Key()); }
};
