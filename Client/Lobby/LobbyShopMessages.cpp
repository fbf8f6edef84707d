// The lobby client's shop, mail and chat family: chat, mail reading, duels
// (challenges, their answers and acceptance), the corps tavern and its wine,
// the robot and equipment workshop (slots, mounting, selling), the exchange
// store and stamina.
//
// Each request is a Build... function (the frame's message, no socket
// needed) and the logic-channel subscriber that checks its guards and sends
// it.  Each result handler changes the current role as its message says and
// publishes its topic on the graphics channel.
//
// Ids of this family that the client numbers itself (JsonMessageID marks
// them): SyncStamina 76 (body m_Stamina), RequestCorpsTavern 280 (JSON
// only), TavernAddExp 282, UnMountEquipResult 330.

#include "Client/Lobby/LobbyShopMessages.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyLink.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Views/EntityManager.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;

using LobbyMessages::BodyOf;
using LobbyMessages::Guarded;
using LobbyMessages::MakeRequest;

// The player is looked up anew on each call, so the answer holds for that moment only and nothing
// here keeps a pointer that could go stale.
bool HasPlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf() != nullptr; }

// Compared with the type of both sent and received lines. Lines of other types are sent or
// published too, but never recorded in the role's private chat.
constexpr std::int32_t c_PrivateChat = 2;
// The tavern experience of drinking with another player, and of the tavern alone.
constexpr std::int32_t c_TavernExpByPartner = 2;
constexpr std::int32_t c_TavernExpAlone = 1;
// These two values are compared with the sale result's m_Type to choose which of the role's sale
// methods gets the guid. A type outside both reaches neither.
constexpr int c_RobotSale = 1;
constexpr int c_EquipmentSale = 2;

// The cast checks nothing, so a code for which the enum has no name is passed on to the
// subscribers as the lobby sent it.
GeneralOperationResult AsResult(std::int32_t code) { return static_cast<GeneralOperationResult>(code); }

}  // namespace

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::BareRequest;

// The constant is callable: given the guid it yields the whole JsonMessage, so this request names
// no body type.
constexpr BareRequest RequestCorpsTavern{JsonMessageID::RequestCorpsTavern};
}  // namespace Requests
}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyShopMessages::BuildSendChat(std::int32_t type, std::uint64_t targetGuid,
                                             const std::string& content) const
{
    // The builders with a body share this order: all fields are set before MakeRequest, because
    // std::move leaves body null and a later set_ call would go through a null pointer.
    auto body = std::make_unique<Msg::Msg_CL_SendChat>();
    body->set_m_Type(type);
    body->set_m_TargetGuid(targetGuid);
    body->set_m_Content(content);
    return MakeRequest(JsonMessageID::SendChat, Guid(), std::move(body));
}

JsonMessage LobbyShopMessages::BuildReadMail(std::uint64_t mailGuid) const
{
    auto body = std::make_unique<Msg::Msg_CL_ReadMail>();
    body->set_m_MailGuid(mailGuid);
    return MakeRequest(JsonMessageID::ReadMail, Guid(), std::move(body));
}

// Duels are addressed by nickname, not by guid. The incoming challenge also publishes a nickname,
// which is the form BuildAcceptedDare takes.
JsonMessage LobbyShopMessages::BuildRequestDare(const std::string& nickname) const
{
    auto body = std::make_unique<Msg::Msg_CL_RequestDare>();
    body->set_m_TargetNickname(nickname);
    return MakeRequest(JsonMessageID::RequestDare, Guid(), std::move(body));
}

// The acceptance names the challenger, the opposite side from BuildRequestDare, which names the
// player being challenged.
JsonMessage LobbyShopMessages::BuildAcceptedDare(const std::string& challengerNickname) const
{
    auto body = std::make_unique<Msg::Msg_CL_AcceptedDare>();
    body->set_m_ChallengerNickname(challengerNickname);
    return MakeRequest(JsonMessageID::AcceptedDare, Guid(), std::move(body));
}

