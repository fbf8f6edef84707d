// The five reporting and revive logics on a small scene: their parameter
// formats, when each works, what it reports and what it changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../Common/Support/LogCapture.h"
#include "GameObjects/Scene/AreaDetectLogicInfo.h"
#include "GameObjects/Scene/TimeoutLogicInfo.h"
#include "GameObjects/Scene/UserEnterAreaLogicInfo.h"
#include "SceneLogic/SceneLogicParams.h"
#include "SceneLogicTestScene.h"

namespace {

using namespace SceneLogicTests;

// Eight numbers read in pairs as X and Z, giving the corners (0, 0), (10, 0), (10, 10) and (0,
// 10). A comma followed by a space counts as one break; otherwise the list would not come out as
// four points.
const std::string c_Square = "0,0, 10,0|10 10, 0 10";  // every separator

TEST(SceneLogicParams, PointsAreThreeNumbersBetweenSingleSpaces)
{
    const ScriptRuntime::Vector3 point = SceneLogicParams::ParsePoint("1.5 -2 30");
    EXPECT_EQ(point.X, 1.5f);
    EXPECT_EQ(point.Y, -2.0f);
    EXPECT_EQ(point.Z, 30.0f);
    for (const char* bad : {"1 2", "1 2 3 4", "1  2 3", "1,2,3", "", "a b c"})
        EXPECT_THROW(SceneLogicParams::ParsePoint(bad), ClientException) << '"' << bad << '"';
    // The value lies beyond the 32-bit range, which ends near 2.1 billion, so parsing through a
    // 32-bit int would fail here.
    EXPECT_EQ(SceneLogicParams::ParseInt64("300000000000"), 300000000000);
    EXPECT_THROW(SceneLogicParams::ParseInt64("3e5"), ClientException);
    EXPECT_EQ(SceneLogicParams::ParsePolygon(c_Square).size(), 4u);
}

// GoogleTest builds a new fixture, and so a new scene, for each test, which is why the tests can
// reuse logic ids and user ids. Within one test the state carries over from pass to pass.
class SceneLogicsTest : public ::testing::Test {
protected:
    SceneLogicTestScene scene;
};

TEST_F(SceneLogicsTest, ATimeOutOfZeroReportsOnTheFirstCall)
{
    scene.SetRow(7, 10003, {"0"});
    scene.Pass(0);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"timeout:7", "0L"}}));
    // 1500 ms is more than the one second this logic waits between its working calls, so the
    // silence of these passes is not due to the waiting.
    for (int i = 0; i < 3; ++i)
        scene.Pass(1500);
    EXPECT_EQ(scene.m_Sent.size(), 1u) << "once until a story restarts it";
}

TEST_F(SceneLogicsTest, ATimeOutCountsInPassesOfMoreThanASecondAndPausingFreezesIt)
{
    scene.SetRow(3, 10003, {"3000", "9000"});
    scene.Pass(20);  // the first call works: it builds the record, 20 ms counted
    TimeoutLogicInfo* record = scene.m_Info.LogicDatas().GetData<TimeoutLogicInfo>();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(scene.m_Info.IsFirstRun());
    EXPECT_EQ(record->m_Timeout, 3000);
    EXPECT_EQ(record->m_StartCountDown, 9000);
    EXPECT_EQ(record->m_CurTime, 20);
    scene.Pass(1000);
    EXPECT_EQ(record->m_CurTime, 20) << "1000 ms is not more than a second";
    // The waiting time adds up across passes: 1000 + 1 = 1001 ms exceeds a second, and the whole
    // 1001 is added to the 20 already counted.
    scene.Pass(1);
    EXPECT_EQ(record->m_CurTime, 1021);
    scene.m_Info.SetIsLogicPaused(true);
    scene.Pass(5000);
    EXPECT_EQ(scene.m_Info.Time(), 0) << "a paused logic gathers no time";
    scene.m_Info.SetIsLogicPaused(false);
    // 1021 + 1001 = 2022 is still below 3000; the next pass brings 3023 and with it the report.
    // The message carries the configured 3000, not the elapsed 3023.
    scene.Pass(1001);
    EXPECT_TRUE(scene.m_Sent.empty());
    scene.Pass(1001);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"timeout:3", "3000L"}}));
}

