// The award pop-up: the centred row of cells, the variants' titles and
// effects, and the close that claims each task once, turns to the queued
// ones and announces a pending level-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "TaskFixture.h"
#include "frontend/stages/TaskAward.h"

namespace FrontendTests {
namespace {

// Opens the award pop-up on a small set of tasks and reads back its cells, titles, effects and the
// events its closing publishes.
class TaskAwardTest : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        // Tasks 10 to 12 share drop row 1. Task 20 points at row 99, which is not loaded, and so
        // stands for a task with nothing to show.
        LoadMissions(
            {{.Id = 10, .DropId = 1}, {.Id = 11, .DropId = 1}, {.Id = 12, .DropId = 1}, {.Id = 20, .DropId = 99}});
        // Gold, experience and one item make three cells for these tasks, reading X200, X100 and
        // X2.
        LoadDrops({{.Id = 1, .Gold = 200, .Exp = 100, .Items = {{2001, 2}}}});
        // Level 12 comes back as the argument of the level-up event in a later test.
        EnterTaskRole(12);
    }
    static std::vector<std::pair<float, float>> Positions(const TaskAward& award)
    {
        std::vector<std::pair<float, float>> xy;
        for (Engine::GameObject* cell : award.Cells())
            xy.emplace_back(cell->GetTransform().LocalPosition().x, cell->GetTransform().LocalPosition().y);
        return xy;
    }
    // Compares name and group over all events, as the constants give both; each match adds 1 to
    // the count.
    int AwardFinishedCount()
    {
        int count = 0;
        for (const RecordedEvent& e : Recorder().Events())
            count += e.Name == TaskAward::c_AwardFinishedTopic && e.Group == TaskAward::c_AwardFinishedGroup;
        return count;
    }
    static std::string CellCount(Engine::GameObject* cell)
    {
        Engine::Transform* label = cell->GetTransform().Find("Label");
        return label ? label->GetGameObject().GetComponent<Ui::UILabel>()->Text() : "<none>";
    }
};

TEST_F(TaskAwardTest, CellsSitInACentredRow)
{
    struct Case {
        int Count;
        std::vector<float> Xs;
    };
    // Positions are listed in cell order, the right one of each pair first. An even row starts at
    // 60 either side and steps by 120, giving 60 and 180. An odd row has a cell at 0, its
    // neighbours at 170, and then the same step of 120, giving 290.
    const Case cases[] = {
        {1, {0}}, {2, {60, -60}}, {3, {0, 170, -170}}, {4, {60, -60, 180, -180}}, {5, {0, 170, -170, 290, -290}},
    };
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        // Both lists need the same length, as entry i of one belongs to entry i of the other.
        std::vector<int> items(static_cast<std::size_t>(c.Count), 2001);
        std::vector<int> counts(items.size(), 1);
        award->SetAwardForActivity(&items, &counts);
        std::vector<std::pair<float, float>> expected;
        for (float x : c.Xs)
            expected.emplace_back(x, 25.0f);
        EXPECT_EQ(Positions(*award), expected);
        // Each cell carries one effect. Closing before the next case keeps the effects of earlier
        // rows out of this count.
        EXPECT_EQ(award->LiveEffectCount(), c.Count);
        award->CloseTaskAward();
    }
}

TEST_F(TaskAwardTest, EachVariantTitlesItsPopUp)
{
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    // The lambdas in the table hold references to these two lists and run only in the loop, so the
    // lists must live as long as the table.
    const std::vector<int> one = {2001};
    const std::vector<int> five = {5};
    struct Case {
        const char* Name;
        std::function<void()> Fill;
        TaskAwardOpenForWindow Sign;
        const char* Title;
        bool TitleEffect;
        std::vector<std::string> Counts;
    };
    // Amounts of zero get no cell: the treasure case passes 30, 0 and 0 and shows only X30. Its
    // title counts from one, so entry 0 becomes "Chest " followed by 1. The task case has to stay
    // last, because the check after the loop reads what it left behind.
    const Case cases[] = {
        {"activity",
         [&] { award->SetAwardForActivity(&one, &five); },
         TaskAwardOpenForWindow::W_Activity,
         "Gifts",
         false,
         {"X5"}},
        {"treasure entry 0",
         [&] { award->SetAwardForMermanKing(30, 0, 0, nullptr, nullptr, 0); },
         TaskAwardOpenForWindow::W_MermanKing,
         "Chest 1",
         false,
         {"X30"}},
        {"trial",
         [&] { award->SetAwardForTrial(10, 2, 3, &one, &five); },
         TaskAwardOpenForWindow::W_Trial,
         "Trial won",
         true,
         {"X10", "X2", "X3", "X5"}},
        {"task",
         [&] { award->SetAwardProperty(10); },
         TaskAwardOpenForWindow::W_GameTask,
         "Task 10",
         true,
         {"X200", "X100", "X2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Fill();
        EXPECT_EQ(award->Sign(), c.Sign);
        EXPECT_EQ(Text(award->typeDescription.Resolve(*award)), c.Title);
        EXPECT_EQ(award->HasTitleEffect(), c.TitleEffect);
        std::vector<std::string> counts;
        for (Engine::GameObject* cell : award->Cells())
            counts.push_back(CellCount(cell));
        EXPECT_EQ(counts, c.Counts);
        EXPECT_TRUE(Windows().IsWindowVisible("TaskAward"));
        // Refilling replaces the cells; closing returns every effect.
        award->CloseTaskAward();
        // The queue of waiting tasks is empty in this test, so a close really ends in a hidden
        // window and no effects are started again.
        EXPECT_EQ(award->LiveEffectCount(), 0);
        EXPECT_FALSE(award->HasTitleEffect());
        EXPECT_FALSE(Windows().IsWindowVisible("TaskAward"));
    }
    // The story text is task 10's Description column and is still on the label after the close.
    EXPECT_EQ(Text(award->challengeDescription.Resolve(*award)), "Story 10");
}

TEST_F(TaskAwardTest, EveryTaskIsClaimedOnceWhenItsOwnPopUpCloses)
{
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    award->InitTaskId(10, TaskCompleteType::T_common);
    award->SetAwardProperty(10);
    // Queued after task 10 is already showing, as when more tasks finish while the pop-up is open.
    GameTask::awardtask = {11, 12};
    Recorder().Clear();
    struct Step {
        std::vector<int> Claimed;
        int Shown;
        std::vector<int> Queue;
        bool Visible;
    };
    // A queued task stays in the queue while it is shown and leaves it when its own pop-up closes.
    // The first close claims 10 and shows 11 with {11, 12} still queued; the second claims 11 and
    // shows 12; the third claims 12, empties the queue and hides the window, with 12 left as the
    // last id.
    const Step steps[] = {
        {{10}, 11, {11, 12}, true},
        {{10, 11}, 12, {12}, true},
        {{10, 11, 12}, 12, {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Claimed.size());
        award->CloseTaskAward();
        // The recorder is not cleared between steps, so the list grows by one each time and a task
        // claimed twice would show up as a duplicate.
        EXPECT_EQ(ReadFinishes(), step.Claimed);
        EXPECT_EQ(award->TaskId(), step.Shown);
        EXPECT_EQ(award->AwardId(), step.Shown);
        EXPECT_EQ(GameTask::awardtask, step.Queue);
        EXPECT_EQ(Windows().IsWindowVisible("TaskAward"), step.Visible);
    }
    EXPECT_EQ(AwardFinishedCount(), 3);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeUiConnectHint).size(), 3u);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeUiConnectHint).front()->Arg<bool>(0));
}

