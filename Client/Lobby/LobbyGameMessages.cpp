// The lobby's battle, stage, match and mission requests and results, the GM
// requests, and what the lobby client asks of the world and the room client
// for them.  Logic thread only.  Changes to the current role are the role's
// own methods, which hold LobbyClient's write lock only for the change
// itself: the world and the room client are never called while it is held.

#include "Client/Lobby/LobbyGameMessages.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/ResultCodeTable.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/OfflineBattle.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;

// The item HandleSweepStageResult names to the role as the one a sweep uses up; how many are taken
// comes from the lobby's answer.
constexpr std::int32_t c_SweepTicketItemId = 105;
// The hero a networked PvP battle starts with.
constexpr std::int32_t c_PvpHeroId = 1;

using LobbyMessages::AttachBody;
using LobbyMessages::BodyOf;
using LobbyMessages::Guarded;
using LobbyMessages::GuardedAction;
using LobbyMessages::MakeRequest;

// Joins a slot and its sub-position into the nested message that the mount, unmount and swap
// requests carry. The slot number goes out under the name m_SkillPos.
Msg::SlotPosMsg SlotPos(std::int32_t slot, std::int32_t subPos)
{
    Msg::SlotPosMsg pos;
    pos.set_m_SkillPos(slot);
    pos.set_m_SubPos(subPos);
    return pos;
}

// Null when the scene table has no row for the id, so callers test the result before reading the
// scene's type.
const Data_SceneConfig* SceneRow(std::int32_t sceneId)
{
    return SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
}

// The current role, or null when there is none. It is looked up anew for each message; a pointer
// kept between messages could belong to a role that is no longer current.
RoleInfo* Role() { return LobbyClient::Instance().CurrentRole(); }

// A room the lobby sends the client to must be of a scene the client has:
// otherwise the room connection would open for a scene that never loads.
bool KnownRoomScene(std::int32_t sceneId)
{
    if (SceneRow(sceneId) != nullptr)
        return true;
    LogSystem::Error("Room of scene {0} refused: the scene table has no such scene", sceneId);
    return false;
}

// A refused hand-in's dialog: "the reward could not be claimed", and its button.
constexpr int c_HandInRefusedText = 454;
constexpr int c_ConfirmText = 4;

// The gate for requests that make sense only with the player's character in the world. Mission
// requests test Role() instead, so they work before the character exists.
bool HasPlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf() != nullptr; }

// FINISH for a task whose row rewards on completion, else (and without a row)
// FINISH_WITHOUT_REWARD.
MissionOperationType FinishOperation(std::int32_t missionId)
{
    const MissionConfig* row = MissionConfigProvider::Instance().GetDataById(missionId);
    return row != nullptr && row->CompleteType == 0 ? MissionOperationType::FINISH
                                                    : MissionOperationType::FINISH_WITHOUT_REWARD;
}

// One topic carries everything that happens to a task in the mission windows: adding, finishing
// and deleting differ only in the operation.
void PublishAboutTask(std::int32_t missionId, MissionOperationType op, const std::string& progress)
{
    GfxSystem::PublishGfxEvent(GfxTopics::GeAboutTask, missionId, op, progress);
}

}  // namespace

// ---- set-up

void LobbyGameMessages::Init()
{
    // Registered without a body class, because HandleReceiveMailResult reads its two fields from
    // the JSON itself. The rows with a class name the one that their handler later asks BodyOf
    // for.
    RegisterMsgHandler(JsonMessageID::ReceiveMailResult, &LobbyGameMessages::HandleReceiveMailResult,
                       "HandleReceiveMailResult");
    RegisterMsgHandler<Msg::Msg_LC_StartGameResult>(JsonMessageID::StartGameResult,
                                                    &LobbyGameMessages::HandleStartGameResult, "HandleStartGameResult");
    RegisterMsgHandler<Msg::Msg_LC_EnterBattleRoomResult>(
        JsonMessageID::ReplyEnterBattleRoom, &LobbyGameMessages::HandleEnterFieldResult, "HandleEnterFieldResult");
    RegisterMsgHandler<Msg::Msg_LC_MatchResult>(JsonMessageID::MatchResult, &LobbyGameMessages::HandleMatchResult,
                                                "HandleMatchResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestUsersResult>(
        JsonMessageID::RequestUsersResult, &LobbyGameMessages::HandleRequestUsersResult, "HandleRequestUsersResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestUserPositionResult>(JsonMessageID::RequestUserPositionResult,
                                                              &LobbyGameMessages::HandleRequestUserPositionResult,
                                                              "HandleRequestUserPositionResult");
    RegisterMsgHandler<Msg::Msg_LC_GetChapterRewardResult>(JsonMessageID::GetChapterRewardResult,
                                                           &LobbyGameMessages::HandleGetChapterRewardResult,
                                                           "HandleGetChapterRewardResult");
    RegisterMsgHandler<Msg::Msg_LC_MissionCompleted>(
        JsonMessageID::MissionCompleted, &LobbyGameMessages::HandleMissionCompleted, "HandleMissionCompleted");
    RegisterMsgHandler<Msg::Msg_LC_ReceiveMssionResult>(JsonMessageID::RecieveMissionResult,
                                                        &LobbyGameMessages::HandleReceiveMissionResult,
                                                        "HandleReceiveMissionResult");
    RegisterMsgHandler<Msg::Msg_LC_FinishMissionResult>(
        JsonMessageID::FinishMissionResult, &LobbyGameMessages::HandleFinishMissionResult, "HandleFinishMissionResult");
    RegisterMsgHandler<Msg::Msg_LC_BuyLifeResult>(JsonMessageID::BuyLifeResult, &LobbyGameMessages::HandleBuyLifeResult,
                                                  "HandleBuyLifeResult");
    RegisterMsgHandler<Msg::Msg_LC_MpveAwardResult>(JsonMessageID::RequestMpveAwardResult,
                                                    &LobbyGameMessages::HandleMpveAwardResult, "HandleMpveAwardResult");
    RegisterMsgHandler<Msg::Msg_LC_StageClearResult>(
        JsonMessageID::StageClearResult, &LobbyGameMessages::HandleStageClearResult, "HandleStageClearResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncNewbieFlag>(JsonMessageID::SyncNewbieFlag,
                                                   &LobbyGameMessages::HandleSyncNewbieFlag, "HandleSyncNewbieFlag");
    RegisterMsgHandler<Msg::Msg_LC_SyncNewbieActionFlag>(JsonMessageID::SyncNewbieActionFlag,
                                                         &LobbyGameMessages::HandleSyncNewbieActionFlag,
                                                         "HandleSyncNewbieActionFlag");
    RegisterMsgHandler<Msg::Msg_LC_SyncGuideFlag>(JsonMessageID::SyncGuideFlag, &LobbyGameMessages::HandleSyncGuideFlag,
                                                  "HandleSyncGuideFlag");
    RegisterMsgHandler<Msg::Msg_LC_SyncGoldTollgateInfo>(JsonMessageID::SyncGoldTollgateInfo,
                                                         &LobbyGameMessages::HandleSyncGoldTollgateInfo,
                                                         "HandleSyncGoldTollgateInfo");
    RegisterMsgHandler<Msg::Msg_LC_SyncMpveInfo>(JsonMessageID::SyncMpveInfo, &LobbyGameMessages::HandleSyncMpveInfo,
                                                 "HandleSyncMpveInfo");
    RegisterMsgHandler<Msg::Msg_LC_SweepStageResult>(
        JsonMessageID::SweepStageResult, &LobbyGameMessages::HandleSweepStageResult, "HandleSweepStageResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncGowStarList>(JsonMessageID::SyncGowStarList,
                                                    &LobbyGameMessages::HandleSyncGowStarList, "HandleSyncGowStarList");
    RegisterMsgHandler<Msg::Msg_LC_RequestChangeScenePositionResult>(JsonMessageID::RequestChangeScenePositionResult,
                                                                     &LobbyGameMessages::HandleRequestScenePosResult,
                                                                     "HandleRequestScenePosResult");
    RegisterMsgHandler<Msg::Msg_LC_AddAssetsResult>(JsonMessageID::AddAssetsResult,
                                                    &LobbyGameMessages::HandleAddAssetsResult, "HandleAddAssetsResult");
    // The prize comes back under the request's own id.
    RegisterMsgHandler<Msg::Msg_LC_RequestGowPrizeResult>(
        JsonMessageID::RequestGowPrize, &LobbyGameMessages::HandleRequestGowPrizeResult, "HandleRequestGowPrizeResult");
    SubscribeGameTopics();
}

