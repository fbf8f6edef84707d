/*
 * Applies a change to a 32-bit count through the saturating helpers and logs one warning when the
 * result had to be held at a limit.
 */
#include "Common/Foundation/SaturatingCount.h"

#include "Common/Foundation/LogSystem.h"

namespace {

std::int32_t Logged(SaturatedCount result, std::string_view what, std::int32_t held, std::string_view sign,
                    std::int32_t amount)
{
    // Adding 5 to 2147483645 returns 2147483647 with Held set, and the warning also shows the
    // count before the change.
    if (result.Held)
        LogSystem::Warn("Count of {0} held at {1}: {2} {3} {4} is past the 32-bit range", what, result.Value, held,
                        sign, amount);
    return result.Value;
}

}  // namespace

std::int32_t AddToCount(std::int32_t held, std::int32_t amount, std::string_view what)
{
    return Logged(SaturatingAdd(held, amount), what, held, "+", amount);
}

std::int32_t SubtractFromCount(std::int32_t held, std::int32_t amount, std::string_view what)
{
    return Logged(SaturatingSubtract(held, amount), what, held, "-", amount);
}
