#pragma once
// What a mall purchase the lobby accepted changes in the role: each (currency,
// count) paid, and the slot's purchases left recorded in the role's shop
// tables (m_BuyTimes), so the mall repaints the new count from them.  A VIP
// gift is no VIP level reward: the VIP reward record is left alone.  Takes
// the write lock itself (logic thread).

#include <utility>
#include <vector>

class RoleInfo;

namespace ShopPurchases {

void Record(RoleInfo& role, const std::vector<std::pair<int, int>>& costs, int position, int purchasesLeft);

}
