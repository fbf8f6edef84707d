#pragma once
// The lobby client's friends family: adding, confirming and deleting
// friends, the friend list and its online pushes, queries, searches and
// recommended players, and the vigor friends present to each other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyFriendMessages final : public LobbyFamily {
public:
    LobbyFriendMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // The requests as frames (no socket needed).
    JsonMessage BuildAddFriendByGuid(std::uint64_t targetGuid) const;
    JsonMessage BuildAddFriend(const std::string& targetName) const;
    JsonMessage BuildConfirmFriend(std::uint64_t targetGuid, bool isAgreed) const;
    JsonMessage BuildDeleteFriend(std::uint64_t targetGuid) const;
    JsonMessage BuildRequestFriends() const;
    JsonMessage BuildQueryFriendInfo(QueryType type, const std::string& name, std::int32_t level, std::int32_t score,
                                     std::int32_t fortune, std::int32_t gender) const;
    JsonMessage BuildPresentFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type) const;
    JsonMessage BuildReceiveFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type) const;
    JsonMessage BuildRequestRecommendFriends() const;
    JsonMessage BuildSearchFriends(const std::string& nickname) const;

    // The subscribers of the logic channel; all but the client-friends one
    // send nothing while the world has no player character.
    void AddFriendByGuid(std::uint64_t targetGuid);
    void AddFriend(const std::string& targetName);
    void ConfirmFriend(std::uint64_t targetGuid, bool isAgreed);
    void DeleteFriend(std::uint64_t targetGuid);
    void RequestFriends();
    void QueryFriendInfo(QueryType type, const std::string& name, std::int32_t level, std::int32_t score,
                         std::int32_t fortune, std::int32_t gender);
    void RequestClientFriends();
    void PresentFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type);
    void ReceiveFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type);
    void RequestRecommendFriends();
    void SearchFriends(const std::string& nickname);

    // The results and pushes.
    void HandleAddFriendResult(const JsonMessage& msg);
    void HandleDelFriendResult(const JsonMessage& msg);
    void HandleSyncFriendList(const JsonMessage& msg);
    void HandleQueryFriendInfoResult(const JsonMessage& msg);
    void HandleOnFriendOnline(const JsonMessage& msg);
    void HandleOnFriendOffline(const JsonMessage& msg);
    void HandlePresentFriendVigor(const JsonMessage& msg);
    void HandleReceiveFriendVigor(const JsonMessage& msg);
    void HandleSyncRecommendFriendList(const JsonMessage& msg);
    void HandleSearchFriendsResult(const JsonMessage& msg);

private:
    void Init() override;
    void RegisterHandlers();
};