void LobbyGameMessages::SubscribeGameTopics()
{
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    // Subscribes and keeps the receipt together with the channel it belongs to. Install clears
    // m_Receipts before running Init again; a subscription made without a receipt would survive
    // that and run its handler twice.
    auto subscribe = [&](const auto& topic, auto handler) {
        m_Receipts.Add(channel, channel.Subscribe(topic, handler));
    };
    // The template arguments are the topic's value types. Handlers run inside GuardedAction, so
    // most methods below have no guard of their own; the ones that are also meant to be called
    // directly, such as AddAssets, use Guarded themselves.
    subscribe(LogicTopics::GeStageClear, GuardedAction<int>([this](int id) { StageClear(id); }));
    subscribe(LogicTopics::GeSyncCombatdata, GuardedAction<>([this] { SyncCombatData(); }));
    subscribe(LogicTopics::GeRequestPos,
              GuardedAction<int, int>([this](int id, int type) { RequestScenePosition(id, type); }));
    subscribe(LogicTopics::GeSetNewbieFlag,
              GuardedAction<int, int>([this](int bit, int num) { SetNewbieFlag(bit, num); }));
    subscribe(LogicTopics::GeSetNewbieActionFlag,
              GuardedAction<int, int>([this](int bit, int num) { SetNewbieActionFlag(bit, num); }));
    subscribe(LogicTopics::GeUpgradeSkill, GuardedAction<int, int, bool>([this](int preset, int skill, bool gold) {
                  UpgradeSkill(preset, skill, gold);
              }));
    subscribe(LogicTopics::GeUnlockSkill,
              GuardedAction<int, int>([this](int preset, int skill) { UnlockSkill(preset, skill); }));
    subscribe(LogicTopics::GeLiftSkill, GuardedAction<int>([this](int skill) { LiftSkill(skill); }));
    subscribe(LogicTopics::GeUpgradeItem,
              GuardedAction<int, int, bool>([this](int pos, int item, bool gold) { UpgradeItem(pos, item, gold); }));
    subscribe(LogicTopics::GeGetMailList, GuardedAction<>([this] { GetMailList(); }));
    subscribe(LogicTopics::GeReceiveMail,
              GuardedAction<std::uint64_t>([this](std::uint64_t guid) { ReceiveMail(guid); }));
    // The enum's values double as scene ids: CancelMatch compares this number with the waited
    // scene id that SelectScene stored.
    subscribe(LogicTopics::GeCancelMatch, GuardedAction<MatchSceneEnum>([this](MatchSceneEnum scene) {
                  CancelMatch(static_cast<std::int32_t>(scene));
              }));
    // The window speaks in SlotPosition and the protocol in numbers, so the cast is made here and
    // the methods below take plain integers.
    subscribe(LogicTopics::GeMountSkill,
              GuardedAction<int, int, SlotPosition, int>([this](int preset, int skill, SlotPosition slot, int sub) {
                  MountSkill(preset, skill, static_cast<std::int32_t>(slot), sub);
              }));
    subscribe(LogicTopics::GeUnmountSkill,
              GuardedAction<int, SlotPosition, int>([this](int preset, SlotPosition slot, int sub) {
                  UnmountSkill(preset, static_cast<std::int32_t>(slot), sub);
              }));
    // The values come grouped by kind: both skills, both slots, then both sub-positions. After the
    // casts all seven are integers, so a changed order would compile and swap the wrong things.
    subscribe(LogicTopics::GeSwapSkill, GuardedAction<int, int, int, SlotPosition, SlotPosition, int, int>(
                                            [this](int preset, int source, int target, SlotPosition sourceSlot,
                                                   SlotPosition targetSlot, int sourceSub, int targetSub) {
                                                SwapSkill(preset, source, target, static_cast<std::int32_t>(sourceSlot),
                                                          static_cast<std::int32_t>(targetSlot), sourceSub, targetSub);
                                            }));
    subscribe(LogicTopics::GeSelectScene, GuardedAction<int>([this](int id) { SelectScene(id); }));
    subscribe(LogicTopics::GeReturnMaincity, GuardedAction<>([this] { ReturnMainCity(); }));
    subscribe(LogicTopics::GeQuitBattle, GuardedAction<bool>([this](bool quitTeam) { QuitBattle(quitTeam); }));
    subscribe(LogicTopics::GeGetChapterReward, GuardedAction<int, int, int>([this](int chapter, int index, int type) {
                  GetChapterReward(chapter, index, type);
              }));
    subscribe(LogicTopics::GeRequestPlayerInfo,
              GuardedAction<std::string>([this](std::string nick) { RequestPlayerInfo(nick); }));
    subscribe(LogicTopics::GeReloadMissions, GuardedAction<>([this] { ReloadMissions(); }));
    subscribe(LogicTopics::GeReadFinish, GuardedAction<int>([this](int id) { ReadFinish(id); }));
    subscribe(LogicTopics::GeReceiveMission, GuardedAction<int>([this](int id) { ReceiveMission(id); }));
    subscribe(LogicTopics::GeUploadFps,
              GuardedAction<std::string, std::string>(
                  [this](const std::string& fps, const std::string& hardware) { UploadFps(fps, hardware); }));
    subscribe(LogicTopics::GeSweepStage, GuardedAction<int, int>([this](int id, int count) { SweepStage(id, count); }));
    // True asks to buy a life, false gives up the battle; RequestRelive splits the two.
    subscribe(LogicTopics::GeRequestRelive, GuardedAction<bool>([this](bool buy) { RequestRelive(buy); }));
    subscribe(LogicTopics::GeRequestMpveAward,
              GuardedAction<int, int>([this](int id, int index) { RequestMpveAward(id, index); }));
    subscribe(LogicTopics::GeGetGowstarList,
              GuardedAction<int, int>([this](int start, int count) { GetGowStarList(start, count); }));
    subscribe(LogicTopics::GeGetScenestartTime, GuardedAction<>([this] { GetSceneStartTime(); }));
}

// ---- sending

void LobbyGameMessages::SendGameRequest(const JsonMessage& msg)
{
    // The tap sees the frame before the send and whether or not a connection takes it, so an
    // observer also gets the requests made while offline.
    if (!m_GameRequestTap.IsEmpty())
        m_GameRequestTap(msg);
    // The answer is ignored: with no connection the request is lost and is not queued for later.
    SendFeatureMessage(msg);
}

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::FieldRequest;

// As with the friend requests, a row's setters stand in the order in which its Build function
// passes the values after Guid(). The four amounts share one type, so only that order keeps money
// from arriving as gold.
constexpr FieldRequest<&Msg::Msg_CL_AddAssets::set_m_Money, &Msg::Msg_CL_AddAssets::set_m_Gold,
                       &Msg::Msg_CL_AddAssets::set_m_Exp, &Msg::Msg_CL_AddAssets::set_m_Stamina>
    AddAssets{JsonMessageID::AddAssets};
constexpr FieldRequest<&Msg::Msg_CL_GmUpdateMaxUserCount::set_m_MaxUserCount,
                       &Msg::Msg_CL_GmUpdateMaxUserCount::set_m_MaxUserCountPerLogicServer,
                       &Msg::Msg_CL_GmUpdateMaxUserCount::set_m_MaxQueueingCount>
    UpdateMaxUserCount{JsonMessageID::GmUpdateMaxUserCount};
constexpr FieldRequest<&Msg::Msg_CL_RequestChangeScenePosition::set_m_SceneId,
                       &Msg::Msg_CL_RequestChangeScenePosition::set_m_SceneType>
    RequestChangeScenePosition{JsonMessageID::RequestChangeScenePosition};
constexpr FieldRequest<&Msg::Msg_CL_SetNewbieFlag::set_m_Bit, &Msg::Msg_CL_SetNewbieFlag::set_m_Num> SetNewbieFlag{
    JsonMessageID::SetNewbieFlag};
constexpr FieldRequest<&Msg::Msg_CL_SetNewbieActionFlag::set_m_Bit, &Msg::Msg_CL_SetNewbieActionFlag::set_m_Num>
    SetNewbieActionFlag{JsonMessageID::SetNewbieActionFlag};
constexpr FieldRequest<&Msg::Msg_CL_UpgradeSkill::set_m_PresetIndex, &Msg::Msg_CL_UpgradeSkill::set_m_SkillID,
                       &Msg::Msg_CL_UpgradeSkill::set_m_AllowCostGold>
    UpgradeSkill{JsonMessageID::UpgradeSkill};
// The level is the one field here that the window does not supply; UnlockSkill reads it from the
// player's character.
constexpr FieldRequest<&Msg::Msg_CL_UnlockSkill::set_m_PresetIndex, &Msg::Msg_CL_UnlockSkill::set_m_SkillID,
                       &Msg::Msg_CL_UnlockSkill::set_m_UserLevel>
    UnlockSkill{JsonMessageID::UnlockSkill};
constexpr FieldRequest<&Msg::Msg_CL_LiftSkill::set_m_SkillId> LiftSkill{JsonMessageID::LiftSkill};
constexpr FieldRequest<&Msg::Msg_CL_UpgradeItem::set_m_Position, &Msg::Msg_CL_UpgradeItem::set_m_ItemId,
                       &Msg::Msg_CL_UpgradeItem::set_m_AllowCostGold>
    UpgradeItem{JsonMessageID::UpgradeItem};
