// The activities family of the lobby client: each request's frame, and each
// result's and push's effect on the current role and its publication.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/RechargeReceipts.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyResultTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyResultTests;

// Bodies are compared byte for byte in protobuf wire form, where a key byte is the field number
// times eight plus the wire type: 0x08 and 0x10 are fields 1 and 2 as varints, 0x0A and 0x1A are
// fields 1 and 3 with a length before their bytes. The gift code AB-1 thus becomes 0A 04 and four
// characters. Zero and false are written out too (08 00 for the sign-in, 10 00 for the paid draw),
// so an encoder that leaves default values out would fail here.
TEST(LobbyActivityRequests, EachRequestCarriesItsIdTheGuidAndItsBody)
{
    struct Case {
        const char* name;
        // A function rather than a finished message, so nothing is built while the table is set
        // up. The receipt case needs this: it changes shared receipt state, and must do so only
        // when its own turn comes.
        std::function<JsonMessage()> build;
        JsonMessageID id;
        bool hasBody;
        Bytes body;
    };
    const Case cases[] = {
        // The sign-in repeats the player's guid in its body.
        {"sign in",
         [] { return Lobby().Activities().BuildSignInAndGetReward(); },
         JsonMessageID::SignInAndGetReward,
         true,
         {0x08, 0x00}},
        {"weekly login reward",
         [] { return Lobby().Activities().BuildWeeklyLoginReward(); },
         JsonMessageID::WeeklyLoginReward,
         false,
         {}},
        {"online time reward",
         [] { return Lobby().Activities().BuildGetOnlineTimeReward(3); },
         JsonMessageID::GetOnlineTimeReward,
         true,
         {0x08, 0x03}},
        {"gift code",
         [] { return Lobby().Activities().BuildExchangeGift("AB-1"); },
         JsonMessageID::ExchangeGift,
         true,
         {0x0A, 0x04, 'A', 'B', '-', '1'}},
        // An empty code still goes: the lobby answers it.
        {"empty gift code",
         [] { return Lobby().Activities().BuildExchangeGift(""); },
         JsonMessageID::ExchangeGift,
         true,
         {0x0A, 0x00}},
        {"achievement reward",
         [] { return Lobby().Activities().BuildRequestAchievementReward(12); },
         JsonMessageID::RequestAchievementReward,
         true,
         {0x08, 0x0C}},
        {"activity reward",
         [] { return Lobby().Activities().BuildGetActiveReward(4, 2); },
         JsonMessageID::GetActiveReward,
         true,
         {0x08, 0x04, 0x10, 0x02}},
        {"free lucky draw",
         [] { return Lobby().Activities().BuildRequestLuckyDraw(2, true); },
         JsonMessageID::RequestLuckyDraw,
         true,
         {0x08, 0x02, 0x10, 0x01}},
        {"paid lucky draw",
         [] { return Lobby().Activities().BuildRequestLuckyDraw(1, false); },
         JsonMessageID::RequestLuckyDraw,
         true,
         {0x08, 0x01, 0x10, 0x00}},
        {"lucky draw info",
         [] { return Lobby().Activities().BuildSyncLuckyDrawInfo(); },
         JsonMessageID::SyncLuckyDrawInfo,
         false,
         {}},
        {"recharge without a receipt",
         [] { return Lobby().Activities().BuildRecharge(3, 30); },
         JsonMessageID::Recharge,
         true,
         {0x08, 0x03, 0x10, 0x1E}},
        {"recharge with the platform's receipt",
         [] {
             // A receipt of another price waits on; the one of this payment leaves.
             RechargeReceipts::Hold(1, 30, "R8");
             // Both held receipts have the same first argument and differ in the second, so the
             // request for (1, 6) must match on the price as well. The expected body ends in 1A 02
             // R 7: field 3, two bytes long, with the receipt's text.
             RechargeReceipts::Hold(1, 6, "R7");
             JsonMessage msg = Lobby().Activities().BuildRecharge(1, 6);
             // Building the request uses up the receipt it carries, so of the two held ones only
             // R8 is left.
             EXPECT_EQ(RechargeReceipts::Count(), 1u);
             // The receipts are kept outside the client object, so the one still waiting is
             // dropped here; otherwise it would remain for whatever builds or counts next.
             RechargeReceipts::Clear();
             return msg;
         },
         JsonMessageID::Recharge,
         true,
         {0x08, 0x01, 0x10, 0x06, 0x1A, 0x02, 'R', '7'}},
        {"user base info",
         [] { return Lobby().Activities().BuildRequestUserBaseInfo(); },
         JsonMessageID::RequestUserBaseInfo,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMessage msg = c.build();
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(c.id));
        // The comparison is with the whole JSON object, so a request that put any key besides
        // m_Guid into the JSON part would fail.
        EXPECT_EQ(msg.m_JsonData, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        // A missing body and an empty one are different things: requests without parameters must
        // leave the pointer null. As an ASSERT, a mismatch ends the whole test, and the cases
        // after it do not run.
        ASSERT_EQ(msg.m_ProtoData != nullptr, c.hasBody);
        EXPECT_EQ(BodyBytes(msg), c.body);
        // Framing has to work for both shapes, with a body and without one.
        EXPECT_NO_THROW(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
}

// Shared setup for the tests of incoming messages. A test feeds a message in with Deliver or a raw
// frame with DeliverFrame, then compares the role's fields and the texts from Published(). Those
// texts come in publishing order, and reading them uses them up: a later call shows just what was
// published since the previous one, so a test that skips a read carries the old entries into its
// next check.
class ActivityResults : public ResultFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the first Watch call, since Watch belongs to it.
        ResultFixture::SetUp();
        Watch(GfxTopics::GeSignAwardResult);
        Watch(GfxTopics::GeSyncSignCount);
        Watch(GfxTopics::GeExchangeGiftResult);
        Watch(GfxTopics::GeGetWeeklyReward);
        Watch(GfxTopics::GeGetAchievementAward);
        Watch(GfxTopics::GeUpdateAchievementState);
        Watch(GfxTopics::GeGetActivityReward);
        Watch(GfxTopics::GeRequestLuckDrawResult);
        Watch(GfxTopics::GeSyncLuckyDrawInfo);
        Watch(GfxTopics::GeRequestRechargeResult);
        Watch(GfxTopics::GeRequestUserBaseInfoResult);
        Watch(GfxTopics::GeUserLevelup);
        Watch(GfxTopics::GeAboutTask);
    }
    // Counts matching log entries since the log was last cleared. The log is not emptied by
    // reading it, so a test that delivers twice without clearing sees both entries.
    std::size_t Logged(const std::string& text) const { return m_Log.CountContaining(text); }
};

// ---- sign-in

TEST_F(ActivityResults, TheSignInResultCountsTheSignInOnlyOnSuccessAndAlwaysAnswersTheWindow)
{
    // In every case with a role it starts at 3 sign-ins left and 4 signed in this month. Success
    // moves one across, giving 2 and 5; refusals and a missing body leave 3 and 4. In the case
    // without a role the two numbers are not checked.
    struct Case {
        const char* name;
        bool role;
        std::optional<std::int32_t> code;  // none: a frame without its body
        std::string published;
        int rest, month;
        std::string logged;
    };
    const Case cases[] = {
        {"success", true, 0, "ge_sign_award_result/ui(true)", 2, 5, "SignIn succeed"},
        {"success without a role", false, 0, "ge_sign_award_result/ui(true)", 0, 0, "SignIn succeed"},
        {"no sign-in left", true, 1, "ge_sign_award_result/ui(false)", 3, 4, "Do not have enough sign in time."},
        {"month full", true, 5, "ge_sign_award_result/ui(false)", 3, 4, "Sign in count can not exceed datetime."},
        {"other code", true, 9, "ge_sign_award_result/ui(false)", 3, 4, "Unknonw error."},
        {"no body", true, std::nullopt, "ge_sign_award_result/ui(false)", 3, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the role of the previous case, so that the case without a role really runs without
        // one, and the others start from a new one.
        LobbyClient::Instance().Reset();
        m_Log.Clear();
        if (c.role) {
            MakeRole().Progress().m_RestSignInCount = 3;
            Role().Progress().m_SignInCountCurMonth = 4;
        }
        if (c.code) {
            Msg::Msg_LC_SignInAndGetRewardResult body;
            body.set_m_ResultCode(*c.code);
            body.set_m_RewardId(6);
            Deliver(JsonMessageID::SignInAndGetRewardResult, body);
        } else {
            // A frame is the message id, the JSON part and the Base64 body, separated by bars.
            // This one stops after the JSON, so the handler gets no body; the window is still
            // answered, with false, and no line is logged.
            DeliverFrame("145|{}");
        }
        EXPECT_EQ(Published(), std::vector<std::string>{c.published});
        if (c.role) {
            EXPECT_EQ(Role().Progress().m_RestSignInCount, c.rest);
            EXPECT_EQ(Role().Progress().m_SignInCountCurMonth, c.month);
        }
        // The code's own line, once, and none of the others.
        for (const char* line : {"SignIn succeed", "Do not have enough", "can not exceed", "Unknonw error."}) {
            // Each fragment is looked up in the case's expected text. For the month-full case only
            // "can not exceed" is part of it, so that fragment must be logged once and the other
            // three not at all. An empty expected text means zero for all four.
            const bool own = !c.logged.empty() && c.logged.find(line) != std::string::npos;
            EXPECT_EQ(Logged(line), own ? 1u : 0u) << line;
        }
    }
}

TEST_F(ActivityResults, TheSignInCountSyncSetsBothCountsAndPublishesOnlyWithARole)
{
    // The two counts get different values, 11 and 1, so a handler that swapped them would be
    // caught both in the log text and in the role.
    Msg::Msg_LC_SyncSignInCount body;
    body.set_m_SignInCountCurMonth(11);
    body.set_m_RestSignInCountCurDay(1);

    Deliver(JsonMessageID::SyncSignInCount, body);
    EXPECT_TRUE(Published().empty());
    // The sync is logged even when there is no role to store it in. The same line is expected
    // twice further down, because the log is not cleared between the two deliveries.
    EXPECT_EQ(Logged("Sync SignIn Count, count = 1, cur SignInCountCurMonth = 11"), 1u);

    RoleInfo& role = MakeRole();
    Deliver(JsonMessageID::SyncSignInCount, body);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_sign_count/ui()"});
    EXPECT_EQ(role.Progress().m_SignInCountCurMonth, 11);
    EXPECT_EQ(role.Progress().m_RestSignInCount, 1);
    EXPECT_EQ(Logged("Sync SignIn Count, count = 1, cur SignInCountCurMonth = 11"), 2u);
}

// ---- weekly login and its reset

TEST_F(ActivityResults, TheWeeklyRewardRecordsTodaysIndexOnceOnSuccessAndItsCodeAlwaysPublished)
{
    // The record holds zero-based day indexes: a login count of 3 records 2, and a count of 1
    // records 0. A count of 0 would give -1, so nothing is recorded, yet the reward still counts
    // as taken. A frame without a body is published with code 8 and changes nothing.
    struct Case {
        const char* name;
        bool role;
        int loginCount;  // this week's logins: today's index is one less
        std::optional<std::int32_t> code;
        std::string published;
        bool taken;
        std::vector<int> record;
    };
    // The order matters: the second case runs on the role the first one left behind, whose record
    // already holds 2.
    const Case cases[] = {
        {"success on the third day", true, 3, 0, "ge_get_weekly_reward/ui(0)", true, {2}},
        // A second success adds no second entry.
        {"success again", true, 3, 0, "ge_get_weekly_reward/ui(0)", true, {2}},
        {"success on the first day", true, 1, 0, "ge_get_weekly_reward/ui(0)", true, {0}},
        // No login counted: no day to record.
        {"success with no login counted", true, 0, 0, "ge_get_weekly_reward/ui(0)", true, {}},
        {"refused", true, 3, 10, "ge_get_weekly_reward/ui(10)", false, {}},
        {"success without a role", false, 3, 0, "ge_get_weekly_reward/ui(0)", false, {}},
        {"no body", true, 3, std::nullopt, "ge_get_weekly_reward/ui(8)", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three ways to prepare the role: none at all, the one from the previous case kept as it
        // is for the repeated success, or a new one. MakeRole starts with an empty record, which
        // is why the first-day case expects {0} and not {2, 0}.
        if (!c.role)
            LobbyClient::Instance().Reset();
        else if (std::string(c.name) != "success again")
            MakeRole().Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = c.loginCount;
        if (c.code) {
            Msg::Msg_LC_WeeklyLoginRewardResult body;
            body.set_m_ResultCode(*c.code);
            Deliver(JsonMessageID::WeeklyLoginRewardResult, body);
        } else {
            DeliverFrame("165|{}");
        }
        EXPECT_EQ(Published(), std::vector<std::string>{c.published});
        if (c.role) {
            // The taken flag and the record are checked separately because they can differ: with
            // no login counted the flag is set while the record stays empty.
            EXPECT_EQ(Role().Progress().m_IsGetLoginReward, c.taken);
            EXPECT_EQ(Role().Progress().m_WeeklyLoginRewardRecord, c.record);
        }
    }
}

TEST_F(ActivityResults, TheResetPushesClearTheWeeklyFlagAndRestartTheDaysOnlineTime)
{
    RoleInfo& role = MakeRole();
    role.Progress().m_IsGetLoginReward = true;
    // Without a JSON part the weekly push is not taken.
    DeliverFrame("174");
    // The flag must survive a frame made of the id alone; the same id followed by an empty JSON
    // object clears it.
    EXPECT_TRUE(role.Progress().m_IsGetLoginReward);
    DeliverFrame("174|{}");
    EXPECT_FALSE(role.Progress().m_IsGetLoginReward);

    // Both fields start with non-default values, so the zero and the empty list expected below can
    // only come from the daily push.
    role.Progress().m_DailyOnLineDuration = 3600;
    role.Progress().m_OnLineDurationRewardedIndex = {0, 1};
    // Taken before the push, so the start time can be checked without knowing the exact moment: a
    // start time that was not renewed would lie before it.
    const auto before = RoleInfo::Clock::now();
    // The daily push reads nothing of the message: a body is not decoded either.
    DeliverFrame("173|{}|CAE=");
    EXPECT_EQ(role.Progress().m_DailyOnLineDuration, 0);
    EXPECT_TRUE(role.Progress().m_OnLineDurationRewardedIndex.empty());
    EXPECT_GE(role.Progress().m_OnlineDurationStartTime, before);
    EXPECT_TRUE(Published().empty());

    // Without a role both are ignored.
    LobbyClient::Instance().Reset();
    DeliverFrame("174|{}");
    DeliverFrame("173|{}");
    EXPECT_TRUE(Published().empty());
}

// ---- online time

TEST_F(ActivityResults, AnOnlineTimeRewardIsRecordedOnceOnSuccessAndNothingIsPublished)
{
    // One role serves all the cases, so the list of taken indexes carries over. It starts as {0},
    // the first case makes it {0, 2}, and every later case must leave it so, including the success
    // for index 0, which is already in it.
    RoleInfo& role = MakeRole();
    role.Progress().m_OnLineDurationRewardedIndex = {0};
    struct Case {
        const char* name;
        std::int32_t code, index;
        std::vector<int> taken;
        std::string logged;
    };
    const Case cases[] = {
        {"new index", 0, 2, {0, 2}, "GetOnlineTimeRewardResult succed"},
        {"index already taken", 0, 0, {0, 2}, ""},
        {"already taken at the lobby", 10, 3, {0, 2}, "GetOnlineTimeRewardResult alread get"},
        {"too early", 6, 3, {0, 2}, "GetOnlineTimeRewardResult time not OK"},
        {"other code", 8, 3, {0, 2}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        Msg::Msg_LC_GetOnlineTimeRewardResult body;
        body.set_m_ResultCode(c.code);
        // The same online time goes with every case; the expected outcomes differ only by code and
        // index.
        body.set_m_OnlineTime(600);
        body.set_m_Index(c.index);
        Deliver(JsonMessageID::GetOnlineTimeRewardResult, body);
        EXPECT_EQ(role.Progress().m_OnLineDurationRewardedIndex, c.taken);
        EXPECT_TRUE(Published().empty());
        // With no expected text, the check is that nothing containing the common prefix
        // GetOnlineTimeRewardResult was logged. Otherwise the given line must appear exactly once.
        // This relies on the log being cleared at the start of each case.
        EXPECT_EQ(Logged(c.logged.empty() ? "GetOnlineTimeRewardResult" : c.logged), c.logged.empty() ? 0u : 1u);
    }
}

// ---- gift codes and achievements

TEST_F(ActivityResults, GiftAndAchievementRewardResultsOnlyReachTheWindows)
{
    RoleInfo& role = MakeRole();
    // The members are id, state, progress text and step, in that order, so this record is in state
    // 2.
    role.Progress().m_AchievementInfo[12] = AchievementInfo{12, 2, "3/3", 1};

    // The same message object is sent twice with a different result, and a refusal (10) is
    // published just like a success (0). Published() is read once at the end, so its list also
    // proves the order of the four results.
    Msg::Msg_LC_ExchangeGiftResult gift;
    gift.set_m_GiftId(55);
    gift.set_m_Result(10);
    Deliver(JsonMessageID::ExchangeGiftResult, gift);
    gift.set_m_Result(0);
    Deliver(JsonMessageID::ExchangeGiftResult, gift);

    Msg::Msg_LC_RequestAchievementRewardResult award;
    award.set_m_AchievementId(12);
    award.set_m_Result(0);
    Deliver(JsonMessageID::RequestAchievementRewardResult, award);
    award.set_m_Result(1);
    Deliver(JsonMessageID::RequestAchievementRewardResult, award);

    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_exchange_gift_result/ui(r10,55)",
                               "ge_exchange_gift_result/ui(r0,55)",
                               "ge_get_achievement_award/ui(0,12)",
                               "ge_get_achievement_award/ui(1,12)",
                           }));
    // Even a successful award leaves the recorded state at 2. The state changes through the
    // separate UpdateAchievementState push, covered by the next test.
    EXPECT_EQ(role.Progress().m_AchievementInfo[12].state, 2);
}

TEST_F(ActivityResults, AnAchievementPushUpdatesTheRecordAndPublishesOnlyTheChangesAWindowShows)
{
    // The record is overwritten in every case, even backwards from 2 to 1; only the publication
    // depends on the pair of old and new state. An equal state is not enough to decide it: -1 to
    // -1 is published while 3 to 3 is not.
    struct Case {
        const char* name;
        std::optional<int> old;  // none: not yet recorded
        int state;
        bool publishes;
    };
    const Case cases[] = {
        {"new record", std::nullopt, 1, true},
        {"0 to 1", 0, 1, false},
        {"0 to 2", 0, 2, false},
        {"1 to 2", 1, 2, true},
        {"1 to 3", 1, 3, true},
        {"2 to 3", 2, 3, true},
        {"-1 to 0", -1, 0, true},
        {"-1 to -1", -1, -1, true},
        {"3 again", 3, 3, false},
        {"2 to 1", 2, 1, false},
    };
    RoleInfo& role = MakeRole();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The role is shared by all cases, so the map is emptied first. Without this the
        // new-record case would only be right as long as it stays first in the table.
        role.Progress().m_AchievementInfo.clear();
        if (c.old)
            role.Progress().m_AchievementInfo[7] = AchievementInfo{7, *c.old, "0/5", 0};
        Msg::Msg_LC_UpdateAchievementState body;
        body.set_m_AchievementId(7);
        body.set_m_AchievementStep(2);
        body.set_m_AchievementState(c.state);
        body.set_m_Progress("4/5");
        Deliver(JsonMessageID::UpdateAchievementState, body);
        EXPECT_EQ(Published(), c.publishes ? std::vector<std::string>{"ge_update_achievement_state/ui(7)"}
                                           : std::vector<std::string>{});
        // Must come before the lookup below: operator[] on a map inserts a default entry when the
        // key is missing, which would hide that the handler stored nothing.
        ASSERT_EQ(role.Progress().m_AchievementInfo.count(7), 1u);
        const AchievementInfo& record = role.Progress().m_AchievementInfo[7];
        EXPECT_EQ(record.id, 7);
        EXPECT_EQ(record.state, c.state);
        EXPECT_EQ(record.progress, std::optional<std::string>("4/5"));
        EXPECT_EQ(record.step, 2);
    }

    // Without a role the push is dropped.
    LobbyClient::Instance().Reset();
    Msg::Msg_LC_UpdateAchievementState body;
    body.set_m_AchievementId(8);
    body.set_m_Progress("");
    Deliver(JsonMessageID::UpdateAchievementState, body);
    EXPECT_TRUE(Published().empty());
}

