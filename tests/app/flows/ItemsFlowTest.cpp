// The item windows' scripted flows against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleSaleScriptSellsAKeyedInCountFromTheBag)
{
    // The sweep tickets' cell opens the item-action pop-up; its sale keyed in
    // as 9 (capped at the five held), back, 2 sends one sale of two, and the
    // lobby's answer leaves three and pays 20 coins.
    const char* script = "data/sample/UiScripts/items-sale.txt";
    fs::remove_all(Log());
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + std::string(script) + ": 22 lines done\n"), std::string::npos) << run.Out;
    const auto sales = peer.Received(29);
    ASSERT_EQ(sales.size(), 1u) << run.Out;
    EXPECT_NE(sales[0].m_BodyText.find("m_ItemId: 105"), std::string::npos) << sales[0].m_BodyText;
    EXPECT_NE(sales[0].m_BodyText.find("m_PropertyId: 0"), std::string::npos) << sales[0].m_BodyText;
    EXPECT_NE(sales[0].m_BodyText.find("m_Num: 2"), std::string::npos) << sales[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
