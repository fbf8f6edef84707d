// The whole start-up on the bundled sample data: root object, launch
// sections, logic thread start and shut-down (starts the logic and log threads).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Client/GameControler.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Support/FreshDataTables.h"
#include "FrontendTestSupport.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Native/HostActivity.h"
#include "RunFramesUntil.h"
#include "frontend/GameLogic.h"
#include "frontend/InitData.h"
#include "frontend/LaunchMng.h"
#include "frontend/NativeLogin.h"
#include "tools/packtables/TablePacker.h"
#include "TestPaths.h"

namespace {

// Launch, login and host activity keep their state in statics that outlive a test, so the fixture
// resets them before and after. Both tests drive the launch by hand with Engine::RunFrame.
class LaunchSequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("launch");
        // Comes before the packing below, which asks the engine for DataPath() as its destination.
        FrontendTests::ResetEngine(m_Folder);
        LaunchMng::ResetLaunched();
        NativeLogin::Reset();
        Native::HostActivity::Reset();
        // The answer arrives after 0.2 s, about 13 frames of 0.016 s, so the login section really
        // has to wait for it during the launch.
        Native::HostActivity::SetSignInAnswer(std::string("sample-player"), 0.2f);
        GameLogic::SetStartPaths({ClientSourcePath("/data/sample"), (m_Folder / "log").string(), false, {}});
        // A packaged application: its table bundle packed from the sample data.
        TablePacker::Report report;
        std::string error;
        ASSERT_TRUE(TablePacker::PackApplication(ClientSourcePath("/data/sample"), Engine::Application::DataPath(),
                                                 report, error))
            << error;
    }
    void TearDown() override
    {
        // Shutdown stops the logic thread, so it comes before the statics are reset and before the
        // folder that holds the log is deleted.
        Engine::Shutdown();
        Engine::Reset();
        LaunchMng::ResetLaunched();
        Native::HostActivity::Reset();
        GameLogic::SetStartPaths({});
        std::filesystem::remove_all(m_Folder);
    }

    std::filesystem::path m_Folder;
    // Each launch loads every table into empty providers, as a new process would.
    FreshDataTables m_Fresh;
};

TEST_F(LaunchSequenceTest, SampleDataLaunchesStartsTheLogicAndWritesTheLog)
{
    GameLogic& root = GameLogic::CreateRoot();
    int frames = 0;
    // The bound turns a launch that hangs into a failed assertion: 1000 frames of 0.016 s are 16 s
    // of game time.
    while (!root.IsInit() && frames < 1000) {
        Engine::RunFrame(0.016f);
        ++frames;
    }
    ASSERT_TRUE(root.IsInit()) << "launch did not complete";
    EXPECT_TRUE(LaunchMng::Launched());
    EXPECT_EQ(LaunchMng::SectionsRun(), 9);
    EXPECT_EQ(InitData::LastResult().Mode, TableStorageMode::Packaged);
    EXPECT_EQ(InitData::LastResult().TablesLoaded, 92);
    EXPECT_EQ(InitData::LastResult().TablesFailed, 0);
    EXPECT_EQ(NativeLogin::NativePlayerId(), "sample-player");
    EXPECT_TRUE(GameControler::IsLogicRunning());
    EXPECT_TRUE(GlobalVariables::Instance().IsClient());
    EXPECT_FALSE(GlobalVariables::Instance().IsDebug());

    // Section lines reach the engine console in chain order.
    std::vector<std::string> expected = {"StartSection...StartLaunch",   "EndSection...StartLaunch",
                                         "StartSection...InitSkillDSL",  "StartSection...InitServerInfo",
                                         "StartSection...NativeLogin",   "StartSection...InitModule",
                                         "StartSection...LoadHallScene", "EndSection...LoadHallScene"};
    // Matches the expected lines as an ordered subsequence: other console lines may stand between
    // them, but a line out of order stalls the index. If "EndSection...StartLaunch" came before
    // its start line, next would stop at 1 and the final comparison with 8 would fail.
    std::size_t next = 0;
    for (const auto& line : Engine::Console::Lines())
        if (next < expected.size() && line.Text == expected[next])
            ++next;
    EXPECT_EQ(next, expected.size());

    // Copied while the logic still runs; the file itself is read after Shutdown, when the logic
    // thread has stopped.
    std::string logFile = GameControler::LogicLoggerInstance().FilePath();
    Engine::RunFrame(0.016f);
    Engine::Shutdown();
    EXPECT_FALSE(GameControler::IsLogicRunning());
    std::ifstream file(logFile);
    std::string first;
    // If the file could not be opened, first stays empty and the search below fails the test
    // instead of crashing it.
    std::getline(file, first);
    EXPECT_NE(first.find("======GameLog Start ("), std::string::npos) << first;
}

TEST_F(LaunchSequenceTest, ScriptCommandsOnTheRootAreHonouredOnlyInDebugMode)
{
    // Both modes share one SetUp, so the second round must repeat its resets by hand and also
    // release the controller left by the first.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        FrontendTests::ResetEngine(m_Folder);
        GameControler::Release();
        LaunchMng::ResetLaunched();
        GameLogic::SetStartPaths({ClientSourcePath("/data/sample"), (m_Folder / "log").string(), debug, {}});
        GameLogic& root = GameLogic::CreateRoot();
        Engine::RunFrame(0.016f);  // first frame: the facade starts, the logic thread does not run yet
        // Written by the handler on the logic thread and read on the test thread, hence atomic.
        std::atomic<int> seen{0};
        auto receipt = GfxSystem::EventChannelForLogic().Subscribe(LogicTopics::GeExecscript,
                                                                   MyAction<std::string>([&](std::string text) {
                                                                       if (text == "log(1);")
                                                                           ++seen;
                                                                   }));
        // Drops the start-up output, so the warning looked for below can come only from this one
        // message.
        Engine::Console::Clear();
        Engine::GameObject::FindActive("GfxGameRoot")->SendMessage("OnExecScript", std::string("log(1);"));
        // Logic events run on the logic thread; run the queued publication
        // there, and a mark queued behind it that tells when it has run.
        auto handled = std::make_shared<std::atomic<bool>>(false);
        // The action owns a share of the flag, so the flag stays valid even if the wait times out
        // and the action runs late. Being queued behind the publication, it also proves that the
        // publication has been handled once it is set.
        GameControler::LogicThread().QueueAction(MyAction<>([handled] { *handled = true; }));
        GameControler::StartLogic();
        const bool ran = FrontendTests::WaitUntil([&handled] { return handled->load(); });
        // Stops the thread before the assertion, because a failing ASSERT_TRUE returns from the
        // test at once and would leave the logic running.
        GameControler::StopLogic();
        ASSERT_TRUE(ran) << "the logic thread ran nothing within " << FrontendTests::c_OtherThreadTimeout.count()
                         << " s";
        // In debug mode the script text reaches the subscriber once without a warning; otherwise
        // the count stays 0 and the console tells that the command was ignored.
        EXPECT_EQ(seen.load(), debug ? 1 : 0);
        EXPECT_EQ(Engine::Console::Contains(Engine::ConsoleLevel::Warning, "OnExecScript ignored"), !debug);
        GfxSystem::EventChannelForLogic().Unsubscribe(receipt);
        (void)root;
    }
}

}
