// The battle room the client simulates in PvE scenes, seen through the
// messages it hands to the room client's dispatch: recording handlers stand
// in for the room client's, and the create handler puts a plain mecha into
// the world so that deaths and moves can be staged.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/OfflineBattle.h"
#include "ClientProtoBuf/LobbyRequests.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Foundation/Helper.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "WorldFixture.h"

using namespace WorldTests;
using namespace MerrowgateMessage;

namespace {

// Has to match the Id in the robot table and the InitRobotId in the AI robot table that the
// fixtures load.
constexpr int c_Robot = 101;
constexpr int c_PowerTowerLogic = 20001;

// A role with `robots` battle robots of config 101, all without items.
class FakeLobby : public NullLobbyClient {
public:
    bool HasCurrentRole() const override { return true; }
    bool GetCurrentRole(LobbyRoleInfo& role) const override
    {
        // Wider than 32 bits, so a guid cut short on its way through the room would miss the
        // lookup in the placement test.
        role.Guid = 0xABCD00000005ULL;
        role.NickName = "pilot";
        role.MatchKey = matchKey;
        role.BattleRobotSlotCount = robots;
        return true;
    }
    bool GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const override
    {
        // With robots = 1 only index 0 succeeds; for a refused index the output is left untouched.
        if (index < 0 || index >= robots)
            return false;
        robot.RobotId = c_Robot;
        // The index goes into the low digits, which gives robots of the same config different
        // guids.
        robot.Guid = 0x7700000000ULL + static_cast<unsigned long long>(index);
        return true;
    }
    void SendStageClear(const Msg_CL_StageClear& msg) override { stageClears.push_back(msg.m_WinCampId()); }

