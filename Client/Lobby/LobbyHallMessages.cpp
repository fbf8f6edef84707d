// The hall's lobby requests and results: the player centre (nickname,
// record card, lottery), the workshop (robot and equipment upgrades, ads),
// the shops, matches and training, the bag (extension, sale, compounding,
// use, exchange), skills and presets, talents and the newbie guides.
//
// Requests: a logic-channel subscriber checks its guards and sends the frame
// its Build function makes.  Results: a handler registered with the body's
// class updates the role and publishes on the graphics channel.  Everything
// runs on the logic thread.

#include "Client/Lobby/LobbyHallMessages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace Msg = MerrowgateMessage;

namespace {

using LobbyMessages::AttachBody;
using LobbyMessages::BodyOf;
using LobbyMessages::MakeRequest;

// True while the world has a player character, which is a different question from whether Role()
// finds a role record. A handler may need one, the other or both, as HandleMountSkillResult does.
bool HasPlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf() != nullptr; }

}  // namespace

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::FieldRequest;

// Each row joins a message id to the setters of its body. The Build function passes the player's
// guid first, then one argument per setter in the order written here, so both orders must change
// together.
constexpr FieldRequest<&Msg::MSG_CL_ChangeInformation::set_m_NickName, &Msg::MSG_CL_ChangeInformation::set_m_Country>
    ChangeInformation{JsonMessageID::ChangeInformation};
// This looks a player up by a signed guid alone, while RequestUserInfo below sends an unsigned
// guid together with a nickname. They are separate requests with separate results, handled by
// HandleGetPersonalInfoResult and HandleRequestUserInfoResult.
constexpr FieldRequest<&Msg::MSG_CL_GetPersonalInfo::set_m_guid> GetPersonalInfo{JsonMessageID::MSG_CL_GetPersonalInfo};
constexpr FieldRequest<&Msg::Msg_CL_RequestUserInfo::set_m_TargetGuid,
                       &Msg::Msg_CL_RequestUserInfo::set_m_TargetNickName>
    RequestUserInfo{JsonMessageID::RequestUserInfo};
constexpr FieldRequest<&Msg::MSG_CL_Lottery::set_m_dataId> Lottery{JsonMessageID::MSG_CL_Lottery};
// Guids and flags alternate here, and a bool converts to an integer without complaint, so a wrong
// order would compile. The order is type, guid, whether a robot wears the item, that robot's guid,
// and fast upgrade.
constexpr FieldRequest<&Msg::Msg_CL_UpgradeEquipAndRobot::set_m_Type, &Msg::Msg_CL_UpgradeEquipAndRobot::set_m_Guid,
                       &Msg::Msg_CL_UpgradeEquipAndRobot::set_m_RobotEquipped,
                       &Msg::Msg_CL_UpgradeEquipAndRobot::set_m_RobotGuid,
                       &Msg::Msg_CL_UpgradeEquipAndRobot::set_fastUpgrade>
    UpgradeEquipAndRobot{JsonMessageID::UpgradeEquipAndRobot};
constexpr FieldRequest<&Msg::Msg_CL_BuyItem::set_m_Type, &Msg::Msg_CL_BuyItem::set_m_id> BuyItem{
    JsonMessageID::BuyItem};
constexpr FieldRequest<&Msg::Msg_CL_RecordNewbieFlag::set_m_Bit> RecordNewbieFlag{JsonMessageID::RecordNewbieFlag};
constexpr FieldRequest<&Msg::Msg_CL_UnlockSkillSlot::set_m_CurrentSkillSlot> UnlockSkillSlot{
    JsonMessageID::UnlockSkillSlot};
constexpr FieldRequest<&Msg::Msg_CL_CompoundItem::set_m_PartId, &Msg::Msg_CL_CompoundItem::set_m_Count> CompoundItem{
    JsonMessageID::CompoundItem};
constexpr FieldRequest<&Msg::Msg_CL_ItemUse::set_m_ItemId, &Msg::Msg_CL_ItemUse::set_m_ItemCount> ItemUse{
    JsonMessageID::ItemUse};
constexpr FieldRequest<&Msg::Msg_CL_EquipTalentCard::set_ItemGuid> EquipTalent{JsonMessageID::EquipTalent};
// The same body class serves both directions: it goes out with the slot to clear, and
// HandleUnequipTalentResult expects it back under the same message id.
constexpr FieldRequest<&Msg::Msg_CLC_UnequipTalentCard::set_Slot> UnequipTalent{JsonMessageID::UnequipTalent};
}  // namespace Requests
}  // namespace

JsonMessage LobbyHallMessages::BuildChangeInformation(const std::string& nickName, const std::string& country) const
{
    return Requests::ChangeInformation(Guid(), nickName, country);
}

JsonMessage LobbyHallMessages::BuildGetPersonalInfo(std::int64_t guid) const
{
    return Requests::GetPersonalInfo(Guid(), guid);
}

JsonMessage LobbyHallMessages::BuildRequestUserInfo(std::uint64_t guid, const std::string& nickname) const
{
    return Requests::RequestUserInfo(Guid(), guid, nickname);
}

JsonMessage LobbyHallMessages::BuildLottery(std::int32_t dataId) const { return Requests::Lottery(Guid(), dataId); }

JsonMessage LobbyHallMessages::BuildUpgradeEquipAndRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip,
                                                         std::int64_t robotGuid, bool isFastUpgrade) const
{
    return Requests::UpgradeEquipAndRobot(Guid(), type, guid, isRobotEquip, robotGuid, isFastUpgrade);
}

// Attaches a body but sets no field in it. The three requests without arguments further down, such
// as BuildExtendBag, attach no body at all, so the frames are not alike.
JsonMessage LobbyHallMessages::BuildWatchAdvertisement() const
{
    JsonMessage msg = MakeRequest(JsonMessageID::WatchAdvertisement, Guid());
    AttachBody<Msg::MSG_CL_WatchAdvertisement>(msg);
    return msg;
}

JsonMessage LobbyHallMessages::BuildBuyItem(std::int32_t type, std::int32_t id) const
{
    return Requests::BuyItem(Guid(), type, id);
}

JsonMessage LobbyHallMessages::BuildRecordNewbieFlag(std::int32_t bit) const
{
    return Requests::RecordNewbieFlag(Guid(), bit);
}

JsonMessage LobbyHallMessages::BuildExtendBag() const { return MakeRequest(JsonMessageID::ExtendBag, Guid()); }

JsonMessage LobbyHallMessages::BuildRequestVigor() const { return MakeRequest(JsonMessageID::RequestVigor, Guid()); }

JsonMessage LobbyHallMessages::BuildMidasTouch() const { return MakeRequest(JsonMessageID::MidasTouch, Guid()); }

JsonMessage LobbyHallMessages::BuildDiscardItem(const std::vector<std::int32_t>& itemIds,
                                                const std::vector<std::int32_t>& propertyIds,
                                                const std::vector<std::int32_t>& counts) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::DiscardItem, Guid());
    auto& body = AttachBody<Msg::Msg_CL_DiscardItem>(msg);
    // The item ids go in whatever the other two lists hold. When there are no property ids, any
    // counts passed in are left out of the frame.
    body.m_ItemId() = itemIds;
    // Properties and counts go only together, one count per property.
    if (!propertyIds.empty()) {
        body.m_PropertyId() = propertyIds;
        // Counts beyond the properties are cut off: 2 property ids with 3 counts send the first 2
        // counts. The minimum also keeps the copy inside the list when there are fewer counts, a
        // case DiscardItem refuses before it gets here but a direct caller could bring.
        const std::size_t n = std::min(counts.size(), propertyIds.size());
        body.m_Num().assign(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return msg;
}

JsonMessage LobbyHallMessages::BuildUnlockSkillSlot(std::int32_t currentSkillSlot) const
{
    return Requests::UnlockSkillSlot(Guid(), currentSkillSlot);
}

JsonMessage LobbyHallMessages::BuildSaveSkillPreset(std::int32_t presetIndex) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::SaveSkillPreset, Guid());
    // The index is written straight into the JSON under its key, with no body class in between.
    // The key is plain text that the compiler cannot check, so a typing slip would show only in
    // the lobby's answer.
    msg.m_JsonData["m_SelectedPresetIndex"] = presetIndex;
    return msg;
}

