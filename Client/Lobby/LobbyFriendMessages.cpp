// The lobby client's friends family: adding, confirming and deleting
// friends, the friend list and its online pushes, queries, searches and
// recommended players, and the vigor friends present to each other.
//
// Each request is a Build... function (the frame, no socket needed) and the
// logic-channel subscriber that checks the player character and sends it.
// The results keep the role's friend list; their events go to the windows in
// group "friend".  A result that arrives before the player's character exists
// still updates the role (the lobby sends the friend pushes from role entry
// on), but its event waits for no one and is not published.

#include "Client/Lobby/LobbyFriendMessages.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

using namespace LobbyMessages;

namespace {

namespace Msg = MerrowgateMessage;

using FriendMap = InsertionOrderedMap<std::uint64_t, FriendInfo>;

// Tells whether the world holds the player's own character at this moment. Nothing is cached, so
// subscribers and PublishFriendEvent follow the character as it comes and goes.
bool HasPlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf() != nullptr; }

// Text fields of the messages are optional. An absent one becomes an empty string here, so from
// this point on a missing nickname and an empty one look the same.
std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// The fields every friend record copies from the lobby's entry.
FriendInfo FriendOf(const Msg::FriendInfoForMsg& entry)
{
    // Copies the six fields that the add, list and query answers have in common. FriendType,
    // PresentVigor and TodayPresentState are left as a new FriendInfo has them; the handlers that
    // need them set them afterwards.
    FriendInfo info;
    info.Guid = entry.Guid();
    info.Nickname = TextOf(entry.Nickname());
    info.HeroId = entry.HeroId();
    info.Level = entry.Level();
    info.FightingScore = entry.FightingScore();
    info.IsOnline = entry.IsOnline();
    return info;
}

// A player of a search or recommendation answer.
template <class Entry>
FriendInfo PlayerOf(const Entry& entry)
{
    // A template because the recommended user and the search answer are different classes with the
    // same accessor names. The online flag is not filled here, so a window must not read it as the
    // player's real state.
    FriendInfo info;
    info.Guid = entry.m_Guid();
    info.Nickname = TextOf(entry.m_Nick());
    info.HeroId = entry.m_HeroId();
    info.Level = entry.m_Level();
    info.FightingScore = entry.m_FightScore();
    return info;
}

// The topic's types and the caller's values are deduced as separate packs, so a caller can hand in
// a moved vector and std::forward keeps it a move.
template <class... A, class... P>
void PublishFriendEvent(const GfxTopic<A...>& topic, P&&... values)
{
    // Asked at the moment of publishing, after the caller has changed the role: without a
    // character the values are dropped, not kept for later.
    if (HasPlayerSelf())
        GfxSystem::PublishGfxEvent(topic, std::forward<P>(values)...);
}

}  // namespace

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::BareRequest;
using LobbyMessages::FieldRequest;

// A row names the message id and the setters, and the Build function passes Guid() and then one
// value per setter in the same order. This row and the next share one id and one body class; they
// differ in whether the target's guid or nickname is filled.
constexpr FieldRequest<&Msg::Msg_CL_AddFriend::set_m_TargetGuid> AddFriendByGuid{JsonMessageID::AddFriend};
constexpr FieldRequest<&Msg::Msg_CL_AddFriend::set_m_TargetNick> AddFriend{JsonMessageID::AddFriend};
constexpr FieldRequest<&Msg::Msg_CL_ConfirmFriend::set_m_TargetGuid, &Msg::Msg_CL_ConfirmFriend::set_m_IsAgree>
    ConfirmFriend{JsonMessageID::ConfirmFriend};
constexpr FieldRequest<&Msg::Msg_CL_DeleteFriend::set_m_TargetGuid> DeleteFriend{JsonMessageID::DelFriend};
// Four of these setters in a row take a std::int32_t, so level, score, fortune and gender swapped
// here or in BuildQueryFriendInfo would still compile and would search by the wrong values.
constexpr FieldRequest<&Msg::Msg_CL_QueryFriendInfo::set_m_QueryType, &Msg::Msg_CL_QueryFriendInfo::set_m_TargetName,
                       &Msg::Msg_CL_QueryFriendInfo::set_m_TargetLevel, &Msg::Msg_CL_QueryFriendInfo::set_m_TargetScore,
                       &Msg::Msg_CL_QueryFriendInfo::set_m_TargetFortune,
                       &Msg::Msg_CL_QueryFriendInfo::set_m_TargetGender>
    QueryFriendInfo{JsonMessageID::QueryFriendInfo};
