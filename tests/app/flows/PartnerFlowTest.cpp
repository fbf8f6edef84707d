// The partner window's scripted flow against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSamplePartnerScriptStrengthensOnceAndIsRefusedTwiceTheSecondTimeWithADemotion)
{
    LobbyPeerProcess peer({"--role", "local-player:1:Ann"});
    // Three strengthen items right after the role enter; the three level-ups
    // are answered 0 (the peer's own: level 2), 1 and 2 (a demotion).
    EXPECT_EQ(peer.Command("additem 40101 3"), "ok");
    EXPECT_EQ(peer.Command("results 116 0 1 2"), "ok");
    const std::string script = "data/sample/UiScripts/partners-strengthen.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 25 lines done\n"), std::string::npos) << run.Out;

    // Three level-ups of partner 1, nothing else asked of the partners.
    const auto levelUps = peer.Received(116);
    ASSERT_EQ(levelUps.size(), 3u) << run.Out;
    for (const auto& levelUp : levelUps)
        EXPECT_NE(levelUp.m_BodyText.find("m_PartnerId: 1"), std::string::npos) << levelUp.m_BodyText;
    EXPECT_TRUE(peer.Received(114).empty());
    EXPECT_TRUE(peer.Received(118).empty());
    EXPECT_EQ(peer.Rejected(), 0);
    // At the end: the success pop-up gone after its 4 s, one tip for each
    // refusal, and the page back at level 1 with the two items left.
    EXPECT_EQ(run.Out.find("IntensitySuccessed(Clone)"), std::string::npos) << run.Out;
    std::size_t tips = 0;
    for (std::size_t at = run.Out.find("Label: The partner upgrade failed.\n"); at != std::string::npos;
         at = run.Out.find("Label: The partner upgrade failed.\n", at + 1))
        ++tips;
    EXPECT_EQ(tips, 2u) << run.Out;
    EXPECT_NE(run.Out.find("  Info/Strengthen/ItemNum: 2\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  Info/Strengthen/CurrentAttack: 10%\n"), std::string::npos) << run.Out;
}

}  // namespace
