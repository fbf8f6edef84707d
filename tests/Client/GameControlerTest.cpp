// What the logic facade calls of the client world, the room client, the
// lobby client and the graphic systems at module initialisation, every frame
// and on a scene change (no thread starts; the quit and the release, which
// connect the room client, are in GameControlerConcurrencyTest.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../Common/Support/LogCapture.h"
#include "Client/GameControler.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Network/NetworkSystem.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/GfxSkillTriger.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Engine.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "World/WorldFixture.h"

namespace {

using Calls = std::vector<std::string>;
using namespace WorldTests;

// The room client's initialisation shows as its leaving a battle it was
// started for: started before the test (no tick, so no connection), it is
// idle once initialised.
void NoteRoomInit(Calls& calls, bool& noted)
{
    if (!noted && NetworkSystem::Instance().IsWaitStart()) {
        noted = true;
        calls.push_back("room init");
    }
}

// Notes, before its own call, the real room client's initialisation if it came first.
struct RecordingLobby final : NullLobbyClient {
    explicit RecordingLobby(Calls& calls, bool& roomInitNoted)
        : m_Calls(calls)
        , m_RoomInitNoted(roomInitNoted)
    { }
    void Init(IActionQueue& queue) override
    {
        NoteRoomInit(m_Calls, m_RoomInitNoted);
        m_Calls.push_back(&queue == &GameControler::LogicThread() ? "lobby init on the logic thread"
                                                                  : "lobby init elsewhere");
    }
    void Tick() override { }
    Calls& m_Calls;
    bool& m_RoomInitNoted;
};

// On the real client world, fresh for each test, with a scene table of one
// scene of each kind, and the real room client.
class GameControlerTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.LobbyClient.Wire(&m_Lobby);
    }
    void TearDown() override
    {
        NetworkSystem::Instance().Init();
        WorldFixture::TearDown();
        Engine::Reset();
    }

    Calls m_Calls;
    bool m_RoomInitNoted = false;
    RecordingLobby m_Lobby{m_Calls, m_RoomInitNoted};
};

TEST_F(GameControlerTest, InitLogicStartsTheLobbyClientOnTheLogicThreadThenTheRoomClient)
{
    NetworkSystem::Instance().Start(1, "127.0.0.1", 1, 0, 0, 0);
    ASSERT_FALSE(NetworkSystem::Instance().IsWaitStart());
    GameControler::InitLogic();
    NoteRoomInit(m_Calls, m_RoomInitNoted);
    EXPECT_EQ(m_Calls, (Calls{"lobby init on the logic thread", "room init"}));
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
        SceneResource* scene = WorldSystem::Instance().Scenes().GetCurScene();
        EXPECT_EQ(scene != nullptr ? scene->ResId() : 0, c.CurrentAfter);
        if (c.Logged != nullptr) {
            EXPECT_EQ(log.CountContaining(c.Logged), 1u);
        }
    }
}

// Each graphic system's tick is a profiler section of its own.
std::uint64_t Ticks(const char* section)
{
    std::optional<Engine::ProfilerStats> stats = Engine::Profiler::Find(section);
    return stats ? stats->Count : 0u;
}

// "tickwatch"(): runs as long as its skill, noting in its journal at each run
// how many times the hit reactions have ticked so far.
class TickWatchTrigger final : public GfxSkillTriger<TickWatchTrigger> {
public:
    static inline Calls* s_Journal = nullptr;
    bool Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t) override
    {
        if (s_Journal)
            s_Journal->push_back("graphic skills after " + std::to_string(Ticks("GfxImpactSystem.Tick")) +
                                 " hit reaction tick(s)");
        return true;
    }

protected:
    void Load(const ScriptableData::CallData&) override { }
};

TEST_F(GameControlerTest, TickGameTicksTheGraphicSkillsThenTheHitReactionsOnceEachPerFrame)
{
    // A skill that runs through the test: within each frame its trigger
    // sees how often the hit reactions ticked before the graphic skills did.
    constexpr int c_SkillId = 9001;
    constexpr int c_Caster = 7;
    SkillTrigerManager::Instance().RegisterTrigerFactory<TickWatchTrigger>("tickwatch");
    std::istringstream rows("Id\tLogicDataFile\n9001\tSkill_9001.dsl\n");
    ASSERT_TRUE(SkillConfigProvider::Instance().LoadSkillConfig(&rows));
    ASSERT_TRUE(SkillConfigManager::Instance().LoadSkillText("skill(9001) { section(100000) { tickwatch(); }; };",
                                                             "Skill_9001.dsl"));
    Engine::GameObject* caster = Engine::CreateGameObject("Caster");
    GfxSystem::Instance().Objects().RememberGameObject(c_Caster, caster, std::make_shared<SharedGameObjectInfo>());
    SkillInfo skill(c_SkillId, 1);
    skill.SkillId = c_SkillId;
    GfxSkillSystem::Instance().StartSkill(c_Caster, -1, skill, 0.0f, false, false);
    ASSERT_EQ(GfxSkillSystem::Instance().RunningSkillCount(), 1);

    Engine::Profiler::Reset();
    TickWatchTrigger::s_Journal = &m_Calls;
    auto frame = [this] {
        GameControler::TickGame();
        m_Calls.push_back("frame with " + std::to_string(Ticks("GfxSkillSystem.Tick")) + " graphic skill and " +
                          std::to_string(Ticks("GfxImpactSystem.Tick")) + " hit reaction tick(s)");
    };
    frame();
    frame();
    TickWatchTrigger::s_Journal = nullptr;
    EXPECT_EQ(m_Calls, (Calls{"graphic skills after 0 hit reaction tick(s)",
                              "frame with 1 graphic skill and 1 hit reaction tick(s)",
                              "graphic skills after 1 hit reaction tick(s)",
                              "frame with 2 graphic skill and 2 hit reaction tick(s)"}));
    Engine::Profiler::Reset();
    GfxSkillSystem::Instance().ResetForTest();
    SkillConfigManager::Instance().Clear();
}

}
