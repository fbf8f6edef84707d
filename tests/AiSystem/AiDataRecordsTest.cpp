// The AI data records: the path queue with its stored slice, and the tests
// that decide whether a configured action may start.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "AiSystem/AiActionInfo.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiPathData.h"
#include "Common/DataTable/Ai/AiSkillComboListProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {

using V = ScriptRuntime::Vector3;

// Copies the points still to be walked, next one first, so that a whole queue can be compared at
// once.
std::vector<V> Queue(const AiPathData& data) { return {data.PathPoints().begin(), data.PathPoints().end()}; }

TEST(AiPathDataTest, ASliceIsQueuedAndRestartsAsGiven)
{
    const std::vector<V> pts{V(0, 0, 0), V(1, 0, 0), V(2, 0, 0), V(3, 0, 0), V(4, 0, 0)};
    AiPathData data;
    // Asks for 10 points from index 2 of 5: the count is cut to the 3 that are left. The start
    // position is separate and is not queued.
    data.SetPathPoints(V(9, 0, 9), pts, 2, 10);
    EXPECT_EQ(Queue(data), (std::vector<V>{pts[2], pts[3], pts[4]}));
    EXPECT_EQ(data.LastPos(), V(9, 0, 9));
    // Taking a point removes it from the queue and makes it the last position.
    data.UseNextPathPoint();
    EXPECT_EQ(data.LastPos(), pts[2]);
    // The restart brings back the stored slice, not all of pts, and returns the last position to
    // the start.
    data.Restart();
    EXPECT_EQ(Queue(data), (std::vector<V>{pts[2], pts[3], pts[4]}));
    EXPECT_EQ(data.LastPos(), V(9, 0, 9));

    // Without a count the slice runs to the end, so index 1 of 5 gives 4 points. Index 7 lies past
    // the end and gives an empty queue.
    data.SetPathPoints(V(), pts, 1);
    EXPECT_EQ(Queue(data).size(), 4u);
    data.SetPathPoints(V(), pts);
    EXPECT_EQ(Queue(data).size(), 5u);
    data.SetPathPoints(V(), pts, 7);
    EXPECT_FALSE(data.HavePathPoint());
}

// An open line is the two-point path from its start, walked from its second
// point: it queues, restarts and replaces a longer path as that path would.
TEST(AiPathDataTest, AnOpenLineIsTheTwoPointPathFromItsStart)
{
    const V from(1, 0, 1);
    const V to(5, 0, 2);
    AiPathData line;
    AiPathData path;
    const std::vector<V> longer{V(0, 0, 0), V(1, 0, 0), V(2, 0, 0), V(3, 0, 0)};
    // A four-point path goes in first, so that any point of it left behind would show in the queue
    // or after the restart.
    line.SetPathPoints(V(7, 0, 7), longer, 0);
    line.SetLinePath(from, to);
    // Index 1 skips the first point, because the walker already stands there.
    path.SetPathPoints(from, {from, to}, 1);
    for (AiPathData* data : {&line, &path}) {
        EXPECT_EQ(Queue(*data), (std::vector<V>{to}));
        EXPECT_EQ(data->LastPos(), from);
        EXPECT_EQ(data->StartPos(), from);
        data->UseNextPathPoint();
        EXPECT_FALSE(data->HavePathPoint());
        data->Restart();
    }
    // Both were emptied and restarted in the loop, so this compares what each had stored, not what
    // was first queued.
    EXPECT_EQ(Queue(line), Queue(path));
    EXPECT_EQ(Queue(line), (std::vector<V>{to}));
}

TEST(AiPathDataTest, ClearForgetsThePathAndKeepsThePositions)
{
    AiPathData data;
    data.SetPathPoints(V(1, 0, 1), {V(2, 0, 2)});
    data.UseNextPathPoint();
    // Drops both the queue and the stored slice, but not the last position or the start.
    data.Clear();
    EXPECT_FALSE(data.HavePathPoint());
    EXPECT_EQ(data.LastPos(), V(2, 0, 2));
    EXPECT_EQ(data.StartPos(), V(1, 0, 1));
    // Nothing stored: a restart queues nothing.
    data.Restart();
    EXPECT_FALSE(data.HavePathPoint());
    // Even with nothing to queue, the restart moves the last position from (2,0,2) back to the
    // start.
    EXPECT_EQ(data.LastPos(), V(1, 0, 1));
}

TEST(AiPathDataTest, ReachedWithinHalfAUnitOnTheGroundWhateverTheHeight)
{
    AiPathData data;
    // With no point queued nothing counts as reached, not even the zero position that CurPathPoint
    // gives.
    EXPECT_FALSE(data.IsReached(V()));
    EXPECT_EQ(data.CurPathPoint(), V());
    data.UseNextPathPoint();  // on an empty queue: the last position is zero
    EXPECT_EQ(data.LastPos(), V());
    data.SetPathPoints(V(), {V(10, 0, 10)});
    // The limit is inclusive and ignores height: 0.5 along x passes although y differs by 30.
    // Offsets of 0.3 and 0.4 also make about 0.5, while 0.51 fails.
    EXPECT_TRUE(data.IsReached(V(10.5f, 30, 10)));
    EXPECT_TRUE(data.IsReached(V(10.3f, 0, 10.4f)));
    EXPECT_FALSE(data.IsReached(V(10.51f, 0, 10)));
}

