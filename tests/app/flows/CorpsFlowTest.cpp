// The corps windows' scripted flows against the lobby test peer: join
// window, creation refused for its cost then made, the map and a
// purchase in its corps mall, the base
// window's applications and members, and the notice edit; the join
// window's guides.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(ClientRunTest, TheSampleCorpsScriptCreatesACorpsAcceptsWrenfieldAndEditsTheNotice)
{
    LobbyPeerProcess peer({"--role", "other:2:Wrenfield"});
    peer.AddRole("local-player", 2, "Ann");
    // The corps entrance opens at level 20.
    peer.Command("level 20");
    ASSERT_EQ(peer.Command("corpscost 500 100"), "ok 2");
    ASSERT_EQ(peer.Command("corpsapply Wrenfield"), "ok");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/corps.txt", "--print-windows",
                         "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/corps.txt: 70 lines done\n"), std::string::npos) << run.Out;
    std::vector<int> ids = peer.ReceivedIds();
    // The name check once, two creations (the first refused for its cost).
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 187), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 189), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 198), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 206), 1);
    // The corps mall's purchase went out for the corps shop's first good.
    const auto purchases = peer.Received(239);
    ASSERT_EQ(purchases.size(), 1u) << run.Out;
    EXPECT_NE(purchases[0].m_BodyText.find("m_ShopType: 6 m_Index: 0 m_ItemId: 40101"), std::string::npos)
        << purchases[0].m_BodyText;
    const auto notices = peer.Received(206);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].m_BodyText.find("Muster at 8"), std::string::npos) << notices[0].m_BodyText;
    // The members tab lists both; the applications tab no longer lists Wrenfield.
    EXPECT_EQ(Occurrences(run.Out, "NewCorpsMemberList(Clone)/nameLabel: "), 2u) << run.Out;
    EXPECT_EQ(run.Out.find("NewCorpsApplyList(Clone)/nameLabel: Wrenfield"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

// The join window's guides: the creation side at its first showing, then
// the list side in the same showing, each step ended by a tap, none at the
// next showing; the lobby hears each guide finished.
TEST_F(ClientRunTest, TheCorpsWindowsGuidesShowInTurnAndEndByTaps)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    peer.Command("level 20");
    const std::string script = "data/sample/UiScripts/corps-guides.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 42 lines done\n"), std::string::npos) << run.Out;
    std::vector<int> finished;
    for (const auto& flag : peer.Received(148))
        for (int id = 53; id <= 60; ++id)
            if (flag.m_BodyText.find("m_Bit: " + std::to_string(id)) != std::string::npos &&
                flag.m_BodyText.find("m_Num: 1") != std::string::npos)
                finished.push_back(id);
    std::sort(finished.begin(), finished.end());
    finished.erase(std::unique(finished.begin(), finished.end()), finished.end());
    EXPECT_EQ(finished, (std::vector<int>{53, 54, 55, 56, 57, 58, 59, 60}));
    EXPECT_EQ(peer.Rejected(), 0);
}

}
