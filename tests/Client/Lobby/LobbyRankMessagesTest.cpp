// The ranks family of the lobby client: the request's frame, and the result
// that replaces the role's copy of one ranking and names the range that came.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyResultTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyResultTests;

// Each case is built by the client and then checked in three parts: the message id, the JSON part
// and the exact bytes of the body. The ranking and range travel only in the body.
TEST(LobbyRankRequests, TheRequestCarriesTheRankingAsItsNumberAndTheRange)
{
    struct Case {
        RankListType type;
        std::int32_t start, end;
        // Expected protobuf wire bytes: a key byte (field number times 8, plus 0 for a varint)
        // before each value, so 0x08, 0x10 and 0x18 announce fields 1, 2 and 3.
        Bytes body;
    };
    // The first case has a start of 0, which must still be written as 0x10 0x00 rather than left
    // out. In the second, 20 becomes 0x14. Every value is below 128, so each fits one varint byte.
    for (const Case& c : {Case{RankListType::FightScoreRank, 0, 9, {0x08, 0x01, 0x10, 0x00, 0x18, 0x09}},
                          Case{RankListType::LevelRank, 1, 20, {0x08, 0x02, 0x10, 0x01, 0x18, 0x14}},
                          Case{RankListType::CorpsRank, 10, 12, {0x08, 0x03, 0x10, 0x0A, 0x18, 0x0C}}}) {
        // Names the ranking's number in a failure, since all cases share the same assertions.
        SCOPED_TRACE(static_cast<int>(c.type));
        JsonMessage msg = Lobby().Ranks().BuildRequestRankList(c.type, c.start, c.end);
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(JsonMessageID::RequestRankList));
        EXPECT_EQ(msg.m_JsonData, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        EXPECT_EQ(BodyBytes(msg), c.body);
    }
}

class RankResults : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        Watch(GfxTopics::QueryFightscoreRankResult);
        Watch(GfxTopics::QueryLevelRankResult);
        Watch(GfxTopics::QueryCorpsRankResult);
    }

    // The rows are left empty, so the bare result also serves as an empty answer. The type is
    // stored as a plain number, which lets a test send one that is not a known ranking.
    static Msg::Msg_LC_RequestRankListResult Result(RankListType type, std::int32_t start, std::int32_t end)
    {
        Msg::Msg_LC_RequestRankListResult body;
        body.set_m_Type(static_cast<std::int32_t>(type));
        body.set_m_Start(start);
        body.set_m_End(end);
        return body;
    }
    // Derives guid and score from the rank so that expected rows can be worked out: rank 10 gives
    // guid 1010 and score 4999999990. The scores do not fit 32 bits, so a narrowed value would
    // show up in the rows.
    static void AddPlayer(Msg::Msg_LC_RequestRankListResult& body, int rank, const std::string& nick)
    {
        Msg::FightScoreRankMessage row;
        row.set_m_Rank(rank);
        row.set_m_UserGuid(1000 + rank);
        row.set_m_NickName(nick);
        row.set_m_HeroId(2);
        row.set_m_FightScore(5000000000ULL - rank);
        // The row goes to the fight score list whatever type the body carries.
        body.m_FightScoreList().push_back(row);
    }

    // Each list as "rank:guid:name:hero:value" rows.
    static std::vector<std::string> FightRows(const RoleInfo& role)
    {
        std::vector<std::string> rows;
        for (const auto& r : role.Social().m_FightScoreRankInfo)
            rows.push_back(std::to_string(r.m_Rank) + ":" + std::to_string(r.m_UserGuid) + ":" + r.m_NickName + ":" +
                           std::to_string(r.m_HeroId) + ":" + std::to_string(r.m_FightScore));
        return rows;
    }
    static std::vector<std::string> LevelRows(const RoleInfo& role)
    {
        std::vector<std::string> rows;
        for (const auto& r : role.Social().m_LevelRankInfo)
            rows.push_back(std::to_string(r.m_Rank) + ":" + std::to_string(r.m_UserGuid) + ":" + r.m_NickName + ":" +
                           std::to_string(r.m_HeroId) + ":" + std::to_string(r.m_Level));
        return rows;
    }
    // Here the second and third columns are the corps's guid and name, and the fourth is its
    // level, as a corps row has no hero.
    static std::vector<std::string> CorpsRows(const RoleInfo& role)
    {
        std::vector<std::string> rows;
        for (const auto& r : role.Social().m_CorpsRankInfo)
            rows.push_back(std::to_string(r.m_Rank) + ":" + std::to_string(r.m_CorpsGuid) + ":" + r.m_CorpsName + ":" +
                           std::to_string(r.m_Level) + ":" + std::to_string(r.m_FightScore));
        return rows;
    }
};

