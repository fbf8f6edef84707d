// lobbypeer: recharge, activity rewards, the welfare window and the lucky draw.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- recharge and activity rewards
// A recharge (318) succeeds only with a receipt the "receipt" control named,
// each receipt once (a paid purchase is credited once); any other is
// answered LC_Failure_Unknown.  The diamonds are ten per unit of price
// for a general recharge, none for cards and the fund.  An activity reward
// claim (314) is answered 0 with its type and argument.  A "reply" set for
// the request answers instead.
std::optional<std::string> Server::RechargeCommand(const std::string& verb, std::istream& in)
{
    if (verb != "receipt")
        return std::nullopt;
    std::string receipt;
    if (!(in >> receipt))
        return std::string("error receipt wants a text");
    m_Receipts.insert(receipt);
    return "ok " + std::to_string(m_Receipts.size());
}

bool Server::TakeReceipt(const std::string& receipt) { return m_Receipts.erase(receipt) > 0; }

bool Session::HandleRechargeRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::Recharge, &Session::OnRecharge},
        {JsonMessageID::GetActiveReward, &Session::OnGetActiveReward},
    };
    return Route(msg, s_Routes);
}

void Session::OnRecharge(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_Recharge>(msg, "no recharge body");
    if (!request)
        return;
    const auto& receipt = request->m_Receipt();
    const bool paid = receipt && m_Server.TakeReceipt(*receipt);
    JsonMessage answer(static_cast<int>(JsonMessageID::RechargeResult));
    auto body = std::make_unique<Msg_LC_RechargeResult>();
    body->set_m_Result(paid ? c_ResultSucceed : c_ResultUnknown);
    body->set_m_Type(request->m_Type());
    body->set_m_Money(request->m_Money());
    body->set_m_Diamond(paid && request->m_Type() == 1 ? request->m_Money() * 10 : 0);
    Send(answer, std::move(body));
}

void Session::OnGetActiveReward(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_GetActiveReward>(msg, "no reward body");
    if (!request)
        return;
    JsonMessage answer(static_cast<int>(JsonMessageID::GetActiveRewardResult));
    auto body = std::make_unique<Msg_LC_GetActiveRewardResult>();
    body->set_m_Result(c_ResultSucceed);
    body->set_m_Type(request->m_Type());
    body->set_m_Arg0(request->m_Arg0());
    Send(answer, std::move(body));
}

// ---- the welfare window: the monthly sign-in (144) succeeds while a
// sign-in is left today (one a role enter) and is LC_Failure_CostError
// after; the gift code "WELCOME" (157) gives gift 50001 once per peer, then
// LC_Failure_Code_Used, any other code LC_Failure_Code_Error; the weekly
// login reward (164) is granted once per session, then LC_Failure_Overflow.
// A "reply" set for the request answers instead.
constexpr const char* c_WelcomeGiftCode = "WELCOME";
constexpr int c_WelcomeGiftId = 50001;
constexpr int c_ResultCodeError = 11;  // LC_Failure_Code_Error

bool Session::HandleWelfareRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::SignInAndGetReward, &Session::OnSignInAndGetReward},
        {JsonMessageID::ExchangeGift, &Session::OnExchangeGift},
        {JsonMessageID::WeeklyLoginReward, &Session::OnWeeklyLoginReward},
    };
    return Route(msg, s_Routes);
}

void Session::OnSignInAndGetReward(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    const bool signs = m_SignInsLeft > 0;
    if (signs) {
        --m_SignInsLeft;
        ++m_SignedThisMonth;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::SignInAndGetRewardResult));
    auto body = std::make_unique<Msg_LC_SignInAndGetRewardResult>();
    body->set_m_ResultCode(signs ? c_ResultSucceed : c_ResultCost);
    Send(answer, std::move(body));
}

void Session::OnExchangeGift(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_ExchangeGift>(msg, "no gift body");
    if (!request)
        return;
    int result = c_ResultCodeError;
    int giftId = 0;
    if (request->m_GiftCode() == c_WelcomeGiftCode) {
        giftId = c_WelcomeGiftId;
        result = m_Server.TakeGiftCode(c_WelcomeGiftCode) ? c_ResultSucceed : c_ResultCodeUsed;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::ExchangeGiftResult));
    auto body = std::make_unique<Msg_LC_ExchangeGiftResult>();
    body->set_m_Result(result);
    body->set_m_GiftId(giftId);
    Send(answer, std::move(body));
}

