// The launch section that initialises the logic modules, against recording
// story commands and lobby client and the real client world, hit reactions,
// views and room client (no thread starts).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Common/Support/FreshDataTables.h"

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Views/AiViewManager.h"
#include "Client/Views/ImpactViewManager.h"
#include "Client/Views/SceneLogicViewManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "FrontendTestSupport.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "frontend/LaunchSections.h"

namespace {

struct Step {
    std::string Module;
    int Frame;
};
using Journal = std::vector<Step>;

void Note(Journal& journal, const std::string& module) { journal.push_back({module, Engine::Time::FrameCount()}); }

struct StoryCommands final : NullClientStoryCommands {
    explicit StoryCommands(Journal& j)
        : m_J(j)
    { }
    void Init() override { Note(m_J, "StorySystems"); }
    Journal& m_J;
};
struct Lobby final : NullLobbyClient {
    explicit Lobby(Journal& j)
        : m_J(j)
    { }
    void Init(IActionQueue&) override { Note(m_J, "Lobby"); }
    Journal& m_J;
};

// Runs the section, and beside it notes at the end of a frame what a real
// module did in it (started after the section, each watcher resumes after the
// section's step at each frame end): the world's initialisation when it drops
// the scene the test gave it, the hit reactions' when their cache holds the
// impact row the test loaded, the room client's when it leaves the battle the
// test started it for, each view manager's when it listens.  (The first step
// makes the entity manager and the fourth initialises the player control:
// neither shows anything.)
class SectionHost : public Engine::Component {
public:
    bool Done = false;
    Engine::Routine Run(InitModule& section)
    {
        co_await section.ProcessSection();
        Done = true;
    }
    Engine::Routine WatchWorld(Journal& journal)
    {
        while (WorldSystem::Instance().Scenes().GetCurScene() != nullptr)
            co_await Engine::Wait::EndOfFrame{};
        Note(journal, "WorldSystem");
    }
    Engine::Routine WatchImpacts(Journal& journal)
    {
        while (GfxImpactSystem::Instance().GetCacheData(c_ImpactId) == nullptr)
            co_await Engine::Wait::EndOfFrame{};
        Note(journal, "GfxImpactSystem");
    }
    static constexpr int c_ImpactId = 1;
    Engine::Routine WatchRoom(Journal& journal)
    {
        while (!NetworkSystem::Instance().IsWaitStart())
            co_await Engine::Wait::EndOfFrame{};
        Note(journal, "Room");
    }
    Engine::Routine WatchViews(Journal& journal)
    {
        while (!AiViewManager::Instance().IsSubscribed())
            co_await Engine::Wait::EndOfFrame{};
        Note(journal, "AiViewManager");
        while (SceneLogicViewManager::Instance().ViewCount() == 0)
            co_await Engine::Wait::EndOfFrame{};
        Note(journal, "SceneLogicViewManager");
        while (!ImpactViewManager::Instance().IsSubscribed())
            co_await Engine::Wait::EndOfFrame{};
        Note(journal, "ImpactViewManager");
    }
};

class InitModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("initmodule");
        FrontendTests::ResetEngine(m_Folder);
        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.StoryCommands.Wire(&m_StoryCommands);
        env.LobbyClient.Wire(&m_Lobby);
        // Started for a battle (never ticked, so never connected).
        NetworkSystem::Instance().Start(1, "127.0.0.1", 1, 0, 0, 0);
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().ResetForTests();
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        std::istringstream impacts("Id\tGfxLogicId\n"
                                   "1\t1\n");
        SkillConfigProvider::Instance().LoadImpactConfig(&impacts);
        GfxImpactSystem::Instance().Clear();
        ReleaseViews();
    }
    void TearDown() override
    {
        WorldSystem::Instance().ResetForTests();
        GfxImpactSystem::Instance().Clear();
        NetworkSystem::Instance().Init();
        ReleaseViews();
        GfxSystem::Instance().ResetForTests();
        Environment::Instance().UnwireAll();
        Engine::Reset();
        std::filesystem::remove_all(m_Folder);
    }

    static void ReleaseViews()
    {
        AiViewManager::Instance().Release();
        SceneLogicViewManager::Instance().Release();
        ImpactViewManager::Instance().Release();
    }

    std::filesystem::path m_Folder;
    Journal m_Journal;
    FreshDataTables m_Tables;
    StoryCommands m_StoryCommands{m_Journal};
    Lobby m_Lobby{m_Journal};
};

TEST_F(InitModuleTest, InitialisesTheModulesOnePerFrameInOrder)
{
    ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(1));
    InitModule section;
    SectionHost* host = Engine::CreateGameObject("host")->AddComponent<SectionHost>();
    const int start = Engine::Time::FrameCount();
    host->StartRoutine(host->Run(section));
    host->StartRoutine(host->WatchWorld(m_Journal));
    host->StartRoutine(host->WatchImpacts(m_Journal));
    host->StartRoutine(host->WatchRoom(m_Journal));
    host->StartRoutine(host->WatchViews(m_Journal));
    for (int i = 0; i < 20 && !host->Done; ++i)
        Engine::RunFrame(0.016f);
    ASSERT_TRUE(host->Done);

    std::vector<std::string> modules;
    std::vector<int> frames;
    for (const Step& step : m_Journal) {
        modules.push_back(step.Module);
        frames.push_back(step.Frame - start);
    }
    EXPECT_EQ(modules, (std::vector<std::string>{"WorldSystem", "GfxImpactSystem", "StorySystems", "Lobby", "Room",
                                                 "AiViewManager", "SceneLogicViewManager", "ImpactViewManager"}));
    // The lobby and room clients start in one step (GameControler.InitLogic),
    // after the entity manager's step in the section's first frame and the
    // player control's in its fourth.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 5, 5, 6, 7, 8}));
}

}