JsonMessage LobbyShopMessages::BuildRequestCorpsTavern() const { return Requests::RequestCorpsTavern(Guid()); }

JsonMessage LobbyShopMessages::BuildDrinkWineWithUser(std::uint64_t userGuid) const
{
    auto body = std::make_unique<Msg::Msg_CL_DrinkWineWithUser>();
    // The lobby finds the tavern room itself; the field still travels, as 0.
    body->set_m_RoomId(0);
    body->set_m_UserGuid(userGuid);
    return MakeRequest(JsonMessageID::DrinkWineWithUser, Guid(), std::move(body));
}

JsonMessage LobbyShopMessages::BuildBuySlot(std::int32_t slotIndex) const
{
    auto body = std::make_unique<Msg::Msg_CL_BuySlot>();
    body->set_m_SlotIndex(slotIndex);
    return MakeRequest(JsonMessageID::BuySlot, Guid(), std::move(body));
}

// Robot and equipment guids are signed in these messages, while the role and its bag take them
// unsigned. The result handlers cast them, which keeps all 64 bits: -1 becomes
// 18446744073709551615 and would cast back to -1.
JsonMessage LobbyShopMessages::BuildMountBattleRobot(std::int64_t robotGuid, std::int32_t battleSlot) const
{
    auto body = std::make_unique<Msg::Msg_CL_MountBattleRobot>();
    body->set_m_RobotGuid(robotGuid);
    body->set_m_BattleSlot(battleSlot);
    return MakeRequest(JsonMessageID::MountBattleRobot, Guid(), std::move(body));
}

JsonMessage LobbyShopMessages::BuildMountEquip(std::int64_t robotGuid, std::int64_t equipGuid, std::int32_t slot) const
{
    auto body = std::make_unique<Msg::Msg_CL_MountEquip>();
    body->set_m_RobotGuid(robotGuid);
    body->set_m_EquipGuid(equipGuid);
    body->set_m_Slot(slot);
    return MakeRequest(JsonMessageID::MountEquip, Guid(), std::move(body));
}

// No equipment guid is sent: the robot and the slot together name the piece that comes off.
JsonMessage LobbyShopMessages::BuildUnMountEquip(std::int64_t robotGuid, std::int32_t slot) const
{
    auto body = std::make_unique<Msg::Msg_CL_UnMountEquip>();
    body->set_m_RobotGuid(robotGuid);
    body->set_m_Slot(slot);
    return MakeRequest(JsonMessageID::UnMountEquip, Guid(), std::move(body));
}

JsonMessage LobbyShopMessages::BuildSellItem(std::int32_t type, std::int64_t guid) const
{
    auto body = std::make_unique<Msg::Msg_CL_SellItem>();
    body->set_m_Type(type);
    body->set_m_Id(guid);
    // The count is fixed at 1 because the request names a single guid; selling five robots takes
    // five requests.
    body->set_m_SellNum(1);
    return MakeRequest(JsonMessageID::SellItem, Guid(), std::move(body));
}

JsonMessage LobbyShopMessages::BuildRequestRefreshExchange(std::int32_t currencyId) const
{
    auto body = std::make_unique<Msg::Msg_CL_RequestRefreshExchange>();
    // The flag is true for both callers, so only the currency tells their requests apart:
    // SyncExchangeGoods sends 0, RefreshExchangeGoods sends whatever it was given.
    body->set_m_RequestRefresh(true);
    body->set_m_CurrencyId(currencyId);
    return MakeRequest(JsonMessageID::RequestRefreshExchange, Guid(), std::move(body));
}

// The daily limit is not looked at here. BuyStamina checks it first, so code that calls this
// builder directly gets a message whatever the count is.
JsonMessage LobbyShopMessages::BuildBuyStamina() const { return MakeRequest(JsonMessageID::BuyStamina, Guid()); }

