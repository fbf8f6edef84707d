/*
 * Checks the parameter parsing for scene logics and the power tower logic, which is driven by
 * repeated Execute calls on a single info. The fixture connects a config row, the users and the
 * scene context to that info. The first Execute reads the row and stores a PowerTowerLogicInfo
 * record in the info, so a test has to run it before it looks at towers. After that a pass does
 * its work only once more than 500 ms have gathered, which is why the tests step by 501.
 */
#include <gtest/gtest.h>

#include "../Common/Support/LogCapture.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "SceneLogic/SceneLogicManager.h"
#include "SceneLogic/SceneLogicParams.h"
#include "SceneLogic/SceneLogic_PowerTower.h"

namespace {

TEST(SceneLogicParams, ListsSplitOnEverySeparatorAndPolygonsReadPairs)
{
    // Comma, space and bar may be mixed, and the empty entry between two commas is dropped.
    EXPECT_EQ(SceneLogicParams::SplitList("1, 2|3 4,,5"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    const auto polygon = SceneLogicParams::ParsePolygon("3 4 10 12 7");
    ASSERT_EQ(polygon.size(), 2u) << "a lone last number is ignored";
    EXPECT_EQ(polygon[1].X, 10.0f);
    EXPECT_EQ(polygon[1].Z, 12.0f);
    EXPECT_EQ(SceneLogicParams::ParseIntList("5|6"), (std::vector<int>{5, 6}));
    // The whole text must be a number; a leading 12 is not enough.
    EXPECT_THROW(SceneLogicParams::ParseInt("12a"), ClientException);
    EXPECT_THROW(SceneLogicParams::ParsePolygon("1 x"), ClientException);
}

TEST(PowerTower, IsRegisteredUnderItsId)
{
    // The cast gives null for a missing logic as well as for one of another type, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<SceneLogic_PowerTower*>(SceneLogicManager::Instance().GetSceneLogic(20001)), nullptr);
}

class PowerTowerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        row.m_Id = 9;
        row.m_LogicId = 20001;
        // max power, centres, cost, append ratios, hold seconds, radius
        row.m_Params = std::vector<std::string>{"1000", "0 0 50 50", "200", "0|10", "2", "5"};
        context.SetMechaManager(&users);
        // The info is given the address of the row, so a test can still change the parameters up
        // to the first Execute.
        info.SetSceneLogicConfig(&row);
        info.SetSceneContext(&context);
    }
    MechaInfo* AddUser(int id, int camp, float x, float z)
    {
        MechaInfo* user = users.AddRobotUser(id, 0);
        if (user == nullptr)
            user = users.AddMecha(id, 0);
        user->SetCampId(camp);
        // FindMechas counts only mechas that carry a user guid. std::any remembers the exact type,
        // hence the cast to an unsigned 64-bit value.
        user->SetCustomData(std::any(std::uint64_t(id)));
        user->Vitals().SetHp(OT_Absolute, 100);
        user->GetMovementStateInfo().SetPosition(x, 0, z);
        return user;
    }
    // Members are destroyed in reverse order, so the row, the users and the context outlive the
    // info that points to them.
    SceneLogicConfig row;
    MechaManager users{16};
    SceneContextInfo context;
    SceneLogicInfo info{1};
    SceneLogic_PowerTower logic;
};

TEST_F(PowerTowerTest, FirstPassReadsTheRowAndABlueMechaTakesAFreeTower)
{
    // Camp 3 is Blue. The point (1, 1) is about 1.4 from the tower at (0, 0), inside the radius of
    // 5, and far from the one at (50, 50).
    AddUser(1, 3, 1, 1);
    logic.Execute(info, 0);  // first call works at once
    PowerTowerLogicInfo* record = info.LogicDatas().GetData<PowerTowerLogicInfo>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_MaxPower, 1000);
    EXPECT_EQ(record->m_BluePower, 1000);
    EXPECT_EQ(record->m_CostPerSec, 10);
    // The two hold seconds of the row are stored as four steps of half a second.
    EXPECT_EQ(record->m_HoldSec, 4);
    ASSERT_EQ(record->m_Tower.size(), 2u);
    EXPECT_EQ(record->m_Tower[0].m_Status, PowerTowerLogicInfo::TowerStatus::ToCamp);
    EXPECT_EQ(record->m_Tower[0].campId, CampIdEnum::Blue);
    EXPECT_EQ(record->m_Tower[1].m_Status, PowerTowerLogicInfo::TowerStatus::None);

