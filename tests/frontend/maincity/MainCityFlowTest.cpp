// The main city against the lobby server test peer: the role logs in and
// enters, the main city opens with the sample level locks, the level-up
// pop-up's "after_levelup" unlocking two buttons slides them in with their
// announcements, and a click on the equipment entrance raises the top bar
// and 0.3 s later opens the bag (a fixture window here).  The test thread
// plays the logic thread between frames.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "../../Client/Lobby/LobbyPeerProcess.h"
#include "../../Common/Support/FreshDataTables.h"
#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UIEntrancePanel.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "TestPaths.h"

namespace FrontendTests {
namespace {

using namespace std::chrono_literals;

// Runs the login and the main city against a lobby peer in its own process. While the network is
// involved, PumpUntil() drives the logic queue, the lobby and the gfx side in turn and waits in
// real time. Once the role has entered, RunFrames() and a UiDriver plan move simulated time
// instead, which makes the pop-up and top-bar waits repeatable. m_Panel is null until the test has
// loaded the city, and Shown() answers false until then.
class MainCityFlowTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        RegisterMainCityComponents();
        RegisterHallComponents();
        UseRows(MainCityRows());
        // Logic actions now go to a real queue that RunLogic() drains, not to the recorder, so
        // published logic events really reach the lobby code.
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        std::ifstream locks(ClientSourcePath("/data/sample/Public/LevelLock.txt"));
        LevelLockProvider::Instance().Load(&locks);
        std::istringstream texts("Id\tString\n752\tNew function: {0}\n");
        StrDictionaryProvider::Instance().Load(&texts);
        m_Peer = std::make_unique<LobbyPeerProcess>();
    }
    void TearDown() override
    {
        // The count is read while the peer still runs. The pointer is null if SetUp() ended before
        // making it.
        if (m_Peer) {
            EXPECT_EQ(m_Peer->Rejected(), 0);
        }
        // Actions still queued after the reset run here, before the client and world state is
        // cleared and the peer is destroyed.
        Lobby().Reset();
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        m_Peer.reset();
        // m_Logic dies with the fixture, so the static invoker must stop pointing at it.
        GfxSystem::SetLogicInvoker(&Recorder());
        ToolkitFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }
    void RunLogic() { m_Logic.HandleActions(100000); }
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            // Draining before the network tick lets requests queued by the test go out in the same
            // pass; draining after it handles what just arrived before the condition is asked.
            RunLogic();
            Lobby().Tick();
            RunLogic();
            GfxSystem::Tick();
            if (done())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    bool Shown(const char* name)
    {
        Engine::GameObject* button = m_Panel ? m_Panel->FindButton(name) : nullptr;
        return button && button->ActiveSelf();
    }

    FreshDataTables m_Tables;
    ClientAsyncActionProcessor m_Logic;
    std::unique_ptr<LobbyPeerProcess> m_Peer;
    UIEntrancePanel* m_Panel = nullptr;
};

TEST_F(MainCityFlowTest, ALevelUpSlidesInTwoButtonsAndTheEquipmentEntranceOpensTheBagAfterTheTopBar)
{
    // The role is filed under the account that the device info below sends, so the login finds it.
    m_Peer->AddRole("pilot-city-66", 2, "Ann");
    // Identity, server and login go in this order, since the login needs the other two. The port
    // is known only once the peer runs.
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, "pilot-city-66", "1.0.0", "all");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, "ws://127.0.0.1:" + std::to_string(m_Peer->Port()),
                                   std::int32_t{1});
    LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
    ASSERT_TRUE(PumpUntil([] { return LobbyClient::Instance().HasCurrentRole(); })) << "the role did not enter";
    int level = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    // If the role already had the skill entrance, the event below would unlock nothing new.
    ASSERT_LT(level, 3) << "the sample role must stand below the skill entrance";

    Engine::GameObject* city =
        Windows().LoadWindowByName("MainCityUI", UICameraObject()->GetComponent<Engine::Camera>());
    ASSERT_NE(city, nullptr);
    RunFrames(2);
    m_Panel = city->GetComponentInChildren<UIEntrancePanel>(true);
    ASSERT_NE(m_Panel, nullptr);
    EXPECT_TRUE(Shown("Entrance-Equipment"));
    EXPECT_FALSE(Shown("Entrance-Skill"));

    // The level-up pop-up closes at level 8: the skill and partner entrances unlock.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::AfterLevelup, std::int32_t{8});
    // The event alone must not show the buttons; each waits for its own pop-up to end.
    EXPECT_FALSE(Shown("Entrance-Skill"));
    EXPECT_FALSE(Shown("Entrance-Partner"));
    MainCityTopTween* bar = city->GetComponentInChildren<MainCityTopTween>(true);
    Engine::Transform* barObject = bar->GetTransform().Find("Bar");
    // The resting height, taken before the click, is what the rise is measured against.
    const float barShown = barObject->LocalPosition().y;
    UiDriver driver;
    // Each pop-up reveals its button when it ends; the second comes a second after the first.
    driver.Wait(0.6f);
    // A step returns an empty string when it passes and its failure message otherwise.
    driver.Then([this] {
        if (Shown("Entrance-Skill") && !Shown("Entrance-Partner"))
            return std::string();
        return "the skill entrance comes first: skill " + std::to_string(Shown("Entrance-Skill")) + ", partner " +
               std::to_string(Shown("Entrance-Partner"));
    });
    // This makes 1.8 s in all. The first reveal came by 0.6 s, so the second, one second later, is
    // due by about 1.6 s.
    driver.Wait(1.2f);
    driver.Then([this] {
        return Shown("Entrance-Partner") ? std::string() : std::string("the partner entrance was not revealed");
    });
    // A finger's tap on the equipment entrance.
    driver.Click(DriverPath(*m_Panel->FindButton("Entrance-Equipment")));
    // 0.1 s after the click falls inside the 0.3 s wait: the bar is already moving and the bag
    // must still be closed. The later 0.4 s brings it to 0.5 s, past the wait.
    driver.Wait(0.1f);
    driver.Then([&] {
        if (barObject->LocalPosition().y <= barShown) {
            const Engine::Vector3 at = m_Panel->FindButton("Entrance-Equipment")->GetTransform().Position();
            return "the top bar did not rise: clicked \"" + m_Panel->DelayBtnName() + "\", the button at " +
                   std::to_string(at.x) + ", " + std::to_string(at.y);
        }
        return Windows().IsWindowVisible("GamePokey") ? std::string("the bag opened before the bar's wait")
                                                      : std::string();
    });
    driver.Wait(0.4f);
    driver.Then(
        [&] { return Windows().IsWindowVisible("GamePokey") ? std::string() : std::string("the bag did not open"); });
    // The steps above are only collected until this call. Some capture locals by reference, so the
    // plan has to run within this scope.
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Shown("Entrance-Skill"));
    EXPECT_TRUE(Shown("Entrance-Partner"));
}

}
}
