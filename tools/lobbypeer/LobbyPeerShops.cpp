// lobbypeer: the stores: the exchange store, the mall's shops, stamina, the rank lists and watched ads.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- the stores
// The exchange store's purchases count per good for the session's day, its
// refreshes per currency (currency 0 resets both), stamina purchases always
// succeed, a rank list holds the role's own entry alone, and a watched ad is
// counted.  A "reply" set for the request answers instead.
bool Session::HandleStoreRequest(const JsonMessage& msg)
{
    // Pairs each request id with the member function that answers it, so a new store request needs
    // a row here as well as its handler. The result tells Handle whether to go on to the next
    // family.
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::ExchangeGoods, &Session::OnExchangeGoods},
        {JsonMessageID::RequestRefreshExchange, &Session::OnRequestRefreshExchange},
        {JsonMessageID::BuyStamina, &Session::OnBuyStamina},
        {JsonMessageID::RequestRankList, &Session::OnRequestRankList},
        {JsonMessageID::WatchAdvertisement, &Session::OnWatchAdvertisement},
        {JsonMessageID::RequestShopInfo, &Session::OnRequestShopInfo},
        {JsonMessageID::ExchangeItemInShop, &Session::OnExchangeItemInShop},
        {JsonMessageID::RefreshShop, &Session::OnRefreshShop},
    };
    return Route(msg, s_Routes);
}

// ---- the mall's shops
// Each shop type's goods, as the sample tables price them: the corps shop
// (6) at corps level 1 (CorpsShopItemConfig, CorpsShopConfig: 3 refreshes a
// day at 10 popularity, every 7200 s); the other shops the same three goods
// in their own currency (5 refreshes at 20).
namespace {

constexpr int c_CorpsShop = 6;
constexpr int c_ResultShopSoldOut = 401;    // LC_Failure_Shop_ItemNotEnough
constexpr int c_ResultNoRefreshLeft = 402;  // LC_Failure_Shop_RefreshCountNotEnough

// What a shop type charges and allows. m_CostType is a currency number as CurrencyHeld and Spend
// read it: 101 coins, 102 diamonds, 108 popularity, and any other number the id of an item in the
// bag. m_RefreshSeconds goes into the listing as it stands; OnRefreshShop does not look at it.
struct ShopRules {
    int m_CostType;
    int m_RefreshCost;
    int m_Refreshes;
    std::uint64_t m_RefreshSeconds;
};

// Every shop type has rules: one that is not named here sells for currency 102 with 5 refreshes at
// 20, so an unknown type is not an error. Types 3 and 4 are paid with bag items, since 200001 and
// 200007 have no case of their own in CurrencyHeld.
ShopRules RulesOf(int shopType)
{
    switch (shopType) {
    case c_CorpsShop:
        return {108, 10, 3, 7200};
    case 3:
        return {200001, 20, 5, 21600};
    case 4:
        return {200007, 20, 5, 21600};
    default:
        return {102, 20, 5, 21600};
    }
}

}  // namespace

// Returns the shop's listing for the entered role and makes it on first use. The reference points
// into m_Shops: it is good until that shop is erased or the role changes, which OnRefreshShop has
// to mind.
Session::ShopListing& Session::Shop(int shopType)
{
    // The shops and the popularity belong to one role. The first shop call under another guid
    // drops them all and starts over; the same role coming back with no other role's call in
    // between finds its shops as it left them.
    if (m_ShopRole != m_RoleGuid) {
        m_ShopRole = m_RoleGuid;
        m_Shops.clear();
        m_Popularity = c_RolePopularity;
    }
    auto [it, made] = m_Shops.try_emplace(shopType);
    // Only a new entry is filled. An existing one keeps its lowered purchase and refresh counts,
    // otherwise each request would restock the shop.
    if (made) {
        it->second.m_RefreshesLeft = RulesOf(shopType).m_Refreshes;
        if (shopType == c_CorpsShop)
            it->second.m_Goods = {{40101, 5, 50, 2}, {40102, 5, 50, 1}};
        else
            it->second.m_Goods = {{104, 1, 20, 3}, {105, 2, 30, 2}, {40101, 1, 60, 1}};
    }
    return it->second;
}

