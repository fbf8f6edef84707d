// The WebSocket client against the room server test peer: callbacks on the
// client's own thread, binary and text frames, failures and closes.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "Platform/Net/FrameQueue.h"
#include "Platform/Net/RoomPeerProcess.h"
#include "Platform/Net/SocketEventRecorder.h"
#include "Platform/Net/WebSocketClient.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

using Recorder = NetTests::SocketEventRecorder;

// A handshake frame with key 7: id 3, field 1 varint 7.
const Bytes c_Handshake = {0x00, 0x03, 0x08, 0x07};

TEST(WebSocketClientPeer, OpensSendsAndReceivesBinaryFrames)
{
    // The peer's key has to match the 7 in c_Handshake for the handshake to be accepted.
    RoomPeerProcess peer({"--key", "7"});
    Net::WebSocketClient client(peer.Url());
    Recorder rec;
    rec.Attach(client);
    client.Open();
    ASSERT_TRUE(WaitUntil([&] { return client.IsOpen(); }));
    EXPECT_EQ(rec.opened.load(), 1);

    client.Send(c_Handshake);
    ASSERT_TRUE(WaitUntil([&] { return rec.FrameCount() == 1; }));
    {
        // The client's thread appends to frames, so the test holds the recorder's lock while it
        // reads an element.
        std::lock_guard<std::mutex> g(rec.lock);
        // Handshake result, id 4, auth_result 0.
        EXPECT_EQ(rec.frames[0], (Bytes{0x00, 0x04, 0x08, 0x00}));
    }
    // The second number turns to 1 with the accepted handshake; a client that is connected but has
    // sent none is reported as "clients 1 0".
    EXPECT_TRUE(peer.WaitForAnswer("clients", "clients 1 1"));

    // Frames pushed by the room arrive whole and in order.
    for (int i = 0; i < 50; ++i)
        peer.Command("push 004A" + std::string(i % 2 ? "0801" : ""));
    // 51 is the handshake answer and the 50 pushes.
    ASSERT_TRUE(WaitUntil([&] { return rec.FrameCount() == 51; }));
    {
        std::lock_guard<std::mutex> g(rec.lock);
        // The index skips the handshake answer at 0. The command gives the bytes in hex: an odd
        // push, 004A0801, is 4 bytes and an even one, 004A, is 2, so the alternating sizes also
        // show the order.
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(rec.frames[1 + i].size(), i % 2 ? 4u : 2u) << i;
    }

    // The wait covers the close callback too, which is why the state and the count are read
    // straight afterwards without WaitUntil.
    client.CloseAndWait();
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
    EXPECT_EQ(rec.closed.load(), 1);
    EXPECT_THROW(client.Send(c_Handshake), Net::WebSocketException);
    client.CloseAndWait();  // a second close does nothing
    EXPECT_EQ(rec.closed.load(), 1);
}

TEST(WebSocketClientPeer, TextFramesReachTheMessageCallback)
{
    RoomPeerProcess peer;
    Net::WebSocketClient control(peer.Url("/control"));
    std::mutex lock;
    std::vector<std::string> texts;
    control.OnMessage([&](const std::string& t) {
        std::lock_guard<std::mutex> g(lock);
        texts.push_back(t);
    });
    control.Open();
    ASSERT_TRUE(WaitUntil([&] { return control.IsOpen(); }));
    control.SendText("clients");
    control.SendText("bogus");
    // The callback appends on the client's thread, so the condition takes the same lock each time
    // it looks at the size.
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> g(lock);
        return texts.size() == 2;
    }));
    // The control connection does not count itself as a client of the room.
    EXPECT_EQ(texts[0], "clients 0 0");
    EXPECT_EQ(texts[1], "error unknown command: bogus");
}

TEST(WebSocketClientPeer, RefusedConnectReportsErrorThenClose)
{
    // The peer is started just to learn a port that was free a moment ago; once it has ended, a
    // connect to that port is refused.
    int freePort;
    {
        RoomPeerProcess peer;
        freePort = peer.Port();
    }  // the peer is gone: nothing listens there now
    Net::WebSocketClient client("ws://127.0.0.1:" + std::to_string(freePort));
    Recorder rec;
    rec.Attach(client);
    client.Open();
    // The error is reported before the close, so once the close is counted the list of errors is
    // complete.
    ASSERT_TRUE(WaitUntil([&] { return rec.closed.load() == 1; }));
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
    EXPECT_EQ(rec.opened.load(), 0);
    std::lock_guard<std::mutex> g(rec.lock);
    ASSERT_EQ(rec.errors.size(), 1u);
    EXPECT_NE(rec.errors[0].find("connect"), std::string::npos) << rec.errors[0];
}

