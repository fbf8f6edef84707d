// The toolkit login's scripted flows against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheToolkitLoginScriptCreatesARoleAndEntersTheCityWithItsInfoBar)
{
    FoundryPortLock port;
    LobbyPeerProcess peer({"--port", c_FoundryPort, "--role", "other:2:Wrenfield"});
    ClientRun run = Run({"--toolkit-login", "--player-id", "new-player", "--ui-script",
                         "data/sample/UiScripts/login-create-role.txt", "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/login-create-role.txt: 28 lines done\n"), std::string::npos)
        << run.Out;
    std::vector<int> ids = peer.ReceivedIds();
    // One login for the two presses; no create for the sensitive name, one
    // refused and one made; the new role entered.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 86), 1);
    std::vector<LobbyPeerProcess::ReceivedFrame> creates = peer.Received(38);
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[0].m_Json.value("m_Nickname", ""), "Wrenfield");
    EXPECT_EQ(creates[1].m_Json.value("m_Nickname", ""), "Brassbolt");
    EXPECT_EQ(creates[1].m_Json.value("m_HeroId", 0), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 40), 1);
    EXPECT_EQ(peer.Rejected(), 0);
    // The exit printout: the city's screen with the info bar of the new role.
    EXPECT_NE(run.Out.find("MainCityUI(Clone)/PlayerInfo (CommonPlayerInfo)\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  UIAnchor-TopLeft/top/NickName: Brassbolt\n"), std::string::npos) << run.Out;
}

TEST_F(ClientRunTest, TheRoleSceneScriptDeletesTheSecondRoleAfterTheConfirm)
{
    FoundryPortLock port;
    LobbyPeerProcess peer({"--port", c_FoundryPort});
    peer.AddRole("local-player", 1, "Ann");
    peer.AddRole("local-player", 2, "Bellows");
    ClientRun run = Run({"--toolkit-login", "--ui-script", "data/sample/UiScripts/login-delete-role.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/login-delete-role.txt: 17 lines done\n"), std::string::npos)
        << run.Out;
    std::vector<LobbyPeerProcess::ReceivedFrame> deletes = peer.Received(288);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].m_Json.value("m_Nickname", ""), "Bellows");
    EXPECT_EQ(deletes[0].m_Json.value("m_HeroId", 0), 2);
    // The list asked for again holds Ann alone: her card, and no other.
    std::vector<int> ids = peer.ReceivedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 34), 2);
    EXPECT_NE(run.Out.find("  UIRoot/SelectHeroPanel/SelectHero0/Back/Label: Lv.1\nAnn\n"), std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find("Bellows"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
