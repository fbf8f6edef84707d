/*
 * Drives the lobby's message handling from both ends: Deliver feeds an encoded result frame to the
 * dispatcher, a tap on the link collects outgoing requests for Sent, and Watch turns
 * graphics-channel events into strings for Published. The Show overloads give those strings their
 * form. Work that lands on the logic queue waits for RunLogic, so a test typically delivers, runs
 * the logic queue and then reads what was published. SetUp and TearDown reset process-wide
 * singletons, so a test starts without a role until it calls MakeRole.
 */
#pragma once
// The friends and teams families on a test's own logic queue: the requests
// they hand to the socket are captured, the world's player character is made
// on demand, and every graphics-channel event is recorded as
// "name/group(args)" with the argument types the windows subscribe with, so
// an argument of another type records nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace FriendGroupTests {

using Bytes = std::vector<std::uint8_t>;
using FriendMap = InsertionOrderedMap<std::uint64_t, FriendInfo>;

inline std::string Show(std::int32_t v) { return std::to_string(v); }
// The suffix tells the unsigned 64-bit type from the 32-bit one: 7 shows as "7u" here and as "7"
// above.
inline std::string Show(std::uint64_t v) { return std::to_string(v) + "u"; }
inline std::string Show(bool v) { return v ? "true" : "false"; }
// The quotes make an empty string visible as '' in the argument list.
inline std::string Show(const std::string& v) { return "'" + v + "'"; }
inline std::string Show(AddFriendResult v) { return "add" + std::to_string(static_cast<int>(v)); }
inline std::string Show(PresentOrReceiveVigorType v) { return "vigor" + std::to_string(static_cast<int>(v)); }
inline std::string Show(TeamOperateResult v) { return "or" + std::to_string(static_cast<int>(v)); }
// guid:nick:hero:level:score, then the flags that are set (on, pv, tp) and the type.
inline std::string Show(const FriendInfo& f)
{
    std::string text = std::to_string(f.Guid) + ":" + f.Nickname + ":" + std::to_string(f.HeroId) + ":" +
                       std::to_string(f.Level) + ":" + std::to_string(f.FightingScore);
    // Unset flags leave no gap: a friend who is online with only TodayPresentState set ends in
    // ":on:tp:t" and the type number.
    if (f.IsOnline)
        text += ":on";
    if (f.PresentVigor)
        text += ":pv";
    if (f.TodayPresentState)
        text += ":tp";
    return text + ":t" + std::to_string(static_cast<int>(f.FriendType));
}
// Declared ahead of ShowList because ordinary lookup in a template sees just the overloads
// declared before it; lookup by argument searches the namespaces of the element's own type.
inline std::string Show(const GroupMemberInfo& m);
template <class List>
std::string ShowList(const List& list)
{
    std::string text = "[";
    // A size above 1 means an item already follows the bracket, so the first gets no comma and an
    // empty list shows as "[]".
    for (const auto& item : list)
        text += (text.size() > 1 ? "," : "") + Show(item);
    return text + "]";
}
inline std::string Show(const std::vector<FriendInfo>& v) { return ShowList(v); }
inline std::string Show(const FriendMap& map)
{
    // The map's keys are dropped and its values shown in iteration order, so a key that differs
    // from its entry's Guid would go unnoticed.
    std::vector<FriendInfo> values;
    for (const auto& [guid, info] : map)
        values.push_back(info);
    return ShowList(values);
}
// guid:nick:hero:level:score:status:prepare
inline std::string Show(const GroupMemberInfo& m)
{
    return std::to_string(m.Guid) + ":" + m.Nick + ":" + std::to_string(m.HeroId) + ":" + std::to_string(m.Level) +
           ":" + std::to_string(m.FightingScore) + ":s" + std::to_string(static_cast<int>(m.Status)) + ":p" +
           std::to_string(static_cast<int>(m.PrepareStatus));
}
// count/max captain(guid,hero,level,name) name type auto members confirms
inline std::string Show(const GroupInfo& g)
{
    return std::to_string(g.Count) + "/" + std::to_string(g.MaxCount) + " captain(" + std::to_string(g.CreatorGuid) +
           "," + std::to_string(g.CreatorHeroid) + "," + std::to_string(g.CreatorLevel) + ",'" + g.CreatorName +
           "') '" + g.GroupName + "' type" + std::to_string(static_cast<int>(g.GroupType)) +
           (g.AutoMatch ? " auto" : "") + " members" + ShowList(g.Members) + " confirms" + ShowList(g.Confirms);
}