TEST(WebSocketClientPeer, DroppedConnectionIsReportedClosed)
{
    RoomPeerProcess peer;
    Net::WebSocketClient client(peer.Url());
    Recorder rec;
    rec.Attach(client);
    client.Open();
    ASSERT_TRUE(WaitUntil([&] { return client.IsOpen(); }));
    // Waits until the peer itself counts the client; a drop sent earlier could find no connection
    // to cut.
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 0"));
    peer.Command("drop");
    ASSERT_TRUE(WaitUntil([&] { return rec.closed.load() == 1; }));
    EXPECT_FALSE(client.IsOpen());
}

TEST(WebSocketClientPeer, CloseFromItsOwnCallbackDoesNotHang)
{
    RoomPeerProcess peer;
    auto client = std::make_shared<Net::WebSocketClient>(peer.Url());
    std::atomic<int> closed{0};
    // This runs on the client's own thread. A close that waited for that thread to end would be
    // waiting for itself, so Close must return without joining it.
    client->OnOpened([&] { client->Close(); });
    client->OnClosed([&](const Net::CloseStatus&) { ++closed; });
    client->Open();
    ASSERT_TRUE(WaitUntil([&] { return closed.load() == 1; }));
    EXPECT_EQ(client->State(), Net::WebSocketState::Closed);
    // The counter is declared after the client and would be destroyed first. Dropping the client
    // here ends it while the counter its callback refers to still exists.
    client.reset();
}

TEST(WebSocketClientPeer, SendsFromManyThreadsArriveWhole)
{
    // With echo on, each frame sent comes back, so the recorder can show whether frames from
    // different threads were mixed on the way.
    RoomPeerProcess peer({"--any-key", "--echo"});
    Net::WebSocketClient client(peer.Url());
    Recorder rec;
    rec.Attach(client);
    client.Open();
    ASSERT_TRUE(WaitUntil([&] { return client.IsOpen(); }));
    client.Send(c_Handshake);
    // The handshake answer is taken in before the threads start, which fixes it at index 0 and
    // leaves the echoes from index 1 on.
    ASSERT_TRUE(WaitUntil([&] { return rec.FrameCount() == 1; }));

    constexpr int c_Threads = 4, c_PerThread = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < c_Threads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < c_PerThread; ++i)
                client.Send(Bytes{0x00, 0x10, 0x10, static_cast<std::uint8_t>(t)});
        });
    for (auto& t : threads)
        t.join();
    // 1 + 4 * 100 = 401 frames: a lost or split frame would change the count, and two run together
    // would also fail the size check below.
    ASSERT_TRUE(WaitUntil([&] { return rec.FrameCount() == 1 + c_Threads * c_PerThread; }));
    std::lock_guard<std::mutex> g(rec.lock);
    for (std::size_t i = 1; i < rec.frames.size(); ++i)
        ASSERT_EQ(rec.frames[i].size(), 4u);
}

}  // namespace

