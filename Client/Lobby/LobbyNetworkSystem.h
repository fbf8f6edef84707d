#pragma once
// The lobby server client: one WebSocket text connection to the lobby, the
// log-in flow (version check, account log-in, queueing, role list, role
// creation and role enter), the heartbeat that notices a dead link, the
// silent re-login after a lost connection, the named time-outs, and the
// request senders and result handlers of the lobby's messages.
//
// Everything runs on the logic thread except the socket callbacks, which
// only re-queue their event (with the connection's number) onto the logic
// thread's action queue; an event of an older connection is dropped there.
//
// One class, defined in several files: each section below belongs to the
// file named in its heading, and each has an init method that Init calls.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyTimeout.h"
#include "Client/Lobby/RoleRecords.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

class Data_Unit;
class IActionQueue;
enum class RankListType : int;
namespace Net {
class WebSocketClient;
}
namespace MerrowgateMessage {
class Msg_LC_CorpsBrief;
class Msg_LC_RoleEnterResult;
class Msg_LC_RoleListResult;
}

class LobbyNetworkSystem final : public ILobbyClient {
public:
    static LobbyNetworkSystem& Instance();

    LobbyNetworkSystem();
    ~LobbyNetworkSystem() override;
    LobbyNetworkSystem(const LobbyNetworkSystem&) = delete;
    LobbyNetworkSystem& operator=(const LobbyNetworkSystem&) = delete;

    // ---- log-in, connection, heartbeat (LobbyNetworkSystem.cpp, LobbyLoginMessages.cpp)

    // Named time-outs of the log-in.
    static constexpr const char* c_LoginTimeoutName = "Login";
    static constexpr const char* c_RoleEnterTimeoutName = "RoleEnter";
    static constexpr std::int64_t c_LoginTimeout = 30000;
    static constexpr std::int64_t c_RoleEnterTimeout = 20000;
    // After a role-enter answer "wait" the request goes again this much later.
    static constexpr std::int64_t c_RoleEnterRetryDelay = 2000;
    // While queueing: the queue query, and the prompt with the count.
    static constexpr std::int64_t c_QueueQueryInterval = 5000;
    static constexpr std::int64_t c_QueuePromptInterval = 1000;
    static constexpr std::int32_t c_QueueingPromptId = 29;
    static constexpr std::int32_t c_LoginRefusedPromptId = 20;
    // Heartbeat: one request every interval once the version check passed;
    // a link silent (no frame at all) for the time-out counts as lost.
    // Mobile links stall for seconds in lifts and hand-overs: three missed
    // answers, not one.
    static constexpr std::int64_t c_HeartbeatInterval = 10000;
    static constexpr std::int64_t c_HeartbeatTimeout = 30000;
    // An open that has not completed by then is abandoned and counts as a
    // failed attempt.
    static constexpr std::int64_t c_ConnectTimeout = 10000;
    // Reconnection after a lost link: the first attempt at once, then a
    // back-off doubling from the first delay to the cap; after the last
    // attempt the client gives up and returns to waiting for a start.
    static constexpr std::int64_t c_ReconnectFirstDelay = 1000;
    static constexpr std::int64_t c_ReconnectMaxDelay = 30000;
    static constexpr std::int32_t c_MaxReconnectAttempts = 10;

    // ILobbyClient.
    // Takes the logic thread's queue, builds the handler table, registers
    // every section's handlers and subscriptions and resets the log-in flags.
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
    std::uint64_t CurrentRoleGuid() const override { return m_Guid; }

    // Opens a new connection to the lobby address unless one is open.
    void ConnectIfNotOpen();
    // Closes an open connection; the close handling follows.
    void Disconnect();
    bool IsConnected() const;
    // A connection is being opened (not open yet).
    bool IsConnecting() const { return m_IsConnecting; }
    bool IsLogining() const { return m_IsLogining; }
    bool HasLoggedOn() const { return m_HasLoggedOn; }
    // Waiting for a log-in to be started ("ge_direct_login"); nothing connects.
    bool IsWaitStart() const { return m_IsWaitStart; }
    bool IsQueueing() const { return m_IsQueueing; }
    std::int32_t QueueingCount() const { return m_QueueingCount; }
    // The guid of the role entered; 0 before any role.  Requests carry it.
    std::uint64_t Guid() const { return m_Guid; }
    const std::string& Account() const { return m_Account; }
    const std::string& ServerAddress() const { return m_ServerAddress; }
    std::int32_t LogicServerId() const { return m_LogicServerId; }
    // Reconnection attempts made since the link was lost (0 while it is up).
    std::int32_t ReconnectAttempts() const { return m_ReconnectAttempts; }
    // Connections opened since Init, for tests of the re-login.
    std::uint64_t ConnectionCount() const { return m_Connection.load(); }

    // Sends one text frame; false (and nothing else) without an open socket.
    bool SendMessage(const std::string& text);
    // Sets the body class and handler of a result id (see the dispatcher).
    void RegisterMsgHandler(JsonMessageID id, const std::type_info* protoType, JsonMessageHandlerDelegate handler);
    template <class Body>
    void RegisterMsgHandler(JsonMessageID id, void (LobbyNetworkSystem::*method)(const JsonMessage&), const char* name)
    {
        RegisterMsgHandler(id, &typeid(Body), JsonMessageHandlerDelegate::Bind(this, method, name));
    }
    void RegisterMsgHandler(JsonMessageID id, void (LobbyNetworkSystem::*method)(const JsonMessage&), const char* name)
    {
        RegisterMsgHandler(id, nullptr, JsonMessageHandlerDelegate::Bind(this, method, name));
    }

    // "ge_set_ip_and_channel" (group "client").
    void SetIpAndChannel(const std::string& ip, const std::string& channel);
    const std::string& DeviceIp() const { return m_DeviceIp; }
    const std::string& ChannelId() const { return m_ChannelId; }