void LobbyShopMessages::SendShopRequest(const JsonMessage& msg)
{
    // LastSendUnwritable speaks of the latest send, so it has to be read right after
    // SendFeatureMessage, with no other send between. A message that could not be written is kept
    // out of this warning, whose text blames the connection. The caller learns of neither failure,
    // since nothing is returned.
    if (!SendFeatureMessage(msg) && !Link().LastSendUnwritable())
        LogSystem::Warn("Lobby request {0} not sent: no open lobby connection", msg.m_ID);
}

// ---- the subscribers -------------------------------------------------------

void LobbyShopMessages::QueueRecentChat(std::uint64_t partner, bool fromPlayer, const std::string& content)
{
    // The three values are captured by copy because the action may run after this method has
    // returned and the caller's string is gone. The role is looked up when the action runs, not
    // when it is queued; if there is none by then, the line is dropped.
    MyAction<> record([partner, fromPlayer, content] {
        if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
            role->PrivateChatRecorded(partner, fromPlayer, content);
    });
    // Without the logic queue (before Init) the line is recorded at once.
    if (Link().Queue())
        Link().Queue()->QueueAction(std::move(record));
    else
        record();
}

void LobbyShopMessages::OnSendChat(std::int32_t type, std::uint64_t targetGuid, const std::string& content)
{
    // The lambda captures the arguments by reference, so it must run before this method returns.
    // Work that may run later belongs in QueueRecentChat, which copies what it needs.
    Guarded([&] {
        SendShopRequest(BuildSendChat(type, targetGuid, content));
        // The player's own line is filed under the target's guid and a received one under the
        // sender's, so both halves of a talk meet under the partner. A talk with user 42 records
        // (42, true, ...) for what was sent and (42, false, ...) for what came in.
        if (type == c_PrivateChat)
            QueueRecentChat(targetGuid, true, content);
    });
}

void LobbyShopMessages::ReadMail(std::uint64_t mailGuid)
{
    // The role's mail stays as it is: the window keeps the read state itself.
    Guarded([&] { SendShopRequest(BuildReadMail(mailGuid)); });
}

// The nickname is passed on as it was given, with no local check. Whether the challenge was
// accepted for delivery or refused is told by the result code that HandleRequestDareResult
// publishes.
void LobbyShopMessages::OnRequestDareByNickname(const std::string& nickname)
{
    Guarded([&] { SendShopRequest(BuildRequestDare(nickname)); });
}

void LobbyShopMessages::OnAcceptedDare(const std::string& challengerNickname)
{
    Guarded([&] { SendShopRequest(BuildAcceptedDare(challengerNickname)); });
}

void LobbyShopMessages::OnRequestCorpsTavern()
{
    Guarded([&] { SendShopRequest(BuildRequestCorpsTavern()); });
}

// Sending changes nothing on the role. Experience from the drink is added only when the lobby
// pushes it to HandleTavernAddExp.
void LobbyShopMessages::DrinkWine(std::uint64_t userGuid)
{
    Guarded([&] { SendShopRequest(BuildDrinkWineWithUser(userGuid)); });
}

// The workshop subscribers from here to OnSellItem only send. The role's slots, robots and
// equipment change in the matching result handlers, and only on result 0, so a refused request
// needs no rollback.
void LobbyShopMessages::OnBuySlot(std::int32_t slotIndex)
{
    Guarded([&] { SendShopRequest(BuildBuySlot(slotIndex)); });
}

void LobbyShopMessages::OnMountBattleRobot(std::int64_t robotGuid, std::int32_t battleSlot)
{
    Guarded([&] { SendShopRequest(BuildMountBattleRobot(robotGuid, battleSlot)); });
}

void LobbyShopMessages::OnMountRobotEquip(std::int64_t robotGuid, std::int64_t equipGuid, std::int32_t slot)
{
    Guarded([&] { SendShopRequest(BuildMountEquip(robotGuid, equipGuid, slot)); });
}

