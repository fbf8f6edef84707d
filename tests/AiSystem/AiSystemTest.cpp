// The AI tick driver and the logic registry: which logic runs which
// character, on which tick, with what time.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiSystem.h"
#include "AiTestScene.h"
#include "Common/Support/LogCapture.h"
#include "TestLogics.h"

namespace {

// Builds AI registries from a small table of test entries and drives the ticks over a scene with a
// hand-set clock, then reads back what the recording logics noted. The registry tests check which
// entries a client or a server process keeps and which lookup finds them. The fixture tests move
// m_Now, call a tick and compare the recorded calls, time deltas and stages. A first tick only
// stamps the clock, so a test that wants a logic to run must tick again. The last test builds its
// own registry because it needs a logic that throws.
constexpr int c_NpcLogic = 20005;
constexpr int c_UserLogic = 10001;
constexpr int c_ClientUserLogic = 10000;
constexpr int c_ServerUserLogic = 10003;
constexpr int c_AlwaysClientNpcLogic = 1001;

// The makers are free functions returning the interface pointer, so their addresses fit the maker
// columns of the entry table.
std::unique_ptr<INpcStateLogic> MakeNpcLogic() { return AbstractNpcStateLogic::MakeLogic<RecordingNpcLogic>(); }
std::unique_ptr<IUserStateLogic> MakeUserLogic() { return AbstractUserStateLogic::MakeLogic<RecordingUserLogic>(); }

// Gives one entry for each case the registry tells apart. Of the five, a client keeps all but the
// ServerOnly one and a server all but the ClientOnly one, so either process ends with four. Each
// entry fills only the maker that matches its map and leaves the other null.
std::vector<AiLogicEntry> TestEntries()
{
    return {
        {c_NpcLogic, AiLogicMap::Npc, AiLogicSetting::Always, &MakeNpcLogic, nullptr},
        {c_UserLogic, AiLogicMap::User, AiLogicSetting::Always, nullptr, &MakeUserLogic},
        {c_ClientUserLogic, AiLogicMap::User, AiLogicSetting::ClientOnly, nullptr, &MakeUserLogic},
        {c_ServerUserLogic, AiLogicMap::User, AiLogicSetting::ServerOnly, nullptr, &MakeUserLogic},
        {c_AlwaysClientNpcLogic, AiLogicMap::AlwaysClientNpc, AiLogicSetting::Always, &MakeNpcLogic, nullptr},
    };
}

TEST(AiLogicManagerTest, RegistersTheEntriesOfTheProcessKindInTableOrder)
{
    const AiLogicManager client(TestEntries(), true);
    using Order = std::vector<std::pair<AiLogicMap, int>>;
    // The order follows the table with the ServerOnly entry dropped from the middle, so 1001 moves
    // up to directly follow 10000.
    EXPECT_EQ(client.RegistrationOrder(), (Order{{AiLogicMap::Npc, c_NpcLogic},
                                                 {AiLogicMap::User, c_UserLogic},
                                                 {AiLogicMap::User, c_ClientUserLogic},
                                                 {AiLogicMap::AlwaysClientNpc, c_AlwaysClientNpcLogic}}));
    EXPECT_NE(client.GetUserStateLogic(c_ClientUserLogic), nullptr);
    EXPECT_EQ(client.GetUserStateLogic(c_ServerUserLogic), nullptr);

    const AiLogicManager server(TestEntries(), false);
    EXPECT_EQ(server.GetUserStateLogic(c_ClientUserLogic), nullptr);
    EXPECT_NE(server.GetUserStateLogic(c_ServerUserLogic), nullptr);
}

TEST(AiLogicManagerTest, EachMapAnswersOnlyForItsOwnIds)
{
    const AiLogicManager logics(TestEntries(), true);
    EXPECT_NE(logics.GetNpcStateLogic(c_NpcLogic), nullptr);
    // The id is registered, but in another map, so this lookup must answer null and not fall
    // through to the other map.
    EXPECT_EQ(logics.GetNpcStateLogic(c_AlwaysClientNpcLogic), nullptr);
    EXPECT_EQ(logics.GetAlwaysClientNpcStateLogic(c_NpcLogic), nullptr);
    EXPECT_NE(logics.GetAlwaysClientNpcStateLogic(c_AlwaysClientNpcLogic), nullptr);
    EXPECT_EQ(logics.GetUserStateLogic(c_NpcLogic), nullptr);
    // No entry goes to this fourth map, so even an id known to the User map gives null here.
    EXPECT_EQ(logics.GetAlwaysClientUserStateLogic(c_UserLogic), nullptr);
    EXPECT_EQ(logics.GetNpcStateLogic(0), nullptr);
}

TEST(AiLogicManagerTest, RefusesADuplicateIdAndAnEntryWithoutAMaker)
{
    LogCapture log;
    std::vector<AiLogicEntry> entries = TestEntries();
    // Same id and same map as the first entry: the repeat is refused and logged, and the total
    // stays at four.
    entries.push_back({c_NpcLogic, AiLogicMap::Npc, AiLogicSetting::Always, &MakeNpcLogic, nullptr});
    // Only the NPC maker is filled although the entry goes to the User map. A maker of the wrong
    // kind does not count, so id 42 is not registered.
    entries.push_back({42, AiLogicMap::User, AiLogicSetting::Always, &MakeNpcLogic, nullptr});
    const AiLogicManager logics(entries, true);
    EXPECT_EQ(logics.RegistrationOrder().size(), 4u);
    EXPECT_EQ(logics.GetUserStateLogic(42), nullptr);
    EXPECT_EQ(log.CountContaining("logic 20005 is already registered in the npc map"), 1u);
    EXPECT_EQ(log.CountContaining("logic 42 has no maker for the user map"), 1u);
}

// The scene with a registry of test logics and a clock the test sets.
class AiSystemTick : public ::testing::Test {
protected:
    // Members are built in declaration order, so m_Scene and m_Logics must stay above m_System,
    // which is given the registry here and the managers below. The lambda reads m_Now at each
    // call, so a test moves time by plain assignment.
    AiSystemTick()
        : m_Logics(TestEntries(), true)
        , m_System(m_Logics, AiSystem::Clock([this] { return m_Now; }))
    {
        m_System.SetNpcManager(&m_Scene.m_Npcs);
        m_System.SetUserManager(&m_Scene.m_Mechas);
    }

