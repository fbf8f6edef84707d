#pragma once
// The lobby's battle, stage, match and mission requests and results, the GM
// requests, and what the lobby client asks of the world and the room client
// for them.  Logic thread only.  Changes to the current role are made under
// LobbyClient's write lock, held only for the change itself: the world and
// the room client are never called while it is held.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyGameMessages final : public LobbyFamily {
public:
    LobbyGameMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // Registers the battle, stage, match and mission results and subscribes
    // their logic-channel topics.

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
    // A give-up in a field: the room's relive message first, then the room
    // is left (with the player's team) and the world goes to the main city.
    void GiveUpField();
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
    // Leaves the lobby's room and the room connection, then changes to
    // `target` on the world's next tick.
    void LeaveRoom(bool isQuitTeam, bool force, std::int32_t target);
    void GetChapterReward(std::int32_t chapterId, std::int32_t index, std::int32_t type);
    void RequestPlayerInfo(const std::string& nick);
    void ReloadMissions();
    void ReadFinish(std::int32_t missionId);
    // Takes on a mission the player walked to (the world's request).
    void ReceiveMission(std::int32_t missionId);
    // The frame rate measured in the city and the device's name, both given.
    void UploadFps(const std::string& fps, const std::string& hardware);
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
    JsonMessage BuildReceiveMission(std::int32_t missionId) const;
    JsonMessage BuildUploadFps(const std::string& fps, const std::string& hardware) const;
    JsonMessage BuildSweepStage(std::int32_t sceneId, std::int32_t sweepTime) const;
    JsonMessage BuildRequestMpveAward(std::int32_t sceneId, std::int32_t awardIndex) const;
    JsonMessage BuildGetGowStarList(std::int32_t start, std::int32_t count) const;

    // The results.
    void HandleStartGameResult(const JsonMessage& msg);
    void HandleReceiveMailResult(const JsonMessage& msg);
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
    void HandleRequestScenePosResult(const JsonMessage& msg);
    void HandleAddAssetsResult(const JsonMessage& msg);
    void HandleRequestGowPrizeResult(const JsonMessage& msg);

    // Sees every request of this section as it goes to the socket (tests).
    void SetGameRequestTap(MyAction<const JsonMessage&> tap) { m_GameRequestTap = std::move(tap); }

    // Where a single-player stage the player starts is fought: the lobby is
    // asked (SinglePVE, and its start-game answer starts the offline battle),
    // or, in a run without a lobby, the offline battle starts at once.
    enum class StageStart { Lobby, Offline };
    void SetStageStart(StageStart start) { m_StageStart = start; }
    StageStart GetStageStart() const { return m_StageStart; }

private:
    void SubscribeGameTopics();
    void SendGameRequest(const JsonMessage& msg);
    // The target of a return to the city: the role's city scene, or its
    // related main city when that scene is not a city.
    std::int32_t MainCityTarget() const;
    void PublishMissionReplay();

    MyAction<const JsonMessage&> m_GameRequestTap;
    StageStart m_StageStart = StageStart::Lobby;

private:
    void Init() override;
};