JsonMessage LobbyHallMessages::BuildCompoundItem(std::int32_t partId, std::int32_t count) const
{
    return Requests::CompoundItem(Guid(), partId, count);
}

JsonMessage LobbyHallMessages::BuildExchangeGoods(std::int32_t exchangeId) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::ExchangeGoods, Guid());
    // The refresh flag of the topic is not the lobby's business: it stays false.
    auto& body = AttachBody<Msg::Msg_CL_ExchangeGoods>(msg);
    body.set_m_ExchangeId(exchangeId);
    body.set_m_RequestRefresh(false);
    return msg;
}

JsonMessage LobbyHallMessages::BuildItemUse(std::int32_t itemId, std::int32_t count) const
{
    return Requests::ItemUse(Guid(), itemId, count);
}

JsonMessage LobbyHallMessages::BuildEquipTalent(std::uint64_t itemGuid) const
{
    return Requests::EquipTalent(Guid(), itemGuid);
}

JsonMessage LobbyHallMessages::BuildUnequipTalent(std::int32_t slot) const
{
    return Requests::UnequipTalent(Guid(), slot);
}

// ---- request topics

bool LobbyHallMessages::SendHallMessage(const JsonMessage& msg) { return SendFeatureMessage(msg); }

// The request subscribers return whether the link took the frame, not whether the lobby granted
// anything; the grant arrives later in a Handle... method. The topic lambdas in
// SubscribeHallTopics drop this return value.
bool LobbyHallMessages::OnRequestChangeNickName(const std::string& nickName, const std::string& countryCode)
{
    return SendHallMessage(BuildChangeInformation(nickName, countryCode));
}

bool LobbyHallMessages::OnRequestGetPlayerInfo(std::int64_t guid)
{
    return SendHallMessage(BuildGetPersonalInfo(guid));
}

bool LobbyHallMessages::OnRequestUserInfo(std::uint64_t guid, const std::string& nickname)
{
    return SendHallMessage(BuildRequestUserInfo(guid, nickname));
}

bool LobbyHallMessages::OnRequestLottery(std::int32_t dataId) { return SendHallMessage(BuildLottery(dataId)); }

bool LobbyHallMessages::OnUpGradeEquipOrRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip,
                                              std::int64_t robotGuid, bool isFastUpgrade)
{
    return SendHallMessage(BuildUpgradeEquipAndRobot(type, guid, isRobotEquip, robotGuid, isFastUpgrade));
}

bool LobbyHallMessages::OnWatchAds() { return SendHallMessage(BuildWatchAdvertisement()); }

bool LobbyHallMessages::OnBuyItem(std::int32_t type, std::int32_t id)
{
    return SendHallMessage(BuildBuyItem(type, id));
}

// Shows the match window first, then asks for the match, and notes the awaited scene last, whether
// or not the frame went out. A failed send is only logged and reported in the return value. The
// wait note is the same one the teams family clears when a match result ends the wait.
bool LobbyHallMessages::OnEnterMatch()
{
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowMatch);
    const bool sent = SendHallMessage(Lobby().Game().BuildRequestMatch(c_GowSceneId));
    // The match window shows either way, and its cancel is the way out.
    if (!sent)
        LogSystem::Warn("OnEnterMatch: the match request did not go to the lobby: no open connection");
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(c_GowSceneId);
    return sent;
}

bool LobbyHallMessages::OnRecordNewbieFlag(std::int32_t bit) { return SendHallMessage(BuildRecordNewbieFlag(bit)); }

bool LobbyHallMessages::OnExtendBag() { return SendHallMessage(BuildExtendBag()); }

bool LobbyHallMessages::OnRequestVigor() { return SendHallMessage(BuildRequestVigor()); }

// One of the few requests here that need a player character; without one nothing is built and the
// answer is false.
bool LobbyHallMessages::OnMidasTouch()
{
    if (!HasPlayerSelf())
        return false;
    return SendHallMessage(BuildMidasTouch());
}

bool LobbyHallMessages::DiscardItem(const std::vector<std::int32_t>& itemIds,
                                    const std::vector<std::int32_t>& propertyIds,
                                    const std::vector<std::int32_t>& counts)
{
    if (!HasPlayerSelf())
        return false;
    // Each property id needs its count, so 3 ids with 2 counts are refused and logged before a
    // frame exists. Surplus counts pass this test and are trimmed by BuildDiscardItem. Two empty
    // lists pass as well, which leaves a request with item ids only.
    if (counts.size() < propertyIds.size()) {
        LogSystem::Error("DiscardItem: {0} property ids but {1} counts; nothing sent", propertyIds.size(),
                         counts.size());
        return false;
    }
    return SendHallMessage(BuildDiscardItem(itemIds, propertyIds, counts));
}

bool LobbyHallMessages::OnUnlockSkillSlot(std::int32_t currentSkillSlot)
{
    return SendHallMessage(BuildUnlockSkillSlot(currentSkillSlot));
}

bool LobbyHallMessages::CompoundItem(std::int32_t partId, std::int32_t count)
{
    return SendHallMessage(BuildCompoundItem(partId, count));
}

// The topic's refresh flag arrives as the unnamed parameter and is ignored. Every path must end
// the waiting hint: an unsent request does so here, a sent one through HandleExchangeGoodsResult
// or, failing that, through the timeout started below.
bool LobbyHallMessages::ExchangeGoods(std::int32_t exchangeId, bool)
{
    // The purchase waits under the hint: a request never sent answers at once.
    const bool sent = HasPlayerSelf() && SendHallMessage(BuildExchangeGoods(exchangeId));
    // Without a character the && stops before the frame is built, so nothing is sent. The log asks
    // for the character again only to name which of the two reasons applied.
    if (!sent) {
        LogSystem::Warn("ExchangeGoods {0} not sent ({1}); the purchase fails", exchangeId,
                        HasPlayerSelf() ? "the link refused it" : "no player object");
        GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false);
        // The failure event needs the currency from the shop row, so an unknown exchange id gets
        // only the end of the hint and the log line. The event has the shape
        // HandleExchangeGoodsResult uses, with a failure code and a count of 0.
        const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(exchangeId);
        if (row && WorldSystem::Instance().Scenes().IsPureClientScene())
            GfxSystem::PublishGfxEvent(GfxTopics::GeExchangeGoods, row->m_Currency, false,
                                       GeneralOperationResult::LC_Failure_Unknown, exchangeId, std::int32_t{0});
        return false;
    }
    // The window waits under the hint; an answer that never comes must not
    // leave the player there.
    Link().StartRequestTimeout(c_ExchangeTimeoutName, m_ExchangeTimeout, [] {
        // Runs only if no answer stopped the timer first. It removes the hint but reports no
        // failed purchase, because the outcome is unknown; a late answer is still applied in full
        // by HandleExchangeGoodsResult. The lambda captures nothing, so it does not depend on this
        // object.
        LogSystem::Warn("ExchangeGoods unanswered; the waiting hint goes");
        GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false);
    });
    return true;
}