    // The log-in topics of group "lobby" (logic channel).
    void OnDeviceInfo(const std::string& deviceUserId, const std::string& clientVersion, const std::string& system);
    void OnSelectServer(const std::string& address, std::int32_t logicServerId);
    void OnDirectLogin();
    void OnStopLogin();
    void OnCreateNickname();
    void OnCreateRole(std::int32_t heroId, const std::string& nickname);
    void OnRoleEnter(std::int32_t index);
    void OnDeleteRole(std::int32_t heroId, const std::string& nickname);

    // The log-in requests as frames (no socket needed).
    JsonMessage BuildVersionVerify() const;
    JsonMessage BuildDirectLogin() const;
    JsonMessage BuildRoleList() const;
    JsonMessage BuildCreateNickname() const;
    JsonMessage BuildCreateRole(std::int32_t heroId, const std::string& nickname) const;
    JsonMessage BuildRoleEnter(std::uint64_t roleGuid) const;
    JsonMessage BuildDeleteRole(std::int32_t heroId, const std::string& nickname) const;
    JsonMessage BuildQueryQueueingCount() const;
    JsonMessage BuildHeartbeat() const;
    JsonMessage BuildRoleLogout() const;
    JsonMessage BuildAccountLogout() const;
    // What the world sends through ILobbyClient.
    JsonMessage BuildUpdatePosition(float x, float z, float faceDir) const;
    JsonMessage BuildChangeCityScene(int sceneId) const;
    JsonMessage BuildQuitRoom(bool isQuitRoom) const;
    JsonMessage BuildStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg) const;
    JsonMessage BuildRequestUserPosition(unsigned long long guid) const;

    // The log-in results.
    void HandleVersionVerifyResult(const JsonMessage& msg);
    void HandleAccountLoginResult(const JsonMessage& msg);
    void HandleQueueingCountResult(const JsonMessage& msg);
    void HandleRoleListResult(const JsonMessage& msg);
    void HandleCreateNicknameResult(const JsonMessage& msg);
    void HandleCreateRoleResult(const JsonMessage& msg);
    void HandleRoleEnterResult(const JsonMessage& msg);
    void HandleHeartbeatResult(const JsonMessage& msg);

    // Tuning, for tests and tools.
    void SetHeartbeat(std::int64_t intervalMs, std::int64_t timeoutMs);
    void SetReconnect(std::int64_t firstDelayMs, std::int64_t maxDelayMs, std::int32_t maxAttempts);
    void SetRoleEnterRetryDelay(std::int64_t ms) { m_RoleEnterRetryDelay = ms; }
    // Drops the connection and every log-in state; back to how Init leaves it
    // (the handlers and subscriptions stay).
    void Reset();

    // ---- game requests and results (LobbyGameMessages.cpp)

    // Registers the battle, stage, match and mission results and subscribes
    // their logic-channel topics.
    void GameMessageInit();

    // The game start after a match, and the GM operations.
    void StartGame();
    void AddAssets(std::int32_t money, std::int32_t gold, std::int32_t exp, std::int32_t stamina);
    void AddItem(std::int32_t itemId);
    void ResetDailyMissions();
    void UpdateMaxUserCount(std::int32_t maxUserCount, std::int32_t maxUserCountPerLogicServer,
                            std::int32_t maxQueueingCount);
    void SendMail(const std::string& receiver, const std::string& title, const std::string& text,
                  const std::string& expiryDate, std::int32_t levelDemand, std::int32_t itemId, std::int32_t itemNum,
                  std::int32_t money, std::int32_t gold, std::int32_t stamina);
    // The revive request of a battle ("ge_request_relive").
    void RequestRelive(bool buyLife);
    // UpdateFightingScore with the score truncated toward zero; only for a
    // score above 0 while the player's own character exists.
    JsonMessage BuildUpdateFightingScore(float score) const;
    void UpdateFightingScore(float score);

    // The logic-channel topics of group "lobby" this section answers.
    void StageClear(std::int32_t mainSceneId);
    void SyncCombatData();
    void RequestScenePosition(std::int32_t sceneId, std::int32_t sceneType);
    void SetNewbieFlag(std::int32_t bit, std::int32_t num);
    void SetNewbieActionFlag(std::int32_t bit, std::int32_t num);
    void UpgradeSkill(std::int32_t presetIndex, std::int32_t skillId, bool allowCostGold);
    void UnlockSkill(std::int32_t presetIndex, std::int32_t skillId);
    void LiftSkill(std::int32_t skillId);
    void UpgradeItem(std::int32_t position, std::int32_t itemId, bool allowCostGold);
    void GetMailList();
    void ReceiveMail(std::uint64_t mailGuid);
    void CancelMatch(std::int32_t matchScene);
    void MountSkill(std::int32_t presetIndex, std::int32_t skillId, std::int32_t slot, std::int32_t subPos);
    void UnmountSkill(std::int32_t presetIndex, std::int32_t slot, std::int32_t subPos);
    void SwapSkill(std::int32_t presetIndex, std::int32_t sourceSkillId, std::int32_t targetSkillId,
                   std::int32_t sourceSlot, std::int32_t targetSlot, std::int32_t sourceSubPos,
                   std::int32_t targetSubPos);
    void SelectScene(std::int32_t sceneId);
    void ReturnMainCity();
    void QuitBattle(bool isQuitTeam);
    void GetChapterReward(std::int32_t chapterId, std::int32_t index, std::int32_t type);
    void RequestPlayerInfo(const std::string& nick);
    void ReloadMissions();
    void ReadFinish(std::int32_t missionId);
    void SweepStage(std::int32_t sceneId, std::int32_t sweepTime);
    void RequestMpveAward(std::int32_t sceneId, std::int32_t awardIndex);
    void GetGowStarList(std::int32_t start, std::int32_t count);
    void GetSceneStartTime();

    // The requests as frames (no socket needed).
    JsonMessage BuildStartGame() const;
    JsonMessage BuildAddAssets(std::int32_t money, std::int32_t gold, std::int32_t exp, std::int32_t stamina) const;
    JsonMessage BuildAddItem(std::int32_t itemId) const;
    JsonMessage BuildResetDailyMissions() const;
    JsonMessage BuildUpdateMaxUserCount(std::int32_t maxUserCount, std::int32_t maxUserCountPerLogicServer,
                                        std::int32_t maxQueueingCount) const;
    JsonMessage BuildSendMail(const std::string& receiver, const std::string& title, const std::string& text,
                              const std::string& expiryDate, std::int32_t levelDemand, std::int32_t itemId,
                              std::int32_t itemNum, std::int32_t money, std::int32_t gold, std::int32_t stamina) const;
    JsonMessage BuildBuyLife() const;
    JsonMessage BuildQuitPve() const;
    JsonMessage BuildSyncUserData() const;
    JsonMessage BuildRequestChangeScenePosition(std::int32_t sceneId, std::int32_t sceneType) const;
    JsonMessage BuildSetNewbieFlag(std::int32_t bit, std::int32_t num) const;
    JsonMessage BuildSetNewbieActionFlag(std::int32_t bit, std::int32_t num) const;
    JsonMessage BuildUpgradeSkill(std::int32_t presetIndex, std::int32_t skillId, bool allowCostGold) const;
    JsonMessage BuildUnlockSkill(std::int32_t presetIndex, std::int32_t skillId, std::int32_t userLevel) const;
    JsonMessage BuildLiftSkill(std::int32_t skillId) const;
    JsonMessage BuildUpgradeItem(std::int32_t position, std::int32_t itemId, bool allowCostGold) const;
    JsonMessage BuildGetMailList() const;
    JsonMessage BuildReceiveMail(std::uint64_t mailGuid) const;
    JsonMessage BuildCancelMatch(std::int32_t matchScene) const;
    JsonMessage BuildMountSkill(std::int32_t presetIndex, std::int32_t skillId, std::int32_t slot,
                                std::int32_t subPos) const;
    JsonMessage BuildUnmountSkill(std::int32_t presetIndex, std::int32_t slot, std::int32_t subPos) const;
    JsonMessage BuildSwapSkill(std::int32_t presetIndex, std::int32_t sourceSkillId, std::int32_t targetSkillId,
                               std::int32_t sourceSlot, std::int32_t targetSlot, std::int32_t sourceSubPos,
                               std::int32_t targetSubPos) const;
    JsonMessage BuildRequestMatch(std::int32_t sceneId) const;
    JsonMessage BuildSinglePve(std::int32_t sceneId) const;
    JsonMessage BuildGetChapterReward(std::int32_t chapterId, std::int32_t index, std::int32_t type) const;
    JsonMessage BuildRequestPlayerInfo(const std::string& nick) const;
    JsonMessage BuildFinishMission(std::int32_t missionId) const;
    JsonMessage BuildSweepStage(std::int32_t sceneId, std::int32_t sweepTime) const;
    JsonMessage BuildRequestMpveAward(std::int32_t sceneId, std::int32_t awardIndex) const;
    JsonMessage BuildGetGowStarList(std::int32_t start, std::int32_t count) const;

    // The results.
    void HandleStartGameResult(const JsonMessage& msg);
    void HandleEnterFieldResult(const JsonMessage& msg);
    void HandleStageClearResult(const JsonMessage& msg);
    void HandleMatchResult(const JsonMessage& msg);
    void HandleRequestUsersResult(const JsonMessage& msg);
    void HandleRequestUserPositionResult(const JsonMessage& msg);
    void HandleSyncNewbieFlag(const JsonMessage& msg);
    void HandleSyncNewbieActionFlag(const JsonMessage& msg);
    void HandleSyncGuideFlag(const JsonMessage& msg);
    void HandleSyncGoldTollgateInfo(const JsonMessage& msg);
    void HandleSyncMpveInfo(const JsonMessage& msg);
    void HandleGetChapterRewardResult(const JsonMessage& msg);
    void HandleMissionCompleted(const JsonMessage& msg);
    void HandleReceiveMissionResult(const JsonMessage& msg);
    void HandleFinishMissionResult(const JsonMessage& msg);
    void HandleSweepStageResult(const JsonMessage& msg);
    void HandleBuyLifeResult(const JsonMessage& msg);
    void HandleMpveAwardResult(const JsonMessage& msg);
    void HandleSyncGowStarList(const JsonMessage& msg);

    // Sees every request of this section as it goes to the socket (tests).
    void SetGameRequestTap(MyAction<const JsonMessage&> tap) { m_GameRequestTap = std::move(tap); }

