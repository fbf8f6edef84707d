// The task window's scripted flow against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleTaskScriptClaimsAFinishedMainLineTaskOnce)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    // Task 4 done (progress "1/1"), pushed to the client once it is in.
    const std::string completed = "95|{}|CAQSAzEvMQ==";
    // The claim of task 4 answered: finished, nothing unlocked.
    peer.Reply(69, "70|{}|CAEQBBgAIAAoADAA");
    const std::string script = "data/sample/UiScripts/tasks-mission.txt";
    const pid_t client = Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    ASSERT_FALSE(peer.WaitForReceived(40).empty());
    peer.Push(completed);
    ClientRun run = Wait(client);
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 7 lines done\n"), std::string::npos) << run.Out;
    // One claim, of task 4.
    const auto claims = peer.Received(69);
    ASSERT_EQ(claims.size(), 1u) << run.Out;
    EXPECT_NE(claims[0].m_BodyText.find("m_MissionId: 4"), std::string::npos) << claims[0].m_BodyText;
    // The pop-up and the wait hint are down; task 4's card is gone and task
    // 101 was never listed.
    EXPECT_EQ(run.Out.find("TaskAward(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("Connect(Clone)"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Window GfxGameRoot/QORUiRoot(Clone)/GameTask(Clone) (GameTask)"), std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find(": Report In\n"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find(": Daily Training"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find(": First Sortie\n"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleTrialScriptTipsALockedCellAndStartsTheGoldTrialOnceConfirmed)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    const std::string script = "data/sample/UiScripts/tasks-trial.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 16 lines done\n"), std::string::npos) << run.Out;
    // One start, of the gold trial's scene.
    const auto starts = peer.Received(122);
    ASSERT_EQ(starts.size(), 1u) << run.Out;
    EXPECT_NE(starts[0].m_BodyText.find("6001"), std::string::npos) << starts[0].m_BodyText;
    EXPECT_EQ(run.Out.find("Dialog(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
