// The single-player stage's scripted flow against the lobby test peer: the
// city's stage button, the chapter map, the introduction, the stage fought
// with a fixed frame delta and a seed, the card turn, the victory panel, the
// way back to the city and the two sweeps.
#include <chrono>
#include <thread>

#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleStageScriptWinsStage1001PicksCardTwoAndSweepsOnce)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    // One sweep of stage 1001 for one ticket: 100 coins, 20 experience and
    // two repair kits (2001).
    peer.Reply(135, "136|{}|CAAQ6QcYASBkKBQyBRDRDzAC");
    const std::string script = "data/sample/UiScripts/stage-pve.txt";
    // Seed 1 is a win of the player's camp on stage 1001 in about 30 s of
    // game time; the battle is fought without waiting for the wall clock.
    const pid_t client =
        Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16", "--seed", "1"});
    // Once the stage is asked for and its battle runs, the lobby takes its
    // stamina (75 left).  The client takes the sync only while its player is
    // in a scene, which nothing it sends marks: the sync is sent again (it
    // says the same each time) until the client leaves the stage (it asks
    // for its role's data again, 254, on the way back to the city).
    const auto starts = peer.WaitForReceived(26, 1, std::chrono::seconds(60));
    if (!starts.empty()) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (peer.Received(254).empty() && std::chrono::steady_clock::now() < until) {
            peer.Push("76|{}|CEs=");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
    ClientRun run = Wait(client);
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 43 lines done\n"), std::string::npos) << run.Out;

    // One start, of stage 1001, fought to the player's camp's win.
    ASSERT_EQ(starts.size(), 1u) << run.Out;
    EXPECT_EQ(peer.Received(26).size(), 1u);
    EXPECT_EQ(starts[0].m_Json.value("m_SceneType", 0), 1001) << starts[0].m_BodyText;
    const std::string log = LogicLog();
    EXPECT_NE(log.find("Offline battle on stage 1001: winner blue (the player's camp)"), std::string::npos) << log;
    EXPECT_NE(log.find("StageResultRelay: stage 1001 won (completed before), card 3001"), std::string::npos) << log;
    // The victory panel led back to the city once.
    std::size_t returns = 0;
    for (std::size_t at = log.find("Publish ge_return_maincity"); at != std::string::npos;
         at = log.find("Publish ge_return_maincity", at + 1))
        ++returns;
    EXPECT_EQ(returns, 1u) << log;
    // One sweep asked for (once); ten were refused for the stamina.
    const auto sweeps = peer.Received(135);
    ASSERT_EQ(sweeps.size(), 1u) << run.Out;
    EXPECT_NE(sweeps[0].m_BodyText.find("m_SceneId: 1001"), std::string::npos) << sweeps[0].m_BodyText;
    EXPECT_NE(sweeps[0].m_BodyText.find("m_SweepTime: 1"), std::string::npos) << sweeps[0].m_BodyText;
    EXPECT_NE(run.Out.find("  Sprite/Label: Not enough stamina. Buy more?\n"), std::string::npos) << run.Out;
    // The stage's windows are gone; the city's are up.
    EXPECT_EQ(run.Out.find("CombatWin(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("VictoryPanel(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("WipeoutAward(Clone)"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("MainCityUI(Clone)"), std::string::npos) << run.Out;
    // The loading screen of the way back is gone once the city is up.
    EXPECT_EQ(run.Out.find("Loading2(Clone)"), std::string::npos) << run.Out << LogicLog();
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
