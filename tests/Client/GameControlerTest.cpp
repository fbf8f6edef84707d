// What the logic facade calls of the client world and the later logic
// subsystems at module initialisation, every frame, on a scene change and at
// quit (no thread starts).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../Common/Support/LogCapture.h"
#include "Client/GameControler.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IRoomClient.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Engine.h"
#include "World/WorldFixture.h"
#include "tests/GfxLogicBridge/Support/BridgeFixture.h"

namespace {

using Calls = std::vector<std::string>;
using namespace WorldTests;

struct RecordingLobby final : NullLobbyClient {
    explicit RecordingLobby(Calls& calls)
        : m_Calls(calls)
    { }
    void Init(IActionQueue& queue) override
    {
        m_Calls.push_back(&queue == &GameControler::LogicThread() ? "lobby init on the logic thread"
                                                                  : "lobby init elsewhere");
    }
    void Tick() override { }
    void QuitClient() override { m_Calls.push_back("lobby quit"); }
    Calls& m_Calls;
};

struct RecordingRoom final : IRoomClient {
    explicit RecordingRoom(Calls& calls)
        : m_Calls(calls)
    { }
    void Init() override { m_Calls.push_back("room init"); }
    void Tick() override { }
    void QuitBattle(bool isForce) override
    {
        m_Calls.push_back(std::string("battle quit ") + (isForce ? "forced" : "not forced"));
    }
    void QuitClient() override { m_Calls.push_back("room quit"); }
    void Release() override
    {
        if (OnRelease)
            OnRelease();
        m_Calls.push_back("room release");
    }
    Calls& m_Calls;
    std::function<void()> OnRelease;
};

// On the real client world, fresh for each test, with a scene table of one
// scene of each kind.
class GameControlerTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.LobbyClient.Wire(&m_Lobby);
        env.RoomClient.Wire(&m_Room);
    }
    void TearDown() override
    {
        WorldFixture::TearDown();
        Engine::Reset();
    }

    Calls m_Calls;
    RecordingLobby m_Lobby{m_Calls};
    RecordingRoom m_Room{m_Calls};
};

TEST_F(GameControlerTest, InitLogicStartsTheLobbyClientOnTheLogicThreadThenTheRoomClient)
{
    GameControler::InitLogic();
    EXPECT_EQ(m_Calls, (Calls{"lobby init on the logic thread", "room init"}));
}

TEST_F(GameControlerTest, StopLogicLeavesTheBattleOnlyOutsideFieldAndPureClientScenes)
{
    struct Case {
        const char* Name;
        int Scene;  // 0: none
        Calls Expected;
    };
    const std::vector<Case> cases = {
        {"no current scene", 0, {"lobby quit", "room quit"}},
        {"pure-client scene", c_City, {"lobby quit", "room quit"}},
        {"PvE scene", c_Stage, {"lobby quit", "battle quit not forced", "room quit"}},
        {"PvP scene", c_Arena, {"lobby quit", "battle quit not forced", "room quit"}},
        {"server-select scene", c_ServerSelect, {"lobby quit", "battle quit not forced", "room quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorldSystem::Instance().ResetForTests();
        if (c.Scene != 0) {
            ASSERT_TRUE(WorldSystem::Instance().ChangeScene(c.Scene));
        }
        ASSERT_FALSE(WorldSystem::Instance().IsFieldScene());
        m_Calls.clear();
        GameControler::StopLogic();
        EXPECT_EQ(m_Calls, c.Expected);
    }
}

TEST_F(GameControlerTest, ReleaseReleasesTheWorldThenTheRoomClient)
{
    // The world's scene logs its release on the graphics side: the root's console.
    Engine::CreateGameObject("GfxGameRoot")->AddComponent<BridgeTests::ConsoleRecorder>();
    BridgeTests::ConsoleRecorder::Lines().clear();
    ASSERT_TRUE(WorldSystem::Instance().ChangeScene(c_City));
    GfxSystem::Tick();
    m_Room.OnRelease = [this] {
        GfxSystem::Tick();
        const std::vector<std::string>& lines = BridgeTests::ConsoleRecorder::Lines();
        if (std::find(lines.begin(), lines.end(), "SceneResource.Release") != lines.end())
            m_Calls.push_back("world release");
    };
    GameControler::Release();
    EXPECT_EQ(m_Calls, (Calls{"world release", "room release"}));
    BridgeTests::ConsoleRecorder::Lines().clear();
}

TEST_F(GameControlerTest, ChangeSceneLogsTheRequestAndChangesTheWorldsScene)
{
    struct Case {
        int Scene;
        int CurrentAfter;  // 0: no scene
        const char* Logged;
    };
    // Unknown: refused; the stage: changed to; the arena before the stage is entered: refused.
    for (Case c : {Case{999999, 0, "ChangeScene 999999 refused"}, Case{c_Stage, c_Stage, nullptr},
                   Case{c_Arena, c_Stage, "changeScene return false"}}) {
        SCOPED_TRACE(c.Scene);
        LogCapture log;
        GameControler::ChangeScene(c.Scene);
        EXPECT_EQ(log.CountContaining("GameControler.ChangeScene " + std::to_string(c.Scene)), 1u);
        SceneResource* scene = WorldSystem::Instance().GetCurScene();
        EXPECT_EQ(scene != nullptr ? scene->ResId() : 0, c.CurrentAfter);
        if (c.Logged != nullptr) {
            EXPECT_EQ(log.CountContaining(c.Logged), 1u);
        }
    }
}

TEST_F(GameControlerTest, TickGameTicksTheGraphicSkillsAndTheHitReactionsOnceEach)
{
    // Each system's tick is a profiler section of its own.
    auto ticks = [](const char* section) {
        std::optional<Engine::ProfilerStats> stats = Engine::Profiler::Find(section);
        return stats ? stats->Count : 0u;
    };
    Engine::Profiler::Reset();
    GameControler::TickGame();
    EXPECT_EQ(ticks("GfxSkillSystem.Tick"), 1u);
    EXPECT_EQ(ticks("GfxImpactSystem.Tick"), 1u);
    GameControler::TickGame();
    EXPECT_EQ(ticks("GfxSkillSystem.Tick"), 2u);
    EXPECT_EQ(ticks("GfxImpactSystem.Tick"), 2u);
    Engine::Profiler::Reset();
}

}
