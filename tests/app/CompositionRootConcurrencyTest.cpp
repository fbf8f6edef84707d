// The client launched as the executable launches it: wired by the
// composition root, on the sample data packed as an application (starts the
// logic and log threads).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Client/GameControler.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Native/HostActivity.h"
#include "StorySystem/StoryConfigManager.h"
#include "app/CompositionRoot.h"
#include "frontend/GameLogic.h"
#include "frontend/LaunchMng.h"
#include "frontend/NativeLogin.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"
#include "tests/frontend/FrontendTestSupport.h"
#include "tests/frontend/RunFramesUntil.h"
#include "tools/packtables/TablePacker.h"
#include "TestPaths.h"

namespace {

constexpr const char* c_UnwiredLine = "Environment: ";

class WiredLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A client's launch: the world's AI logics, registered on their first
        // use below, include the client's own (as they must for any later
        // test of this program that fights a battle).
        GlobalVariables::Instance().SetIsClient(true);
        m_Folder = FrontendTests::FreshFolder("wired");
        FrontendTests::ResetEngine(m_Folder);
        LaunchMng::ResetLaunched();
        NativeLogin::Reset();
        Native::HostActivity::Reset();
        Native::HostActivity::SetSignInAnswer(std::string("sample-player"), 0.2f);
        StoryConfigManager::Instance().Clear();
        WorldSystem::Instance().ResetForTests();
        TablePacker::Report report;
        std::string error;
        ASSERT_TRUE(TablePacker::PackApplication(ClientSourcePath("/data/sample"), Engine::Application::DataPath(),
                                                 report, error))
            << error;
        CompositionRoot::Wire();
    }
    void TearDown() override
    {
        GameObjectManager::Instance().ClearAllObjectList();
        UIManager::Instance().Reset();
        QORUiRoot::ResetClassState();
        Engine::Resources::SetRoot({});
        Engine::Shutdown();
        Engine::Reset();
        // The quit stopped the logic thread: nothing else touches the world
        // now.  Before the unwiring, so that the world's views go with its
        // characters and no later test's logic ticks a view of a freed one.
        WorldSystem::Instance().ResetForTests();
        CompositionRoot::Unwire();
        StoryConfigManager::Instance().Clear();
        LaunchMng::ResetLaunched();
        Native::HostActivity::Reset();
        GameLogic::SetStartPaths({});
        std::filesystem::remove_all(m_Folder);
    }

    // Runs frames until the launch has completed and the logic started.
    void Launch(bool debug)
    {
        GameLogic::SetStartPaths({ClientSourcePath("/data/sample"), (m_Folder / "log").string(), debug, {}});
        GameLogic& root = GameLogic::CreateRoot();
        for (int frames = 0; !root.IsInit() && frames < 1000; ++frames)
            Engine::RunFrame(0.016f);
        ASSERT_TRUE(root.IsInit()) << "launch did not complete";
    }

    // The logic log's lines that list unwired interfaces, after the quit
    // has written and closed the log.
    std::vector<std::string> UnwiredLinesAfterQuit()
    {
        std::string logFile = GameControler::LogicLoggerInstance().FilePath();
        Engine::Shutdown();
        std::ifstream file(logFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (line.find(c_UnwiredLine) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    void WriteScene(const std::string& name)
    {
        std::filesystem::path path =
            std::filesystem::path(Engine::Application::DataPath()) / "Resources/Scenes" / (name + ".scene");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"objects":[]})";
    }

    std::filesystem::path m_Folder;
};

