// Hall requests and results against the lobby server test peer: a sender's
// frame arrives as built, with the entered role as "m_Guid", and a pushed
// result reaches its handler.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "Client/Lobby/Base64.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"
#include "TestPaths.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;

const std::string c_Account = "hall-pilot";

class LobbyHallPeerTest : public LobbyRolePeerFixture {
protected:
    // Logs in against the peer and enters the account's role; false when
    // the role did not enter within the time-out.
    bool EnterRole(LobbyPeerProcess& peer)
    {
        m_RoleGuid = peer.AddRole(c_Account, 1, "Nova");
        Lobby().Link().OnDeviceInfo(c_Account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        return StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole(); });
    }

    std::uint64_t m_RoleGuid = 0;
};

TEST_F(LobbyHallPeerTest, HallRequestsArriveAsBuiltWithTheEnteredRole)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_EQ(Lobby().Guid(), m_RoleGuid);

    EXPECT_TRUE(Lobby().Hall().OnRequestLottery(12));
    EXPECT_TRUE(Lobby().Hall().OnBuyItem(4, 3));
    EXPECT_TRUE(Lobby().Hall().OnRequestChangeNickName("Nova", "FR"));
    EXPECT_TRUE(Lobby().Hall().OnExtendBag());

    auto lottery = peer.WaitForReceived(static_cast<int>(JsonMessageID::MSG_CL_Lottery));
    ASSERT_EQ(lottery.size(), 1u);
    EXPECT_EQ(lottery[0].m_Json.value("m_Guid", std::uint64_t{0}), m_RoleGuid);
    auto lotteryBody = LobbyPeerProcess::Body<Msg::MSG_CL_Lottery>(lottery[0]);
    ASSERT_NE(lotteryBody, nullptr);
    EXPECT_EQ(lotteryBody->m_dataId(), 12);

    auto buy = peer.WaitForReceived(static_cast<int>(JsonMessageID::BuyItem));
    ASSERT_EQ(buy.size(), 1u);
    auto buyBody = LobbyPeerProcess::Body<Msg::Msg_CL_BuyItem>(buy[0]);
    ASSERT_NE(buyBody, nullptr);
    EXPECT_EQ(buyBody->m_Type(), 4);
    EXPECT_EQ(buyBody->m_id(), 3);

    auto nickname = peer.WaitForReceived(static_cast<int>(JsonMessageID::ChangeInformation));
    ASSERT_EQ(nickname.size(), 1u);
    auto nicknameBody = LobbyPeerProcess::Body<Msg::MSG_CL_ChangeInformation>(nickname[0]);
    ASSERT_NE(nicknameBody, nullptr);
    EXPECT_EQ(nicknameBody->m_NickName(), "Nova");
    EXPECT_EQ(nicknameBody->m_Country(), "FR");

    // A JSON-only request: the guid and no body.
    auto extend = peer.WaitForReceived(static_cast<int>(JsonMessageID::ExtendBag));
    ASSERT_EQ(extend.size(), 1u);
    EXPECT_EQ(extend[0].m_Json, (nlohmann::json{{"m_Guid", m_RoleGuid}}));
    EXPECT_TRUE(extend[0].m_Body.empty());

    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbyHallPeerTest, APushedResultReachesItsHandler)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    Watch(GfxTopics::GeChangeNickName);
    Published();

    Msg::MSG_LC_ChangeInformationResult result;
    result.set_m_Result(0);
    result.set_m_NickName("Vega");
    result.set_m_Country("DE");
    JsonMessage msg(JsonMessageID::ChangeInformationResult);
    msg.m_ProtoData = std::make_unique<Msg::MSG_LC_ChangeInformationResult>(result);
    peer.Push(JsonMessageDispatcher::BuildNodeMessage(msg));

    std::vector<std::string> published;
    ASSERT_TRUE(StepUntil([&] {
        for (auto& line : Published())
            published.push_back(line);
        return !published.empty();
    }));
    EXPECT_EQ(published, std::vector<std::string>{"ge_change_nick_name/ui(0, \"Vega\", \"DE\")"});
}

// The hall's battle button asks for a match: the peer matches it at once,
// and on that result the client asks to start the game.
TEST_F(LobbyHallPeerTest, TheHallsMatchIsAnsweredAndTheClientThenAsksToStartTheGame)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    EXPECT_TRUE(Lobby().Hall().OnEnterMatch());
    auto match = peer.WaitForReceived(static_cast<int>(JsonMessageID::RequestMatch));
    ASSERT_EQ(match.size(), 1u);
    auto body = LobbyPeerProcess::Body<Msg::Msg_CL_RequestMatch>(match[0]);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->m_SceneType(), 3001);
    EXPECT_TRUE(StepUntil([&] { return !peer.Received(static_cast<int>(JsonMessageID::StartGame)).empty(); }));
    EXPECT_EQ(WorldSystem::Instance().Scenes().WaitMatchSceneId(), -1);
    EXPECT_EQ(peer.Rejected(), 0);
}