    int matchKey = 0;
    // Serves both as the slot count of the role and as the bound for valid robot indexes. Set it
    // before the room's init.
    int robots = 1;
    std::vector<int> stageClears;
};

class AiClientRoomTest : public WorldFixture {
protected:
    void SetUp() override
    {
        // A clock past 2^32 ms, as a server's in milliseconds since 1970 is.
        m_Now = 0x1'0000'0000LL + 1'000'000;
        WorldFixture::SetUp();
        // First waits and mecha counts are drawn at random; a fixed seed makes each run repeat the
        // same draws.
        Helper::Random::Seed(11);
        std::istringstream robots("Id\tLevel\tAddHpMax\tEquipSlotType\tInitEquipList\n101\t1\t500\t\t\n");
        RobotConfigProvider::Instance().Load(&robots);
        std::istringstream aiRobots("Id\tLevel\tInitRobotId\n1\t1\t101\n");
        AiRobotConfigProvider::Instance().Load(&aiRobots);
        // Wired before a test calls the room's init, which needs the role and its robots.
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        Record<Msg_RC_EnterSceneResult>("EnterSceneResult");
        Record<Msg_RC_StartCountDown>("StartCountDown");
        Record<Msg_RC_BattleInfo>("BattleInfo", [this](const Msg_RC_BattleInfo& m) { m_LastBattleInfo = m; });
        Record<Msg_RC_Dead>("Dead");
        // Keeps the number of moves, so that a package with none in it can be told from no package
        // at all.
        Record<Msg_CRC_MovePackage>(
            "Move", [this](const Msg_CRC_MovePackage& m) { m_LastMoveCount = static_cast<int>(m.move_msgs().size()); });
        Record<Msg_RC_SyncBattleResult>("Result",
                                        [this](const Msg_RC_SyncBattleResult& m) { m_Winner = m.win_campid(); });
        // The name is logged before this body runs, so a failed CreateUser still shows as "Create"
        // in m_Messages but adds no id to m_Created.
        Record<Msg_CRC_Create>("Create", [this](const Msg_CRC_Create& m) {
            MechaInfo* mecha = World().Characters().CreateUser(m.mecha()->mecha_id(), 0);
            if (mecha == nullptr)
                return;
            mecha->SetCampId(m.camp_id());
            // 100 of 100 gives living mechas the ratio of 100 that the death test expects.
            mecha->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
            mecha->Vitals().SetHp(OT_Absolute, 100);
            m_Created.push_back(m.mecha()->mecha_id());
        });
        ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
        DeliverUnits(c_Stage, "Id\tPos\n1\t1,0,1\n");
    }
    void TearDown() override
    {
        // The recorders capture this fixture, while NetworkSystem is a singleton that outlives it.
        // Init must therefore run at the end of each test, or a later message would call into a
        // destroyed object.
        WorldFixture::TearDown();
        // The room client's own handlers again, in place of the recorders.
        NetworkSystem::Instance().Init();
    }
    template <class M>
    void Record(const std::string& name, std::function<void(const M&)> also = {})
    {
        // Handlers are keyed by message type, which is what makes the static_cast below valid. The
        // name and the extra function are captured by copy because the parameters end with this
        // call. A test may call Record again for a type to put its own handler in place.
        NetworkSystem::Instance().RegisterMsgHandler(typeid(M), [this, name, also](const IExtensible& msg) {
            m_Messages.push_back(name);
            if (also)
                also(static_cast<const M&>(msg));
        });
    }
    AiClientRoomManager& Room() { return AiClientRoomManager::Instance(); }
    // The live list, not a copy: index 0 is the player, 1 to 5 the allies in camp 3, and 6 to 11
    // the enemies in camp 4.
    std::vector<AiUser>& Users() { return AiClientDatas::Instance().users; }
    std::vector<std::string> Take() { return std::exchange(m_Messages, {}); }
    void ChooseRobot(int index)
    {
        // Takes the path of a client message through ReciveInfo, so the room's own check of the
        // index is part of the test.
        Msg_CR_ChooseMecha choose;
        choose.set_mecha_index(index);
        Room().ReciveInfo(choose);
    }
    // Ticks the room every 40 ms for that long; the messages it handed over.
    std::vector<std::string> TickFor(std::int64_t ms)
    {
        // Whole steps only: 100 ms runs three ticks and moves the clock by 120. Messages already
        // waiting before the call are returned too, so call Take first where that matters.
        for (std::int64_t t = 0; t < ms; t += 40) {
            AdvanceMs(40);
            Room().Tick();
        }
        return Take();
    }
    // The power-tower record whose broadcasts carry the deaths and the end test.
    PowerTowerLogicInfo& Towers(int blue = 100, int red = 100)
    {
        // The config is a member because its address is handed to the scene logic record, which
        // has to find it alive later. Looking up id 77 first lets a second call change the powers
        // of the existing record instead of adding another.
        m_TowerConfig.m_Id = 77;
        m_TowerConfig.m_LogicId = c_PowerTowerLogic;
        SceneLogicInfo* info = World().SceneLogicInfoManager().GetSceneLogicInfo(77);
        if (info == nullptr)
            info = World().SceneLogicInfoManager().AddSceneLogicInfo(77, &m_TowerConfig);
        PowerTowerLogicInfo* towers = info->LogicDatas().GetData<PowerTowerLogicInfo>();
        if (towers == nullptr)
            towers = info->LogicDatas().AddData(std::make_shared<PowerTowerLogicInfo>());
        // With a maximum of 100 the blue and red powers read as percentages.
        towers->m_MaxPower = 100;
        towers->m_BluePower = blue;
        towers->m_RedPower = red;
        return *towers;
    }
    // One broadcast asked for by the power-tower record.
    std::vector<std::string> Broadcast(PowerTowerLogicInfo& towers)
    {
        // Moves the clock by one tick of 40 ms, which the time-out tests have to count in.
        towers.m_NeedBroad = true;
        AdvanceMs(40);
        Room().Tick();
        return Take();
    }
    void SetOut(int first, int last)
    {
        // Both ends are included. A user is out with no mechas left and none on the field, so both
        // numbers are cleared.
        for (int i = first; i <= last; ++i) {
            Users()[static_cast<std::size_t>(i)].remainder = 0;
            Users()[static_cast<std::size_t>(i)].CurMechaId = 0;
        }
    }