void Session::OnWeeklyLoginReward(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    const bool grants = !m_WeeklyRewardTaken;
    m_WeeklyRewardTaken = true;
    JsonMessage answer(static_cast<int>(JsonMessageID::WeeklyLoginRewardResult));
    auto body = std::make_unique<Msg_LC_WeeklyLoginRewardResult>();
    body->set_m_ResultCode(grants ? c_ResultSucceed : c_ResultOverflow);
    Send(answer, std::move(body));
}

bool Server::TakeGiftCode(const std::string& code) { return m_UsedGiftCodes.insert(code).second; }

// ---- the lucky draw: the state request (323) is answered with the state
// the "luckdraw" control set (by default: a free money draw in 600 s, five
// left today, a free diamond draw in a day).  A draw (316) is answered 0
// with one item for a single draw and two kinds for a ten-times one; a free
// single draw needs its side due (and, for money, a free draw left), takes
// it and starts the side's interval again (600 s money, a day diamond); a
// free draw not due is answered 8 (LC_Failure_Unknown) and changes nothing.
// A "reply" set for the request answers instead.
constexpr int c_LuckDrawMoneyInterval = 600;
constexpr int c_LuckDrawDiamondInterval = 86400;
constexpr int c_LuckDrawSingleItem = 2001;
constexpr int c_LuckDrawTenItem = 3001;

std::optional<std::string> Server::LuckDrawCommand(const std::string& verb, std::istream& in)
{
    if (verb != "luckdraw")
        return std::nullopt;
    LuckDrawState state;
    if (!(in >> state.m_MoneyLeft >> state.m_FreeMoneyTimes >> state.m_DiamondLeft) || state.m_MoneyLeft < 0 ||
        state.m_FreeMoneyTimes < 0 || state.m_DiamondLeft < 0)
        return std::string("error luckdraw wants three numbers of 0 or more");
    m_LuckDraw = state;
    return std::string("ok");
}

bool Session::HandleLuckDrawRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::SyncLuckyDrawInfo, &Session::OnSyncLuckyDrawInfo},
        {JsonMessageID::RequestLuckyDraw, &Session::OnRequestLuckyDraw},
    };
    return Route(msg, s_Routes);
}

void Session::OnSyncLuckyDrawInfo(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    const Server::LuckDrawState& state = m_Server.m_LuckDraw;
    Msg_LC_SyncLuckyDrawInfoResult::LuckyDrawMsg data;
    data.set_TodayFreeMoneyLuckyDrawTimes(state.m_FreeMoneyTimes);
    data.set_NextFreeMoneyLuckyDrawRemainTime(state.m_MoneyLeft);
    data.set_NextFreeDiamondLuckyDrawRemainTime(state.m_DiamondLeft);
    auto body = std::make_unique<Msg_LC_SyncLuckyDrawInfoResult>();
    body->set_m_LuckyDrawData(data);
    JsonMessage answer(static_cast<int>(JsonMessageID::SyncLuckyDrawInfoResult));
    Send(answer, std::move(body));
}

void Session::OnRequestLuckyDraw(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_RequestLuckyDraw>(msg, "no lucky draw body");
    if (!request)
        return;
    Server::LuckDrawState& state = m_Server.m_LuckDraw;
    const int type = request->m_Type();
    const bool money = type == 1 || type == 2;
    const bool single = type == 1 || type == 3;
    bool drawn = type >= 1 && type <= 4;
    if (drawn && request->m_IsFree()) {
        const bool due =
            single && (money ? state.m_MoneyLeft == 0 && state.m_FreeMoneyTimes > 0 : state.m_DiamondLeft == 0);
        drawn = due;
        if (due && money) {
            --state.m_FreeMoneyTimes;
            state.m_MoneyLeft = c_LuckDrawMoneyInterval;
        } else if (due) {
            state.m_DiamondLeft = c_LuckDrawDiamondInterval;
        }
    }
    auto body = std::make_unique<Msg_LC_RequestLuckyDrawResult>();
    body->set_m_Result(drawn ? c_ResultSucceed : c_ResultUnknown);
    body->set_m_Type(type);
    body->set_m_IsFree(request->m_IsFree());
    if (drawn) {
        const std::vector<std::pair<int, int>> items =
            single ? std::vector<std::pair<int, int>>{{c_LuckDrawSingleItem, 1}}
                   : std::vector<std::pair<int, int>>{{c_LuckDrawSingleItem, 6}, {c_LuckDrawTenItem, 4}};
        for (const auto& [id, num] : items) {
            ItemDataMsg item;
            item.set_ItemId(id);
            item.set_Num(num);
            body->m_ItemList().push_back(item);
        }
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::RequestLuckyDrawResult));
    Send(answer, std::move(body));
}

}  // namespace LobbyPeer