constexpr FieldRequest<&Msg::Msg_CL_PresentFriendVigor::set_m_FriendGuid, &Msg::Msg_CL_PresentFriendVigor::set_m_Type>
    PresentFriendVigor{JsonMessageID::PresentFriendVigor};
constexpr FieldRequest<&Msg::Msg_CL_ReceiveFriendVigor::set_m_FriendGuid, &Msg::Msg_CL_ReceiveFriendVigor::set_m_Type>
    ReceiveFriendVigor{JsonMessageID::ReceiveFriendVigor};
// A bare row has no setters: the frame says no more than which role is asking.
constexpr BareRequest RequestRecommendFriends{JsonMessageID::CommendFriends};
constexpr FieldRequest<&Msg::Msg_CL_SearchFriend::set_m_NickName> SearchFriends{JsonMessageID::SearchFriend};
}  // namespace Requests
}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyFriendMessages::BuildAddFriendByGuid(std::uint64_t targetGuid) const
{
    return Requests::AddFriendByGuid(Guid(), targetGuid);
}

JsonMessage LobbyFriendMessages::BuildAddFriend(const std::string& targetName) const
{
    return Requests::AddFriend(Guid(), targetName);
}

JsonMessage LobbyFriendMessages::BuildConfirmFriend(std::uint64_t targetGuid, bool isAgreed) const
{
    // The first guid is the sender's own role and the second the player being answered. Both are
    // 64-bit numbers, so the compiler would not notice them changing places.
    return Requests::ConfirmFriend(Guid(), targetGuid, isAgreed);
}

JsonMessage LobbyFriendMessages::BuildDeleteFriend(std::uint64_t targetGuid) const
{
    return Requests::DeleteFriend(Guid(), targetGuid);
}

// The friend list has no parameters, so the frame comes straight from MakeRequest without a row.
JsonMessage LobbyFriendMessages::BuildRequestFriends() const { return MakeRequest(JsonMessageID::FriendList, Guid()); }

JsonMessage LobbyFriendMessages::BuildQueryFriendInfo(QueryType type, const std::string& name, std::int32_t level,
                                                      std::int32_t score, std::int32_t fortune,
                                                      std::int32_t gender) const
{
    // The query type travels as its number, which makes the enum's values part of the protocol.
    // The name and the four numbers are all filled in, whatever type is asked for.
    return Requests::QueryFriendInfo(Guid(), static_cast<std::int32_t>(type), name, level, score, fortune, gender);
}

JsonMessage LobbyFriendMessages::BuildPresentFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type) const
{
    // The type goes out as a number and comes back in the result's m_Type, where
    // HandlePresentFriendVigor casts it to the enum again.
    return Requests::PresentFriendVigor(Guid(), guid, static_cast<std::int32_t>(type));
}

JsonMessage LobbyFriendMessages::BuildReceiveFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type) const
{
    return Requests::ReceiveFriendVigor(Guid(), guid, static_cast<std::int32_t>(type));
}

JsonMessage LobbyFriendMessages::BuildRequestRecommendFriends() const
{
    return Requests::RequestRecommendFriends(Guid());
}

JsonMessage LobbyFriendMessages::BuildSearchFriends(const std::string& nickname) const
{
    return Requests::SearchFriends(Guid(), nickname);
}

// ---- the subscribers -------------------------------------------------------

void LobbyFriendMessages::AddFriendByGuid(std::uint64_t targetGuid)
{
    // Without a character the request is dropped in silence, before any frame is built. The other
    // subscribers that open with this test do the same.
    if (HasPlayerSelf())
        SendFeatureMessage(BuildAddFriendByGuid(targetGuid));
}

void LobbyFriendMessages::AddFriend(const std::string& targetName)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildAddFriend(targetName));
}

void LobbyFriendMessages::ConfirmFriend(std::uint64_t targetGuid, bool isAgreed)
{
    // Leaving here also skips the local removal below, so a refusal given without a character
    // changes nothing at all.
    if (!HasPlayerSelf())
        return;
    // The frame goes first, and the local part below does not look at whether the link took it.
    SendFeatureMessage(BuildConfirmFriend(targetGuid, isAgreed));
    // An accepted request leaves the role's list as it is; new entries come from the handlers of
    // the lobby's answers.
    if (isAgreed)
        return;
    // A refused request leaves the list at once; the lobby sends no answer to it.
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole()) {
        role->Social().FriendRemoved(targetGuid);
        // Published directly and not through PublishFriendEvent, since the character was already
        // checked at the top.
        GfxSystem::PublishGfxEvent(GfxTopics::GeRejectFriendRequest, std::int32_t{0});
    }
}