// How much the role holds of a currency. The bag is searched with find, so asking about an item
// the role never had gives 0 and adds no entry.
int Session::CurrencyHeld(int costType)
{
    switch (costType) {
    case 101:
        return m_Money;
    case 102:
        return m_Gold;
    case 108:
        // Called for its effect alone: after a change of role it resets m_Popularity, which would
        // otherwise still be the previous role's.
        Shop(c_CorpsShop);  // the popularity of this role
        return m_Popularity;
    default: {
        auto it = m_Bag.find(costType);
        return it == m_Bag.end() ? 0 : it->second;
    }
    }
}

// Takes the amount without any check, so the caller must first compare it with CurrencyHeld or the
// balance goes below zero. For popularity that earlier call also makes sure the amount belongs to
// the entered role.
void Session::Spend(int costType, int amount)
{
    switch (costType) {
    case 101:
        m_Money -= amount;
        return;
    case 102:
        m_Gold -= amount;
        return;
    case 108:
        m_Popularity -= amount;
        return;
    default:
        m_Bag[costType] -= amount;
        return;
    }
}

void Session::OnRequestShopInfo(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_RequestShopInfo>(msg, "no shop body");
    if (!request)
        return;
    const int shopType = request->m_ShopType();
    const ShopListing& shop = Shop(shopType);
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::RequestShopInfoResult));
    auto body = std::make_unique<Msg_LC_RequestShopInfoResult>();
    body->set_m_ShopType(shopType);
    body->set_m_NextRefreshTime(RulesOf(shopType).m_RefreshSeconds);
    body->set_m_RemainRefreshCount(shop.m_RefreshesLeft);
    // Sold-out goods stay in the list with 0 purchases left. A purchase names its good by
    // position, so leaving one out would shift the goods after it.
    for (const ShopGood& good : shop.m_Goods) {
        Msg_LC_RequestShopInfoResult::ShopItemInfo item;
        item.set_ItemId(good.m_ItemId);
        item.set_Count(good.m_Count);
        item.set_Price(good.m_Price);
        item.set_CanBuyTimes(good.m_CanBuy);
        body->m_ItemList().push_back(std::move(item));
    }
    Send(answer, std::move(body));
}

// A purchase names the good by its position and item id: the corps shop
// sells to corps members only; a good with no purchases left is 401, a
// price the role cannot pay LC_Failure_CostError.  The bought items reach
// the bag as the lobby's item push.
void Session::OnExchangeItemInShop(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_ExchangeItemInShop>(msg, "no shop purchase body");
    if (!request)
        return;
    const int shopType = request->m_ShopType();
    const int index = request->m_Index();
    ShopListing& shop = Shop(shopType);
    const ShopRules rules = RulesOf(shopType);
    // A negative index or one past the end gives null, which the first test below turns into
    // c_ResultNotFindItem.
    ShopGood* good = index >= 0 && index < static_cast<int>(shop.m_Goods.size())
                         ? &shop.m_Goods[static_cast<std::size_t>(index)]
                         : nullptr;
    int result = c_ResultSucceed;
    // The first failing test decides the code. The null test has to lead, as the later ones read
    // the good; the item id must match too, so a position from an outdated listing does not buy
    // something else.
    if (!good || good->m_ItemId != request->m_ItemId())
        result = c_ResultNotFindItem;
    else if (shopType == c_CorpsShop && !m_Server.Corps().OfRole(m_RoleGuid))
        result = c_ResultUnknown;
    else if (good->m_CanBuy < 1)
        result = c_ResultShopSoldOut;
    else if (CurrencyHeld(rules.m_CostType) < good->m_Price)
        result = c_ResultCost;
    // ResultCode has the last word. Everything below goes by the code it returns, so that the
    // stock, the purse and the item push agree with the answer sent.
    result = ResultCode(msg.m_ID, result);
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::ExchangeItemInShopResult));
    auto body = std::make_unique<Msg_LC_ExchangeItemInShopResult>();
    body->set_result(result);
    body->set_m_ShopType(shopType);
    // A refused purchase answers index 0, which is also the first good's position, so only the
    // result tells the two apart.
    body->set_m_ItemIndex(result == c_ResultSucceed ? index : 0);
    body->set_m_ItemCanBuyTimes(0);
    // The good's purchase count drops before it is put in the answer, so a good with 2 left is
    // answered with 1. The cost list is filled here alone and stays empty on a refusal.
    if (result == c_ResultSucceed) {
        --good->m_CanBuy;
        Spend(rules.m_CostType, good->m_Price);
        m_Bag[good->m_ItemId] += good->m_Count;
        body->set_m_ItemCanBuyTimes(good->m_CanBuy);
        Msg_LC_ExchangeItemInShopResult::CostCurrency cost;
        cost.set_CurrentType(rules.m_CostType);
        cost.set_CostCount(good->m_Price);
        body->m_CostList().push_back(std::move(cost));
    }
    Send(answer, std::move(body));
    if (result != c_ResultSucceed)
        return;
    // Sent after the purchase answer, so the client learns the result first and then receives the
    // items. The bag counts by item id; the new guid appears only in this push. The good can still
    // be read because the purchase changed its count but not the list it sits in.
    JsonMessage push = RoleAnswer(c_AddItemResult);
    auto added = std::make_unique<Msg_LC_AddItemResult>();
    added->set_m_Result(c_ResultSucceed);
    added->set_m_ItemId(good->m_ItemId);
    added->set_m_ItemGuid(++m_NextItemGuid);
    added->set_m_ItemCount(good->m_Count);
    added->set_m_RandomProperty(0);
    Send(push, std::move(added));
}

