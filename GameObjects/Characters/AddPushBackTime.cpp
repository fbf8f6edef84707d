/*
 * Derives a talent's push-back time from its level.
 */
#include "GameObjects/Characters/AddPushBackTime.h"

AttributeId AddPushBackTime::GetId() const { return AttributeId::kAddPushBackTime; }

std::int64_t AddPushBackTime::GetPushBackTime() const
{
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    const auto levels = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_Level) - 1);
    // With 500, 100 per level and level 3 this is 500 + 100 x 2 = 700; level 0 wraps round to 400.
    const std::uint64_t total =
        static_cast<std::uint64_t>(PushBackTime) + static_cast<std::uint64_t>(PushBackTimeLevelAdd) * levels;
    return static_cast<std::int64_t>(total);
}