constexpr FieldRequest<&Msg::Msg_CL_ReceiveMail::set_m_MailGuid> ReceiveMail{JsonMessageID::ReceiveMail};
// The scene id travels as m_SceneType in this row and the next, so a cancel names its match by the
// same number that requested it.
constexpr FieldRequest<&Msg::Msg_CL_CancelMatch::set_m_SceneType> CancelMatch{JsonMessageID::CancelMatch};
constexpr FieldRequest<&Msg::Msg_CL_RequestMatch::set_m_SceneType> RequestMatch{JsonMessageID::RequestMatch};
constexpr FieldRequest<&Msg::Msg_CL_GetChapterReward::set_m_ChapterId, &Msg::Msg_CL_GetChapterReward::set_m_Index,
                       &Msg::Msg_CL_GetChapterReward::set_m_Type>
    GetChapterReward{JsonMessageID::GetChapterReward};
constexpr FieldRequest<&Msg::Msg_CL_RequestPlayerInfo::set_m_Nick> RequestPlayerInfo{JsonMessageID::RequestPlayerInfo};
constexpr FieldRequest<&Msg::Msg_CL_FinishMission::set_m_MissionId> FinishMission{JsonMessageID::FinishMission};
constexpr FieldRequest<&Msg::Msg_CL_ReceiveMssion::set_m_MissionId> ReceiveMission{JsonMessageID::RecieveMission};
constexpr FieldRequest<&Msg::Msg_CL_UploadFPS::set_m_Fps, &Msg::Msg_CL_UploadFPS::set_m_Nickname> UploadFps{
    JsonMessageID::UploadFPS};
// m_SweepTime is how many sweeps to make, not a duration: the topic's count arrives here.
constexpr FieldRequest<&Msg::Msg_CL_SweepStage::set_m_SceneId, &Msg::Msg_CL_SweepStage::set_m_SweepTime> SweepStage{
    JsonMessageID::SweepStage};
// The first setter is named m_Type but is given the scene id.
constexpr FieldRequest<&Msg::Msg_CL_RequestMpveAward::set_m_Type, &Msg::Msg_CL_RequestMpveAward::set_m_Index>
    RequestMpveAward{JsonMessageID::RequestMpveAward};
constexpr FieldRequest<&Msg::Msg_CL_GetGowStarList::set_m_Start, &Msg::Msg_CL_GetGowStarList::set_m_Count>
    GetGowStarList{JsonMessageID::GetGowStarList};
}  // namespace Requests
}  // namespace

JsonMessage LobbyGameMessages::BuildStartGame() const { return MakeRequest(JsonMessageID::StartGame, Guid()); }

JsonMessage LobbyGameMessages::BuildAddAssets(std::int32_t money, std::int32_t gold, std::int32_t exp,
                                              std::int32_t stamina) const
{
    return Requests::AddAssets(Guid(), money, gold, exp, stamina);
}

JsonMessage LobbyGameMessages::BuildAddItem(std::int32_t itemId) const
{
    // Written straight into the JSON without a typed body, so the key strings are the protocol and
    // a misspelt one would not be caught when compiling.
    JsonMessage msg = MakeRequest(JsonMessageID::AddItem, Guid());
    msg.m_JsonData["m_ItemId"] = itemId;
    // The number is fixed at one, so granting five pieces takes five requests.
    msg.m_JsonData["m_ItemNum"] = 1;
    return msg;
}

JsonMessage LobbyGameMessages::BuildResetDailyMissions() const
{
    return MakeRequest(JsonMessageID::GMResetDailyMissions, Guid());
}

JsonMessage LobbyGameMessages::BuildUpdateMaxUserCount(std::int32_t maxUserCount,
                                                       std::int32_t maxUserCountPerLogicServer,
                                                       std::int32_t maxQueueingCount) const
{
    return Requests::UpdateMaxUserCount(Guid(), maxUserCount, maxUserCountPerLogicServer, maxQueueingCount);
}

JsonMessage LobbyGameMessages::BuildSendMail(const std::string& receiver, const std::string& title,
                                             const std::string& text, const std::string& expiryDate,
                                             std::int32_t levelDemand, std::int32_t itemId, std::int32_t itemNum,
                                             std::int32_t money, std::int32_t gold, std::int32_t stamina) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::SendMail, Guid());
    // A reference into the message being built, so the lines below fill the frame that is
    // returned. This request too is JSON only.
    nlohmann::json& json = msg.m_JsonData;
    json["m_Receiver"] = receiver;
    json["m_Title"] = title;
    json["m_Text"] = text;
    // The date is passed on as the text the caller gave; nothing here parses or checks it.
    json["m_ExpiryDate"] = expiryDate;
    json["m_LevelDemand"] = levelDemand;
    json["m_ItemId"] = itemId;
    json["m_ItemNum"] = itemNum;
    json["m_Money"] = money;
    json["m_Gold"] = gold;
    json["m_Stamina"] = stamina;
    return msg;
}

JsonMessage LobbyGameMessages::BuildBuyLife() const { return MakeRequest(JsonMessageID::BuyLife, Guid()); }

JsonMessage LobbyGameMessages::BuildQuitPve() const { return MakeRequest(JsonMessageID::QuitPve, Guid()); }

JsonMessage LobbyGameMessages::BuildSyncUserData() const
{
    return MakeRequest(JsonMessageID::RequestSyncUserData, Guid());
}

JsonMessage LobbyGameMessages::BuildRequestChangeScenePosition(std::int32_t sceneId, std::int32_t sceneType) const
{
    return Requests::RequestChangeScenePosition(Guid(), sceneId, sceneType);
}

JsonMessage LobbyGameMessages::BuildSetNewbieFlag(std::int32_t bit, std::int32_t num) const
{
    return Requests::SetNewbieFlag(Guid(), bit, num);
}

JsonMessage LobbyGameMessages::BuildSetNewbieActionFlag(std::int32_t bit, std::int32_t num) const
{
    return Requests::SetNewbieActionFlag(Guid(), bit, num);
}

JsonMessage LobbyGameMessages::BuildUpgradeSkill(std::int32_t presetIndex, std::int32_t skillId,
                                                 bool allowCostGold) const
{
    return Requests::UpgradeSkill(Guid(), presetIndex, skillId, allowCostGold);
}

JsonMessage LobbyGameMessages::BuildUnlockSkill(std::int32_t presetIndex, std::int32_t skillId,
                                                std::int32_t userLevel) const
{
    return Requests::UnlockSkill(Guid(), presetIndex, skillId, userLevel);
}

JsonMessage LobbyGameMessages::BuildLiftSkill(std::int32_t skillId) const
{
    return Requests::LiftSkill(Guid(), skillId);
}

JsonMessage LobbyGameMessages::BuildUpgradeItem(std::int32_t position, std::int32_t itemId, bool allowCostGold) const
{
    return Requests::UpgradeItem(Guid(), position, itemId, allowCostGold);
}

JsonMessage LobbyGameMessages::BuildGetMailList() const { return MakeRequest(JsonMessageID::GetMailList, Guid()); }

JsonMessage LobbyGameMessages::BuildReceiveMail(std::uint64_t mailGuid) const
{
    return Requests::ReceiveMail(Guid(), mailGuid);
}

JsonMessage LobbyGameMessages::BuildCancelMatch(std::int32_t matchScene) const
{
    return Requests::CancelMatch(Guid(), matchScene);
}

JsonMessage LobbyGameMessages::BuildMountSkill(std::int32_t presetIndex, std::int32_t skillId, std::int32_t slot,
                                               std::int32_t subPos) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::MountSkill, Guid());
    // Built by hand and not by a row, because the position is a nested message made of two
    // arguments, while a row gives one argument to one setter. AttachBody hands back the body
    // inside msg, to be filled before msg is returned.
    auto& body = AttachBody<Msg::Msg_CL_MountSkill>(msg);
    body.set_m_PresetIndex(presetIndex);
    body.set_m_SkillID(skillId);
    body.set_m_SlotPos(SlotPos(slot, subPos));
    return msg;
}

JsonMessage LobbyGameMessages::BuildUnmountSkill(std::int32_t presetIndex, std::int32_t slot, std::int32_t subPos) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::UnmountSkill, Guid());
    auto& body = AttachBody<Msg::Msg_CL_UnmountSkill>(msg);
    body.set_m_PresetIndex(presetIndex);
    // No skill id is sent: preset and position alone say what comes off.
    body.set_m_SlotPos(SlotPos(slot, subPos));
    return msg;
}

JsonMessage LobbyGameMessages::BuildSwapSkill(std::int32_t presetIndex, std::int32_t sourceSkillId,
                                              std::int32_t targetSkillId, std::int32_t sourceSlot,
                                              std::int32_t targetSlot, std::int32_t sourceSubPos,
                                              std::int32_t targetSubPos) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::SwapSkill, Guid());
    auto& body = AttachBody<Msg::Msg_CL_SwapSkill>(msg);
    body.set_m_PresetIndex(presetIndex);
    body.set_m_SourceSkillID(sourceSkillId);
    body.set_m_TargetSkillID(targetSkillId);
    // The parameters list both slots first and both sub-positions after them, so source and target
    // are paired up here. Slots 1 and 2 with sub-positions 0 and 3 become source (1, 0) and target
    // (2, 3).
    body.set_m_SourcePos(SlotPos(sourceSlot, sourceSubPos));
    body.set_m_TargetPos(SlotPos(targetSlot, targetSubPos));
    return msg;
}