// The peer's level control levels an entered role up where it stands: its
// client reads the new level, and the push carries the level alone.
TEST_F(LobbyHallPeerTest, ThePeersLevelControlLevelsAnEnteredRoleUp)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    auto read = [](int RoleInfo::*field) {
        int value = -1;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { value = role.*field; });
        return value;
    };
    const int money = read(&RoleInfo::m_Money);
    ASSERT_NE(read(&RoleInfo::m_Level), 9);
    peer.SetRoleLevel(9);
    EXPECT_TRUE(StepUntil([&] { return read(&RoleInfo::m_Level) == 9; })) << read(&RoleInfo::m_Level);
    EXPECT_EQ(read(&RoleInfo::m_Money), money);
    EXPECT_EQ(peer.Rejected(), 0);
}

// The hall's robot shop against the peer: a robot the role can pay for is
// answered with the robot, which joins the depot, and its price leaves the
// role's gold; one it cannot pay for is refused and takes nothing.
TEST_F(LobbyHallPeerTest, TheHallsRobotPurchaseIsAnsweredAndCredited)
{
    const FreshDataTables tables;
    std::ifstream offers(ClientSourcePath("/data/sample/Public/Shop/RobotShop.txt"));
    RobotShopConfigProvider::Instance().Load(&offers);
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    struct Held {
        int Silver = 0;
        int Gold = 0;
        std::vector<int> Depot;
    };
    auto held = [] {
        Held now;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            now.Silver = role.Bag().GetItemNumByItemId(static_cast<int>(MoneyItemId::silver));
            now.Gold = role.Bag().GetItemNumByItemId(static_cast<int>(MoneyItemId::gold));
            for (const auto& robot : role.Bag().m_DepotRobots)
                now.Depot.push_back(robot->robotId);
        });
        return now;
    };
    const Held before = held();
    ASSERT_GE(before.Gold, 300);
    ASSERT_LT(before.Gold, 800);

    // Offer 4 costs 800 gold, offer 3 300 gold; answers come in order.
    EXPECT_TRUE(Lobby().Hall().OnBuyItem(1, 4));
    EXPECT_TRUE(Lobby().Hall().OnBuyItem(1, 3));
    ASSERT_TRUE(StepUntil([&] { return held().Depot.size() > before.Depot.size(); }));
    const Held after = held();
    std::vector<int> depot = before.Depot;
    depot.push_back(1003);
    EXPECT_EQ(after.Depot, depot);
    EXPECT_EQ(after.Gold, before.Gold - 300);
    EXPECT_EQ(after.Silver, before.Silver);
    EXPECT_EQ(peer.Rejected(), 0);
}

// An exchange waits under the hint.  Left unanswered, the tick after its
// time-out hides the hint, once; answered in time, the answer ends the wait
// and nothing comes later.
TEST_F(LobbyHallPeerTest, AnUnansweredExchangeHidesItsWaitingHintOnceAndAnAnswerStopsTheWait)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr);
    Watch(GfxTopics::GeUiConnectHint);
    const std::vector<std::string> hint{"ge_ui_connect_hint/ui(false, false)"};
    auto hints = [this] {
        std::vector<std::string> seen;
        for (const std::string& p : Published())
            if (p.rfind("ge_ui_connect_hint/", 0) == 0)
                seen.push_back(p);
        return seen;
    };
    const int exchange = static_cast<int>(JsonMessageID::ExchangeGoods);
    Lobby().Hall().SetExchangeTimeout(5000);
    peer.Mute(exchange);
    Published();
    ASSERT_TRUE(Lobby().Hall().ExchangeGoods(8, false));
    ASSERT_EQ(peer.WaitForReceived(exchange).size(), 1u);
    AdvanceMs(4999);
    Step();
    EXPECT_TRUE(hints().empty());
    AdvanceMs(1);
    Step();
    EXPECT_EQ(hints(), hint);
    AdvanceMs(5000);
    Step();
    EXPECT_TRUE(hints().empty());
    // Answered in time.
    ASSERT_TRUE(Lobby().Hall().ExchangeGoods(8, false));
    ASSERT_TRUE(StepUntil([&] { return peer.Received(exchange).size() == 2u; }));
    ASSERT_TRUE(StepUntil([] { return !Lobby().Link().StopRequestTimeout(LobbyHallMessages::c_ExchangeTimeoutName); }));
    Lobby().Hall().SetExchangeTimeout(LobbyHallMessages::c_ExchangeTimeout);
}

}  // namespace