TEST_F(TaskAwardTest, ClosingAnotherKindOfPopUpTurnsToAQueuedTask)
{
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    const std::vector<int> items = {2001};
    const std::vector<int> counts = {1};
    award->SetAwardForActivity(&items, &counts);
    GameTask::awardtask = {11};
    Recorder().Clear();
    award->CloseTaskAward();
    EXPECT_EQ(award->Sign(), TaskAwardOpenForWindow::W_GameTask);
    EXPECT_EQ(award->AwardId(), 11);
    EXPECT_TRUE(Windows().IsWindowVisible("TaskAward"));
    // The closed pop-up was an activity's, which has no task to claim, and task 11 has only just
    // been shown.
    EXPECT_TRUE(ReadFinishes().empty());
    EXPECT_EQ(Text(award->typeDescription.Resolve(*award)), "Task 11");
    // Its own close claims it.
    award->CloseTaskAward();
    EXPECT_EQ(ReadFinishes(), std::vector<int>{11});
    EXPECT_TRUE(GameTask::awardtask.empty());
}

TEST_F(TaskAwardTest, NothingToShowClaimsAtOnceAndAPendingLevelUpIsAnnounced)
{
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    // Set before the award is filled, because the close that announces the level-up already
    // happens inside SetAwardProperty.
    SetLevelUp(true);
    Recorder().Clear();
    award->InitTaskId(20, TaskCompleteType::T_common);
    // Task 20's drop row is missing: the pop-up closes itself and claims it.
    award->SetAwardProperty(20);
    EXPECT_EQ(ReadFinishes(), std::vector<int>{20});
    EXPECT_FALSE(Windows().IsWindowVisible("TaskAward"));
    ASSERT_EQ(Recorder().Of(GfxTopics::GeUserLevelup).size(), 1u);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeUserLevelup).front()->Arg<std::int32_t>(0), 12);
    // A treasure award claims nothing.
    Recorder().Clear();
    SetLevelUp(false);
    // Same task and drop row as in the other tests, but with the treasure type, so the missing
    // claim can be due only to the type. The level-up flag is off here, so no announcement may
    // follow either.
    award->InitTaskId(10, TaskCompleteType::T_Trea);
    award->SetAwardProperty(10);
    award->CloseTaskAward();
    EXPECT_TRUE(ReadFinishes().empty());
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeUserLevelup).empty());
}

TEST_F(TaskAwardTest, TheTypedEntryCallsThePopUpOnItsObject)
{
    TaskAward* award = FindOrShowTaskAward();
    ASSERT_NE(award, nullptr);
    ITaskAward& calls = TaskAwardCalls::Instance();
    Engine::GameObject& object = award->GetGameObject();
    EXPECT_TRUE(calls.InitTaskId(object, 11, ITaskAward::c_Common));
    EXPECT_EQ(calls.TaskId(object), 11);
    // Only the first amount is above zero, so one cell is expected.
    EXPECT_TRUE(calls.SetAwardForTrial(object, 5, 0, 0, {}, {}));
    EXPECT_EQ(award->Cells().size(), 1u);
    Engine::GameObject* other = Engine::CreateGameObject("NotThePopUp");
    // An object without the pop-up component is answered with false, or with 0 for the task id.
    EXPECT_FALSE(calls.SetAwardProperty(*other, 10));
    EXPECT_EQ(calls.TaskId(*other), 0);
}

TEST_F(TaskAwardTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<TaskAward>("UI/GameTask/TaskAward"), std::vector<std::string>{});
    // These templates are loaded by path while the pop-up is being filled, so the window check
    // above does not cover them; the path is printed on failure.
    for (const char* path : {TaskAward::c_AwardItemTemplate, "UI/GameTask/TitleEffect", "UI/GameTask/AwardItemEffect"})
        EXPECT_NE(ResourceSystem::GetSharedResource(path), nullptr) << path;
}

}
}