void LobbyFriendMessages::DeleteFriend(std::uint64_t targetGuid)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildDeleteFriend(targetGuid));
}

void LobbyFriendMessages::RequestFriends()
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildRequestFriends());
}

void LobbyFriendMessages::QueryFriendInfo(QueryType type, const std::string& name, std::int32_t level,
                                          std::int32_t score, std::int32_t fortune, std::int32_t gender)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildQueryFriendInfo(type, name, level, score, fortune, gender));
}

void LobbyFriendMessages::RequestClientFriends()
{
    // This is answered from the role's own list without asking the lobby, so it needs a role but
    // no character. Without a role no event follows.
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    // The windows get their own copy: the logic thread goes on changing the role's list.
    GfxSystem::PublishGfxEvent(GfxTopics::GeClientFriends, FriendMap(role->Social().m_Friends));
}

void LobbyFriendMessages::PresentFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildPresentFriendVigor(guid, type));
}

void LobbyFriendMessages::ReceiveFriendVigor(std::uint64_t guid, PresentOrReceiveVigorType type)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildReceiveFriendVigor(guid, type));
}

void LobbyFriendMessages::RequestRecommendFriends()
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildRequestRecommendFriends());
}

void LobbyFriendMessages::SearchFriends(const std::string& nickname)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildSearchFriends(nickname));
}

// ---- the results -----------------------------------------------------------

void LobbyFriendMessages::HandleAddFriendResult(const JsonMessage& msg)
{
    // Without a body there is neither a code nor a name to report, so the handler ends without an
    // event.
    const auto* body = BodyOf<Msg::Msg_LC_AddFriendResult>(msg);
    if (!body)
        return;
    // The nickname is taken from the answer itself and not from m_FriendInfo, because that record
    // is optional and the event below is also published for refusals.
    const std::string nick = TextOf(body->m_TargetNick());
    const auto code = static_cast<AddFriendResult>(body->m_Result());
    RoleInfo* current = LobbyClient::Instance().CurrentRole();
    // Both a refusal and a missing role end here. The event carries guid 0 in place of a friend's
    // guid, and the nickname and code let the window say what happened to whom.
    if (code != AddFriendResult::ADD_SUCCESS || !current) {
        PublishFriendEvent(GfxTopics::GeAddFriend, std::uint64_t{0}, nick, code);
        return;
    }
    // The limit is tested before adding: with the list at c_Friend_Max entries the new one is not
    // taken, so this path cannot push the list beyond it. A success without a friend record has
    // nothing to add either.
    if (!body->m_FriendInfo() ||
        current->Social().m_Friends.Size() >= static_cast<std::size_t>(FriendInfo::c_Friend_Max))
        return;
    FriendInfo added = FriendOf(*body->m_FriendInfo());
    // FriendOf does not copy the type, so it is set before the record goes to the role.
    added.FriendType = static_cast<::FriendType>(body->m_FriendInfo()->FriendType());
    // Guid and nickname are copied out first, because the record is moved into the role's list and
    // can no longer be read when the event is published.
    const std::uint64_t guid = added.Guid;
    const std::string addedNick = added.Nickname;
    current->Social().FriendAdded(std::move(added));
    PublishFriendEvent(GfxTopics::GeAddFriend, guid, addedNick, AddFriendResult::ADD_SUCCESS);
}

void LobbyFriendMessages::HandleDelFriendResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_DelFriendResult>(msg);
    if (!body)
        return;
    const std::uint64_t guid = body->m_TargetGuid();
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // Result 0 is success, and the friend leaves the list on nothing else. The event below goes
    // out for any code, so the window also hears of a refusal.
    if (body->m_Result() == 0 && role)
        role->Social().FriendRemoved(guid);
    PublishFriendEvent(GfxTopics::GeDelFriend, guid, body->m_Result());
}