namespace {

TEST(WebSocketClientPeer, CloseAbandonsAConnectThatGetsNoAnswer)
{
    // Accepts the TCP connection (in the backlog) and never answers the upgrade.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port stays 0 from the zeroed address, so the system picks a free one; getsockname reads
    // it back for the URL.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);

    Net::WebSocketClient client("ws://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
    std::atomic<int> closed{0};
    client.OnClosed([&](const Net::CloseStatus&) { ++closed; });
    client.Open();
    // Gives the client time to get through the TCP connect, which the system completes without an
    // accept, and to be waiting for the upgrade answer when it is closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(client.State(), Net::WebSocketState::Connecting);
    auto before = std::chrono::steady_clock::now();
    // Must cut the pending handshake short: waiting for it to run out would make this call last as
    // long as the handshake's time-out.
    client.CloseAndWait();
    // Far below the handshake's own time-out of 30 s.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(closed.load(), 1);
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
    ::close(listener);
}

}  // namespace

namespace {

TEST(WebSocketFrameQueue, TextAndBinaryFramesFromTheSocketThreadAreTakenInOrderInBoundedBatches)
{
    RoomPeerProcess peer;
    Net::FrameQueue queue;
    Net::WebSocketClient control(peer.Url("/control"));
    // Both callbacks feed one queue from the client's thread while the test takes from it, so text
    // and binary frames share a single order.
    control.OnMessage([&](const std::string& text) { queue.PushText(text); });
    control.OnData([&](std::vector<std::uint8_t> data) { queue.PushBinary(std::move(data)); });
    control.Open();
    ASSERT_TRUE(WaitUntil([&] { return control.IsOpen(); }));
    for (int i = 0; i < 10; ++i)
        control.SendText(i % 2 ? "clients" : "bogus");
    ASSERT_TRUE(WaitUntil([&] { return queue.Size() == 10; }));
    // Even turns sent "bogus" and odd ones "clients", so the answers alternate, beginning with the
    // error. Taking 4 of 10 leaves 6 for the next batch, although that one allows 100.
    std::vector<Net::ReceivedFrame> first = queue.Take(4);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_FALSE(first[0].binary);
    EXPECT_EQ(first[0].Text(), "error unknown command: bogus");
    EXPECT_EQ(first[1].Text(), "clients 0 0");
    EXPECT_EQ(queue.Take(100).size(), 6u);
    // Taking from an empty queue returns an empty batch at once rather than waiting for a frame.
    EXPECT_TRUE(queue.Take(100).empty());

    queue.PushBinary({0, 1});
    auto binary = queue.Take(1);
    ASSERT_EQ(binary.size(), 1u);
    EXPECT_TRUE(binary[0].binary);
    queue.PushText("x");
    queue.Clear();
    EXPECT_EQ(queue.Size(), 0u);
}

}  // namespace

namespace {

// A peer that reads nothing cannot answer the closing handshake: the close
// gives it half a second on the socket's own thread, while the caller goes
// on at once.  The close callback still comes, once.
TEST(WebSocketClientPeer, ClosingTheLinkToAStalledPeerDoesNotWaitForIt)
{
    RoomPeerProcess peer;
    Net::WebSocketClient client(peer.Url());
    std::atomic<int> closed{0};
    std::atomic<int> origin{-1};
    client.OnClosed([&](const Net::CloseStatus& status) {
        // Stored before the count goes up, so a thread that sees closed at 1 also reads the final
        // origin.
        origin = static_cast<int>(status.m_Origin);
        ++closed;
    });
    client.Open();
    ASSERT_TRUE(WaitUntil([&] { return client.IsOpen(); }));
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 0"));
    peer.Command("stall 5000");
    client.Send(c_Handshake);  // read by the peer, which then stalls
    // Leaves the peer time to read the frame and begin its stall; otherwise it could still answer
    // the close at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    client.Close();
    // Checked right after Close returns: the close has only been started, and neither the state
    // nor the callback may have moved on to the end yet.
    EXPECT_NE(client.State(), Net::WebSocketState::Closed) << "the close goes on without the caller";
    EXPECT_EQ(closed.load(), 0);
    ASSERT_TRUE(WaitUntil([&] { return closed.load() == 1; }));
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
    EXPECT_EQ(origin.load(), static_cast<int>(Net::CloseOrigin::Client));
    client.Close();
    // A second callback would come on another thread, so the test allows it time to appear before
    // counting again.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(closed.load(), 1) << "once";
}

// Dropped while its close goes on: no callback reaches its owner afterwards.
TEST(WebSocketClientPeer, NoCallbackRunsOnceTheClientIsGone)
{
    RoomPeerProcess peer;
    // The callbacks hold the counter by shared pointer, so it outlives the client and a late call
    // would be counted instead of touching a local that is gone.
    auto calls = std::make_shared<std::atomic<int>>(0);
    {
        Net::WebSocketClient client(peer.Url());
        client.OnClosed([calls](const Net::CloseStatus&) { ++*calls; });
        client.OnData([calls](Bytes) { ++*calls; });
        client.OnError([calls](const std::string&) { ++*calls; });
        client.Open();
        ASSERT_TRUE(WaitUntil([&] { return client.IsOpen(); }));
        ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 0"));
        peer.Command("stall 5000");
        client.Send(c_Handshake);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The client is destroyed at the end of this scope, within the half second that the close
        // is still waiting for the stalled peer. Even the close callback must then stay away.
        client.Close();
    }
    // Past the close's half second: the socket's thread has ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(calls->load(), 0);
}

}  // namespace
