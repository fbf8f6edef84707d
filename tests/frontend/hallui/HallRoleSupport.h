#pragma once
// A current role for hall window tests, with bag items set through the
// player model's write lock as the lobby handlers do; forgotten on
// destruction.

#include <cstdint>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"

namespace FrontendTests {

class HallRole {
public:
    HallRole() { LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>()); }
    ~HallRole() { LobbyClient::Instance().Reset(); }
    HallRole(const HallRole&) = delete;
    HallRole& operator=(const HallRole&) = delete;

    RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }
    // Replaces every bag entry of the item with one of that count (none for 0).
    void SetItem(int itemId, std::int32_t count)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        auto& items = Role().Bag().m_Items;
        std::erase_if(items, [itemId](const auto& item) { return item && item->ItemId() == itemId; });
        if (count > 0)
            items.push_back(std::make_unique<ItemDataInfo>(itemId, 0, count));
    }
};

}