void LobbyFriendMessages::HandleSyncFriendList(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncFriendList>(msg);
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!body || !role)
        return;
    // An answer without entries does not clear the role's list; it goes straight on to the event.
    if (!body->m_FriendInfo().empty()) {
        // Sorting pointers avoids copying the entries. They point into the body, which belongs to
        // the message and stays in place for the whole call.
        std::vector<const Msg::FriendInfoForMsg*> sorted;
        for (const auto& entry : body->m_FriendInfo())
            sorted.push_back(&entry);
        // Brings online friends to the front and, being stable, keeps the lobby's order within
        // both groups. A offline, B online, C offline, D online becomes B, D, A, C.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto* a, const auto* b) { return a->IsOnline() && !b->IsOnline(); });
        // The first entry of a guid (in the sorted order) wins.
        FriendMap rebuilt;
        // The map keeps insertion order, so the sorted order is what a reader of the list sees. If
        // a guid is listed offline and then online, the sort has put the online entry first and
        // that one stays.
        for (const auto* entry : sorted) {
            FriendInfo info = FriendOf(*entry);
            info.FriendType = static_cast<::FriendType>(entry->FriendType());
            info.PresentVigor = entry->PresentVigor();
            info.TodayPresentState = entry->ToDayPresentState();
            // Taken before TryAdd because the record is moved into that call, and the warning
            // still needs both values.
            const std::uint64_t guid = info.Guid;
            const std::string nickname = info.Nickname;
            if (!rebuilt.TryAdd(guid, std::move(info)))
                LogSystem::Warn("HandleSyncFriendList: friend {0} ({1}) listed twice, the first kept", guid, nickname);
        }
        // The rebuilt map is handed over whole, not merged entry by entry, so the role never shows
        // a half-filled list.
        role->Social().FriendsSynced(std::move(rebuilt));
    }
    // The event carries no list. A window that wants the entries gets a copy through
    // RequestClientFriends.
    PublishFriendEvent(GfxTopics::GeSyncFriendList);
}

void LobbyFriendMessages::HandleQueryFriendInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_QueryFriendInfoResult>(msg);
    // This answer changes nothing of the role, so without a character to show it to there is no
    // point in building the list.
    if (!body || !HasPlayerSelf())
        return;
    std::vector<FriendInfo> found;
    for (const auto& entry : body->m_Friends())
        found.push_back(FriendOf(entry));
    // Published even when nobody was found; the empty list is the window's answer.
    PublishFriendEvent(GfxTopics::GeQueryFriendResult, std::move(found));
}

namespace {

// Sets the online flag of a listed friend; false when the guid is not listed.
bool SetOnline(std::uint64_t guid, bool online)
{
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // A missing role also gives false, so the two push handlers below stay silent in that case.
    return role && role->Social().FriendOnlineChanged(guid, online);
}

}  // namespace

void LobbyFriendMessages::HandleOnFriendOnline(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_FriendOnline>(msg);
    // The flag is set as part of the condition, so the event follows the change and goes out only
    // for a listed friend.
    if (body && SetOnline(body->m_Guid(), true))
        PublishFriendEvent(GfxTopics::GeFriendOnline, body->m_Guid());
}

void LobbyFriendMessages::HandleOnFriendOffline(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_FriendOffline>(msg);
    if (body && SetOnline(body->m_Guid(), false))
        PublishFriendEvent(GfxTopics::GeFriendOffline, body->m_Guid());
}

void LobbyFriendMessages::HandlePresentFriendVigor(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_PresentFriendVigorResult>(msg);
    if (!body)
        return;
    const auto type = static_cast<PresentOrReceiveVigorType>(body->m_Type());
    const std::uint64_t guid = body->m_FriendGuid();
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // On success the friend's entry is marked for this type of present. The event then reports
    // code, type and guid whatever the result was.
    if (body->m_Result() == 0 && role)
        role->Social().FriendVigorPresented(guid, type);
    PublishFriendEvent(GfxTopics::GePresentFriendVigorResult, body->m_Result(), type, guid);
}

void LobbyFriendMessages::HandleReceiveFriendVigor(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ReceiveFriendVigorResult>(msg);
    if (!body)
        return;
    const auto type = static_cast<PresentOrReceiveVigorType>(body->m_Type());
    const std::uint64_t guid = body->m_FriendGuid();
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // The amount is the one the lobby sends in m_AddVigor; the client works out none of its own.
    // It goes to the role itself, where presenting vigor touches just the friend entry.
    if (body->m_Result() == 0 && role)
        role->FriendVigorReceived(guid, type, body->m_AddVigor());
    PublishFriendEvent(GfxTopics::GeReceiveFriendVigorResult, body->m_Result(), type, guid);
}

void LobbyFriendMessages::HandleSyncRecommendFriendList(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_CommendFriendsResult>(msg);
    // Recommendations are shown and not stored, so without a character the answer is simply
    // dropped.
    if (!body || !HasPlayerSelf())
        return;
    std::vector<FriendInfo> players;
    for (const auto& user : body->m_CommendUsers())
        players.push_back(PlayerOf(user));
    PublishFriendEvent(GfxTopics::GeSyncRecommendFriendList, std::move(players));
}

void LobbyFriendMessages::HandleSearchFriendsResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SearchFriendReuslt>(msg);
    if (!body || !HasPlayerSelf())
        return;
    // This answer describes a single player in its own fields instead of a list, which is why the
    // body itself goes to PlayerOf.
    PublishFriendEvent(GfxTopics::GeSearchFriendResult, PlayerOf(*body));
}

