// Offline battles fought one after another in one process, launched as the
// executable launches `client --stage --fixed-dt 16 --seed` (the logic thread
// stepped once a frame, on a clock that follows game time): each starts from
// the same state, whatever battle came before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "Client/GameControler.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/MechaView.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/OfflineBattle.h"
#include "Client/World/OfflineLobbyClient.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/Indicator.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Native/HostActivity.h"
#include "StorySystem/StoryConfigManager.h"
#include "TestPaths.h"
#include "app/CompositionRoot.h"
#include "frontend/GameLogic.h"
#include "frontend/LaunchMng.h"
#include "frontend/NativeLogin.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "tests/frontend/FrontendTestSupport.h"

namespace {

constexpr std::int32_t c_Stage = 3001;
constexpr unsigned c_Seed = 7;
constexpr float c_Dt = 0.016f;
// The launch, and each battle, get at most this many frames.
constexpr int c_MaxFrames = 6000;
// The room counts down 10 s; some seconds later the mechas have met.
constexpr std::int64_t c_FightMs = 15000;

class OfflineBattleRepeatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Before anything reaches the world: its AI logics are registered on
        // first use, the client's own only in a client.
        GlobalVariables::Instance().SetIsClient(true);
        m_Folder = FrontendTests::FreshFolder("battles");
        FrontendTests::ResetEngine(m_Folder);
        Engine::ApplicationPaths paths;
        paths.PersistentDataPath = (m_Folder / "persistent").string();
        paths.TemporaryCachePath = (m_Folder / "log").string();
        paths.DataPath = CLIENT_PACKAGED_APP_DIR;
        Engine::Application::SetPaths(paths);
        LaunchMng::ResetLaunched();
        NativeLogin::Reset();
        Native::HostActivity::Reset();
        Native::HostActivity::SetSignInAnswer(std::string("local-player"), 0.2f);
        StoryConfigManager::Instance().Clear();
        WorldSystem::Instance().ResetForTests();
        CompositionRoot::Wire();
        std::string error;
        std::ifstream roleFile(ClientSourcePath("/data/sample/Client/OfflineRole.json"), std::ios::binary);
        const std::string role{std::istreambuf_iterator<char>(roleFile), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(m_Lobby.Load(role, error)) << error;
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        LobbyNetworkSystem::Instance().Game().SetStageStart(LobbyGameMessages::StageStart::Offline);
        OfflineBattle::Instance().SetNoLoginBehind(true);
        OfflineBattle::Instance().SetStartSeed(c_Seed);
        GameControler::LogicThread().SetStepped(true);
        TimeUtility::FreezeLocalMilliseconds(0);
        Helper::Random::Seed(c_Seed);
        GameControler::LogicThread().QueueAction(MyAction<>([] { Helper::Random::Seed(c_Seed); }));
    }
    void TearDown() override
    {
        GameObjectManager::Instance().ClearAllObjectList();
        QORUiRoot::ResetClassState();
        Engine::Resources::SetRoot({});
        Engine::Shutdown();
        Engine::Reset();
        TimeUtility::FreezeLocalMilliseconds(-1);
        // The quit stopped the logic thread: nothing else touches the world
        // now.  Before the unwiring, so that the world's views go with its
        // characters.
        WorldSystem::Instance().ResetForTests();
        CompositionRoot::Unwire();
        StoryConfigManager::Instance().Clear();
        LobbyNetworkSystem::Instance().Game().SetStageStart(LobbyGameMessages::StageStart::Lobby);
        OfflineBattle::Instance().SetNoLoginBehind(false);
        LaunchMng::ResetLaunched();
        Native::HostActivity::Reset();
        GameLogic::SetStartPaths({});
        std::filesystem::remove_all(m_Folder);
    }

    // One frame as the executable runs it with a fixed delta: the engine
    // frame, then one step of the logic thread on game time.
    static void Frame(bool tickBattle)
    {
        Engine::RunFrame(c_Dt);
        if (tickBattle)
            GameControler::LogicThread().QueueAction(MyAction<>([] { OfflineBattle::Instance().Tick(); }));
        TimeUtility::FreezeLocalMilliseconds(static_cast<std::int64_t>(Engine::Time::GameTimeAsDouble() * 1000.0));
        GameControler::LogicThread().Step();
    }

    void Launch()
    {
        GameLogic::SetStartPaths({ClientSourcePath("/data/sample"), (m_Folder / "log").string(), false, {}});
        GameLogic& root = GameLogic::CreateRoot();
        for (int frame = 0; !(LaunchMng::Launched() && GameControler::IsLogicRunning()); ++frame) {
            ASSERT_LT(frame, c_MaxFrames) << "the launch did not complete";
            ASSERT_FALSE(LaunchMng::IsFailed());
            Frame(false);
        }
        ASSERT_TRUE(root.IsInit());
    }