TEST(AiPathDataTest, APlanHoldsForItsRadiusMapVersionAndGoalsNearItsCellUntilTheNextPath)
{
    AiPathData data;
    EXPECT_FALSE(data.IsPlannedFor(1, 2, 3, 4));
    data.SetPathPoints(V(), {V(1, 0, 1)});
    // The plan is set after the points, because setting points drops any earlier plan, as the end
    // of this test checks.
    data.SetPlan(1, 10, 20, 4);
    struct Case {
        std::int32_t radius, row, col;
        std::uint64_t version;
        bool kept;
    };
    // Radius and version must match exactly; an older version fails like a newer one. Row and
    // column may each be off by 2, so (8,18) holds for (10,20), but 3 off in either fails. The
    // last case is 1 << 30 columns away, a difference whose square would wrap to 0 in 32 bits and
    // look near.
    const Case cases[] = {
        {1, 10, 20, 4, true},  {1, 10, 22, 4, true},  {1, 8, 18, 4, true},     {1, 12, 21, 4, true},
        {1, 10, 23, 4, false}, {1, 7, 20, 4, false},  {1, 13, 23, 4, false},   {2, 10, 20, 4, false},
        {1, 10, 20, 5, false}, {1, 10, 20, 3, false}, {1, -10, -20, 4, false}, {1, 10, 20 + (1 << 30), 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.IsPlannedFor(c.radius, c.row, c.col, c.version), c.kept)
            << c.radius << " " << c.row << "," << c.col << " v" << c.version;
    data.SetPathPoints(V(), {V(1, 0, 1)});
    EXPECT_FALSE(data.IsPlannedFor(1, 10, 20, 4));
}

AiActionConfig Config()
{
    AiActionConfig config;
    config.Id = 1;
    return config;
}

TEST(AiActionInfoTest, RangeTestsTreatBoundsOfZeroOrBelowAsOpen)
{
    struct Case {
        float min, max, value;
        bool inRange;
    };
    // Both bounds are inclusive and open independently: {3, 0} has only a minimum, so 3 passes and
    // 2.9 fails. With {-1, -1} both are open and even -50 is in range.
    const Case cases[] = {
        {0, 0, 1e6f, true},  {3, 0, 2.9f, false}, {3, 0, 3, true},  {0, 5, 5, true},
        {0, 5, 5.1f, false}, {-1, -1, -50, true}, {2, 4, 1, false}, {2, 4, 3, true},
    };
    for (const Case& c : cases) {
        AiActionConfig config = Config();
        config.DisMin = c.min;
        config.DisMax = c.max;
        EXPECT_EQ(AiActionInfo(config).IsSatifyDis(c.value), c.inRange) << c.min << " " << c.max << " " << c.value;
        EXPECT_EQ(AiActionInfo::IsInRange(c.value, c.min, c.max), c.inRange);
    }
}

TEST(AiActionInfoTest, HitPointBoundsAreFractionsOfTheMaximum)
{
    AiActionConfig config = Config();
    // Of 1000 points, 0.5 allows at most 500 and 0.25 needs at least 250, both inclusive. The two
    // bounds left unset do not limit anything.
    config.SelfHpMax = 0.5f;
    config.TargetHpMin = 0.25f;
    const AiActionInfo action(config);
    EXPECT_FALSE(action.IsSatisfySelfHp(501, 1000));
    EXPECT_TRUE(action.IsSatisfySelfHp(500, 1000));
    EXPECT_FALSE(action.IsSatisfyTargetHp(249, 1000));
    EXPECT_TRUE(action.IsSatisfyTargetHp(250, 1000));
}

TEST(AiActionInfoTest, CoolDownAndTimeOutCountFromTheStarts)
{
    AiActionConfig config = Config();
    // The cool-down is in seconds and the clock in milliseconds: a start at 10000 blocks up to and
    // including 12000, and 12001 is free.
    config.Cooldown = 2;
    config.LastTime = 0;
    AiActionInfo action(config);
    EXPECT_TRUE(action.IsSatifyCD(1));  // never started
    action.SetLastStartTime(10000);
    EXPECT_FALSE(action.IsSatifyCD(12000));
    EXPECT_TRUE(action.IsSatifyCD(12001));
    // The time-out counts from this start time, the cool-down from the last start time. With a
    // duration of 0 the action still holds at its start millisecond and is out one later.
    action.SetStartTime(10000);
    EXPECT_FALSE(action.IsTimeOut(10000));
    EXPECT_TRUE(action.IsTimeOut(10001));
}

TEST(AiActionInfoTest, LuckFollowsTheWeight)
{
    AiActionConfig config = Config();
    // These two weights decide the result whatever number is drawn, so no seed is needed.
    config.Weight = 1;
    EXPECT_TRUE(AiActionInfo(config).IsLuckyEnough());
    config.Weight = -0.1f;
    EXPECT_FALSE(AiActionInfo(config).IsLuckyEnough());
}

class SkillActions : public ::testing::Test {
protected:
    // m_Tables is a member and so is constructed before this body loads combo 7, made of skills
    // 102 and 103.
    SkillActions()
    {
        std::istringstream text("Id\tDescribe\tSkillCombo\n7\tpair\t102,103\n");
        AiSkillComboListProvider::Instance().Load(&text);
    }
    // The NPC takes ownership of the skill; the reference lets a test change its cool-down
    // afterwards.
    SkillInfo& Give(int id) { return *m_Npc.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(id, 1)); }
    // In the parameter a positive number is a skill id and a negative one a combo id, so "101,-7"
    // stands for 101, 102 and 103.
    static AiSkillActionInfo Action(const std::string& param)
    {
        AiActionConfig config = Config();
        config.AiActionType = 4;
        config.ActionParam = param;
        return AiSkillActionInfo(config);
    }

    FreshDataTables m_Tables;
    NpcInfo m_Npc{1};
};

