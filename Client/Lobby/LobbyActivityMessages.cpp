// The lobby client's activities family: the daily sign-in, the weekly login
// and online-duration rewards with the lobby's resets of them, gift codes,
// achievements, the activity rewards of cards, VIP, grow fund, sign-in,
// login, online time, recharge and daily food, the lucky draw, recharge and
// the sync of the player's base values.
//
// Each request is a Build... function (the frame, no socket needed) and the
// logic-channel subscriber that sends it.  Each result handler tells the
// current role what happened (the role's method takes LobbyClient's write
// lock) and publishes its topic on the graphics channel once it is released.

#include "Client/Lobby/LobbyActivityMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyGameMessages.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RechargeReceipts.h"
#include "Client/Lobby/ResultCodeTable.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;
using LobbyMessages::AttachBody;
using LobbyMessages::BodyOf;
using LobbyMessages::Guarded;
using LobbyMessages::MakeRequest;

// A base value the lobby sent sets the role's, 0 included; one it left out
// keeps the role's.  (Setting a left-out field to its default would zero the
// role's coins or diamonds whenever the lobby syncs only some of them.)
void SetIfSent(int& field, bool sent, std::int32_t value)
{
    // With 500 held, a body without the field leaves 500 and a body carrying 0 leaves 0; the value
    // argument alone could not tell the two apart.
    if (sent)
        field = value;
}

}  // namespace

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::BareRequest;
using LobbyMessages::FieldRequest;

// Each row is called like a function: the guid first, then one value per setter named in its
// template arguments. A bare row takes the guid alone.
constexpr BareRequest WeeklyLoginReward{JsonMessageID::WeeklyLoginReward};
constexpr FieldRequest<&Msg::Msg_CL_GetOnlineTimeReward::set_m_Index> GetOnlineTimeReward{
    JsonMessageID::GetOnlineTimeReward};
constexpr FieldRequest<&Msg::Msg_CL_ExchangeGift::set_m_GiftCode> ExchangeGift{JsonMessageID::ExchangeGift};
constexpr FieldRequest<&Msg::Msg_CL_RequestAchievementReward::set_m_AchievementId> RequestAchievementReward{
    JsonMessageID::RequestAchievementReward};
// The setters stand in the order in which BuildGetActiveReward passes its values. Both values are
// int32, so a swap on either side would still compile and send type and argument exchanged.
constexpr FieldRequest<&Msg::Msg_CL_GetActiveReward::set_m_Type, &Msg::Msg_CL_GetActiveReward::set_m_Arg0>
    GetActiveReward{JsonMessageID::GetActiveReward};
constexpr FieldRequest<&Msg::Msg_CL_RequestLuckyDraw::set_m_Type, &Msg::Msg_CL_RequestLuckyDraw::set_m_IsFree>
    RequestLuckyDraw{JsonMessageID::RequestLuckyDraw};
constexpr BareRequest SyncLuckyDrawInfo{JsonMessageID::SyncLuckyDrawInfo};
constexpr BareRequest RequestUserBaseInfo{JsonMessageID::RequestUserBaseInfo};
}  // namespace Requests
}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyActivityMessages::BuildSignInAndGetReward() const
{
    // Written out rather than made a row, because the guid goes into the body as well as into the
    // frame, and a row only copies the caller's arguments.
    JsonMessage msg = MakeRequest(JsonMessageID::SignInAndGetReward, Guid());
    AttachBody<Msg::Msg_CL_SignInAndGetReward>(msg).set_m_Guid(Guid());
    return msg;
}

JsonMessage LobbyActivityMessages::BuildWeeklyLoginReward() const { return Requests::WeeklyLoginReward(Guid()); }

JsonMessage LobbyActivityMessages::BuildGetOnlineTimeReward(std::int32_t index) const
{
    // Nothing is remembered about the asked index: the answer brings its own m_Index, and
    // HandleGetOnlineTimeRewardResult marks the reward by that one.
    return Requests::GetOnlineTimeReward(Guid(), index);
}