// ---- activity rewards

// Each record's field or bit as one text, to compare a whole role at once.
std::string Rewards(const RoleInfo& role)
{
    // Turns an optional byte list into text, each byte in decimal with a dot after it, so {0, 2}
    // reads "0.2.". A record that was never filled and an empty one both give an empty text and
    // cannot be told apart in the result.
    auto bytes = [](const FlagBytes& b) {
        std::string text;
        for (std::uint8_t v : b.value_or(std::vector<std::uint8_t>{}))
            text += std::to_string(v) + ".";
        return text;
    };
    const GrowReward& g = role.Progress().m_GrowRewardInfo;
    const LoginAndOnlineReward& l = role.Progress().m_LoginAndOnlineRewardInfo;
    const RechargeData& r = role.Progress().m_RechargeInfo;
    std::ostringstream out;
    // Neighbouring numbers are written without a separator. "week 70" is 7 remaining times and
    // state 0, "life 100" is 10 and 0, and "sign 03" is today's state 0 and a month count of 3.
    // "fund 0.0" is one record byte followed by the fund flag. Changing the order or the spacing
    // here means changing every expected text in the tests below.
    out << "week " << g.WeekCardRemainTimes << g.WeekCardRewardState << " month " << g.MonthCardRemainTimes
        << g.MonthCardRewardState << " life " << g.LifeCardRemainTimes << g.LifeCardRewardState << " vip "
        << bytes(g.VipRewardRecord) << " fund " << bytes(g.GrowFundRewardRecord) << g.HasGrowFund << " sign "
        << l.TodaySignInState << l.MonthSignInCount << " weekly " << bytes(l.WeeklyLoginRewardRecord) << " online "
        << l.OnlineTimeRewardIndex << " food " << bytes(l.DailyFoodRewardRecord) << " first "
        << r.FirstRechargeRewardState << " total " << bytes(r.TotalRechargeRewardRecord) << " today "
        << bytes(r.TodayRechargeRewardRecord);
    return out.str();
}

