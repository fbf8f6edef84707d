#pragma once
// The lobby client's ranks family: the request for one range of one ranking
// (fighting score, level, corps) and its result, which replaces the role's
// copy of that ranking and tells the rank window which range arrived.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyRankMessages final : public LobbyFamily {
public:
    LobbyRankMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // "ge_request_rank_list" (group "lobby"): one range of one ranking.
    void OnRequestRankList(RankListType rankType, std::int32_t start, std::int32_t end);
    JsonMessage BuildRequestRankList(RankListType rankType, std::int32_t start, std::int32_t end) const;
    // Replaces the role's copy of the ranking the result names.
    void HandleRequestRankResult(const JsonMessage& msg);

private:
    void Init() override;
    void RegisterHandlers();
};