    FakeLobby m_Lobby;
    SceneLogicConfig m_TowerConfig;
    std::vector<std::string> m_Messages;
    std::vector<int> m_Created;
    Msg_RC_BattleInfo m_LastBattleInfo;
    // -1 means no package has arrived yet; 0 is an empty one.
    int m_LastMoveCount = -1;
    // 0 means no result was received; the camps are 3 and 4.
    int m_Winner = 0;
};

TEST_F(AiClientRoomTest, TheRoomAnnouncesItselfThenTakesThePlayersChoice)
{
    Room().init();
    // All three come from init itself, in this order and before any tick.
    EXPECT_EQ(Take(), (std::vector<std::string>{"EnterSceneResult", "BattleInfo", "StartCountDown"}));
    ASSERT_EQ(Users().size(), 12u);
    EXPECT_FALSE(Users()[0].isAI);
    EXPECT_EQ(m_LastBattleInfo.global_mecha().size(), 12u);
    for (std::size_t i = 1; i < 12; ++i) {
        // Five allies and the player make six in camp 3 against six in camp 4.
        EXPECT_EQ(Users()[i].CampId, i < 6 ? 3 : 4) << i;
        EXPECT_EQ(Users()[i].mechaCount, 1) << "one robot for the player: one for each AI user";
        EXPECT_EQ(Users()[i].GuidId, AiClientRoomManager::c_StartFakeGuid + static_cast<int>(i)) << i;
    }
    ChooseRobot(0);
    EXPECT_EQ(Take(), std::vector<std::string>{"Create"});
    ASSERT_EQ(m_Created.size(), 1u);
    EXPECT_EQ(m_Created[0], AiClientRoomManager::PlayerRobotId(0));
    EXPECT_EQ(Users()[0].CurMechaId, m_Created[0]);
    ChooseRobot(5);  // no robot in that slot
    EXPECT_TRUE(Take().empty());
}

TEST_F(AiClientRoomTest, AiMechasSpawnOnePerTickOnlyAfterTheirWaitOnTheFullServerClock)
{
    Room().init();
    Take();
    // Every AI user waits 4 to 9 s before its first mecha.
    EXPECT_TRUE(TickFor(3960).empty());
    // 3960 + 5080 = 9040 ms, one tick past the longest wait. The count is 11 and not 12 because
    // the player has chosen no robot.
    const std::vector<std::string> later = TickFor(5080);
    EXPECT_EQ(std::count(later.begin(), later.end(), "Create"), 11);
    EXPECT_EQ(m_Created.size(), 11u);
    std::vector<int> sorted = m_Created;
    std::sort(sorted.begin(), sorted.end());
    // Sorting brings equal ids together, so adjacent_find reaches the end only if there are no
    // duplicates.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "distinct ids";
    // The AI users' guids end at c_StartFakeGuid + 11, so larger mecha ids cannot be mistaken for
    // a user's guid.
    for (int id : m_Created)
        EXPECT_GT(id, AiClientRoomManager::c_StartFakeGuid + 11);
}

TEST_F(AiClientRoomTest, AiMechasSpawnAtOnePerTickOnceTheirTimeHasPassed)
{
    Room().init();
    Take();
    // The clock jumps past all waits without a tick, so eleven spawns are due at once. The loop
    // then shows them taken one at a time.
    AdvanceMs(9000);
    for (int tick = 1; tick <= 11; ++tick) {
        AdvanceMs(40);
        Room().Tick();
        EXPECT_EQ(m_Created.size(), static_cast<std::size_t>(tick));
    }
    // A twelfth tick, with only the player left without a mecha.
    AdvanceMs(40);
    Room().Tick();
    EXPECT_EQ(m_Created.size(), 11u) << "the player's mecha is never spawned by the room";
}

TEST_F(AiClientRoomTest, MovesAreRelayedAtMostEvery200MsAfterTheCountDown)
{
    Room().init();
    ChooseRobot(0);
    Take();
    // 249 ticks end 40 ms short of 10 s, the last moment still inside the count-down.
    const std::vector<std::string> countDown = TickFor(9960);
    EXPECT_EQ(std::count(countDown.begin(), countDown.end(), "Move"), 0) << "no relay during the count-down";
    std::vector<std::int64_t> relays;
    // 40 ticks cover 1600 ms, room for several relays, which the interval check needs at least two
    // of.
    for (int i = 0; i < 40; ++i) {
        AdvanceMs(40);
        Room().Tick();
        const std::vector<std::string> got = Take();
        if (std::count(got.begin(), got.end(), "Move") > 0)
            relays.push_back(m_Now);
    }
    ASSERT_GE(relays.size(), 2u);
    // Only the lower bound is checked, because a relay can happen on a tick alone and may come
    // later than 200 ms.
    for (std::size_t i = 1; i < relays.size(); ++i)
        EXPECT_GE(relays[i] - relays[i - 1], 200) << i;
    // The recorder starts at -1, so 0 proves that a package did arrive.
    EXPECT_EQ(m_LastMoveCount, 0) << "no AI target yet: an empty package";
}

TEST_F(AiClientRoomTest, OnlyMechasWithinThreeUnitsOfTheirAiTargetAreRelayedAndPutOnIt)
{
    Room().init();
    ChooseRobot(0);
    // Past the longest wait of 9 s, so the AI mechas are in the world, yet just before relays
    // begin. m_Created[0] is the player's mecha; the cases use the AI mechas from index 1.
    TickFor(9960);
    ASSERT_GE(m_Created.size(), 7u);
    std::map<int, ScriptRuntime::Vector3> relayed;
    // Replaces the fixture's "Move" recorder to keep each relayed position by mecha id. A failed
    // ASSERT in here leaves only the lambda, not the test.
    Record<Msg_CRC_MovePackage>("Move", [&](const Msg_CRC_MovePackage& m) {
        for (const Msg_CRC_Move& move : m.move_msgs()) {
            ASSERT_TRUE(move.position().has_value());
            relayed[move.role_id()] =
                ScriptRuntime::Vector3(move.position()->x(), move.position()->y(), move.position()->z());
        }
    });
    struct Case {
        float distance;
        bool relayed;
    };
    // The limit is inclusive: from x = 10 a target at 13.0 is relayed and one at 13.1 is not.
    const std::vector<Case> cases = {{0.5f, true}, {2.9f, true}, {3.0f, true}, {3.1f, false}, {30.0f, false}};
    const ScriptRuntime::Vector3 from(10, 0, 10);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        MechaInfo* mecha = World().Characters().GetMechaInfoById(m_Created[i + 1]);
        ASSERT_NE(mecha, nullptr);
        mecha->Behaviour().SetAIEnable(true);
        mecha->GetMovementStateInfo().SetPosition(from);
        mecha->GetAiStateInfo().SetTargetPos(from + ScriptRuntime::Vector3(cases[i].distance, 0, 0));
    }
    // The mechas with no AI target stay out of the package.
    for (std::size_t i = cases.size() + 1; i < m_Created.size(); ++i)
        World()
            .Characters()
            .GetMechaInfoById(m_Created[i])
            ->GetAiStateInfo()
            .SetTargetPos(ScriptRuntime::Vector3::Zero);
    // Six ticks take the clock from 9960 to 10200 ms, beyond the count-down and far enough for a
    // relay.
    TickFor(240);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].distance);
        const int id = m_Created[i + 1];
        const ScriptRuntime::Vector3 target = from + ScriptRuntime::Vector3(cases[i].distance, 0, 0);
        const ScriptRuntime::Vector3 now =
            World().Characters().GetMechaInfoById(id)->GetMovementStateInfo().GetPosition3D();
        ASSERT_EQ(relayed.count(id), cases[i].relayed ? 1u : 0u);
        if (cases[i].relayed) {
            EXPECT_EQ(relayed[id], target);
            // The relay also moves the room's own mecha onto the target; a mecha too far away
            // stays where it was.
            EXPECT_EQ(now, target);
        } else {
            EXPECT_EQ(now, from);
        }
    }
    // Exactly the three near cases, which also rules out the player's mecha and those without a
    // target.
    EXPECT_EQ(relayed.size(), 3u);
}

