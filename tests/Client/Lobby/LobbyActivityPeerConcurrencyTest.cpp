// The activities, partners and ranks requests against the lobby server test
// peer: each topic published on the logic channel sends its frame with the
// entered role as "m_Guid" and its body as the peer decodes it, a request
// whose guard fails sends nothing, and a pushed result reaches its handler.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;

// The same account seeds the role at the peer and goes out with the device info, so both ends of
// the login mean the same player.
const std::string c_Account = "activity-pilot";

// Fixture for requests that need a logged-in role. SetUp loads the partner table, EnterRole takes
// the client through the login against a peer the test owns, and the PublishLogic overloads then
// raise topics as a window would.
class LobbyActivityPeerTest : public LobbyRolePeerFixture {
protected:
    void SetUp() override
    {
        // The base setup runs before the partner rows are loaded. m_Tables is a member, so it is
        // already constructed by then and the rows go in after it.
        LobbyFixture::SetUp();
        // The peer's role owns partner 1 and has it active; partner 2 exists too.
        std::istringstream partners("Id\tName\n1\tFox\n2\tOwl\n");
        PartnerConfigProvider::Instance().Load(&partners);
    }

    // Seeds the role at the peer before logging in, then follows the login order: device info,
    // server choice with the peer's URL, direct login. Returns false when the role has not arrived
    // in time, so callers wrap it in ASSERT_TRUE.
    bool EnterRole(LobbyPeerProcess& peer)
    {
        m_RoleGuid = peer.AddRole(c_Account, 1, "Nova");
        Lobby().Link().OnDeviceInfo(c_Account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        // Both conditions are needed: a non-zero guid says who logged in, while the tests also
        // read the role record itself through CurrentRole().
        return StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole(); });
    }
    // Takes topic and group as plain strings, so a row can name a wrong group or pass wrong
    // argument types, which the typed overload below is not meant for.
    static void PublishLogic(const std::string& topic, const std::string& group, const ObjectArray& args = {})
    {
        GfxSystem::EventChannelForLogic().Publish(topic, group, args);
    }
    // A is deduced from the topic and P from the values, so a call may pass a literal such as
    // "AB-1" as it is; any conversion to the topic's own types is left to Publish.
    template <class... A, class... P>
    static void PublishLogic(const LogicTopic<A...>& topic, P&&... values)
    {
        GfxSystem::EventChannelForLogic().Publish(topic, std::forward<P>(values)...);
    }

    FreshDataTables m_Tables;
    // Zero until EnterRole stores the guid the peer gave the new role. The frames' "m_Guid" is
    // compared with it.
    std::uint64_t m_RoleGuid = 0;
};

