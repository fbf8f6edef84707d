// What the logic facade calls of the later logic subsystems at module
// initialisation, every frame and at quit (no thread starts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/GameControler.h"
#include "Client/Interfaces/IGfxImpactSystem.h"
#include "Client/Interfaces/IGfxSkillSystem.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IRoomClient.h"
#include "Client/Interfaces/IWorld.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace {

using Calls = std::vector<std::string>;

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
    void Release() override { m_Calls.push_back("room release"); }
    Calls& m_Calls;
};

struct SceneWorld final : NullWorld {
    explicit SceneWorld(Calls& calls)
        : m_Calls(calls)
    { }
    void Release() override { m_Calls.push_back("world release"); }
    bool IsFieldScene() const override { return Field; }
    bool IsPureClientScene() const override { return PureClient; }
    Calls& m_Calls;
    bool Field = false;
    bool PureClient = false;
};

struct TickedSkills final : NullGfxSkillSystem {
    explicit TickedSkills(Calls& calls)
        : m_Calls(calls)
    { }
    void Tick() override { m_Calls.push_back("graphic skills"); }
    Calls& m_Calls;
};

struct TickedImpacts final : NullGfxImpactSystem {
    explicit TickedImpacts(Calls& calls)
        : m_Calls(calls)
    { }
    void Tick() override { m_Calls.push_back("hit reactions"); }
    Calls& m_Calls;
};

class GameControlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.LobbyClient.Wire(&m_Lobby);
        env.RoomClient.Wire(&m_Room);
    }
    void TearDown() override
    {
        Environment::Instance().UnwireAll();
        GfxSystem::Instance().ResetForTests();
    }

    Calls m_Calls;
    RecordingLobby m_Lobby{m_Calls};
    RecordingRoom m_Room{m_Calls};
    SceneWorld m_World{m_Calls};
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
        bool WorldWired;
        bool Field;
        bool PureClient;
        Calls Expected;
    };
    const std::vector<Case> cases = {
        {"no world (no current scene)", false, false, false, {"lobby quit", "room quit"}},
        {"field scene", true, true, false, {"lobby quit", "room quit"}},
        {"pure-client scene", true, false, true, {"lobby quit", "room quit"}},
        {"battle scene", true, false, false, {"lobby quit", "battle quit not forced", "room quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Calls.clear();
        m_World.Field = c.Field;
        m_World.PureClient = c.PureClient;
        Environment::Instance().World.Wire(c.WorldWired ? &m_World : nullptr);
        GameControler::StopLogic();
        EXPECT_EQ(m_Calls, c.Expected);
    }
}

TEST_F(GameControlerTest, ReleaseReleasesTheWorldThenTheRoomClient)
{
    Environment::Instance().World.Wire(&m_World);
    GameControler::Release();
    EXPECT_EQ(m_Calls, (Calls{"world release", "room release"}));
}

TEST_F(GameControlerTest, TickGameTicksTheGraphicSkillsThenTheHitReactions)
{
    TickedSkills skills{m_Calls};
    TickedImpacts impacts{m_Calls};
    Environment::Instance().GfxSkillSystem.Wire(&skills);
    Environment::Instance().GfxImpactSystem.Wire(&impacts);
    GameControler::TickGame();
    GameControler::TickGame();
    EXPECT_EQ(m_Calls, (Calls{"graphic skills", "hit reactions", "graphic skills", "hit reactions"}));
    Environment::Instance().UnwireAll();
}

}