// The ids of a message's arguments, sorted: the visit's order is the kd-tree's.
std::vector<std::string> SortedIds(const std::string& args)
{
    // An empty string yields no pieces, so a message without ids gives an empty list. The order is
    // that of text, where "10" comes before "9", so the expected ids have to be sorted as strings
    // too.
    std::vector<std::string> ids;
    std::stringstream text(args);
    for (std::string id; std::getline(text, id, ',');)
        ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(SceneLogicsTest, AreaDetectionReportsWhatStandsInsideOnceItsDelayHasPassed)
{
    const std::string npcA = std::to_string(scene.AddNpc(2, 2).GetId());
    const std::string npcB = std::to_string(scene.AddNpc(10, 5).GetId());  // on an edge: inside
    scene.AddNpc(12, 5);                                                   // outside
    scene.AddUser(1, 5, 5);
    scene.Index();
    struct Case {
        const char* type;
        std::vector<std::string> ids;
    };
    // Type 0 picks the NPCs, 1 the users and 2 both. The "1" among the ids is the user id passed
    // to AddUser.
    const Case cases[] = {{"0", {npcA, npcB}}, {"1", {"1"}}, {"2", {npcA, npcB, "1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The previous case leaves a record that has already reported and would keep this case
        // silent. Clearing the record, the time and the messages makes every case start alike.
        scene.m_Info.LogicDatas().Clear();
        scene.m_Info.SetTime(0);
        scene.m_Sent.clear();
        scene.SetRow(4, 10004, {c_Square, c.type, "3000"});
        scene.Pass(100);  // not more than 100 ms: nothing yet, not even the record
        EXPECT_EQ(scene.m_Info.LogicDatas().GetData<AreaDetectLogicInfo>(), nullptr);
        // The 100 ms of the idle pass are not lost: they count towards the delay, so after these
        // 28 passes the total is 100 + 2828 = 2928. One more pass makes 3029, past the 3000.
        for (int pass = 0; pass < 28; ++pass)
            scene.Pass(101);
        EXPECT_TRUE(scene.m_Sent.empty()) << "100 + 28 * 101 ms is short of the delay";
        scene.Pass(101);
        ASSERT_EQ(scene.m_Sent.size(), 1u);
        EXPECT_EQ(scene.m_Sent[0].Id, "areadetect:4");
        std::vector<std::string> expected = c.ids;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedIds(scene.m_Sent[0].Args), expected);
        scene.Pass(5000);
        EXPECT_EQ(scene.m_Sent.size(), 1u);
    }
}

TEST_F(SceneLogicsTest, AreaDetectionSendsAnEmptyListForASmallPolygonAndNothingForAnUnknownType)
{
    scene.AddNpc(2, 2);
    scene.Index();
    // "2 2" is a single point, which encloses nothing, not even the NPC standing on it. The delay
    // of 0 lets the first working pass report.
    scene.SetRow(4, 10004, {"2 2", "0", "0"});
    scene.Pass(101);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"areadetect:4", ""}}));

    scene.m_Info.LogicDatas().Clear();
    scene.m_Sent.clear();
    scene.SetRow(5, 10004, {c_Square, "7", "0"});
    scene.Pass(101);
    EXPECT_TRUE(scene.m_Sent.empty());
    // The assertion ends the test before the next line could dereference a null record. The record
    // counts as triggered although no message went out.
    ASSERT_NE(scene.m_Info.LogicDatas().GetData<AreaDetectLogicInfo>(), nullptr);
    EXPECT_TRUE(scene.m_Info.LogicDatas().GetData<AreaDetectLogicInfo>()->m_IsTriggered);
}

