// The lobby test peer against the link's request table: every row, sent
// with the body its family sends (the request's own class with its fields
// left at their defaults, no body for a request without one, and the bodies
// a window fills where the peer answers them along another path), gets the
// answer the table pairs with it.  A row the peer left unanswered would keep
// a window waiting until the link's time-out reports it failed.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyRequestKinds.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "LobbyLoginPeerFixture.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

namespace {

using namespace LobbyTests;
namespace Msg = MerrowgateMessage;

std::string Name(JsonMessageID id) { return std::string(JsonMessageIDName(id)); }

// The full name of a request's body class: most are named after the
// request (Msg_CL_<name>, or the request's own name when it is a class
// name), a few otherwise.
std::string BodyClassName(JsonMessageID id)
{
    static const std::map<JsonMessageID, std::string> c_Named = {
        {JsonMessageID::DelFriend, "Msg_CL_DeleteFriend"},
        {JsonMessageID::ChangeInformation, "MSG_CL_ChangeInformation"},
        {JsonMessageID::WatchAdvertisement, "MSG_CL_WatchAdvertisement"},
        {JsonMessageID::EquipTalent, "Msg_CL_EquipTalentCard"},
        {JsonMessageID::UnequipTalent, "Msg_CLC_UnequipTalentCard"},
        {JsonMessageID::RecieveMission, "Msg_CL_ReceiveMssion"},
    };
    if (auto named = c_Named.find(id); named != c_Named.end())
        return "MerrowgateMessage." + named->second;
    const std::string name = Name(id);
    return "MerrowgateMessage." + (name.starts_with("MSG_CL_") ? name : "Msg_CL_" + name);
}

// An empty body of the class, made by the client's codec; null for a
// request without a body class.
std::unique_ptr<IExtensible> EmptyBody(JsonMessageID id)
{
    const std::string wanted = BodyClassName(id);
    ProtobufSerializer codec;
    for (int key = 0; key < ProtobufSerializer::KnownTypeCount; ++key) {
        if (ProtobufSerializer::FullName(key) != wanted)
            continue;
        ProtoReader reader(std::span<const std::uint8_t>{});
        return codec.Deserialize(key, reader);
    }
    return nullptr;
}

template <class T, class Fill>
std::unique_ptr<IExtensible> Body(Fill fill)
{
    auto body = std::make_unique<T>();
    fill(*body);
    return body;
}

struct Sent {
    JsonMessageID m_Request;
    std::string m_What;
    std::unique_ptr<IExtensible> m_Body;
};

// Every row with a time-out, with an empty body; and the bodies of windows
// that the peer answers along another path: the hall's match (its scene),
// the robot, weapon and money shops' purchases.  A match waits as long as
// the session lasts (the lobby answers once it has found the other
// players), so only the hall's, which the peer matches at once, is here.
std::vector<Sent> Requests()
{
    std::vector<Sent> sent;
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table)
        if (kind.m_Wait == LobbyRequestWait::Timed)
            sent.push_back({kind.m_Request, "empty", EmptyBody(kind.m_Request)});
    sent.push_back({JsonMessageID::RequestMatch, "the hall's match",
                    Body<Msg::Msg_CL_RequestMatch>([](auto& b) { b.set_m_SceneType(3001); })});
    for (auto [type, id, what] :
         {std::tuple{1, 1, "a robot"}, {2, 1, "a weapon"}, {4, 1, "a silver pack"}, {4, 7, "a gold pack"}})
        sent.push_back({JsonMessageID::BuyItem, what, Body<Msg::Msg_CL_BuyItem>([&](auto& b) {
                            b.set_m_Type(type);
                            b.set_m_id(id);
                        })});
    return sent;
}

class LobbyPeerAnswers : public LobbyLoginPeer {
protected:
    void SetUp() override
    {
        LobbyLoginPeer::SetUp();
        Watch(GfxTopics::GeLobbyRequestFailed);
    }
};