TEST_F(AiClientRoomTest, ADeathIsReportedAfterTheBroadcastThatShowsIt)
{
    Room().init();
    ChooseRobot(0);
    // Late enough for the AI mechas to exist and still inside the count-down, so no "Move" gets
    // into the exact message list below.
    TickFor(9800);
    PowerTowerLogicInfo& towers = Towers();
    const int victim = Users()[3].CurMechaId;
    ASSERT_NE(victim, 0);
    World().Characters().GetMechaInfoById(victim)->Vitals().SetHp(OT_Absolute, 0);
    // The order matters: the broadcast already shows the user without mechas, and the death
    // follows it.
    EXPECT_EQ(Broadcast(towers), (std::vector<std::string>{"BattleInfo", "Dead"}));
    EXPECT_EQ(Users()[3].CurMechaId, 0);
    EXPECT_EQ(Users()[3].remainder, 0);
    // Each user has one mecha here, so a single death takes remainder from 1 to 0.
    EXPECT_EQ(m_LastBattleInfo.global_mecha()[3].remainder(), 0);
    EXPECT_EQ(m_LastBattleInfo.global_mecha()[3].hp_ratio(), 0);
    EXPECT_EQ(m_LastBattleInfo.global_mecha()[4].hp_ratio(), 100);
    // Out of mechas: never spawned again.
    EXPECT_EQ(std::count(m_Created.begin(), m_Created.end(), victim), 1);
    // Longer than the longest first wait of 9 s, so a second mecha would have had time to appear.
    TickFor(10000);
    EXPECT_EQ(Users()[3].CurMechaId, 0);
}

