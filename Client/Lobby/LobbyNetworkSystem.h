#pragma once
// The lobby server client, as the rest of the game sees it: the link (the
// connection, the log-in, the heartbeat and the re-login; LobbyLink) and one
// object per family of the lobby's messages (LobbyFamily), each in its file
// pair Lobby<Family>Messages.  Init installs the link, then the families in
// a fixed order.  What the world asks through ILobbyClient is answered here.
//
// Everything runs on the logic thread except the socket callbacks, which
// only re-queue their event onto the logic thread's action queue.

#include <cstdint>
#include <string>

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/LobbyActivityMessages.h"
#include "Client/Lobby/LobbyCorpsInfoMessages.h"
#include "Client/Lobby/LobbyCorpsMessages.h"
#include "Client/Lobby/LobbyEquipmentMessages.h"
#include "Client/Lobby/LobbyFriendMessages.h"
#include "Client/Lobby/LobbyGameMessages.h"
#include "Client/Lobby/LobbyGroupMessages.h"
#include "Client/Lobby/LobbyHallMessages.h"
#include "Client/Lobby/LobbyLink.h"
#include "Client/Lobby/LobbyPartnerMessages.h"
#include "Client/Lobby/LobbyRankMessages.h"
#include "Client/Lobby/LobbyShopMessages.h"

class LobbyNetworkSystem final : public ILobbyClient {
public:
    static LobbyNetworkSystem& Instance();

    LobbyNetworkSystem();
    ~LobbyNetworkSystem() override;
    LobbyNetworkSystem(const LobbyNetworkSystem&) = delete;
    LobbyNetworkSystem& operator=(const LobbyNetworkSystem&) = delete;

    // ILobbyClient.
    // Takes the logic thread's queue, installs the link's handlers and
    // subscriptions and then every family's, and resets the log-in flags.
    void Init(IActionQueue& queue) override;
    void Tick() override;
    void QuitClient() override;
    void SendUpdatePosition(float x, float z, float faceDir) override;
    void ChangeCityScene(int sceneId) override;
    void QuitRoom(bool isQuitRoom) override;
    int CitySceneId() const override;
    void SetRoleWaitMatchSceneId(int sceneId) override;
    bool IsReadyForCityUsers() const override;
    bool GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const override;
    bool HasCurrentRole() const override;
    bool GetCurrentRole(LobbyRoleInfo& role) const override;
    void SendStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg) override;
    void RequestUserPosition(unsigned long long guid) override;
    bool CompletedMissionProgress(int missionId, std::string& progress) const override;
    void FightingScoreChanged(float score, int characterId) override;
    std::uint64_t CurrentRoleGuid() const override { return m_Link.Guid(); }
    void SetActivePartnerHpPercent(float percent) override;

    // The link and the families.
    LobbyLink& Link() { return m_Link; }
    const LobbyLink& Link() const { return m_Link; }
    LobbyGameMessages& Game() { return m_Game; }
    const LobbyGameMessages& Game() const { return m_Game; }
    LobbyHallMessages& Hall() { return m_Hall; }
    const LobbyHallMessages& Hall() const { return m_Hall; }
    LobbyShopMessages& Shop() { return m_Shop; }
    const LobbyShopMessages& Shop() const { return m_Shop; }
    LobbyFriendMessages& Friends() { return m_Friends; }
    const LobbyFriendMessages& Friends() const { return m_Friends; }
    LobbyGroupMessages& Groups() { return m_Groups; }
    const LobbyGroupMessages& Groups() const { return m_Groups; }
    LobbyPartnerMessages& Partners() { return m_Partners; }
    const LobbyPartnerMessages& Partners() const { return m_Partners; }
    LobbyActivityMessages& Activities() { return m_Activities; }
    const LobbyActivityMessages& Activities() const { return m_Activities; }
    LobbyCorpsMessages& Corps() { return m_Corps; }
    const LobbyCorpsMessages& Corps() const { return m_Corps; }
    LobbyCorpsInfoMessages& CorpsInfo() { return m_CorpsInfo; }
    const LobbyCorpsInfoMessages& CorpsInfo() const { return m_CorpsInfo; }
    LobbyRankMessages& Ranks() { return m_Ranks; }
    LobbyEquipmentMessages& Equipment() { return m_Equipment; }
    const LobbyRankMessages& Ranks() const { return m_Ranks; }

    // What the story commands and values ask of the link.
    void ConnectIfNotOpen() { m_Link.ConnectIfNotOpen(); }
    void Disconnect() { m_Link.Disconnect(); }
    bool IsConnected() const { return m_Link.IsConnected(); }
    bool IsLogining() const { return m_Link.IsLogining(); }
    bool HasLoggedOn() const { return m_Link.HasLoggedOn(); }
    // The guid of the role entered; 0 before any role.
    std::uint64_t Guid() const { return m_Link.Guid(); }
    // Drops the connection and every log-in state (the link's Reset).
    void Reset() { m_Link.Reset(); }
    // The GM operations (the game family's).
    void AddAssets(std::int32_t money, std::int32_t gold, std::int32_t exp, std::int32_t stamina)
    {
        m_Game.AddAssets(money, gold, exp, stamina);
    }
    void AddItem(std::int32_t itemId) { m_Game.AddItem(itemId); }
    void ResetDailyMissions() { m_Game.ResetDailyMissions(); }
    void UpdateMaxUserCount(std::int32_t maxUserCount, std::int32_t maxUserCountPerLogicServer,
                            std::int32_t maxQueueingCount)
    {
        m_Game.UpdateMaxUserCount(maxUserCount, maxUserCountPerLogicServer, maxQueueingCount);
    }
    void SendMail(const std::string& receiver, const std::string& title, const std::string& text,
                  const std::string& expiryDate, std::int32_t levelDemand, std::int32_t itemId, std::int32_t itemNum,
                  std::int32_t money, std::int32_t gold, std::int32_t stamina)
    {
        m_Game.SendMail(receiver, title, text, expiryDate, levelDemand, itemId, itemNum, money, gold, stamina);
    }

    // What the world sends through ILobbyClient, as frames (no socket needed).
    JsonMessage BuildUpdatePosition(float x, float z, float faceDir) const;
    JsonMessage BuildChangeCityScene(int sceneId) const;
    JsonMessage BuildQuitRoom(bool isQuitRoom) const;
    JsonMessage BuildStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg) const;
    JsonMessage BuildRequestUserPosition(unsigned long long guid) const;

private:
    LobbyLink m_Link;
    // In the order Init installs them.
    LobbyGameMessages m_Game;
    LobbyHallMessages m_Hall;
    LobbyShopMessages m_Shop;
    LobbyFriendMessages m_Friends;
    LobbyGroupMessages m_Groups;
    LobbyPartnerMessages m_Partners;
    LobbyActivityMessages m_Activities;
    LobbyCorpsMessages m_Corps;
    LobbyCorpsInfoMessages m_CorpsInfo;
    LobbyRankMessages m_Ranks;
    LobbyEquipmentMessages m_Equipment;
};
