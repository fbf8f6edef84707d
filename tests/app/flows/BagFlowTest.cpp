// The bag's scripted flows against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleBagScriptsWearTheFlakCannonOnlyWhenTheLobbyAgrees)
{
    // The knapsack's third cell (the flak cannon, 3004) dragged onto the
    // weapon slot asks the lobby once; refused, the bag stays as it was and
    // the refusal's dialog shows; agreed, the slot wears it and opens its panel.
    struct Case {
        const char* Script;
        int Lines;
        bool Refused;
    };
    for (const Case& c : {Case{"data/sample/UiScripts/bag-equip-refused.txt", 12, true},
                          Case{"data/sample/UiScripts/bag-equip.txt", 9, false}}) {
        SCOPED_TRACE(c.Script);
        fs::remove_all(Log());
        LobbyPeerProcess peer;
        peer.AddRole("local-player", 2, "Ann");
        if (c.Refused)
            peer.Reply(355, R"(356|{"m_Result":4,"m_ItemId":3004,"m_PropertyId":0,"m_Position":0})");
        ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", c.Script, "--print-windows", "--fixed-dt", "16"});
        EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
        EXPECT_NE(run.Out.find("UI script " + std::string(c.Script) + ": " + std::to_string(c.Lines) + " lines done\n"),
                  std::string::npos)
            << run.Out;
        const auto mounts = peer.Received(355);
        ASSERT_EQ(mounts.size(), 1u) << run.Out;
        EXPECT_EQ(mounts[0].m_Json.value("m_ItemId", 0), 3004);
        EXPECT_EQ(mounts[0].m_Json.value("m_PropertyId", -1), 0);
        EXPECT_EQ(mounts[0].m_Json.value("m_Position", -1), 0);
        // The exit printout: the cell is still in the knapsack after the
        // refusal and gone once worn.
        EXPECT_EQ(run.Out.find("  Table/Cell2/KnapsackItem/Label: 1\n") != std::string::npos, c.Refused) << run.Out;
        EXPECT_EQ(run.Out.find("Window GfxGameRoot/QORUiRoot(Clone)/EquipProperty(Clone) (EquipPropertyManage)\n"
                               "  icon/Intensify/Level: \n  icon/Intensify/Stage: \n  name: Flak Cannon\n") !=
                      std::string::npos,
                  !c.Refused)
            << run.Out;
        // The refusal's dialog was answered by a click over the bag.
        EXPECT_EQ(run.Out.find("Dialog(Clone)"), std::string::npos) << run.Out;
        EXPECT_EQ(peer.Rejected(), 0);
    }
}

TEST_F(ClientRunTest, AStackTheLobbyGrowsPastTheLimitHoldsAtItAndStillShows)
{
    // The peer gives the entered role 2,147,483,647 relive stones on top of
    // its three: the bag shows the stack at the limit, and the log says once
    // that it held there.
    const char* script = "data/sample/UiScripts/bag-full-stack.txt";
    fs::remove_all(Log());
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    EXPECT_EQ(peer.Command("additem 104 2147483647"), "ok");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + std::string(script) + ": 5 lines done\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  Table/Cell1/KnapsackItem/Label: 2147483647\n"), std::string::npos) << run.Out;
    const std::string log = LogicLog();
    const std::string warning = "Count of item 104 held at 2147483647: 3 + 2147483647 is past the 32-bit range";
    const std::size_t first = log.find(warning);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(warning, first + 1), std::string::npos) << log;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
