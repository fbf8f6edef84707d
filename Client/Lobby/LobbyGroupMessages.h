#pragma once
// The lobby client's teams family: creating a team, inviting, applying,
// accepting and refusing applicants, leaving, the captaincy, the list of open
// teams, auto matching, the multi-player stage's match and start, and the
// members' answers to the battle-entry call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyGroupMessages final : public LobbyFamily {
public:
    LobbyGroupMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // The requests as frames (no socket needed); the match request is the
    // game section's BuildRequestMatch.
    JsonMessage BuildPinviteTeamByGuid(std::uint64_t guid2) const;
    JsonMessage BuildPinviteTeam(const std::string& nick1, const std::string& nick2) const;
    JsonMessage BuildRequestJoinGroup(const std::string& groupNick, std::uint64_t inviteeGuid) const;
    JsonMessage BuildConfirmJoinGroup(const std::string& groupName, std::uint64_t inviteeGuid) const;
    JsonMessage BuildQuitGroup(const std::string& nick) const;
    JsonMessage BuildRefuseGroupRequest(std::uint64_t requesterGuid) const;
    JsonMessage BuildRequestGroupInfo() const;
    JsonMessage BuildStartMpve(std::int32_t sceneId) const;
    JsonMessage BuildCreateGroup(std::int32_t memberCount, GroupType groupType, std::int32_t fightScoreLimit,
                                 std::int32_t levelLimit, bool autoJoin) const;
    JsonMessage BuildChangeGroupType(GroupType groupType) const;
    JsonMessage BuildRequestGroupList(GroupType groupType) const;
    JsonMessage BuildPrepareEnterBattle(UserPrepareState state) const;
    JsonMessage BuildChangeGroupLeader(std::uint64_t guid) const;
    JsonMessage BuildRequestAutoMatch(std::int32_t groupType, bool autoMatch) const;

    // The subscribers of the logic channel (group "lobby"); the invitation
    // and join requests send nothing while the world has no player character.
    void PinviteTeamByGuid(std::uint64_t guid2);
    void PinviteTeam(const std::string& nick1, const std::string& nick2);
    void RequestJoinGroup(const std::string& groupNick, std::uint64_t inviteeGuid);
    void ConfirmJoinGroup(const std::string& groupName, std::uint64_t inviteeGuid);
    void QuitGroup(const std::string& nick);
    void RefuseGroupRequest(std::uint64_t requesterGuid);
    void RequestGroupInfo();
    void RequestMatchMpve(std::int32_t sceneId);
    void StartMpve(std::int32_t sceneId);
    void CreateGroup(std::int32_t memberCount, GroupType groupType, std::int32_t fightScoreLimit,
                     std::int32_t levelLimit, bool autoJoin);
    void ChangeGroupType(GroupType groupType);
    void RequestGroupList(GroupType groupType);
    void PrepareEnterBattle(UserPrepareState state);
    void ChangeGroupLeader(std::uint64_t guid);
    void RequestAutoMatch(std::int32_t groupType, bool autoMatch);

    // The results and pushes.
    void HandleSyncPinviteTeam(const JsonMessage& msg);
    void HandleRequestJoinGroupResult(const JsonMessage& msg);
    void HandleConfirmJoinGroupResult(const JsonMessage& msg);
    void HandleSyncLeaveGroup(const JsonMessage& msg);
    void HandleSyncGroupUsers(const JsonMessage& msg);
    void HandleChangeCaptain(const JsonMessage& msg);
    void HandleMpveResult(const JsonMessage& msg);
    void HandleRequestGroupList(const JsonMessage& msg);
    void HandleSyncGroupEnterBattleState(const JsonMessage& msg);

private:
    void Init() override;
    void RegisterHandlers();
};