    // Starts a battle on the stage as the executable starts it (on the
    // logic thread); it runs at once.
    static void Start()
    {
        bool started = false;
        bool running = false;
        GameControler::LogicThread().QueueAction(MyAction<>([&] {
            OfflineBattle::Instance().Start(c_Stage);
            started = true;
            running = OfflineBattle::Instance().IsRunning();
        }));
        Frame(false);
        ASSERT_TRUE(started);
        ASSERT_TRUE(running) << OfflineBattle::Format(OfflineBattle::Instance().GetSummary());
    }
    // Runs the battle until the room has decided it.
    static void RunToTheEnd(OfflineBattle::Summary& summary)
    {
        for (int frame = 0; !OfflineBattle::Instance().IsFinished(); ++frame) {
            ASSERT_LT(frame, c_MaxFrames) << "the battle was not decided";
            Frame(true);
        }
        summary = OfflineBattle::Instance().GetSummary();
        ASSERT_TRUE(summary.Ended) << summary.Failure;
    }
    // Runs the battle until it has been fought for `ms` after its countdown.
    static void RunIntoTheFight(std::int64_t ms)
    {
        for (int frame = 0;; ++frame) {
            ASSERT_LT(frame, c_MaxFrames) << "the fight did not start";
            ASSERT_FALSE(OfflineBattle::Instance().IsFinished());
            bool fought = false;
            GameControler::LogicThread().QueueAction(MyAction<>([&fought, ms] {
                const std::int64_t start = AiClientRoomManager::Instance().StartTimestamp();
                fought = start > 0 && TimeUtility::GetServerMilliseconds() >= start + ms;
            }));
            Frame(true);
            if (fought)
                return;
        }
    }

    // What one seed must give again: the summary up to its tick times,
    // which follow the machine, then the player's and the stories' lines.
    static std::string Outcome(const OfflineBattle::Summary& summary)
    {
        const std::string line = OfflineBattle::Format(summary);
        const std::string_view duration = " s of game time";
        return line.substr(0, line.find(duration) + duration.size()) + "\n" + OfflineBattle::FormatPlayer(summary) +
               "\n" + OfflineBattle::FormatStories(summary);
    }

    std::filesystem::path m_Folder;
    OfflineLobbyClient m_Lobby;
};

TEST_F(OfflineBattleRepeatTest, EveryBattleWithOneSeedInOneProcessGivesOneSummary)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    OfflineBattle::Summary first;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(RunToTheEnd(first));
    EXPECT_GT(first.Blue.Kills + first.Red.Kills, 0) << "the camps fought";
    EXPECT_GT(first.Player.SkillsStarted, 0) << "the player fought";

    // The battle before another: the room decided it (the first), it is still
    // fought, or it was given up.
    struct Case {
        const char* name;
        std::int64_t foughtMs;  // how long the battle before was fought
        bool givenUp;
    };
    for (const Case& c : {Case{"during a fight", c_FightMs, false}, Case{"after a battle given up", c_FightMs, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(RunIntoTheFight(c.foughtMs));
        if (c.givenUp) {
            GameControler::LogicThread().QueueAction(MyAction<>([] { OfflineBattle::Instance().GiveUp(); }));
            Frame(false);
            ASSERT_TRUE(OfflineBattle::Instance().IsFinished());
        }
        OfflineBattle::Summary again;
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(RunToTheEnd(again));
        EXPECT_EQ(Outcome(again), Outcome(first));
    }
}

// The player's mecha carries the aim indicator: the model the view makes
// for it has the indicator's component, which the view's "SetOwner" reaches,
// and it follows its owner in the fight.
TEST_F(OfflineBattleRepeatTest, ThePlayersMechaGetsAnAimIndicatorThatKnowsItsOwner)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(RunIntoTheFight(1000));
    int actor = 0;
    GameControler::LogicThread().QueueAction(MyAction<>([&actor] {
        if (MechaView* view =
                EntityManager::Instance().GetUserViewById(WorldSystem::Instance().Characters().PlayerSelfId()))
            actor = view->Actor();
    }));
    Frame(true);
    Frame(true);
    ASSERT_NE(actor, 0) << "the player's mecha has no view";
    Engine::GameObject* mecha = LogicSystem::GetGameObject(actor);
    ASSERT_NE(mecha, nullptr);
    const std::vector<Indicator*> indicators = Engine::FindObjectsOfType<Indicator>(true);
    ASSERT_EQ(indicators.size(), 1u) << "one indicator, the player's";
    EXPECT_EQ(indicators[0]->Owner(), mecha);
    OfflineBattle::Summary summary;
    ASSERT_NO_FATAL_FAILURE(RunToTheEnd(summary));
}

}  // namespace
