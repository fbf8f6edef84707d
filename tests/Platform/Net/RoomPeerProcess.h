#pragma once
// Starts the room server test peer on a free loopback port for one test and
// talks to its control connection.

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Support/PeerProcess.h"

class RoomPeerProcess : public PeerProcess {
public:
    explicit RoomPeerProcess(std::vector<std::string> args = {})
        : PeerProcess(CLIENT_ROOMPEER_PATH, "roompeer", std::move(args))
    { }
};

// Waits until the condition holds; false after the time-out.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
