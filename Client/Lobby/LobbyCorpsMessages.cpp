// The lobby client's corps family: membership requests and results (the corps
// information part is LobbyCorpsInfoMessages).
//
// The membership requests go whether or not a role has entered.  A result
// changes the role only on success; the pushes about the player's own corps
// keep the corps marks of the player's character in step.

#include "Client/Lobby/LobbyCorpsMessages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyMessages;

// The player's character leaves its corps: no name, icon or level shown.
void ClearCorpsMarks(MechaInfo& mecha)
{
    // Sets the same three marks that HandleUserJoinCorps fills in; a mark added there needs its
    // reset here, or it would outlive the membership.
    mecha.SetCorpsName("");
    mecha.SetCorpsIconIndex(0);
    mecha.SetCorpsLevel(0);
    // Comes after the three setters, so that the sync for this character id runs when the marks
    // are already cleared.
    WorldSystem::Instance().Characters().SyncGfxMechaInfo(mecha.GetId());
}

// The role is no longer in a corps (a dissolve or quit that succeeded).
void LeaveCorps()
{
    // A result can arrive while no role is current; there is then nothing to change, and the
    // caller still publishes its event.
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    // The role may have no character at the moment. Only the marks depend on it, so the role's own
    // corps record is cleared below either way.
    if (MechaInfo* mecha = role->GetPlayerSelfInfo())
        ClearCorpsMarks(*mecha);
    role->Social().CorpsLeft();
}

}  // namespace

// Pairs each logic topic with the builder that turns the topic's arguments into a frame, then
// registers the handlers for the answers. No role check is passed with these rows, unlike the
// equipment family's requests, which pass HasRole.
void LobbyCorpsMessages::Init()
{
    using Self = LobbyCorpsMessages;
    SubscribeRequest(LogicTopics::GeCreateCorps, &Self::BuildCreateCorps);
    SubscribeRequest(LogicTopics::GeDissolveCorps, &Self::BuildDissolveCorps);
    SubscribeRequest(LogicTopics::GeCheckCorpsName, &Self::BuildCheckCorpsName);
    SubscribeRequest(LogicTopics::GeJoinCorps, &Self::BuildJoinCorps);
    SubscribeRequest(LogicTopics::GeQuitCorps, &Self::BuildQuitCorps);
    SubscribeRequest(LogicTopics::GeAgreeCorpsClaimer, &Self::BuildAgreeCorpsClaimer);
    SubscribeRequest(LogicTopics::GeRefuseCorpsClaimer, &Self::BuildRefuseCorpsClaimer);
    SubscribeRequest(LogicTopics::GeRefuseCorpsAllClaimer, &Self::BuildRefuseCorpsAllClaimer);
    SubscribeRequest(LogicTopics::GeKickoutCorpsMember, &Self::BuildKickoutCorpsMember);
    SubscribeRequest(LogicTopics::GeAppointCorpsMember, &Self::BuildAppointCorpsMember);
    // The two invitation topics have separate builders but end in the same message id,
    // InviteJoinCorps; one fills in the guid, the other the nickname.
    SubscribeRequest(LogicTopics::GeCorpsInviteOthers, &Self::BuildCorpsInvitation);
    SubscribeRequest(LogicTopics::GeCorpsInviteOthersByName, &Self::BuildCorpsInvitationByName);
    SubscribeRequest(LogicTopics::GeAnswerCorpsInvite, &Self::BuildCorpsInvitationResult);
    SubscribeRequest(LogicTopics::GeCorpsAutoAcceptClaimer, &Self::BuildSetCorpsAutoAccept);
    RegisterHandlers();
}