JsonMessage LobbyActivityMessages::BuildExchangeGift(const std::string& giftCode) const
{
    // The code is handed on as given, with no trimming or check at this point; the verdict comes
    // back through HandleExchangeGiftResult.
    return Requests::ExchangeGift(Guid(), giftCode);
}

JsonMessage LobbyActivityMessages::BuildRequestAchievementReward(std::int32_t achievementId) const
{
    return Requests::RequestAchievementReward(Guid(), achievementId);
}

JsonMessage LobbyActivityMessages::BuildGetActiveReward(std::int32_t rewardType, std::int32_t arg0) const
{
    // The answer repeats this pair as m_Type and m_Arg0, and the two together pick the entry that
    // HandleGetActivityReward marks as taken.
    return Requests::GetActiveReward(Guid(), rewardType, arg0);
}

JsonMessage LobbyActivityMessages::BuildRequestLuckyDraw(std::int32_t drawType, bool isFree) const
{
    return Requests::RequestLuckyDraw(Guid(), drawType, isFree);
}

JsonMessage LobbyActivityMessages::BuildSyncLuckyDrawInfo() const { return Requests::SyncLuckyDrawInfo(Guid()); }

// The platform store's receipt of the payment rides along for the lobby to
// check; a request that no payment holds a receipt for leaves the field out.
// The receipt stays on its way until an answer of its type and price comes.
JsonMessage LobbyActivityMessages::BuildRecharge(std::int32_t rechargeType, std::int32_t money) const
{
    // Though const, this function changes state outside the object, because Take puts the receipt
    // on its way. Build the frame only to send it: a second build for the same payment may no
    // longer find the receipt.
    JsonMessage msg = MakeRequest(JsonMessageID::Recharge, Guid());
    auto& body = AttachBody<Msg::Msg_CL_Recharge>(msg);
    body.set_m_Type(rechargeType);
    body.set_m_Money(money);
    // Type and price are the key of a receipt. Take(3, 30) here is closed by Answered(3, 30) in
    // HandleRequestRecharge, so both sides must use the same two values, unconverted.
    if (std::optional<std::string> receipt = RechargeReceipts::Take(rechargeType, money))
        body.set_m_Receipt(std::move(*receipt));
    return msg;
}

// The answer has no message of its own: it arrives as SyncUserBaseInfo, the same message the lobby
// pushes unasked.
JsonMessage LobbyActivityMessages::BuildRequestUserBaseInfo() const { return Requests::RequestUserBaseInfo(Guid()); }

// ---- the subscribers -------------------------------------------------------

void LobbyActivityMessages::SignInAndGetReward()
{
    Guarded([&] {
        LogSystem::Debug("Try SignIn and GetReward");
        SendFeatureMessage(BuildSignInAndGetReward());
    });
}

// The topic GeRequestUserBaseInfo does not pass through here, since Init ties it straight to
// BuildRequestUserBaseInfo. A step added here would reach direct callers only.
void LobbyActivityMessages::RequestUserBaseInfo()
{
    Guarded([&] { SendFeatureMessage(BuildRequestUserBaseInfo()); });
}

// ---- sign-in, weekly login, online time, gift codes ------------------------

namespace {

// Turns the enum into the int32 that the bodies carry, so the tables below can be searched with
// m_ResultCode as it comes.
constexpr std::int32_t CodeOf(GeneralOperationResult result) { return static_cast<std::int32_t>(result); }

// The debug line of each sign-in answer; any other code is an unknown error.
constexpr ResultCodeRow<std::int32_t, std::string_view> s_SignInResultTexts[] = {
    {0, "SignIn succeed"},
    {CodeOf(GeneralOperationResult::LC_Failure_CostError), "Do not have enough sign in time."},
    {CodeOf(GeneralOperationResult::LC_Failure_Overflow), "Sign in count can not exceed datetime."},
};

// The debug line of the online-time reward refusals that have one.
constexpr ResultCodeRow<std::int32_t, std::string_view> s_OnlineTimeRewardFailureTexts[] = {
    {CodeOf(GeneralOperationResult::LC_Failure_Code_Used), "GetOnlineTimeRewardResult alread get"},
    {CodeOf(GeneralOperationResult::LC_Failure_Time), "GetOnlineTimeRewardResult time not OK"},
};

}  // namespace

