// The recharge windows' scripted flow against the lobby test peer.
#include "../ClientRunFixture.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleRechargeScriptPaysOnceIsRefusedTheUsedReceiptSignsInAndDrawsFree)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    EXPECT_EQ(peer.Command("receipt R-1"), "ok 1");
    // A free money draw is due.
    EXPECT_EQ(peer.Command("luckdraw 0 5 86400"), "ok");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/recharge.txt", "--print-windows",
                         "--fixed-dt", "16", "--pay-receipt", "R-1"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/recharge.txt: 59 lines done\n"), std::string::npos)
        << run.Out;
    // The tabs of "Recharge" ask the lobby nothing; the two purchases of
    // "NewRechargeUI" each send one recharge, and the sign-in one claim.
    std::vector<int> ids = peer.ReceivedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 318), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 314), 1);
    const auto claims = peer.Received(314);
    ASSERT_EQ(claims.size(), 1u);
    auto claim = LobbyPeerProcess::Body<MerrowgateMessage::Msg_CL_GetActiveReward>(claims[0]);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->m_Type(), 6);
    EXPECT_EQ(claim->m_Arg0(), 0);
    // The draw page asks for its state at the showing and again after the
    // won draw; the single money draw went out free.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 323), 2);
    const auto draws = peer.Received(316);
    ASSERT_EQ(draws.size(), 1u);
    auto draw = LobbyPeerProcess::Body<MerrowgateMessage::Msg_CL_RequestLuckyDraw>(draws[0]);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->m_Type(), 1);
    EXPECT_TRUE(draw->m_IsFree());
    EXPECT_EQ(peer.Rejected(), 0);
    for (const auto& frame : peer.Received(318)) {
        auto body = LobbyPeerProcess::Body<MerrowgateMessage::Msg_CL_Recharge>(frame);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->m_Type(), 1);
        EXPECT_EQ(body->m_Receipt(), std::optional<std::string>("R-1"));
    }
    // The receipt was taken once: the peer holds none now.
    EXPECT_EQ(peer.Command("receipt R-2"), "ok 1");
    EXPECT_NE(run.Out.find("BonusUI(Clone)"), std::string::npos) << run.Out;
}

}  // namespace
