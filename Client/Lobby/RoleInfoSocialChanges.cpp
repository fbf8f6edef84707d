// What the lobby's friend, corps and shop results change in the role beyond
// its social part (the currencies and activity records they pay or mark), as
// the role's own methods (see RoleInfoChanges.cpp): each takes the player
// data's write lock for the whole change.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/SaturatingCount.h"

// ---- friends

void RoleInfo::FriendVigorReceived(std::uint64_t guid, PresentOrReceiveVigorType type, int addVigor)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // One receipt per result, also when it takes the vigor of every friend.
    ++m_TodayReceiveVigorTimes;
    m_CurStamina = AddToCount(m_CurStamina, addVigor, "CurStamina");
    if (type == PresentOrReceiveVigorType::SINGLE) {
        if (FriendInfo* info = m_Social.m_Friends.Find(guid))
            info->PresentVigor = false;
    } else if (type == PresentOrReceiveVigorType::ALL) {
        for (auto& [key, info] : m_Social.m_Friends)
            info.PresentVigor = false;
    }
}

// ---- the corps

void RoleInfo::CorpsCreated(std::uint64_t corpsGuid, int costDiamond, int costBindDiamond)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Gold = SubtractFromCount(m_Gold, costDiamond, "Gold");
    m_BindDiamond = SubtractFromCount(m_BindDiamond, costBindDiamond, "BindDiamond");
    m_Social.m_Corps.Guid = corpsGuid;
}

bool RoleInfo::GodAsylumOffered(const MerrowgateMessage::Msg_LC_RequestGodAsylumResult& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CorpsInfo& corps = m_Social.m_Corps;
    bool levelChanged = false;
    corps.Experience = msg.m_CorpsExp();
    if (msg.m_CorpsLevel() != corps.Level) {
        levelChanged = true;
        corps.Level = msg.m_CorpsLevel();
        if (const CorpsLevelConfig* row = CorpsLevelConfigProvider::Instance().GetConfigById(corps.Level)) {
            corps.TrainLevel = row->m_TrainLevel;
            corps.AltarLevel = row->m_AltarLevel;
            corps.MagicLevel = row->m_MagicLevel;
            corps.ShopLevel = row->m_ShopLevel;
        } else {
            LogSystem::Warn("HandleGodAsylumResult: corps level {0} has no row; building levels kept", corps.Level);
        }
    }
    corps.MyContribution = msg.m_CorpsUserContribution();
    m_Money = SubtractFromCount(m_Money, msg.m_CostMoney(), "Money");
    m_Gold = SubtractFromCount(m_Gold, msg.m_CostDiamond(), "Gold");
    m_BindDiamond = SubtractFromCount(m_BindDiamond, msg.m_CostBindDiamond(), "BindDiamond");
    m_Reputation = AddToCount(m_Reputation, msg.m_RewardCorpsPopularity(), "Reputation");
    return levelChanged;
}

void RoleInfo::CorpsShopSynced(const MerrowgateMessage::Msg_LC_RequestShopInfoResult& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GoodsId.clear();
    m_GoodsCount.clear();
    m_GoodsPrice.clear();
    m_BuyTimes.clear();
    int position = 0;
    for (const auto& item : msg.m_ItemList()) {
        m_GoodsId[position] = item.ItemId();
        m_GoodsCount[position] = item.Count();
        m_GoodsPrice[position] = item.Price();
        m_BuyTimes[position] = item.CanBuyTimes();
        ++position;
    }
}

// No purchase marks VipRewardRecord, the VIP shop's neither: that record is
// the VIP level rewards claimed (bit v for level v), so marking the bought
// slot n there would show the reward of VIP level n as claimed when it was
// not, and the player could no longer claim it.
void RoleInfo::CorpsShopItemBought(const std::vector<std::pair<int, int>>& costs, std::optional<ShopSlotLeft> slotLeft)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    for (const auto& [currency, count] : costs)
        CostCurrency(currency, count);
    if (!slotLeft)
        return;
    if (slotLeft->Position < 0) {
        LogSystem::Error("HandleBuyShopItem: shop position {0} is not a position", slotLeft->Position);
        return;
    }
    m_BuyTimes[slotLeft->Position] = slotLeft->PurchasesLeft;
}

void RoleInfo::CorpsShopRefreshed(int currencyType, int cost)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CostCurrency(currencyType, cost);
}