// The topic goes out exactly once on every path, with false for a lost body or a code other than
// 0. The flag follows the code alone, so a 0 that finds no current role is still published as
// true.
void LobbyActivityMessages::HandleSignInAndGetRewardResult(const JsonMessage& msg)
{
    bool success = false;
    if (const auto* body = BodyOf<Msg::Msg_LC_SignInAndGetRewardResult>(msg)) {
        const std::int32_t code = body->m_ResultCode();
        // A null pointer means the code has no row; it must be tested before the text is read.
        const std::string_view* text = FindResultCode(s_SignInResultTexts, code);
        LogSystem::Debug(text != nullptr ? *text : std::string_view("Unknonw error."));
        if (code == 0) {
            success = true;
            // The pointer is fetched for this call and not kept, because SetCurrentRole destroys
            // the role it replaces.
            if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
                role->Progress().SignedIn();
        }
    }
    // The sign-in window waits for its answer even when the body is lost.
    GfxSystem::PublishGfxEvent(GfxTopics::GeSignAwardResult, success);
}

void LobbyActivityMessages::HandleSyncSignInCount(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncSignInCount>(msg);
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    // The topic belongs to the stored counts: without a role nothing is stored and no window is
    // told, while the debug line below is written in both cases.
    if (RoleInfo* role = client.CurrentRole()) {
        // What is left for today goes first and the month's count second; the log line keeps the
        // same order.
        role->Progress().SignInCountSynced(body->m_RestSignInCountCurDay(), body->m_SignInCountCurMonth());
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncSignCount);
    }
    LogSystem::Debug("Sync SignIn Count, count = {0}, cur SignInCountCurMonth = {1}", body->m_RestSignInCountCurDay(),
                     body->m_SignInCountCurMonth());
}

void LobbyActivityMessages::HandleExchangeGiftResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ExchangeGiftResult>(msg);
    if (!body)
        return;
    // The role is not touched here, and refusals are published like successes. The result travels
    // as the enum, whereas GeGetWeeklyReward carries a plain int32, so the subscribers of the two
    // topics take different argument types.
    GfxSystem::PublishGfxEvent(GfxTopics::GeExchangeGiftResult, static_cast<GeneralOperationResult>(body->m_Result()),
                               body->m_GiftId());
}

void LobbyActivityMessages::HandleGetWeeklyRewardResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_WeeklyLoginRewardResult>(msg);
    // A lost body still gets an answer, so whoever waits on the topic hears of a failure. The cast
    // gives the argument the same int32 type as the publish at the end.
    if (!body) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeGetWeeklyReward,
                                   static_cast<std::int32_t>(GeneralOperationResult::LC_Failure_Unknown));
        return;
    }
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // Only a 0 with a role in play marks the reward as taken; the code is published whatever
    // happened here.
    if (body->m_ResultCode() == 0 && role)
        role->Progress().WeeklyLoginRewardTaken();
    GfxSystem::PublishGfxEvent(GfxTopics::GeGetWeeklyReward, body->m_ResultCode());
}

void LobbyActivityMessages::HandleResetWeeklyRewardData(const JsonMessage& msg)
{
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // This push is registered without a body type, so the frame's raw JSON is tested instead of a
    // BodyOf result. No topic follows the reset; windows see it when they next read the role.
    if (msg.m_JsonData.is_null() || !role)
        return;
    role->Progress().WeeklyLoginRewardReset();
}

void LobbyActivityMessages::HandleResetDailyOnlineDurationData(const JsonMessage&)
{
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
        role->Progress().DailyOnlineDurationReset();
}

// No path of this handler publishes a topic: a success shows in the role's record and the debug
// log, a refusal in the log at most.
void LobbyActivityMessages::HandleGetOnlineTimeRewardResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_GetOnlineTimeRewardResult>(msg);
    if (!body)
        return;
    const std::int32_t code = body->m_ResultCode();
    if (code == 0) {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // The null test has to come first. The success line is logged only when the role's method
        // reports that it accepted the index.
        if (role && role->Progress().OnlineTimeRewardTaken(body->m_Index()))
            LogSystem::Debug("GetOnlineTimeRewardResult succed");
        return;
    }
    // Any other code changes nothing and says nothing.
    if (const std::string_view* text = FindResultCode(s_OnlineTimeRewardFailureTexts, code))
        LogSystem::Debug(*text);
}