inline Bytes BodyBytes(const JsonMessage& msg)
{
    // A missing body and a body that encodes to no bytes both come out empty, so a test cannot
    // tell them apart by m_Body.
    return msg.m_ProtoData ? ProtoNetEncoding::Encode(*msg.m_ProtoData) : Bytes{};
}

// The frame of a result as the socket hands it over.
template <class T>
std::string ResultFrame(JsonMessageID id, const T& body)
{
    // The JSON part is fixed to an empty object; a body that encodes to no bytes leaves the frame
    // ending in its second bar.
    return std::to_string(static_cast<int>(id)) + "|{}|" + Base64::Encode(ProtoNetEncoding::Encode(body));
}

class FriendGroupFixture : public ::testing::Test {
protected:
    // MakeRole gives the role this guid, so results addressed to the player have to carry 77.
    static constexpr std::uint64_t c_Self = 77;

    // The logic queue becomes the invoker before the lobby is initialised with that same queue,
    // and the tap goes in last, once the link is set up.
    void SetUp() override
    {
        GfxSystem::Instance().ResetForTests();
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Environment::Instance().LobbyClient.Wire(&Lobby());
        Lobby().Init(m_Logic);
        Lobby().Link().SetFeatureRequestTap(MyAction<const JsonMessage&>([this](const JsonMessage& msg) {
            // Id, JSON and encoded body are stored as values, since the message is only lent to
            // the tap for the call.
            m_Sent.push_back({msg.m_ID, msg.m_JsonData, BodyBytes(msg)});
        }));
    }
    void TearDown() override
    {
        // The tap goes first because it captures this fixture. The logic queue is drained after
        // the lobby's reset and before the world and graphics singletons are reset, and the
        // invoker is cleared because m_Logic dies with the fixture.
        Lobby().Link().SetFeatureRequestTap({});
        Lobby().Reset();
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::SetLogicInvoker(nullptr);
        Environment::Instance().UnwireAll();
    }

    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

    struct SentFrame {
        std::int32_t m_Id = -1;
        nlohmann::json m_Json;
        Bytes m_Body;
    };

    // Runs what the logic-channel publications queued.
    void RunLogic() { m_Logic.HandleActions(100000); }
    // Taking the requests also empties the record, so a second call returns just what was sent in
    // between.
    std::vector<SentFrame> Sent() { return std::exchange(m_Sent, {}); }

    // Ownership of the role passes to LobbyClient; the returned reference refers to the stored
    // role.
    RoleInfo& MakeRole()
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Self;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Needs a current role, as it dereferences the pointer unchecked: call MakeRole first.
    RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }
    // A failed ASSERT returns from this helper alone; the calling test is marked failed but runs
    // on.
    void MakePlayerSelf() { ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr); }

    template <class T>
    void Deliver(JsonMessageID id, const T& body)
    {
        // Going through the text frame exercises the base64 and body decoding as well as the
        // handler.
        JsonMessageDispatcher::Instance().HandleNodeMessage(ResultFrame(id, body));
    }

    template <class... A>
    void Watch(const GfxTopic<A...>& watched)
    {
        // Both texts are copied into the handler, which can run long after this call has returned.
        const std::string name = watched.NameText();
        const std::string group = watched.GroupText();
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(channel, channel.Subscribe(watched, MyAction<A...>([this, name, group](A... args) {
                                                      // Arguments are joined from left to right: 7 and
                                                      // true give "7, true", and an event without
                                                      // arguments gives "name/group()".
                                                      std::string text;
                                                      ((text += (text.empty() ? "" : ", ") + Show(args)), ...);
                                                      m_Published.push_back(name + "/" + group + "(" + text + ")");
                                                  })));
    }
    // The events published since the last call, in order.
    std::vector<std::string> Published()
    {
        // Ticked before the record is taken, so that events still waiting on the graphics side
        // reach the Watch handlers first.
        GfxSystem::Tick();
        return std::exchange(m_Published, {});
    }

    // Declared first and therefore destroyed last, after the members below it.
    ClientAsyncActionProcessor m_Logic;
    ScopedReceipts m_Receipts;
    std::vector<std::string> m_Published;
    std::vector<SentFrame> m_Sent;
};

}  // namespace FriendGroupTests