TEST_F(WiredLaunchTest, ADebugLaunchLogsTheInterfacesStillOnTheirNullImplementationOnce)
{
    Launch(true);
    std::vector<std::string> lines = UnwiredLinesAfterQuit();
    const std::vector<std::string> unwired = Environment::Instance().UnwiredNames();
    // With every interface wired the launch writes no such line at all.
    if (unwired.empty()) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    // The list names exactly the entries the environment still holds unwired,
    // in its order; what the composition root wires is not in it.
    std::string names;
    for (const std::string& name : unwired)
        names += (names.empty() ? "" : ", ") + name;
    const std::string expected = "[Warn]:Environment: " + std::to_string(unwired.size()) +
                                 " interface(s) on their null implementation: " + names;
    EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("IStoreSwitch"), std::string::npos) << "the shops' store window is wired";
    EXPECT_EQ(lines[0].find("IMainCity"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("IInputSwitches"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("IWindowManager"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("IWorld"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("IStoryConfigStore"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("ILaunchProgress"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("ILobbyClient"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("IClientStoryCommands"), std::string::npos) << lines[0];
}

TEST_F(WiredLaunchTest, AProductionLaunchLeavesNoLinkOfTheBridgeToTheLogicUnset)
{
    Launch(false);
    // The bridge's own registrations, which the logic facade makes at its
    // start-up: the logic queue, the log callback and the notification.
    const GfxSystem& bridge = GfxSystem::Instance();
    EXPECT_NE(bridge.LogicInvoker(), nullptr);
    EXPECT_TRUE(bridge.HasLogicLogCallback());
    EXPECT_NE(bridge.GameLogicNotification(), nullptr);
}

TEST_F(WiredLaunchTest, AReleaseLaunchLogsNoListOfUnwiredInterfaces)
{
    Launch(false);
    EXPECT_TRUE(UnwiredLinesAfterQuit().empty());
}

TEST_F(WiredLaunchTest, ASceneLoadAfterTheLaunchLoadsTheScenesStories)
{
    // The sample holds no engine scenes: the loading-bar scene and the stage's own.
    WriteScene("empty");
    WriteScene("Stage_1001");
    Launch(false);
    ASSERT_FALSE(StoryConfigManager::Instance().ExistStory(1, 1001));
    GfxSystem::Instance().Loading().LoadScene("Stage_1001", 1, 1001, nullptr, {});
    for (int frames = 0; !StoryConfigManager::Instance().ExistStory(1, 1001) && frames < 200; ++frames)
        Engine::RunFrame(0.016f);
    // Both stories of the stage's story file, from its scene bundle.
    EXPECT_TRUE(StoryConfigManager::Instance().ExistStory(1, 1001));
    EXPECT_TRUE(StoryConfigManager::Instance().ExistStory(2, 1001));
    // Half a second of game time after the load, the client world has its id.
    for (int frames = 0; WorldSystem::Instance().Scenes().LoadedSceneId() != 1001 && frames < 200; ++frames)
        Engine::RunFrame(0.016f);
    EXPECT_EQ(WorldSystem::Instance().Scenes().LoadedSceneId(), 1001);
}

TEST_F(WiredLaunchTest, ALaunchReachesTheMainCityWithItsToolkitWindowsAndTheScreenTipPool)
{
    WriteScene("empty");
    WriteScene("MainCity");
    // The built-in templates, as an editor launch takes them.
    Engine::Resources::SetRoot(ClientSourcePath("/data/sample/Resources"));
    Launch(false);
    ASSERT_NE(QORUiRoot::Instance(), nullptr) << "start-up makes the toolkit window root";
    // The logic changes to the main city as the log-in does.
    // The logic thread takes the change and hands the load back to the frames.
    LogicSystem::PublishLogicEvent(LogicTopics::GeChangeScene, std::int32_t(1));
    ASSERT_TRUE(FrontendTests::RunFramesUntil([] { return QORUiRoot::NowSceneID == 1; }))
        << "no main city within " << FrontendTests::c_OtherThreadTimeout.count() << " s; the toolkit root is on scene "
        << QORUiRoot::NowSceneID;
    QORUiRoot* root = QORUiRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->SceneType(), 0);
    EXPECT_EQ(GameObjectManager::Instance().Count("ScreenTip"), std::size_t(QORUiRoot::c_ScreenTipPoolSize));
    // The main city's windows of the window table, made under the root.
    for (const char* name : {"Connect", "TopTempUI"}) {
        Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(name);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetTransform().Parent(), &root->GetTransform()) << name;
    }
    // "Connect" is made hidden, ready for a wait.
    EXPECT_FALSE(UIManager::Instance().IsWindowVisible("Connect"));
}

}
