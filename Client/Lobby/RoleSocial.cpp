/*
 * Turns the lobby's social messages into the role's stored state. Most methods follow one pattern:
 * take LobbyClient's write lock, then replace a whole list or a few fields, so a reader holding
 * the lock sees the old data or the new, not a mix. Lists arrive by value and are moved in where
 * the handler no longer needs them. Team and corps data are filled from several messages that each
 * cover different fields, so what one message does not carry keeps the value an earlier one gave
 * it, except in a full team sync, which resets the team first.
 */
#include "Client/Lobby/RoleSocial.h"

#include <optional>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

// A text the message does not carry becomes an empty string, so it also overwrites an older value.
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

RoleSocial::RoleSocial() = default;
RoleSocial::~RoleSocial() = default;

void RoleSocial::AddRecentChatContent(std::uint64_t partner, std::uint64_t sender, std::uint64_t receiver,
                                    const std::string& content)
{
    // Creates the partner's record on the first message; later ones are appended, so a record runs
    // from oldest to newest.
    m_ChatRecord[partner].push_back(ChatMsg{partner, sender, receiver, content});
}

// Takes no lock itself, since MailReceived calls it with the write lock already held. An unknown
// guid leaves the list unchanged.
void RoleSocial::RemoveMailByGuid(std::uint64_t mailGuid)
{
    std::erase_if(m_MailInfos, [&](const MailInfo& mail) { return mail.m_MailGuid == mailGuid; });
}

void RoleSocial::MailsSynced(const std::vector<MailInfo>& mails)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_MailInfos = mails;
}

void RoleSocial::MailReceived(std::uint64_t mailGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RemoveMailByGuid(mailGuid);
}

void RoleSocial::FightScoreRankSynced(std::vector<FightScoreRankInfo> rows)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_FightScoreRankInfo = std::move(rows);
}

void RoleSocial::LevelRankSynced(std::vector<LevelRankInfo> rows)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_LevelRankInfo = std::move(rows);
}

void RoleSocial::CorpsRankSynced(std::vector<CorpsRankInfo> rows)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_CorpsRankInfo = std::move(rows);
}

void RoleSocial::FriendAdded(FriendInfo added)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Copied out first because added is moved from in the TryAdd call below, after which its Guid
    // should no longer be relied on.
    const std::uint64_t guid = added.Guid;
    m_Friends.Remove(guid);
    m_Friends.TryAdd(guid, std::move(added));
}

void RoleSocial::FriendRemoved(std::uint64_t guid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Friends.Remove(guid);
}

void RoleSocial::FriendsSynced(InsertionOrderedMap<std::uint64_t, FriendInfo> friends)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Friends = std::move(friends);
}

bool RoleSocial::FriendOnlineChanged(std::uint64_t guid, bool online)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // The pointer leads into the map itself, so it is used only while the lock is held.
    FriendInfo* info = m_Friends.Find(guid);
    if (!info)
        return false;
    info->IsOnline = online;
    return true;
}

void RoleSocial::FriendVigorPresented(std::uint64_t guid, PresentOrReceiveVigorType type)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // SINGLE with a guid that is not listed changes nothing; ALL ignores the guid. A type that is
    // neither leaves the flags alone.
    if (type == PresentOrReceiveVigorType::SINGLE) {
        if (FriendInfo* info = m_Friends.Find(guid))
            info->TodayPresentState = true;
    } else if (type == PresentOrReceiveVigorType::ALL) {
        for (auto& [key, info] : m_Friends)
            info.TodayPresentState = true;
    }
}

void RoleSocial::GroupLeft()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Group.Reset();
}