// Gives the records the sizes and counts the expected texts are written for. It does not touch the
// reward states, HasGrowFund or today's sign-in state, so it has to be given a new role for the
// texts to match.
void FillRewardRecords(RoleInfo& role)
{
    GrowReward& g = role.Progress().m_GrowRewardInfo;
    g.WeekCardRemainTimes = 7;
    g.MonthCardRemainTimes = 30;
    g.LifeCardRemainTimes = 10;
    // Two bytes, so that a bit beyond the first byte can be claimed; the other records have one
    // byte and hold bits 0 to 7.
    g.VipRewardRecord = std::vector<std::uint8_t>{0, 0};
    g.GrowFundRewardRecord = std::vector<std::uint8_t>{0};
    role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginRewardRecord = std::vector<std::uint8_t>{0};
    role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount = 3;
    role.Progress().m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex = 1;
    role.Progress().m_LoginAndOnlineRewardInfo.DailyFoodRewardRecord = std::vector<std::uint8_t>{0};
    role.Progress().m_RechargeInfo.TotalRechargeRewardRecord = std::vector<std::uint8_t>{0};
    role.Progress().m_RechargeInfo.TodayRechargeRewardRecord = std::vector<std::uint8_t>{0};
}

TEST_F(ActivityResults, AClaimedActivityRewardChangesItsRecordOnlyOnSuccess)
{
    // The text of a role straight after FillRewardRecords. Each case below differs from it in a
    // single record, so a claim that also changed another record would be noticed.
    const std::string untouched = "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. "
                                  "first 0 total 0. today 0.";
    struct Case {
        const char* name;
        std::int32_t code, type, arg;
        std::string rewards;
    };
    // Card claims use one of the remaining times and set the state to 1: week 7 and 0 becomes 6
    // and 1, hence "week 61". Claims with an index set that bit: index 3 gives 8, index 7 gives
    // 128, index 2 gives 4. The sign-in sets today's state and raises the month count from 3 to 4.
    const Case cases[] = {
        {"week card", 0, 1, 0,
         "week 61 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. first 0 total 0. today 0."},
        {"month card", 0, 2, 0,
         "week 70 month 291 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. first 0 total 0. today 0."},
        {"life card", 0, 3, 0,
         "week 70 month 300 life 91 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. first 0 total 0. today 0."},
        // Bit 9 is bit 1 of the second byte.
        {"vip", 0, 4, 9,
         "week 70 month 300 life 100 vip 0.2. fund 0.0 sign 03 weekly 0. online 1 food 0. first 0 total 0. today 0."},
        {"grow fund", 0, 5, 3,
         "week 70 month 300 life 100 vip 0.0. fund 8.0 sign 03 weekly 0. online 1 food 0. first 0 total 0. today 0."},
        {"sign-in", 0, 6, 0,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 14 weekly 0. online 1 food 0. first 0 total 0. today 0."},
        {"weekly login", 0, 7, 0,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 1. online 1 food 0. first 0 total 0. today 0."},
        {"online time", 0, 8, 0,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 2 food 0. first 0 total 0. today 0."},
        {"first recharge", 0, 9, 0,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. first 1 total 0. today 0."},
        {"total recharge", 0, 10, 7,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. first 0 total 128. today 0."},
        {"today's recharge", 0, 11, 2,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 0. first 0 total 0. today 4."},
        {"daily food", 0, 12, 1,
         "week 70 month 300 life 100 vip 0.0. fund 0.0 sign 03 weekly 0. online 1 food 2. first 0 total 0. today 0."},
        {"unknown type", 0, 13, 0, untouched},
        {"refused", 502, 1, 0, untouched},
        {"refused vip", 1, 4, 9, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyClient::Instance().Reset();
        FillRewardRecords(MakeRole());
        // Checks the starting point, so a difference found after the delivery comes from the
        // delivery and not from the setup.
        ASSERT_EQ(Rewards(Role()), untouched);
        Msg::Msg_LC_GetActiveRewardResult body;
        body.set_m_Result(c.code);
        body.set_m_Type(c.type);
        body.set_m_Arg0(c.arg);
        Deliver(JsonMessageID::GetActiveRewardResult, body);
        EXPECT_EQ(Rewards(Role()), c.rewards);
        // The result is published whatever its code, and for an unknown type too; only the change
        // to the role depends on success.
        EXPECT_EQ(Published(), std::vector<std::string>{"ge_get_activity_reward/ui(" + std::to_string(c.code) + "," +
                                                        std::to_string(c.type) + "," + std::to_string(c.arg) + ")"});
    }
}

TEST_F(ActivityResults, AnActivityRewardWithoutARoleOrOutsideItsRecordPublishesNothing)
{
    // A successful sign-in claim, a type that needs no index. With no role to change, the window
    // is not told either.
    Msg::Msg_LC_GetActiveRewardResult body;
    body.set_m_Result(0);
    body.set_m_Type(6);
    Deliver(JsonMessageID::GetActiveRewardResult, body);
    EXPECT_TRUE(Published().empty());

    RoleInfo& role = MakeRole();
    FillRewardRecords(role);
    // Taken while the daily food record is still filled. That record is removed for the loop, so
    // it has to be put back before the final comparison, or the two texts would differ because of
    // the test itself.
    const std::string before = Rewards(role);
    struct Case {
        const char* name;
        std::int32_t type, arg;
    };
    // The VIP record holds 16 bits; the daily food record was never filled.
    role.Progress().m_LoginAndOnlineRewardInfo.DailyFoodRewardRecord.reset();
    // Valid VIP indexes are 0 to 15, so 16 is the first one outside. The message keeps result 0
    // from above: these are successes that cannot be applied, and each must leave one log entry
    // and no publication.
    for (const Case& c : {Case{"past the end", 4, 16}, Case{"negative", 5, -1}, Case{"record not filled", 12, 0}}) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        body.set_m_Type(c.type);
        body.set_m_Arg0(c.arg);
        Deliver(JsonMessageID::GetActiveRewardResult, body);
        EXPECT_TRUE(Published().empty());
        EXPECT_EQ(m_Log.CountContaining("lies outside the role's record"), 1u);
    }
    role.Progress().m_LoginAndOnlineRewardInfo.DailyFoodRewardRecord = std::vector<std::uint8_t>{0};
    EXPECT_EQ(Rewards(role), before);
}

// ---- lucky draw

TEST_F(ActivityResults, ALuckyDrawResultPublishesItsItemsAsTwoListsAndChangesNothing)
{
    RoleInfo& role = MakeRole();
    // Any non-zero amount would do; it shows that neither the draw nor the refusal touches the
    // gold.
    role.m_Gold = 500;
    Msg::Msg_LC_RequestLuckyDrawResult draw;
    draw.set_m_Result(0);
    draw.set_m_Type(2);
    draw.set_m_IsFree(true);
    // The items are published as a list of ids and a list of amounts in the same order, so entry
    // by entry they belong together: 3001 with 2 and 4002 with 1.
    for (auto [id, num] : {std::pair{3001, 2}, std::pair{4002, 1}}) {
        Msg::ItemDataMsg item;
        item.set_ItemId(id);
        item.set_Num(num);
        draw.m_ItemList().push_back(item);
    }
    Deliver(JsonMessageID::RequestLuckyDrawResult, draw);
    // A new message rather than the old one changed, so no items are left in it. Its free flag is
    // never set and is published as false.
    Msg::Msg_LC_RequestLuckyDrawResult refused;
    refused.set_m_Result(1);
    refused.set_m_Type(1);
    Deliver(JsonMessageID::RequestLuckyDrawResult, refused);
    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_request_luck_draw_result/ui(0,2,true,[3001,4002],[2,1])",
                               "ge_request_luck_draw_result/ui(1,1,false,[],[])",
                           }));
    EXPECT_EQ(role.m_Gold, 500);
}

TEST_F(ActivityResults, TheLuckyDrawInfoCopiesTheTimersAndPublishesWithOrWithoutARole)
{
    Msg::Msg_LC_SyncLuckyDrawInfoResult info;
    // Without its data the answer is dropped.
    Deliver(JsonMessageID::SyncLuckyDrawInfoResult, info);
    EXPECT_TRUE(Published().empty());

    // The timers travel as a nested message that may be absent. Until it is set, the result counts
    // as having no data, which is what the first delivery checks.
    Msg::Msg_LC_SyncLuckyDrawInfoResult::LuckyDrawMsg data;
    data.set_TodayFreeMoneyLuckyDrawTimes(2);
    data.set_NextFreeMoneyLuckyDrawRemainTime(300);
    data.set_NextFreeDiamondLuckyDrawRemainTime(7200);
    info.set_m_LuckyDrawData(data);
    Deliver(JsonMessageID::SyncLuckyDrawInfoResult, info);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_lucky_draw_info/ui()"});

    // The same message is delivered again, now with a role. The publication is identical in both
    // situations; the role only decides whether the values are stored.
    RoleInfo& role = MakeRole();
    Deliver(JsonMessageID::SyncLuckyDrawInfoResult, info);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_lucky_draw_info/ui()"});
    EXPECT_EQ(role.Progress().m_LuckyDrawInfo.TodayFreeMoneyLuckyDrawTimes, 2);
    EXPECT_EQ(role.Progress().m_LuckyDrawInfo.NextFreeMoneyLuckyDrawRemainTime, 300);
    EXPECT_EQ(role.Progress().m_LuckyDrawInfo.NextFreeDiamondLuckyDrawRemainTime, 7200);
}

// ---- recharge and base values

TEST_F(ActivityResults, ASuccessfulRechargeAddsTheCardsDaysOrTheGrowFund)
{
    std::istringstream cards("Id\tDuration\tPrice\n1\t30\t25\n2\t7\t6\n");
    // The table goes into a shared provider, which must be filled before the first delivery
    // because the durations are looked up from there.
    MonthCardConfigProvider::Instacne().Load(&cards);
    // The starting times are 1, 2 and 3. The week card adds the 7 days of row 2 (1 becomes 8), the
    // month card the 30 of row 1 (2 becomes 32), and the life card adds 10, which is not in the
    // loaded table (3 becomes 13). A refusal adds nothing but is still published.
    struct Case {
        const char* name;
        std::int32_t code, type;
        int week, month, life;
        bool fund;
    };
    const Case cases[] = {
        {"general recharge", 0, 1, 1, 2, 3, false},
        // The week card is row 2 of the month-card table, the month card row 1.
        {"week card", 0, 2, 8, 2, 3, false},
        {"month card", 0, 3, 1, 32, 3, false},
        {"life card", 0, 4, 1, 2, 13, false},
        {"grow fund", 0, 5, 1, 2, 3, true},
        {"unknown kind", 0, 6, 1, 2, 3, false},
        {"refused week card", 1, 2, 1, 2, 3, false},
        {"refused grow fund", 8, 5, 1, 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyClient::Instance().Reset();
        // Refers into the role created for this case, so it must be taken anew after each reset.
        GrowReward& grow = MakeRole().Progress().m_GrowRewardInfo;
        grow.WeekCardRemainTimes = 1;
        grow.MonthCardRemainTimes = 2;
        grow.LifeCardRemainTimes = 3;
        Role().m_Gold = 40;
        Msg::Msg_LC_RechargeResult body;
        body.set_m_Result(c.code);
        body.set_m_Type(c.type);
        body.set_m_Money(6);
        body.set_m_Diamond(60);
        Deliver(JsonMessageID::RechargeResult, body);
        EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_recharge_result/ui(" + std::to_string(c.code) +
                                                        "," + std::to_string(c.type) + ",6,60)"});
        EXPECT_EQ(grow.WeekCardRemainTimes, c.week);
        EXPECT_EQ(grow.MonthCardRemainTimes, c.month);
        EXPECT_EQ(grow.LifeCardRemainTimes, c.life);
        EXPECT_EQ(grow.HasGrowFund, c.fund);
        // Diamonds come with the base-value sync, not here.
        EXPECT_EQ(Role().m_Gold, 40);
    }

    // A success without a role tells no window; a failure does.
    LobbyClient::Instance().Reset();
    // The result is never set, so it is read as 0, a success. Later the same message gets result 1
    // and is published even though there is still no role.
    Msg::Msg_LC_RechargeResult body;
    body.set_m_Type(2);
    Deliver(JsonMessageID::RechargeResult, body);
    EXPECT_TRUE(Published().empty());
    body.set_m_Result(1);
    Deliver(JsonMessageID::RechargeResult, body);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_recharge_result/ui(1,2,0,0)"});
}

// A month card bought while the provider has no row for it: the recharge still succeeds and is
// published, but adds nothing. This holds only as long as no rows loaded by another test remain in
// the provider.
TEST_F(ActivityResults, WithoutItsCardRowARechargeAddsNoDays)
{
    GrowReward& grow = MakeRole().Progress().m_GrowRewardInfo;
    Msg::Msg_LC_RechargeResult body;
    body.set_m_Type(3);
    Deliver(JsonMessageID::RechargeResult, body);
    EXPECT_EQ(grow.MonthCardRemainTimes, 0);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_recharge_result/ui(0,3,0,0)"});
}

TEST_F(ActivityResults, TheBaseValueSyncSetsTheValuesItCarriesAndKeepsTheOthers)
{
    // Without a role the window still hears of it.
    Deliver(JsonMessageID::SyncUserBaseInfo, Msg::Msg_LC_SyncUserBaseInfo());
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_user_base_info_result/ui()"});

    RoleInfo& role = MakeRole();
    // Captures by reference and reads the role anew at each call, so it can be used after both
    // syncs. The order here is the order of the expected lists below.
    auto values = [&] {
        return std::vector<int>{role.m_Money,
                                role.m_Gold,
                                role.m_CurStamina,
                                role.m_Exp,
                                role.m_Level,
                                role.m_BagLevel,
                                role.m_Vip,
                                role.Progress().m_RechargeInfo.TotalRecharge,
                                role.Progress().m_RechargeInfo.TodayRecharge};
    };
    // All nine values differ, so a value stored in the wrong field shows up. Some names change on
    // the way: m_Stamina fills m_CurStamina and m_DailyRecharge fills TodayRecharge.
    Msg::Msg_LC_SyncUserBaseInfo full;
    full.set_m_Money(100);
    full.set_m_Gold(20);
    full.set_m_Stamina(50);
    full.set_m_Exp(999);
    full.set_m_Level(12);
    full.set_m_BagLevel(2);
    full.set_m_Vip(3);
    full.set_m_TotalRecharge(60);
    full.set_m_DailyRecharge(6);
    Deliver(JsonMessageID::SyncUserBaseInfo, full);
    EXPECT_EQ(values(), (std::vector<int>{100, 20, 50, 999, 12, 2, 3, 60, 6}));
    // The level-up comes before the general result. No task is replayed in front of it because
    // this role has none.
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_user_levelup/property(12)", "ge_request_user_base_info_result/ui()"}));

    // Only the money and the day's recharge travel: the rest stays.
    Msg::Msg_LC_SyncUserBaseInfo partial;
    partial.set_m_Money(80);
    partial.set_m_DailyRecharge(12);
    Deliver(JsonMessageID::SyncUserBaseInfo, partial);
    EXPECT_EQ(values(), (std::vector<int>{80, 20, 50, 999, 12, 2, 3, 60, 12}));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_user_base_info_result/ui()"});
}

// A level above the role's raises the level-up (its pop-up and the unlocks
// follow it); the same level, a lower one or none is no level-up.
TEST_F(ActivityResults, ABaseValueSyncThatRaisesTheLevelIsALevelUp)
{
    // The expected list is in publishing order: the tasks, the level-up, then the result. Rising
    // from 5 to 8 gives one level-up with the final level, not one for each step. A lower level is
    // stored all the same, without a level-up.
    struct Case {
        const char* Name;
        std::optional<int> Sent;
        int Level;
        bool LevelUp;
        std::vector<std::string> Published;
    };
    const std::string result = "ge_request_user_base_info_result/ui()";
    // A level-up replays the role's tasks first (a level may unlock one).
    const std::string task = "ge_about_task/task(11,0,'0/1')";
    const Case cases[] = {
        {"one level up", 6, 6, true, {task, "ge_user_levelup/property(6)", result}},
        {"three levels up at once", 8, 8, true, {task, "ge_user_levelup/property(8)", result}},
        {"the same level", 5, 5, false, {result}},
        {"a lower level", 3, 3, false, {result}},
        {"no level sent", std::nullopt, 5, false, {result}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Replaces the role of the previous case, so the level and the m_LevelUp flag start over
        // each time.
        RoleInfo& role = MakeRole();
        role.m_Level = 5;
        // Gives the role one task for the level-up to replay. Receiving it here publishes nothing,
        // as the cases without a level-up expect the result alone.
        role.Progress().MissionReceived(11, MissionStateType::RECEIVE, "0/1");
        Msg::Msg_LC_SyncUserBaseInfo body;
        if (c.Sent)
            body.set_m_Level(*c.Sent);
        // Sent in every case, so the one without a level still carries a value: a sync arrives,
        // just not one about the level.
        body.set_m_Money(10);
        Deliver(JsonMessageID::SyncUserBaseInfo, body);
        EXPECT_EQ(role.m_Level, c.Level);
        EXPECT_EQ(role.m_LevelUp, c.LevelUp);
        EXPECT_EQ(Published(), c.Published);
    }
}

TEST_F(ActivityResults, ABaseValueSyncOfTheLevelSetsTheCharactersCommonAttackLevel)
{
    // Hero 2 unlocks the second step at level 10, the third at 20.
    std::istringstream heroes("Id\tCommonAttackStep2\tCommonAttackStep3\n2\t10,1102\t20,1103\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
    // Creates the player's own character from hero 2, the row loaded above. The table has to be
    // loaded first for its steps to be known.
    MechaInfo* self = WorldSystem::Instance().Characters().CreatePlayerSelf(1, 2);
    ASSERT_NE(self, nullptr);
    RoleInfo& role = MakeRole();
    // Matches the id of the loaded row and of the character.
    role.m_HeroId = 2;
    role.m_Level = 5;
    // The cases build on each other, with one role and one character: the level goes 5, 9, 12,
    // stays 12, then 20. The case without a level must therefore keep step 2 from the case before.
    // Level 20 itself already reaches step 3, so the limit is inclusive.
    struct Case {
        const char* Name;
        std::optional<int> Sent;
        int Expected;
    };
    const Case cases[] = {
        {"below step 2", 9, 1},
        {"step 2 reached", 12, 2},
        {"no level sent", std::nullopt, 2},
        {"step 3 reached", 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Msg::Msg_LC_SyncUserBaseInfo body;
        if (c.Sent)
            body.set_m_Level(*c.Sent);
        body.set_m_Money(10);
        Deliver(JsonMessageID::SyncUserBaseInfo, body);
        EXPECT_EQ(self->CommonAttackLevel(), c.Expected);
    }
}

TEST_F(ActivityResults, ABaseValueSentAtZeroIsShownAsZero)
{
    RoleInfo& role = MakeRole();
    role.m_Money = 100;
    role.m_Gold = 20;
    role.m_CurStamina = 50;
    role.m_Level = 12;
    role.Progress().m_RechargeInfo.TodayRecharge = 6;
    // The gold and the stamina really ran out; the lobby sends them at 0.
    Msg::Msg_LC_SyncUserBaseInfo spent;
    // A value set to 0 counts as sent, while one never set counts as left out. The handler has to
    // ask whether a field is present; testing for non-zero would keep the old gold of 20 here.
    spent.set_m_Gold(0);
    spent.set_m_Stamina(0);
    spent.set_m_DailyRecharge(0);
    Deliver(JsonMessageID::SyncUserBaseInfo, spent);
    EXPECT_EQ(role.m_Gold, 0);
    EXPECT_EQ(role.m_CurStamina, 0);
    EXPECT_EQ(role.Progress().m_RechargeInfo.TodayRecharge, 0);
    EXPECT_EQ(role.m_Money, 100) << "a value left out is kept";
    EXPECT_EQ(role.m_Level, 12);
    // The level was not sent, so it must not be taken for a change to 0, and no level-up is
    // published.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_user_base_info_result/ui()"});
}

TEST_F(ActivityResults, ResultsOfAnotherBodyClassChangeNothingAndPublishNothing)
{
    RoleInfo& role = MakeRole();
    role.Progress().m_RestSignInCount = 2;
    // A body that decodes as nothing of its id's class (a wire type no field has).
    const std::string junk = "|{}|" + Base64::Encode(Bytes{0x0F});
    // The sign-in and weekly login results are not in this list; their own tests show that they
    // answer the window even without a body.
    for (JsonMessageID id :
         {JsonMessageID::SyncSignInCount, JsonMessageID::ExchangeGiftResult, JsonMessageID::GetOnlineTimeRewardResult,
          JsonMessageID::RequestAchievementRewardResult, JsonMessageID::UpdateAchievementState,
          JsonMessageID::GetActiveRewardResult, JsonMessageID::RequestLuckyDrawResult,
          JsonMessageID::SyncLuckyDrawInfoResult, JsonMessageID::RechargeResult, JsonMessageID::SyncUserBaseInfo}) {
        SCOPED_TRACE(static_cast<int>(id));
        DeliverFrame(std::to_string(static_cast<int>(id)) + junk);
        EXPECT_TRUE(Published().empty());
    }
    // One role goes through all the frames, so these checks at the end cover the whole series.
    EXPECT_EQ(role.Progress().m_RestSignInCount, 2);
    EXPECT_TRUE(role.Progress().m_AchievementInfo.empty());
}

}  // namespace