// Ties each message id to its body class and handler. The class named in a row is the one the
// handler asks BodyOf for, so the two have to be changed together; HandleSyncCorpsLevel is the
// exception, as it ignores its message.
void LobbyCorpsMessages::RegisterHandlers()
{
    using Self = LobbyCorpsMessages;
    using Id = JsonMessageID;
    RegisterMsgHandler<Msg::Msg_LC_UserCorps>(Id::UserCorps, &Self::HandleUserCorps, "HandleUserCorps");
    RegisterMsgHandler<Msg::Msg_LC_CheckCorpsNameResult>(Id::CheckCorpsNameResult, &Self::HandleCheckCorpsName,
                                                         "HandleCheckCorpsName");
    RegisterMsgHandler<Msg::Msg_LC_CorpsCreateResult>(Id::CorpsCreateResult, &Self::HandleCreateCorpsResult,
                                                      "HandleCreateCorpsResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsDissolveResult>(Id::CorpsDissolveResult, &Self::HandleDissloveCorpsResult,
                                                        "HandleDissloveCorpsResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsJoinResult>(Id::CorpsJoinResult, &Self::HandleJoinCorpsResult,
                                                    "HandleJoinCorpsResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsQuitResult>(Id::CorpsQuitResult, &Self::HandleQuitCorpsResult,
                                                    "HandleQuitCorpsResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsAgreeClaimerResult>(
        Id::CorpsAgreeClaimerResult, &Self::HandleAgreeCorpsClaimerResult, "HandleAgreeCorpsClaimerResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsRefuseClaimerResult>(
        Id::CorpsRefuseClaimerResult, &Self::HandleRefuseCorpsClaimerResult, "HandleRefuseCorpsClaimerResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsRefuseAllClaimerResult>(
        Id::CorpsRefuseAllClaimerResult, &Self::HandleRefuseCorpsAllClaimerResult, "HandleRefuseCorpsAllClaimerResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsKickoutResult>(Id::CorpsKickoutResult, &Self::HandleKickoutCorpsMemberResult,
                                                       "HandleKickoutCorpsMemberResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsAppointResult>(Id::CorpsAppointResult, &Self::HandleAppointCorpsMemberResult,
                                                       "HandleAppointCorpsMemberResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsInvitation>(Id::CorpsInvitation, &Self::HandleCorpsInvitation,
                                                    "HandleCorpsInvitation");
    RegisterMsgHandler<Msg::Msg_LC_UserLeaveCorps>(Id::UserLeaveCorps, &Self::HandleUserLeaveCorps,
                                                   "HandleUserLeaveCorps");
    RegisterMsgHandler<Msg::Msg_LC_UserJoinCorps>(Id::UserJoinCorps, &Self::HandleUserJoinCorps, "HandleUserJoinCorps");
    RegisterMsgHandler<Msg::Msg_LC_SetCorpsAutoAcceptResult>(
        Id::SetCorpsAutoAcceptResult, &Self::SetCorpsAutoAcceptClaimerResult, "SetCorpsAutoAcceptClaimerResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncCorpsLevel>(Id::SyncCorpsLevel, &Self::HandleSyncCorpsLevel,
                                                   "HandleSyncCorpsLevel");
}

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::BareRequest;
using LobbyMessages::FieldRequest;

// A row lists the setters of the message body, and a call passes the sender's guid first and then
// one value per setter, in the same order. DissolveCorps(Guid(), 7) thus sends a CorpsDissolve
// request whose m_CorpsGuid is 7.
constexpr FieldRequest<&Msg::Msg_CL_CorpsDissolve::set_m_CorpsGuid> DissolveCorps{JsonMessageID::CorpsDissolve};
constexpr FieldRequest<&Msg::Msg_CL_CheckCorpsName::set_m_CorpsName> CheckCorpsName{JsonMessageID::CheckCorpsName};
constexpr FieldRequest<&Msg::Msg_CL_CorpsJoin::set_m_CorpsGuid> JoinCorps{JsonMessageID::CorpsJoin};
constexpr FieldRequest<&Msg::Msg_CL_CorpsQuit::set_m_CorpsGuid> QuitCorps{JsonMessageID::CorpsQuit};
// Claimer first, corps second. Both are 64-bit guids, so a builder that passes them the other way
// round would compile and name the wrong claimer and corps.
constexpr FieldRequest<&Msg::Msg_CL_CorpsAgreeClaimer::set_m_ClaimerGuid,
                       &Msg::Msg_CL_CorpsAgreeClaimer::set_m_CorpsGuid>
    AgreeCorpsClaimer{JsonMessageID::CorpsAgreeClaimer};