// ---- installation ----------------------------------------------------------

void LobbyFriendMessages::Init()
{
    // The lambdas capture this, so the subscriptions must not outlive the family; m_Receipts holds
    // them and goes with it. Install clears the receipts before calling Init, which keeps a second
    // install from making every topic fire twice.
    Subscribe(m_Receipts, LogicTopics::GeAddFriendByGuid, [this](std::uint64_t guid) { AddFriendByGuid(guid); });
    Subscribe(m_Receipts, LogicTopics::GeAddFriend, [this](const std::string& name) { AddFriend(name); });
    Subscribe(m_Receipts, LogicTopics::GeConfirmFriend,
              [this](std::uint64_t guid, bool agreed) { ConfirmFriend(guid, agreed); });
    Subscribe(m_Receipts, LogicTopics::GeDeleteFriend, [this](std::uint64_t guid) { DeleteFriend(guid); });
    Subscribe(m_Receipts, LogicTopics::GeRequestFriends, [this] { RequestFriends(); });
    Subscribe(m_Receipts, LogicTopics::GeQueryFriendInfo,
              [this](QueryType type, const std::string& name, std::int32_t level, std::int32_t score,
                     std::int32_t fortune,
                     std::int32_t gender) { QueryFriendInfo(type, name, level, score, fortune, gender); });
    Subscribe(m_Receipts, LogicTopics::GeRequestClientFriends, [this] { RequestClientFriends(); });
    Subscribe(m_Receipts, LogicTopics::GePresentFriendVigor,
              [this](std::uint64_t guid, PresentOrReceiveVigorType type) { PresentFriendVigor(guid, type); });
    Subscribe(m_Receipts, LogicTopics::GeReceiveFriendVigor,
              [this](std::uint64_t guid, PresentOrReceiveVigorType type) { ReceiveFriendVigor(guid, type); });
    Subscribe(m_Receipts, LogicTopics::GeRequestRecommendFriends, [this] { RequestRecommendFriends(); });
    Subscribe(m_Receipts, LogicTopics::GeSearchFriends,
              [this](const std::string& nickname) { SearchFriends(nickname); });
    RegisterHandlers();
}

void LobbyFriendMessages::RegisterHandlers()
{
    using Self = LobbyFriendMessages;
    // The class in angle brackets is the body set for this id, and the handler asks BodyOf for the
    // same class. Change both together, or the handler finds no body and gives up.
    RegisterMsgHandler<Msg::Msg_LC_AddFriendResult>(JsonMessageID::AddFriendResult, &Self::HandleAddFriendResult,
                                                    "HandleAddFriendResult");
    RegisterMsgHandler<Msg::Msg_LC_DelFriendResult>(JsonMessageID::DelFriendResult, &Self::HandleDelFriendResult,
                                                    "HandleDelFriendResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncFriendList>(JsonMessageID::SyncFriendList, &Self::HandleSyncFriendList,
                                                   "HandleSyncFriendList");
    RegisterMsgHandler<Msg::Msg_LC_QueryFriendInfoResult>(
        JsonMessageID::QueryFriendInfoResult, &Self::HandleQueryFriendInfoResult, "HandleQueryFriendInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_FriendOnline>(JsonMessageID::FriendOnline, &Self::HandleOnFriendOnline,
                                                 "HandleOnFriendOnline");
    RegisterMsgHandler<Msg::Msg_LC_FriendOffline>(JsonMessageID::FriendOffline, &Self::HandleOnFriendOffline,
                                                  "HandleOnFriendOffline");
    RegisterMsgHandler<Msg::Msg_LC_PresentFriendVigorResult>(
        JsonMessageID::PresentFriendVigorResult, &Self::HandlePresentFriendVigor, "HandlePresentFriendVigor");
    RegisterMsgHandler<Msg::Msg_LC_ReceiveFriendVigorResult>(
        JsonMessageID::ReceiveFriendVigorResult, &Self::HandleReceiveFriendVigor, "HandleReceiveFriendVigor");
    RegisterMsgHandler<Msg::Msg_LC_CommendFriendsResult>(
        JsonMessageID::CommendFriendsResult, &Self::HandleSyncRecommendFriendList, "HandleSyncRecommendFriendList");
    RegisterMsgHandler<Msg::Msg_LC_SearchFriendReuslt>(JsonMessageID::SearchFriendResult,
                                                       &Self::HandleSearchFriendsResult, "HandleSearchFriendsResult");
}
