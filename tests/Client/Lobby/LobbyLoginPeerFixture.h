#pragma once
// The lobby client against the lobby test peer: the peer of one test, the
// log-in a login screen starts, and the logic thread played by the test
// thread until a condition holds.  Every request the client made named the
// session's account or role: the peer refused none when the test ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GfxLogicBridge/LogicTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyPeerProcess.h"

namespace LobbyTests {

using namespace std::chrono_literals;

inline const std::string c_Device = "pilot-7";

class LobbyLoginPeer : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        WatchLogic(LogicTopics::GeRequestGroupInfo);
    }
    void TearDown() override
    {
        // Every request named the session's account or role.
        if (m_Peer) {
            EXPECT_EQ(m_Peer->Rejected(), 0);
        }
        LobbyFixture::TearDown();
        m_Peer.reset();
    }

    LobbyPeerProcess& Peer(std::vector<std::string> args = {})
    {
        if (!m_Peer)
            m_Peer = std::make_unique<LobbyPeerProcess>(std::move(args));
        return *m_Peer;
    }
    // What the login screen publishes on its login button.
    void StartLogin()
    {
        LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, c_Device, "1.0", "linux");
        LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, Peer().Url(), 3);
        LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
        RunLogic();
    }
    // Plays the logic thread (queue and tick) until the condition holds, on
    // the frozen clock; false after ten seconds of real time.
    bool PumpUntil(const std::function<bool()>& done)
    {
        auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            Step();
            if (done())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    // Plays the logic thread until the peer has received `count` frames of the id.
    std::vector<LobbyPeerProcess::ReceivedFrame> PumpUntilReceived(int id, std::size_t count = 1)
    {
        std::vector<LobbyPeerProcess::ReceivedFrame> frames;
        PumpUntil([&] {
            frames = Peer().Received(id);
            return frames.size() >= count;
        });
        return frames;
    }
    // Plays the logic thread for a while of real time (frames in flight arrive).
    void PumpFor(std::chrono::milliseconds duration)
    {
        auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(2ms);
        }
    }
    // The graphics-channel publications gathered while pumping.
    bool PumpUntilPublished(const std::string& entry)
    {
        return PumpUntil([&] {
            for (const std::string& p : Published())
                m_Seen.push_back(p);
            return std::find(m_Seen.begin(), m_Seen.end(), entry) != m_Seen.end();
        });
    }
    std::vector<std::string> Seen()
    {
        for (const std::string& p : Published())
            m_Seen.push_back(p);
        return std::exchange(m_Seen, {});
    }
    bool Entered() { return Lobby().HasLoggedOn() && !Lobby().IsLogining(); }
    // Plays the logic thread until the client has handled the end of its
    // link: the socket reports itself closed before the client hears of it,
    // and the reconnect's delay counts from then.
    bool PumpUntilLost()
    {
        return PumpUntil(
            [&] { return !Lobby().IsConnected() && (Lobby().IsLogining() || Lobby().Link().IsWaitStart()); });
    }

    std::unique_ptr<LobbyPeerProcess> m_Peer;
    std::vector<std::string> m_Seen;
};

}  // namespace LobbyTests