constexpr FieldRequest<&Msg::Msg_CL_CorpsRefuseClaimer::set_m_ClaimerGuid,
                       &Msg::Msg_CL_CorpsRefuseClaimer::set_m_CorpsGuid>
    RefuseCorpsClaimer{JsonMessageID::CorpsRefuseClaimer};
// Has no setters: the request carries no corps or claimer guid, only the sender's guid that is
// given at the call.
constexpr BareRequest RefuseCorpsAllClaimer{JsonMessageID::CorpsRefuseAllClaimer};
constexpr FieldRequest<&Msg::Msg_CL_CorpsKickout::set_m_TargetGuid, &Msg::Msg_CL_CorpsKickout::set_m_CorpsGuid>
    KickoutCorpsMember{JsonMessageID::CorpsKickout};
// The title sits between the two guids here, so the corps guid is the third value and not the
// second as in the kickout row.
constexpr FieldRequest<&Msg::Msg_CL_CorpsAppoint::set_m_TargetGuid, &Msg::Msg_CL_CorpsAppoint::set_m_Title,
                       &Msg::Msg_CL_CorpsAppoint::set_m_CorpsGuid>
    AppointCorpsMember{JsonMessageID::CorpsAppoint};
constexpr FieldRequest<&Msg::Msg_CL_InviteJoinCorps::set_m_InviteeGuid> CorpsInvitation{JsonMessageID::InviteJoinCorps};
// Here the corps guid comes first and the inviter second, the reverse of the claimer rows, where
// the person precedes the corps.
constexpr FieldRequest<&Msg::Msg_CL_CorpsInvitationResult::set_m_CorpsGuid,
                       &Msg::Msg_CL_CorpsInvitationResult::set_m_InviterGuid,
                       &Msg::Msg_CL_CorpsInvitationResult::set_m_Result>
    CorpsInvitationResult{JsonMessageID::CorpsInvitationResult};
constexpr FieldRequest<&Msg::Msg_CL_SetCorpsAutoAccept::set_m_CorpsGuid, &Msg::Msg_CL_SetCorpsAutoAccept::set_m_Auto>
    SetCorpsAutoAccept{JsonMessageID::SetCorpsAutoAccept};
}  // namespace Requests
}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyCorpsMessages::BuildCreateCorps(const std::string& name, const std::string& notice,
                                                 std::int32_t iconIndex) const
{
    // Written out by hand rather than as a row because one field, the diamond permission, is a
    // fixed value and not an argument of the caller.
    JsonMessage msg = MakeRequest(JsonMessageID::CorpsCreate, Guid());
    // The body is taken by reference, so the fields set below end up in the message that is
    // returned; a copy would leave the request empty.
    auto& body = AttachBody<Msg::Msg_CL_CorpsCreate>(msg);
    body.set_m_CorpsName(name);
    body.set_m_Notice(notice);
    // The lobby may take diamonds when the bound ones do not cover the cost.
    body.set_m_AllowCostDiamond(true);
    body.set_m_IconIdex(iconIndex);
    return msg;
}

// The corps is named by the caller and not read from the current role, so this builder works
// without one. The join and quit builders do the same.
JsonMessage LobbyCorpsMessages::BuildDissolveCorps(std::uint64_t corpsGuid) const
{
    return Requests::DissolveCorps(Guid(), corpsGuid);
}

JsonMessage LobbyCorpsMessages::BuildCheckCorpsName(const std::string& name) const
{
    return Requests::CheckCorpsName(Guid(), name);
}

JsonMessage LobbyCorpsMessages::BuildJoinCorps(std::uint64_t corpsGuid) const
{
    return Requests::JoinCorps(Guid(), corpsGuid);
}

JsonMessage LobbyCorpsMessages::BuildQuitCorps(std::uint64_t corpsGuid) const
{
    return Requests::QuitCorps(Guid(), corpsGuid);
}