JsonMessage LobbyGameMessages::BuildRequestMatch(std::int32_t sceneId) const
{
    return Requests::RequestMatch(Guid(), sceneId);
}

JsonMessage LobbyGameMessages::BuildSinglePve(std::int32_t sceneId) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::SinglePVE, Guid());
    // The scene id goes out under the key m_SceneType, as in the match requests, but here as plain
    // JSON without a body.
    msg.m_JsonData["m_SceneType"] = sceneId;
    return msg;
}

JsonMessage LobbyGameMessages::BuildGetChapterReward(std::int32_t chapterId, std::int32_t index,
                                                     std::int32_t type) const
{
    return Requests::GetChapterReward(Guid(), chapterId, index, type);
}

JsonMessage LobbyGameMessages::BuildRequestPlayerInfo(const std::string& nick) const
{
    return Requests::RequestPlayerInfo(Guid(), nick);
}

JsonMessage LobbyGameMessages::BuildFinishMission(std::int32_t missionId) const
{
    return Requests::FinishMission(Guid(), missionId);
}

JsonMessage LobbyGameMessages::BuildReceiveMission(std::int32_t missionId) const
{
    return Requests::ReceiveMission(Guid(), missionId);
}

// The device's hardware name travels in the nickname field.
JsonMessage LobbyGameMessages::BuildUploadFps(const std::string& fps, const std::string& hardware) const
{
    return Requests::UploadFps(Guid(), fps, hardware);
}

JsonMessage LobbyGameMessages::BuildSweepStage(std::int32_t sceneId, std::int32_t sweepTime) const
{
    return Requests::SweepStage(Guid(), sceneId, sweepTime);
}

JsonMessage LobbyGameMessages::BuildRequestMpveAward(std::int32_t sceneId, std::int32_t awardIndex) const
{
    return Requests::RequestMpveAward(Guid(), sceneId, awardIndex);
}

JsonMessage LobbyGameMessages::BuildGetGowStarList(std::int32_t start, std::int32_t count) const
{
    return Requests::GetGowStarList(Guid(), start, count);
}

// ---- GM operations

void LobbyGameMessages::StartGame()
{
    // No character is required, because HandleMatchResult calls this as soon as a match is found.
    // The answer arrives in HandleStartGameResult.
    Guarded([&] { SendGameRequest(BuildStartGame()); });
}

void LobbyGameMessages::AddAssets(std::int32_t money, std::int32_t gold, std::int32_t exp, std::int32_t stamina)
{
    Guarded([&] {
        // A grant of four zeros would change nothing and is not sent; one amount other than zero
        // is enough. (0, 0, 50, 0) goes out, and so does a negative amount.
        if (!HasPlayerSelf() || (money == 0 && gold == 0 && exp == 0 && stamina == 0))
            return;
        SendGameRequest(BuildAddAssets(money, gold, exp, stamina));
    });
}

void LobbyGameMessages::AddItem(std::int32_t itemId)
{
    Guarded([&] {
        // Item ids start at 1, so zero and negative numbers are dropped before a frame is built.
        if (itemId <= 0 || !HasPlayerSelf())
            return;
        SendGameRequest(BuildAddItem(itemId));
    });
}

void LobbyGameMessages::ResetDailyMissions()
{
    Guarded([&] { SendGameRequest(BuildResetDailyMissions()); });
}

void LobbyGameMessages::UpdateMaxUserCount(std::int32_t maxUserCount, std::int32_t maxUserCountPerLogicServer,
                                           std::int32_t maxQueueingCount)
{
    Guarded(
        [&] { SendGameRequest(BuildUpdateMaxUserCount(maxUserCount, maxUserCountPerLogicServer, maxQueueingCount)); });
}

void LobbyGameMessages::SendMail(const std::string& receiver, const std::string& title, const std::string& text,
                                 const std::string& expiryDate, std::int32_t levelDemand, std::int32_t itemId,
                                 std::int32_t itemNum, std::int32_t money, std::int32_t gold, std::int32_t stamina)
{
    Guarded([&] {
        if (!HasPlayerSelf())
            return;
        SendGameRequest(
            BuildSendMail(receiver, title, text, expiryDate, levelDemand, itemId, itemNum, money, gold, stamina));
    });
}

// ---- the lobby topics

void LobbyGameMessages::StageClear(std::int32_t mainSceneId)
{
    // Ids below 1 are not looked up at all and count as unknown scenes.
    const Data_SceneConfig* row = mainSceneId >= 1 ? SceneRow(mainSceneId) : nullptr;
    // Only a pure client scene is accepted as the new city; the id of a stage or of an unknown
    // scene is ignored without a message.
    if (row == nullptr || row->m_Type != static_cast<int>(SceneTypeEnum::TYPE_PURE_CLIENT_SCENE))
        return;
    Lobby().ChangeCityScene(mainSceneId);
}

// Sends without asking for a character or a role, so it can be used whenever a connection is there
// to take it.
void LobbyGameMessages::SyncCombatData() { SendGameRequest(BuildSyncUserData()); }

void LobbyGameMessages::RequestScenePosition(std::int32_t sceneId, std::int32_t sceneType)
{
    SendGameRequest(BuildRequestChangeScenePosition(sceneId, sceneType));
}

void LobbyGameMessages::SetNewbieFlag(std::int32_t bit, std::int32_t num)
{
    SendGameRequest(BuildSetNewbieFlag(bit, num));
}

void LobbyGameMessages::SetNewbieActionFlag(std::int32_t bit, std::int32_t num)
{
    SendGameRequest(BuildSetNewbieActionFlag(bit, num));
}

void LobbyGameMessages::UpgradeSkill(std::int32_t presetIndex, std::int32_t skillId, bool allowCostGold)
{
    if (!HasPlayerSelf())
        return;
    SendGameRequest(BuildUpgradeSkill(presetIndex, skillId, allowCostGold));
}

void LobbyGameMessages::UnlockSkill(std::int32_t presetIndex, std::int32_t skillId)
{
    // The character itself is needed and not just its presence, since the request reports its
    // level at this moment.
    const MechaInfo* player = WorldSystem::Instance().Characters().GetPlayerSelf();
    if (player == nullptr)
        return;
    LogSystem::Info("UnLockSkill {0}", skillId);
    SendGameRequest(BuildUnlockSkill(presetIndex, skillId, player->GetLevel()));
}

void LobbyGameMessages::LiftSkill(std::int32_t skillId)
{
    // Besides the character this wants a real skill id, while the upgrade and unlock requests pass
    // on whatever id they are given.
    if (skillId <= 0 || !HasPlayerSelf())
        return;
    SendGameRequest(BuildLiftSkill(skillId));
}

void LobbyGameMessages::UpgradeItem(std::int32_t position, std::int32_t itemId, bool allowCostGold)
{
    if (!HasPlayerSelf())
        return;
    SendGameRequest(BuildUpgradeItem(position, itemId, allowCostGold));
}

void LobbyGameMessages::GetMailList() { SendGameRequest(BuildGetMailList()); }

void LobbyGameMessages::ReceiveMail(std::uint64_t mailGuid)
{
    // The mail stays until the lobby says it was received.
    SendGameRequest(BuildReceiveMail(mailGuid));
}

void LobbyGameMessages::HandleReceiveMailResult(const JsonMessage& msg)
{
    const nlohmann::json& data = msg.m_JsonData;
    // When the JSON is not an object, both iterators are set to the end and the check below
    // refuses the message.
    auto result = data.is_object() ? data.find("m_Result") : data.end();
    auto mail = data.is_object() ? data.find("m_MailGuid") : data.end();
    // Presence and type are checked before the values are read. The library counts signed and
    // unsigned numbers as integers here, so a large guid passes, while a quoted number or 0.5 is
    // refused.
    if (result == data.end() || !result->is_number_integer() || mail == data.end() || !mail->is_number_integer()) {
        LogSystem::Error("HandleReceiveMailResult: a result without its code or mail guid");
        return;
    }
    const auto code = result->get<std::int32_t>();
    const auto mailGuid = mail->get<std::uint64_t>();
    // Only code 0 marks the mail as received in the role; after any other code it can be asked for
    // again.
    if (code == 0)
        if (RoleInfo* role = Role())
            role->Social().MailReceived(mailGuid);
    // Published for every code, and after the role has changed, so the mail window learns of a
    // refusal as well.
    GfxSystem::PublishGfxEvent(GfxTopics::GeReceiveMailResult, code, mailGuid);
}

void LobbyGameMessages::CancelMatch(std::int32_t matchScene)
{
    WorldSystem& world = WorldSystem::Instance();
    // Only the match being waited for can be cancelled: while scene 3 is awaited, a cancel for
    // scene 5 sends nothing and leaves the wait alone.
    if (matchScene != world.Scenes().WaitMatchSceneId())
        return;
    SendGameRequest(BuildCancelMatch(matchScene));
    // -1 stands for no awaited match. It is set at once and not on an answer, so SelectScene can
    // ask for another scene right after the cancel.
    world.Scenes().SetWaitMatchSceneId(-1);
}