// Runs a table of requests over one connection. The rows share the client's state and the peer's
// list of received frames, so their order matters: the rows without a role come last because
// nothing enters the role again.
TEST_F(LobbyActivityPeerTest, EachRequestArrivesAsBuiltAndAGuardThatFailsSendsNothing)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_EQ(Lobby().Guid(), m_RoleGuid);
    // The partner rows rest on this: selecting 1 is refused because it is already active, while
    // selecting 2 goes out.
    ASSERT_EQ(LobbyClient::Instance().CurrentRole()->m_PartnerStateInfo.GetActivePartnerId(), 1);
    const std::string guid = std::to_string(m_RoleGuid);

    // When sent is false, id names the frame that must not arrive and body is not looked at.
    struct Row {
        const char* name;
        std::function<void()> publish;
        JsonMessageID id;
        bool sent;
        std::string body;  // as the peer shows it
    };
    // Each publish is a lambda, so nothing is raised while the table is being built. Enum
    // arguments show up as numbers: LevelRank with 1 and 20 reads "m_Type: 2 m_Start: 1 m_End:
    // 20". The sign-in row expects the guid in its body as well as in the JSON head.
    const Row rows[] = {
        {"sign in", [] { PublishLogic(LogicTopics::GeSigninAndGetReward); }, JsonMessageID::SignInAndGetReward, true,
         "m_Guid: " + guid},
        {"weekly login reward", [] { PublishLogic(LogicTopics::GeGetWeeklyLoginReward); },
         JsonMessageID::WeeklyLoginReward, true, ""},
        {"online time reward", [] { PublishLogic(LogicTopics::GeGetOnlineDurationReward, 3); },
         JsonMessageID::GetOnlineTimeReward, true, "m_Index: 3"},
        {"gift code", [] { PublishLogic(LogicTopics::GeExchangeGift, "AB-1"); }, JsonMessageID::ExchangeGift, true,
         "m_GiftCode: \"AB-1\""},
        {"achievement reward", [] { PublishLogic(LogicTopics::GeAchievementReward, 12); },
         JsonMessageID::RequestAchievementReward, true, "m_AchievementId: 12"},
        {"activity reward", [] { PublishLogic(LogicTopics::GeGetActivityReward, 4, 2); },
         JsonMessageID::GetActiveReward, true, "m_Type: 4 m_Arg0: 2"},
        {"lucky draw", [] { PublishLogic(LogicTopics::GeRequestLuckDraw, 2, true); }, JsonMessageID::RequestLuckyDraw,
         true, "m_Type: 2 m_IsFree: true"},
        {"lucky draw info", [] { PublishLogic(LogicTopics::GeRequestLuckDrawInfo); }, JsonMessageID::SyncLuckyDrawInfo,
         true, ""},
        {"recharge", [] { PublishLogic(LogicTopics::GeRequestRecharge, 3, 30); }, JsonMessageID::Recharge, true,
         "m_Type: 3 m_Money: 30"},
        {"user base info", [] { PublishLogic(LogicTopics::GeRequestUserBaseInfo); }, JsonMessageID::RequestUserBaseInfo,
         true, ""},
        {"rank list", [] { PublishLogic(LogicTopics::GeRequestRankList, RankListType::LevelRank, 1, 20); },
         JsonMessageID::RequestRankList, true, "m_Type: 2 m_Start: 1 m_End: 20"},
        // A rank list request of the wrong argument types (by name on purpose) is refused by the channel.
        {"rank list with an int ranking", [] { PublishLogic("ge_request_rank_list", "lobby", MakeArgs(2, 1, 20)); },
         JsonMessageID::RequestRankList, false, ""},
        {"select the active partner", [] { PublishLogic(LogicTopics::GeSelectPartner, 1); },
         JsonMessageID::SelectPartner, false, ""},
        {"select another partner", [] { PublishLogic(LogicTopics::GeSelectPartner, 2); }, JsonMessageID::SelectPartner,
         true, "m_PartnerId: 2"},
        // The partner topics are not in the lobby's group (by name on purpose).
        {"select in group lobby", [] { PublishLogic("ge_select_partner", "lobby", MakeArgs(2)); },
         JsonMessageID::SelectPartner, false, ""},
        {"level of an owned partner", [] { PublishLogic(LogicTopics::GeUpgradePartnerLevel, 1); },
         JsonMessageID::UpgradePartnerLevel, true, "m_PartnerId: 1"},
        {"level of a partner not owned", [] { PublishLogic(LogicTopics::GeUpgradePartnerLevel, 2); },
         JsonMessageID::UpgradePartnerLevel, false, ""},
        {"stage of an owned partner", [] { PublishLogic(LogicTopics::GeUpgradePartnerStage, 1); },
         JsonMessageID::UpgradePartnerStage, true, "m_PartnerId: 1"},
        {"stage of a partner not owned", [] { PublishLogic(LogicTopics::GeUpgradePartnerStage, 2); },
         JsonMessageID::UpgradePartnerStage, false, ""},
        {"compound an owned partner", [] { PublishLogic(LogicTopics::GeCompoundPartner, 1); },
         JsonMessageID::CompoundPartner, false, ""},
        {"compound a new partner", [] { PublishLogic(LogicTopics::GeCompoundPartner, 2); },
         JsonMessageID::CompoundPartner, true, "m_PartnerId: 2"},
        // Without a role the partner requests stay home; the others still go.
        {"no role: select",
         [] {
             // The reset sits inside the lambda so that it happens when the loop reaches this row.
             // It also leaves every later row without a role.
             LobbyClient::Instance().Reset();
             // Partner 2 was accepted in an earlier row with a role, so the missing role is what
             // stops it here.
             PublishLogic(LogicTopics::GeSelectPartner, 2);
         },
         JsonMessageID::SelectPartner, false, ""},
        {"no role: level", [] { PublishLogic(LogicTopics::GeUpgradePartnerLevel, 1); },
         JsonMessageID::UpgradePartnerLevel, false, ""},
        {"no role: stage", [] { PublishLogic(LogicTopics::GeUpgradePartnerStage, 1); },
         JsonMessageID::UpgradePartnerStage, false, ""},
        {"no role: compound", [] { PublishLogic(LogicTopics::GeCompoundPartner, 2); }, JsonMessageID::CompoundPartner,
         false, ""},
        {"no role: achievement reward", [] { PublishLogic(LogicTopics::GeAchievementReward, 13); },
         JsonMessageID::RequestAchievementReward, true, "m_AchievementId: 13"},
    };
    // A frame that always goes: once it has arrived, every frame before it has too.
    const int marker = static_cast<int>(JsonMessageID::RequestUserBaseInfo);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int id = static_cast<int>(row.id);
        // The peer keeps frames from earlier rows, so counts are compared with the count before
        // publishing. SelectPartner, for example, is used by several rows but sent by only one of
        // them.
        const std::size_t before = peer.Received(id).size();
        const std::size_t markers = peer.Received(marker).size();
        row.publish();
        RunLogic();
        if (!row.sent) {
            // Absence can't be waited for directly, so a marker frame is sent after the refused
            // request. Had the refused one gone out, it would have arrived ahead of the marker and
            // raised the count of its id above before.
            Lobby().Activities().RequestUserBaseInfo();
            ASSERT_EQ(peer.WaitForReceived(marker, markers + 1).size(), markers + 1);
            EXPECT_EQ(peer.Received(id).size(), before);
            continue;
        }
        auto frames = peer.WaitForReceived(id, before + 1);
        ASSERT_EQ(frames.size(), before + 1);
        // The whole JSON head is compared, so an extra key fails as surely as a wrong guid.
        EXPECT_EQ(frames.back().m_Json, (nlohmann::json{{"m_Guid", m_RoleGuid}}));
        EXPECT_EQ(frames.back().m_BodyText, row.body);
        // The text alone could hide a body that merely prints as nothing. An empty text must go
        // with no body bytes, and a filled text with some.
        EXPECT_EQ(frames.back().m_Body.empty(), row.body.empty());
    }
    EXPECT_EQ(peer.Rejected(), 0);
}