// The parameters keep the order of the row's setters, claimer and then corps, and are passed
// straight through.
JsonMessage LobbyCorpsMessages::BuildAgreeCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid) const
{
    return Requests::AgreeCorpsClaimer(Guid(), claimerGuid, corpsGuid);
}

JsonMessage LobbyCorpsMessages::BuildRefuseCorpsClaimer(std::uint64_t claimerGuid, std::uint64_t corpsGuid) const
{
    return Requests::RefuseCorpsClaimer(Guid(), claimerGuid, corpsGuid);
}

JsonMessage LobbyCorpsMessages::BuildRefuseCorpsAllClaimer() const { return Requests::RefuseCorpsAllClaimer(Guid()); }

JsonMessage LobbyCorpsMessages::BuildKickoutCorpsMember(std::uint64_t memberGuid, std::uint64_t corpsGuid) const
{
    return Requests::KickoutCorpsMember(Guid(), memberGuid, corpsGuid);
}

// The message field is a plain integer, so the title enum is cast to its number.
// HandleAppointCorpsMemberResult publishes the title from the result as the message holds it,
// without casting it back to LegionTitle.
JsonMessage LobbyCorpsMessages::BuildAppointCorpsMember(std::uint64_t memberGuid, LegionTitle title,
                                                        std::uint64_t corpsGuid) const
{
    return Requests::AppointCorpsMember(Guid(), memberGuid, static_cast<std::int32_t>(title), corpsGuid);
}

// Invites by guid and leaves the nickname unset; BuildCorpsInvitationByName covers the case where
// only the name is known.
JsonMessage LobbyCorpsMessages::BuildCorpsInvitation(std::uint64_t inviteeGuid) const
{
    return Requests::CorpsInvitation(Guid(), inviteeGuid);
}

// Sends the same message id as BuildCorpsInvitation, but identifies the invitee by nickname.
JsonMessage LobbyCorpsMessages::BuildCorpsInvitationByName(const std::string& nickname) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::InviteJoinCorps, Guid());
    auto& body = AttachBody<Msg::Msg_CL_InviteJoinCorps>(msg);
    body.set_m_InviteeNickName(nickname);
    // Guid 0 marks that no invitee guid is given, which leaves the nickname as the only
    // identification in the message.
    body.set_m_InviteeGuid(0);
    return msg;
}

// The corps and inviter guids are the first two values that HandleCorpsInvitation publishes, in
// the same order, so a window can hand them back with its answer.
JsonMessage LobbyCorpsMessages::BuildCorpsInvitationResult(std::uint64_t corpsGuid, std::uint64_t inviterGuid,
                                                           std::int32_t answer) const
{
    return Requests::CorpsInvitationResult(Guid(), corpsGuid, inviterGuid, answer);
}

JsonMessage LobbyCorpsMessages::BuildSetCorpsAutoAccept(std::uint64_t corpsGuid, bool automatic) const
{
    return Requests::SetCorpsAutoAccept(Guid(), corpsGuid, automatic);
}

// ---- the results and pushes ------------------------------------------------

void LobbyCorpsMessages::HandleUserCorps(const JsonMessage& msg)
{
    // BodyOf returns null when it has no body to give. The handlers in this family that read a
    // body test for that first and then leave the role untouched and publish nothing.
    const auto* body = BodyOf<Msg::Msg_LC_UserCorps>(msg);
    if (!body)
        return;
    // The applied corps is kept on the role, so without a current role the push is dropped. No
    // event goes out in either case.
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
        role->Social().AppliedCorpsSynced(body->m_AppliedCorpsGuid());
}

// The event carries only the result code and not the name that was checked, so the window has to
// remember which name it asked about.
void LobbyCorpsMessages::HandleCheckCorpsName(const JsonMessage& msg)
{
    if (const auto* body = BodyOf<Msg::Msg_LC_CheckCorpsNameResult>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeCheckCorpsName, body->m_Result());
}

