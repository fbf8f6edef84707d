// The main city's scripted flows against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleMainCityGuideEndsOnItsEntrancesTapAndTheLobbyHearsIt)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/maincity-guide.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/maincity-guide.txt: 5 lines done\n"), std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find("GuideHand(Clone)"), std::string::npos) << "the tap took the hand away";
    // 148: the guide's state, guide 7 done.
    const auto flags = peer.Received(148);
    ASSERT_EQ(flags.size(), 1u) << run.Out;
    EXPECT_NE(flags[0].m_BodyText.find("m_Bit: 7"), std::string::npos) << flags[0].m_BodyText;
    EXPECT_NE(flags[0].m_BodyText.find("m_Num: 1"), std::string::npos) << flags[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