void LobbyGameMessages::MountSkill(std::int32_t presetIndex, std::int32_t skillId, std::int32_t slot,
                                   std::int32_t subPos)
{
    if (!HasPlayerSelf())
        return;
    SendGameRequest(BuildMountSkill(presetIndex, skillId, slot, subPos));
}

void LobbyGameMessages::UnmountSkill(std::int32_t presetIndex, std::int32_t slot, std::int32_t subPos)
{
    if (!HasPlayerSelf())
        return;
    SendGameRequest(BuildUnmountSkill(presetIndex, slot, subPos));
}

void LobbyGameMessages::SwapSkill(std::int32_t presetIndex, std::int32_t sourceSkillId, std::int32_t targetSkillId,
                                  std::int32_t sourceSlot, std::int32_t targetSlot, std::int32_t sourceSubPos,
                                  std::int32_t targetSubPos)
{
    if (!HasPlayerSelf())
        return;
    SendGameRequest(
        BuildSwapSkill(presetIndex, sourceSkillId, targetSkillId, sourceSlot, targetSlot, sourceSubPos, targetSubPos));
}

void LobbyGameMessages::SelectScene(std::int32_t sceneId)
{
    WorldSystem& world = WorldSystem::Instance();
    // Read once at the start, so both branches below judge by the same waited scene even though
    // the first one may change it.
    const std::int32_t waited = world.Scenes().WaitMatchSceneId();
    const std::int32_t gow = static_cast<std::int32_t>(MatchSceneEnum::Gow);
    // A new scene can be chosen only from a pure client scene and while no match is awaited. In
    // any other state the choice is ignored, apart from the Gow case at the end.
    if (waited == -1 && world.Scenes().IsPureClientScene()) {
        const Data_SceneConfig* row = SceneRow(sceneId);
        // Scenes of a type other than PvE are reached through a match. A PvE stage, or an id
        // without a row, goes on to the two stage branches.
        if (row != nullptr && row->m_Type != static_cast<int>(SceneTypeEnum::TYPE_PVE)) {
            SendGameRequest(BuildRequestMatch(sceneId));
            // Remembers what was asked for. That blocks further choices until CancelMatch or
            // HandleMatchResult puts the value back to -1.
            world.Scenes().SetWaitMatchSceneId(sceneId);
        } else if (m_StageStart == StageStart::Offline) {
            LogSystem::Info("SelectScene: no lobby to ask, stage {0} is fought as the offline battle", sceneId);
            // The battle is started by a queued world action and not in the middle of this
            // handler. The id is captured by value because this call is over when the action runs.
            world.QueueAction(MyAction<>([sceneId] { OfflineBattle::Instance().Start(sceneId); }));
        } else {
            SendGameRequest(BuildSinglePve(sceneId));
        }
    } else if (waited == gow && sceneId == gow) {
        // Choosing Gow again while already waiting for it gets an answer, so the window can say
        // so; repeating any other choice gets none.
        GfxSystem::PublishGfxEvent(GfxTopics::GePvpmatchResult, GowMatchResult::TYPE_ALREADYGOW);
    }
}

// The scene every way out of a battle leads to. It is worked out from the lobby's city scene id,
// so it must be read before anything changes that.
std::int32_t LobbyGameMessages::MainCityTarget() const
{
    std::int32_t target = Lobby().CitySceneId();
    const Data_SceneConfig* row = SceneRow(target);
    // When the stored scene is itself not a city, its row names the city it belongs to. A scene of
    // type PvE with m_RelatedMainCity 2 gives 2; a city, or an id without a row, is returned
    // unchanged.
    if (row != nullptr && row->m_Type != static_cast<int>(SceneTypeEnum::TYPE_PURE_CLIENT_SCENE))
        target = row->m_RelatedMainCity;
    return target;
}

void LobbyGameMessages::ReturnMainCity() { WorldSystem::Instance().Scenes().ChangeScene(MainCityTarget()); }

void LobbyGameMessages::LeaveRoom(bool isQuitTeam, bool force, std::int32_t target)
{
    // The lobby is told first, then the room connection is closed, and the scene change comes
    // last, so the room is left before the city starts to load.
    Lobby().QuitRoom(isQuitTeam);
    NetworkSystem::Instance().QuitBattle(force);
    // Queued so that the caller finishes before the scene goes away. The target is captured by
    // value and was computed before the leaving began.
    WorldSystem::Instance().QueueAction(MyAction<>([target] { WorldSystem::Instance().Scenes().ChangeScene(target); }));
}

void LobbyGameMessages::GiveUpField()
{
    // The room hears of the give-up while the player is still in it.
    NetworkSystem::Instance().SyncFieldRelive();
    // Giving up a field also leaves the team, and force is set, as QuitBattle sets it for field
    // scenes.
    LeaveRoom(true, true, MainCityTarget());
}

void LobbyGameMessages::QuitBattle(bool isQuitTeam)
{
    WorldSystem& world = WorldSystem::Instance();
    // Target and scene kind are read before anything is left, because the calls below change the
    // state they are read from.
    const std::int32_t target = MainCityTarget();
    const bool pvp = world.Scenes().IsPvpScene();
    // These three kinds of scene are fought in a room, so the room has to be left as well.
    // Anything else is a stage without one and is handled at the end.
    if (pvp || world.Scenes().IsMultiPveScene() || world.Scenes().IsFieldScene()) {
        // Force is true for a field or a multi-player stage and false for PvP.
        LeaveRoom(isQuitTeam, !pvp, target);
        return;
    }
    // A single-player stage has no room connection to close, so the scene changes directly and the
    // lobby just hears that the stage was quit.
    world.Scenes().ChangeScene(target);
    SendGameRequest(BuildQuitPve());
}

void LobbyGameMessages::GetChapterReward(std::int32_t chapterId, std::int32_t index, std::int32_t type)
{
    SendGameRequest(BuildGetChapterReward(chapterId, index, type));
}

void LobbyGameMessages::RequestPlayerInfo(const std::string& nick)
{
    // Asks for both the character and the role, since the two do not appear at the same time.
    if (!HasPlayerSelf() || Role() == nullptr)
        return;
    SendGameRequest(BuildRequestPlayerInfo(nick));
}

void LobbyGameMessages::ReloadMissions() { PublishMissionReplay(); }

void LobbyGameMessages::PublishMissionReplay()
{
    const RoleInfo* role = Role();
    if (role == nullptr)
        return;
    // Replays the missions the role already keeps, without asking the lobby or changing them, so a
    // window can request it as often as it is rebuilt.
    const MissionStateInfo* missions = role->Progress().GetMissionStateInfo();
    // Completed missions go out with the same operation as when they were completed, then the open
    // ones as additions. Sending completed ones as ADD would show them as still to be done.
    for (const auto& [id, mission] : missions->CompletedMissions)
        PublishAboutTask(id, FinishOperation(id), mission.Progress);
    for (const auto& [id, mission] : missions->UnCompletedMissions)
        PublishAboutTask(id, MissionOperationType::ADD, mission.Progress);
}

void LobbyGameMessages::ReadFinish(std::int32_t missionId)
{
    if (Role() == nullptr)
        return;
    // The mission stays in the role until HandleFinishMissionResult brings the lobby's consent.
    SendGameRequest(BuildFinishMission(missionId));
}

void LobbyGameMessages::ReceiveMission(std::int32_t missionId)
{
    if (Role() == nullptr)
        return;
    SendGameRequest(BuildReceiveMission(missionId));
}

void LobbyGameMessages::UploadFps(const std::string& fps, const std::string& hardware)
{
    // A report needs both texts; one without a frame rate or without a hardware name is not sent.
    if (Role() == nullptr || fps.empty() || hardware.empty())
        return;
    SendGameRequest(BuildUploadFps(fps, hardware));
}

void LobbyGameMessages::SweepStage(std::int32_t sceneId, std::int32_t sweepTime)
{
    SendGameRequest(BuildSweepStage(sceneId, sweepTime));
}

void LobbyGameMessages::RequestRelive(bool buyLife)
{
    Guarded([&] {
        // Buying is decided entirely by the answer: nothing revives or ends until
        // HandleBuyLifeResult, so the rest of the method is about giving up.
        if (buyLife) {
            SendGameRequest(BuildBuyLife());
            return;
        }
        // Giving up differs by scene. A PvE stage ends through its story and the offline battle, a
        // field through GiveUpField, and anything else by telling the room.
        WorldSystem& world = WorldSystem::Instance();
        if (world.Scenes().IsPveScene()) {
            // A stage the simulated room has already decided keeps its
            // result: the give-up comes too late to fail it, and the lobby
            // hears nothing more.
            if (!world.Scenes().IsMultiPveScene() && AiClientRoomManager::Instance().IsEnded()) {
                LogSystem::Info("RequestRelive: stage {0} was decided before the give-up; its result stands",
                                world.Scenes().GetCurSceneId());
                return;
            }
            // The story hears of the failure while the stage is still running, before the offline
            // battle is ended and the scene can change.
            Environment::Instance().StoryCommands->SendStoryMessage("missionfailed", {});
            // A stage the client fights itself ends here as a loss and the
            // player goes back to the city; only a lobby that started it
            // hears of the give-up.
            const bool offline = OfflineBattle::Instance().GiveUp();
            if (m_StageStart == StageStart::Lobby)
                SendGameRequest(BuildQuitPve());
            // GiveUp says whether an offline battle was there to end. When there was none, this
            // method does not change the scene.
            if (offline)
                ReturnMainCity();
        } else if (world.Scenes().IsFieldScene()) {
            GiveUpField();
        } else {
            // In the remaining scenes the room is only told of the surrender; leaving is not done
            // here.
            NetworkSystem::Instance().SyncGiveUpCombat();
        }
    });
}