// Changes the role first and publishes afterwards, so a listener that reads the role on success
// finds the new corps and the paid cost in place. A refusal is still published, with its code.
void LobbyCorpsMessages::HandleCreateCorpsResult(const JsonMessage& msg)
{
    Guarded([&] {
        const auto* body = BodyOf<Msg::Msg_LC_CorpsCreateResult>(msg);
        if (!body)
            return;
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // A refused creation costs nothing and changes the role's corps in no
        // way: taking a refusal's corps guid (0) would take a role that is
        // already in a corps (LC_Failure_User_InCorps) out of it.
        if (role && body->m_Result() == 0)
            role->CorpsCreated(body->m_CorpsGuid(), body->m_CostDiamond(), body->m_CostBindDiamond());
        // The two costs change places between the calls: the role takes diamonds and then bound
        // diamonds, the event bound ones first. With a cost of 30 diamonds and 70 bound ones the
        // role gets (guid, 30, 70) and the event (0, 70, 30).
        GfxSystem::PublishGfxEvent(GfxTopics::GeCreateCorpsResult, body->m_Result(), body->m_CostBindDiamond(),
                                   body->m_CostDiamond());
    });
}

// Code 0 means success. With 0 the role leaves the corps and the event follows; with any other
// code the role stays as it is and only the event goes out.
void LobbyCorpsMessages::HandleDissloveCorpsResult(const JsonMessage& msg)
{
    Guarded([&] {
        const auto* body = BodyOf<Msg::Msg_LC_CorpsDissolveResult>(msg);
        if (!body)
            return;
        // The window that reacts to the event finds the role outside the corps.
        if (body->m_Result() == 0)
            LeaveCorps();
        GfxSystem::PublishGfxEvent(GfxTopics::GeDissloveCorpsResult, body->m_Result());
    });
}

// Only reports the outcome. The role's corps is not set here even on success; that happens in
// HandleUserJoinCorps, when the push about the joined corps arrives.
void LobbyCorpsMessages::HandleJoinCorpsResult(const JsonMessage& msg)
{
    Guarded([&] {
        const auto* body = BodyOf<Msg::Msg_LC_CorpsJoinResult>(msg, "HandleJoinCorpsResult");
        if (!body)
            return;
        GfxSystem::PublishGfxEvent(GfxTopics::GeJoinCorpsResult, body->m_Result(), body->m_CorpsGuid());
    });
}

// Works like the dissolve result, through the same LeaveCorps. The result's guid is not compared
// with the role's corps, as HandleUserLeaveCorps does for its push.
void LobbyCorpsMessages::HandleQuitCorpsResult(const JsonMessage& msg)
{
    Guarded([&] {
        const auto* body = BodyOf<Msg::Msg_LC_CorpsQuitResult>(msg);
        if (!body)
            return;
        // The window that reacts to the event finds the role outside the corps.
        if (body->m_Result() == 0)
            LeaveCorps();
        GfxSystem::PublishGfxEvent(GfxTopics::GeQuitCorpsResult, body->m_Result());
    });
}

// Passes on the code and the claimer's guid, so a window showing several claimers can tell which
// one the answer concerns. No role data changes here.
void LobbyCorpsMessages::HandleAgreeCorpsClaimerResult(const JsonMessage& msg)
{
    Guarded([&] {
        if (const auto* body = BodyOf<Msg::Msg_LC_CorpsAgreeClaimerResult>(msg))
            GfxSystem::PublishGfxEvent(GfxTopics::GeAgreeCorpsClaimerResult, body->m_Result(), body->m_UserGuid());
    });
}

void LobbyCorpsMessages::HandleRefuseCorpsClaimerResult(const JsonMessage& msg)
{
    Guarded([&] {
        if (const auto* body = BodyOf<Msg::Msg_LC_CorpsRefuseClaimerResult>(msg))
            GfxSystem::PublishGfxEvent(GfxTopics::GeRefuseCorpsClaimerResult, body->m_Result(), body->m_UserGuid());
    });
}

// Answers for the whole list at once, so unlike the single refusal there is no claimer guid to
// publish.
void LobbyCorpsMessages::HandleRefuseCorpsAllClaimerResult(const JsonMessage& msg)
{
    Guarded([&] {
        if (const auto* body = BodyOf<Msg::Msg_LC_CorpsRefuseAllClaimerResult>(msg))
            GfxSystem::PublishGfxEvent(GfxTopics::GeRefuseCorpsAllClaimerResult, body->m_Result());
    });
}

