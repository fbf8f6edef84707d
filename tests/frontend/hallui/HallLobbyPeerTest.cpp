// The hall's login against the lobby server test peer: the login window's
// clicks log in, the role enters and the main hall opens, and a later
// "ge_enter_scene" of the hall's scene (type 4) opens it again.  The test
// thread plays the logic thread between frames.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "../../Client/Lobby/LobbyPeerProcess.h"
#include "../../Common/Support/FreshDataTables.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "HallFixture.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/hallui/MainWindow.h"

namespace FrontendTests {
namespace {

using namespace std::chrono_literals;

constexpr const char* c_Login = "UIRoot/Normal/LoginWindow/";
// The message id under which the peer is asked for the log-ins it received.
constexpr int c_DirectLogin = 86;

// One action queue, m_Logic, takes the place of the logic thread: the lobby and the front-end put
// their work into it, and it runs when the test calls RunLogic. The client's singletons are reset
// both before and after a test because they outlive it.
class HallLobbyPeerTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // Calls to the logic side now go into a queue that really runs them; TearDown gives the
        // invoker back to the recorder before the base fixture is torn down.
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        // Two scenes are enough to tell the types apart: scene 1 has type 0 and scene 9 has the
        // hall's type 4.
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n"
                                  "9\tHall\t4\thall\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // The peer has to run before the server table is written, because the table needs the port
        // it listens on.
        m_Peer = std::make_unique<LobbyPeerProcess>();
        std::istringstream servers("ServerId\tServerName\tNodeIp\tNodePort\n3\tPeer\t127.0.0.1\t" +
                                   std::to_string(m_Peer->Port()) + "\n");
        ServerConfigProvider::Instance().Load(&servers);
        // The first source gives nothing and the second a fixed name, which must match the role
        // that the test adds to the peer.
        LoginWindow::SetIdentitySources({[] { return std::string(); }, [] { return std::string("pilot-hall-7"); }});
    }
    void TearDown() override
    {
        if (m_Peer) {
            EXPECT_EQ(m_Peer->Rejected(), 0);
        }
        // The reset comes before the queue is run one last time, so work still waiting there is
        // finished while the peer and the other singletons exist.
        Lobby().Reset();
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        m_Peer.reset();
        LoginWindow::ResetIdentitySources();
        GfxSystem::SetLogicInvoker(&Recorder());
        HallFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }
    void RunLogic() { m_Logic.HandleActions(100000); }
    // Plays the logic thread and hands its publications to the main thread
    // until the condition holds; false after ten seconds of real time.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            // The queue runs on both sides of the lobby's tick: first for work left by the clicks,
            // then for work the tick itself has added. The graphics tick comes last, so that the
            // condition sees what this round published.
            RunLogic();
            Lobby().Tick();
            RunLogic();
            GfxSystem::Tick();
            if (done())
                return true;
            // The pause gives the peer, a process of its own, time to answer.
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    MainWindow& Main() { return Controller().getUI<MainWindow>(); }

    FreshDataTables m_Tables;
    ClientAsyncActionProcessor m_Logic;
    std::unique_ptr<LobbyPeerProcess> m_Peer;
};

TEST_F(HallLobbyPeerTest, TheLoginClicksLogInTheRoleEntersAndTheHallSceneOpensTheMainHall)
{
    // The role is added before any click, so the account already has one when it logs in.
    m_Peer->AddRole("pilot-hall-7", 2, "Ann");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowLogin);
    RunLogic();
    UiDriver driver;
    driver.Click(std::string(c_Login) + "curSelectServerPanel");
    // The table holds a single server, so the list has one item to pick.
    driver.Click(std::string(c_Login) + "selectServerPanel/bg/serverListPanel/serverItem(Clone)");
    driver.Click(std::string(c_Login) + "playBtn");
    driver.Then([this] {
        // The role enter closes the login window and opens the hall; the
        // city it enters may load over it, which clears the hall windows.
        const bool entered = PumpUntil([this] {
            // All three are needed: the lobby is logged on, the login window has closed, and the
            // result of entering the role was published.
            return Lobby().HasLoggedOn() && !Controller().getUI<LoginWindow>().IsOpen() &&
                   !Recorder().Find(EventChannelKind::Gfx, "ge_roleEnter_result", "lobby").empty();
        });
        if (entered)
            return std::string();
        std::string ids;
        for (int id : m_Peer->ReceivedIds())
            ids += std::to_string(id) + " ";
        return "the hall did not open: logged on " + std::to_string(Lobby().HasLoggedOn()) + ", the peer heard " + ids;
    });
    ASSERT_TRUE(RunPlan(driver));
    // Exactly one log-in message arrived, so the click on play did not send it twice.
    EXPECT_EQ(m_Peer->Received(c_DirectLogin).size(), 1u);
    EXPECT_TRUE(Lobby().HasLoggedOn());
    EXPECT_FALSE(Controller().getUI<LoginWindow>().IsOpen());
    // The hall may or may not have survived the city's loading. It is closed here so that the
    // checks below can put its opening down to the scene event alone.
    if (Controller().isUIAviable<MainWindow>())
        Main().Close();
    // Scene 1 is of another type and must leave the hall closed; scene 9 after it opens the hall.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeEnterScene, std::int32_t(1));
    EXPECT_FALSE(Main().IsOpen());
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeEnterScene, std::int32_t(9));
    EXPECT_TRUE(Main().IsOpen());
}

}
}
