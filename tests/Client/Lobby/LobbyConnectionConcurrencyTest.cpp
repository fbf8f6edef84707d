// The lobby client on a real logic thread: the socket thread only re-queues
// what it receives, and every frame is handled on the logic thread, in the
// order it arrived, while the main thread reads the player data.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "../../Common/Support/FreshDataTables.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/MyClientThread.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "LobbyPeerProcess.h"

namespace {

using namespace std::chrono_literals;

// An id no lobby message uses: the test's own handler sits there.
constexpr auto c_TestId = static_cast<JsonMessageID>(19);
// Frames are numbered 0 to 299, and the handler checks that each number follows the one before.
constexpr int c_Frames = 300;

// A logic thread reduced to what the test needs: it notes its own id when it starts and drives the
// lobby network system on each tick.
class LobbyLogicThread final : public MyClientThread {
public:
    // Stopped here, while the overrides and m_Id still exist; a thread running on into the base
    // destructor would call into a partly destroyed object.
    ~LobbyLogicThread() override { Stop(); }
    // Atomic because the handler compares against it from whichever thread it is called on.
    std::atomic<std::thread::id> m_Id;

protected:
    void OnStart() override { m_Id.store(std::this_thread::get_id()); }
    void OnTick() override { LobbyNetworkSystem::Instance().Tick(); }
};

// What the handler saw; written on the logic thread.
struct Seen {
    std::atomic<int> m_Count{0};
    std::atomic<int> m_OffThread{0};
    std::atomic<int> m_OutOfOrder{0};
    // Starts at -1 so that the first frame, number 0, counts as the expected next one.
    int m_Last = -1;  // logic thread only
};

// Polls every 2 ms until done() holds or the timeout passes. It also ticks the graphics queue, so
// it belongs on the main thread.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s)
{
    auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        GfxSystem::Tick();  // the main thread's share: the graphics queue
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

TEST(LobbyConnectionConcurrency, SocketFramesAreHandledOnTheLogicThreadInArrivalOrder)
{
    // The providers and systems are process-wide singletons, so whatever an earlier test left in
    // them is cleared before the threads start.
    FreshDataTables tables;
    SceneConfigProvider::Instance().Reset();
    std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n1\tCity\t0\tcity\t0\n");
    SceneConfigProvider::Instance().Load(&scenes);
    GfxSystem::Instance().ResetForTests();
    WorldSystem::Instance().ResetForTests();
    LobbyClient::Instance().Reset();
    LobbyNetworkSystem& lobby = LobbyNetworkSystem::Instance();

    LobbyPeerProcess peer;
    const std::uint64_t guid = peer.AddRole("pilot-9", 1, "Ann");
    // Declared before logic, so it is destroyed after it: the thread is stopped before the
    // counters its handler writes to go away.
    Seen seen;
    LobbyLogicThread logic;
    GfxSystem::SetLogicInvoker(&logic);
    // Queued before the thread starts and before the login events, so the link is initialised and
    // the test handler registered on the logic thread before any login step runs there.
    logic.QueueAction(MyAction<>([&] {
        lobby.Init(logic);
        lobby.Reset();
        lobby.Link().RegisterMsgHandler(c_TestId, nullptr,
                                        JsonMessageHandlerDelegate([&seen, &logic](const JsonMessage& msg) {
                                            if (std::this_thread::get_id() != logic.m_Id.load())
                                                ++seen.m_OffThread;
                                            // A frame without "n" yields -1, which can't equal
                                            // m_Last + 1 and so counts as out of order.
                                            int n = msg.m_JsonData.value("n", -1);
                                            if (n != seen.m_Last + 1)
                                                ++seen.m_OutOfOrder;
                                            // Takes the number even after a mismatch, so one gap
                                            // counts once: 0, 1, 3, 4 adds one for the 3 and none
                                            // for the 4.
                                            seen.m_Last = n;
                                            // Raised last, so when the main thread sees 300 the
                                            // other checks for that frame are already recorded.
                                            ++seen.m_Count;
                                        }));
    }));
    logic.Start();
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, "pilot-9", "1.0", "linux");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, peer.Url(), 1);
    LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
    // The pushes below need a connected client, so the test first waits for the peer to report
    // one.
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 1 1"));

    // The main thread reads the role as the windows do while frames pour in.
    std::atomic<bool> reading{true};
    std::atomic<int> reads{0};
    std::uint64_t readGuid = 0;
    std::thread reader([&] {
        while (reading.load()) {
            // The guid is copied out inside the callback. readGuid is a plain integer: the reader
            // alone writes it, and the main thread looks at it only after the join.
            LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { readGuid = role.m_Guid; });
            ++reads;
        }
    });
    for (int n = 0; n < c_Frames; ++n)
        peer.Push("19|{\"n\":" + std::to_string(n) + "}");
    EXPECT_TRUE(WaitFor([&] { return seen.m_Count.load() == c_Frames; })) << seen.m_Count.load();
    reading.store(false);
    reader.join();

    EXPECT_EQ(seen.m_OffThread.load(), 0);
    EXPECT_EQ(seen.m_OutOfOrder.load(), 0);
    // Shows that the reader really ran beside the frames; without it the check on readGuid would
    // say little.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(readGuid, guid);

    std::atomic<bool> quit{false};
    // The connection is closed on the thread that owns it. The empty delegate replaces the test
    // handler, which holds references to locals of this test, and quit is set last to show both
    // steps are done.
    logic.QueueAction(MyAction<>([&] {
        lobby.QuitClient();
        lobby.Link().RegisterMsgHandler(c_TestId, nullptr, JsonMessageHandlerDelegate());
        quit.store(true);
    }));
    EXPECT_TRUE(WaitFor([&] { return quit.load(); }));
    // From here no logic thread ticks the lobby, so the main thread may query and reset it.
    logic.Stop();
    EXPECT_EQ(peer.Rejected(), 0);
    EXPECT_FALSE(lobby.IsConnected());

    lobby.Reset();
    // The invoker points at a local that is about to be destroyed, so it is taken out first.
    GfxSystem::SetLogicInvoker(nullptr);
    LobbyClient::Instance().Reset();
    WorldSystem::Instance().ResetForTests();
    GfxSystem::Instance().ResetForTests();
    Environment::Instance().UnwireAll();
}

}  // namespace
