// The WebSocket client over TLS against the room server test peer in its TLS
// mode, with certificates made for the test: a certificate that chains to
// the trusted authority and names the host opens the connection; one from
// another authority, or made out to another host, is refused with OpenSSL's
// reason and nothing opens.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Net/RoomPeerProcess.h"
#include "Platform/Net/SocketEventRecorder.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A handshake frame with key 7 (id 3, field 1 varint 7) and its answer (id 4, result 0).
const Bytes c_Handshake = {0x00, 0x03, 0x08, 0x07};
const Bytes c_HandshakeAccepted = {0x00, 0x04, 0x08, 0x00};

using Recorder = NetTests::SocketEventRecorder;

// Accepts TCP connections (in the backlog) and never answers a TLS hello.
class SilentListener {
public:
    // A constructor cannot return a failure, so a step that fails leaves the port at 0, which the
    // tests check before they use it.
    SilentListener()
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_Socket < 0)
            return;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The address asks for port 0, so the system chooses one, and getsockname then overwrites
        // addr with the real port. The port is kept only if all three calls succeed.
        if (::bind(m_Socket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(m_Socket, 4) == 0 &&
            ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            m_Port = ntohs(addr.sin_port);
    }
    ~SilentListener()
    {
        if (m_Socket >= 0)
            ::close(m_Socket);
    }
    // The object owns the descriptor; a copy would close the same number a second time, when it
    // may already belong to something else.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    // 0 when no port could be had.
    int Port() const { return m_Port; }

private:
    int m_Socket = -1;
    int m_Port = 0;
};

// Makes fresh certificates for each test in a folder of its own. Each of the two bad ones differs
// from the good one in one respect, the host or the authority, so a refusal can be traced to that
// respect.
class WebSocketClientTls : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run side by side out of each other's
        // files; a leftover folder of the same name is removed first.
        m_Folder = fs::temp_directory_path() / ("websocket-tls-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        TestCertificates::Authority trusted("test lobby CA");
        m_Peer = trusted.IssuePeer(m_Folder, "peer", "DNS:localhost,IP:127.0.0.1");
        m_OtherHost = trusted.IssuePeer(m_Folder, "elsewhere", "DNS:lobby.invalid");
        TestCertificates::Authority other("another CA");
        m_OtherCa = (m_Folder / "other-ca.pem").string();
        other.WriteCertificate(m_OtherCa);
        // Names the same hosts as the good certificate, so the authority alone can be the ground
        // for refusing it.
        m_FromOtherCa = other.IssuePeer(m_Folder, "impostor", "DNS:localhost,IP:127.0.0.1", "impostor-ca");
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    fs::path m_Folder;
    TestCertificates::PeerFiles m_Peer;         // the trusted authority's, for this machine
    TestCertificates::PeerFiles m_OtherHost;    // the trusted authority's, for another host
    TestCertificates::PeerFiles m_FromOtherCa;  // another authority's, for this machine
    std::string m_OtherCa;

    // The peer's TLS mode, accepting the handshake key 7.
    static std::vector<std::string> WithKey7(const TestCertificates::PeerFiles& files)
    {
        std::vector<std::string> args = files.PeerArgs();
        args.insert(args.end(), {"--key", "7"});
        return args;
    }
};

TEST_F(WebSocketClientTls, ACertificateOfTheTrustedAuthorityForTheHostOpensAndCarriesFrames)
{
    RoomPeerProcess peer(WithKey7(m_Peer));
    // The certificate lists the address and the name as separate entries, and a host given as an
    // address is checked against the address entry, so both forms are tried.
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        Net::WebSocketClient client("wss://" + host + ":" + std::to_string(peer.Port()) + "/");
        client.SetCaFile(m_Peer.CaFile);
        Recorder rec;
        rec.Attach(client);
        client.Open();
        ASSERT_TRUE(WaitUntil([&] { return client.IsOpen(); })) << rec.Errors();
        client.Send(c_Handshake);
        ASSERT_TRUE(WaitUntil([&] { return rec.FrameCount() == 1; })) << rec.Errors();
        {
            std::lock_guard<std::mutex> g(rec.lock);
            EXPECT_EQ(rec.frames[0], c_HandshakeAccepted);
        }
        // The peer's pushes arrive whole over TLS too, large ones included.
        std::string big(2 * 40000, 'A');
        // 80000 hex digits make 40000 bytes, and with the two of 004A the frame has 40002. A TLS
        // record holds at most 16384 bytes of data, so the frame spans several records and must be
        // put together again.
        peer.Command("push 004A" + big);
        ASSERT_TRUE(WaitUntil([&] { return rec.FrameCount() == 2; })) << rec.Errors();
        {
            std::lock_guard<std::mutex> g(rec.lock);
            EXPECT_EQ(rec.frames[1].size(), 2u + 40000u);
        }
        client.CloseAndWait();
        EXPECT_EQ(rec.closed.load(), 1);
        EXPECT_EQ(rec.Errors(), "");
    }
}

