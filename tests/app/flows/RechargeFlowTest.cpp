// The recharge window's scripted flow against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleRechargeScriptWalksTheTabsAndAsksTheLobbyNothing)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/recharge.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/recharge.txt: 15 lines done\n"), std::string::npos)
        << run.Out;
    // The offers tab is the one shown at exit, with the seven offers.
    EXPECT_NE(run.Out.find("Recharge(Clone)/RechargePanel/ScrollView\n"
                           "  Grid/00000/Note: 0 diamonds a day for 30 days\n  Grid/00000/Price: 25\n"),
              std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("  Grid/00007/Price: 648\n"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("VipPanel/VipLevel:"), std::string::npos) << "the VIP tab is hidden again\n" << run.Out;
    std::vector<int> ids = peer.ReceivedIds();
    for (int id : {314, 318})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
