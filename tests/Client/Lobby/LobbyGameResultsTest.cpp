// The game family's answers that reach the role and the windows: the role's
// place in the city scene it goes to, a game master's grant of assets, and
// the Gow prize.  Each answer of success, of refusal and without its body.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyResultTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyResultTests;

// Sends lobby answers through the client's receive path and checks the role's fields, the
// published events and the log lines they leave behind. Deliver takes a filled message body, while
// DeliverFrame takes raw frame text, which is how an answer without its body is made. Each test
// calls MakeRole first, because the answers act on that role. Published() returns the events since
// the last time it was read, so each expectation covers just the deliveries made in between.
class LobbyGameAnswers : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        Watch(GfxTopics::GeRequestPosResult);
        Watch(GfxTopics::GeSyncGowPrize);
    }
    // The position is filled in whatever the result is, so a refusal also carries coordinates, and
    // a handler that applied them would be caught.
    static Msg::Msg_LC_RequestChangeScenePositionResult Position(int result, float x, float z, float face)
    {
        Msg::Msg_LC_RequestChangeScenePositionResult body;
        body.set_m_Result(result);
        Msg::PositionMsg position;
        position.set_m_X(x);
        position.set_m_Z(z);
        position.set_m_FaceDir(face);
        body.set_m_Position(position);
        return body;
    }
};

TEST_F(LobbyGameAnswers, TheScenePositionPlacesTheRoleOnSuccessAndIsAnnouncedEveryTime)
{
    RoleInfo& role = MakeRole();
    // The three numbers have exact binary forms, so they can be compared with plain equality after
    // the trip through the encoded body.
    Deliver(JsonMessageID::RequestChangeScenePositionResult, Position(0, 12.5f, -3.0f, 1.25f));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_pos_result/game()"});
    EXPECT_EQ(role.m_X, 12.5f);
    EXPECT_EQ(role.m_Z, -3.0f);
    EXPECT_EQ(role.m_FaceDir, 1.25f);

    // A refusal moves nothing; it is still the answer the scene change waits for.
    Deliver(JsonMessageID::RequestChangeScenePositionResult, Position(3, 99.0f, 99.0f, 0.0f));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_pos_result/game()"});
    // A refusal that was applied would leave 99 here.
    EXPECT_EQ(role.m_X, 12.5f);

    // An answer whose body did not decode: a line, and the announcement.
    m_Log.Clear();
    // The frame is written by hand as the message number, a bar and an empty JSON part, with no
    // third part for the body.
    DeliverFrame(std::to_string(static_cast<int>(JsonMessageID::RequestChangeScenePositionResult)) + "|{}");
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_pos_result/game()"});
    EXPECT_EQ(m_Log.CountContaining("HandleRequestScenePosResult: lobby message 256 arrived without its body"), 1u);
}

TEST_F(LobbyGameAnswers, AGrantOfAssetsAddsMoneyGoldAndExperienceOnSuccessOnly)
{
    RoleInfo& role = MakeRole();
    role.m_Money = 100;
    role.m_Gold = 10;
    role.m_Exp = 5;
    role.m_CurStamina = 7;
    role.m_BindDiamond = 2;
    // Each of the five amounts is non-zero, so a field that must stay untouched would show a
    // change if the handler added it.
    auto grant = [](int result) {
        Msg::Msg_LC_AddAssetsResult body;
        body.set_m_Money(50);
        body.set_m_Gold(3);
        body.set_m_Exp(40);
        body.set_m_Stamina(9);
        body.set_m_BindDiamond(6);
        body.set_m_Result(result);
        return body;
    };
    Deliver(JsonMessageID::AddAssetsResult, grant(0));
    // The sums are 100 + 50, 10 + 3 and 5 + 40.
    EXPECT_EQ(role.m_Money, 150);
    EXPECT_EQ(role.m_Gold, 13);
    EXPECT_EQ(role.m_Exp, 45);
    EXPECT_EQ(role.m_CurStamina, 7) << "stamina is not the grant's";
    EXPECT_EQ(role.m_BindDiamond, 2) << "nor are bound diamonds";
    Deliver(JsonMessageID::AddAssetsResult, grant(8));
    // Had the refused grant been added as well, this would be 200.
    EXPECT_EQ(role.m_Money, 150);
    EXPECT_EQ(m_Log.CountContaining("HandleAddAssetsResult: the lobby refused the grant (result 8)"), 1u);
}

TEST_F(LobbyGameAnswers, AGrantPastTheLimitHoldsEachCurrencyAtItWithOneLineEach)
{
    constexpr int c_Max = std::numeric_limits<std::int32_t>::max();
    RoleInfo& role = MakeRole();
    // The starting values choose the case for each currency: 100 plus the maximum is past the top,
    // 10 plus the maximum less 10 lands exactly on it, and -5 plus the minimum is past the bottom.
    role.m_Money = 100;
    role.m_Gold = 10;
    role.m_Exp = -5;
    Msg::Msg_LC_AddAssetsResult body;
    body.set_m_Money(c_Max);
    body.set_m_Gold(c_Max - 10);
    body.set_m_Exp(std::numeric_limits<std::int32_t>::min());
    body.set_m_Result(0);
    m_Log.Clear();
    Deliver(JsonMessageID::AddAssetsResult, body);
    EXPECT_EQ(role.m_Money, c_Max);
    EXPECT_EQ(role.m_Gold, c_Max) << "exactly the limit";
    EXPECT_EQ(role.m_Exp, std::numeric_limits<std::int32_t>::min());
    // The whole list of warnings is compared, so it also proves that Gold, which reaches the limit
    // without passing it, logs nothing.
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Warn),
              (std::vector<std::string>{
                  "[Warn]:Count of Money held at 2147483647: 100 + 2147483647 is past the 32-bit range",
                  "[Warn]:Count of Exp held at -2147483648: -5 + -2147483648 is past the 32-bit range"}));
}

TEST_F(LobbyGameAnswers, TheGowPrizeIsPublishedWithItsItemsOrAsNothingWhenRefused)
{
    MakeRole();
    // Items 7 (two of them) and 9 (one) come out as two parallel lists, ids [7,9] and counts
    // [2,1], in the order they were added.
    auto prize = [](int result) {
        Msg::Msg_LC_RequestGowPrizeResult body;
        body.set_m_Money(100);
        body.set_m_Gold(20);
        body.set_m_BindDiamond(5);
        for (auto [id, num] : {std::pair{7, 2}, std::pair{9, 1}}) {
            Msg::Msg_LC_RequestGowPrizeResult::AwardItemInfo item;
            item.set_m_Id(id);
            item.set_m_Num(num);
            body.m_Items().push_back(item);
        }
        body.set_m_Result(result);
        return body;
    };
    Deliver(JsonMessageID::RequestGowPrize, prize(0));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_gow_prize/gow(100,20,[7,9],[2,1],r0)"});
    Deliver(JsonMessageID::RequestGowPrize, prize(3));
    // The body still held 100, 20 and two items, yet none of it is published. The lobby's code 3
    // is not passed on either: a refusal and a missing body both give r8.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_gow_prize/gow(0,0,[],[],r8)"});
    DeliverFrame(std::to_string(static_cast<int>(JsonMessageID::RequestGowPrize)) + "|{}");
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_gow_prize/gow(0,0,[],[],r8)"});
}

}  // namespace
