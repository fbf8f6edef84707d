#pragma once
// The lobby client's shop, mail and chat family: chat, mail reading, duels
// (challenges, their answers and acceptance), the corps tavern and its wine,
// the robot and equipment workshop (slots, mounting, selling), the exchange
// store and stamina.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyShopMessages final : public LobbyFamily {
public:
    LobbyShopMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // The requests as frames (no socket needed).
    JsonMessage BuildSendChat(std::int32_t type, std::uint64_t targetGuid, const std::string& content) const;
    JsonMessage BuildReadMail(std::uint64_t mailGuid) const;
    JsonMessage BuildRequestDare(const std::string& nickname) const;
    JsonMessage BuildAcceptedDare(const std::string& challengerNickname) const;
    JsonMessage BuildRequestCorpsTavern() const;
    JsonMessage BuildDrinkWineWithUser(std::uint64_t userGuid) const;
    JsonMessage BuildBuySlot(std::int32_t slotIndex) const;
    JsonMessage BuildMountBattleRobot(std::int64_t robotGuid, std::int32_t battleSlot) const;
    JsonMessage BuildMountEquip(std::int64_t robotGuid, std::int64_t equipGuid, std::int32_t slot) const;
    JsonMessage BuildUnMountEquip(std::int64_t robotGuid, std::int32_t slot) const;
    JsonMessage BuildSellItem(std::int32_t type, std::int64_t guid) const;
    JsonMessage BuildRequestRefreshExchange(std::int32_t currencyId) const;
    JsonMessage BuildBuyStamina() const;

    // The subscribers of the logic channel (group "lobby").
    void OnSendChat(std::int32_t type, std::uint64_t targetGuid, const std::string& content);
    void ReadMail(std::uint64_t mailGuid);
    void OnRequestDareByNickname(const std::string& nickname);
    void OnAcceptedDare(const std::string& challengerNickname);
    void OnRequestCorpsTavern();
    void DrinkWine(std::uint64_t userGuid);
    void OnBuySlot(std::int32_t slotIndex);
    void OnMountBattleRobot(std::int64_t robotGuid, std::int32_t battleSlot);
    void OnMountRobotEquip(std::int64_t robotGuid, std::int64_t equipGuid, std::int32_t slot);
    void OnUnMountRobotEquip(std::int64_t robotGuid, std::int32_t slot);
    void OnSellItem(std::int32_t type, std::int64_t guid);
    void SyncExchangeGoods(std::int32_t currencyId);
    void RefreshExchangeGoods(std::int32_t currencyId);
    void BuyStamina();

    // The results and pushes.
    void HandleChatResult(const JsonMessage& msg);
    void HandleRequestDare(const JsonMessage& msg);
    void HandleRequestDareResult(const JsonMessage& msg);
    void HandleRequestCorpsTavern(const JsonMessage& msg);
    void HandleAppearOrDisappearWine(const JsonMessage& msg);
    void HandleTavernAddExp(const JsonMessage& msg);
    void HandleBuySlotResult(const JsonMessage& msg);
    void HandleMountBattleRobotResult(const JsonMessage& msg);
    void HandleMountEquipResult(const JsonMessage& msg);
    void HandleUnMountEquipResult(const JsonMessage& msg);
    void HandleSellItemResult(const JsonMessage& msg);
    void HandleRefreshExchangeResult(const JsonMessage& msg);
    void HandleBuyStaminaResult(const JsonMessage& msg);
    void HandleSyncStamina(const JsonMessage& msg);
    void SendShopRequest(const JsonMessage& msg);
    // Records a private chat line in the current role, queued on the logic thread.
    void QueueRecentChat(std::uint64_t partner, bool fromPlayer, const std::string& content);

private:
    void Init() override;
};