TEST_F(SceneLogicsTest, AllUsersInTheAreaReportOnceWithTheirCount)
{
    scene.SetRow(2, 10001, {c_Square, "1"});
    MechaInfo& outside = scene.AddUser(1, 20, 20);
    scene.AddUser(2, 5, 5);
    scene.Index();
    scene.Pass(101);
    EXPECT_TRUE(scene.m_Sent.empty()) << "one user of two inside";
    outside.GetMovementStateInfo().SetPosition(3, 0, 3);
    scene.Index();
    // The wait began anew after the first working pass: 50 ms is too little, and 50 + 51 = 101 is
    // enough. Had the earlier 101 ms been kept, this pass would already report.
    scene.Pass(50);
    EXPECT_TRUE(scene.m_Sent.empty()) << "waits for more than 100 ms";
    scene.Pass(51);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"alluserenterarea:2", "2"}}));
    scene.Pass(101);
    EXPECT_EQ(scene.m_Sent.size(), 1u);
}

TEST_F(SceneLogicsTest, AllUsersOfASceneWithoutUsersReportAtOnceWithZero)
{
    scene.SetRow(2, 10001, {c_Square, "1"});
    scene.Pass(101);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"alluserenterarea:2", "0"}}));
}

// An edge counts as inside for the area detection above but not for a partner here, so the partner
// has to move from X 10 to X 9 before its user is reported.
TEST_F(SceneLogicsTest, AUserCountsInsideOnlyWithItsPartnerStrictlyInside)
{
    scene.SetRow(6, 10001, {c_Square, "0"});  // any type but 1 is Any
    MechaInfo& user = scene.AddUser(1, 5, 5);
    NpcInfo& partner = scene.AddNpc(10, 5, SceneLogicTestScene::c_PartnerNpcLink);  // on an edge
    ASSERT_EQ(partner.NpcType(), NpcInfo::c_TypePartner);
    user.SetPartnerId(partner.GetId());
    scene.Index();
    scene.Pass(101);
    EXPECT_TRUE(scene.m_Sent.empty()) << "a partner on the edge is not inside";
    partner.GetMovementStateInfo().SetPosition(9, 0, 5);
    scene.Pass(101);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"anyuserenterarea:6", "1"}}));

    // A partner id that names a plain NPC is no partner.
    scene.m_Info.LogicDatas().Clear();
    scene.m_Sent.clear();
    // This NPC stands outside the square, so if it were taken for the partner, the user would not
    // count as inside. The report shows that it is ignored.
    NpcInfo& plain = scene.AddNpc(30, 30);
    user.SetPartnerId(plain.GetId());
    scene.Pass(101);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"anyuserenterarea:6", "1"}}));
}

TEST_F(SceneLogicsTest, AnNpcThatLeavesTheAreaIsKilledAndReportedOnce)
{
    scene.SetRow(8, 10005, {c_Square});
    NpcInfo& inside = scene.AddNpc(5, 5);
    NpcInfo& leaving = scene.AddNpc(5, 5);
    NpcInfo& far = scene.AddNpc(40, 40);
    NpcInfo& undying = scene.AddNpc(5, 5);
    undying.Vitals().SetCanDead(false);
    scene.Index();
    scene.Pass(101);
    EXPECT_TRUE(scene.m_Sent.empty());
    // From the centre (5, 5) the corners are about 7.07 away and this spot is 6 away, so the NPC
    // is off the square yet near enough to be found. The far NPC is about 49.5 away.
    leaving.GetMovementStateInfo().SetPosition(11, 0, 5);  // outside, within the circle around the square
    undying.GetMovementStateInfo().SetPosition(5, 0, 11);
    scene.Index();
    scene.Pass(101);
    scene.Pass(101);
    EXPECT_EQ(leaving.Vitals().Hp(), 0);
    EXPECT_EQ(inside.Vitals().Hp(), 100);
    EXPECT_EQ(far.Vitals().Hp(), 100) << "beyond the circle it is not seen";
    const std::string id = std::to_string(leaving.GetId());
    const std::string undyingId = std::to_string(undying.GetId());
    std::vector<std::string> reported;
    for (const SentMessage& m : scene.m_Sent) {
        EXPECT_EQ(m.Id, "npcleavearea");
        reported.push_back(m.Args);
    }
    std::sort(reported.begin(), reported.end());
    std::vector<std::string> expected = {id, undyingId, undyingId};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reported, expected) << "a dead NPC is skipped; one that cannot die is reported on every pass";
}

