#pragma once
// Sizing shared by the views: n = 2r - 1 grid cells per view cell along each
// axis, computed without overflow for any radius.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ViewSizing {

inline std::int32_t CellNumPerCellView(std::int32_t radius)
{
    const std::int64_t n = 2 * std::int64_t(radius) - 1;
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(n, -limit, limit));
}

}