bool LobbyHallMessages::OnItemUse(std::int32_t itemId, std::int32_t count)
{
    return SendHallMessage(BuildItemUse(itemId, count));
}

bool LobbyHallMessages::OnEquipTalent(std::uint64_t itemGuid) { return SendHallMessage(BuildEquipTalent(itemGuid)); }

bool LobbyHallMessages::OnUnequipTalent(std::int32_t slot) { return SendHallMessage(BuildUnequipTalent(slot)); }

// ---- results that only report

void LobbyHallMessages::HandleChangeInformationResult(const JsonMessage& msg)
{
    // A message without a body of the expected class ends here without an event. The handler's
    // name goes along as the second argument, and the results below follow the same pattern.
    const auto* body = BodyOf<Msg::MSG_LC_ChangeInformationResult>(msg, "HandleChangeInformationResult");
    if (!body)
        return;
    const std::string nickName = body->m_NickName().value_or(std::string());
    // The role takes the accepted name here, on the logic thread; the window shows it.
    if (body->m_Result() == 0) {
        // A missing role does not stop the report: the window gets its event on success, on
        // refusal and without a role. The country is only passed on and not given to the role.
        if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
            role->NicknameChanged(nickName);
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeChangeNickName, body->m_Result(), nickName,
                               body->m_Country().value_or(std::string()));
}

void LobbyHallMessages::HandleGetPersonalInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::MSG_LC_GetPersonalInfoResult>(msg, "HandleGetPersonalInfoResult");
    if (!body)
        return;
    // The window reads the card on the main thread: it gets its own copy.
    GfxSystem::PublishGfxEvent(GfxTopics::GeGetPlayerInfo, body->m_Guid(), *body);
}

// Publishes an answer on failure too. The record is then the blank one made for hero 0, so the
// window has to look at the result code before it shows the card.
void LobbyHallMessages::HandleRequestUserInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestUserInfoResult>(msg, "HandleRequestUserInfoResult");
    if (!body)
        return;
    // The card names the player's hero, level and nickname only: the record
    // carries those, the properties stay at their defaults.  The window reads
    // the record on the main thread, so it is a record of its own.
    auto info = std::make_shared<MechaInfo>(0);
    if (body->m_Result() == 0) {
        const std::int32_t hero = body->m_HeroId();
        // A hero id absent from the player table is not loaded, and the record stays as it was
        // made. The level and nickname are still set, so the card shows those even for a hero this
        // client does not know.
        if (PlayerConfigProvider::Instance().GetPlayerConfigById(hero))
            info->LoadData(hero);
        info->SetLevel(body->m_Level());
        info->SetNickName(body->m_TargetNickName().value_or(std::string()));
    }
    // The record is handed over as a pointer to const, and this function's own pointer is moved
    // away, so nothing on the logic thread can change it once the window may be reading it.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestUserInfoResult, body->m_Result(),
                               std::shared_ptr<const MechaInfo>(std::move(info)), CharacterProperty());
}

void LobbyHallMessages::HandleLotteryResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::MSG_LC_LotteryResult>(msg, "HandleLotteryResult");
    if (!body)
        return;
    // The prize joins the role here, on the logic thread, before the window rolls for it.
    if (body->m_Result() == 0) {
        // Either prize may be absent, and a missing one becomes a null pointer. The pointers lead
        // into the message body and hold only for the length of this call, so LotteryWon must not
        // be given them to keep.
        if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
            role->LotteryWon(body->m_RobotInfo() ? &*body->m_RobotInfo() : nullptr,
                             body->m_BagItem() ? &*body->m_BagItem() : nullptr);
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeLottoryResult, body->m_Result(), body->m_dataId(), body->m_rewardIndex(),
                               body->m_RobotInfo(), body->m_BagItem());
}

// Only reports: the role's talents are not changed by this handler. Success and failure take the
// same path, with the lobby's result as the last value of the event.
void LobbyHallMessages::HandleEquipTalentResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_EquipTalentCardResult>(msg, "HandleEquipTalentResult");
    if (!body)
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::EquipTalentResult, body->Slot(), body->ItemGuid(), body->Result());
}

void LobbyHallMessages::HandleUnequipTalentResult(const JsonMessage& msg)
{
    // The body is tested for presence only. The slot it carries is not passed on, so the window
    // learns that an unequip was answered but not which slot it was for.
    if (!BodyOf<Msg::Msg_CLC_UnequipTalentCard>(msg, "HandleUnequipTalentResult"))
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::UnequipTalentResult);
}

// ---- topics that need the role

namespace {

// May be null, so each handler has to test it before use. It is asked for afresh for every message
// instead of being kept, since the current role can change between messages.
RoleInfo* Role() { return LobbyClient::Instance().CurrentRole(); }

// Casts without a range check, so a window can receive a code that the enum does not name.
GeneralOperationResult ResultCode(std::int32_t code) { return static_cast<GeneralOperationResult>(code); }

// Reports a currency item's new count to the money bar.
void PublishMoneyChanged(const RoleInfo& role, int currencyItemId)
{
    // Reads the count from the bag at the moment of the call, so the role must already hold the
    // change. Published any earlier, the money bar would show the old number.
    GfxSystem::PublishGfxEvent(GfxTopics::GeMoneyChanged, static_cast<MoneyItemId>(currencyItemId),
                               role.Bag().GetItemNumByItemId(currencyItemId));
}

// Published skill lists are copies: the windows read them on the main thread
// while the role's own records change on this one.
std::vector<std::shared_ptr<SkillInfo>> CopySkills(const std::vector<std::shared_ptr<SkillInfo>>& skills)
{
    std::vector<std::shared_ptr<SkillInfo>> copies;
    copies.reserve(skills.size());
    for (const auto& skill : skills) {
        // Null entries are dropped, so the copy can be shorter than the role's list and an index
        // into one does not fit the other.
        if (!skill)
            continue;
        // The id and level go in through the constructor and the other fields one at a time. A
        // field added to SkillInfo that the windows need must be copied here too, or they will see
        // its default.
        auto copy = std::make_shared<SkillInfo>(skill->SkillId, skill->SkillLevel);
        copy->Postions = skill->Postions;
        copy->Evolution = skill->Evolution;
        copy->IsItemSkill = skill->IsItemSkill;
        copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace

// Sends nothing to the lobby: training is a local change of scene. The role is only a condition,
// and without one the player stays where they are.
bool LobbyHallMessages::OnEnterTrain()
{
    if (!Role())
        return false;
    WorldSystem::Instance().Scenes().ChangeScene(c_SinglePveSceneId);
    return true;
}

bool LobbyHallMessages::SaveSkillPreset(std::int32_t presetIndex)
{
    if (!HasPlayerSelf())
        return false;
    // The role takes the chosen preset at once, without waiting for an answer, and before the
    // frame is sent. A missing role only skips this step, while a missing character stops the
    // whole request. The return value tells only whether the frame went.
    if (RoleInfo* role = Role())
        role->Skills().SkillPresetSelected(presetIndex);
    return SendHallMessage(BuildSaveSkillPreset(presetIndex));
}

void LobbyHallMessages::RequestEquipedSkills()
{
    const RoleInfo* role = Role();
    // With no role or an empty list there is no event at all, so a window that asked must not
    // count on an answer. RequestSkillInfo behaves the same for its own list.
    if (!role || role->Skills().m_AllSkillInfos.empty())
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeEquipedSkills, CopySkills(role->Skills().m_AllSkillInfos));
}

void LobbyHallMessages::RequestSkillInfo()
{
    const RoleInfo* role = Role();
    if (!role || role->Skills().m_SkillInfos.empty())
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeInitSkills, CopySkills(role->Skills().m_SkillInfos));
}

// Answered from the player's character in the world and not from the role record. Without a
// character nothing is published; the success code in the event is fixed, since there is no
// failure answer.
void LobbyHallMessages::RequestRoleProperty()
{
    const MechaInfo* self = WorldSystem::Instance().Characters().GetPlayerSelf();
    if (!self)
        return;
    // A copy: the window reads it on the main thread.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestRoleProperty, self->Attributes().GetActualProperty(),
                               GeneralOperationResult::LC_Succeed);
}

