#pragma once
// The lobby client against the lobby test peer with a role the peer keeps:
// its direct log-in, and the logic thread played by the test thread until a
// condition holds.

#include <chrono>
#include <string>
#include <thread>

#include "Client/Lobby/LobbyPeerProcess.h"
#include "LobbyLoginTestSupport.h"

namespace LobbyTests {

class LobbyRolePeerFixture : public LobbyFixture {
protected:
    // Adds the account's role (hero 1, the nickname) to the peer and logs it
    // in directly; true once the role is current.  What the entry published
    // is dropped, so the test's watches may be set before.
    bool EnterPeerRole(LobbyPeerProcess& peer, const std::string& account, const std::string& nickname)
    {
        peer.AddRole(account, 1, nickname);
        Lobby().Link().OnDeviceInfo(account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        const bool entered = StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole(); });
        Published();
        return entered;
    }
    // Steps until done holds; false after timeout of real time.
    template <class F>
    bool StepUntil(F done, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

}