TEST_F(SkillActions, MayStartOnlyWhenEveryListedAndComboSkillIsReady)
{
    const AiSkillActionInfo action = Action("101,-7");
    EXPECT_FALSE(action.IsSatifyUser(m_Npc));
    Give(101);
    Give(102);
    EXPECT_FALSE(action.IsSatifyUser(m_Npc));
    SkillInfo& last = Give(103);
    EXPECT_TRUE(action.IsSatifyUser(m_Npc));
    // The cool-down end is in seconds, hence the division. One skill still cooling for 60 seconds
    // blocks the whole action.
    last.SetCDEndTime(static_cast<float>(TimeUtility::GetServerMilliseconds()) / 1000.0f + 60);
    EXPECT_FALSE(action.IsSatifyUser(m_Npc));
    // An empty list requires no skill, so nothing can hold the action back.
    EXPECT_TRUE(Action("").IsSatifyUser(m_Npc));
}

TEST_F(SkillActions, AMissingComboMakesTheActionUnusableAndItsComboEmpty)
{
    // The table has no combo 8. The action is refused instead of being treated as one without
    // requirements.
    const AiSkillActionInfo action = Action("-8");
    EXPECT_FALSE(action.IsSatifyUser(m_Npc));
    EXPECT_TRUE(action.GetSkillCombo().empty());
    EXPECT_EQ(Action("-7").GetSkillCombo(), (std::vector<int>{102, 103}));
    // A plain skill id gives a combo of that one skill; with no skills at all, the random pick
    // returns 0.
    EXPECT_EQ(Action("55").GetSkillCombo(), std::vector<int>{55});
    EXPECT_EQ(Action("").RandomGetSkill(), 0);
}

TEST_F(SkillActions, ARandomSkillIsOneOfTheList)
{
    const AiSkillActionInfo action = Action("5,6,7");
    Helper::Random::Seed(3);
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
        const int skill = action.RandomGetSkill();
        ASSERT_TRUE(skill == 5 || skill == 6 || skill == 7);
        seen.push_back(skill);
    }
    // The fixed seed makes the 30 draws repeatable. At least one must differ from the first, which
    // a pick stuck on one entry would fail.
    EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), 30);
}

TEST(AiLogicDataTest, RecordsStartEmptyAndTheMoveCommandTakesItsWayPoints)
{
    // The way points are all the move command is given; its index, finish flag and finish time
    // must start at zero or false by themselves.
    const AiData_ForMoveCommand move({V(1, 0, 1), V(2, 0, 2)});
    EXPECT_EQ(move.WayPoints.size(), 2u);
    EXPECT_EQ(move.Index, 0);
    EXPECT_FALSE(move.IsFinish);
    EXPECT_EQ(move.EstimateFinishTime, 0);
    // ActiveAction is compared with null because the tests of the action logic read null as no
    // action running.
    const AiData_Npc_ActionDrive drive;
    EXPECT_TRUE(drive.Actions.empty());
    EXPECT_EQ(drive.ActiveAction, nullptr);
    EXPECT_TRUE(drive.ActionStack.empty());
    EXPECT_FALSE(drive.FoundPath.HavePathPoint());
    const AiData_Npc_CommonMelee melee;
    EXPECT_EQ(melee.CurAiAction, AiAction::NONE);
    const AiData_ForPatrol patrol;
    EXPECT_FALSE(patrol.IsLoopPatrol);
}

}  // namespace