void LobbyHallMessages::OnNewbieEnd()
{
    RoleInfo* role = Role();
    if (!role)
        return;
    // Three outcomes: no further guide, which ends quietly; a next id without a table row, which
    // is logged as an error; and a found row, whose operations go to the window.
    const std::optional<int> next = role->Progress().NewbieGuideEnded();
    if (!next)
        return;
    const SystemGuideConfig* guide = SystemGuideConfigProvider::Instance().GetDataById(*next);
    if (!guide) {
        LogSystem::Error("OnNewbieEnd: no system guide {0}", *next);
        return;
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowNewbieguide, guide->Operations);
}

// ---- results that change the role

namespace {

// The goods of a hangar shop purchase: a robot joins the warehouse, an item
// the bag with the message's count (1 when it names none), equipment as the
// workshop's records.
void AddGoods(RoleInfo& role, const Msg::RobotDataMessage* robot, const Msg::ItemDataMsg* item)
{
    // The write lock is held until the function returns, on the early return too, so the robot and
    // the item of one purchase are added under a single lock.
    auto lock = LobbyClient::Instance().LockForWrite();
    if (robot)
        RoleInfoMessageHelperx::AddNewRobot(role, *robot);
    if (!item)
        return;
    // A count of 5 stays 5, while 0 or a negative number becomes 1, so bought goods are never
    // added with an empty count.
    const int count = std::max(item->Num(), 1);
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(item->ItemId());
    // The item table decides the record's class. An item with no table row is stored as a plain
    // item instead of being refused, so what the player bought is not lost.
    if (row && row->m_ItemCategory == ItemCategory::kEquipment)
        role.Bag().AddItemData(std::make_unique<RoleEquipInfo>(item->ItemId(), item->Guid(), count));
    else
        role.Bag().AddItemData(std::make_unique<ItemDataInfo>(item->ItemId(), item->Guid(), count));
}

// What a purchase the lobby granted changes in the role; answers the
// currencies whose counts changed (none when the shop row is missing).
std::vector<int> ApplyPurchase(const Msg::Msg_LC_BuyItemResult& body, RoleInfo& role)
{
    // Zero doubles as the sign that no shop row was found: the branches below fill it only from a
    // row, and the test after the switch relies on that.
    int payCurrency = 0;
    int price = 0;
    int gainCurrency = 0;
    int gain = 0;
    // The type picks the table: 1 for robots, 2 for equipment, 4 for currency packs. Only the last
    // also fills in a gain. Any other type changes nothing and answers an empty list without a log
    // line.
    switch (body.m_Type()) {
    case 1:
        if (const auto* row = RobotShopConfigProvider::Instance().GetRobotShopConfigById(body.m_id()))
            payCurrency = row->m_BuyCurrency, price = row->m_BuyPrice;
        break;
    case 2:
        if (const auto* row = EquipShopConfigProvider::Instance().GetEquipShopConfigById(body.m_id()))
            payCurrency = row->m_BuyCurrency, price = row->m_BuyPrice;
        break;
    case 4:
        if (const auto* row = CurrencyShopConfigProvider::Instance().GetCurrencyShopConfigById(body.m_id())) {
            payCurrency = row->m_BuyCurrency, price = row->m_BuyPrice;
            gainCurrency = row->m_CurrencyId, gain = row->m_CurrencyNumber;
        }
        break;
    default:
        return {};
    }
    // Must come before the goods and the payment: with no price known, neither is applied and no
    // currency is reported as changed. A row whose currency is 0 would count as missing too.
    if (payCurrency == 0) {
        LogSystem::Error("HandleBuyItemResult: no shop row {0} of shop {1}", body.m_id(), body.m_Type());
        return {};
    }
    // A currency pack is credited from its row once; the goods of the robot
    // and weapon shops come with the answer.
    if (body.m_Type() != 4) {
        // The robot and the item are both optional in the answer, and AddGoods takes null for an
        // absent one. The pointers lead into the body, which outlives the call.
        const auto& robot = body.m_RobotInfo();
        const auto& item = body.m_BagItem();
        AddGoods(role, robot ? &*robot : nullptr, item ? &*item : nullptr);
    }
    role.ShopItemBought(payCurrency, price, gainCurrency, gain);
    // Names each changed currency once. Paying with 101 and gaining 102 answers both, while paying
    // and gaining 101 answers it a single time, so the money bar gets one event. A purchase
    // without a gain answers only the currency paid with.
    if (gainCurrency != 0 && gainCurrency != payCurrency)
        return {payCurrency, gainCurrency};
    return {payCurrency};
}

}  // namespace

void LobbyHallMessages::HandleBuyItemResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_BuyItemResult>(msg, "HandleBuyItemResult");
    if (!body)
        return;
    // The role holds the purchase before the windows hear of it.
    RoleInfo* role = Role();
    // The list can hold entries only when the result is 0 and a role exists. The loop at the end
    // depends on that, as it uses the role without testing it again.
    const std::vector<int> changed = body->m_Result() == 0 && role ? ApplyPurchase(*body, *role) : std::vector<int>{};
    // Goes out for every result, refusals included, and ahead of the money events, so windows hear
    // of the purchase first and of the new balances after it.
    GfxSystem::PublishGfxEvent(GfxTopics::GeBuyItemResult, body->m_Result(), body->m_Type(), body->m_id(),
                               body->m_RobotInfo(), body->m_BagItem());
    for (const int currency : changed)
        PublishMoneyChanged(*role, currency);
}

void LobbyHallMessages::HandleAddItemResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_AddItemResult>(msg, "HandleAddItemResult");
    if (!body)
        return;
    // The refusal is reported before the role is looked up, so the error reaches the window even
    // when no role is there.
    if (body->m_Result() != 0) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeItemsError, ResultCode(body->m_Result()));
        return;
    }
    RoleInfo* role = Role();
    if (!role)
        return;
    auto item = std::make_unique<ItemDataInfo>(body->m_ItemId(), body->m_ItemGuid(), body->m_ItemCount());
    item->SetRandomProperty(body->m_RandomProperty());
    // The reference from emplace_back serves only within one pass, since the next addition may
    // move the list. The attributes are filled before the item is handed over, because the unique
    // pointer is moved away in ItemAdded.
    for (const auto& attr : body->m_RandAttrs()) {
        RandomAttr& added = item->RandomAttrs().emplace_back();
        added.SetType(static_cast<ItemAttrType>(attr.Type()));
        added.SetValue(attr.Value());
    }
    role->Bag().ItemAdded(std::move(item));
    // The bag changes in every scene, but the window event goes only in a pure client scene. The
    // topic takes parallel lists, so the single item travels as three lists of one entry each.
    if (WorldSystem::Instance().Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeAddItem, std::vector<std::int32_t>{body->m_ItemId()},
                                   std::vector<std::int32_t>{body->m_ItemCount()},
                                   std::vector<std::int32_t>{body->m_RandomProperty()});
}

