#pragma once
// What the corps family's tests share: the frame's body bytes, a readable
// form of every value the corps topics carry, and a fixture with the lobby
// client on fresh tables that records each corps topic the windows would get
// (with the argument types they subscribe with, so a wrong boxed type records
// nothing).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Client/Views/ViewTestSupport.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace CorpsTests {

namespace Msg = MerrowgateMessage;
using Bytes = std::vector<std::uint8_t>;

inline LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

inline Bytes BodyBytes(const JsonMessage& msg)
{
    return msg.m_ProtoData ? ProtoNetEncoding::Encode(*msg.m_ProtoData) : Bytes{};
}

inline std::string Show(std::int32_t v) { return std::to_string(v); }
inline std::string Show(std::uint64_t v) { return std::to_string(v) + "u"; }
inline std::string Show(bool v) { return v ? "true" : "false"; }
inline std::string Show(const std::string& v) { return "'" + v + "'"; }
inline std::string Show(const CorpsInfo& c)
{
    std::string text = "corps(" + Show(c.Guid) + "," + Show(c.Name) + ",members=[";
    std::string sep;
    for (const auto& [guid, member] : c.Members) {
        text += sep + Show(guid);
        sep = ",";
    }
    text += "],claimers=[";
    sep.clear();
    for (const CorpsClaimerInfo& claimer : c.Confirms) {
        text += sep + Show(claimer.Guid);
        sep = ",";
    }
    return text + "])";
}
inline std::string Show(const CorpsOpResult& v)
{
    return "op(" + Show(v.m_Result) + "," + Show(v.m_Type) + "," + Show(v.m_Nickname) + "," + Show(v.m_Targetid) + ")";
}
inline std::string Show(const CorpsBrief& v)
{
    return "brief(" + Show(v.m_Guid) + "," + Show(v.m_Name) + "," + Show(v.m_Level) + "," + Show(v.m_ChiefName) + "," +
           Show(v.m_Rank) + "," + Show(v.m_FightScore) + "," + Show(v.m_Status) + "," + Show(v.m_ChiefOnline) + "," +
           Show(v.m_Notice) + "," + Show(v.m_MemberNum) + "," + Show(v.m_IconIndex) + "," + Show(v.m_IsApplied) + ")";
}
inline std::string Show(const AltarInfo& v) { return "altar(" + Show(v.m_IsOpened) + "," + Show(v.m_Level) + ")"; }
inline std::string Show(const CorpsDamageRank& v)
{
    return "damage(" + Show(v.rank) + "," + Show(v.name) + "," + Show(v.damage) + ")";
}
inline std::string Show(const CorpsBattleRankInfo& v)
{
    return "rank(" + Show(v.Rank) + "," + Show(v.CorpsName) + "," + Show(v.CorpsFightScore) + "," +
           Show(v.CorpsSeasonScore) + "," + Show(v.CorpsIconIndex) + ")";
}
inline std::string Show(const CorpsBattleRoomInfo& v)
{
    return "room(" + Show(v.CurrentMembers) + "," + Show(v.MaxMembers) + "," + Show(v.State) + ")";
}
template <class T>
std::string Show(const std::vector<T>& list)
{
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i ? "," : "") + Show(static_cast<const T&>(list[i]));
    return text + "]";
}
inline std::string Show(const std::vector<bool>& list)
{
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i ? "," : "") + Show(static_cast<bool>(list[i]));
    return text + "]";
}
inline std::string Show(const CorpsMagicLearnResult& v)
{
    return "learn(" + Show(v.result) + "," + Show(v.itemid) + "," + Show(v.itemnum) + ")";
}

constexpr std::uint64_t c_Self = 77;

// The lobby client on fresh tables, a world without a scene, and the
// recorded topics; "corps" topics are recorded with their group in front.
class CorpsFixture : public ViewTests::ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The world reaches the views, as the composition root wires it.
        Environment::Instance().WorldViews.Wire(&WorldViews::Instance());
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        GfxSystem::SetLogicInvoker(&m_Logic);
        Lobby().Init(m_Logic);
    }
    void TearDown() override
    {
        Lobby().Reset();
        m_Logic.HandleActions(100000);
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::SetLogicInvoker(nullptr);
        Environment::Instance().WorldViews.Unwire();
        ViewFixture::TearDown();
    }

    template <class... A>
    void Watch(const GfxTopic<A...>& topic)
    {
        WatchName<A...>(topic.NameText(), topic.GroupText());
    }
    // By name, for a name the catalogue does not have in that group (to show
    // that nothing is published there).
    template <class... A>
    void WatchName(const std::string& topic, const std::string& group)
    {
        const std::string prefix = group == "ui" ? "" : group + ":";
        GfxSystem::Instance().EventChannelForGfx().Subscribe(topic, group,
                                                             MyAction<A...>([this, topic, prefix](A... args) {
                                                                 std::string text = prefix + topic + "(";
                                                                 std::string sep;
                                                                 ((text += sep + Show(args), sep = ","), ...);
                                                                 m_Published.push_back(text + ")");
                                                             }));
    }
    // The topics the results queued for the main thread, in order.
    std::vector<std::string> Published()
    {
        GfxSystem::Tick();
        return std::exchange(m_Published, {});
    }

    RoleInfo& MakeRole()
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Self;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }
    MechaInfo& MakePlayerSelf()
    {
        MechaInfo* self = WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0);
        EXPECT_NE(self, nullptr);
        return *self;
    }

public:
    // Hands the frame of a result to the dispatcher, as the socket's frames arrive.
    template <class T>
    void Deliver(JsonMessageID id, const T& body)
    {
        std::string frame =
            std::to_string(static_cast<int>(id)) + "|{}|" + Base64::Encode(ProtoNetEncoding::Encode(body));
        JsonMessageDispatcher::Instance().HandleNodeMessage(frame);
    }
    // A frame of that id without a body.
    void DeliverEmpty(JsonMessageID id)
    {
        JsonMessageDispatcher::Instance().HandleNodeMessage(std::to_string(static_cast<int>(id)) + "|{}");
    }

protected:
    static void LoadTable(auto& provider, const std::string& text)
    {
        std::istringstream stream(text);
        provider.Load(&stream);
    }

    LogCapture m_Log;
    ClientAsyncActionProcessor m_Logic;
    std::vector<std::string> m_Published;
};

}  // namespace CorpsTests