private:
    void SubscribeGameTopics();
    void SendGameRequest(const JsonMessage& msg);
    JsonMessage GameRequest(JsonMessageID id) const;
    // The target of a return to the city: the role's city scene, or its
    // related main city when that scene is not a city.
    std::int32_t MainCityTarget() const;
    void PublishMissionReplay();

    MyAction<const JsonMessage&> m_GameRequestTap;

public:
    // ---- hall requests and results (LobbyHallMessages.cpp)

    // Registers the hall's result handlers and subscribes its topics.
    void HallMessageInit();

    // The scene ids of the match kinds.
    static constexpr std::int32_t c_GowSceneId = 3001;
    static constexpr std::int32_t c_SinglePveSceneId = 2001;

    // The hall's requests as frames (no socket needed).
    JsonMessage BuildChangeInformation(const std::string& nickName, const std::string& country) const;
    JsonMessage BuildGetPersonalInfo(std::int64_t guid) const;
    JsonMessage BuildLottery(std::int32_t dataId) const;
    JsonMessage BuildUpgradeEquipAndRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip,
                                          std::int64_t robotGuid, bool isFastUpgrade) const;
    JsonMessage BuildWatchAdvertisement() const;
    JsonMessage BuildBuyItem(std::int32_t type, std::int32_t id) const;
    JsonMessage BuildRecordNewbieFlag(std::int32_t bit) const;
    JsonMessage BuildExtendBag() const;
    JsonMessage BuildRequestVigor() const;
    JsonMessage BuildMidasTouch() const;
    JsonMessage BuildDiscardItem(const std::vector<std::int32_t>& itemIds, const std::vector<std::int32_t>& propertyIds,
                                 const std::vector<std::int32_t>& counts) const;
    JsonMessage BuildUnlockSkillSlot(std::int32_t currentSkillSlot) const;
    JsonMessage BuildSaveSkillPreset(std::int32_t presetIndex) const;
    JsonMessage BuildCompoundItem(std::int32_t partId, std::int32_t count) const;
    JsonMessage BuildExchangeGoods(std::int32_t exchangeId) const;
    JsonMessage BuildItemUse(std::int32_t itemId, std::int32_t count) const;
    JsonMessage BuildEquipTalent(std::uint64_t itemGuid) const;
    JsonMessage BuildUnequipTalent(std::int32_t slot) const;

    // The hall's topics (logic channel).  Each sender returns whether its
    // guards let the request go to the connection.
    bool OnRequestChangeNickName(const std::string& nickName, const std::string& countryCode);
    bool OnRequestGetPlayerInfo(std::int64_t guid);
    bool OnRequestLottery(std::int32_t dataId);
    bool OnUpGradeEquipOrRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip, std::int64_t robotGuid,
                               bool isFastUpgrade);
    bool OnWatchAds();
    bool OnBuyItem(std::int32_t type, std::int32_t id);
    bool OnEnterMatch();
    bool OnEnterTrain();
    bool OnRecordNewbieFlag(std::int32_t bit);
    bool OnExtendBag();
    bool OnRequestVigor();
    bool OnMidasTouch();
    bool DiscardItem(const std::vector<std::int32_t>& itemIds, const std::vector<std::int32_t>& propertyIds,
                     const std::vector<std::int32_t>& counts);
    bool OnUnlockSkillSlot(std::int32_t currentSkillSlot);
    bool SaveSkillPreset(std::int32_t presetIndex);
    bool CompoundItem(std::int32_t partId, std::int32_t count);
    bool ExchangeGoods(std::int32_t exchangeId, bool refresh);
    bool OnItemUse(std::int32_t itemId, std::int32_t count);
    bool OnEquipTalent(std::uint64_t itemGuid);
    bool OnUnequipTalent(std::int32_t slot);
    // Topics answered on the logic side alone.
    void RequestEquipedSkills();
    void RequestSkillInfo();
    void RequestRoleProperty();
    void RequestItemInfo() { }
    void OnRequestUserInfo(std::uint64_t, const std::string&) { }
    void OnNewbieEnd();

    // The hall's results and pushes.
    void HandleChangeInformationResult(const JsonMessage& msg);
    void HandleGetPersonalInfoResult(const JsonMessage& msg);
    void HandleLotteryResult(const JsonMessage& msg);
    void HandleUpGradeResult(const JsonMessage& msg);
    void HandleUpGradeSuccess(const JsonMessage& msg);
    void HandleWatchAdsResult(const JsonMessage& msg);
    void HandleBuyItemResult(const JsonMessage& msg);
    void HandleAddItemResult(const JsonMessage& msg);
    void HandleSyncVigor(const JsonMessage& msg);
    void HandleSyncMailList(const JsonMessage& msg);
    void HandleNotifyNewMail(const JsonMessage& msg);
    void HandleSyncNoticeContent(const JsonMessage& msg);
    void HandleExtendBagResult(const JsonMessage& msg);
    void HandleMidasTouchResult(const JsonMessage& msg);
    void HandleDiscardItemResult(const JsonMessage& msg);
    void HandleCompoundItemResult(const JsonMessage& msg);
    void HandleExchangeGoodsResult(const JsonMessage& msg);
    void HandleItemUseResult(const JsonMessage&) { }
    void HandleMountSkillResult(const JsonMessage& msg);
    void HandleUnmountSkillResult(const JsonMessage& msg);
    void HandleSwapSkillResult(const JsonMessage& msg);
    void HandleUnlockSkillResult(const JsonMessage& msg);
    void HandleUnlockSkillSlotResult(const JsonMessage& msg);
    void HandleUpgradeSkillResult(const JsonMessage&) { }
    void HandleLiftSkillResult(const JsonMessage&) { }
    void HandleEquipTalentResult(const JsonMessage& msg);
    void HandleUnequipTalentResult(const JsonMessage& msg);

    // Parts of HallMessageInit.
    void SubscribeHallTopics();
    void RegisterHallHandlers();
    // Hands a hall request to the connection; true (guards passed) even when
    // no socket is open, which SendMessage logs.
    bool SendHallMessage(const JsonMessage& msg);

    // ---- shop, mail and chat requests and results (LobbyShopMessages.cpp)

    void ShopMessageInit();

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

    // ---- feature families.  Init installs them after the core, in this
    // order; each Init subscribes its request topics (on m_Receipts) and then
    // calls its registration method.  Each section below belongs to its file.

    // ---- friends (LobbyFriendMessages.cpp)
    void FriendMessageInit();
    void FriendMessageHandler();

    // The requests as frames (no socket needed).
    JsonMessage BuildAddFriendByGuid(std::uint64_t targetGuid) const;
    JsonMessage BuildAddFriend(const std::string& targetName) const;
    JsonMessage BuildConfirmFriend(std::uint64_t targetGuid, bool isAgreed) const;
    JsonMessage BuildDeleteFriend(std::uint64_t targetGuid) const;
    JsonMessage BuildRequestFriends() const;
    JsonMessage BuildQueryFriendInfo(QueryType type, const std::string& name, std::int32_t level, std::int32_t score,
                                     std::int32_t fortune, std::int32_t gender) const;
    JsonMessage BuildPresentFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type) const;
    JsonMessage BuildReceiveFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type) const;
    JsonMessage BuildRequestRecommendFriends() const;
    JsonMessage BuildSearchFriends(const std::string& nickname) const;

    // The subscribers of the logic channel; all but the client-friends one
    // send nothing while the world has no player character.
    void AddFriendByGuid(std::uint64_t targetGuid);
    void AddFriend(const std::string& targetName);
    void ConfirmFriend(std::uint64_t targetGuid, bool isAgreed);
    void DeleteFriend(std::uint64_t targetGuid);
    void RequestFriends();
    void QueryFriendInfo(QueryType type, const std::string& name, std::int32_t level, std::int32_t score,
                         std::int32_t fortune, std::int32_t gender);
    void RequestClientFriends();
    void PresentFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type);
    void ReceiveFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type);
    void RequestRecommendFriends();
    void SearchFriends(const std::string& nickname);

    // The results and pushes.
    void HandleAddFriendResult(const JsonMessage& msg);
    void HandleDelFriendResult(const JsonMessage& msg);
    void HandleSyncFriendList(const JsonMessage& msg);
    void HandleQueryFriendInfoResult(const JsonMessage& msg);
    void HandleOnFriendOnline(const JsonMessage& msg);
    void HandleOnFriendOffline(const JsonMessage& msg);
    void HandlePresentFriendVigor(const JsonMessage& msg);
    void HandleReceiveFriendVigor(const JsonMessage& msg);
    void HandleSyncRecommendFriendList(const JsonMessage& msg);
    void HandleSearchFriendsResult(const JsonMessage& msg);

    // Sees every feature-family request as it goes to the socket (tests).
    void SetFeatureRequestTap(MyAction<const JsonMessage&> tap) { m_FeatureRequestTap = std::move(tap); }

    // ---- teams (LobbyGroupMessages.cpp)
    void GroupMessageInit();
    void GroupMessageHandler();

    // The requests as frames (no socket needed); the match request is the
    // game section's BuildRequestMatch.
    JsonMessage BuildPinviteTeamByGuid(std::uint64_t guid2) const;
    JsonMessage BuildPinviteTeam(const std::string& nick1, const std::string& nick2) const;
    JsonMessage BuildRequestJoinGroup(const std::string& groupNick, std::uint64_t inviteeGuid) const;
    JsonMessage BuildConfirmJoinGroup(const std::string& groupName, std::uint64_t inviteeGuid) const;
    JsonMessage BuildQuitGroup(const std::string& nick) const;
    JsonMessage BuildRefuseGroupRequest(std::uint64_t requesterGuid) const;
    JsonMessage BuildRequestGroupInfo() const;
    JsonMessage BuildStartMpve(std::int32_t sceneId) const;
    JsonMessage BuildCreateGroup(std::int32_t memberCount, GroupType groupType, std::int32_t fightScoreLimit,
                                 std::int32_t levelLimit, bool autoJoin) const;
    JsonMessage BuildChangeGroupType(GroupType groupType) const;
    JsonMessage BuildRequestGroupList(GroupType groupType) const;
    JsonMessage BuildPrepareEnterBattle(UserPrepareState state) const;
    JsonMessage BuildChangeGroupLeader(std::uint64_t guid) const;
    JsonMessage BuildRequestAutoMatch(std::int32_t groupType, bool autoMatch) const;

    // The subscribers of the logic channel (group "lobby"); the invitation
    // and join requests send nothing while the world has no player character.
    void PinviteTeamByGuid(std::uint64_t guid2);
    void PinviteTeam(const std::string& nick1, const std::string& nick2);
    void RequestJoinGroup(const std::string& groupNick, std::uint64_t inviteeGuid);
    void ConfirmJoinGroup(const std::string& groupName, std::uint64_t inviteeGuid);
    void QuitGroup(const std::string& nick);
    void RefuseGroupRequest(std::uint64_t requesterGuid);
    void RequestGroupInfo();
    void RequestMatchMpve(std::int32_t sceneId);
    void StartMpve(std::int32_t sceneId);
    void CreateGroup(std::int32_t memberCount, GroupType groupType, std::int32_t fightScoreLimit,
                     std::int32_t levelLimit, bool autoJoin);
    void ChangeGroupType(GroupType groupType);
    void RequestGroupList(GroupType groupType);
    void PrepareEnterBattle(UserPrepareState state);
    void ChangeGroupLeader(std::uint64_t guid);
    void RequestAutoMatch(std::int32_t groupType, bool autoMatch);

    // The results and pushes.
    void HandleSyncPinviteTeam(const JsonMessage& msg);
    void HandleRequestJoinGroupResult(const JsonMessage& msg);
    void HandleConfirmJoinGroupResult(const JsonMessage& msg);
    void HandleSyncLeaveGroup(const JsonMessage& msg);
    void HandleSyncGroupUsers(const JsonMessage& msg);
    void HandleChangeCaptain(const JsonMessage& msg);
    void HandleMpveResult(const JsonMessage& msg);
    void HandleRequestGroupList(const JsonMessage& msg);
    void HandleSyncGroupEnterBattleState(const JsonMessage& msg);

    // ---- partners (LobbyPartnerMessages.cpp)
    void PartnerMessageInit();
    void PartnerMessageHandler();

    // The topics of group "partner" (logic channel).  The summons goes to the
    // room in networked scenes and stays in the client in PvE and corps
    // scenes; the others are lobby requests, sent only when their guard holds
    // on the current role.
    void SummonPartner();
    void SelectPartner(std::int32_t partnerId);
    void UpgradePartnerLevel(std::int32_t partnerId);
    void UpgradePartnerStage(std::int32_t partnerId);
    void CompoundPartner(std::int32_t partnerId);
    // The lobby requests as frames (no socket, no guard).
    JsonMessage BuildSelectPartner(std::int32_t partnerId) const;
    JsonMessage BuildUpgradePartnerLevel(std::int32_t partnerId) const;
    JsonMessage BuildUpgradePartnerStage(std::int32_t partnerId) const;
    JsonMessage BuildCompoundPartner(std::int32_t partnerId) const;
    // The unit a client-side summons fills for the active partner, when the
    // player's character exists and the partner's cool-down is over.
    std::optional<Data_Unit> BuildPartnerSummonUnit() const;

    // The results and the push of a gained partner.
    void HandleGetPartner(const JsonMessage& msg);
    void HandleSelectPartnerResult(const JsonMessage& msg);
    void HandleUpgradePartnerLevelResult(const JsonMessage& msg);
    void HandleUpgradePartnerStageResult(const JsonMessage& msg);
    void HandleCompoundPartnerResult(const JsonMessage& msg);

    // ---- activities: sign-in, login and online rewards, gift codes,
    // achievements, activity rewards, lucky draw, recharge
    // (LobbyActivityMessages.cpp)
    void ActivityMessageInit();
    void ActivityMessageHandler();

    // The topics of group "lobby" (logic channel); none has a guard.
    void SignInAndGetReward();
    void GetWeeklyLoginReward();
    void GetOnlineDurationReward(std::int32_t index);
    void ExchangeGift(const std::string& giftCode);
    void GetAchievementReward(std::int32_t achievementId);
    void GetActivityReward(std::int32_t rewardType, std::int32_t arg0);
    void RequestLuckyDraw(std::int32_t drawType, bool isFree);
    void RequestLuckyDrawInfo();
    void RequestRecharge(std::int32_t rechargeType, std::int32_t money);
    void RequestUserBaseInfo();
    // The requests as frames (no socket needed).
    JsonMessage BuildSignInAndGetReward() const;
    JsonMessage BuildWeeklyLoginReward() const;
    JsonMessage BuildGetOnlineTimeReward(std::int32_t index) const;
    JsonMessage BuildExchangeGift(const std::string& giftCode) const;
    JsonMessage BuildRequestAchievementReward(std::int32_t achievementId) const;
    JsonMessage BuildGetActiveReward(std::int32_t rewardType, std::int32_t arg0) const;
    JsonMessage BuildRequestLuckyDraw(std::int32_t drawType, bool isFree) const;
    JsonMessage BuildSyncLuckyDrawInfo() const;
    JsonMessage BuildRecharge(std::int32_t rechargeType, std::int32_t money) const;
    JsonMessage BuildRequestUserBaseInfo() const;

    // The results, and the lobby's pushes (counts, resets, achievements).
    void HandleSignInAndGetRewardResult(const JsonMessage& msg);
    void HandleSyncSignInCount(const JsonMessage& msg);
    void HandleExchangeGiftResult(const JsonMessage& msg);
    void HandleGetWeeklyRewardResult(const JsonMessage& msg);
    void HandleResetWeeklyRewardData(const JsonMessage& msg);
    void HandleResetDailyOnlineDurationData(const JsonMessage& msg);
    void HandleGetOnlineTimeRewardResult(const JsonMessage& msg);
    void HandleGetAchievementRewardResult(const JsonMessage& msg);
    void HandleUpdateAchievement(const JsonMessage& msg);
    void HandleGetActivityReward(const JsonMessage& msg);
    void HandleRequestLuckDraw(const JsonMessage& msg);
    void HandleRequestLuckyDrawInfo(const JsonMessage& msg);
    void HandleRequestRecharge(const JsonMessage& msg);
    void HandleRequestUserBaseInfo(const JsonMessage& msg);

    // ---- corps membership; the corps family's Init and registration
    // (LobbyCorpsMessages.cpp)
    void CorpsMessageInit();
    void CorpsMessageHandler();

    // The membership requests as frames (no socket needed).
    JsonMessage BuildCreateCorps(const std::string& name, const std::string& notice, std::int32_t iconIndex) const;
    JsonMessage BuildDissolveCorps(std::uint64_t corpsGuid) const;
    JsonMessage BuildCheckCorpsName(const std::string& name) const;
    JsonMessage BuildJoinCorps(std::uint64_t corpsGuid) const;
    JsonMessage BuildQuitCorps(std::uint64_t corpsGuid) const;
    JsonMessage BuildAgreeCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid) const;
    JsonMessage BuildRefuseCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid) const;
    JsonMessage BuildRefuseCorpsAllClaimer() const;
    JsonMessage BuildKickoutCorpsMember(std::uint64_t memberGuid, std::uint64_t corpsGuid) const;
    JsonMessage BuildAppointCorpsMember(std::uint64_t memberGuid, LegionTitle title, std::uint64_t corpsGuid) const;
    JsonMessage BuildCorpsInvitation(std::uint64_t inviteeGuid) const;
    JsonMessage BuildCorpsInvitationByName(const std::string& nickname) const;
    JsonMessage BuildCorpsInvitationResult(std::uint64_t corpsGuid, std::uint64_t inviterGuid,
                                           std::int32_t answer) const;
    JsonMessage BuildSetCorpsAutoAccept(std::uint64_t corpsGuid, bool automatic) const;

    // The membership topics (logic channel, group "lobby"); sent whether or
    // not a role has entered.
    void OnCreateCorps(const std::string& name, const std::string& notice, std::int32_t iconIndex);
    void OnDissolveCorps(std::uint64_t corpsGuid);
    void OnCheckCorpsName(const std::string& name);
    void OnJoinCorps(std::uint64_t corpsGuid);
    void OnQuitCorps(std::uint64_t corpsGuid);
    void OnAgreeCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid);
    void OnRefuseCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid);
    void OnRefuseCorpsAllClaimer();
    void OnKickoutCorpsMember(std::uint64_t memberGuid, std::uint64_t corpsGuid);
    void OnAppointCorpsMember(std::uint64_t memberGuid, LegionTitle title, std::uint64_t corpsGuid);
    void OnCorpsInvitation(std::uint64_t inviteeGuid);
    void OnCorpsInvitationByName(const std::string& nickname);
    void OnCorpsInvitationResult(std::uint64_t corpsGuid, std::uint64_t inviterGuid, std::int32_t answer);
    void SetCorpsAutoAcceptClaimer(std::uint64_t corpsGuid, bool automatic);

    // The membership results and pushes.
    void HandleUserCorps(const JsonMessage& msg);
    void HandleCheckCorpsName(const JsonMessage& msg);
    void HandleCreateCorpsResult(const JsonMessage& msg);
    void HandleDissloveCorpsResult(const JsonMessage& msg);
    void HandleJoinCorpsResult(const JsonMessage& msg);
    void HandleQuitCorpsResult(const JsonMessage& msg);
    void HandleAgreeCorpsClaimerResult(const JsonMessage& msg);
    void HandleRefuseCorpsClaimerResult(const JsonMessage& msg);
    void HandleRefuseCorpsAllClaimerResult(const JsonMessage& msg);
    void HandleKickoutCorpsMemberResult(const JsonMessage& msg);
    void HandleAppointCorpsMemberResult(const JsonMessage& msg);
    void HandleCorpsInvitation(const JsonMessage& msg);
    void HandleUserLeaveCorps(const JsonMessage& msg);
    void HandleUserJoinCorps(const JsonMessage& msg);
    void SetCorpsAutoAcceptClaimerResult(const JsonMessage& msg);
    // The corps level push is decoded and has no effect.
    void HandleSyncCorpsLevel(const JsonMessage&) { }

    // ---- corps information, magic research, god asylum, altar, shop,
    // training and battle (LobbyCorpsInfoMessages.cpp); called by the corps
    // family's Init and registration
    void CorpsInfoMessageInit();
    void CorpsInfoMessageHandler();

    // The requests as frames (no socket needed).
    JsonMessage BuildQueryCorpsInfo() const;
    JsonMessage BuildQueryCorpsBasementInfo() const;
    JsonMessage BuildQueryCorpsMemberInfo(std::int32_t windowType) const;
    JsonMessage BuildQueryCorpsClaimerInfo() const;
    JsonMessage BuildUpdateCorpsNoticeAndDeclaration(std::uint64_t corpsGuid, const std::string& notice,
                                                     const std::string& declaration) const;
    JsonMessage BuildQueryAllCorps(std::int32_t from, std::int32_t to, const std::string& keyword) const;
    JsonMessage BuildRequestMagicResearchPower() const;
    JsonMessage BuildMagicResearchReward(std::int32_t index) const;
    JsonMessage BuildRequestGodAsylumInfo() const;
    JsonMessage BuildGodAsylum(std::int32_t index) const;
    JsonMessage BuildRequestAltarInfo(std::uint64_t corpsGuid) const;
    JsonMessage BuildRequestCorpsShopInfo(std::int32_t shopType) const;
    JsonMessage BuildBuyShopItem(std::int32_t index, std::int32_t itemId, std::int32_t shopType) const;
    JsonMessage BuildRefreshShop(std::int32_t shopType) const;
    JsonMessage BuildEnterCorpsTraining() const;
    JsonMessage BuildRequestCorpsChallengeDetail(std::int32_t index) const;
    JsonMessage BuildCorpsTrainingChallenge(std::int32_t index) const;
    JsonMessage BuildRequestCorpsBattleInfo() const;
    JsonMessage BuildRequestBattleRoomInfo() const;
    JsonMessage BuildSignUpCorpsBattle() const;

    // The topics (logic channel, group "lobby").  The own corps' queries
    // need a current role, the corps list the player's character.
    void OnQueryCorpsInfo();
    void OnQueryCorpsBasementInfo();
    void OnQueryCorpsMemberInfo(std::int32_t windowType);
    void OnQueryCorpsClaimerInfo();
    void OnUpdateCorpsNoticeAndDeclaration(std::uint64_t corpsGuid, const std::string& notice,
                                           const std::string& declaration);
    void OnQueryAllCorps(std::int32_t from, std::int32_t to, const std::string& keyword);
    void OnRequestMagicResearchPower();
    void OnMagicResearchReward(std::int32_t index);
    void OnRequestGodAsylumInfo();
    void OnGodAsylum(std::int32_t index);
    void OnRequestAltarInfo(std::uint64_t corpsGuid);
    void OnRequestCorpsShopInfo(std::int32_t shopType);
    void OnBuyShopItem(std::int32_t index, std::int32_t itemId, std::int32_t shopType);
    void OnRefreshShop(std::int32_t shopType);
    void OnEnterCorpsTraining();
    void OnRequestCorpsChallengeDetail(std::int32_t index);
    void OnCorpsTrainingChallenge(std::int32_t index);
    void RequestCorpsBattleInfo();
    void RequestBattleRoomInfo();
    void SignUpCorpsBattleRoom();

    // The results and pushes.
    void HandleCorpsOpResult(const JsonMessage& msg);
    void HandleSyncCorpsInfo(const JsonMessage& msg);
    void UpdateCorpsNoticeAndDeclarationResult(const JsonMessage& msg);
    void HandleSyncAllCorps(const JsonMessage& msg);
    void HandleQueryCorpsBasementInfo(const JsonMessage& msg);
    void HandleQueryCorpsMemberInfo(const JsonMessage& msg);
    void HandleQueryCorpsClaimerInfo(const JsonMessage& msg);
    void HandleMagicReserachPowerResult(const JsonMessage& msg);
    void HandleMagicResearchRewardResult(const JsonMessage& msg);
    void HandleAddResearchPower(const JsonMessage& msg);
    void HandleRequestGodAsylumInfoResult(const JsonMessage& msg);
    void HandleGodAsylumResult(const JsonMessage& msg);
    void HandleRequestAltarInfoResult(const JsonMessage& msg);
    void HandleRequestCorpsShopInfoResult(const JsonMessage& msg);
    void HandleBuyShopItem(const JsonMessage& msg);
    void HandleRefreshShop(const JsonMessage& msg);
    void HandleEnterCorpsTraining(const JsonMessage& msg);
    void RequestCorpsChallengeDetailResult(const JsonMessage& msg);
    void CorpsTrainingChallengeResult(const JsonMessage& msg);
    void HandleRequestCorpsBattleInfoResult(const JsonMessage& msg);
    void HandleRequestBattleRoomInfoResult(const JsonMessage& msg);
    void HandleSignUpCorpsBattleRoom(const JsonMessage& msg);
    void HandleSyncSingleBattleResult(const JsonMessage& msg);
    // A corps list entry as the windows get it.
    static CorpsBrief AnalysisCorpsBrief(const MerrowgateMessage::Msg_LC_CorpsBrief& brief);

    // ---- ranks (LobbyRankMessages.cpp)
    void RankMessageInit();
    void RankMessageHandler();

    // "ge_request_rank_list" (group "lobby"): one range of one ranking.
    void OnRequestRankList(RankListType rankType, std::int32_t start, std::int32_t end);
    JsonMessage BuildRequestRankList(RankListType rankType, std::int32_t start, std::int32_t end) const;
    // Replaces the role's copy of the ranking the result names.
    void HandleRequestRankResult(const JsonMessage& msg);