TEST_F(SceneLogicsTest, UsersInTheCircleGetItsCentreAsRevivePointEveryTwoSeconds)
{
    scene.SetRow(9, 10002, {"5 0 5", "3"});
    MechaInfo& near = scene.AddUser(1, 6, 6);
    MechaInfo& away = scene.AddUser(2, 20, 20);
    scene.Index();
    scene.Pass(1999);
    EXPECT_EQ(near.RevivePoint().X, 0.0f);
    // Reaching 2000 ms exactly is enough here, unlike the area and time-out logics, which need
    // more than their interval. The gathered time then starts again from 0.
    scene.Pass(1);
    EXPECT_EQ(near.RevivePoint().X, 5.0f);
    EXPECT_EQ(near.RevivePoint().Z, 5.0f);
    EXPECT_EQ(away.RevivePoint().X, 0.0f);
    EXPECT_TRUE(scene.m_Sent.empty());
    EXPECT_EQ(scene.m_Info.Time(), 0);
}

TEST_F(SceneLogicsTest, ARowWithoutParametersKeepsTheRecordsDefaults)
{
    LogCapture log;
    // An empty list and an absent one differ: the empty list is the "parameter 0 is missing" error
    // of the next test, while the absent one leaves the record's own values in force.
    scene.SetRow(2, 10003, {});
    scene.m_Row.m_Params.reset();  // as the table reads a row with ParamNum 0
    scene.Pass(0);
    EXPECT_EQ(scene.m_Sent, (std::vector<SentMessage>{{"timeout:2", "0L"}})) << "a time-out of 0";
    EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty());
}

TEST_F(SceneLogicsTest, AMalformedRowStopsItsLogicWithOneErrorNamingIt)
{
    struct Case {
        int logicId;
        std::vector<std::string> params;
        const char* logLine;
    };
    const Case cases[] = {
        {10001, {c_Square}, "SceneLogic_UserEnterArea 5: parameter 1 is missing"},
        {10002, {"1 2", "3"}, "SceneLogic_RevivePoint 5"},
        {10003, {"soon"}, "SceneLogic_Timeout 5"},
        {10004, {c_Square, "0", "1.5"}, "SceneLogic_AreaDetect 5"},
        {10005, {"1 2 x 4"}, "SceneLogic_NpcInArea 5"},
        {10003, {}, "SceneLogic_Timeout 5: parameter 0 is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        LogCapture log;
        // The previous case ended with the logic paused, and a paused logic does no work, so both
        // flags are put back before the next row is tried.
        scene.m_Info.SetIsLogicPaused(false);
        scene.m_Info.SetIsFirstRun(true);
        scene.SetRow(5, c.logicId, c.params);
        // 2500 ms exceeds the waits seen in the tests above: 100 ms, one second and two seconds.
        // The second pass shows that the pause holds and that the error is not logged again.
        scene.Pass(2500);
        scene.Pass(2500);
        EXPECT_TRUE(scene.m_Info.IsLogicPaused());
        EXPECT_EQ(scene.m_Info.LogicDatas().Count(), 0);
        EXPECT_EQ(log.CountContaining(c.logLine), 1u);
    }
}

}  // namespace