// ---- achievements, activity rewards, lucky draw, recharge, base values -----

void LobbyActivityMessages::HandleGetAchievementRewardResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestAchievementRewardResult>(msg);
    if (!body)
        return;
    // Only the outcome is passed on here; the achievement's new state reaches the role through
    // HandleUpdateAchievement.
    GfxSystem::PublishGfxEvent(GfxTopics::GeGetAchievementAward, body->m_Result(), body->m_AchievementId());
}

void LobbyActivityMessages::HandleUpdateAchievement(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UpdateAchievementState>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    const std::int32_t id = body->m_AchievementId();
    // The method's answer decides whether the windows hear of it: on false, no topic is published.
    // The topic carries just the id, so a subscriber reads state, progress and step from the role.
    if (role->Progress().AchievementUpdated(id, body->m_AchievementState(), body->m_Progress(),
                                            body->m_AchievementStep()))
        GfxSystem::PublishGfxEvent(GfxTopics::GeUpdateAchievementState, id);
}

// A role is needed even for a refusal: without one, neither the record nor the topic is touched.
void LobbyActivityMessages::HandleGetActivityReward(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_GetActiveRewardResult>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    // The record is updated before the windows are told, so they find the reward already marked. A
    // result of 0 whose argument has no place in the record ends in the error log without a topic;
    // a result of 5, say, skips the record and is published as it is.
    if (body->m_Result() == 0) {
        if (!role->Progress().ActivityRewardTaken(body->m_Type(), body->m_Arg0())) {
            LogSystem::Error("HandleGetActivityReward: reward {0} of type {1} lies outside the role's record",
                             body->m_Arg0(), body->m_Type());
            return;
        }
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeGetActivityReward, body->m_Result(), body->m_Type(), body->m_Arg0());
}

void LobbyActivityMessages::HandleRequestLuckDraw(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestLuckyDrawResult>(msg);
    if (!body)
        return;
    // The item list is split into two parallel lists that share an index: 2 of item 101 and 1 of
    // item 205 become ids {101, 205} and counts {2, 1}. Repeated items stay separate entries, and
    // an empty list gives two empty vectors.
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> counts;
    for (const auto& item : body->m_ItemList()) {
        ids.push_back(item.ItemId());
        counts.push_back(item.Num());
    }
    // Published for refusals too, so a subscriber must check the result before it reads the items.
    // Both vectors are moved from and must not be used afterwards.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestLuckDrawResult, body->m_Result(), body->m_Type(), body->m_IsFree(),
                               std::move(ids), std::move(counts));
}

void LobbyActivityMessages::HandleRequestLuckyDrawInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncLuckyDrawInfoResult>(msg);
    // The draw data is a nested message that can be absent even when the body is there, so both
    // are tested before the dereference below.
    if (!body || !body->m_LuckyDrawData())
        return;
    const auto& data = *body->m_LuckyDrawData();
    // The diamond draw's remaining time goes before the money draw's, then today's count of free
    // money draws. The topic below is published even when no role took the values.
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
        role->Progress().LuckyDrawSynced(data.NextFreeDiamondLuckyDrawRemainTime(),
                                         data.NextFreeMoneyLuckyDrawRemainTime(), data.TodayFreeMoneyLuckyDrawTimes());
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncLuckyDrawInfo);
}

void LobbyActivityMessages::HandleRequestRecharge(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RechargeResult>(msg);
    if (!body)
        return;
    // Credited or refused, the receipt of this type and price has its answer.
    RechargeReceipts::Answered(body->m_Type(), body->m_Money());
    // The receipt was closed above, before the role is looked at, so the early return for a
    // missing role cannot leave it on its way.
    if (body->m_Result() == 0) {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // A credited recharge without a role is not published, while a refusal is, since it never
        // asks for the role.
        if (!role)
            return;
        // The role's method gets the type alone; price and diamonds go on to the topic.
        role->Progress().Recharged(static_cast<RechargeType>(body->m_Type()));
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestRechargeResult, body->m_Result(), body->m_Type(), body->m_Money(),
                               body->m_Diamond());
}

