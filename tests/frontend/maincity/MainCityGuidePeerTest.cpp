// A main-city guide against the lobby test peer: the role logs in and
// enters, the window root's main-city trigger shows the guide's hand over
// its target in the main city, a click on the target ends the guide, and
// the peer receives the guide's state, the guide id with state 1.  The test
// thread plays the logic thread between frames.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../../Client/Lobby/LobbyPeerProcess.h"
#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GuideTestSupport.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/NewbieGuideEntry.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"

namespace FrontendTests {
namespace {

using namespace std::chrono_literals;

// Takes one guide from the role's login to the flag the lobby peer receives. PumpUntil() carries
// the network parts in real time, while the hand and the click need only frames. The guide
// manager, the lobby client and the world are process-wide, so the fixture resets them before and
// after the test. This id ties the ends together: it is loaded as the guide's row, expected as the
// current guide and searched for in the peer's message.
constexpr int c_GuideId = 7;

// The peer belongs to the fixture and is destroyed only after the lobby has been reset and its
// remaining actions have run.
class MainCityGuidePeerTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        RegisterMainCityComponents();
        UseRows("1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n"
                "3\tMainCityUI\tUI/Fixture/GuideCityFixture\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // The manager remembers the current and the finished guides; one left finished by another
        // test could keep this one from starting.
        UIBeginnerGuideManager::Instance().Reset();
        // Sends logic actions to the queue the test drains itself. TearDown() hands the invoker
        // back to the recorder, because this queue is a member and ends with the fixture.
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        // The test reaches the guide through these Environment slots, so they are wired before
        // anything triggers it.
        Environment::Instance().NewbieGuide.Wire(&NewbieGuideEntry::Instance());
        Environment::Instance().BeginnerGuide.Wire(&UIBeginnerGuideManager::Instance());
        // The role is given at start-up under "guideacc", the same account the test later passes
        // as its device id.
        m_Peer = std::make_unique<LobbyPeerProcess>(std::vector<std::string>{"--role", "guideacc:1:Guide"});
    }
    void TearDown() override
    {
        if (m_Peer) {
            EXPECT_EQ(m_Peer->Rejected(), 0);
        }
        Lobby().Reset();
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        m_Peer.reset();
        UIBeginnerGuideManager::Instance().Reset();
        GfxSystem::SetLogicInvoker(&Recorder());
        ToolkitFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }
    void RunLogic() { m_Logic.HandleActions(100000); }
    template <class Done>
    bool PumpUntil(Done done)
    {
        // The limit is wall-clock time because the peer is a separate process; frame time would
        // not make it answer sooner.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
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

    FreshDataTables m_Tables;
    ClientAsyncActionProcessor m_Logic;
    std::unique_ptr<LobbyPeerProcess> m_Peer;
};

TEST_F(MainCityGuidePeerTest, TheGuidesHandEndsOnItsTargetsClickAndThePeerHearsItsState)
{
    // These calls go straight to the lobby link instead of through published events, in the order
    // a login needs: identity, server, login.
    Lobby().Link().OnDeviceInfo("guideacc", "1.0", "linux");
    Lobby().Link().OnSelectServer(m_Peer->Url(), 1);
    Lobby().Link().OnDirectLogin();
    ASSERT_TRUE(PumpUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().CurrentRole() != nullptr; }))
        << "the role was not entered";
    // The sample table's kind of main-city guide: the hand's cut-out over an
    // entrance button, no words.
    LoadGuideRows(NewbieGuideProvider::Instance(),
                  {{.Id = c_GuideId, .Trigger = 0, .Path = "MainCityUI(Clone)/Entrance/Bag", .Words = ""}});
    // The guide's path starts at "MainCityUI(Clone)", the name of the loaded instance and not of
    // its row, so the city must be loaded before the trigger looks for its target.
    Engine::GameObject* city = Windows().LoadWindowByName("MainCityUI", nullptr);
    ASSERT_NE(city, nullptr);
    Windows().LoadWindowByName("GuideDialog", nullptr);
    RunFrames(1);
    // What the window root does 0.8 s after entering the main city.
    Environment::Instance().NewbieGuide->SetBeginnerGuiderStarted(true);
    // Trigger 0 matches the Trigger field of the row loaded above, so guide 7 becomes the current
    // one.
    Environment::Instance().NewbieGuide->TriggerNewbieGuide(0, *Windows().RootWindow());
    UIBeginnerGuideManager& manager = UIBeginnerGuideManager::Instance();
    ASSERT_EQ(manager.CurrentGuideId(), c_GuideId);
    Engine::GameObject* hand = manager.CurrentGuideHand();
    ASSERT_NE(hand, nullptr);
    Engine::GameObject* target = &city->GetTransform().Find("Entrance/Bag")->GetGameObject();
    // The hand hangs under the button itself, so it keeps its place over the target.
    EXPECT_EQ(hand->GetTransform().Parent(), &target->GetTransform());
    // Drops what the peer received during the login, so that the single frame counted below comes
    // from the click.
    m_Peer->Clear();
    ASSERT_TRUE(Tap(*target));
    // The guide counts as finished as soon as the tap is done; the hand is checked one frame
    // later.
    EXPECT_TRUE(manager.IsGuideFinished(c_GuideId));
    RunFrames(1);
    EXPECT_EQ(manager.CurrentGuideHand(), nullptr) << "the click took the hand away";
    // The click only starts the message on its way, so the queue and the network must be pumped
    // until the peer has it.
    ASSERT_TRUE(
        PumpUntil([this] { return !m_Peer->Received(static_cast<int>(JsonMessageID::SetNewbieFlag)).empty(); }));
    const auto frames = m_Peer->Received(static_cast<int>(JsonMessageID::SetNewbieFlag));
    ASSERT_EQ(frames.size(), 1u);
    // With id 7 the body must contain "m_Bit: 7", and beside it "m_Num: 1" for the state.
    EXPECT_NE(frames[0].m_BodyText.find("m_Bit: " + std::to_string(c_GuideId)), std::string::npos)
        << frames[0].m_BodyText;
    EXPECT_NE(frames[0].m_BodyText.find("m_Num: 1"), std::string::npos) << frames[0].m_BodyText;
}

}
}