void LobbyShopMessages::OnUnMountRobotEquip(std::int64_t robotGuid, std::int32_t slot)
{
    Guarded([&] { SendShopRequest(BuildUnMountEquip(robotGuid, slot)); });
}

// The type is passed through unread; c_RobotSale and c_EquipmentSale are compared only with the
// type that comes back in the result.
void LobbyShopMessages::OnSellItem(std::int32_t type, std::int64_t guid)
{
    Guarded([&] { SendShopRequest(BuildSellItem(type, guid)); });
}

void LobbyShopMessages::RefreshExchangeGoods(std::int32_t currencyId)
{
    Guarded([&] {
        // Without a player the request is dropped with neither an event nor a warning, so a window
        // waiting for an answer gets none.
        if (HasPlayerSelf())
            SendShopRequest(BuildRequestRefreshExchange(currencyId));
    });
}

// Currency 0 asks the lobby, and the answer comes later through HandleRefreshExchangeResult's
// message. Any other currency is answered at once from what the role already holds, with no
// message sent.
void LobbyShopMessages::SyncExchangeGoods(std::int32_t currencyId)
{
    Guarded([&] {
        if (currencyId == 0) {
            // The whole store's state comes from the lobby.
            if (HasPlayerSelf())
                SendShopRequest(BuildRequestRefreshExchange(0));
            return;
        }
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        if (!role)
            return;
        // The two lists run in parallel: counts[i] belongs to goods[i], so both must be pushed
        // together. If goods 101 and 205 use this currency with counts 2 and 4, the lists are
        // {101, 205} and {2, 4}, in the order the dictionary gives them.
        std::vector<std::int32_t> goods;
        std::vector<std::int32_t> counts;
        for (const auto& [goodId, count] : role->m_ExchangeGoodsDic) {
            const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(goodId);
            // A good that the store table does not know is skipped, since without its row the
            // currency cannot be told.
            if (row && row->m_Currency == currencyId) {
                goods.push_back(goodId);
                counts.push_back(count);
            }
        }
        auto refreshes = role->m_RefreshDic.find(currencyId);
        // A currency with no entry counts as 0 refreshes. The lookup uses find because operator[]
        // on a map would add an entry to the role's dictionary just by reading it.
        const std::int32_t refreshCount = refreshes == role->m_RefreshDic.end() ? 0 : refreshes->second;
        // Published even when no good matched; the subscribers then get two empty lists for this
        // currency.
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncExchanges, currencyId, goods, counts);
        GfxSystem::PublishGfxEvent(GfxTopics::GeRefreshExchangeNum, currencyId, refreshCount);
        role->ExchangeCurrencyShown(currencyId);
    });
}

void LobbyShopMessages::BuyStamina()
{
    Guarded([&] {
        const RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // With no player or no role the method ends silently; the overflow answer below is kept
        // for a limit that was really compared.
        if (!HasPlayerSelf() || !role)
            return;
        const VipConfig* vip = VipConfigProvider::Instance().GetDataById(role->m_Vip);
        // The VIP row sets the limit; without a row it is the VIP level plus one. At level 0 with
        // no row the limit is 1: a count of 0 sends the request, a count of 1 does not. At level 3
        // with no row the limit is 4.
        const int dailyLimit = vip ? vip->m_Stamina : role->m_Vip + 1;
        // The comparison is strict because the count holds purchases already made. At the limit
        // nothing is sent, and the refusal goes out on the same topic as the lobby's own answer,
        // so a window needs to listen to GeBuyStamina alone.
        if (role->m_BuyStaminaCount < dailyLimit)
            SendShopRequest(BuildBuyStamina());
        else
            GfxSystem::PublishGfxEvent(GfxTopics::GeBuyStamina, GeneralOperationResult::LC_Failure_Overflow);
    });
}

// ---- the results and pushes ------------------------------------------------