TEST_F(WebSocketClientTls, ACertificateThatFailsVerificationIsRefusedWithItsReason)
{
    RoomPeerProcess trustedPeer(m_Peer.PeerArgs());
    RoomPeerProcess otherHostPeer(m_OtherHost.PeerArgs());
    RoomPeerProcess otherCaPeer(m_FromOtherCa.PeerArgs());
    struct Case {
        const char* name;
        // The cases refer to the three peers above, which are started once and must outlive the
        // table.
        RoomPeerProcess& peer;
        std::string host;
        std::string caFile;  // empty: the system's store
        std::string reason;
    };
    const Case cases[] = {
        {"another authority", otherCaPeer, "127.0.0.1", m_Peer.CaFile, "unable to get local issuer certificate"},
        {"the system's store", trustedPeer, "127.0.0.1", "", "unable to get local issuer certificate"},
        {"trusting only another authority", trustedPeer, "127.0.0.1", m_OtherCa,
         "unable to get local issuer certificate"},
        {"another host, by address", otherHostPeer, "127.0.0.1", m_Peer.CaFile, "IP address mismatch"},
        {"another host, by name", otherHostPeer, "localhost", m_Peer.CaFile, "hostname mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Net::WebSocketClient client("wss://" + c.host + ":" + std::to_string(c.peer.Port()) + "/");
        // An empty name leaves the client with the system's store, which does not know an
        // authority made for this test.
        client.SetCaFile(c.caFile);
        Recorder rec;
        rec.Attach(client);
        client.Open();
        ASSERT_TRUE(WaitUntil([&] { return rec.closed.load() == 1; }));
        EXPECT_EQ(rec.opened.load(), 0);
        EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
        // Comparing the whole text, line end included, also shows that there was exactly one
        // error.
        EXPECT_EQ(rec.Errors(), "handshake: the server's certificate is refused: " + c.reason + "\n");
        // The connection is closed already; the call must return and must not bring a second close
        // callback.
        client.CloseAndWait();
        EXPECT_EQ(rec.closed.load(), 1);
        // The peer never saw a client.
        EXPECT_EQ(c.peer.Command("clients"), "clients 0 0");
    }
}

TEST_F(WebSocketClientTls, AWssClientAtAPlainServerDoesNotOpen)
{
    RoomPeerProcess plainPeer;
    Net::WebSocketClient client("wss://127.0.0.1:" + std::to_string(plainPeer.Port()) + "/");
    client.SetCaFile(m_Peer.CaFile);
    Recorder rec;
    rec.Attach(client);
    client.Open();
    ASSERT_TRUE(WaitUntil([&] { return rec.closed.load() == 1; }));
    EXPECT_EQ(rec.opened.load(), 0);
    // rfind with position 0 tests for a prefix. The failure belongs to the handshake, but as the
    // plain server presents no certificate, the message must not blame one.
    EXPECT_EQ(rec.Errors().rfind("handshake: ", 0), 0u) << rec.Errors();
    EXPECT_EQ(rec.Errors().find("certificate"), std::string::npos) << rec.Errors();
    client.CloseAndWait();
    EXPECT_EQ(plainPeer.Command("clients"), "clients 0 0");
}

TEST_F(WebSocketClientTls, ATlsHandshakeThatGetsNoAnswerFailsAtItsTimeOut)
{
    SilentListener silent;
    ASSERT_GT(silent.Port(), 0);
    Net::WebSocketClient client("wss://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    client.SetCaFile(m_Peer.CaFile);
    // Short enough to keep the test quick, yet well above the 100 ms after which the client must
    // still be connecting.
    client.SetTlsHandshakeTimeout(std::chrono::milliseconds(300));
    Recorder rec;
    rec.Attach(client);
    client.Open();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(client.State(), Net::WebSocketState::Connecting) << "not yet";
    // The limit of 5 s leaves room for a slow machine; the expected end is at about 300 ms.
    EXPECT_TRUE(WaitUntil([&] { return rec.closed.load() == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
    EXPECT_EQ(rec.opened.load(), 0);
    EXPECT_EQ(rec.Errors().rfind("handshake: ", 0), 0u) << rec.Errors();
    EXPECT_NE(rec.Errors().find("timeout"), std::string::npos) << rec.Errors();
    client.CloseAndWait();
}

TEST_F(WebSocketClientTls, CloseAbandonsATlsHandshakeThatGetsNoAnswer)
{
    SilentListener silent;
    ASSERT_GT(silent.Port(), 0);
    Net::WebSocketClient client("wss://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    client.SetCaFile(m_Peer.CaFile);
    Recorder rec;
    rec.Attach(client);
    client.Open();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(client.State(), Net::WebSocketState::Connecting);
    // Close does not wait, so the end is awaited through the callback. No time-out was set here,
    // so the default one applies and the close has to come well ahead of it.
    client.Close();
    // Far below the TLS handshake's own time-out.
    EXPECT_TRUE(WaitUntil([&] { return rec.closed.load() == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
    EXPECT_EQ(rec.opened.load(), 0);
    EXPECT_EQ(rec.Errors(), "");  // a close the client asked for is no error
}

}  // namespace