void LobbyHallMessages::HandleSyncVigor(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncVigor>(msg, "HandleSyncVigor");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    // The role is updated ahead of the event, and both get the value from the message as it
    // stands, not a difference worked out here.
    role->VigorSynced(body->m_Vigor());
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncPlayerVigor, body->m_Vigor());
}

namespace {

// A date text as six numbers in order (year, month, day, hour, minute,
// second) between any separators; the minimum date when it is not one.
TableDateTime ParseMailDate(const std::string& text)
{
    // The defaults make a date without a time mean midnight: "2024-03-05" gives 2024, 3, 5, 0, 0,
    // 0. Any character that is not a digit separates numbers, so dashes, colons, blanks and a T
    // all work alike.
    int parts[6] = {1, 1, 1, 0, 0, 0};
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < 6;) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        // At most nine digits go into one number, so the largest is 999999999, which fits an int.
        // A longer run is split, and its tenth digit begins the next number. Reading stops after
        // six numbers, so trailing fractions or zones are ignored.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 9; ++i, ++digits)
            value = value * 10 + (text[i] - '0');
        parts[count++] = value;
    }
    TableDateTime date{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    // Year, month and day must all be there, and the values must form a real date. "20240305" is
    // read as a single number and so fails, as does an empty text; both give the minimum date and
    // a warning.
    if (count < 3 || !date.IsValid()) {
        LogSystem::Warn("HandleSyncMailList: send time \"{0}\" is not a date", text);
        return TableDateTime::MinValue();
    }
    return date;
}

// Reads one field and never throws for a value of the wrong type. An absent or null field quietly
// gives the fallback, while a type that cannot be converted, such as text where a number belongs,
// gives it with a warning. One bad field thus does not cost the whole mail.
template <class T>
T JsonValue(const nlohmann::json& object, const char* key, T fallback)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        LogSystem::Warn("HandleSyncMailList: \"{0}\" has the wrong type", key);
        return fallback;
    }
}

// The mail list has no body class, so every field is picked from the JSON by its key. Missing
// fields leave false, 0 or an empty text, and a missing send time becomes the minimum date through
// ParseMailDate.
MailInfo MailFromJson(const nlohmann::json& entry)
{
    MailInfo mail;
    mail.m_AlreadyRead = JsonValue<bool>(entry, "m_AlreadyRead", false);
    mail.m_MailGuid = JsonValue<std::uint64_t>(entry, "m_MailGuid", 0);
    mail.m_Title = JsonValue<std::string>(entry, "m_Title", {});
    mail.m_Module = static_cast<ModuleMailTypeEnum>(JsonValue<int>(entry, "m_Module", 0));
    mail.m_SendTime = ParseMailDate(JsonValue<std::string>(entry, "m_SendTime", {}));
    mail.m_Text = JsonValue<std::string>(entry, "m_Text", {});
    mail.m_Money = JsonValue<int>(entry, "m_Money", 0);
    mail.m_Gold = JsonValue<int>(entry, "m_Gold", 0);
    mail.m_Stamina = JsonValue<int>(entry, "m_Stamina", 0);
    mail.m_Sender = JsonValue<std::string>(entry, "m_Sender", {});
    mail.m_RemainingTime = JsonValue<std::int64_t>(entry, "m_RemainingTime", 0);
    auto items = entry.find("m_Items");
    // The optional list stays unset when the field is absent or not an array, but becomes an empty
    // list for an empty array, so a reader can tell the two apart. Entries that are not objects
    // are skipped without a warning.
    if (items != entry.end() && items->is_array()) {
        mail.m_Items.emplace();
        for (const auto& item : *items)
            if (item.is_object())
                mail.m_Items->push_back({JsonValue<int>(item, "m_ItemId", 0), JsonValue<int>(item, "m_ItemNum", 0)});
    }
    return mail;
}

}  // namespace

void LobbyHallMessages::HandleSyncMailList(const JsonMessage& msg)
{
    RoleInfo* role = Role();
    if (!role || !msg.m_JsonData.is_object())
        return;
    auto mails = msg.m_JsonData.find("m_Mails");
    // An absent or empty list ends here, so the mails the role already has are left alone: this
    // message cannot be used to clear them.
    if (mails == msg.m_JsonData.end() || !mails->is_array() || mails->empty())
        return;
    std::vector<MailInfo> list;
    for (const auto& entry : *mails) {
        if (!entry.is_object()) {
            LogSystem::Warn("HandleSyncMailList: a mail that is not an object is skipped");
            continue;
        }
        list.push_back(MailFromJson(entry));
    }
    // The role must have the list before the move below empties it. If every entry was skipped,
    // the role still gets the empty list, but no window event follows.
    role->Social().MailsSynced(list);
    if (!list.empty() && WorldSystem::Instance().Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncMailList, std::move(list));
}

// Works without a body or a role, since the event is only a signal. In scenes that are not pure
// client ones nothing is published and nothing is remembered for later.
void LobbyHallMessages::HandleNotifyNewMail(const JsonMessage&)
{
    if (WorldSystem::Instance().Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeNotifyNewMail);
}

void LobbyHallMessages::HandleSyncNoticeContent(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncNoticeContent>(msg, "HandleSyncNoticeContent");
    if (!body)
        return;
    // Notices roll only over scenes that show the notice bar.
    const SceneResource* scene = WorldSystem::Instance().Scenes().GetCurScene();
    // A missing current scene counts as one without the bar. The notice is then dropped, not
    // queued, so the player will not see it after changing scenes.
    if (!scene ||
        !(scene->IsPureClientScene() || scene->IsPve() || scene->IsPvp() || scene->IsCorps() || scene->IsField()))
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeNotice, body->m_Content().value_or(std::string()), body->m_RollNum());
}

void LobbyHallMessages::HandleExtendBagResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ExtendBagResult>(msg, "HandleExtendBagResult");
    RoleInfo* role = Role();
    // A refusal is treated like an absent body: the role keeps its bag level and its money, and no
    // event tells a window about it.
    if (!body || body->m_Result() != 0 || !role)
        return;
    role->BagExtended(body->m_BagLevel(), body->m_CostMoney(), body->m_CostGold());
    GfxSystem::PublishGfxEvent(GfxTopics::GeExtendBag, body->m_BagLevel());
}

void LobbyHallMessages::HandleMidasTouchResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MidasTouchResult>(msg, "HandleMidasTouchResult");
    if (!body)
        return;
    RoleInfo* role = Role();
    // The role is changed only on success, but the result code is published either way, even with
    // no role.
    if (body->m_Result() == 0 && role)
        role->MoneyBought(body->m_Count(), body->m_CostGlod(), body->m_GainMoney());
    GfxSystem::PublishGfxEvent(GfxTopics::GeMidasTouch, ResultCode(body->m_Result()));
}

void LobbyHallMessages::HandleItemUseResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ItemUseResult>(msg, "HandleItemUseResult");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    if (body->m_Result() != 0) {
        LogSystem::Warn("HandleItemUseResult: the use was refused with {0}", body->m_Result());
        return;
    }
    // What was used up leaves the bag before the gains enter it. The cost is optional, and counts
    // of zero or less are skipped on both sides, so an answer may take without giving or give
    // without taking.
    if (const auto& cost = body->m_CostItem(); cost && cost->m_ItemCount() > 0)
        role->Bag().RemoveItems(cost->m_ItemId(), cost->m_ItemCount());
    // The message names no guid for a gained item, so the record is created with guid 0. This
    // handler publishes nothing itself, neither for a successful use nor for a refused one.
    for (const auto& gain : body->m_GainItems())
        if (gain.m_ItemCount() > 0)
            role->Bag().ItemAdded(std::make_unique<ItemDataInfo>(gain.m_ItemId(), 0, gain.m_ItemCount()));
}