void LobbyShopMessages::HandleRequestCorpsTavern(const JsonMessage& msg)
{
    // A null body ends the handler before the role is changed or an event goes out. The handlers
    // below keep the same order, so a message without its expected body has no effect in them.
    const auto* body = BodyOf<Msg::Msg_LC_RequestCorpsTavernResult>(msg, "HandleRequestCorpsTavern");
    if (!body)
        return;
    // The values are not stored on the role; this event is the only place they go. A subscriber
    // that arrives later has to request the tavern again.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestCorpsTavernResult, body->m_LeftTime(), body->m_MemberCount(),
                               body->m_Opened());
}

void LobbyShopMessages::HandleAppearOrDisappearWine(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_AppearOrDisappearWine>(msg, "HandleAppearOrDisappearWine");
    if (!body)
        return;
    // Only a user standing in this scene has a wine to show.
    const MechaView* view = EntityManager::Instance().GetUserViewByGuid(static_cast<std::int64_t>(body->m_UserGuid()));
    // The change is dropped, not kept for later: a user whose view appears afterwards does not get
    // this event replayed by the handler.
    if (!view)
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeWineAppear, body->m_UserGuid(), static_cast<std::int32_t>(view->Actor()),
                               body->m_IsAppear());
}

void LobbyShopMessages::HandleChatResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ChatResult>(msg, "HandleChatResult");
    if (!body)
        return;
    // The text is optional in the message, and an absent one becomes an empty string. The local
    // copy serves both the event and the private record below.
    const std::string content = body->m_Content().value_or("");
    GfxSystem::PublishGfxEvent(GfxTopics::GeChatAddMsg, body->m_Type(), body->m_SenderGuid(), body->m_TargetGuid(),
                               content, body->m_SenderName().value_or(""));
    if (body->m_Type() == c_PrivateChat)
        QueueRecentChat(body->m_SenderGuid(), false, content);
}

void LobbyShopMessages::HandleRequestDare(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestDare>(msg, "HandleRequestDare");
    if (!body)
        return;
    // The challenge is only announced. No answer is sent from here; an acceptance starts from the
    // GeAcceptedDare topic.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestDare, body->m_ChallengerNickname().value_or(""));
}

void LobbyShopMessages::HandleRequestDareResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestDareResult>(msg, "HandleRequestDareResult");
    if (!body)
        return;
    // The result is published whether the challenge succeeded or not, so subscribers must look at
    // the code.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestDareResult, body->m_Nickname().value_or(""),
                               AsResult(body->m_Result()));
}

void LobbyShopMessages::HandleTavernAddExp(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_TavernAddExp>(msg, "HandleTavernAddExp");
    if (!body)
        return;
    const std::int32_t exp = body->m_Exp();
    if (body->m_Type() == c_TavernExpByPartner) {
        const MechaView* partner =
            EntityManager::Instance().GetUserViewByGuid(static_cast<std::int64_t>(body->m_DrinkUserGuid()));
        // The event needs the partner's actor number, so it is left out when the partner has no
        // view here. The experience below is added all the same.
        if (partner)
            GfxSystem::PublishGfxEvent(GfxTopics::GeWineAddExp, exp, c_TavernExpByPartner,
                                       static_cast<std::int32_t>(partner->Actor()));
    } else if (body->m_Type() == c_TavernExpAlone) {
        // Actor 0 fills the partner's place, as no partner takes part in this kind.
        GfxSystem::PublishGfxEvent(GfxTopics::GeWineAddExp, exp, c_TavernExpAlone, std::int32_t{0});
    }
    // This stands outside the branches on purpose of the count: the gain does not depend on what
    // could be shown. With type 2, m_Exp 50 and a partner out of view, no wine event is published,
    // yet the role gains 50.
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
        role->ExperienceGained(exp);
}