// The guid in the event is that of the member the request was about. The player's own membership
// is not touched, whatever the code is.
void LobbyCorpsMessages::HandleKickoutCorpsMemberResult(const JsonMessage& msg)
{
    Guarded([&] {
        if (const auto* body = BodyOf<Msg::Msg_LC_CorpsKickoutResult>(msg))
            GfxSystem::PublishGfxEvent(GfxTopics::GeKickoutCorpsMemberResult, body->m_Result(), body->m_UserGuid());
    });
}

void LobbyCorpsMessages::HandleAppointCorpsMemberResult(const JsonMessage& msg)
{
    Guarded([&] {
        if (const auto* body = BodyOf<Msg::Msg_LC_CorpsAppointResult>(msg))
            GfxSystem::PublishGfxEvent(GfxTopics::GeAppointCorpsMemeberResult, body->m_Result(), body->m_UserGuid(),
                                       body->m_Title());
    });
}

// Both names are optional in the message; an absent one is published as an empty string, so
// listeners always receive four values.
void LobbyCorpsMessages::HandleCorpsInvitation(const JsonMessage& msg)
{
    if (const auto* body = BodyOf<Msg::Msg_LC_CorpsInvitation>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsBeingInvited, body->m_CorpsGuid(), body->m_InviterGuid(),
                                   body->m_InviterName().value_or(""), body->m_CorpsName().value_or(""));
}

// Publishes the setting from the result beside the code. Nothing is stored on the role, so the
// event is the only trace of the answer.
void LobbyCorpsMessages::SetCorpsAutoAcceptClaimerResult(const JsonMessage& msg)
{
    if (const auto* body = BodyOf<Msg::Msg_LC_SetCorpsAutoAcceptResult>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsAutoAcceptClaimerResult, body->m_Result(), body->m_Auto());
}

// The push that makes the player a corps member. It updates the role's record first, then the
// character's marks, then the graphics side, and announces the join last.
void LobbyCorpsMessages::HandleUserJoinCorps(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UserJoinCorps>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    // Done before the character is looked up, so the role knows its corps even when the steps
    // below are skipped for want of a character.
    role->Social().CorpsJoined(body->m_CorpsGuid());
    MechaInfo* mecha = role->GetPlayerSelfInfo();
    if (!mecha)
        return;
    // Copied into a local string because it is used twice, for the character's mark and for the
    // event; an absent name becomes an empty one.
    const std::string name = body->m_CorpsName().value_or("");
    mecha->SetCorpsName(name);
    mecha->SetCorpsIconIndex(body->m_CorpsIconIndex());
    mecha->SetCorpsLevel(body->m_CorpsLevel());
    // Follows all three setters for the same reason as in ClearCorpsMarks: an earlier sync would
    // run with some marks still old.
    WorldSystem::Instance().Characters().SyncGfxMechaInfo(mecha->GetId());
    GfxSystem::PublishGfxEvent(GfxTopics::GePlayerJoinCoprsResult, name);
}

// Clears the membership only when the push names the corps the role is in now. If the role is in
// corps 7 and the push names corps 5, nothing changes and no event goes out.
void LobbyCorpsMessages::HandleUserLeaveCorps(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UserLeaveCorps>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // A notice about another corps than the player's is stale.
    if (!role || role->Social().m_Corps.Guid != body->m_CorpsGuid())
        return;
    // Fetched once and kept, since it decides two things: whether there are marks to clear, and
    // whether the event goes out at the end.
    MechaInfo* mecha = role->GetPlayerSelfInfo();
    if (mecha)
        ClearCorpsMarks(*mecha);
    // Runs with or without a character, and before the event, so that a listener already finds the
    // role outside the corps.
    role->Social().CorpsLeft();
    if (mecha)
        GfxSystem::PublishGfxEvent(GfxTopics::GePlayerLeaveCoprsResult);
}
