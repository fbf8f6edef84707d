/*
 * Steps PowerTowerLogicInfo by hand, one run at a time, without a scene or a clock. CalStatus
 * moves one tower between free, being taken, held and being lost, according to the camp that wins
 * it on that run; CalPower lowers each camp's power for the towers held by the other. Both work on
 * the same tower list and can raise m_NeedBroad, which stays raised until the caller clears it, so
 * tests clear it wherever they must see a later call raise it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/Support/LogCapture.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"

namespace {

using TowerStatus = PowerTowerLogicInfo::TowerStatus;
using TowerEvent = PowerTowerLogicInfo::TowerEvent;
using TowerInfo = PowerTowerLogicInfo::TowerInfo;

constexpr CampIdEnum c_Nobody = CampIdEnum::Unkown;
constexpr CampIdEnum c_Blue = CampIdEnum::Blue;
constexpr CampIdEnum c_Red = CampIdEnum::Red;
constexpr CampIdEnum c_Both = CampIdEnum::Both;

// Puts a tower straight into a given state. Despite its name, m_RemainTime holds the capture
// progress, which rises as a camp takes the tower and falls as it loses it.
TowerInfo Tower(CampIdEnum camp, TowerStatus status, float progress)
{
    TowerInfo tower;
    tower.campId = camp;
    tower.m_Status = status;
    tower.m_RemainTime = progress;
    return tower;
}

PowerTowerLogicInfo WithTowers(std::vector<TowerInfo> towers)
{
    PowerTowerLogicInfo info;
    info.m_Tower = std::move(towers);
    return info;
}

TEST(PowerTowerLogicInfoTest, LoneCampTakesAFreeTowerOnTheSixthRun)
{
    PowerTowerLogicInfo info = WithTowers({TowerInfo()});
    ASSERT_EQ(info.m_HoldSec, 4);
    // Refers to the entry inside info, so the checks below see each change made by CalStatus.
    const TowerInfo& tower = info.m_Tower[0];

    // The first run only claims the tower and leaves progress at 0; counting begins with the
    // second.
    EXPECT_EQ(info.CalStatus(0, c_Blue, 500), TowerEvent::None);
    EXPECT_EQ(tower.campId, c_Blue);
    EXPECT_EQ(tower.m_Status, TowerStatus::ToCamp);
    EXPECT_EQ(tower.m_RemainTime, 0.0f);
    EXPECT_TRUE(info.m_NeedBroad);
    // Runs 2 to 5 bring progress to 1, 2, 3 and 4. Reaching m_HoldSec (4) is not enough: the tower
    // is held once progress goes past it, at 5 on the sixth run.
    for (int run = 2; run <= 5; ++run) {
        info.m_NeedBroad = false;
        EXPECT_EQ(info.CalStatus(0, c_Blue, 500), TowerEvent::None) << run;
        EXPECT_EQ(tower.m_Status, TowerStatus::ToCamp) << run;
        EXPECT_EQ(tower.m_RemainTime, float(run - 1)) << run;
        EXPECT_TRUE(info.m_NeedBroad) << run;
    }
    info.m_NeedBroad = false;
    EXPECT_EQ(info.CalStatus(0, c_Blue, 500), TowerEvent::HoldTower);
    EXPECT_EQ(tower.m_Status, TowerStatus::Camp);
    EXPECT_EQ(tower.m_RemainTime, 5.0f);
    EXPECT_TRUE(info.m_NeedBroad);
}

// Runs that change nothing ask for no broadcast.
TEST(PowerTowerLogicInfoTest, TiesAndUncontestedHeldTowersStayQuiet)
{
    struct Case {
        TowerInfo tower;
        CampIdEnum winCamp;
    };
    // Both means a tie and freezes a tower in any state, even half taken or half lost. With nobody
    // there, or only the owner, a free or fully held tower has nothing to change either.
    const Case cases[] = {
        {Tower(c_Nobody, TowerStatus::None, 0), c_Both},   {Tower(c_Blue, TowerStatus::ToCamp, 2), c_Both},
        {Tower(c_Red, TowerStatus::Camp, 5), c_Both},      {Tower(c_Blue, TowerStatus::CampToNone, 3), c_Both},
        {Tower(c_Nobody, TowerStatus::None, 0), c_Nobody}, {Tower(c_Red, TowerStatus::Camp, 5), c_Nobody},
        {Tower(c_Red, TowerStatus::Camp, 5), c_Red},       {Tower(c_Blue, TowerStatus::Camp, 5), c_Blue},
    };
    for (const Case& c : cases) {
        PowerTowerLogicInfo info = WithTowers({c.tower});
        EXPECT_EQ(info.CalStatus(0, c.winCamp, 500), TowerEvent::None);
        const TowerInfo& after = info.m_Tower[0];
        EXPECT_EQ(after.campId, c.tower.campId);
        EXPECT_EQ(after.m_Status, c.tower.m_Status);
        EXPECT_EQ(after.m_RemainTime, c.tower.m_RemainTime);
        EXPECT_FALSE(info.m_NeedBroad) << int(c.tower.m_Status) << " for " << int(c.winCamp);
    }
}

TEST(PowerTowerLogicInfoTest, TowerBeingTakenDecaysAloneAndIsPushedBackByTheOtherCamp)
{
    PowerTowerLogicInfo alone = WithTowers({Tower(c_Blue, TowerStatus::ToCamp, 2)});
    // Progress drops by one for each run with nobody there, 2 to 1 to 0, and the tower becomes
    // free with its camp cleared only on reaching 0.
    alone.CalStatus(0, c_Nobody, 500);
    EXPECT_EQ(alone.m_Tower[0].m_Status, TowerStatus::ToCamp);
    EXPECT_EQ(alone.m_Tower[0].m_RemainTime, 1.0f);
    alone.m_NeedBroad = false;
    alone.CalStatus(0, c_Nobody, 500);
    EXPECT_EQ(alone.m_Tower[0].m_Status, TowerStatus::None);
    EXPECT_EQ(alone.m_Tower[0].campId, c_Nobody);
    EXPECT_EQ(alone.m_Tower[0].m_RemainTime, 0.0f);
    EXPECT_TRUE(alone.m_NeedBroad);

    PowerTowerLogicInfo pushed = WithTowers({Tower(c_Blue, TowerStatus::ToCamp, 1)});
    // Red's run uses up blue's last point and stops at a free tower. It does not also claim it, so
    // red needs another run to begin.
    EXPECT_EQ(pushed.CalStatus(0, c_Red, 500), TowerEvent::None);
    EXPECT_EQ(pushed.m_Tower[0].m_Status, TowerStatus::None);
    EXPECT_EQ(pushed.m_Tower[0].campId, c_Nobody);
    // The next red run starts red's own capture.
    pushed.CalStatus(0, c_Red, 500);
    EXPECT_EQ(pushed.m_Tower[0].campId, c_Red);
    EXPECT_EQ(pushed.m_Tower[0].m_Status, TowerStatus::ToCamp);
}

TEST(PowerTowerLogicInfoTest, AttackedTowerLosesFromFullRecoversAndFalls)
{
    PowerTowerLogicInfo info = WithTowers({Tower(c_Blue, TowerStatus::Camp, 5)});
    const TowerInfo& tower = info.m_Tower[0];

    // The first hostile run already costs a point, 5 to 4, but blue stays the owner while the
    // tower is being lost.
    EXPECT_EQ(info.CalStatus(0, c_Red, 500), TowerEvent::None);
    EXPECT_EQ(tower.m_Status, TowerStatus::CampToNone);
    EXPECT_EQ(tower.campId, c_Blue);
    EXPECT_EQ(tower.m_RemainTime, 4.0f);
    EXPECT_TRUE(info.m_NeedBroad);

    // Nobody there: it recovers, and is held again without an event.
    EXPECT_EQ(info.CalStatus(0, c_Nobody, 500), TowerEvent::None);
    EXPECT_EQ(tower.m_Status, TowerStatus::Camp);
    EXPECT_EQ(tower.m_RemainTime, 5.0f);

    info.CalStatus(0, c_Red, 500);
    info.CalStatus(0, c_Blue, 500);  // its own camp pushes back
    EXPECT_EQ(tower.m_Status, TowerStatus::Camp);
    EXPECT_EQ(tower.m_RemainTime, 5.0f);

    info.CalStatus(0, c_Red, 500);
    // The call above brought progress to 4, and these three bring it to 1, the last value at which
    // blue still owns the tower.
    for (int run = 0; run < 3; ++run)
        info.CalStatus(0, c_Red, 500);
    EXPECT_EQ(tower.m_Status, TowerStatus::CampToNone);
    EXPECT_EQ(tower.m_RemainTime, 1.0f);
    // The fall to a free tower is reported by no event; HoldTower is returned only when a capture
    // completes.
    EXPECT_EQ(info.CalStatus(0, c_Red, 500), TowerEvent::None);
    EXPECT_EQ(tower.m_Status, TowerStatus::None);
    EXPECT_EQ(tower.campId, c_Nobody);
}

TEST(PowerTowerLogicInfoTest, BadTowerIndexOrCampIsLoggedAndChangesNothing)
{
    LogCapture log;
    PowerTowerLogicInfo info = WithTowers({TowerInfo()});
    // With one tower, index 1 is the first past the end. Each of the three bad calls must log one
    // error and return before touching the tower or the broadcast flag.
    EXPECT_EQ(info.CalStatus(1, c_Blue, 500), TowerEvent::None);
    EXPECT_EQ(info.CalStatus(-1, c_Blue, 500), TowerEvent::None);
    EXPECT_EQ(info.CalStatus(0, CampIdEnum::Friendly, 500), TowerEvent::None);
    EXPECT_EQ(info.m_Tower[0].m_Status, TowerStatus::None);
    EXPECT_FALSE(info.m_NeedBroad);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 3u);
}

TEST(PowerTowerLogicInfoTest, HeldTowersDrainTheOtherCampWithTheirBonus)
{
    PowerTowerLogicInfo info = WithTowers({
        Tower(c_Blue, TowerStatus::Camp, 5), Tower(c_Blue, TowerStatus::CampToNone, 2),  // still counts for blue
        Tower(c_Red, TowerStatus::ToCamp, 3),                                            // not held yet
    });
    info.m_CostPerSec = 10;
    // Bonus percentages by number of towers held, starting at one: a single tower adds nothing and
    // two add 50.
    info.m_AppendRatio = {0, 50};
    info.m_BluePower = 1000;
    info.m_RedPower = 1000;

    // Blue holds two towers, so red loses 10 * 2 plus 50 percent, which is 30. Red's only tower is
    // still being taken, so blue loses nothing.
    info.CalPower(500);
    EXPECT_EQ(info.m_RedPower, 970);
    EXPECT_EQ(info.m_BluePower, 1000);
    info.CalPower(500);
    EXPECT_EQ(info.m_RedPower, 940);

    info.m_Tower[2].m_Status = TowerStatus::Camp;
    info.m_RedPower = 20;
    // The drain does not depend on the time passed in: a call with 0 takes the same 30 from red as
    // one with 500. Red now holds one tower, so blue loses 10 in the same call.
    info.CalPower(0);
    EXPECT_EQ(info.m_BluePower, 990);
    EXPECT_EQ(info.m_RedPower, -10);  // powers are not clamped
}

TEST(PowerTowerLogicInfoTest, MissingAppendRatioIsLoggedAndCountsAsNoBonus)
{
    LogCapture log;
    PowerTowerLogicInfo info = WithTowers({
        Tower(c_Red, TowerStatus::Camp, 5),
        Tower(c_Red, TowerStatus::Camp, 5),
        Tower(c_Red, TowerStatus::Camp, 5),
    });
    info.m_CostPerSec = 10;
    info.m_AppendRatio = {0, 50};
    info.m_BluePower = 100;

    // Three towers have no entry in a list of two, so the plain 10 * 3 = 30 is taken, without
    // falling back to the last bonus.
    info.CalPower(100);
    EXPECT_EQ(info.m_BluePower, 70);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u);
    EXPECT_EQ(log.CountContaining("3 towers but only 2 append ratios"), 1u);
}

TEST(PowerTowerLogicInfoTest, BroadcastIsForcedOnlyPastTheInterval)
{
    PowerTowerLogicInfo info;
    info.m_BroadTime = 900;
    // The timer reaches exactly 1000, which is not yet past the interval; one more millisecond
    // raises the flag and sets the timer back to 0.
    info.CalPower(100);
    EXPECT_FALSE(info.m_NeedBroad);
    EXPECT_EQ(info.m_BroadTime, 1000);
    info.CalPower(1);
    EXPECT_TRUE(info.m_NeedBroad);
    EXPECT_EQ(info.m_BroadTime, 0);

    // A broadcast already asked for restarts the timer too.
    info.CalPower(300);
    EXPECT_TRUE(info.m_NeedBroad);
    EXPECT_EQ(info.m_BroadTime, 0);
    info.m_NeedBroad = false;
    // With the flag cleared, time adds up again from 0.
    info.CalPower(300);
    EXPECT_EQ(info.m_BroadTime, 300);
}

}  // namespace