TEST_F(LobbyPeerAnswers, EveryRowOfTheRequestTableIsAnsweredWithItsAnswer)
{
    Peer({"--role", "other:2:Wrenfield"}).AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_InFlight == 0; }));
    LobbyLink& link = Lobby().Link();
    link.SetRequestTimeout(5000);
    const LobbyLink::RequestCounts before = link.Requests();
    Seen();

    std::vector<Sent> requests = Requests();
    ASSERT_GE(requests.size(), std::size(LobbyRequestKinds::c_Table) - 1);
    for (Sent& request : requests) {
        JsonMessage msg(request.m_Request);
        JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Lobby().Guid());
        msg.m_ProtoData = std::move(request.m_Body);
        EXPECT_TRUE(link.SendFeatureMessage(msg)) << Name(request.m_Request);
    }
    // Every answer in: nothing waits.  (A request left unanswered keeps this
    // from holding; the time-out below then names it.)
    EXPECT_TRUE(PumpUntil([&] { return link.Requests().m_InFlight == 0; }));
    AdvanceMs(5000);
    Step();
    for (const std::string& event : Seen()) {
        const std::size_t open = event.find('(');
        const int id = open == std::string::npos ? -1 : std::stoi(event.substr(open + 1));
        ADD_FAILURE() << "unanswered: " << Name(static_cast<JsonMessageID>(id)) << " " << id << " (" << event << ")";
    }
    const LobbyLink::RequestCounts after = link.Requests();
    EXPECT_EQ(after.m_Failed, before.m_Failed);
    EXPECT_EQ(after.m_InFlight, 0);
    EXPECT_GE(after.m_Answered - before.m_Answered, static_cast<std::int64_t>(requests.size()));
    EXPECT_TRUE(Lobby().IsConnected());
}

// The friend window's recommended players, through the friends family: the
// other roles the peer knows, not the player, and not a friend (a friend
// added leaves the list, a friend deleted comes back to it).
TEST_F(LobbyPeerAnswers, TheRecommendedPlayersAreTheOtherRolesThePlayerHasNotBefriended)
{
    const std::uint64_t wrenfield = Peer().AddRole("other", 2, "Wrenfield");
    Peer().AddRole("third", 3, "Corvin");
    Peer().AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr);
    std::vector<std::vector<std::string>> lists;
    std::vector<std::string> friendEvents;
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    m_Receipts.Add(channel,
                   channel.Subscribe(GfxTopics::GeSyncRecommendFriendList,
                                     MyAction<std::vector<FriendInfo>>([&](std::vector<FriendInfo> list) {
                                         std::vector<std::string> names;
                                         for (const FriendInfo& player : list)
                                             names.push_back(player.Nickname + "/" + std::to_string(player.HeroId));
                                         lists.push_back(std::move(names));
                                     })));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeAddFriend,
                                              MyAction<std::uint64_t, std::string, AddFriendResult>(
                                                  [&](std::uint64_t, std::string nick, AddFriendResult code) {
                                                      friendEvents.push_back("add " + nick + " " +
                                                                             std::to_string(static_cast<int>(code)));
                                                  })));
    m_Receipts.Add(channel,
                   channel.Subscribe(GfxTopics::GeDelFriend,
                                     MyAction<std::uint64_t, std::int32_t>([&](std::uint64_t guid, std::int32_t code) {
                                         friendEvents.push_back(
                                             (guid == wrenfield ? "delete Wrenfield " : "delete another ") +
                                             std::to_string(code));
                                     })));
    auto recommended = [&] {
        const std::size_t before = lists.size();
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRecommendFriends);
        EXPECT_TRUE(PumpUntil([&] {
            Published();
            return lists.size() > before;
        }));
        return lists.size() > before ? lists.back() : std::vector<std::string>{"no answer"};
    };
    auto await = [&](std::size_t events) {
        EXPECT_TRUE(PumpUntil([&] {
            Published();
            return friendEvents.size() >= events;
        }));
    };
    using List = std::vector<std::string>;
    EXPECT_EQ(recommended(), (List{"Wrenfield/2", "Corvin/3"}));
    LogicSystem::PublishLogicEvent(LogicTopics::GeAddFriend, std::string("Wrenfield"));
    await(1);
    EXPECT_EQ(recommended(), (List{"Corvin/3"}));
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteFriend, wrenfield);
    await(2);
    EXPECT_EQ(recommended(), (List{"Wrenfield/2", "Corvin/3"}));
    // Deleting him again finds no friend of that guid.
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteFriend, wrenfield);
    await(3);
    EXPECT_EQ(friendEvents, (List{"add Wrenfield 0", "delete Wrenfield 0", "delete Wrenfield 1"}));
}

}  // namespace
