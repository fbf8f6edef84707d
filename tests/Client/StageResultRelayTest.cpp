// The result relay of a stage: a won single-player stage's prize and
// victory panel data, the defeat window's topic, and the arena's challenge
// record of a battle just fought.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/StageResultRelay.h"
#include "Client/World/AiClientRoomManager.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "World/WorldFixture.h"

using namespace WorldTests;

namespace {

// Sets up a small lobby and scene world, calls StageResultRelay directly, and checks what it
// returns and what it publishes on the gfx channel. SetUp loads three scenes and one drop row from
// text, installs a current role, and subscribes handlers that turn the events into strings,
// vectors and counters. Tests that need a scene load it first, add the player's mecha where it
// matters, call the relay, and read the recorded members only after RunGfx. The lobby, the scene
// configuration and the room are shared instances, so what a test changes there outlives the
// fixture unless it is reset.
class StageResultRelayTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SceneConfigProvider::Instance().Reset();
        // The columns are separated by tabs. Stage 2001 has type 1 and DropId 7, which points to
        // the drop row loaded below; the city (type 0) and the arena (type 3) have DropId 0.
        std::istringstream scenes(
            "Id\tName\tType\tClientSceneFile\tDropId\n1\tCity\t0\tcity\t0\n2001\tStage\t1\tstage\t7\n"
            "3001\tArena\t3\tarena\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // Drop 7 holds 100 gold, 60 exp and two item columns: item 2001 three times and item 2002
        // once. The item id 2001 is the same number as the stage's scene id but is a separate
        // value.
        std::istringstream drops("Id\tGoldSum\tExp\tItemCount\tWarriorItem0\tCount0\tWarriorItem1\tCount1\n"
                                 "7\t100\t60\t2\t2001\t3\t2002\t1\n");
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        auto role = std::make_unique<RoleInfo>();
        role->m_HeroId = 1;
        role->m_Guid = 77;
        role->m_Nickname = "Ann";
        role->m_Level = 12;
        // The record is still empty here, so the role has no earlier result for the stage; that is
        // why the panel is expected to say "first" with no stars before.
        role->Progress().m_SceneInfo = m_Record;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        channel.Subscribe(GfxTopics::GeTurnoverCard,
                          MyAction<std::int32_t, std::int32_t>([this](std::int32_t id, std::int32_t n) {
                              m_Prizes.push_back(std::to_string(id) + "x" + std::to_string(n));
                          }));
        using Any = const std::any&;
        channel.Subscribe(
            GfxTopics::GeVictoryPanel,
            MyAction<std::any, std::any, std::any, std::any, std::any, std::any, std::any, bool, std::any, std::any>(
                [this](Any scene, Any maxHit, Any beHit, Any died, Any time, Any exp, Any gold, bool first, Any now,
                       Any before) {
                    // Each any_cast must name the exact type held, since std::any doesn't convert
                    // between integer types and throws on a mismatch. The stored order is combo,
                    // hits taken, deaths, seconds.
                    m_Statistics = {std::any_cast<std::int32_t>(maxHit), std::any_cast<std::int32_t>(beHit),
                                    std::any_cast<std::int32_t>(died), std::any_cast<std::int32_t>(time)};
                    m_Panels.push_back(std::to_string(std::any_cast<std::int32_t>(scene)) + " exp " +
                                       std::to_string(std::any_cast<std::int32_t>(exp)) + " gold " +
                                       std::to_string(std::any_cast<std::int32_t>(gold)) +
                                       (first ? " first" : " again"));
                    m_Now = std::any_cast<std::vector<bool>>(now);
                    m_Before = std::any_cast<std::vector<bool>>(before);
                }));
        channel.Subscribe(GfxTopics::GeRoleDead, MyAction<>([this] { ++m_RoleDeaths; }));
        channel.Subscribe(GfxTopics::GeUiShowVictoryPanel, MyAction<>([this] { ++m_PanelShows; }));
        channel.Subscribe(GfxTopics::GeMpveRoleDead, MyAction<>([this] { ++m_TeamDeaths; }));
        channel.Subscribe(GfxTopics::GePartnerpvpResult,
                          MyAction<ChallengeInfo>([this](ChallengeInfo) { ++m_ArenaResults; }));
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        WorldFixture::TearDown();
    }

    std::map<int, int> m_Record;
    std::vector<std::string> m_Prizes;
    std::vector<std::string> m_Panels;
    std::vector<bool> m_Now;
    std::vector<std::int32_t> m_Statistics;
    std::vector<bool> m_Before;
    int m_RoleDeaths = 0;
    int m_PanelShows = 0;
    int m_TeamDeaths = 0;
    int m_ArenaResults = 0;
};