JsonMessage LobbyGameMessages::BuildUpdateFightingScore(float score) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::UpdateFightingScore, Guid());
    // The fraction is cut off and not rounded: 1234.9 becomes 1234. A double holds every float and
    // every 32-bit integer exactly, so the comparison below is not blurred.
    const double truncated = std::trunc(double(score));
    // Converting a number too large for 32 bits is undefined in C++, so the score is capped first:
    // 3000000000 becomes 2147483647. The cap covers the upper end only; UpdateFightingScore keeps
    // zero and negative scores out.
    const auto value = truncated >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max() : std::int32_t(truncated);
    AttachBody<Msg::Msg_CL_UpdateFightingScore>(msg).set_score(value);
    return msg;
}

void LobbyGameMessages::UpdateFightingScore(float score)
{
    Guarded([&] {
        // Written as a negation so that NaN is dropped too, since NaN > 0 is false. A score of 0.4
        // passes this test and goes out as 0.
        if (!(score > 0.0f) || !HasPlayerSelf())
            return;
        SendGameRequest(BuildUpdateFightingScore(score));
    });
}

void LobbyGameMessages::RequestMpveAward(std::int32_t sceneId, std::int32_t awardIndex)
{
    // An award needs the character, while the list request below is sent without one.
    if (!HasPlayerSelf())
        return;
    SendGameRequest(BuildRequestMpveAward(sceneId, awardIndex));
}

void LobbyGameMessages::GetGowStarList(std::int32_t start, std::int32_t count)
{
    SendGameRequest(BuildGetGowStarList(start, count));
}

void LobbyGameMessages::GetSceneStartTime()
{
    // Answered from the world's own record; the lobby is not asked.
    GfxSystem::PublishGfxEvent(GfxTopics::GeSendScenestartTime, WorldSystem::Instance().Scenes().SceneStartTime());
}

// ---- results

void LobbyGameMessages::HandleStartGameResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_StartGameResult>(msg);
    if (body == nullptr) {
        LogSystem::Error("HandleStartGameResult: start-game result without a body");
        return;
    }
    // The lobby's refusal goes to the window with its code, and nothing is started.
    if (body->result() != static_cast<std::int32_t>(GeneralOperationResult::LC_Succeed)) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeStartgameFailure, static_cast<GeneralOperationResult>(body->result()));
        return;
    }
    const std::int32_t sceneId = body->scene_id();
    if (!KnownRoomScene(sceneId))
        return;
    const Data_SceneConfig* row = SceneRow(sceneId);
    WorldSystem& world = WorldSystem::Instance();
    // Only a PvP scene is fought on a room server. Other scenes go on to the offline battle and
    // ignore the address in the answer.
    if (row != nullptr && row->m_Type == static_cast<int>(SceneTypeEnum::TYPE_PVP)) {
        // The values are copied out of the body because the action may run much later, when the
        // message no longer exists.
        const std::uint32_t key = body->key();
        const std::string ip = body->server_ip().value_or("");
        const std::int32_t port = body->server_port();
        const std::int32_t campId = body->camp_id();
        // An answer that comes while the city still loads goes on once it is entered.
        world.QueueActionAfterEntry(StringFormat("the start of the game in scene {0}", sceneId),
                                    MyAction<>([key, ip, port, campId, sceneId] {
                                        // The connection is started before the scene change, with
                                        // the values the lobby gave for this battle. The hero is
                                        // the fixed one, where HandleEnterFieldResult takes it
                                        // from the answer.
                                        NetworkSystem::Instance().Start(key, ip, port, c_PvpHeroId, campId, sceneId);
                                        WorldSystem::Instance().Scenes().ChangeScene(sceneId);
                                    }));
        return;
    }
    // A stage needs no room server: the client fights it as its offline
    // battle, the simulated room fielding the others, under auto fight.
    world.QueueActionAfterEntry(StringFormat("the start of the game in scene {0}", sceneId),
                                MyAction<>([sceneId] { OfflineBattle::Instance().Start(sceneId); }));
}

void LobbyGameMessages::HandleEnterFieldResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_EnterBattleRoomResult>(msg);
    // Tested from left to right, so the scene is looked up, and an unknown one logged, only when
    // the lobby has agreed. A refusal ends here without an event.
    if (body == nullptr || body->m_Result() != 0 || !KnownRoomScene(body->m_SceneId()))
        return;
    // A missing server address becomes an empty string. Unlike the start of a game, this connects
    // and changes the scene at once, without waiting for a city to finish loading.
    NetworkSystem::Instance().Start(static_cast<std::uint32_t>(body->m_Key()), body->m_RoomServerIp().value_or(""),
                                    body->m_Port(), body->m_HeroId(), body->m_CampId(), body->m_SceneId());
    WorldSystem::Instance().Scenes().ChangeScene(body->m_SceneId());
}

namespace {

// The refusals of a match that the arena window explains; any other failure is an error tip.
constexpr ResultCodeRow<TeamOperateResult, GowMatchResult> s_MatchRefusals[] = {
    {TeamOperateResult::OR_TimeError, GowMatchResult::TYPE_TIMEWRONG},
    {TeamOperateResult::OR_LevelError, GowMatchResult::TYPE_LEVELWRONG},
};

}  // namespace

void LobbyGameMessages::HandleMatchResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MatchResult>(msg);
    if (body == nullptr) {
        LogSystem::Error("HandleMatchResult: match result without a body");
        return;
    }
    // The wait is over with any result, so the player can choose a scene again after a failure. It
    // is cleared before the result is judged, so no branch can forget it.
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(-1);
    const auto result = static_cast<TeamOperateResult>(body->m_Result());
    if (result == TeamOperateResult::OR_Succeed) {
        // A found match is not yet a game: the client asks for the start straight away, and
        // HandleStartGameResult does the rest once the lobby answers.
        StartGame();
        GfxSystem::PublishGfxEvent(GfxTopics::GeMatchPrepare);
    } else if (const GowMatchResult* answer = FindResultCode(s_MatchRefusals, result)) {
        // Reached when the table has a row for the code. For example, OR_LevelError becomes
        // TYPE_LEVELWRONG, while a code without a row falls through to the general tip.
        GfxSystem::PublishGfxEvent(GfxTopics::GePvpmatchResult, *answer);
    } else {
        GfxSystem::PublishGfxEvent(GfxTopics::GePublishErrorTip, result);
    }
}

void LobbyGameMessages::HandleRequestUsersResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestUsersResult>(msg);
    if (body == nullptr)
        return;
    WorldSystem& world = WorldSystem::Instance();
    // Adds the listed players to the city one by one and removes nobody. Players leave through
    // HandleRequestUserPositionResult.
    for (const auto& user : body->m_Users())
        world.Missions().AddCityUser(user.m_Guid(), user.m_HeroId(), user.m_Nick().value_or(""), user.m_X(), user.m_Z(),
                                     user.m_FaceDir(), user.m_CorpsName().value_or(""), user.m_CorpsIconIndex());
}

void LobbyGameMessages::HandleRequestUserPositionResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestUserPositionResult>(msg);
    if (body == nullptr)
        return;
    WorldSystem& world = WorldSystem::Instance();
    // A negative coordinate means the user is no longer in the city: (-1, 5) removes the user,
    // while (0, 0) is an ordinary place and updates it.
    if (body->m_X() < 0 || body->m_Z() < 0) {
        world.Missions().RemoveCityUser(body->m_User());
        return;
    }
    world.Missions().UpdateCityUser(body->m_User(), body->m_X(), body->m_Z(), body->m_FaceDir(),
                                    body->m_CorpsName().value_or(""), body->m_CorpsIconIndex());
}

void LobbyGameMessages::HandleGetChapterRewardResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_GetChapterRewardResult>(msg);
    if (body == nullptr)
        return;
    // The code is passed on unjudged, and the role is not changed here whatever it says.
    GfxSystem::PublishGfxEvent(GfxTopics::GeGetChapterRewardResult, body->m_Result(), body->m_ChapterId(),
                               body->m_Index(), body->m_Type());
}

void LobbyGameMessages::HandleMissionCompleted(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MissionCompleted>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    const std::int32_t id = body->m_MissionId();
    const std::string progress = body->m_Progress().value_or("");
    // The role is updated before the event, so a window that reads the role on hearing it finds
    // the mission completed.
    role->Progress().MissionCompleted(id, progress);
    PublishAboutTask(id, FinishOperation(id), progress);
}

