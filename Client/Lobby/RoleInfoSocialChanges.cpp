// What the lobby's friend, team and corps results change in the role, as the
// role's own methods (see RoleInfoChanges.cpp): each takes the player data's
// write lock for the whole change.  Lists the lobby sent are built aside by
// the handler, so a list it got wrong never reaches the role.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"

namespace {

std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

// The corps details that both the corps sync and the basement answer carry.
template <class Msg>
void CopyCorpsDetails(CorpsInfo& corps, const Msg& msg)
{
    corps.Name = Text(msg.m_Name());
    corps.Level = msg.m_Level();
    corps.Score = msg.m_Score();
    corps.Notice = Text(msg.m_Notice());
    corps.Declaration = Text(msg.m_Declaration());
    corps.IconIndex = msg.m_IconIndex();
    corps.Experience = msg.m_Experience();
}

}  // namespace

// ---- friends

void RoleInfo::FriendAdded(FriendInfo added)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    const std::uint64_t guid = added.Guid;
    m_Friends.Remove(guid);
    m_Friends.TryAdd(guid, std::move(added));
}

void RoleInfo::FriendRemoved(std::uint64_t guid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Friends.Remove(guid);
}

void RoleInfo::FriendsSynced(InsertionOrderedMap<std::uint64_t, FriendInfo> friends)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Friends = std::move(friends);
}

bool RoleInfo::FriendOnlineChanged(std::uint64_t guid, bool online)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    FriendInfo* info = m_Friends.Find(guid);
    if (!info)
        return false;
    info->IsOnline = online;
    return true;
}

void RoleInfo::FriendVigorPresented(std::uint64_t guid, PresentOrReceiveVigorType type)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (type == PresentOrReceiveVigorType::SINGLE) {
        if (FriendInfo* info = m_Friends.Find(guid))
            info->TodayPresentState = true;
    } else if (type == PresentOrReceiveVigorType::ALL) {
        for (auto& [key, info] : m_Friends)
            info.TodayPresentState = true;
    }
}

void RoleInfo::FriendVigorReceived(std::uint64_t guid, PresentOrReceiveVigorType type, int addVigor)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // One receipt per result, also when it takes the vigor of every friend.
    ++m_TodayReceiveVigorTimes;
    m_CurStamina += addVigor;
    if (type == PresentOrReceiveVigorType::SINGLE) {
        if (FriendInfo* info = m_Friends.Find(guid))
            info->PresentVigor = false;
    } else if (type == PresentOrReceiveVigorType::ALL) {
        for (auto& [key, info] : m_Friends)
            info.PresentVigor = false;
    }
}

// ---- the team

void RoleInfo::GroupLeft()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Group.Reset();
}

GroupInfo RoleInfo::GroupSynced(const MerrowgateMessage::Msg_LC_SyncGroupUsers& msg,
                                std::vector<GroupMemberInfo> members, std::vector<GroupMemberInfo> confirms)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    GroupInfo& group = m_Group;
    group.Reset();
    group.CreatorGuid = msg.m_Creator();
    group.Count = msg.m_Count();
    group.GroupType = static_cast<GroupType>(msg.m_GroupType());
    group.AutoMatch = msg.m_AutoMatch();
    for (const GroupMemberInfo& member : members) {
        if (member.Guid == group.CreatorGuid) {
            group.GroupName = member.Nick;
            group.CreatorHeroid = member.HeroId;
        }
    }
    group.Members = std::move(members);
    group.Confirms = std::move(confirms);
    return group;
}

void RoleInfo::GroupListSynced(std::vector<GroupInfo> teams)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GroupList = std::move(teams);
}

void RoleInfo::GroupPrepareStateSynced(const MerrowgateMessage::Msg_LC_SyncGroupEnterBattleState& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    GroupInfo& group = m_Group;
    group.CreatorGuid = msg.m_Creator();
    group.Count = msg.m_Count();
    group.GroupType = static_cast<GroupType>(msg.m_GroupType());
    for (const auto& answer : msg.m_Members()) {
        for (GroupMemberInfo& member : group.Members) {
            if (member.Guid != answer.m_Guid())
                continue;
            member.HeroId = answer.m_HeroId();
            member.Nick = Text(answer.m_Nick());
            member.Level = answer.m_Level();
            member.PrepareStatus = static_cast<UserPrepareState>(answer.m_PrepareState());
        }
    }
}