void LobbyHallMessages::HandleDiscardItemResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_DiscardItemResult>(msg, "HandleDiscardItemResult");
    if (!body)
        return;
    RoleInfo* role = Role();
    if (body->m_Result() != 0 || !role) {
        // The event's shape is fixed, so a refusal fills each of the three lists with a single 0;
        // only the result code has meaning then. The lists must not be read as item 0 having gone.
        GfxSystem::PublishGfxEvent(GfxTopics::GeDeleteItem, std::vector<std::int32_t>{0}, std::vector<std::int32_t>{0},
                                   std::vector<std::int32_t>{0}, ResultCode(body->m_Result()));
        return;
    }
    const auto& ids = body->m_ItemId();
    const auto& properties = body->m_PropertyId();
    const auto& counts = body->m_Num();
    // The sale is settled in the role first, which also answers the two gains to report. The three
    // events then follow in turn: the income, the deleted entries, and a signal that the gold
    // changed.
    const auto [moneyGain, goldGain] =
        role->ItemsSold(ids, properties, counts, body->m_Money(), body->m_Gold(), body->m_TotalIncome());
    GfxSystem::PublishGfxEvent(GfxTopics::GeSellItemIncome, moneyGain, goldGain);
    GfxSystem::PublishGfxEvent(GfxTopics::GeDeleteItem, ids, properties, counts, GeneralOperationResult::LC_Succeed);
    GfxSystem::PublishGfxEvent(GfxTopics::GeEntranceGoldChange);
}

void LobbyHallMessages::HandleCompoundItemResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_CompoundItemResult>(msg, "HandleCompoundItemResult");
    // The event's topic is named for errors but carries every result, success included, so the
    // window must read the code.
    if (!body || !Role())
        return;
    // The bag itself changes through the item pushes.
    GfxSystem::PublishGfxEvent(GfxTopics::GeItemsError, ResultCode(body->m_Result()));
}

void LobbyHallMessages::HandleExchangeGoodsResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ExchangeGoodsResult>(msg, "HandleExchangeGoodsResult");
    if (!body)
        return;
    // The purchase's waiting hint goes on every answer, in every scene.
    Link().StopRequestTimeout(c_ExchangeTimeoutName);
    // Done ahead of the look at the result, the role or the shop row, so that none of the later
    // conditions can leave the player waiting under the hint.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false);
    const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(body->m_ExchangeId());
    RoleInfo* role = Role();
    // The role changes only when the result is 0 and both a role and a shop row are there, because
    // the row is needed to settle the exchange. The scene does not matter for this step, only for
    // the event below.
    if (body->m_Result() == 0 && role && row)
        role->GoodsExchanged(body->m_ExchangeId(), *row, body->m_ExchangeNum());
    if (row && WorldSystem::Instance().Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeExchangeGoods, row->m_Currency, false, ResultCode(body->m_Result()),
                                   body->m_ExchangeId(), body->m_ExchangeNum());
}

void LobbyHallMessages::HandleWatchAdsResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::MSG_CL_WatchAdvertisementResult>(msg, "HandleWatchAdsResult");
    RoleInfo* role = Role();
    if (!body || body->m_Result() != 0 || !role)
        return;
    // Row 1 is the only one used. If it is missing, the role is still told of the watched
    // advertisement, just without a time reduction, and no event follows.
    const AdvertisementConfig* row = AdvertisementConfigProvider::Instance().GetAdvertisementConfigById(1);
    role->AdvertisementWatched(row ? std::optional<int>(row->m_UpgradeReduceTime) : std::nullopt);
    // The count is read after the role has taken this answer. With m_WatchNum at 3, a count of 2
    // publishes nothing and a count of 3 does, so the window hears nothing of the earlier ones.
    if (row && role->m_WatchAdsTimes >= row->m_WatchNum)
        GfxSystem::PublishGfxEvent(GfxTopics::GeWatchAdsResult, body->m_Result());
}

// ---- skills

void LobbyHallMessages::HandleMountSkillResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MountSkillResult>(msg, "HandleMountSkillResult");
    RoleInfo* role = Role();
    // Needs the player's character as well as the role, unlike the unmount and swap results below,
    // which ask for the role alone.
    if (!body || !HasPlayerSelf() || !role)
        return;
    const int preset = body->m_PresetIndex();
    const int skillId = body->m_SkillID();
    // An answer without a slot position is read as position 0 and sub position 0 instead of being
    // dropped. HandleUnmountSkillResult does the same.
    const auto slot = static_cast<SlotPosition>(body->m_SlotPos() ? body->m_SlotPos()->m_SkillPos() : 0);
    const int subPos = body->m_SlotPos() ? body->m_SlotPos()->m_SubPos() : 0;
    // Shared by the refusal and the success path, so both send the same fields. It captures by
    // reference and is called only inside this function, while the body and the locals are alive.
    const auto publish = [&] {
        GfxSystem::PublishGfxEvent(GfxTopics::GeMountSkill, preset, skillId, static_cast<int>(slot), subPos,
                                   ResultCode(body->m_Result()));
    };
    if (body->m_Result() != 0) {
        publish();
        return;
    }
    // A refusal is always reported, but a grant only when the role could place the skill. If the
    // role turns it down, the window gets no event, as it would otherwise show a skill the role
    // does not hold.
    if (role->Skills().PlaceHallSkill(preset, skillId, slot, subPos))
        publish();
}

void LobbyHallMessages::HandleUnmountSkillResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UnmountSkillResult>(msg, "HandleUnmountSkillResult");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    const int preset = body->m_PresetIndex();
    const auto slot = static_cast<SlotPosition>(body->m_SlotPos() ? body->m_SlotPos()->m_SkillPos() : 0);
    const int subPos = body->m_SlotPos() ? body->m_SlotPos()->m_SubPos() : 0;
    const auto publish = [&] {
        GfxSystem::PublishGfxEvent(GfxTopics::GeUnmountSkill, preset, static_cast<int>(slot), subPos,
                                   ResultCode(body->m_Result()));
    };
    if (body->m_Result() != 0) {
        publish();
        return;
    }
    // The same rule as for mounting: the event for a granted unmount depends on the role having
    // really cleared the slot.
    if (role->Skills().UnplaceHallSkill(preset, slot, subPos))
        publish();
}

void LobbyHallMessages::HandleSwapSkillResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SwapSkillResult>(msg, "HandleSwapSkillResult");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    const int preset = body->m_PresetIndex();
    // Absent positions become default ones, held as copies, so the same values serve both the swap
    // in the role and the event.
    const Msg::SlotPosMsg source = body->m_SourcePos().value_or(Msg::SlotPosMsg());
    const Msg::SlotPosMsg target = body->m_TargetPos().value_or(Msg::SlotPosMsg());
    const auto publish = [&] {
        GfxSystem::PublishGfxEvent(GfxTopics::GeSwapSkill, preset, body->m_SourceSkillID(), body->m_TargetSkillID(),
                                   source, target, ResultCode(body->m_Result()));
    };
    if (body->m_Result() != 0) {
        publish();
        return;
    }
    // Skill ids and positions go in source first, then target. Both halves have the same types, so
    // a mix-up would compile. The event for a granted swap follows only if the role accepted it.
    if (role->Skills().SwapHallSkills(preset, body->m_SourceSkillID(), body->m_TargetSkillID(),
                                      static_cast<SlotPosition>(source.m_SkillPos()), source.m_SubPos(),
                                      static_cast<SlotPosition>(target.m_SkillPos()), target.m_SubPos()))
        publish();
}