// Plays the server's side: a base value sync is built as a message, pushed by the peer, and
// followed until its event and the role's new values show.
TEST_F(LobbyActivityPeerTest, APushedBaseValueSyncReachesTheRole)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    Watch(GfxTopics::GeRequestUserBaseInfoResult);
    // Published() hands out the lines gathered so far and forgets them, so this call drops what
    // the login raised.
    Published();

    Msg::Msg_LC_SyncUserBaseInfo sync;
    sync.set_m_Money(4321);
    sync.set_m_Vip(2);
    JsonMessage msg(JsonMessageID::SyncUserBaseInfo);
    // The message owns its own copy of sync. BuildNodeMessage then turns it into the text form
    // that the peer pushes down the socket.
    msg.m_ProtoData = std::make_unique<Msg::Msg_LC_SyncUserBaseInfo>(sync);
    peer.Push(JsonMessageDispatcher::BuildNodeMessage(msg));

    std::vector<std::string> published;
    // The condition may run many times and each Published() call empties the list, so the lines
    // are gathered in a vector outside it.
    ASSERT_TRUE(StepUntil([&] {
        for (auto& line : Published())
            published.push_back(line);
        return !published.empty();
    }));
    // The event carries no arguments, so the new money and VIP level are read from the role below.
    EXPECT_EQ(published, std::vector<std::string>{"ge_request_user_base_info_result/ui()"});
    EXPECT_EQ(LobbyClient::Instance().CurrentRole()->m_Money, 4321);
    EXPECT_EQ(LobbyClient::Instance().CurrentRole()->m_Vip, 2);
}