// ---- the corps

void RoleInfo::AppliedCorpsSynced(std::uint64_t corpsGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_AppliedCorpsId = corpsGuid;
}

void RoleInfo::CorpsCreated(std::uint64_t corpsGuid, int costDiamond, int costBindDiamond)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Gold -= costDiamond;
    m_BindDiamond -= costBindDiamond;
    m_Corps.Guid = corpsGuid;
}

void RoleInfo::CorpsJoined(std::uint64_t corpsGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Guid = corpsGuid;
}

void RoleInfo::CorpsLeft()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Guid = 0;
}

void RoleInfo::ApplyCorpsInfo(const MerrowgateMessage::Msg_LC_SyncCorpsInfo& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CorpsInfo& corps = m_Corps;
    CopyCorpsDetails(corps, msg);
    corps.Guid = msg.m_Guid();
    corps.Rank = msg.m_CorpsRank();
    corps.LeaderName = Text(msg.m_CorpsLeaderName());
    corps.MagicLevel = msg.m_MagicLevel();
    corps.AltarLevel = msg.m_AltarLevel();
    corps.TrainLevel = msg.m_TrainLevel();
    corps.ShopLevel = msg.m_ShopLevel();
}

void RoleInfo::ApplyCorpsBasementInfo(const MerrowgateMessage::Msg_LC_RequestCorpsGeneralInfoResult& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CorpsInfo& corps = m_Corps;
    CopyCorpsDetails(corps, msg);
    corps.LeaderName = Text(msg.m_LeaderName());
    corps.MemberCount = msg.m_MemberCount();
    corps.MyContribution = msg.m_Contribution();
    corps.MyTitle = msg.m_Title();
}

void RoleInfo::CorpsMembersSynced(InsertionOrderedMap<std::uint64_t, CorpsMemberInfo> members)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Members = std::move(members);
}

void RoleInfo::CorpsClaimersSynced(std::vector<CorpsClaimerInfo> claimers)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Confirms = std::move(claimers);
}

void RoleInfo::CorpsNoticeChanged(const std::string& notice, const std::string& declaration)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Notice = notice;
    m_Corps.Declaration = declaration;
}

void RoleInfo::CorpsAsylumSynced(int experience, int level, int contribution)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Experience = experience;
    m_Corps.Level = level;
    m_Corps.MyContribution = contribution;
}

bool RoleInfo::GodAsylumOffered(const MerrowgateMessage::Msg_LC_RequestGodAsylumResult& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CorpsInfo& corps = m_Corps;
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
    m_Money -= msg.m_CostMoney();
    m_Gold -= msg.m_CostDiamond();
    m_BindDiamond -= msg.m_CostBindDiamond();
    m_Reputation += msg.m_RewardCorpsPopularity();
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

void RoleInfo::CorpsShopItemBought(const std::vector<std::pair<int, int>>& costs, std::optional<int> vipPosition)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    for (const auto& [currency, count] : costs)
        CostCurrency(currency, count);
    if (!vipPosition)
        return;
    const int position = *vipPosition;
    if (position < 0) {
        LogSystem::Error("HandleBuyShopItem: VIP shop position {0} is not a position", position);
        return;
    }
    FlagBytes& record = m_GrowRewardInfo.VipRewardRecord;
    if (!record)
        record.emplace();
    const std::size_t bytes = static_cast<std::size_t>(position) / 8 + 1;
    if (record->size() < bytes)
        record->resize(bytes, 0);
    Helper::SetBitValueForBytes(*record, position);
}

void RoleInfo::CorpsShopRefreshed(int currencyType, int cost)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CostCurrency(currencyType, cost);
}
