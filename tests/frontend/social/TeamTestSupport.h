#pragma once
// What the team window tests share: the dictionary texts the team windows
// use (each "T<id> {0}", so a test sees which text and which name), the
// player's role with a team, and the team records.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"

namespace FrontendTests {

inline void LoadTeamTexts()
{
    std::string rows = "Id\tString\n4\tOK\n9\tCancel\n";
    for (int id = 560; id <= 590; ++id)
        rows += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
    std::istringstream texts(rows);
    StrDictionaryProvider::Instance().Load(&texts);
}

inline GroupMemberInfo Member(std::uint64_t guid, std::string nick, int level = 10,
                              UserPrepareState state = UserPrepareState::NONE)
{
    GroupMemberInfo member;
    member.Guid = guid;
    member.HeroId = 1;
    member.Nick = std::move(nick);
    member.Level = level;
    member.FightingScore = static_cast<int>(guid) * 100;
    member.PrepareStatus = state;
    return member;
}

inline GroupInfo Team(std::uint64_t captain, std::vector<GroupMemberInfo> members,
                      std::vector<GroupMemberInfo> confirms = {})
{
    GroupInfo group;
    group.CreatorGuid = captain;
    group.Count = static_cast<int>(members.size());
    group.Members = std::move(members);
    group.Confirms = std::move(confirms);
    return group;
}

// The player, guid 1 "Ann", with the team.
inline void EnterRoleWithTeam(const GroupInfo& group)
{
    LobbyClient& lobby = LobbyClient::Instance();
    if (!lobby.ReadRole([](const RoleInfo&) {})) {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        role->m_Nickname = "Ann";
        lobby.SetCurrentRole(std::move(role));
    }
    auto lock = lobby.LockForWrite();
    lobby.CurrentRole()->Social().m_Group = group;
}

}
