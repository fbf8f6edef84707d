/*
 * Answers how much of a currency or item the role holds and may hold, from the lobby's role and
 * the item table.
 */
#include "frontend/hallui/HallCurrency.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"

std::int32_t HallCurrency::Count(MoneyItemId currency) { return CountOfItem(ItemRowOf(currency)); }

std::int32_t HallCurrency::CountOfItem(int itemId)
{
    // Stays 0 when the callback does not run, as without a role.
    std::int32_t count = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { count = role.Bag().GetItemNumByItemId(itemId); });
    return count;
}

std::int32_t HallCurrency::MaxStack(MoneyItemId currency)
{
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(ItemRowOf(currency));
    return row ? row->m_MaxStack : 1;
}