    // Returns the instance held by the registry, so its Record shows what the ticks did. The cast
    // to a reference throws if the id is bound to another logic type.
    RecordingNpcLogic& NpcLogic() { return dynamic_cast<RecordingNpcLogic&>(*m_Logics.GetNpcStateLogic(c_NpcLogic)); }
    RecordingNpcLogic& AlwaysClientLogic()
    {
        return dynamic_cast<RecordingNpcLogic&>(*m_Logics.GetAlwaysClientNpcStateLogic(c_AlwaysClientNpcLogic));
    }
    RecordingUserLogic& UserLogic()
    {
        return dynamic_cast<RecordingUserLogic&>(*m_Logics.GetUserStateLogic(c_UserLogic));
    }

    std::int64_t m_Now = 5000;
    AiTestScene m_Scene;
    AiLogicManager m_Logics;
    AiSystem m_System;
};

TEST_F(AiSystemTick, TheFirstTickOnlyStampsTheClockAndTheNextPassesTheTimeBetween)
{
    NpcInfo& npc = m_Scene.AddNpc(1, 1, c_NpcLogic);
    m_System.Tick();
    EXPECT_EQ(m_System.LastTickTime(), 5000);
    EXPECT_TRUE(NpcLogic().Record.Calls.empty());

    m_Now = 5100;
    m_System.Tick();  // start-up step, then Idle
    m_Now = 5350;
    m_System.Tick();
    EXPECT_EQ(NpcLogic().Record.Calls,
              (std::vector<std::string>{"init:" + std::to_string(npc.GetId()), "idle:" + std::to_string(npc.GetId())}));
    // Only the idle step records a delta: 5350 - 5100 = 250. The 100 that passed before the
    // start-up step does not appear.
    EXPECT_EQ(NpcLogic().Record.Deltas, std::vector<std::int64_t>{250});

    // After Reset the next tick stamps again and runs nothing. The gap from 5350 to 9000 never
    // reaches a logic, and the call count stays at two.
    m_System.Reset();
    m_Now = 9000;
    m_System.Tick();
    EXPECT_EQ(m_System.LastTickTime(), 9000);
    EXPECT_EQ(NpcLogic().Record.Calls.size(), 2u);
}

TEST_F(AiSystemTick, TickAndTickUserShareOneStamp)
{
    MechaInfo& user = m_Scene.AddUser(3, 1, 1);
    user.GetAiStateInfo().SetAiLogic(c_UserLogic);
    // Setting Idle by hand skips the start-up step, so the first tick that runs logics already
    // records a delta.
    user.GetAiStateInfo().ChangeToState(AiStateId::Idle);
    m_System.Tick();
    m_Now = 5200;
    m_System.Tick();
    m_System.TickUser();  // in the same world tick: no time has passed
    // Tick gives 5200 - 5000 = 200 and moves the stamp to 5200, so TickUser at the same clock
    // gives 0 and not 200 again.
    EXPECT_EQ(UserLogic().Record.Deltas, (std::vector<std::int64_t>{200, 0}));
}

TEST_F(AiSystemTick, AlwaysClientTickKeepsItsOwnStampAcrossReset)
{
    m_Scene.AddNpc(1, 1, c_AlwaysClientNpcLogic).GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
    m_Scene.AddNpc(2, 2, c_NpcLogic).GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
    m_System.AlwaysClientTick();
    m_Now = 5040;
    // Reset falls between the two always-client ticks. A delta of 40 (5040 - 5000) proves that
    // their stamp survived it; a cleared stamp would have made the second tick a stamping one with
    // no delta.
    m_System.Reset();
    m_System.AlwaysClientTick();
    EXPECT_EQ(AlwaysClientLogic().Record.Deltas, std::vector<std::int64_t>{40});
    // The always-client tick runs neither the NPC map's logics nor the target update.
    EXPECT_TRUE(NpcLogic().Record.Calls.empty());
    EXPECT_EQ(m_System.AlwaysClientLastTickTime(), 5040);
}

TEST_F(AiSystemTick, ACharacterWithAnUnregisteredLogicIsSkippedSilently)
{
    LogCapture log;
    m_Scene.AddNpc(1, 1, 777).GetAiStateInfo().ChangeToState(AiStateId::Idle);
    MechaInfo& user = m_Scene.AddUser(3, 1, 1);
    // This id exists, but only in the always-client NPC map, so for a user it is as unknown as 777
    // is for the NPC.
    user.GetAiStateInfo().SetAiLogic(c_AlwaysClientNpcLogic);
    log.Clear();  // the characters' own loading lines
    m_System.Tick();
    m_Now = 5100;
    m_System.Tick();
    m_System.AlwaysClientTick();
    m_Now = 5200;
    m_System.AlwaysClientTick();
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.second;
    // The state is still 0 because no logic ran the start-up step for this user.
    EXPECT_EQ(user.GetAiStateInfo().CurState(), 0);
}

TEST_F(AiSystemTick, EveryUserTickReportsTheStageAndAClearedAreaRaisesIt)
{
    MechaInfo& user = m_Scene.AddUser(3, 1, 1);
    user.GetAiStateInfo().SetAiLogic(c_UserLogic);
    m_System.Tick();
    m_Now = 5100;
    m_System.Tick();
    m_System.AddBattleStage();
    EXPECT_EQ(m_System.CurBattleStage(), 1);
    // The 0 comes from the tick at 5100. No tick follows AddBattleStage, so the 1 is reported by
    // that call itself.
    EXPECT_EQ(UserLogic().Record.Stages, (std::vector<int>{0, 1}));
    m_System.Reset();
    EXPECT_EQ(m_System.CurBattleStage(), 0);
}

TEST_F(AiSystemTick, WithoutManagersTheTicksRunNothingAndTheStageStillRises)
{
    m_Scene.AddNpc(1, 1, c_NpcLogic);
    m_System.SetNpcManager(nullptr);
    m_System.SetUserManager(nullptr);
    m_System.Tick();
    m_Now = 5100;
    m_System.Tick();
    m_System.AddBattleStage();
    EXPECT_EQ(m_System.CurBattleStage(), 1);
    EXPECT_TRUE(NpcLogic().Record.Calls.empty());
}

// A logic that throws is logged and the other characters still run.
class ThrowingNpcLogic final : public AbstractNpcStateLogic {
protected:
    void OnInitStateHandlers() override { }
    // Throws from the init hook, which the start-up step calls, so the failure comes on the first
    // tick that runs logics.
    void OnStateLogicInit(NpcInfo&, AiCommandDispatcher&, std::int64_t) override
    {
        throw std::runtime_error("broken logic");
    }
};

TEST(AiSystemFaults, AThrowingLogicIsLoggedAndTheOthersRun)
{
    std::vector<AiLogicEntry> entries = TestEntries();
    // The lambda captures nothing, so it converts to a plain function pointer; the explicit
    // unique_ptr makes its return type match the maker's.
    entries.push_back(
        {9, AiLogicMap::Npc, AiLogicSetting::Always,
         [] { return std::unique_ptr<INpcStateLogic>(AbstractNpcStateLogic::MakeLogic<ThrowingNpcLogic>()); },
         nullptr});
    AiLogicManager logics(entries, true);
    std::int64_t now = 100;
    AiSystem system(logics, AiSystem::Clock([&] { return now; }));
    AiTestScene scene;
    system.SetNpcManager(&scene.m_Npcs);
    NpcInfo& broken = scene.AddNpc(1, 1, 9);
    NpcInfo& fine = scene.AddNpc(2, 2, c_NpcLogic);
    // Starts capturing after the characters are added, so their loading lines stay out of the log.
    LogCapture log;
    system.Tick();
    now = 200;
    system.Tick();
    // Exactly one line is expected, since of the two ticks only the second runs logics.
    EXPECT_EQ(log.CountContaining("AiSystem: the AI of npc " + std::to_string(broken.GetId()) + " failed"), 1u);
    EXPECT_EQ(fine.GetAiStateInfo().CurState(), AiStateId::Idle);
}

}  // namespace