private:
    // ---- shop, mail and chat: private part
    void SendShopRequest(const JsonMessage& msg);
    // Records a private chat line in the current role, queued on the logic thread.
    void QueueRecentChat(std::uint64_t partner, bool fromPlayer, const std::string& content);

private:
    // ---- feature families: private part
    // Hands a family request to the connection (and the tap); dropped in
    // silence without one, as the windows expect no answer then.
    void SendFeatureMessage(const JsonMessage& msg);
    MyAction<const JsonMessage&> m_FeatureRequestTap;

private:
    // ---- log-in, connection, heartbeat: private part
    void LobbyMessageInit();
    void SubscribeLoginTopics();
    void ResetLoginFlags();
    void ResetConnectionLogin();
    void OpenConnection();
    void CloseSocket();
    void StartLoginTimeout();
    void StopLogin();
    void SendDirectLogin();
    void SendRoleEnter(std::uint64_t roleGuid, bool withTimeout);
    void SendLogged(const JsonMessage& msg);
    void TickConnection(std::int64_t now);
    void TickHeartbeat(std::int64_t now);
    void TickQueueing(std::int64_t now);
    void OnConnectionLost(const char* reason);
    void GiveUpReconnecting();
    std::int64_t ReconnectDelay(std::int32_t attempt) const;
    void PublishLoginEvent(const std::string& name, ObjectArray args);
    void ShowPrompt(std::int32_t promptId, ObjectArray args);
    // The account's roles and the current role, in the player data.
    struct RoleEnterLog {
        std::string m_Nickname;
        std::int32_t m_Level = 0;
    };
    void SetAccount(const std::string& account);
    std::size_t AccountRoleCount() const;
    std::optional<std::uint64_t> AccountRoleGuid(std::int32_t index) const;
    void ReplaceAccountRoles(const MerrowgateMessage::Msg_LC_RoleListResult* body);
    void AppendAccountRole(const nlohmann::json& user);
    void FillCurrentRole(const MerrowgateMessage::Msg_LC_RoleEnterResult& body);
    RoleEnterLog CurrentRoleLog() const;
    void GoToCityScene();

    // Socket callbacks (I/O thread) and their logic-thread halves.
    void QueueSocketEvent(std::uint64_t connection, std::function<void()> event);
    void OnSocketOpened(std::uint64_t connection);
    void OnSocketClosed(std::uint64_t connection);
    void OnSocketError(std::uint64_t connection, const std::string& error);
    void OnSocketFrame(std::uint64_t connection, const std::string& frame);

    IActionQueue* m_Queue = nullptr;
    std::shared_ptr<Net::WebSocketClient> m_Websocket;
    mutable std::mutex m_SocketLock;             // guards m_Websocket against senders of other threads
    std::atomic<std::uint64_t> m_Connection{0};  // the current connection's number
    ScopedReceipts m_Receipts;
    LobbyTimeout m_Timeout;

    std::uint64_t m_Guid = 0;
    std::uint64_t m_EnteredRoleGuid = 0;    // the role to re-enter after a lost link
    std::uint64_t m_RequestedRoleGuid = 0;  // of the last role-enter request
    std::string m_Account;
    std::string m_DeviceUserId;
    std::string m_ClientVersion;
    std::string m_System;
    std::string m_ServerAddress;
    std::int32_t m_LogicServerId = 0;
    std::string m_DeviceIp;
    std::string m_ChannelId;

    bool m_IsWaitStart = true;
    bool m_IsDirectLogin = false;
    bool m_IsLogining = false;
    bool m_HasLoggedOn = false;
    bool m_IsRelogin = false;       // the current log-in restores a lost link
    bool m_VersionChecked = false;  // of the current connection
    bool m_IsConnecting = false;
    std::int64_t m_ConnectStartTime = 0;
    // Answers the client waits for; one that comes unasked is dropped, so a
    // stray frame cannot end or redirect a session.
    bool m_AwaitingVersion = false;
    bool m_AwaitingLogin = false;
    bool m_AwaitingRoleEnter = false;
    bool m_AccountLoggedIn = false;  // the current connection's log-in was accepted

    bool m_IsQueueing = false;
    std::int32_t m_QueueingCount = 0;
    std::int64_t m_LastQueueQueryTime = 0;
    std::int64_t m_LastQueuePromptTime = 0;

    std::int64_t m_LastHeartbeatTime = 0;
    std::int64_t m_LastReceiveTime = 0;
    std::int64_t m_HeartbeatInterval = c_HeartbeatInterval;
    std::int64_t m_HeartbeatTimeout = c_HeartbeatTimeout;

    std::int32_t m_ReconnectAttempts = 0;
    std::int64_t m_NextReconnectTime = 0;
    std::int64_t m_ReconnectFirstDelay = c_ReconnectFirstDelay;
    std::int64_t m_ReconnectMaxDelay = c_ReconnectMaxDelay;
    std::int32_t m_MaxReconnectAttempts = c_MaxReconnectAttempts;
    std::int64_t m_RoleEnterRetryDelay = c_RoleEnterRetryDelay;
};