void LobbyShopMessages::HandleBuySlotResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_BuySlotResult>(msg, "HandleBuySlotResult");
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    // Result 0 means success in this family's answers, and only then is the role changed.
    // SlotBought gets no index; the index goes only to the event, which is published for failures
    // too.
    if (body->m_Result() == 0) {
        if (RoleInfo* role = client.CurrentRole())
            role->SlotBought();
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeBuySlotResult, body->m_Result(), body->m_SlotIndex());
}

void LobbyShopMessages::HandleMountBattleRobotResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MountBattleRobotResult>(msg, "HandleMountBattleRobotResult");
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    // The mounting uses the robot and slot from the answer, not from the request, so no pending
    // request has to be remembered. A missing role skips the change but not the event.
    if (body->m_Result() == 0 && role)
        role->Bag().MountBattleRobot(static_cast<std::uint64_t>(body->m_RobotGuid()), body->m_BattleSlot());
    GfxSystem::PublishGfxEvent(GfxTopics::GeMountBattleRobotResult, body->m_Result(), body->m_BattleSlot());
}

void LobbyShopMessages::HandleMountEquipResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MountEquipResult>(msg, "HandleMountEquipResult");
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    // The role is changed before the event below, so a subscriber that reads the role sees the
    // equipment already mounted.
    if (body->m_Result() == 0 && role)
        role->MountRobotEquip(static_cast<std::uint64_t>(body->m_RobotGuid()),
                              static_cast<std::uint64_t>(body->m_EquipGuid()), body->m_Slot());
    GfxSystem::PublishGfxEvent(GfxTopics::GeMountRobotEquipResult, body->m_Result(), body->m_RobotGuid(),
                               body->m_Slot());
}

void LobbyShopMessages::HandleUnMountEquipResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UnMountEquipResult>(msg, "HandleUnMountEquipResult");
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    // As in the request, robot and slot are enough to find the piece. The event carries only the
    // result and slot, so a subscriber that needs the robot must know it already.
    if (body->m_Result() == 0 && role)
        role->UnmountRobotEquip(static_cast<std::uint64_t>(body->m_RobotGuid()), body->m_Slot());
    GfxSystem::PublishGfxEvent(GfxTopics::GeUnmountRobotEquipResult, body->m_Result(), body->m_Slot());
}

void LobbyShopMessages::HandleSellItemResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SellItemResult>(msg, "HandleSellItemResult");
    if (!body)
        return;
    // The role's sale methods take the guid unsigned; the event below still publishes m_Id in the
    // message's own type.
    const auto guid = static_cast<std::uint64_t>(body->m_Id());
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (body->m_Result() == 0 && role) {
        // The type decides which collection the guid is meant for, so it must be checked before
        // the sale. With type 2 the guid goes to SellEquip; with a type such as 3 the role stays
        // unchanged, though the result is still published.
        if (body->m_Type() == c_RobotSale)
            role->SellRobot(guid);
        else if (body->m_Type() == c_EquipmentSale)
            role->SellEquip(guid);
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeSellItemResult, body->m_Result(),
                               static_cast<OperationItemType>(body->m_Type()), body->m_Id());
}

void LobbyShopMessages::HandleRefreshExchangeResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RefreshExchangeResult>(msg, "HandleRefreshExchangeResult");
    if (!body)
        return;
    const std::int32_t result = body->m_RequestRefreshResult();
    const std::int32_t currency = body->m_CurrencyId();
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    // A refused refresh changed nothing at the lobby: the day's purchases and
    // refreshes stay as they are.
    if (role && result == 0)
        role->ExchangeRefreshed(currency, body->m_RefreshNum());
    // Only the events depend on the scene. The role was already updated above, so a refresh
    // answered in another kind of scene is not lost: a later SyncExchangeGoods for that currency
    // publishes from the role.
    if (WorldSystem::Instance().Scenes().IsPureClientScene()) {
        // The result travels in the event, so a refused refresh is announced as well and
        // subscribers must check the code before they treat the goods as renewed.
        GfxSystem::PublishGfxEvent(GfxTopics::GeExchangeGoods, currency, true, AsResult(result), std::int32_t{0},
                                   std::int32_t{0});
        // The count comes straight from the message, not from the role, so it is published even
        // when there is no current role.
        GfxSystem::PublishGfxEvent(GfxTopics::GeRefreshExchangeNum, currency, body->m_RefreshNum());
    }
}