// The deliveries build on each other: each step checks the ranking just sent and, at several
// points, that the others kept their rows. Their order therefore matters.
TEST_F(RankResults, EachResultReplacesItsRankingWithTheRowsInOrderAndNamesTheRangeThatCame)
{
    RoleInfo& role = MakeRole();

    auto fight = Result(RankListType::FightScoreRank, 10, 12);
    AddPlayer(fight, 10, "Ann");
    AddPlayer(fight, 11, "Bob");
    AddPlayer(fight, 12, "Cy");
    Deliver(JsonMessageID::RequestRankListResult, fight);
    EXPECT_EQ(FightRows(role), (std::vector<std::string>{"10:1010:Ann:2:4999999990", "11:1011:Bob:2:4999999989",
                                                         "12:1012:Cy:2:4999999988"}));
    // Reading the published topics also empties the record, so each later check sees only what
    // came since the previous one.
    EXPECT_EQ(Published(), std::vector<std::string>{"query_fightscore_rank_result/ui(10,12)"});
    EXPECT_EQ(m_Log.CountContaining("HandleRequestRankResult start :10, end :12 type:1"), 1u);
    EXPECT_EQ(m_Log.CountContaining("FightScoreRank Count 3"), 1u);

    // The range 0 to 1 comes with a single row of rank 1, so the published range has to come from
    // the message and not from its rows.
    auto level = Result(RankListType::LevelRank, 0, 1);
    Msg::LevelRankMessage lv;
    lv.set_m_Rank(1);
    lv.set_m_UserGuid(7);
    lv.set_m_NickName("Dee");
    lv.set_m_HeroId(3);
    lv.set_m_Level(60);
    level.m_LevelSocreList().push_back(lv);
    Deliver(JsonMessageID::RequestRankListResult, level);
    EXPECT_EQ(LevelRows(role), std::vector<std::string>{"1:7:Dee:3:60"});
    // The level result must leave the three fight score rows alone.
    EXPECT_EQ(FightRows(role).size(), 3u);
    EXPECT_EQ(Published(), std::vector<std::string>{"query_level_rank_result/ui(0,1)"});

    auto corps = Result(RankListType::CorpsRank, 1, 1);
    Msg::CorpsRankMessage cr;
    cr.set_m_Rank(1);
    cr.set_m_CorpsGuid(900);
    cr.set_m_CorpsName("Owls");
    cr.set_m_Level(4);
    // The message's total fight score ends up as the fight score of the role's corps row.
    cr.set_m_TotalFightScore(123456);
    corps.m_CorpsList().push_back(cr);
    Deliver(JsonMessageID::RequestRankListResult, corps);
    EXPECT_EQ(CorpsRows(role), std::vector<std::string>{"1:900:Owls:4:123456"});
    EXPECT_EQ(Published(), std::vector<std::string>{"query_corps_rank_result/ui(1,1)"});

    // A later range replaces the earlier one; an empty answer empties the list.
    auto next = Result(RankListType::FightScoreRank, 13, 13);
    // One row after the earlier three: appending instead of replacing would leave four.
    AddPlayer(next, 13, "Eve");
    Deliver(JsonMessageID::RequestRankListResult, next);
    EXPECT_EQ(FightRows(role), std::vector<std::string>{"13:1013:Eve:2:4999999987"});
    Deliver(JsonMessageID::RequestRankListResult, Result(RankListType::LevelRank, 0, 0));
    EXPECT_TRUE(LevelRows(role).empty());
    // Two results were delivered since the last read, so both topics appear, in delivery order.
    // The empty level answer is announced too.
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"query_fightscore_rank_result/ui(13,13)", "query_level_rank_result/ui(0,0)"}));
    EXPECT_EQ(CorpsRows(role).size(), 1u);
}

TEST_F(RankResults, AnUnknownRankingOrNoRoleOnlyLogsTheFirstLine)
{
    RoleInfo& role = MakeRole();
    auto fight = Result(RankListType::FightScoreRank, 0, 0);
    AddPlayer(fight, 1, "Ann");
    Deliver(JsonMessageID::RequestRankListResult, fight);
    // Discards the topic of the valid result above, which would otherwise fail the emptiness check
    // after the unknown ranking.
    Published();

    // The rankings used elsewhere here are numbered 1 to 3, so 4 matches none of them.
    auto unknown = Result(static_cast<RankListType>(4), 2, 3);
    AddPlayer(unknown, 2, "Bob");
    Deliver(JsonMessageID::RequestRankListResult, unknown);
    EXPECT_EQ(m_Log.CountContaining("HandleRequestRankResult start :2, end :3 type:4"), 1u);
    EXPECT_EQ(FightRows(role).size(), 1u);
    EXPECT_TRUE(Published().empty());

    // From here on the client has no role, and the earlier role reference is no longer read.
    LobbyClient::Instance().Reset();
    // The same result was already logged once with a role present, so without this the counts of 1
    // and 0 below would not hold.
    m_Log.Clear();
    Deliver(JsonMessageID::RequestRankListResult, fight);
    EXPECT_EQ(m_Log.CountContaining("HandleRequestRankResult start :0, end :0 type:1"), 1u);
    EXPECT_EQ(m_Log.CountContaining("FightScoreRank Count"), 0u);
    EXPECT_TRUE(Published().empty());

    // A frame without its body does nothing at all.
    MakeRole();
    // A role exists again, so only the absent body can be what stops the handler. The log is
    // cleared because the previous delivery left a matching line.
    m_Log.Clear();
    // Written as raw text with just the id and the JSON part, leaving out the third, base64 part
    // that would hold the body.
    DeliverFrame("279|{}");
    EXPECT_EQ(m_Log.CountContaining("HandleRequestRankResult"), 0u);
    EXPECT_TRUE(Published().empty());
}

}  // namespace
