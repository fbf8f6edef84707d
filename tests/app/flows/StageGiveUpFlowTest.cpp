// A single-player stage started by the lobby and given up from the defeat
// window, against the lobby test peer: while its battle runs, and after the
// simulated room has decided it.  Each is a client run of its own, so no
// battle outlives its test.
#include <string>

#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

constexpr int c_StartStage = 26;
constexpr int c_QuitPve = 123;

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(ClientRunTest, GivingUpALobbyStartedStageEndsItAsALossTellsTheLobbyAndGoesBackToTheCity)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    const std::string script = "data/sample/UiScripts/stage-give-up.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16", "--seed", "1"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 15 lines done\n"), std::string::npos) << run.Out;

    const std::string log = LogicLog();
    ASSERT_EQ(peer.Received(c_StartStage).size(), 1u) << run.Out;
    // The defeat window's give-up: the stories hear the mission failed, the
    // offline battle ends at once as the red camp's win, the lobby that
    // started the stage hears it was quit, once.
    EXPECT_EQ(Occurrences(log, "Publish ge_request_relive "), 1u) << log;
    EXPECT_NE(log.find("offline battle: stage 1001 given up"), std::string::npos) << log;
    EXPECT_NE(log.find("Offline battle on stage 1001: winner red (given up by the player)"), std::string::npos) << log;
    EXPECT_EQ(peer.Received(c_QuitPve).size(), 1u) << run.Out;
    // No result of a won stage: no card turn and no victory panel.
    EXPECT_EQ(log.find("StageResultRelay: stage 1001 won"), std::string::npos) << log;
    EXPECT_EQ(run.Out.find("CombatWin(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("VictoryPanel(Clone)"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("MainCityUI(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(ClientRunTest, AGiveUpAfterTheStageWasDecidedLeavesTheWinAsItIsAndSendsNothing)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    const std::string script = "data/sample/UiScripts/stage-give-up-decided.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16", "--seed", "1"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 22 lines done\n"), std::string::npos) << run.Out;

    const std::string log = LogicLog();
    ASSERT_EQ(peer.Received(c_StartStage).size(), 1u) << run.Out;
    EXPECT_NE(log.find("Offline battle on stage 1001: winner blue (the player's camp)"), std::string::npos) << log;
    // The tap reached the logic side and changed nothing: the battle is not
    // given up, the lobby hears no quit, the win's card turn and victory
    // panel lead back to the city once.
    EXPECT_EQ(Occurrences(log, "Publish ge_request_relive "), 1u) << log;
    EXPECT_NE(log.find("RequestRelive: stage 1001 was decided before the give-up; its result stands"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("given up"), std::string::npos) << log;
    EXPECT_EQ(peer.Received(c_QuitPve).size(), 0u) << run.Out;
    EXPECT_NE(log.find("StageResultRelay: stage 1001 won"), std::string::npos) << log;
    EXPECT_EQ(Occurrences(log, "Publish ge_return_maincity"), 1u) << log;
    EXPECT_NE(run.Out.find("MainCityUI(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