    logic.Execute(info, 400);
    EXPECT_EQ(info.Time(), 400) << "waits for more than 500 ms";
    // The 400 ms already gathered count towards the first of these passes. Six passes are one more
    // than the five the tower needs.
    for (int pass = 0; pass < 6; ++pass)
        logic.Execute(info, 501);
    EXPECT_EQ(record->m_Tower[0].m_Status, PowerTowerLogicInfo::TowerStatus::Camp);
}

TEST_F(PowerTowerTest, MechasOutsideTheRadiusOrWithoutAUserGuidDoNotCount)
{
    MechaInfo* far = AddUser(1, 3, 5, 0);  // on the radius: not strictly inside
    MechaInfo* stranger = AddUser(2, 4, 0, 1);
    // This mecha stands at distance 1 and is left out just for its empty custom data. It also
    // stays out of the later count of 1.
    stranger->SetCustomData(std::any());
    EXPECT_TRUE(SceneLogic_PowerTower::FindMechas(info, ScriptRuntime::Vector3(0, 0, 0), 5).empty());
    far->GetMovementStateInfo().SetPosition(4.9f, 0, 0);
    EXPECT_EQ(SceneLogic_PowerTower::FindMechas(info, ScriptRuntime::Vector3(0, 0, 0), 5).size(), 1u);
}

TEST_F(PowerTowerTest, ABrokenRowStopsTheLogicWithOneError)
{
    LogCapture log;
    row.m_Params = std::vector<std::string>{"lots"};
    logic.Execute(info, 0);
    // The 600 ms exceed the wait, so only the paused state keeps the row from being parsed and
    // logged a second time.
    logic.Execute(info, 600);
    EXPECT_EQ(info.LogicDatas().GetData<PowerTowerLogicInfo>(), nullptr);
    EXPECT_TRUE(info.IsLogicPaused());
    EXPECT_EQ(log.CountContaining("SceneLogic_PowerTower 9"), 1u);
}

TEST_F(PowerTowerTest, ABlueMechaHoldsAFreeTowerAfterItsHoldStepsAndCountsAKill)
{
    MechaInfo* blue = AddUser(1, 3, 1, 1);
    logic.Execute(info, 0);
    PowerTowerLogicInfo* record = info.LogicDatas().GetData<PowerTowerLogicInfo>();
    ASSERT_NE(record, nullptr);
    // A reference into the record, so each pass below shows up in it without another lookup.
    const PowerTowerLogicInfo::TowerInfo& tower = record->m_Tower[0];
    ASSERT_EQ(tower.m_Status, PowerTowerLogicInfo::TowerStatus::ToCamp);
    // Two seconds are four steps of a pass each; the tower is held on the
    // pass that counts past them.
    for (int pass = 1; pass <= 4; ++pass) {
        SCOPED_TRACE(pass);
        logic.Execute(info, 501);
        EXPECT_EQ(tower.m_Status, PowerTowerLogicInfo::TowerStatus::ToCamp);
        // m_RemainTime counts upwards here: 1 to 4 over these passes, and the fifth takes the
        // tower.
        EXPECT_EQ(tower.m_RemainTime, static_cast<float>(pass));
        EXPECT_EQ(blue->GetCombatStatisticInfo().KillTowerCount(), 0);
    }
    logic.Execute(info, 501);
    EXPECT_EQ(tower.m_Status, PowerTowerLogicInfo::TowerStatus::Camp);
    EXPECT_EQ(tower.campId, CampIdEnum::Blue);
    EXPECT_EQ(blue->GetCombatStatisticInfo().KillTowerCount(), 1);
}

TEST_F(PowerTowerTest, EqualSidesInRangeLeaveTheTowerAsItWas)
{
    AddUser(1, 3, 1, 1);
    // Both mechas are about 1.4 from the first tower, one for each camp. Six passes would be
    // enough for a lone mecha to take it.
    AddUser(2, 4, -1, 1);
    logic.Execute(info, 0);
    PowerTowerLogicInfo* record = info.LogicDatas().GetData<PowerTowerLogicInfo>();
    ASSERT_NE(record, nullptr);
    for (int pass = 0; pass < 6; ++pass) {
        SCOPED_TRACE(pass);
        logic.Execute(info, 501);
        EXPECT_EQ(record->m_Tower[0].m_Status, PowerTowerLogicInfo::TowerStatus::None);
        EXPECT_EQ(record->m_Tower[0].m_RemainTime, 0.0f);
    }
}

}  // namespace