// A refresh takes its cost and offers the goods afresh, while refreshes are
// left (402 after the last); the client then asks for the listing.
void Session::OnRefreshShop(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_RefreshShop>(msg, "no shop refresh body");
    if (!request)
        return;
    const int shopType = request->m_ShopType();
    const ShopRules rules = RulesOf(shopType);
    ShopListing& shop = Shop(shopType);
    int result = c_ResultSucceed;
    if (shop.m_RefreshesLeft < 1)
        result = c_ResultNoRefreshLeft;
    else if (CurrencyHeld(rules.m_CostType) < rules.m_RefreshCost)
        result = c_ResultCost;
    result = ResultCode(msg.m_ID, result);
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::RefreshShopResult));
    auto body = std::make_unique<Msg_LC_RefreshShopResult>();
    body->set_m_Result(result);
    body->set_m_ShopType(shopType);
    Msg_LC_RefreshShopResult::CostCurrency cost;
    cost.set_CurrentType(rules.m_CostType);
    // The answer names the currency even on a refusal, with a cost of 0.
    cost.set_CostCount(result == c_ResultSucceed ? rules.m_RefreshCost : 0);
    body->set_m_Cost(cost);
    if (result == c_ResultSucceed) {
        // The count is saved first because erase leaves the shop reference dangling. Shop then
        // makes the listing again with full stock and full refreshes, and the saved count replaces
        // the latter: a corps shop with 3 left is made anew with 3 and set to 2. Without that last
        // step refreshes would never run out.
        const int left = shop.m_RefreshesLeft - 1;
        Spend(rules.m_CostType, rules.m_RefreshCost);
        m_Shops.erase(shopType);
        Shop(shopType).m_RefreshesLeft = left;
    }
    Send(answer, std::move(body));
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
    // A good not exchanged before starts at 0, so its first exchange answers 1 and its third 3. No
    // price is taken and no limit is tested.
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
    // Any refresh clears the purchase counts of all goods, whatever the currency; only the refresh
    // counts are kept per currency. Two refreshes with currency 102 answer 1 and 2; currency 0
    // then answers 0, and the next one with 102 answers 1 again.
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

// Reads no body and changes neither stamina nor diamonds; the result depends only on whether a
// role is entered.
void Session::OnBuyStamina(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    JsonMessage answer(static_cast<int>(JsonMessageID::BuyStaminaResult));
    auto body = std::make_unique<Msg_LC_BuyStaminaResult>();
    body->set_m_Result(m_RoleGuid == 0 ? c_ResultUnknown : c_ResultSucceed);
    Send(answer, std::move(body));
}

// Fills the list that belongs to the asked type, 1 for fight score or 2 for level; another type is
// answered with no entries. The start and end are sent back as they came and do not cut the list.
void Session::OnRequestRankList(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    // The cast gives null both for a missing body and for one of another type. Either that or a
    // missing role is rejected without an answer, and the body is named as the reason when both
    // are missing.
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
        // A fixed score, unlike the team push, which works it out as 100 times the level.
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

// Answers by whether a role is entered and keeps nothing, so watching again gives the same answer.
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
