#pragma once
// Float results that the game stores as int: truncated toward zero, with
// NaN and out-of-range values (a huge percentage, an infinity) pinned so the
// conversion is never undefined.

#include <cmath>
#include <limits>

inline int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