void LobbyGameMessages::HandleReceiveMissionResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ReceiveMssionResult>(msg);
    RoleInfo* role = Role();
    // An acceptance the lobby refused leaves the role as it was and raises no event.
    if (body == nullptr || role == nullptr || body->m_Result() != 0)
        return;
    const std::int32_t id = body->m_MissionId();
    const auto state = static_cast<MissionStateType>(body->m_MissionState());
    const std::string progress = body->m_Progress().value_or("");
    // The role keeps the state the lobby sent, while the windows simply get an addition, whatever
    // that state is.
    role->Progress().MissionReceived(id, state, progress);
    PublishAboutTask(id, MissionOperationType::ADD, progress);
}

namespace {
// A finished mission's system guides join the role's pending list (a guide
// already pending is not added twice).  The guide to show now: the first
// pending one when none was pending before, else none (the running chain
// brings the next one on at its end).
std::optional<int> AddPendingGuides(RoleInfo& role, const std::vector<int>& guides)
{
    // The list is changed directly here and not by one of the role's own methods, so the write
    // lock has to be taken here. It is released on return, before the caller looks up the guide or
    // publishes anything.
    auto lock = LobbyClient::Instance().LockForWrite();
    std::vector<int>& pending = role.Progress().m_NewbieGuides;
    // Must be read before the loop, because afterwards the list no longer shows whether a chain
    // was already running.
    const bool idle = pending.empty();
    // Ids of zero or less are skipped, and so is a guide already listed. An empty list given 3, 0,
    // 5, 3 becomes 3, 5 and the function returns 3; a list holding 2 given 3 becomes 2, 3 and
    // nothing is returned.
    for (int guide : guides)
        if (guide > 0 && std::find(pending.begin(), pending.end(), guide) == pending.end())
            pending.push_back(guide);
    // The list can still be empty here, when the mission's row held no usable id; front() would
    // then have nothing to refer to.
    if (!idle || pending.empty())
        return std::nullopt;
    return pending.front();
}
}  // namespace

void LobbyGameMessages::HandleFinishMissionResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_FinishMissionResult>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    // A refused hand-in pays nothing and the task stays to be handed in again;
    // the player hears it now, not when the hand-in's wait runs out.
    if (!body->m_Success()) {
        LogSystem::Warn("HandleFinishMissionResult: the lobby refused to finish mission {0}",
                        body->m_FinishMissionId());
        GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false);
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowDialog, Dict::Get(c_HandInRefusedText), Dict::Get(c_ConfirmText),
                                   std::any(), std::any(), MyAction<std::int32_t>(), false);
        return;
    }
    const std::int32_t finished = body->m_FinishMissionId();
    // The unlocked missions are collected first so that the role takes the finish, the rewards and
    // the new missions in one call, and the same list then serves the events.
    std::vector<MissionInfo> unlocked;
    for (const auto& entry : body->m_UnlockMissions()) {
        // Entries without a real mission id are left out of both the role and the events.
        if (entry.m_MissionId() <= 0)
            continue;
        // The reference is used only within this pass, since the next emplace_back may move the
        // vector's elements.
        MissionInfo& mission = unlocked.emplace_back();
        mission.MissionId = entry.m_MissionId();
        mission.MissionState = static_cast<MissionStateType>(entry.m_MissionState());
        mission.Progress = entry.m_Progress().value_or("");
    }
    // Gold, experience and diamonds are the lobby's figures; the client does not take them from
    // its mission table.
    role->MissionFinished(finished, body->m_Gold(), body->m_Exp(), body->m_Diamond(), unlocked);
    // The finished task is removed from the windows before the unlocked ones appear. Its progress
    // is empty because there is nothing left to show.
    PublishAboutTask(finished, MissionOperationType::DELETE, "");
    // An unlocked mission may arrive already completed. It is then announced with its finish
    // operation, as in PublishMissionReplay, and otherwise as an addition.
    for (const MissionInfo& mission : unlocked)
        PublishAboutTask(mission.MissionId,
                         mission.MissionState == MissionStateType::COMPLETED ? FinishOperation(mission.MissionId)
                                                                             : MissionOperationType::ADD,
                         mission.Progress);
    // The system guides the mission triggers: the first pending one starts
    // its chain now unless a chain is already running.
    const MissionConfig* row = MissionConfigProvider::Instance().GetDataById(finished);
    if (row == nullptr || row->TriggerGuides.empty())
        return;
    // Nothing comes back when a chain is already running or no guide could be added; the guides
    // that were added still wait in the role's list.
    const std::optional<int> guide = AddPendingGuides(*role, row->TriggerGuides);
    if (!guide)
        return;
    // Only the guide to be shown now is looked up. Those behind it in the list are not checked
    // against the table here.
    const SystemGuideConfig* steps = SystemGuideConfigProvider::Instance().GetDataById(*guide);
    if (steps == nullptr) {
        LogSystem::Error("HandleFinishMissionResult: mission {0} triggers system guide {1}, which has no row", finished,
                         *guide);
        return;
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowNewbieguide, steps->Operations);
}

void LobbyGameMessages::HandleBuyLifeResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_BuyLifeResult>(msg);
    WorldSystem& world = WorldSystem::Instance();
    // A null JSON, a missing body and a refusal all count as a life not bought, so the player is
    // not left dead without an outcome.
    if (msg.m_JsonData.is_null() || body == nullptr || !body->m_Succeed()) {
        // A PvE stage ends through its story, any other battle through the scene manager. The
        // return to the city that follows is the same for both.
        if (world.Scenes().IsPveScene())
            Environment::Instance().StoryCommands->SendStoryMessage("missionfailed", {});
        else
            world.Scenes().QuitBattle();
        ReturnMainCity();
        return;
    }
    // The role is given the lobby's m_CurDiamond as it stands; the client does not subtract a
    // price of its own.
    if (RoleInfo* role = Role())
        role->LifeBought(body->m_CurDiamond());
    // The player is revived here only in a PvE scene. Elsewhere the purchase changes just the
    // role.
    if (world.Scenes().IsPveScene())
        world.Combat().RelivePlayer();
}

void LobbyGameMessages::HandleMpveAwardResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MpveAwardResult>(msg);
    if (body == nullptr)
        return;
    const std::int32_t scene = body->m_SceneType();
    RoleInfo* role = Role();
    // Without an award to book, the window still gets an answer: the scene, the index, the lobby's
    // code and two empty item lists.
    if (body->m_Result() != 0 || role == nullptr) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeMpveAward, scene, body->m_AwardIndex(), body->m_AddMoney(),
                                   std::vector<int>(), std::vector<int>(),
                                   static_cast<MpveAwardResult>(body->m_Result()));
        return;
    }
    // The role decides whether the award applies to what it knows of this scene. When it says no,
    // no event follows either.
    if (!role->Progress().MpveAwardTaken(scene, body->m_DareCount()))
        return;
    // Two parallel lists: counts[i] belongs to ids[i], so they must be filled together and in the
    // same order.
    std::vector<int> ids;
    std::vector<int> counts;
    for (const auto& item : body->m_Items()) {
        ids.push_back(item.m_Id());
        counts.push_back(item.m_Num());
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeMpveAward, scene, body->m_AwardIndex(), body->m_AddMoney(), std::move(ids),
                               std::move(counts), MpveAwardResult::Succeed);
}

namespace {

// The player's own line of the result is what the role earned: before the
// result window shows it, the coins, experience and items are the role's.
void CreditStageRewards(RoleInfo& role, const Msg::Msg_LC_StageClearResult& body)
{
    const auto& lines = body.m_UserStatistics();
    const std::int32_t self = body.m_SelfIndex();
    // With two players the indexes 0 and 1 are valid; -1 and 2 are logged and credit nothing. The
    // sign is tested before the cast, because a negative number turns into a huge one as
    // std::size_t.
    if (self < 0 || static_cast<std::size_t>(self) >= lines.size()) {
        LogSystem::Error("HandleStageClearResult: self index {0} outside the {1} players; no reward credited", self,
                         lines.size());
        return;
    }
    const auto& rewards = lines[static_cast<std::size_t>(self)].m_Rewards();
    // A player's line may come without rewards, and then there is nothing to credit.
    if (!rewards)
        return;
    // Damage and tower rewards are joined into one list without adding up equal items: item 7
    // twice from damage and once from a tower gives the pairs (7, 2) and (7, 1).
    std::vector<std::pair<int, int>> items;
    for (const auto* list : {&rewards->m_DamageRewards(), &rewards->m_HoldTowerRewards()})
        for (const auto& reward : *list)
            items.emplace_back(reward.m_ItemId(), reward.m_ItemCount());
    role.StageRewardsReceived(rewards->m_Money(), rewards->m_Exp(), items);
    // Announced only when the coins really changed, and after the role has them.
    if (rewards->m_Money() != 0)
        GfxSystem::PublishGfxEvent(GfxTopics::GeEntranceGoldChange);
}

}  // namespace

