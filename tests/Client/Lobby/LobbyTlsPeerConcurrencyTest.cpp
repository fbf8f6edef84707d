// The lobby link over TLS against the lobby test peer's TLS mode, with
// certificates made for the test: a lobby whose certificate chains to the
// link's CA file logs in as a plain one does; a certificate from another
// authority, or made out to another host, is one clear line in the log and
// no connection.  The test thread plays the logic thread on a frozen clock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "LobbyLoginTestSupport.h"
#include "Platform/Support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using namespace LobbyTests;
using namespace std::chrono_literals;

const std::string c_Device = "pilot-7";

class LobbyTlsPeer : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = fs::temp_directory_path() / ("lobby-tls-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        TestCertificates::Authority trusted("test lobby CA");
        m_Lobby = trusted.IssuePeer(m_Folder, "lobby", "DNS:localhost,IP:127.0.0.1");
        m_OtherHost = trusted.IssuePeer(m_Folder, "elsewhere", "DNS:lobby.invalid");
        TestCertificates::Authority other("another CA");
        m_FromOtherCa = other.IssuePeer(m_Folder, "impostor", "DNS:localhost,IP:127.0.0.1", "impostor-ca");
    }
    void TearDown() override
    {
        LobbyFixture::TearDown();
        Lobby().Link().SetCaFile({});
        fs::remove_all(m_Folder);
    }

    // What the login screen publishes on its login button.
    void StartLogin(const std::string& url)
    {
        LogicSystem::PublishLogicEvent("ge_device_info", "lobby",
                                       MakeArgs(c_Device, std::string("1.0"), std::string("linux")));
        LogicSystem::PublishLogicEvent("ge_select_server", "lobby", MakeArgs(url, 3));
        LogicSystem::PublishLogicEvent("ge_direct_login", "lobby");
        RunLogic();
    }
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
    bool Entered() { return Lobby().HasLoggedOn() && !Lobby().IsLogining(); }

    fs::path m_Folder;
    TestCertificates::PeerFiles m_Lobby;        // the trusted authority's, for this machine
    TestCertificates::PeerFiles m_OtherHost;    // the trusted authority's, for another host
    TestCertificates::PeerFiles m_FromOtherCa;  // another authority's, for this machine
};

TEST_F(LobbyTlsPeer, AWssLobbyWhoseCertificateChainsToTheCaFileLogsIn)
{
    LobbyPeerProcess peer(m_Lobby.PeerArgs());
    ASSERT_EQ(peer.Url().rfind("wss://", 0), 0u);
    std::uint64_t guid = peer.AddRole(c_Device, 2, "Ann");
    Lobby().Link().SetCaFile(m_Lobby.CaFile);
    StartLogin(peer.Url());
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    EXPECT_EQ(Lobby().Guid(), guid);
    EXPECT_TRUE(Lobby().IsConnected());
    // Beside the log-in's frames: the city's place, asked for on entering,
    // and the role's team, asked for on the tick the role comes in (so it
    // may or may not have reached the peer yet).
    std::vector<int> ids = peer.ReceivedIds();
    std::erase(ids, static_cast<int>(JsonMessageID::RequestChangeScenePosition));
    std::erase(ids, static_cast<int>(JsonMessageID::RequestGroupInfo));
    EXPECT_EQ(ids, (std::vector<int>{1, 86, 34, 40}));
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbyTlsPeer, ARefusedCertificateIsOneClearLineAndNoConnection)
{
    struct Case {
        const char* name;
        const TestCertificates::PeerFiles& peerFiles;
        std::string host;
        std::string caFile;  // empty: the system's store
        std::string reason;
    };
    const Case cases[] = {
        {"another authority", m_FromOtherCa, "127.0.0.1", m_Lobby.CaFile, "unable to get local issuer certificate"},
        {"the system's store", m_Lobby, "127.0.0.1", "", "unable to get local issuer certificate"},
        {"another host", m_OtherHost, "127.0.0.1", m_Lobby.CaFile, "IP address mismatch"},
        {"another host name", m_OtherHost, "localhost", m_Lobby.CaFile, "hostname mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyPeerProcess peer(c.peerFiles.PeerArgs());
        peer.AddRole(c_Device, 2, "Ann");
        Lobby().Reset();
        Lobby().Link().SetCaFile(c.caFile);
        LogCapture log;
        const std::string line = "Lobby connection error: handshake: the server's certificate is refused: " + c.reason;
        StartLogin("wss://" + c.host + ":" + std::to_string(peer.Port()) + "/");
        ASSERT_TRUE(PumpUntil([&] { return log.CountContaining(line) == 1; }));
        // The socket closes after the error; no frame ever went out.
        ASSERT_TRUE(PumpUntil([&] { return !Lobby().Link().IsConnecting(); }));
        EXPECT_EQ(log.CountContaining("handshake"), 1u);
        EXPECT_FALSE(Lobby().IsConnected());
        EXPECT_FALSE(Lobby().HasLoggedOn());
        EXPECT_EQ(peer.ClientCount().m_Connected, 0);
        EXPECT_TRUE(peer.Received().empty());
        // Final for the run: the log-in stops with the reason, no attempt is due.
        EXPECT_TRUE(Lobby().Link().IsWaitStart());
        EXPECT_EQ(Lobby().Link().NextReconnectDelay(), 0);
        EXPECT_NE(Lobby().Link().LoginStopReason().find(c.reason), std::string::npos)
            << Lobby().Link().LoginStopReason();
    }
}

}  // namespace
