/*
 * Copies the table row at construction and answers from that copy, converting the cooldown and
 * picking the entry for the current level.
 */
#include "GameObjects/Partners/PartnerInfo.h"

#include <cmath>
#include <limits>

PartnerInfo::PartnerInfo(const PartnerConfig& config)
    : m_Id(config.Id)
    , m_linkId(config.LinkId)
    , m_Name(config.Name)
    , m_Config(config)
{ }

std::int64_t PartnerInfo::CoolDown() const
{
    // In float, as the row holds it: 2.3 s is 2300 ms, not 2299.
    const float ms = m_Config.CoolDown * 1000.0f;
    // A NaN or infinite cooldown counts as 0, while a finite one that is too large becomes the
    // nearest 64-bit limit.
    if (!std::isfinite(ms))
        return 0;
    constexpr float c_Limit = 9.2233715e18f;  // below 2^63, so the conversion is defined
    if (std::fabs(ms) >= c_Limit)
        return ms > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ms);
}

int PartnerInfo::GetAppendAttrConfigId() const
{
    // Read once, because another thread may change the level between the range check and the
    // lookup. Level 1 gives entry 0.
    const int level = CurAdditionLevel();
    const std::vector<int>& list = m_Config.AttrAppendList;
    if (level < 1 || static_cast<std::size_t>(level) > list.size())
        return 0;
    return list[static_cast<std::size_t>(level - 1)];
}
