#pragma once
// The lobby client's hero-equipment family: wearing a bag item on one of the
// hero's nine positions ("ge_mount_equipment") and its result, which moves
// the item from the bag to the position and answers the bag window with
// "ge_fiton_equipment" (item id, position, level, property, result).  Both
// messages are JSON only: the request carries "m_ItemId", "m_PropertyId" and
// "m_Position", the result the same three and "m_Result".

#include <cstdint>

#include "Client/Lobby/LobbyFamily.h"

class LobbyEquipmentMessages final : public LobbyFamily {
public:
    LobbyEquipmentMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    JsonMessage BuildMountEquipment(std::int32_t itemId, std::int32_t propertyId, std::int32_t position) const;
    void HandleMountEquipmentResult(const JsonMessage& msg);

private:
    void Init() override;
};