void LobbyShopMessages::HandleBuyStaminaResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_BuyStaminaResult>(msg, "HandleBuyStaminaResult");
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    // StaminaBought takes no amount: this answer supplies just the code. A stamina value from the
    // lobby arrives separately, through HandleSyncStamina.
    if (body->m_Result() == 0 && role)
        role->StaminaBought();
    GfxSystem::PublishGfxEvent(GfxTopics::GeBuyStamina, AsResult(body->m_Result()));
}

void LobbyShopMessages::HandleSyncStamina(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncStamina>(msg, "HandleSyncStamina");
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    // Unlike the result handlers above, this push is dropped whole without a player or a role: no
    // value is kept and no event goes out.
    if (!HasPlayerSelf() || !role)
        return;
    role->StaminaSynced(body->m_Stamina());
    // The event carries no value, so subscribers have to read the stamina from the role. That is
    // why StaminaSynced must come first; published earlier, the event would lead them to the old
    // number.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRestaminaTime);
}

// ---- registration ----------------------------------------------------------

void LobbyShopMessages::Init()
{
    using Self = LobbyShopMessages;
    // The message type named in each registration has to be the one its handler asks BodyOf for.
    // Change one without the other and the handler no longer finds the body it expects.
    RegisterMsgHandler<Msg::Msg_LC_ChatResult>(JsonMessageID::ChatResult, &Self::HandleChatResult, "HandleChatResult");
    // The lobby's challenge to this player travels under the id of the challenge request.
    RegisterMsgHandler<Msg::Msg_LC_RequestDare>(JsonMessageID::RequestDare, &Self::HandleRequestDare,
                                                "HandleRequestDare");
    RegisterMsgHandler<Msg::Msg_LC_RequestDareResult>(JsonMessageID::RequestDareResult, &Self::HandleRequestDareResult,
                                                      "HandleRequestDareResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestCorpsTavernResult>(
        JsonMessageID::RequestCorpsTavernResult, &Self::HandleRequestCorpsTavern, "HandleRequestCorpsTavern");
    RegisterMsgHandler<Msg::Msg_LC_AppearOrDisappearWine>(
        JsonMessageID::AppearOrDisappearWine, &Self::HandleAppearOrDisappearWine, "HandleAppearOrDisappearWine");
    RegisterMsgHandler<Msg::Msg_LC_TavernAddExp>(JsonMessageID::TavernAddExp, &Self::HandleTavernAddExp,
                                                 "HandleTavernAddExp");
    RegisterMsgHandler<Msg::Msg_LC_BuySlotResult>(JsonMessageID::BuySlotResult, &Self::HandleBuySlotResult,
                                                  "HandleBuySlotResult");
    RegisterMsgHandler<Msg::Msg_LC_MountBattleRobotResult>(
        JsonMessageID::MountBattleRobotResult, &Self::HandleMountBattleRobotResult, "HandleMountBattleRobotResult");
    RegisterMsgHandler<Msg::Msg_LC_MountEquipResult>(JsonMessageID::MountEquipResult, &Self::HandleMountEquipResult,
                                                     "HandleMountEquipResult");
    RegisterMsgHandler<Msg::Msg_LC_UnMountEquipResult>(JsonMessageID::UnMountEquipResult,
                                                       &Self::HandleUnMountEquipResult, "HandleUnMountEquipResult");
    RegisterMsgHandler<Msg::Msg_LC_SellItemResult>(JsonMessageID::SellItemResult, &Self::HandleSellItemResult,
                                                   "HandleSellItemResult");
    RegisterMsgHandler<Msg::Msg_LC_RefreshExchangeResult>(
        JsonMessageID::RefreshExchangeResult, &Self::HandleRefreshExchangeResult, "HandleRefreshExchangeResult");
    RegisterMsgHandler<Msg::Msg_LC_BuyStaminaResult>(JsonMessageID::BuyStaminaResult, &Self::HandleBuyStaminaResult,
                                                     "HandleBuyStaminaResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncStamina>(JsonMessageID::SyncStamina, &Self::HandleSyncStamina,
                                                "HandleSyncStamina");

    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    // Each subscription's receipt is kept in m_Receipts with its channel, so the subscriptions
    // stay under this object's control. The bound actions hold this, so the object must live as
    // long as they can be called.
    auto subscribe = [&](const auto& topic, auto action) { m_Receipts.Add(channel, channel.Subscribe(topic, action)); };
    // The argument types in MyAction must follow the topic's, in the same order. The string is
    // listed by value although OnSendChat takes it by const reference.
    subscribe(LogicTopics::GeSendChat,
              MyAction<std::int32_t, std::uint64_t, std::string>::Bind(this, &Self::OnSendChat, "OnSendChat"));
    subscribe(LogicTopics::GeReadMail, MyAction<std::uint64_t>::Bind(this, &Self::ReadMail, "ReadMail"));
    subscribe(LogicTopics::GeRequestDareByNickname,
              MyAction<std::string>::Bind(this, &Self::OnRequestDareByNickname, "OnRequestDareByNickname"));
    subscribe(LogicTopics::GeAcceptedDare, MyAction<std::string>::Bind(this, &Self::OnAcceptedDare, "OnAcceptedDare"));
    subscribe(LogicTopics::GeRequestCorpsTavern,
              MyAction<>::Bind(this, &Self::OnRequestCorpsTavern, "OnRequestCorpsTavern"));
    subscribe(LogicTopics::GeDrinkWine, MyAction<std::uint64_t>::Bind(this, &Self::DrinkWine, "DrinkWine"));
    subscribe(LogicTopics::GeBuySlot, MyAction<std::int32_t>::Bind(this, &Self::OnBuySlot, "OnBuySlot"));
    subscribe(LogicTopics::GeMountBattleRobot,
              MyAction<std::int64_t, std::int32_t>::Bind(this, &Self::OnMountBattleRobot, "OnMountBattleRobot"));
    subscribe(LogicTopics::GeMountRobotEquip, MyAction<std::int64_t, std::int64_t, std::int32_t>::Bind(
                                                  this, &Self::OnMountRobotEquip, "OnMountRobotEquip"));
    subscribe(LogicTopics::GeUnmountRobotEquip,
              MyAction<std::int64_t, std::int32_t>::Bind(this, &Self::OnUnMountRobotEquip, "OnUnMountRobotEquip"));
    subscribe(LogicTopics::GeSellItem,
              MyAction<std::int32_t, std::int64_t>::Bind(this, &Self::OnSellItem, "OnSellItem"));
    // GeSyncExchanges names a topic on both sides: the request comes in here on the logic channel,
    // and SyncExchangeGoods answers on the graphics topic of the same name. GeBuyStamina below is
    // paired the same way, so check the namespace before changing either.
    subscribe(LogicTopics::GeSyncExchanges,
              MyAction<std::int32_t>::Bind(this, &Self::SyncExchangeGoods, "SyncExchangeGoods"));
    subscribe(LogicTopics::GeRefreshExchanges,
              MyAction<std::int32_t>::Bind(this, &Self::RefreshExchangeGoods, "RefreshExchangeGoods"));
    subscribe(LogicTopics::GeBuyStamina, MyAction<>::Bind(this, &Self::BuyStamina, "BuyStamina"));
}
