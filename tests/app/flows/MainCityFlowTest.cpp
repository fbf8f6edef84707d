// The main city's scripted flows against the lobby test peer.
#include <chrono>
#include <memory>
#include <thread>

#include "../ClientRunFixture.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/JsonMessageID.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

using namespace clientrun;

// The city's windows are up once the client has sent its first request of
// them: the red-dot keeper's vigor request at its start.
constexpr int c_CityUpRequest = 73;

// Waits until the client's city is up: its windows' first request reached the peer.
bool WaitForCity(LobbyPeerProcess& peer)
{
    return !peer.WaitForReceived(c_CityUpRequest, 1, std::chrono::seconds(30)).empty();
}

TEST_F(ClientRunTest, TheSampleMainCityGuideEndsOnItsEntrancesTapAndTheLobbyHearsIt)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/maincity-guide.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/maincity-guide.txt: 5 lines done\n"), std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find("GuideHand(Clone)"), std::string::npos) << "the tap took the hand away";
    // 148: the guide's state, guide 7 done.
    const auto flags = peer.Received(148);
    ASSERT_EQ(flags.size(), 1u) << run.Out;
    EXPECT_NE(flags[0].m_BodyText.find("m_Bit: 7"), std::string::npos) << flags[0].m_BodyText;
    EXPECT_NE(flags[0].m_BodyText.find("m_Num: 1"), std::string::npos) << flags[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

// The lobby raises the entered role to level 8: its push shows the level-up
// pop-up, whose end unlocks the skill and partner entrances, which slide in
// one after the other.
TEST_F(ClientRunTest, ALevelUpInTheCitySlidesInTheEntrancesItUnlocks)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    const std::string script = "data/sample/UiScripts/maincity-levelup.txt";
    const pid_t client =
        Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    const bool cityUp = WaitForCity(peer);
    if (cityUp)
        peer.SetRoleLevel(8);
    ClientRun run = Wait(client);
    ASSERT_TRUE(cityUp) << run.Out << run.Err;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 8 lines done\n"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

// Handing mission 1 in starts the bag's system guide: three marked taps end
// its chain once, and the lobby client brings the next pending guide on.
TEST_F(ClientRunTest, AHandedInMissionsSystemGuideRunsItsChainOfThreeTaps)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    const std::string script = "data/sample/UiScripts/maincity-system-guide.txt";
    const pid_t client =
        Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    const bool cityUp = WaitForCity(peer);
    if (cityUp) {
        auto finish = std::make_unique<MerrowgateMessage::Msg_LC_FinishMissionResult>();
        finish->set_m_Success(true);
        finish->set_m_FinishMissionId(1);
        JsonMessage msg(JsonMessageID::FinishMissionResult);
        msg.m_ProtoData = std::move(finish);
        peer.Push(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
    ClientRun run = Wait(client);
    ASSERT_TRUE(cityUp) << run.Out << run.Err;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 15 lines done\n"), std::string::npos) << run.Out;
    // The first tap also ended the main-city guide 7.
    const auto flags = peer.Received(148);
    ASSERT_EQ(flags.size(), 1u) << run.Out;
    EXPECT_NE(flags[0].m_BodyText.find("m_Bit: 7"), std::string::npos) << flags[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

// The option, activity and award entrances open the options window, the
// rebate activities' own window and the rank list.
TEST_F(ClientRunTest, TheCitysOptionsActivitiesAndRankListAreReachedByTheirButtons)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    const std::string script = "data/sample/UiScripts/maincity-entrances.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 18 lines done\n"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

// The team hall and its pop-ups, the achievements, the divine equipment, the
// world map and the fashion book shut by their own close buttons and open again.
TEST_F(ClientRunTest, WindowsShutByTheirOwnCloseButtonsOpenAgainByTheirOpeners)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    // Every city entrance is unlocked.
    peer.SetRoleLevel(30);
    const std::string script = "data/sample/UiScripts/window-cycles.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 95 lines done\n"), std::string::npos) << run.Out;
    for (const std::string& line : Lines(LogicLog()))
        EXPECT_EQ(line.find("[Error]"), std::string::npos) << line;
}

// A notice the lobby pushes once the role is in its city rolls on the notice bar.
TEST_F(ClientRunTest, ALobbyNoticeRollsOnTheCitysNoticeBar)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    const std::string script = "data/sample/UiScripts/maincity-notice.txt";
    const pid_t client =
        Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    const bool cityUp = WaitForCity(peer);
    if (cityUp) {
        auto notice = std::make_unique<MerrowgateMessage::Msg_LC_SyncNoticeContent>();
        notice->set_m_Content(std::string("Maintenance at noon"));
        notice->set_m_RollNum(2);
        JsonMessage msg(JsonMessageID::SyncNoticeContent);
        msg.m_ProtoData = std::move(notice);
        peer.Push(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
    ClientRun run = Wait(client);
    ASSERT_TRUE(cityUp) << run.Out << run.Err;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 4 lines done\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  Label: Maintenance at noon\n"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

// The adventure and trial entrances send the city's story its message,
// which opens the stage choice and the trials.
TEST_F(ClientRunTest, TheCitysAdventureAndTrialEntrancesOpenTheStageChoiceAndTheTrials)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    peer.SetRoleLevel(12);
    const std::string script = "data/sample/UiScripts/maincity-adventure.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 9 lines done\n"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