TEST_F(AiClientRoomTest, TheEndTestDecidesTheWinner)
{
    struct Case {
        const char* what;
        int blue, red;
        int campThreeOut;  // AI allies out, and the player too when 6
        int campFourOut;
        bool timedOut;
        int winner;  // 0: the battle goes on
    };
    // Equal powers go to camp 4, both at 0 to 0 and at 50 to 50 on time-out. The last case fixes
    // the order of the tests: with 60 to 40 at time-out camp 3 wins although six of its users are
    // out.
    const Case cases[] = {
        {"both sides strong", 100, 100, 0, 0, false, 0},
        {"five of each camp out", 100, 100, 5, 5, false, 0},
        {"six enemies out", 100, 100, 0, 6, false, 3},
        {"six of the player's camp out", 100, 100, 6, 0, false, 4},
        {"the player's camp without power", 0, 50, 0, 0, false, 4},
        {"the enemies without power", 50, 0, 0, 0, false, 3},
        {"both without power", 0, 0, 0, 0, false, 4},
        {"time-out, more blue power", 60, 40, 0, 0, true, 3},
        {"time-out, a tie", 50, 50, 0, 0, true, 4},
        {"time-out beside six of the player's camp out", 60, 40, 6, 0, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in a fresh world, so Towers makes a new record, and the scene has to be
        // entered again.
        World().ResetForTests();
        ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
        m_Winner = 0;
        Room().init();
        Take();
        PowerTowerLogicInfo& towers = Towers(c.blue, c.red);
        // Six includes the player at index 0; smaller numbers start at index 1 and leave the
        // player in.
        if (c.campThreeOut == 6)
            SetOut(0, 5);
        else if (c.campThreeOut > 0)
            SetOut(1, c.campThreeOut);
        // Enemies start at index 6: five out means 6 to 10, six out means 6 to 11.
        if (c.campFourOut > 0)
            SetOut(6, 5 + c.campFourOut);
        // 610 s lands exactly on the time-out, and the 40 ms that Broadcast adds go past it.
        if (c.timedOut)
            AdvanceMs(610'000);
        const std::vector<std::string> got = Broadcast(towers);
        EXPECT_EQ(std::count(got.begin(), got.end(), "Result"), c.winner != 0 ? 1 : 0);
        EXPECT_EQ(Room().IsEnded(), c.winner != 0);
        EXPECT_EQ(m_Winner, c.winner);
    }
}

TEST_F(AiClientRoomTest, ABattleJustBeforeItsTimeOutGoesOn)
{
    Room().init();
    Take();
    PowerTowerLogicInfo& towers = Towers(60, 40);
    // The first Broadcast brings the clock to exactly 610,000 ms and the second to 610,040, so the
    // battle ends only once the limit is exceeded.
    AdvanceMs(610'000 - 40);
    Broadcast(towers);  // exactly at the time-out: not yet over
    EXPECT_FALSE(Room().IsEnded());
    Broadcast(towers);
    EXPECT_TRUE(Room().IsEnded());
    EXPECT_EQ(m_Winner, 3);
}

TEST_F(AiClientRoomTest, ABattleThatStartsJustBeforeThe32BitClockTurnsNegativeRunsItsFullLength)
{
    m_Now = 0x1'7FFF'0000LL;  // the low 32 bits reach 2^31 - 1 within 66 s
    // SetUp has already started the clock from another value, so the new one must be frozen in
    // before init reads the start time.
    TimeUtility::FreezeLocalMilliseconds(m_Now);
    Room().init();
    Take();
    PowerTowerLogicInfo& towers = Towers(60, 40);
    AdvanceMs(10'000);  // before the low 32 bits of the clock turn negative
    Broadcast(towers);
    EXPECT_FALSE(Room().IsEnded());
    // With the two broadcasts this makes 610,080 ms since the start, just over the limit. The low
    // 32 bits have turned negative on the way, so a comparison on them alone would get the length
    // wrong.
    AdvanceMs(600'000);
    Broadcast(towers);
    EXPECT_TRUE(Room().IsEnded());
    EXPECT_EQ(m_Winner, 3);
}

TEST_F(AiClientRoomTest, AMatchedStageReportsToTheLobbyInsteadOfALocalResult)
{
    for (int matchKey : {0, 1}) {
        SCOPED_TRACE(matchKey);
        m_Lobby.matchKey = matchKey;
        // The same fake serves both passes, so a report from an earlier one must not be counted
        // again.
        m_Lobby.stageClears.clear();
        Room().init();
        Take();
        // Blue has no power, so camp 4 wins on both passes; only the way the result is reported
        // changes with the match key.
        PowerTowerLogicInfo& towers = Towers(0, 50);
        const std::vector<std::string> got = Broadcast(towers);
        EXPECT_EQ(std::count(got.begin(), got.end(), "Result"), matchKey == 0 ? 1 : 0);
        EXPECT_EQ(m_Lobby.stageClears, matchKey == 0 ? std::vector<int>{} : std::vector<int>{4});
        EXPECT_TRUE(Room().IsEnded());
    }
}

TEST_F(AiClientRoomTest, AfterTheEndNothingHappensAndTheReturnToTheLoginIsMadeOnce)
{
    // A stage the player's camp has won returns to the city through its
    // result windows, not to the login; a lost one returns to the login once,
    // unless the client was started on the stage and has no login behind it.
    struct Case {
        const char* Name;
        int Blue, Red;
        bool NoLoginBehind;
        std::vector<std::string> Returns;
    };
    const Case cases[] = {
        {"lost", 0, 100, false, {"ge_return_login/ui"}},
        {"won", 100, 0, false, {}},
        {"lost, no login behind", 0, 100, true, {}},
        {"won, no login behind", 100, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the battle ends and put back to false at the bottom of the loop, since
        // OfflineBattle is a singleton shared with other tests.
        OfflineBattle::Instance().SetNoLoginBehind(c.NoLoginBehind);
        Watch(GfxTopics::GeReturnLogin);
        Room().init();
        ChooseRobot(0);
        PowerTowerLogicInfo& towers = Towers(c.Blue, c.Red);
        Broadcast(towers);
        ASSERT_TRUE(Room().IsEnded());
        // Empties what the end itself has queued, so the later checks see only what follows.
        RunGfx();
        // Asks for one more broadcast, which an ended room must ignore.
        towers.m_NeedBroad = true;
        // 4960 ms after the end there is still no return. The next 200 ms cross the 5 s mark, and
        // 2000 more would bring out a second return if one were made.
        EXPECT_TRUE(TickFor(4960).empty()) << "no spawn, relay or broadcast after the end";
        EXPECT_TRUE(RunGfx().empty());
        TickFor(200);
        TickFor(2000);
        EXPECT_EQ(RunGfx(), c.Returns);
        OfflineBattle::Instance().SetNoLoginBehind(false);
    }
}

TEST_F(AiClientRoomTest, ZeroMaximaGiveZeroRatiosAndNoDivision)
{
    Room().init();
    ChooseRobot(0);
    PowerTowerLogicInfo& towers = Towers();
    // The powers stay at 100, so only the zero maximum can bring the resource to 0.
    towers.m_MaxPower = 0;
    towers.m_HoldSec = 0;
    towers.m_Tower.resize(1);
    towers.m_Tower[0].m_RemainTime = 3.0f;
    World()
        .Characters()
        .GetMechaInfoById(Users()[0].CurMechaId)
        ->Attributes()
        .GetActualProperty()
        .SetHpMax(OT_Absolute, 0);
    Broadcast(towers);
    EXPECT_EQ(m_LastBattleInfo.power_resource()->blue_resource(), 0);
    EXPECT_EQ(m_LastBattleInfo.global_mecha()[0].hp_ratio(), 0);
    ASSERT_EQ(m_LastBattleInfo.power_tower().size(), 1u);
    // The tower differs from the two ratios above: with a hold time of 0 its progress counts as
    // complete, not as 0.
    EXPECT_EQ(m_LastBattleInfo.power_tower()[0].status_value(), 100);
}

// Where the mechas stand: allies on the birth entries 1 to 5 of unit 20001,
// the player on its entry 6, enemies on the entries 1 to 6 of unit 20002; a
// missing entry is the origin facing 0.  The facing is the one a room server
// sends for the entry's direction in degrees.
TEST_F(AiClientRoomTest, MechasStandOnTheBirthEntriesOfTheirCampsUnit)
{
    // The fixture has already delivered units without birth entries; the world starts again so
    // that the table below is the one in force.
    World().ResetForTests();
    LoadSceneTables();
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    std::string units = "Id\tPos\tAiParam0\tAiParam1\tAiParam2\tAiParam3\tAiParam4\tAiParam5\tAiParam6\n1\t1,0,1";
    units += std::string(7, '\t') + "\n20001\t0,0,0";
    // Entry e is "x 0 z degrees": entry 6, the player's, becomes "16 0 26 180".
    for (int e = 0; e <= 6; ++e)
        units += StringFormat("\t{0} 0 {1} {2}", 10 + e, 20 + e, 30 * e);
    units += "\n20002\t0,0,0";
    // Only entries 0 to 3 are filled. The three tabs after the loop leave 4 to 6 empty, so the
    // last three enemies fall back to the origin.
    for (int e = 0; e <= 3; ++e)
        units += StringFormat("\t{0} 0 {1} {2}", -10 - e, -20 - e, 45 * e);
    units += "\t\t\t\n";
    DeliverUnits(c_Stage, units);
    struct Placed {
        float x, z, face;
        std::size_t equips;
    };
    std::map<std::uint64_t, Placed> placed;  // by user guid
    // Takes the place of the fixture's handler, so it has to create the mecha and give it Hp
    // itself; m_Created stays empty in this test.
    Record<Msg_CRC_Create>("Create", [&](const Msg_CRC_Create& m) {
        ASSERT_TRUE(m.mecha().has_value());
        ASSERT_TRUE(m.mecha()->position().has_value());
        placed[m.guid()] = {m.mecha()->position()->x(), m.mecha()->position()->z(), m.mecha()->face_dirction(),
                            m.mecha()->equips().size()};
        if (MechaInfo* mecha = World().Characters().CreateUser(m.mecha()->mecha_id(), 0)) {
            mecha->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
            mecha->Vitals().SetHp(OT_Absolute, 100);
        }
    });
    Room().init();
    ChooseRobot(0);
    TickFor(9100);
    ASSERT_EQ(placed.size(), 12u);
    // Half a turn minus the angle, in radians: 180 degrees gives 0, 90 gives pi/2 and 0 gives pi.
    const auto face = [](float degrees) { return (180.0f - degrees) * 3.1415927f / 180.0f; };
    const Placed& player = placed.at(0xABCD00000005ULL);
    EXPECT_EQ(player.x, 16.0f);
    EXPECT_EQ(player.z, 26.0f);
    EXPECT_FLOAT_EQ(player.face, face(180));
    for (std::size_t i = 1; i < 12; ++i) {
        SCOPED_TRACE(i);
        // The message guid is 64 bits wide; the cast through 32 unsigned bits keeps a negative
        // value from being sign-extended into another key.
        const Placed& p = placed.at(static_cast<std::uint32_t>(Users()[i].GuidId));
        // Enemies count from 1 again: index 6 uses entry 1, index 8 entry 3, and index 9 the empty
        // entry 4.
        const int entry = i < 6 ? static_cast<int>(i) : static_cast<int>(i) - 5;
        if (i < 6) {
            EXPECT_EQ(p.x, 10.0f + entry);
            EXPECT_EQ(p.z, 20.0f + entry);
            EXPECT_FLOAT_EQ(p.face, face(30.0f * entry));
        } else if (entry <= 3) {
            EXPECT_EQ(p.x, -10.0f - entry);
            EXPECT_EQ(p.z, -20.0f - entry);
            EXPECT_FLOAT_EQ(p.face, face(45.0f * entry));
        } else {
            EXPECT_EQ(p.x, 0.0f);
            EXPECT_EQ(p.z, 0.0f);
            EXPECT_FLOAT_EQ(p.face, face(0));
        }
    }
}

TEST_F(AiClientRoomTest, AiUsersFieldOneToAsManyMechasAsThePlayer)
{
    m_Lobby.robots = 3;
    std::set<int> counts;
    // 30 seeds with 11 AI users give 330 draws, enough for each possible count to turn up in the
    // set checked at the end.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Helper::Random::Seed(seed);
        Room().init();
        Take();
        ASSERT_EQ(Users().size(), 12u);
        EXPECT_EQ(Users()[0].mechaCount, 3);
        for (std::size_t i = 1; i < 12; ++i) {
            const AiUser& user = Users()[i];
            EXPECT_GE(user.mechaCount, 1);
            EXPECT_LE(user.mechaCount, 3);
            // Nothing has been spawned yet, so the mechas left equal the mechas given.
            EXPECT_EQ(user.remainder, user.mechaCount);
            EXPECT_EQ(user.mechas.size(), static_cast<std::size_t>(user.mechaCount));
            EXPECT_EQ(user.NickName, "Robot#" + std::to_string(i));
            counts.insert(user.mechaCount);
        }
    }
    // Both ends of the range must occur, which a check of the bounds alone would not show.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

// The towers of a broadcast: index, status, camp, and the hold progress in
// percent, whole logic runs only, at most 100.
TEST_F(AiClientRoomTest, TowersReportTheirHoldProgressInWholeRuns)
{
    Room().init();
    ChooseRobot(0);
    PowerTowerLogicInfo& towers = Towers();
    towers.m_HoldSec = 4;
    towers.m_Tower.resize(4);
    // Against a hold of 4, the fraction is cut before the division: 0.99 counts as 0 and gives 0,
    // 2.9 counts as 2 and gives 50, 4.0 gives 100, and 9.5 counts as 9, which would be 225 without
    // the cap.
    const float remain[] = {0.99f, 2.9f, 4.0f, 9.5f};
    for (std::size_t k = 0; k < 4; ++k) {
        towers.m_Tower[k].m_RemainTime = remain[k];
        // Status and camp vary with the index, so towers sent in the wrong order would be noticed.
        towers.m_Tower[k].m_Status = static_cast<PowerTowerLogicInfo::TowerStatus>(k);
        towers.m_Tower[k].campId = k % 2 == 0 ? CampIdEnum::Blue : CampIdEnum::Red;
    }
    Broadcast(towers);
    ASSERT_EQ(m_LastBattleInfo.power_tower().size(), 4u);
    const int expected[] = {0, 50, 100, 100};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const Msg_PowerTower& tower = m_LastBattleInfo.power_tower()[k];
        EXPECT_EQ(tower.index(), static_cast<int>(k));
        EXPECT_EQ(tower.status(), static_cast<int>(k));
        // In the message Blue is camp 3 and Red is camp 4.
        EXPECT_EQ(tower.camp_id(), k % 2 == 0 ? 3 : 4);
        EXPECT_EQ(tower.status_value(), expected[k]);
    }
}

// Ranks by damage dealt within the winner camp and within the others, both
// from 1.
TEST_F(AiClientRoomTest, RanksCountFromOneInEachCampByDamageDealt)
{
    AiClientDatas& datas = AiClientDatas::Instance();
    // The user list is a singleton that earlier rooms have filled; it is emptied here and again at
    // the end. No room runs in this test.
    datas.ResetDatas();
    const std::pair<int, int> users[] = {{3, 50}, {3, 70}, {4, 10}, {3, 60}, {4, 90}, {4, 20}};
    for (const auto& [camp, damage] : users) {
        AiUser user;
        user.CampId = camp;
        user.statisticInfo.AddTotalDamageFromMyself(damage, 0);
        datas.users.push_back(user);
    }
    // With camp 4 as winner, 90, 20 and 10 rank 1, 2 and 3; in camp 3, 70, 60 and 50 do the same.
    // The ranks below are read in the order the users were added, since ranking must not reorder
    // the list.
    datas.CalcRankListByCamp(4);
    std::vector<int> ranks;
    for (const AiUser& user : datas.users)
        ranks.push_back(user.statisticInfo.Rank());
    EXPECT_EQ(ranks, (std::vector<int>{3, 1, 3, 2, 1, 2}));
    datas.ResetDatas();
}

// The same room behind the room client's own handlers: a stage is loaded,
// entered for the first time, and counts as entered once the player's
// chosen robot has been created.
class StageEntryTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Registers the room client's real handlers, so messages from the room change the world
        // instead of being recorded.
        NetworkSystem::Instance().Init();
        std::istringstream robots("Id\tLevel\tAddHpMax\tEquipSlotType\tInitEquipList\n101\t1\t500\t\t\n");
        RobotConfigProvider::Instance().Load(&robots);
        std::istringstream aiRobots("Id\tLevel\tInitRobotId\n1\t1\t101\n");
        AiRobotConfigProvider::Instance().Load(&aiRobots);
        // Two robots let the test choose index 1, which cannot be confused with a default of 0.
        m_Lobby.robots = 2;
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
    }
    void TearDown() override
    {
        WorldFixture::TearDown();
        NetworkSystem::Instance().Init();
    }
    void TickWorld()
    {
        AdvanceMs(40);
        // Ticks the whole world and not the room directly: starting the room is part of what is
        // tested.
        World().Tick();
    }

    FakeLobby m_Lobby;
};

TEST_F(StageEntryTest, AStageIsEnteredWhenThePlayersChosenRobotIsCreated)
{
    ASSERT_NE(LoadScene(c_Stage), nullptr);
    SceneResource* scene = World().Scenes().GetCurScene();
    EXPECT_TRUE(scene->IsWaitRoomServerConnect());
    TickWorld();  // the first entry starts the room, which announces two robots
    EXPECT_FALSE(scene->IsWaitRoomServerConnect());
    EXPECT_FALSE(scene->IsSuccessEnter()) << "entering: no robot chosen yet";
    ASSERT_NE(World().Mechas().GetSelectMechaInfo(1), nullptr);
    EXPECT_EQ(World().Mechas().GetSelectMechaInfo(1)->mecha_id(), AiClientRoomManager::PlayerRobotId(1));
    // A further tick must not complete the entry by itself while no robot is chosen.
    TickWorld();
    EXPECT_FALSE(scene->IsSuccessEnter());

    // No tick follows before the checks: the choice, the room's create message and its handler all
    // run within this call.
    World().Mechas().SelectMecha(1);
    EXPECT_TRUE(scene->IsSuccessEnter());
    ASSERT_NE(World().Characters().GetPlayerSelf(), nullptr);
    EXPECT_EQ(World().Characters().PlayerSelfId(), AiClientRoomManager::PlayerRobotId(1));
    // The room's record and the world must name the same mecha, or later deaths and moves would be
    // matched to the wrong id.
    EXPECT_EQ(AiClientDatas::Instance().users[0].CurMechaId, World().Characters().PlayerSelfId());
    TickWorld();
    EXPECT_TRUE(scene->IsSuccessEnter());
}

}  // namespace