TEST_F(StageResultRelayTest, AWonStageSendsThePrizeAndThePanel)
{
    ASSERT_NE(LoadScene(2001), nullptr);
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    EXPECT_TRUE(StageResultRelay::PublishResult());
    RunGfx();
    // The handler writes id, "x" and count, so "2001x3" is the first item column of drop 7; the
    // exp 60 and gold 100 below come from the same row.
    EXPECT_EQ(m_Prizes, std::vector<std::string>{"2001x3"});
    EXPECT_EQ(m_Panels, std::vector<std::string>{"2001 exp 60 gold 100 first"});
    EXPECT_EQ(m_Now, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(m_Before, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(m_PanelShows, 0) << "the card window shows the panel once its card has turned";
}

// The panel's statistics come from the battle the client ran: the hits the
// player's mecha took, its deaths, and the time from the end of the room's
// count-down to the decision.  The client counts no combo.
TEST_F(StageResultRelayTest, ThePanelShowsTheHitsTakenAndTheClearTimeOfTheBattle)
{
    AdvanceMs(5'000'000);
    ASSERT_NE(LoadScene(2001), nullptr);
    MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_NE(player, nullptr);
    AiClientRoomManager& room = AiClientRoomManager::Instance();
    // A start stamp of 0 or less is taken to mean that the room hasn't begun, so init runs only if
    // loading the scene hasn't already started it.
    if (room.StartTimestamp() <= 0)
        room.init();
    ASSERT_GT(room.StartTimestamp(), 0);
    for (int i = 0; i < 7; ++i)
        player->GetCombatStatisticInfo().AddBeHitCount();
    player->GetCombatStatisticInfo().SetDeadCount(1);
    // The difference covers whatever is left until the battle starts, so the clock ends 37,400 ms
    // after that start however long the count-down is. The clear time is in whole seconds, so 37.4
    // becomes 37.
    AdvanceMs(room.BattleStartTimestamp() - TimeUtility::GetServerMilliseconds() + 37'400);
    EXPECT_TRUE(StageResultRelay::PublishResult());
    RunGfx();
    EXPECT_EQ(m_Statistics, (std::vector<std::int32_t>{0, 7, 1, 37}));
    EXPECT_EQ(StageResultRelay::ClearSeconds(), 37);
    // Leaving the room sets up the check below and also keeps the shared room from staying open
    // for the next test.
    room.Leave();
    EXPECT_EQ(StageResultRelay::ClearSeconds(), 0) << "no room, no clear time";
}

// A robot that fell earlier in the battle counts too: the room's record of
// the player keeps its hits beside those of the robot still standing.
TEST_F(StageResultRelayTest, ThePanelCountsTheHitsOfEveryRobotThePlayerFoughtWith)
{
    ASSERT_NE(LoadScene(2001), nullptr);
    MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_NE(player, nullptr);
    AiClientRoomManager& room = AiClientRoomManager::Instance();
    if (room.StartTimestamp() <= 0)
        room.init();
    AiUser& self = AiClientDatas::Instance().AddUser(1, 3);
    self.isSelf = true;
    CombatStatisticInfo fallen;
    for (int i = 0; i < 5; ++i)
        fallen.AddBeHitCount();
    // Five hits go into the user's record and three onto the standing mecha, so the expected 8 can
    // only come from adding both sources.
    self.statisticInfo.AddStatistic(fallen);
    for (int i = 0; i < 3; ++i)
        player->GetCombatStatisticInfo().AddBeHitCount();
    EXPECT_EQ(StageResultRelay::PlayerStatistics().BeHitCount(), 8);
    EXPECT_TRUE(StageResultRelay::PublishResult());
    RunGfx();
    ASSERT_EQ(m_Statistics.size(), 4u);
    EXPECT_EQ(m_Statistics[1], 8);
    room.Leave();
    EXPECT_EQ(StageResultRelay::PlayerStatistics().BeHitCount(), 3) << "no room: the standing robot's own";
}

// A hero the drop gives no card (none to turn): the panel is shown at once.
TEST_F(StageResultRelayTest, AWonStageWithoutACardShowsThePanelAtOnce)
{
    // Replaces the role from SetUp with a default one that isn't given hero id 1. Gold and exp
    // still come from the drop row, so the panel's text is the same as for a hero with a card.
    LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
    ASSERT_NE(LoadScene(2001), nullptr);
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    EXPECT_TRUE(StageResultRelay::PublishResult());
    RunGfx();
    EXPECT_TRUE(m_Prizes.empty());
    EXPECT_EQ(m_Panels, std::vector<std::string>{"2001 exp 60 gold 100 first"});
    EXPECT_EQ(m_PanelShows, 1);
}

TEST_F(StageResultRelayTest, NothingOutsideASinglePlayerStage)
{
    // Scene 1 is the city, type 0, so the relay must return false and publish neither a prize nor
    // a panel.
    ASSERT_NE(LoadScene(1), nullptr);
    EXPECT_FALSE(StageResultRelay::PublishResult());
    RunGfx();
    EXPECT_TRUE(m_Prizes.empty());
    EXPECT_TRUE(m_Panels.empty());
}

TEST_F(StageResultRelayTest, TheNewStarsAreTheOldOnesWithTheFirst)
{
    // A missing record and an empty one both give three stars with just the first set. An existing
    // record keeps what it had: {false, true, false} becomes {true, true, false}.
    EXPECT_EQ(StageResultRelay::NewStars(std::nullopt), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(StageResultRelay::NewStars(std::vector<bool>{false, true, false}),
              (std::vector<bool>{true, true, false}));
    EXPECT_EQ(StageResultRelay::NewStars(std::vector<bool>{}), (std::vector<bool>{true, false, false}));
}

TEST_F(StageResultRelayTest, TheDefeatWindowHearsOnlyOfTheLastMechasFall)
{
    // The player's roster by hit points: the defeat window opens once none
    // is left, and only in a single-player stage.
    struct Case {
        const char* name;
        int scene;
        std::vector<int> hp;
        int deaths;
    };
    // The second case has one mecha left with 120 hit points, which is enough to hold the window
    // back. The last two have nobody left, so there only the scene decides.
    for (const Case& c : {Case{"the last mecha fell", 2001, {0, 0}, 1}, Case{"a mecha still alive", 2001, {0, 120}, 0},
                          Case{"an arena battle", 3001, {0, 0}, 0}, Case{"the main city", 1, {0}, 0}}) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so this counter must start again for each
        // case; m_TeamDeaths is expected to stay 0 throughout and needs no reset.
        m_RoleDeaths = 0;
        ASSERT_NE(LoadScene(c.scene), nullptr);
        std::vector<MerrowgateMessage::Msg_RC_MechaInfo> roster;
        for (int hp : c.hp) {
            MerrowgateMessage::Msg_RC_MechaInfo mecha;
            mecha.set_hp(hp);
            roster.push_back(mecha);
        }
        World().Mechas().SetMechas(std::move(roster), -1);
        // The return value and the published event are checked separately, and both must agree
        // with the case.
        EXPECT_EQ(StageResultRelay::PublishRoleDead(), c.deaths == 1);
        RunGfx();
        EXPECT_EQ(m_RoleDeaths, c.deaths);
        EXPECT_EQ(m_TeamDeaths, 0) << "the multi-player defeat is not a single-player stage's";
    }
}

TEST_F(StageResultRelayTest, TheArenaRecordsThePlayerAsChallengerOfTheOtherCamp)
{
    ASSERT_NE(LoadScene(3001), nullptr);
    MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_NE(player, nullptr);
    player->SetCampId(1);
    player->GetCombatStatisticInfo().AddTotalDamageFromMyself(900, 0);
    player->GetCombatStatisticInfo().SetTime(95.0f);
    // The ally shares camp 1 with the player and is created before the rival, so taking simply the
    // first other character as the target would be caught.
    MechaInfo* ally = World().Characters().CreateUser(2, 0);
    ASSERT_NE(ally, nullptr);
    ally->SetCampId(1);
    MechaInfo* rival = World().Characters().CreateUser(3, 0);
    ASSERT_NE(rival, nullptr);
    rival->SetCampId(2);
    // The rival's guid and name are set on its mecha, while the challenger's 77, "Ann" and level
    // 12 are the values of the lobby role made in SetUp.
    rival->SetGuid(88);
    rival->SetNickName("Bea");
    rival->GetCombatStatisticInfo().AddTotalDamageFromMyself(450, 0);

    // The same battle is recorded twice, so the first call must leave the statistics as they were;
    // only IsChallengerSuccess differs between the rounds.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        const std::optional<ChallengeInfo> challenge = StageResultRelay::ArenaChallenge(won);
        ASSERT_TRUE(challenge.has_value());
        EXPECT_EQ(challenge->Challenger.Guid, 77u);
        EXPECT_EQ(challenge->Challenger.NickName, "Ann");
        EXPECT_EQ(challenge->Challenger.Level, 12);
        EXPECT_EQ(challenge->Challenger.HeroId, 1);
        EXPECT_EQ(challenge->Challenger.UserDamage, 900);
        EXPECT_EQ(challenge->Target.Guid, 88u);
        EXPECT_EQ(challenge->Target.NickName, "Bea");
        EXPECT_EQ(challenge->Target.UserDamage, 450);
        EXPECT_EQ(challenge->IsChallengerSuccess, won);
        EXPECT_TRUE(challenge->IsDone);
        // Only the distance between the two times is checked: it must equal the 95 seconds set on
        // the player's statistics.
        EXPECT_EQ(
            std::chrono::duration_cast<std::chrono::seconds>(challenge->ChallengeEndTime - challenge->BeginFightTime)
                .count(),
            95);
    }
    // A ranked PvP battle is not the arena's: its result panel is another.
    EXPECT_FALSE(StageResultRelay::PublishArenaResult(true));
    // Delivers pending events first, so that a result published by mistake would be counted.
    RunGfx();
    EXPECT_EQ(m_ArenaResults, 0);
}

TEST_F(StageResultRelayTest, NoChallengeWithoutThePlayersCharacter)
{
    // The arena is loaded but no player mecha is created, so the result must be an empty optional
    // and not a half-filled record.
    ASSERT_NE(LoadScene(3001), nullptr);
    EXPECT_FALSE(StageResultRelay::ArenaChallenge(true).has_value());
}

}