void LobbyActivityMessages::HandleRequestUserBaseInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncUserBaseInfo>(msg);
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    // This push is how the lobby raises the role's level, so a level above
    // the role's is its level-up report: the level-up mark, the tasks
    // replayed (those a level unlocks) and "ge_user_levelup" (the pop-up,
    // the entrances it unlocks).
    std::optional<int> raisedTo;
    // The pointer is read without the lock, which is allowed on the logic thread, the only writer.
    if (RoleInfo* role = client.CurrentRole()) {
        // One lock spans all the fields, so a reader on another thread never sees, for example,
        // the new level beside the old stamina. It ends with this block, before missions are
        // reloaded and topics published.
        auto lock = client.LockForWrite();
        SetIfSent(role->m_Exp, body->has_m_Exp(), body->m_Exp());
        SetIfSent(role->m_BagLevel, body->has_m_BagLevel(), body->m_BagLevel());
        SetIfSent(role->m_Gold, body->has_m_Gold(), body->m_Gold());
        // Compared before m_Level is overwritten below; afterwards the two would be equal and no
        // rise would ever show. From level 9, a sent 10 sets raisedTo to 10; a second 10 does
        // nothing more, and a sent 8 lowers the level without a report.
        if (body->has_m_Level() && body->m_Level() > role->m_Level) {
            raisedTo = body->m_Level();
            role->m_LevelUp = true;
        }
        SetIfSent(role->m_Level, body->has_m_Level(), body->m_Level());
        // Follows the level's assignment, so it works with the new value; it runs for every level
        // sent, even an unchanged one.
        if (body->has_m_Level())
            role->UpdateCommonAttackLevel();
        SetIfSent(role->m_Money, body->has_m_Money(), body->m_Money());
        SetIfSent(role->m_CurStamina, body->has_m_Stamina(), body->m_Stamina());
        SetIfSent(role->m_Vip, body->has_m_Vip(), body->m_Vip());
        // Both totals are written straight into the record, under the lock already held here.
        SetIfSent(role->Progress().m_RechargeInfo.TotalRecharge, body->has_m_TotalRecharge(), body->m_TotalRecharge());
        SetIfSent(role->Progress().m_RechargeInfo.TodayRecharge, body->has_m_DailyRecharge(), body->m_DailyRecharge());
    }
    // The rise was noted under the lock and is acted on after it. Missions are reloaded first, so
    // that subscribers to the level-up topic come after the replay.
    if (raisedTo) {
        Lobby().Game().ReloadMissions();
        GfxSystem::PublishGfxEvent(GfxTopics::GeUserLevelup, *raisedTo);
    }
    // Published last and on every path that had a body, even without a role or with no field sent.
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestUserBaseInfoResult);
}

// ---- installation ----------------------------------------------------------

void LobbyActivityMessages::Init()
{
    using Self = LobbyActivityMessages;
    // Sign-in is subscribed through its method because that logs before sending. m_Receipts is
    // about this subscription, not payments. The lambda keeps this, so the object must outlive the
    // subscription.
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeSigninAndGetReward, [this] { SignInAndGetReward(); });
    // From here on, a topic's arguments become the parameters of the named Build function, so a
    // changed signature must be matched where the topic is published.
    SubscribeRequest(LogicTopics::GeGetWeeklyLoginReward, &Self::BuildWeeklyLoginReward);
    SubscribeRequest(LogicTopics::GeGetOnlineDurationReward, &Self::BuildGetOnlineTimeReward);
    SubscribeRequest(LogicTopics::GeExchangeGift, &Self::BuildExchangeGift);
    SubscribeRequest(LogicTopics::GeAchievementReward, &Self::BuildRequestAchievementReward);
    SubscribeRequest(LogicTopics::GeGetActivityReward, &Self::BuildGetActiveReward);
    SubscribeRequest(LogicTopics::GeRequestLuckDraw, &Self::BuildRequestLuckyDraw);
    SubscribeRequest(LogicTopics::GeRequestLuckDrawInfo, &Self::BuildSyncLuckyDrawInfo);
    // Publishing this topic is what takes the payment's receipt, since BuildRecharge runs for it.
    SubscribeRequest(LogicTopics::GeRequestRecharge, &Self::BuildRecharge);
    SubscribeRequest(LogicTopics::GeRequestUserBaseInfo, &Self::BuildRequestUserBaseInfo);
    RegisterHandlers();
}

