/*
 * Applies an accepted purchase to the role under one write lock, so that readers taking the lock
 * do not see the payment without the new count.
 */
#include "Client/Lobby/ShopPurchases.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/Foundation/LogSystem.h"

namespace ShopPurchases {

void Record(RoleInfo& role, const std::vector<std::pair<int, int>>& costs, int position, int purchasesLeft)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    for (const auto& [currency, count] : costs)
        role.CostCurrency(currency, count);
    // Checked after the costs, so they are deducted even when the position is refused.
    if (position < 0) {
        LogSystem::Error("HandleBuyShopItem: shop position {0} is not a position", position);
        return;
    }
    role.m_BuyTimes[position] = purchasesLeft;
}

}
