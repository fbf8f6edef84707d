/*
 * Gives tests of the lobby's result handlers a common fixture that feeds in a frame and reads back
 * what the windows would be told. Deliver wraps a body in a frame for the JsonMessageDispatcher;
 * the effects show on the role held by LobbyClient, on the graphics channel or as work queued on
 * m_Logic. A test therefore watches its topics and makes a role first, delivers, calls RunLogic
 * for queued work and then Published for the recorded texts. The world, the client and the
 * graphics system are process-wide singletons, which is why both SetUp and TearDown reset them.
 */
#pragma once
// The lobby client's result handlers on the test's own logic queue: a fresh
// world and player data, frames handed to the dispatcher as the socket hands
// them over, and the graphics-channel publications recorded as
// "name/group(args)" with the argument types the windows subscribe with (a
// wrong boxed type records nothing).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace LobbyResultTests {

using Bytes = std::vector<std::uint8_t>;

inline std::string Shown(std::int32_t v) { return std::to_string(v); }
// The suffix keeps the type visible in the recorded text: 5 as std::int32_t reads "5", as
// std::uint64_t "5u".
inline std::string Shown(std::uint64_t v) { return std::to_string(v) + "u"; }
inline std::string Shown(bool v) { return v ? "true" : "false"; }
inline std::string Shown(const std::string& v) { return "'" + v + "'"; }
inline std::string Shown(GeneralOperationResult v) { return "r" + std::to_string(static_cast<int>(v)); }
inline std::string Shown(MissionOperationType v) { return std::to_string(static_cast<int>(v)); }
inline std::string Shown(const std::vector<std::int32_t>& v)
{
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + std::to_string(v[i]);
    return text + "]";
}

inline Bytes BodyBytes(const JsonMessage& msg)
{
    // A message without a body and one whose body encodes to nothing both give empty bytes; a test
    // that must tell them apart has to look at m_ProtoData.
    return msg.m_ProtoData ? ProtoNetEncoding::Encode(*msg.m_ProtoData) : Bytes{};
}

inline LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

class ResultFixture : public ::testing::Test {
protected:
    static constexpr std::uint64_t c_Self = 77;

    void SetUp() override
    {
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        GfxSystem::SetLogicInvoker(&m_Logic);
        Lobby().Init(m_Logic);
    }
    void TearDown() override
    {
        Lobby().Reset();
        // Work still queued runs here, before the client and the world that it may use are reset.
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        // The invoker is a pointer to this fixture's own m_Logic, so it is cleared before the
        // member is destroyed.
        GfxSystem::SetLogicInvoker(nullptr);
        Environment::Instance().UnwireAll();
    }
    void RunLogic() { m_Logic.HandleActions(100000); }

    template <class... A>
    void Watch(const GfxTopic<A...>& watched)
    {
        const std::string name = watched.NameText();
        const std::string group = watched.GroupText();
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(channel, channel.Subscribe(watched, MyAction<A...>([this, name, group](A... args) {
                                                      // Each argument goes through the Shown overload of
                                                      // its type, and sep is empty only before the first,
                                                      // so (1, true) is recorded as "(1,true)" and a topic
                                                      // without arguments as "()".
                                                      std::string text = name + "/" + group + "(";
                                                      std::string sep;
                                                      ((text += sep + Shown(args), sep = ","), ...);
                                                      m_Published.push_back(text + ")");
                                                  })));
    }
    // The publications queued for the main thread since the last call, in order.
    std::vector<std::string> Published()
    {
        GfxSystem::Tick();
        return std::exchange(m_Published, {});
    }

    RoleInfo& MakeRole()
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Self;
        // The client takes ownership; the returned reference is to the role it keeps.
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Needs MakeRole first: without a current role there is nothing to dereference.
    RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }

    // A frame of that id with an empty JSON part and the body, as it arrives.
    template <class T>
    void Deliver(JsonMessageID id, const T& body)
    {
        DeliverFrame(std::to_string(static_cast<int>(id)) + "|{}|" + Base64::Encode(ProtoNetEncoding::Encode(body)));
    }
    void DeliverFrame(const std::string& frame) { JsonMessageDispatcher::Instance().HandleNodeMessage(frame); }

    FreshDataTables m_Tables;
    LogCapture m_Log;
    ClientAsyncActionProcessor m_Logic;
    ScopedReceipts m_Receipts;
    std::vector<std::string> m_Published;
};

}  // namespace LobbyResultTests