void LobbyGameMessages::HandleStageClearResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_StageClearResult>(msg);
    if (body == nullptr) {
        LogSystem::Error("HandleStageClearResult: stage-clear result without a body");
        return;
    }
    // The lobby's result is rewritten as the message a room server would send, so the dispatch at
    // the end reaches the same result handling as a battle fought in a room.
    Msg::Msg_RC_SyncBattleResult result;
    result.set_win_campid(body->m_WinCampId());
    result.set_self_index(body->m_SelfIndex());
    // The pilot part is optional in the lobby's body, and it stays unset in the room's message
    // when it is missing.
    if (const auto& pilot = body->m_Pilot()) {
        Msg::Msg_PilotInfo roomPilot;
        roomPilot.set_dan_integral(pilot->m_DanIntegral());
        roomPilot.set_maintenance_costs(pilot->m_MaintenanceCosts());
        result.set_pilot(std::move(roomPilot));
    }
    // The two reward classes hold the same two values but are different types, so the items are
    // copied one by one. The target is a reference to the list inside the rewards message.
    auto copyRewards = [](const std::vector<Msg::Msg_LC_RewardInfo>& from, std::vector<Msg::Msg_RewardInfo>& to) {
        for (const auto& reward : from) {
            Msg::Msg_RewardInfo item;
            item.set_item_id(reward.m_ItemId());
            item.set_item_count(reward.m_ItemCount());
            to.push_back(std::move(item));
        }
    };
    // The lines keep their order, because self_index set above is a position in this very list.
    for (const auto& player : body->m_UserStatistics()) {
        Msg::Msg_UserStatisticInfo line;
        line.set_camp_id(player.m_CampId());
        line.set_nick_name(player.m_NickName().value_or(""));
        line.set_rank(player.m_Rank());
        line.set_kill_mecha_count(player.m_KillMechaCount());
        // The damage shown for a player is the damage that player dealt, taken from
        // m_TotalDamageFromMyself.
        line.set_damage_count(player.m_TotalDamageFromMyself());
        line.set_hold_tower_count(player.m_HoldTowerCount());
        Msg::Msg_BattleRewards rewards;
        if (const auto& from = player.m_Rewards()) {
            rewards.set_money(from->m_Money());
            rewards.set_exp(from->m_Exp());
            copyRewards(from->m_DamageRewards(), rewards.damage_rewards());
            copyRewards(from->m_HoldTowerRewards(), rewards.hold_tower_rewards());
        }
        // Set even when the player has no rewards, so the line then carries an empty rewards
        // message and not a missing one.
        line.set_rewards(std::move(rewards));
        result.user_statistics().push_back(std::move(line));
    }
    if (RoleInfo* role = Role())
        CreditStageRewards(*role, *body);
    // Dispatched last, and also without a role: the result is still shown, only nothing is
    // credited.
    NetworkSystem::Instance().Dispatch(result);
}

void LobbyGameMessages::HandleSyncNewbieFlag(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncNewbieFlag>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    // A missing flag array is passed on as an empty one, so the role takes the message as flags
    // with nothing in them and does not keep guessing from the old ones.
    role->Progress().NewbieFlagSynced(body->m_NewbieFlag().value_or(std::vector<std::uint8_t>()));
}

void LobbyGameMessages::HandleSyncNewbieActionFlag(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncNewbieActionFlag>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    // The field is called m_NewbieFlag in this body too, but it holds the action flags and goes to
    // their own method. Mixing up the two would overwrite one set of flags with the other.
    role->Progress().NewbieActionFlagSynced(body->m_NewbieFlag().value_or(std::vector<std::uint8_t>()));
}

void LobbyGameMessages::HandleSyncGuideFlag(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncGuideFlag>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    role->Progress().GuideFlagSynced(body->m_GuideFlag());
}

void LobbyGameMessages::HandleSyncGoldTollgateInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncGoldTollgateInfo>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    // The count is the lobby's current one and replaces what the role had; the event carries no
    // value, so it has to come after the change.
    role->GoldTollgateSynced(body->m_GoldCurAcceptedCount());
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGoldTollgateInfo);
}

void LobbyGameMessages::HandleSyncMpveInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncMpveInfo>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    // The braces fill the record by position, so the order scene, dare count, award index, taken
    // must match the fields of MpveAwardInfo.
    role->Progress().MpveAwardSynced(
        MpveAwardInfo{body->m_SceneType(), body->m_DareCount(), body->m_AwardIndex(), body->m_IsGet()});
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncMpveInfo);
}

void LobbyGameMessages::HandleSweepStageResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SweepStageResult>(msg);
    RoleInfo* role = Role();
    if (body == nullptr || role == nullptr)
        return;
    // The sweep window waits for an answer: a refusal tells it so.
    if (body->m_Result() != 0) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeSweepStageFailed, body->m_Result());
        return;
    }
    const std::int32_t cost = body->m_SweepItemCost();
    // The role is settled before the cost is examined, so the tickets, gold and experience the
    // lobby reports are booked even when there is nothing to show per sweep.
    role->StageSwept(body->m_SceneId(), c_SweepTicketItemId, cost, body->m_Gold(), body->m_Exp());
    // The cost is the divisor below, so zero has to be turned away here. The window still gets an
    // event and stops waiting.
    if (cost == 0) {
        LogSystem::Error("HandleSweepStageResult: sweep of scene {0} with no ticket cost, nothing to show per sweep",
                         body->m_SceneId());
        GfxSystem::PublishGfxEvent(GfxTopics::GeSweepStageFailed, std::int32_t(0));
        return;
    }
    std::vector<int> ids;
    std::vector<int> counts;
    for (const auto& item : body->m_ItemInfo()) {
        ids.push_back(item.ItemId());
        counts.push_back(item.Num());
    }
    // The cost serves as the number of sweeps, and the window shows the yield of one. Gold 1000
    // and experience 250 at a cost of 3 give 333 and 83; the remainder is lost only to the
    // display, since the role received the full sums. Items are passed as totals.
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncWipeoutBackInfo, body->m_Gold() / cost, body->m_Exp() / cost,
                               std::move(ids), std::move(counts));
}

void LobbyGameMessages::HandleSyncGowStarList(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncGowStarList>(msg);
    RoleInfo* role = Role();
    WorldSystem& world = WorldSystem::Instance();
    if (body == nullptr || role == nullptr || world.Characters().GetPlayerSelf() == nullptr)
        return;
    // The role takes the body and gives back the list to show. An empty list, or a scene outside
    // the city, raises no event, but the role has been updated by then.
    std::vector<GowDataForMsg> top = role->Progress().GowStarsSynced(*body);
    // The windows get a copy: the role's list is the logic thread's.
    if (!top.empty() && world.Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGowstarList, std::move(top));
}

// ---- the role's place, a game master's grant and the Gow prize

void LobbyGameMessages::HandleRequestScenePosResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestChangeScenePositionResult>(msg, "HandleRequestScenePosResult");
    // Any other outcome skips just the role's update; the event at the end is still published.
    if (body != nullptr && body->m_Result() == 0) {
        RoleInfo* role = Role();
        if (!body->m_Position())
            LogSystem::Error("HandleRequestScenePosResult: a scene position of result 0 without its position");
        else if (role != nullptr)
            role->ScenePositionGiven(body->m_Position()->m_X(), body->m_Position()->m_Z(),
                                     body->m_Position()->m_FaceDir());
    }
    // Sent after a success, a refusal or an unreadable answer alike, so whoever asked is not left
    // waiting. It carries no values; a new position is already in the role by now.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestPosResult);
}

void LobbyGameMessages::HandleAddAssetsResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_AddAssetsResult>(msg, "HandleAddAssetsResult");
    if (body == nullptr)
        return;
    // A refused grant is logged and goes no further: the role is unchanged and no window is told.
    if (body->m_Result() != 0) {
        LogSystem::Warn("HandleAddAssetsResult: the lobby refused the grant (result {0})", body->m_Result());
        return;
    }
    if (RoleInfo* role = Role())
        role->AssetsAdded(body->m_Money(), body->m_Gold(), body->m_Exp());
}

void LobbyGameMessages::HandleRequestGowPrizeResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestGowPrizeResult>(msg, "HandleRequestGowPrizeResult");
    // A refusal, or an answer that does not decode, brings nothing.
    if (body == nullptr || body->m_Result() != 0) {
        // The window gets the general failure code in place of the lobby's own, with zero sums and
        // empty lists, so a refusal and an unreadable answer look the same to it.
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGowPrize, 0, 0, std::vector<std::int32_t>(),
                                   std::vector<std::int32_t>(), GeneralOperationResult::LC_Failure_Unknown);
        return;
    }
    // Ids and counts run in parallel here as well, one pair for each item of the prize.
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> counts;
    for (const auto& item : body->m_Items()) {
        ids.push_back(item.m_Id());
        counts.push_back(item.m_Num());
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGowPrize, body->m_Money(), body->m_Gold(), std::move(ids),
                               std::move(counts), GeneralOperationResult::LC_Succeed);
}
