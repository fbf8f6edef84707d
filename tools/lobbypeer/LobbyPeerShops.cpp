// lobbypeer: the stores: the exchange store, stamina, the rank lists and watched ads.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- the stores
// The exchange store's purchases count per good for the session's day, its
// refreshes per currency (currency 0 resets both), stamina purchases always
// succeed, a rank list holds the role's own entry alone, and a watched ad is
// counted.  A "reply" set for the request answers instead.
bool Session::HandleStoreRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::ExchangeGoods, &Session::OnExchangeGoods},
        {JsonMessageID::RequestRefreshExchange, &Session::OnRequestRefreshExchange},
        {JsonMessageID::BuyStamina, &Session::OnBuyStamina},
        {JsonMessageID::RequestRankList, &Session::OnRequestRankList},
        {JsonMessageID::WatchAdvertisement, &Session::OnWatchAdvertisement},
    };
    return Route(msg, s_Routes);
}

void Session::OnExchangeGoods(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_ExchangeGoods>(msg, "no exchange body");
    if (!request)
        return;
    JsonMessage answer(static_cast<int>(JsonMessageID::ExchangeGoodsResult));
    auto body = std::make_unique<Msg_LC_ExchangeGoodsResult>();
    body->set_m_ExchangeId(request->m_ExchangeId());
    body->set_m_ExchangeNum(++m_ExchangeCounts[request->m_ExchangeId()]);
    body->set_m_Result(c_ResultSucceed);
    body->set_m_Refresh(false);
    Send(answer, std::move(body));
}

void Session::OnRequestRefreshExchange(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_RequestRefreshExchange>(msg, "no refresh body");
    if (!request)
        return;
    const int currency = request->m_CurrencyId();
    int refreshes = 0;
    if (currency == 0) {
        m_ExchangeCounts.clear();
        m_ExchangeRefreshes.clear();
    } else {
        refreshes = ++m_ExchangeRefreshes[currency];
        m_ExchangeCounts.clear();
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::RefreshExchangeResult));
    auto body = std::make_unique<Msg_LC_RefreshExchangeResult>();
    body->set_m_RequestRefreshResult(c_ResultSucceed);
    body->set_m_RefreshNum(refreshes);
    body->set_m_CurrencyId(currency);
    Send(answer, std::move(body));
}

void Session::OnBuyStamina(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    JsonMessage answer(static_cast<int>(JsonMessageID::BuyStaminaResult));
    auto body = std::make_unique<Msg_LC_BuyStaminaResult>();
    body->set_m_Result(m_RoleGuid == 0 ? c_ResultUnknown : c_ResultSucceed);
    Send(answer, std::move(body));
}

void Session::OnRequestRankList(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_RequestRankList*>(msg.m_ProtoData.get());
    const Role* own = m_Server.FindRoleByGuid(m_RoleGuid);
    if (!request || !own) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no rank list body");
        return;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::RequestRankListResult));
    auto body = std::make_unique<Msg_LC_RequestRankListResult>();
    body->set_m_Type(request->m_Type());
    body->set_m_Start(request->m_Start());
    body->set_m_End(request->m_End());
    // The player's own entry comes first on every board.
    if (request->m_Type() == 1) {
        FightScoreRankMessage entry;
        entry.set_m_Rank(1);
        entry.set_m_UserGuid(own->m_Guid);
        entry.set_m_NickName(own->m_Nickname);
        entry.set_m_HeroId(own->m_HeroId);
        entry.set_m_FightScore(1000);
        body->m_FightScoreList().push_back(std::move(entry));
    } else if (request->m_Type() == 2) {
        LevelRankMessage entry;
        entry.set_m_Rank(1);
        entry.set_m_UserGuid(own->m_Guid);
        entry.set_m_NickName(own->m_Nickname);
        entry.set_m_HeroId(own->m_HeroId);
        entry.set_m_Level(own->m_Level);
        body->m_LevelSocreList().push_back(std::move(entry));
    }
    Send(answer, std::move(body));
}

void Session::OnWatchAdvertisement(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    JsonMessage answer(static_cast<int>(JsonMessageID::WatchAdvertisementResult));
    auto body = std::make_unique<MSG_CL_WatchAdvertisementResult>();
    body->set_m_Result(m_RoleGuid == 0 ? c_ResultUnknown : c_ResultSucceed);
    Send(answer, std::move(body));
}

}  // namespace LobbyPeer
