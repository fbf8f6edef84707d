#pragma once
// The role among other players: friends, the team, the corps, private chat,
// mail and the last rank lists.  Written on the logic thread under
// LobbyClient's write lock, read like the rest of the role (see RoleInfo.h);
// each datum is a public field named m_ + the name the windows use for it.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"

namespace MerrowgateMessage {
class Msg_LC_SyncCorpsInfo;
class Msg_LC_RequestCorpsGeneralInfoResult;
class Msg_LC_SyncGroupUsers;
class Msg_LC_SyncGroupEnterBattleState;
}

class RoleSocial {
public:
    RoleSocial();
    ~RoleSocial();
    RoleSocial(const RoleSocial&) = delete;
    RoleSocial& operator=(const RoleSocial&) = delete;

    // ---- what the lobby's results change; each takes the player data's
    // write lock for the whole change.  Lists the lobby sent are built aside
    // by the handler, so a list it got wrong never reaches the role.
    // A friend added (again: it moves to the end, its vigor flags cleared).
    void FriendAdded(FriendInfo added);
    void FriendRemoved(std::uint64_t guid);
    void FriendsSynced(InsertionOrderedMap<std::uint64_t, FriendInfo> friends);
    // False when the guid is not listed.
    bool FriendOnlineChanged(std::uint64_t guid, bool online);
    // Vigor presented to one friend (SINGLE) or to every friend (ALL).
    void FriendVigorPresented(std::uint64_t guid, PresentOrReceiveVigorType type);
    void GroupLeft();
    // The team as the lobby sent it, with its members and applicants built
    // aside.  Answers a copy of the team.
    GroupInfo GroupSynced(const MerrowgateMessage::Msg_LC_SyncGroupUsers& msg, std::vector<GroupMemberInfo> members,
                          std::vector<GroupMemberInfo> confirms);
    void GroupListSynced(std::vector<GroupInfo> teams);
    // The team's prepare states before a battle.
    void GroupPrepareStateSynced(const MerrowgateMessage::Msg_LC_SyncGroupEnterBattleState& msg);
    void AppliedCorpsSynced(std::uint64_t corpsGuid);
    void CorpsJoined(std::uint64_t corpsGuid);
    void CorpsLeft();
    // The corps' details (not its members, claimers or the player's standing).
    void ApplyCorpsInfo(const MerrowgateMessage::Msg_LC_SyncCorpsInfo& msg);
    // The corps' basement: details, member count and the player's standing.
    void ApplyCorpsBasementInfo(const MerrowgateMessage::Msg_LC_RequestCorpsGeneralInfoResult& msg);
    void CorpsMembersSynced(InsertionOrderedMap<std::uint64_t, CorpsMemberInfo> members);
    void CorpsClaimersSynced(std::vector<CorpsClaimerInfo> claimers);
    void CorpsNoticeChanged(const std::string& notice, const std::string& declaration);
    void CorpsAsylumSynced(int experience, int level, int contribution);
    void MailsSynced(const std::vector<MailInfo>& mails);
    // The mail is taken out of the list when its attachments are asked for.
    void MailReceived(std::uint64_t mailGuid);
    void FightScoreRankSynced(std::vector<FightScoreRankInfo> rows);
    void LevelRankSynced(std::vector<LevelRankInfo> rows);
    void CorpsRankSynced(std::vector<CorpsRankInfo> rows);

    void AddRecentChatContent(std::uint64_t partner, std::uint64_t sender, std::uint64_t receiver,
                              const std::string& content);
    void RemoveMailByGuid(std::uint64_t mailGuid);

    InsertionOrderedMap<std::uint64_t, FriendInfo> m_Friends;
    GroupInfo m_Group;
    std::vector<GroupInfo> m_GroupList;
    CorpsInfo m_Corps;
    std::uint64_t m_AppliedCorpsId = 0;
    // Most recent first.
    std::list<std::uint64_t> m_RecentChatGuid;
    std::map<std::uint64_t, std::vector<ChatMsg>> m_ChatRecord;
    std::vector<MailInfo> m_MailInfos;

    // ---- ranks (FightScoreRank, LevelRank, CorpsRank): the last answer of each kind
    std::vector<FightScoreRankInfo> m_FightScoreRankInfo;
    std::vector<LevelRankInfo> m_LevelRankInfo;
    std::vector<CorpsRankInfo> m_CorpsRankInfo;
};