void LobbyHallMessages::HandleUnlockSkillResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UnlockSkillResult>(msg, "HandleUnlockSkillResult");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    if (body->m_Result() == 0) {
        // Only a success unlocks the skill and raises the new skill signal; the panel's own event
        // after it goes for every result. The level in that event is the role's, not the skill's.
        role->Skills().SkillUnlocked(body->m_SkillID());
        GfxSystem::PublishGfxEvent(GfxTopics::GeHasNewSkill, body->m_SkillID());
    }
    // The older skill panel waits for every answer, failures included.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUnlockSkill, body->m_PresetIndex(), body->m_SkillID(), role->m_Level,
                               ResultCode(body->m_Result()));
}

void LobbyHallMessages::HandleUpgradeSkillResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UpgradeSkillResult>(msg, "HandleUpgradeSkillResult");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    const int skillId = body->m_SkillID();
    // The wallet values are what is left after the upgrade; a failure costs nothing.
    const int level = body->m_Result() == 0
                          ? role->SkillUpgraded(skillId, body->m_Money(), body->m_Gold(), body->m_Vigor())
                          : role->Skills().SkillLevelOf(skillId);
    const GeneralOperationResult result = ResultCode(body->m_Result());
    // Two topics carry the same outcome, so both must be kept in step. On success the level is the
    // one SkillUpgraded answers, on failure the one the role already had, so a window can show it
    // without looking at the code.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeSkillUi, body->m_PresetIndex(), skillId, level, result, 0, 0);
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeSkill, body->m_PresetIndex(), skillId, level, result);
}

void LobbyHallMessages::HandleLiftSkillResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_LiftSkillResult>(msg, "HandleLiftSkillResult");
    if (!body)
        return;
    // The answer names one skill: the panel shows it as the lift's result.
    GfxSystem::PublishGfxEvent(GfxTopics::GeLiftSkillResult, body->m_SkillID(), body->m_SkillID(),
                               ResultCode(body->m_Result()));
}

void LobbyHallMessages::HandleUnlockSkillSlotResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UnlockSkillSlotResult>(msg, "HandleUnlockSkillSlotResult");
    RoleInfo* role = Role();
    // A refused unlock is dropped here: the slots stay as they were and no window is told. The
    // event after a success names no slot either, so a window has to look elsewhere for which one
    // opened.
    if (!body || !role || body->m_Result() != 0)
        return;
    role->Skills().SkillSlotUnlocked(body->m_SkillSlot());
    GfxSystem::PublishGfxEvent(GfxTopics::GeUnlockSkillResult);
}

// ---- workshop

void LobbyHallMessages::HandleUpGradeResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UpgradeEquipAndRobotResult>(msg, "HandleUpGradeResult");
    if (!body)
        return;
    const auto type = static_cast<OperationItemType>(body->m_Type());
    RoleInfo* role = Role();
    // Marks the start of an upgrade; its end comes as a separate push in HandleUpGradeSuccess. The
    // guids are signed in the message but unsigned in the role, hence the casts, which keep the
    // same bits and so the same identity.
    if (body->m_Result() == 0 && role)
        role->UpgradeStarted(type, static_cast<std::uint64_t>(body->m_Guid()), body->m_RobotEquipped(),
                             static_cast<std::uint64_t>(body->m_RobotGuid()), body->fastUpgrade());
    // Sent for refusals too. The money event comes after it and only on success, and since it
    // reads the bag, UpgradeStarted has to run before it.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeItemResult, body->m_Result(), type, body->m_Guid());
    // A fast upgrade is paid in gold, a started one in silver.
    if (body->m_Result() == 0 && role)
        PublishMoneyChanged(*role, static_cast<int>(body->fastUpgrade() ? MoneyItemId::gold : MoneyItemId::silver));
}

void LobbyHallMessages::HandleUpGradeSuccess(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UpgradeSuccess>(msg, "HandleUpGradeSuccess");
    RoleInfo* role = Role();
    if (!body || !role)
        return;
    const auto type = static_cast<OperationItemType>(body->m_Type());
    // There is no result code to test, as this push only reports finished upgrades. The role is
    // brought up to date before either event.
    role->UpgradeFinished(type, static_cast<std::uint64_t>(body->m_Guid()), body->m_RobotEquipped(),
                          static_cast<std::uint64_t>(body->m_RobotGuid()));
    // Only the robot type gets the robot event; every other type is reported as equipment, along
    // with whether a robot wears it and which one.
    if (type == OperationItemType::robot)
        GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeRobotSuccess, body->m_Guid());
    else
        GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeEquipSuccess, body->m_Guid(), body->m_RobotEquipped(),
                                   body->m_RobotGuid());
}

// ---- registration

void LobbyHallMessages::Init()
{
    // The result handlers are in place before the topics can start a request, so an answer cannot
    // come in ahead of its handler.
    RegisterHallHandlers();
    SubscribeHallTopics();
}

