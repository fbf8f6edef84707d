// The welfare window's scripted flow against the lobby test peer.
#include "../ClientRunFixture.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleWelfareScriptSignsInOnceAndExchangesTheGiftCodeOnce)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 1, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/welfare.txt", "--print-windows",
                         "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/welfare.txt: 28 lines done\n"), std::string::npos)
        << run.Out;
    // One sign-in (the signed day's tap and the unsignable day's send
    // nothing), two exchanges of the code as typed.
    std::vector<int> ids = peer.ReceivedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 144), 1);
    const auto exchanges = peer.Received(157);
    ASSERT_EQ(exchanges.size(), 2u);
    for (const auto& frame : exchanges) {
        auto body = LobbyPeerProcess::Body<MerrowgateMessage::Msg_CL_ExchangeGift>(frame);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->m_GiftCode(), "WELCOME");
    }
    EXPECT_EQ(peer.Rejected(), 0);
    // The window was closed at the end.
    EXPECT_EQ(run.Out.find("ActivityAward(Clone)"), std::string::npos) << run.Out;
}

}  // namespace