GroupInfo RoleSocial::GroupSynced(const MerrowgateMessage::Msg_LC_SyncGroupUsers& msg,
                                std::vector<GroupMemberInfo> members, std::vector<GroupMemberInfo> confirms)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    GroupInfo& group = m_Group;
    // Clears what the previous team left behind, so a field this message does not set cannot carry
    // over from it.
    group.Reset();
    group.CreatorGuid = msg.m_Creator();
    group.Count = msg.m_Count();
    group.GroupType = static_cast<GroupType>(msg.m_GroupType());
    group.AutoMatch = msg.m_AutoMatch();
    // The team takes its name and hero from its creator's entry. This has to run after CreatorGuid
    // is set and before members is moved away below. If the creator is not among the members, both
    // fields stay as Reset left them.
    for (const GroupMemberInfo& member : members) {
        if (member.Guid == group.CreatorGuid) {
            group.GroupName = member.Nick;
            group.CreatorHeroid = member.HeroId;
        }
    }
    group.Members = std::move(members);
    group.Confirms = std::move(confirms);
    // The copy is made before the lock is released, so the caller gets a consistent team it can
    // use without the lock.
    return group;
}

void RoleSocial::GroupListSynced(std::vector<GroupInfo> teams)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GroupList = std::move(teams);
}

void RoleSocial::GroupPrepareStateSynced(const MerrowgateMessage::Msg_LC_SyncGroupEnterBattleState& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // No Reset here: the message updates the present team, so the name, the applicants and the
    // auto-match setting stay.
    GroupInfo& group = m_Group;
    group.CreatorGuid = msg.m_Creator();
    group.Count = msg.m_Count();
    group.GroupType = static_cast<GroupType>(msg.m_GroupType());
    // Matches by guid and neither adds nor removes members. With members 5 and 7 and answers for 7
    // and 9, member 7 is updated, 5 keeps its old state and 9 is ignored.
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

void RoleSocial::AppliedCorpsSynced(std::uint64_t corpsGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_AppliedCorpsId = corpsGuid;
}

void RoleSocial::CorpsJoined(std::uint64_t corpsGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Guid = corpsGuid;
}

void RoleSocial::CorpsLeft()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Only the guid is cleared; the name, members and other details keep their last values, so the
    // guid is what tells that the role has left.
    m_Corps.Guid = 0;
}

void RoleSocial::ApplyCorpsInfo(const MerrowgateMessage::Msg_LC_SyncCorpsInfo& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CorpsInfo& corps = m_Corps;
    CopyCorpsDetails(corps, msg);
    // Set here and not in CopyCorpsDetails, because the basement answer leaves the stored guid as
    // it is.
    corps.Guid = msg.m_Guid();
    corps.Rank = msg.m_CorpsRank();
    corps.LeaderName = Text(msg.m_CorpsLeaderName());
    corps.MagicLevel = msg.m_MagicLevel();
    corps.AltarLevel = msg.m_AltarLevel();
    corps.TrainLevel = msg.m_TrainLevel();
    corps.ShopLevel = msg.m_ShopLevel();
}

void RoleSocial::ApplyCorpsBasementInfo(const MerrowgateMessage::Msg_LC_RequestCorpsGeneralInfoResult& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    CorpsInfo& corps = m_Corps;
    CopyCorpsDetails(corps, msg);
    corps.LeaderName = Text(msg.m_LeaderName());
    // These three come with the basement answer and are not touched by ApplyCorpsInfo. The rank
    // and the building levels work the other way round: they are set there and kept here.
    corps.MemberCount = msg.m_MemberCount();
    corps.MyContribution = msg.m_Contribution();
    corps.MyTitle = msg.m_Title();
}

void RoleSocial::CorpsMembersSynced(InsertionOrderedMap<std::uint64_t, CorpsMemberInfo> members)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Members = std::move(members);
}

void RoleSocial::CorpsClaimersSynced(std::vector<CorpsClaimerInfo> claimers)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Confirms = std::move(claimers);
}

void RoleSocial::CorpsNoticeChanged(const std::string& notice, const std::string& declaration)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Corps.Notice = notice;
    m_Corps.Declaration = declaration;
}

void RoleSocial::CorpsAsylumSynced(int experience, int level, int contribution)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Experience and level are also written by both corps detail messages, and the contribution by
    // the basement answer; whichever arrives last wins.
    m_Corps.Experience = experience;
    m_Corps.Level = level;
    m_Corps.MyContribution = contribution;
}
