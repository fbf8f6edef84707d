/*
 * Gives the tests a fixture in which a frame goes in through Deliver and comes out as lines of
 * text that can be compared. The dispatcher's handlers publish on the graphics channel, whose
 * queue Published runs, or on the logic channel, whose work waits in m_Logic for RunLogic, Step or
 * LogicPublished. Watch and WatchLogic subscribe to a topic and write each publication as text
 * through the ArgText overloads. The client, the world and the channels are singletons, so SetUp
 * and TearDown reset them around each test. AdvanceMs only moves the clock; a deadline that has
 * passed is acted on in the next Step.
 */
#pragma once
// The lobby client on a test's own logic queue: the test thread plays the
// logic thread (it runs the queue and ticks), the clock is frozen and moved
// by hand, and the graphics-channel publications of the log-in topics are
// recorded with their group and arguments.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace LobbyTests {

inline std::string ArgText(const std::string& v) { return "\"" + v + "\""; }
// A plain char pointer would pick this overload, because pointer to bool ranks above a conversion
// to std::string. Texts therefore have to arrive as std::string.
inline std::string ArgText(bool v) { return v ? "true" : "false"; }
inline std::string ArgText(std::int32_t v) { return std::to_string(v); }
// The suffix keeps a 64-bit guid apart from an int in the expected texts: 71u against 7.
inline std::string ArgText(std::uint64_t v) { return std::to_string(v) + "u"; }
inline std::string ArgText(const std::vector<std::string>& v)
{
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + ArgText(v[i]);
    return text + "]";
}
inline std::string ArgText(const std::vector<std::int32_t>& v)
{
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + ArgText(v[i]);
    return text + "]";
}

// The fold runs from left to right and sets the separator once text is no longer empty, so "Ann"
// and 7 give "Ann", 7 and no arguments give an empty text. An ArgText overload for another
// standard type has to stand above this template, or the call here won't find it.
template <class... A>
std::string ArgsText(const A&... args)
{
    std::string text;
    ((text += (text.empty() ? "" : ", ") + ArgText(args)), ...);
    return text;
}

class LobbyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        GfxSystem::Instance().ResetForTests();
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LoadSceneTable();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        WatchLoginTopics();
    }
    void TearDown() override
    {
        Lobby().Reset();
        // The link belongs to a singleton, so a test that shortened one of these times would pass
        // it on to the next test. A new setter that tests use needs its default put back here too.
        Lobby().Link().SetHeartbeat(LobbyLink::c_HeartbeatInterval, LobbyLink::c_HeartbeatTimeout);
        Lobby().Link().SetReconnect(LobbyLink::c_ReconnectFirstDelay, LobbyLink::c_ReconnectMaxDelay,
                                    LobbyLink::c_MaxReconnectAttempts);
        Lobby().Link().SetRoleEnterRetryDelay(LobbyLink::c_RoleEnterRetryDelay);
        Lobby().Link().SetReconnectJitter(LobbyLink::c_ReconnectJitter, 1);
        Lobby().Link().SetStableSession(LobbyLink::c_StableSession);
        Lobby().Link().SetLoginStepTimeout(LobbyLink::c_LoginStepTimeout);
        Lobby().Link().SetRequestTimeout(LobbyLink::c_RequestTimeout);
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        // m_Logic dies with the fixture, so the invoker must not keep pointing at it.
        GfxSystem::SetLogicInvoker(nullptr);
        Environment::Instance().UnwireAll();
        TimeUtility::FreezeLocalMilliseconds(-1);
    }

    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

    // One city (1) and one stage (2001).
    void LoadSceneTable()
    {
        SceneConfigProvider::Instance().Reset();
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n"
                                  "2001\tStage\t1\tstage\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
    }

    void AdvanceMs(std::int64_t ms)
    {
        m_Now += ms;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
    }
    // Runs what the socket threads and the logic-channel publications queued.
    void RunLogic() { m_Logic.HandleActions(100000); }
    // Logic work, then one tick.
    void Step()
    {
        // Runs the queue on both sides of the tick: the tick sees what had been queued before it,
        // and what it queues itself is done before Step returns.
        RunLogic();
        Lobby().Tick();
        RunLogic();
    }
    // A frame as the socket would hand it over.
    void Deliver(const std::string& frame) { JsonMessageDispatcher::Instance().HandleNodeMessage(frame); }

    // The recorded graphics-channel publications since the last call, each
    // "name/group(args)", after running the graphics queue.
    std::vector<std::string> Published()
    {
        GfxSystem::Tick();
        return std::exchange(m_Published, {});
    }
    // The logic-channel publications queued since the last call (not run).
    template <class... A>
    void WatchLogic(const LogicTopic<A...>& watched)
    {
        const std::string name = watched.NameText();
        const std::string group = watched.GroupText();
        m_LogicReceipts.Add(GfxSystem::EventChannelForLogic(),
                            GfxSystem::EventChannelForLogic().Subscribe(
                                watched, MyAction<A...>([this, name, group](A... args) {
                                    m_LogicPublished.push_back(name + "/" + group + "(" + ArgsText(args...) + ")");
                                })));
    }
    std::vector<std::string> LogicPublished()
    {
        RunLogic();
        return std::exchange(m_LogicPublished, {});
    }

    template <class... A>
    void Watch(const GfxTopic<A...>& watched)
    {
        const std::string name = watched.NameText();
        const std::string group = watched.GroupText();
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(channel,
                       channel.Subscribe(watched, MyAction<A...>([this, name, group](A... args) {
                                             m_Published.push_back(name + "/" + group + "(" + ArgsText(args...) + ")");
                                         })));
    }
    // A topic that is not in this list stays unseen unless the test calls Watch for it, so an
    // empty Published speaks for the watched topics alone.
    void WatchLoginTopics()
    {
        Watch(GfxTopics::GeLoginResult);
        Watch(GfxTopics::GeLoginTimeout);
        Watch(GfxTopics::GeRolelistResult);
        Watch(GfxTopics::GeNicknameResult);
        Watch(GfxTopics::GeCreateheroResult);
        Watch(GfxTopics::GeEnterResult);
        Watch(GfxTopics::GeRoleEnterResult);
        Watch(GfxTopics::GeRoleEnterLog);
        Watch(GfxTopics::GeRoleenterTimeout);
        Watch(GfxTopics::GeHighlightPrompt);
    }

    FreshDataTables m_Tables;
    ClientAsyncActionProcessor m_Logic;
    ScopedReceipts m_Receipts;
    ScopedReceipts m_LogicReceipts;
    std::vector<std::string> m_Published;
    std::vector<std::string> m_LogicPublished;
    std::int64_t m_Now = 5'000'000;
};

}  // namespace LobbyTests
