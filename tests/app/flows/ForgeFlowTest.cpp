// The forge's scripted flow against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleForgeScriptStrengthensTheWornCannonOnceAndShowsTheRefusal)
{
    // The flak cannon worn on the weapon slot through the bag; its panel's
    // strengthen button opens the forge on slot 0, where two taps ask the
    // lobby twice: the first is agreed (level 2, 100 coins), the second
    // refused for its cost, which shows the dialog and changes nothing.
    const char* script = "data/sample/UiScripts/forge-strengthen.txt";
    fs::remove_all(Log());
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    peer.QueueSkillResults(52, {0, 1});
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + std::string(script) + ": 28 lines done\n"), std::string::npos) << run.Out;
    const auto upgrades = peer.Received(52);
    ASSERT_EQ(upgrades.size(), 2u) << run.Out;
    for (const auto& upgrade : upgrades) {
        EXPECT_NE(upgrade.m_BodyText.find("m_Position: 0"), std::string::npos) << upgrade.m_BodyText;
        EXPECT_NE(upgrade.m_BodyText.find("m_ItemId: 3004"), std::string::npos) << upgrade.m_BodyText;
        EXPECT_NE(upgrade.m_BodyText.find("m_AllowCostGold: false"), std::string::npos) << upgrade.m_BodyText;
    }
    // The refusal's dialog was answered; the forge was left for the bag.
    EXPECT_EQ(run.Out.find("Dialog(Clone)"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