void LobbyHallMessages::RegisterHallHandlers()
{
    using Id = JsonMessageID;
    using Self = LobbyHallMessages;
    // The body class in the template argument must be the one the handler names in BodyOf, and the
    // text is the handler's name once more. All three are written by hand, so a rename has to
    // reach each of them.
    RegisterMsgHandler<Msg::MSG_LC_ChangeInformationResult>(
        Id::ChangeInformationResult, &Self::HandleChangeInformationResult, "HandleChangeInformationResult");
    RegisterMsgHandler<Msg::MSG_LC_GetPersonalInfoResult>(
        Id::MSG_LC_GetPersonalInfoResult, &Self::HandleGetPersonalInfoResult, "HandleGetPersonalInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestUserInfoResult>(Id::RequestUserInfoResult, &Self::HandleRequestUserInfoResult,
                                                          "HandleRequestUserInfoResult");
    RegisterMsgHandler<Msg::MSG_LC_LotteryResult>(Id::MSG_LC_LotteryResult, &Self::HandleLotteryResult,
                                                  "HandleLotteryResult");
    RegisterMsgHandler<Msg::MSG_CL_WatchAdvertisementResult>(Id::WatchAdvertisementResult, &Self::HandleWatchAdsResult,
                                                             "HandleWatchAdsResult");
    RegisterMsgHandler<Msg::Msg_LC_BuyItemResult>(Id::BuyItemResult, &Self::HandleBuyItemResult, "HandleBuyItemResult");
    RegisterMsgHandler<Msg::Msg_LC_AddItemResult>(Id::AddItemResult, &Self::HandleAddItemResult, "HandleAddItemResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncVigor>(Id::SyncVigor, &Self::HandleSyncVigor, "HandleSyncVigor");
    // Registered without a body class, so the handler works on the raw JSON in m_JsonData.
    // NotifyNewMail below has none either, as its handler does not look at the message.
    RegisterMsgHandler(Id::SyncMailList, &Self::HandleSyncMailList, "HandleSyncMailList");
    RegisterMsgHandler<Msg::Msg_LC_SyncNoticeContent>(Id::SyncNoticeContent, &Self::HandleSyncNoticeContent,
                                                      "HandleSyncNoticeContent");
    RegisterMsgHandler(Id::NotifyNewMail, &Self::HandleNotifyNewMail, "HandleNotifyNewMail");
    RegisterMsgHandler<Msg::Msg_LC_ExtendBagResult>(Id::ExtendBagResult, &Self::HandleExtendBagResult,
                                                    "HandleExtendBagResult");
    RegisterMsgHandler<Msg::Msg_LC_MidasTouchResult>(Id::MidasTouchResult, &Self::HandleMidasTouchResult,
                                                     "HandleMidasTouchResult");
    RegisterMsgHandler<Msg::Msg_LC_DiscardItemResult>(Id::DiscardItemResult, &Self::HandleDiscardItemResult,
                                                      "HandleDiscardItemResult");
    RegisterMsgHandler<Msg::Msg_LC_CompoundItemResult>(Id::CompoundItemResult, &Self::HandleCompoundItemResult,
                                                       "HandleCompoundItemResult");
    RegisterMsgHandler<Msg::Msg_LC_ExchangeGoodsResult>(Id::ExchangeGoodsResult, &Self::HandleExchangeGoodsResult,
                                                        "HandleExchangeGoodsResult");
    RegisterMsgHandler<Msg::Msg_LC_ItemUseResult>(Id::ItemUseResult, &Self::HandleItemUseResult, "HandleItemUseResult");
    RegisterMsgHandler<Msg::Msg_LC_LiftSkillResult>(Id::LiftSkillResult, &Self::HandleLiftSkillResult,
                                                    "HandleLiftSkillResult");
    RegisterMsgHandler<Msg::Msg_LC_MountSkillResult>(Id::MountSkillResult, &Self::HandleMountSkillResult,
                                                     "HandleMountSkillResult");
    RegisterMsgHandler<Msg::Msg_LC_UnmountSkillResult>(Id::UnmountSkillResult, &Self::HandleUnmountSkillResult,
                                                       "HandleUnmountSkillResult");
    RegisterMsgHandler<Msg::Msg_LC_SwapSkillResult>(Id::SwapSkillResult, &Self::HandleSwapSkillResult,
                                                    "HandleSwapSkillResult");
    RegisterMsgHandler<Msg::Msg_LC_UnlockSkillResult>(Id::UnlockSkillResult, &Self::HandleUnlockSkillResult,
                                                      "HandleUnlockSkillResult");
    RegisterMsgHandler<Msg::Msg_LC_UnlockSkillSlotResult>(Id::UnlockSkillSlotResult, &Self::HandleUnlockSkillSlotResult,
                                                          "HandleUnlockSkillSlotResult");
    RegisterMsgHandler<Msg::Msg_LC_UpgradeSkillResult>(Id::UpgradeSkillResult, &Self::HandleUpgradeSkillResult,
                                                       "HandleUpgradeSkillResult");
    RegisterMsgHandler<Msg::Msg_LC_UpgradeEquipAndRobotResult>(Id::UpgradeEquipAndRobotResult,
                                                               &Self::HandleUpGradeResult, "HandleUpGradeResult");
    RegisterMsgHandler<Msg::Msg_LC_UpgradeSuccess>(Id::UpgradeSuccess, &Self::HandleUpGradeSuccess,
                                                   "HandleUpGradeSuccess");
    RegisterMsgHandler<Msg::Msg_LC_EquipTalentCardResult>(Id::EquipTalentResult, &Self::HandleEquipTalentResult,
                                                          "HandleEquipTalentResult");
    // The answer comes under the id of the request itself, not under a separate result id as for
    // equipping a talent, so this handler sits on the id that BuildUnequipTalent sends with.
    RegisterMsgHandler<Msg::Msg_CLC_UnequipTalentCard>(Id::UnequipTalent, &Self::HandleUnequipTalentResult,
                                                       "HandleUnequipTalentResult");
}

void LobbyHallMessages::SubscribeHallTopics()
{
    // The receipts go to the member m_Receipts. Every lambda holds a bare this, so the
    // subscriptions must not outlive the object.
    ScopedReceipts& r = m_Receipts;
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestChangeNickName,
                             [this](std::string nick, std::string country) { OnRequestChangeNickName(nick, country); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestGetPlayerInfo,
                             [this](std::int64_t guid) { OnRequestGetPlayerInfo(guid); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestLottory, [this](int dataId) { OnRequestLottery(dataId); });
    // The topic speaks in the enum and the request in numbers, so the type is cast at this point.
    // HandleUpGradeResult casts the number in the answer back to the same enum.
    LobbyMessages::Subscribe(
        r, LogicTopics::GeUpgradeItemRobot,
        [this](OperationItemType type, std::int64_t guid, bool isRobotEquip, std::int64_t robotGuid, bool fast) {
            OnUpGradeEquipOrRobot(static_cast<std::int32_t>(type), guid, isRobotEquip, robotGuid, fast);
        });
    LobbyMessages::Subscribe(r, LogicTopics::GeWatchAds, [this] { OnWatchAds(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeBuyItem, [this](int type, int id) { OnBuyItem(type, id); });
    LobbyMessages::Subscribe(r, LogicTopics::GeEnterMatch, [this] { OnEnterMatch(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeEnterTrain, [this] { OnEnterTrain(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRecordNewbieFlag, [this](int bit) { OnRecordNewbieFlag(bit); });
    LobbyMessages::Subscribe(r, LogicTopics::GeExtendBag, [this] { OnExtendBag(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeMidasTouch, [this] { OnMidasTouch(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestVigor, [this] { OnRequestVigor(); });
    // The three lists belong together by position, properties with counts, and DiscardItem checks
    // their lengths before anything is sent.
    LobbyMessages::Subscribe(r, LogicTopics::GeDiscardItem,
                             [this](std::vector<int> ids, std::vector<int> properties, std::vector<int> counts) {
                                 DiscardItem(ids, properties, counts);
                             });
    LobbyMessages::Subscribe(r, LogicTopics::GeUnlockSkillSlot, [this](int level) { OnUnlockSkillSlot(level); });
    LobbyMessages::Subscribe(r, LogicTopics::GeSetPreset, [this](int preset) { SaveSkillPreset(preset); });
    LobbyMessages::Subscribe(r, LogicTopics::CompoundItem,
                             [this](int partId, int count) { CompoundItem(partId, count); });
    // The refresh flag is handed over to match the topic, but ExchangeGoods makes no use of it and
    // the frame always says false.
    LobbyMessages::Subscribe(r, LogicTopics::GeExchangeGoods,
                             [this](int exchangeId, bool refresh) { ExchangeGoods(exchangeId, refresh); });
    LobbyMessages::Subscribe(r, LogicTopics::GeItemUse, [this](int itemId, int count) { OnItemUse(itemId, count); });
    LobbyMessages::Subscribe(r, LogicTopics::EquipTalent, [this](std::uint64_t guid) { OnEquipTalent(guid); });
    LobbyMessages::Subscribe(r, LogicTopics::UnequipTalent,
                             [this](EquipSlot slot) { OnUnequipTalent(static_cast<std::int32_t>(slot)); });
    LobbyMessages::Subscribe(r, LogicTopics::GeNewbieEnd, [this] { OnNewbieEnd(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestUserInfo,
                             [this](std::uint64_t guid, std::string nick) { OnRequestUserInfo(guid, nick); });
    // The two skill topics and the property topic are answered at once from the client's own
    // records, with no request to the lobby.
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestEquipedSkills, [this] { RequestEquipedSkills(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestSkills, [this] { RequestSkillInfo(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestRoleProperty, [this] { RequestRoleProperty(); });
    LobbyMessages::Subscribe(r, LogicTopics::GeRequestItems, [this] { RequestItemInfo(); });
}