// The body type registered for an id is the one its handler names in BodyOf; change the two
// together.
void LobbyActivityMessages::RegisterHandlers()
{
    using Self = LobbyActivityMessages;
    RegisterMsgHandler<Msg::Msg_LC_SignInAndGetRewardResult>(JsonMessageID::SignInAndGetRewardResult,
                                                             &Self::HandleSignInAndGetRewardResult,
                                                             "HandleSignInAndGetRewardResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncSignInCount>(JsonMessageID::SyncSignInCount, &Self::HandleSyncSignInCount,
                                                    "HandleSyncSignInCount");
    RegisterMsgHandler<Msg::Msg_LC_ExchangeGiftResult>(JsonMessageID::ExchangeGiftResult,
                                                       &Self::HandleExchangeGiftResult, "HandleExchangeGiftResult");
    RegisterMsgHandler<Msg::Msg_LC_WeeklyLoginRewardResult>(
        JsonMessageID::WeeklyLoginRewardResult, &Self::HandleGetWeeklyRewardResult, "HandleGetWeeklyRewardResult");
    // The two resets are pushes without a body.
    RegisterMsgHandler(JsonMessageID::ResetWeeklyLoginRewardData, &Self::HandleResetWeeklyRewardData,
                       "HandleResetWeeklyRewardData");
    RegisterMsgHandler(JsonMessageID::ResetOnlineTimeRewardData, &Self::HandleResetDailyOnlineDurationData,
                       "HandleResetDailyOnlineDurationData");
    RegisterMsgHandler<Msg::Msg_LC_GetOnlineTimeRewardResult>(JsonMessageID::GetOnlineTimeRewardResult,
                                                              &Self::HandleGetOnlineTimeRewardResult,
                                                              "HandleGetOnlineTimeRewardResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestAchievementRewardResult>(JsonMessageID::RequestAchievementRewardResult,
                                                                   &Self::HandleGetAchievementRewardResult,
                                                                   "HandleGetAchievementRewardResult");
    RegisterMsgHandler<Msg::Msg_LC_UpdateAchievementState>(JsonMessageID::UpdateAchievementState,
                                                           &Self::HandleUpdateAchievement, "HandleUpdateAchievement");
    RegisterMsgHandler<Msg::Msg_LC_GetActiveRewardResult>(JsonMessageID::GetActiveRewardResult,
                                                          &Self::HandleGetActivityReward, "HandleGetActivityReward");
    RegisterMsgHandler<Msg::Msg_LC_RequestLuckyDrawResult>(JsonMessageID::RequestLuckyDrawResult,
                                                           &Self::HandleRequestLuckDraw, "HandleRequestLuckDraw");
    RegisterMsgHandler<Msg::Msg_LC_SyncLuckyDrawInfoResult>(
        JsonMessageID::SyncLuckyDrawInfoResult, &Self::HandleRequestLuckyDrawInfo, "HandleRequestLuckyDrawInfo");
    RegisterMsgHandler<Msg::Msg_LC_RechargeResult>(JsonMessageID::RechargeResult, &Self::HandleRequestRecharge,
                                                   "HandleRequestRecharge");
    // Serves both the answer to RequestUserBaseInfo and the lobby's unasked pushes.
    RegisterMsgHandler<Msg::Msg_LC_SyncUserBaseInfo>(JsonMessageID::SyncUserBaseInfo, &Self::HandleRequestUserBaseInfo,
                                                     "HandleRequestUserBaseInfo");
}