// Follows the lucky draw state from the peer's control command, through an info request, to a
// series of draws that change it.
TEST_F(LobbyActivityPeerTest, TheLuckyDrawStateFollowsTheControlAndAFreeDrawTakesIt)
{
    LobbyPeerProcess peer;
    // Two numbers are too few and a negative one is out of range; both get the same answer.
    EXPECT_EQ(peer.Command("luckdraw 0 1"), "error luckdraw wants three numbers of 0 or more");
    EXPECT_EQ(peer.Command("luckdraw -1 1 0"), "error luckdraw wants three numbers of 0 or more");
    ASSERT_EQ(peer.Command("luckdraw 0 1 3725"), "ok");
    ASSERT_TRUE(EnterRole(peer));
    Watch(GfxTopics::GeSyncLuckyDrawInfo);
    Watch(GfxTopics::GeRequestLuckDrawResult);
    Published();
    // Collects published lines until at least count have come. On a timeout it returns the shorter
    // list, and the caller's comparison then fails with the lines that did arrive.
    auto answers = [&](std::size_t count) {
        std::vector<std::string> published;
        StepUntil([&] {
            for (auto& line : Published())
                published.push_back(line);
            return published.size() >= count;
        });
        return published;
    };
    // Reads the role anew on each call and joins three values: wait for the free money draw, free
    // money draws left, wait for the free diamond draw.
    auto state = [] {
        const LuckyDraw& draw = LobbyClient::Instance().CurrentRole()->Progress().m_LuckyDrawInfo;
        return std::to_string(draw.NextFreeMoneyLuckyDrawRemainTime) + " " +
               std::to_string(draw.TodayFreeMoneyLuckyDrawTimes) + " " +
               std::to_string(draw.NextFreeDiamondLuckyDrawRemainTime);
    };
    PublishLogic(LogicTopics::GeRequestLuckDrawInfo);
    EXPECT_EQ(answers(1), std::vector<std::string>{"ge_sync_lucky_draw_info/ui()"});
    EXPECT_EQ(state(), "0 1 3725");
    // The one free money draw; a second one and a free diamond draw not due
    // are refused; paid draws always go.
    PublishLogic(LogicTopics::GeRequestLuckDraw, 1, true);
    // The first draw used up the only free one, so this is answered with code 8 and empty reward
    // lists.
    PublishLogic(LogicTopics::GeRequestLuckDraw, 1, true);
    // Type 3 still has 3725 to wait, so a free draw is refused.
    PublishLogic(LogicTopics::GeRequestLuckDraw, 3, true);
    // A paid draw succeeds without regard to the waits; its two reward lists run in parallel, 2001
    // with 6 and 3001 with 4.
    PublishLogic(LogicTopics::GeRequestLuckDraw, 4, false);
    PublishLogic(LogicTopics::GeRequestLuckDrawInfo);
    // Five requests give five answers, in the order they were published. The info request goes
    // last so that its sync closes the series.
    EXPECT_EQ(answers(5), (std::vector<std::string>{
                              "ge_request_luck_draw_result/ui(0, 1, true, [2001], [1])",
                              "ge_request_luck_draw_result/ui(8, 1, true, [], [])",
                              "ge_request_luck_draw_result/ui(8, 3, true, [], [])",
                              "ge_request_luck_draw_result/ui(0, 4, false, [2001,3001], [6,4])",
                              "ge_sync_lucky_draw_info/ui()",
                          }));
    // From "0 1 3725", the one accepted free draw set the money wait to 600 and took the count
    // from 1 to 0. The refused and paid draws left the diamond wait alone.
    EXPECT_EQ(state(), "600 0 3725");
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
