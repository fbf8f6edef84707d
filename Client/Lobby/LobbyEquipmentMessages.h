#pragma once
// The lobby client's hero-equipment family: wearing a bag item on one of the
// hero's nine positions ("ge_mount_equipment") and its result, which moves
// the item from the bag to the position and answers the bag window with
// "ge_fiton_equipment" (item id, position, level, property, result).  Both
// messages are JSON only: the request carries "m_ItemId", "m_PropertyId" and
// "m_Position", the result the same three and "m_Result".
//
// Strengthening a worn piece: the result (UpgradeItemResult, a body of
// result, position, item id, level, random property and coins) sets the
// piece's level and the coins on success only, and on every code answers the
// bag with "ge_upgrade_item" (group "equipment": position, item id, level,
// property, result) and then the forge with "ge_upgrade_equipment_result"
// (result, item id, position).  The request itself is the game family's.
//
// The rune inlay of an artifact rides here too: "ge_legacy_mount_stone" and
// "ge_legacy_unmount_stone" (artifact index, slot index, rune item id) go out
// as MountLegacyStone and UnMountLegacyStone with "m_ArtifactIndex",
// "m_SlotIndex" and "m_ItemId"; their results carry the same three and
// "m_Result" and are answered on the graphics channel with
// "ge_handle_mount_legacy_stone" / "ge_handle_unmount_legacy_stone" (result,
// artifact index, slot index, item id).  The role keeps no artifacts, so the
// results change nothing of it: the artifact window keeps its slots.

#include <cstdint>

#include "Client/Lobby/LobbyFamily.h"

class LobbyEquipmentMessages final : public LobbyFamily {
public:
    LobbyEquipmentMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    JsonMessage BuildMountEquipment(std::int32_t itemId, std::int32_t propertyId, std::int32_t position) const;
    void HandleMountEquipmentResult(const JsonMessage& msg);

    JsonMessage BuildMountLegacyStone(std::int32_t artifactIndex, std::int32_t slotIndex, std::int32_t itemId) const;
    JsonMessage BuildUnmountLegacyStone(std::int32_t artifactIndex, std::int32_t slotIndex, std::int32_t itemId) const;
    void HandleMountLegacyStoneResult(const JsonMessage& msg);
    void HandleUnmountLegacyStoneResult(const JsonMessage& msg);
    void HandleUpgradeItemResult(const JsonMessage& msg);

private:
    void Init() override;
};
