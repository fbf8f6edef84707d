#pragma once
// The lobby client's corps family: membership requests and results (the corps
// information part is LobbyCorpsInfoMessages).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyCorpsMessages final : public LobbyFamily {
public:
    LobbyCorpsMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // (LobbyCorpsMessages.cpp)

    // The membership requests as frames (no socket needed).
    JsonMessage BuildCreateCorps(const std::string& name, const std::string& notice, std::int32_t iconIndex) const;
    JsonMessage BuildDissolveCorps(std::uint64_t corpsGuid) const;
    JsonMessage BuildCheckCorpsName(const std::string& name) const;
    JsonMessage BuildJoinCorps(std::uint64_t corpsGuid) const;
    JsonMessage BuildQuitCorps(std::uint64_t corpsGuid) const;
    JsonMessage BuildAgreeCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid) const;
    JsonMessage BuildRefuseCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid) const;
    JsonMessage BuildRefuseCorpsAllClaimer() const;
    JsonMessage BuildKickoutCorpsMember(std::uint64_t memberGuid, std::uint64_t corpsGuid) const;
    JsonMessage BuildAppointCorpsMember(std::uint64_t memberGuid, LegionTitle title, std::uint64_t corpsGuid) const;
    JsonMessage BuildCorpsInvitation(std::uint64_t inviteeGuid) const;
    JsonMessage BuildCorpsInvitationByName(const std::string& nickname) const;
    JsonMessage BuildCorpsInvitationResult(std::uint64_t corpsGuid, std::uint64_t inviterGuid,
                                           std::int32_t answer) const;
    JsonMessage BuildSetCorpsAutoAccept(std::uint64_t corpsGuid, bool automatic) const;

    // The membership topics (logic channel, group "lobby") send these rows
    // (Init), whether or not a role has entered.

    // The membership results and pushes.
    void HandleUserCorps(const JsonMessage& msg);
    void HandleCheckCorpsName(const JsonMessage& msg);
    void HandleCreateCorpsResult(const JsonMessage& msg);
    void HandleDissloveCorpsResult(const JsonMessage& msg);
    void HandleJoinCorpsResult(const JsonMessage& msg);
    void HandleQuitCorpsResult(const JsonMessage& msg);
    void HandleAgreeCorpsClaimerResult(const JsonMessage& msg);
    void HandleRefuseCorpsClaimerResult(const JsonMessage& msg);
    void HandleRefuseCorpsAllClaimerResult(const JsonMessage& msg);
    void HandleKickoutCorpsMemberResult(const JsonMessage& msg);
    void HandleAppointCorpsMemberResult(const JsonMessage& msg);
    void HandleCorpsInvitation(const JsonMessage& msg);
    void HandleUserLeaveCorps(const JsonMessage& msg);
    void HandleUserJoinCorps(const JsonMessage& msg);
    void SetCorpsAutoAcceptClaimerResult(const JsonMessage& msg);
    // The corps level push is decoded and has no effect.
    void HandleSyncCorpsLevel(const JsonMessage&) { }

private:
    void Init() override;
    void RegisterHandlers();
};
