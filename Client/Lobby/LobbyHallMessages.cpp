// The hall's lobby requests and results: the player centre (nickname,
// record card, lottery), the workshop (robot and equipment upgrades, ads),
// the shops, matches and training, the bag (extension, sale, compounding,
// use, exchange), skills and presets, talents and the newbie guides.
//
// Requests: a logic-channel subscriber checks its guards and sends the frame
// its Build function makes.  Results: a handler registered with the body's
// class updates the role and publishes on the graphics channel.  Everything
// runs on the logic thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace Msg = MerrowgateMessage;

namespace {

// Subscribes a logic-channel topic; the body's exceptions are logged, never
// passed to the publisher.
template <class... A, class F>
void SubscribeHall(ScopedReceipts& receipts, const char* name, const char* group, F body)
{
    PublishSubscribeSystem& channel = GfxSystem::EventChannelForLogic();
    receipts.Add(channel, channel.Subscribe(name, group, MyAction<A...>([body](A... args) {
                     try {
                         body(args...);
                     } catch (const std::exception& e) {
                         LogSystem::Error("Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
                     }
                 })));
}

// The decoded body of a result, or null (logged) when the frame had none.
template <class T>
const T* BodyOf(const JsonMessage& msg, const char* handler)
{
    const auto* body = dynamic_cast<const T*>(msg.m_ProtoData.get());
    if (!body)
        LogSystem::Error("{0}: lobby message {1} without its body", handler, msg.m_ID);
    return body;
}

bool HasPlayerSelf() { return WorldSystem::Instance().GetPlayerSelf() != nullptr; }

}  // namespace

// ---- requests as frames

namespace {

// A request of the entered role: the id and "m_Guid".
JsonMessage HallRequest(JsonMessageID id, std::uint64_t guid)
{
    JsonMessage msg(id);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", guid);
    return msg;
}

template <class T>
T& AttachBody(JsonMessage& msg)
{
    auto body = std::make_unique<T>();
    T& ref = *body;
    msg.m_ProtoData = std::move(body);
    return ref;
}

}  // namespace

JsonMessage LobbyNetworkSystem::BuildChangeInformation(const std::string& nickName, const std::string& country) const
{
    JsonMessage msg = HallRequest(JsonMessageID::ChangeInformation, Guid());
    auto& body = AttachBody<Msg::MSG_CL_ChangeInformation>(msg);
    body.set_m_NickName(nickName);
    body.set_m_Country(country);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildGetPersonalInfo(std::int64_t guid) const
{
    JsonMessage msg = HallRequest(JsonMessageID::MSG_CL_GetPersonalInfo, Guid());
    AttachBody<Msg::MSG_CL_GetPersonalInfo>(msg).set_m_guid(guid);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildLottery(std::int32_t dataId) const
{
    JsonMessage msg = HallRequest(JsonMessageID::MSG_CL_Lottery, Guid());
    AttachBody<Msg::MSG_CL_Lottery>(msg).set_m_dataId(dataId);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildUpgradeEquipAndRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip,
                                                          std::int64_t robotGuid, bool isFastUpgrade) const
{
    JsonMessage msg = HallRequest(JsonMessageID::UpgradeEquipAndRobot, Guid());
    auto& body = AttachBody<Msg::Msg_CL_UpgradeEquipAndRobot>(msg);
    body.set_m_Type(type);
    body.set_m_Guid(guid);
    body.set_m_RobotEquipped(isRobotEquip);
    body.set_m_RobotGuid(robotGuid);
    body.set_fastUpgrade(isFastUpgrade);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildWatchAdvertisement() const
{
    JsonMessage msg = HallRequest(JsonMessageID::WatchAdvertisement, Guid());
    AttachBody<Msg::MSG_CL_WatchAdvertisement>(msg);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildBuyItem(std::int32_t type, std::int32_t id) const
{
    JsonMessage msg = HallRequest(JsonMessageID::BuyItem, Guid());
    auto& body = AttachBody<Msg::Msg_CL_BuyItem>(msg);
    body.set_m_Type(type);
    body.set_m_id(id);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildRequestMatch(std::int32_t sceneType) const
{
    JsonMessage msg = HallRequest(JsonMessageID::RequestMatch, Guid());
    AttachBody<Msg::Msg_CL_RequestMatch>(msg).set_m_SceneType(sceneType);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildRecordNewbieFlag(std::int32_t bit) const
{
    JsonMessage msg = HallRequest(JsonMessageID::RecordNewbieFlag, Guid());
    AttachBody<Msg::Msg_CL_RecordNewbieFlag>(msg).set_m_Bit(bit);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildExtendBag() const { return HallRequest(JsonMessageID::ExtendBag, Guid()); }

JsonMessage LobbyNetworkSystem::BuildMidasTouch() const { return HallRequest(JsonMessageID::MidasTouch, Guid()); }

JsonMessage LobbyNetworkSystem::BuildDiscardItem(const std::vector<std::int32_t>& itemIds,
                                                 const std::vector<std::int32_t>& propertyIds,
                                                 const std::vector<std::int32_t>& counts) const
{
    JsonMessage msg = HallRequest(JsonMessageID::DiscardItem, Guid());
    auto& body = AttachBody<Msg::Msg_CL_DiscardItem>(msg);
    body.m_ItemId() = itemIds;
    // Properties and counts go only together, one count per property.
    if (!propertyIds.empty()) {
        body.m_PropertyId() = propertyIds;
        const std::size_t n = std::min(counts.size(), propertyIds.size());
        body.m_Num().assign(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildUnlockSkillSlot(std::int32_t currentSkillSlot) const
{
    JsonMessage msg = HallRequest(JsonMessageID::UnlockSkillSlot, Guid());
    AttachBody<Msg::Msg_CL_UnlockSkillSlot>(msg).set_m_CurrentSkillSlot(currentSkillSlot);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildSaveSkillPreset(std::int32_t presetIndex) const
{
    JsonMessage msg = HallRequest(JsonMessageID::SaveSkillPreset, Guid());
    msg.m_JsonData["m_SelectedPresetIndex"] = presetIndex;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildCompoundItem(std::int32_t partId, std::int32_t count) const
{
    JsonMessage msg = HallRequest(JsonMessageID::CompoundItem, Guid());
    auto& body = AttachBody<Msg::Msg_CL_CompoundItem>(msg);
    body.set_m_PartId(partId);
    body.set_m_Count(count);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildExchangeGoods(std::int32_t exchangeId) const
{
    JsonMessage msg = HallRequest(JsonMessageID::ExchangeGoods, Guid());
    // The refresh flag of the topic is not the lobby's business: it stays false.
    auto& body = AttachBody<Msg::Msg_CL_ExchangeGoods>(msg);
    body.set_m_ExchangeId(exchangeId);
    body.set_m_RequestRefresh(false);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildItemUse(std::int32_t itemId, std::int32_t count) const
{
    JsonMessage msg = HallRequest(JsonMessageID::ItemUse, Guid());
    auto& body = AttachBody<Msg::Msg_CL_ItemUse>(msg);
    body.set_m_ItemId(itemId);
    body.set_m_ItemCount(count);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildEquipTalent(std::uint64_t itemGuid) const
{
    JsonMessage msg = HallRequest(JsonMessageID::EquipTalent, Guid());
    AttachBody<Msg::Msg_CL_EquipTalentCard>(msg).set_ItemGuid(itemGuid);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildUnequipTalent(std::int32_t slot) const
{
    JsonMessage msg = HallRequest(JsonMessageID::UnequipTalent, Guid());
    AttachBody<Msg::Msg_CLC_UnequipTalentCard>(msg).set_Slot(slot);
    return msg;
}

// ---- request topics

bool LobbyNetworkSystem::SendHallMessage(const JsonMessage& msg)
{
    JsonMessageDispatcher::SendMessage(msg);
    return true;
}

bool LobbyNetworkSystem::OnRequestChangeNickName(const std::string& nickName, const std::string& countryCode)
{
    return SendHallMessage(BuildChangeInformation(nickName, countryCode));
}

bool LobbyNetworkSystem::OnRequestGetPlayerInfo(std::int64_t guid) { return SendHallMessage(BuildGetPersonalInfo(guid)); }

bool LobbyNetworkSystem::OnRequestLottery(std::int32_t dataId) { return SendHallMessage(BuildLottery(dataId)); }

bool LobbyNetworkSystem::OnUpGradeEquipOrRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip,
                                               std::int64_t robotGuid, bool isFastUpgrade)
{
    return SendHallMessage(BuildUpgradeEquipAndRobot(type, guid, isRobotEquip, robotGuid, isFastUpgrade));
}

bool LobbyNetworkSystem::OnWatchAds() { return SendHallMessage(BuildWatchAdvertisement()); }

bool LobbyNetworkSystem::OnBuyItem(std::int32_t type, std::int32_t id) { return SendHallMessage(BuildBuyItem(type, id)); }

bool LobbyNetworkSystem::OnEnterMatch()
{
    GfxSystem::PublishGfxEvent("ge_show_match", "ui");
    SendHallMessage(BuildRequestMatch(c_GowSceneId));
    WorldSystem::Instance().SetWaitMatchSceneId(c_GowSceneId);
    return true;
}

bool LobbyNetworkSystem::OnRecordNewbieFlag(std::int32_t bit) { return SendHallMessage(BuildRecordNewbieFlag(bit)); }

bool LobbyNetworkSystem::OnExtendBag() { return SendHallMessage(BuildExtendBag()); }

bool LobbyNetworkSystem::OnMidasTouch()
{
    if (!HasPlayerSelf())
        return false;
    return SendHallMessage(BuildMidasTouch());
}

bool LobbyNetworkSystem::DiscardItem(const std::vector<std::int32_t>& itemIds,
                                     const std::vector<std::int32_t>& propertyIds,
                                     const std::vector<std::int32_t>& counts)
{
    if (!HasPlayerSelf())
        return false;
    if (counts.size() < propertyIds.size()) {
        LogSystem::Error("DiscardItem: {0} property ids but {1} counts; nothing sent", propertyIds.size(),
                         counts.size());
        return false;
    }
    return SendHallMessage(BuildDiscardItem(itemIds, propertyIds, counts));
}

bool LobbyNetworkSystem::OnUnlockSkillSlot(std::int32_t currentSkillSlot)
{
    return SendHallMessage(BuildUnlockSkillSlot(currentSkillSlot));
}

bool LobbyNetworkSystem::CompoundItem(std::int32_t partId, std::int32_t count)
{
    return SendHallMessage(BuildCompoundItem(partId, count));
}

bool LobbyNetworkSystem::ExchangeGoods(std::int32_t exchangeId, bool)
{
    if (!HasPlayerSelf())
        return false;
    return SendHallMessage(BuildExchangeGoods(exchangeId));
}

bool LobbyNetworkSystem::OnItemUse(std::int32_t itemId, std::int32_t count)
{
    return SendHallMessage(BuildItemUse(itemId, count));
}

bool LobbyNetworkSystem::OnEquipTalent(std::uint64_t itemGuid) { return SendHallMessage(BuildEquipTalent(itemGuid)); }

bool LobbyNetworkSystem::OnUnequipTalent(std::int32_t slot) { return SendHallMessage(BuildUnequipTalent(slot)); }

// ---- results that only report

void LobbyNetworkSystem::HandleChangeInformationResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::MSG_LC_ChangeInformationResult>(msg, "HandleChangeInformationResult");
    if (!body)
        return;
    GfxSystem::PublishGfxEvent("ge_change_nick_name", "ui",
                               MakeArgs(body->m_Result(), body->m_NickName().value_or(std::string()),
                                        body->m_Country().value_or(std::string())));
}

void LobbyNetworkSystem::HandleGetPersonalInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::MSG_LC_GetPersonalInfoResult>(msg, "HandleGetPersonalInfoResult");
    if (!body)
        return;
    // The window reads the card on the main thread: it gets its own copy.
    GfxSystem::PublishGfxEvent("ge_get_player_info", "ui", MakeArgs(body->m_Guid(), *body));
}

void LobbyNetworkSystem::HandleLotteryResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::MSG_LC_LotteryResult>(msg, "HandleLotteryResult");
    if (!body)
        return;
    GfxSystem::PublishGfxEvent("ge_lottory_result", "ui",
                               MakeArgs(body->m_Result(), body->m_dataId(), body->m_rewardIndex(),
                                        body->m_RobotInfo(), body->m_BagItem()));
}

void LobbyNetworkSystem::HandleEquipTalentResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_EquipTalentCardResult>(msg, "HandleEquipTalentResult");
    if (!body)
        return;
    GfxSystem::PublishGfxEvent("equip_talent_result", "talent",
                               MakeArgs(body->Slot(), body->ItemGuid(), body->Result()));
}

void LobbyNetworkSystem::HandleUnequipTalentResult(const JsonMessage& msg)
{
    if (!BodyOf<Msg::Msg_CLC_UnequipTalentCard>(msg, "HandleUnequipTalentResult"))
        return;
    GfxSystem::PublishGfxEvent("unequip_talent_result", "talent");
}
