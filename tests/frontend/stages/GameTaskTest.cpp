// The task window: cards filed by type, the detail panel and its rewards,
// finished tasks marked and handed to the award pop-up, deletes taking the
// wait hint down, the level limit; and the task guide over the same topic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "TaskFixture.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/GameTask.h"
#include "frontend/stages/UITaskGuide.h"

namespace FrontendTests {
namespace {

using Op = MissionOperationType;

// Feeds the task window with operations on the GeAboutTask topic and follows them to the cards,
// the detail panel, the award pop-up and the red mark. The set-up loads six missions and their
// drops and enters a role already holding mission 1; a test then opens the window and publishes
// ADD, FINISH or DELETE through Task. The window and the pop-up share the static queue awardtask,
// where deleted tasks wait while the pop-up is busy. The task guide listens to the same topic, so
// the same helper drives it.
class GameTaskTest : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        LoadTexts({{5001, "Clear {0}"}});
        // The types cover every filing case: 1 main line, 2 side, 3 and 4 daily. Mission 5 asks
        // for level 30, which the role entered below doesn't have, and mission 6 is a second
        // main-line task for the tests that need two.
        LoadMissions({
            {.Id = 1, .Type = 1, .Condition = 1, .Args0 = 1001, .StringDicId = 5001, .DropId = 1, .CompleteArgs1 = 7},
            {.Id = 2, .Type = 2, .DropId = 2},
            {.Id = 3, .Type = 3, .DropId = 2},
            {.Id = 4, .Type = 4, .DropId = 2},
            {.Id = 5, .Type = 1, .DropId = 1, .LevelLimit = 30},
            {.Id = 6, .Type = 1, .DropId = 3},
        });
        // Drop 1 mixes gold, experience, bound diamonds and two items, one of them above ten
        // thousand so that the short form is used. Drop 3 gives plain diamonds.
        LoadDrops({
            {.Id = 1, .Gold = 200, .Exp = 100, .BindDiamond = 50, .Items = {{2001, 2}, {3001, 20000}}},
            {.Id = 2, .Gold = 10},
            {.Id = 3, .Exp = 40, .Diamond = 5, .Items = {{2001, 1}}},
        });
        EnterTaskRole(12, {}, {{1, MissionStateType::RECEIVE, "0/1", nullptr}});
    }
    // Returns null after a failed check, because the fatal checks of gtest need a function
    // returning void. Callers must therefore assert on the result before using it.
    GameTask* Open()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("GameTask");
        Windows().ShowWindowByName("GameTask");
        GameTask* window = object ? object->GetComponent<GameTask>() : nullptr;
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Plays the lobby's part. The schedule is done/needed, so the default is a task not yet begun;
    // deletes pass an empty one.
    static void Task(int id, Op op, const std::string& schedule = "0/1")
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeAboutTask, id, op, schedule);
    }
    static std::string ChildText(Engine::GameObject* card, const char* path)
    {
        Engine::Transform* child = card ? card->GetTransform().Find(path) : nullptr;
        Ui::UILabel* label = child ? child->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // The red mark's states since the last clear, in order. It also checks that each such event is
    // about tasks, since other systems could use the same topic.
    std::vector<bool> RedMarks()
    {
        std::vector<bool> marks;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeSystemNewTipStateChange)) {
            EXPECT_EQ(e->Arg<SystemNewTipType>(0), SystemNewTipType::Task);
            marks.push_back(e->Arg<bool>(1));
        }
        return marks;
    }
};

TEST_F(GameTaskTest, LargeAmountsReadInTenThousands)
{
    // The short form starts above 10000, not at it. The amount is divided by ten thousand and
    // trailing zeros go: 12345 gives 1.2345, 15000 gives 1.5 and 20000 gives 2.
    const std::pair<int, const char*> cases[] = {{10000, "X10000"}, {10001, "X1.0001万"}, {12345, "X1.2345万"},
                                                 {15000, "X1.5万"}, {20000, "X2万"},      {7, "X7"}};
    for (const auto& [num, text] : cases) {
        EXPECT_EQ(GameTask::AmountText(num, true), text) << num;
        // The flag decides on the leading X. Cutting one byte is right here, since X is a single
        // byte and the multi-byte character stands at the end.
        EXPECT_EQ(GameTask::AmountText(num, false), std::string(text).substr(1)) << num;
    }
}

TEST_F(GameTaskTest, CardsAreFiledByType)
{
    Recorder().Clear();
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    // Opening the window asks the logic side once to send the missions again; the cards come from
    // the answers, which the test publishes itself.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeReloadMissions).size(), 1u);
    struct Case {
        int Id;
        const char* Grid;
        const char* CardName;
        const char* Type;
        const char* Name;
    };
    // Main and side share one grid, and both daily types share the other with the same card name.
    // Type 4 differs in that the schedule is added to its name.
    const Case cases[] = {
        {1, GameTask::c_MainGrid, "0", "Main", "Task 1"},
        {2, GameTask::c_MainGrid, "1", "Side", "Task 2"},
        {3, GameTask::c_DailyGrid, "2", "Daily", "Task 3"},
        {4, GameTask::c_DailyGrid, "2", "Daily", "Task 4(0/1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        Task(c.Id, Op::ADD);
        Engine::GameObject* card = window->CardOf(c.Id);
        ASSERT_NE(card, nullptr);
        // Compares the parent itself, so a card put in the wrong list fails even if its texts are
        // right.
        EXPECT_EQ(card->GetTransform().Parent(), window->GetGameObject().GetTransform().Find(c.Grid));
        EXPECT_EQ(card->Name(), c.CardName);
        EXPECT_EQ(ChildText(card, "TaskType"), c.Type);
        EXPECT_EQ(ChildText(card, "Name"), c.Name);
        EXPECT_EQ(ChildText(card, "Schedule"), "0/1");
    }
    // The main-line card filled the detail panel.
    EXPECT_EQ(window->CurrentTaskId(), 1);
    EXPECT_EQ(Text(window->storyLabel.Resolve(*window)), "Story 1");
    // The aim text takes the mission's first argument for {0}, and the schedule 0/1 is appended
    // with the part done in red because it falls short.
    EXPECT_EQ(Text(window->aimLabel.Resolve(*window)), "Clear 1001([ff0000]0[-]/1)");
    EXPECT_EQ(Text(window->npcLabel.Resolve(*window)), "[u]Old Crane[-]");
    // A card click shows its task.
    window->TaskItemClick(window->CardOf(2));
    EXPECT_EQ(window->CurrentTaskId(), 2);
    // Mission 2 names no one, and the name left from task 1 must be cleared.
    EXPECT_EQ(Text(window->npcLabel.Resolve(*window)), "");
    // Each of the four ADDs publishes the mark once, switched off, since nothing is finished.
    EXPECT_EQ(RedMarks(), std::vector<bool>(4, false));
}

TEST_F(GameTaskTest, TheDetailPanelShowsTheRewards)
{
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    Task(1, Op::ADD);
    // Gold in cell 1; bound diamonds, then experience over it, in cell 2.
    EXPECT_EQ(Text(window->maNum01.Resolve(*window)), "X200");
    EXPECT_EQ(window->maIcon01.Resolve(*window)->SpriteName(), "money_icon");
    // Drop 1's 50 bound diamonds also go to this cell, but the experience is written later and
    // wins, in the number and in the icon.
    EXPECT_EQ(Text(window->maNum02.Resolve(*window)), "X100");
    EXPECT_EQ(window->maIcon02.Resolve(*window)->SpriteName(), "Exp");
    // Item counts carry no X, and they use the short form too: 20000 reads 2万.
    EXPECT_EQ(Text(window->aNum01.Resolve(*window)), "2");
    EXPECT_EQ(Text(window->aNum02.Resolve(*window)), "2万");
    // The drop has two items, so the third cell is hidden.
    EXPECT_FALSE(window->Award03.Resolve(*window)->GetGameObject().ActiveSelf());
    // The card's strip: gold where the template put it, experience after it.
    Engine::Transform* strip = window->CardOf(1)->GetTransform().Find("Award");
    ASSERT_NE(strip, nullptr);
    Engine::Transform* money = strip->Find("Money");
    Engine::Transform* exp = strip->Find("Exp");
    // The gap depends on the printed text, so the width is measured from the label and not
    // assumed.
    const float width = money->Find("Label")->GetGameObject().GetComponent<Ui::UILabel>()->PrintedWidth();
    EXPECT_FLOAT_EQ(exp->LocalPosition().x, money->LocalPosition().x + 55.0f + width);
    EXPECT_EQ(ChildText(window->CardOf(1), "Award/Exp/Label"), "X100");
    // The strip's diamond entry stays hidden although the drop gives 50 bound diamonds; it has no
    // plain ones.
    EXPECT_FALSE(strip->Find("Diamond")->GetGameObject().ActiveSelf());
    const int stripChildren = strip->ChildCount();
    // The template's own three children, Money, Exp and Diamond, plus one cell for each item.
    EXPECT_EQ(stripChildren, 3 + 2);  // two item cells
    // A second ADD refreshes the texts and keeps the strip.
    Task(1, Op::ADD, "1/1");
    EXPECT_EQ(ChildText(window->CardOf(1), "Schedule"), "1/1");
    // Item cells made again on a refresh would pile up on the strip, giving seven children instead
    // of five.
    EXPECT_EQ(strip->ChildCount(), stripChildren);
}

TEST_F(GameTaskTest, AFinishedMainLineTaskGoesToTheAwardPopUpAndItsDeleteTakesTheHintDown)
{
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    Task(1, Op::ADD);
    // Drops the ADD's red mark, so that the marks checked later come from the two FINISH
    // operations.
    Recorder().Clear();
    Task(1, Op::FINISH, "1/1");
    Engine::GameObject* card = window->CardOf(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetTransform().Find("New")->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName(), "lingj");
    EXPECT_FALSE(card->GetTransform().Find("Schedule")->GetGameObject().ActiveSelf());
    // The finished list is what later tells a claimed task's delete from any other.
    EXPECT_EQ(window->FinishTasks(), std::vector<int>{1});
    EXPECT_TRUE(Windows().IsWindowVisible("TaskAward"));
    EXPECT_EQ(award->TaskId(), 1);
    // A second FINISH does not mark it again but refills the pop-up.
    award->SetAwardForMermanKing(1, 0, 0, nullptr, nullptr, 0);
    Task(1, Op::FINISH, "1/1");
    EXPECT_EQ(window->FinishTasks(), std::vector<int>{1});
    EXPECT_EQ(award->Sign(), TaskAwardOpenForWindow::W_GameTask);
    // The mark is published at each FINISH, even though the second one adds nothing to the
    // finished list.
    EXPECT_EQ(RedMarks(), (std::vector<bool>{true, true}));
    // The close claims it; the lobby's answer deletes the card.
    award->CloseTaskAward();
    // The claim leaves when the pop-up is closed, not when the task is finished.
    EXPECT_EQ(ReadFinishes(), std::vector<int>{1});
    Recorder().Clear();
    Task(1, Op::DELETE, "");
    EXPECT_EQ(window->CardOf(1), nullptr);
    // Fatal, because front() is read next. Exactly one hint event may come from the delete.
    ASSERT_EQ(Recorder().Of(GfxTopics::GeUiConnectHint).size(), 1u);
    EXPECT_FALSE(Recorder().Of(GfxTopics::GeUiConnectHint).front()->Arg<bool>(0));
    EXPECT_EQ(RedMarks(), std::vector<bool>{false});
    // The pop-up has already dealt with this task, so its delete must not queue it again.
    EXPECT_TRUE(GameTask::awardtask.empty());
}

TEST_F(GameTaskTest, ADeleteWhileThePopUpShowsAnotherTaskIsQueued)
{
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    Task(6, Op::ADD);
    // Task 1 has had no ADD; a FINISH alone is enough to open the pop-up.
    Task(1, Op::FINISH, "1/1");
    ASSERT_TRUE(Windows().IsWindowVisible("TaskAward"));
    // Task 6 was never marked finished here. With the pop-up busy, its id goes to the shared queue
    // so that its award is still shown later.
    Task(6, Op::DELETE, "");
    EXPECT_EQ(GameTask::awardtask, std::vector<int>{6});
    // Closing task 1's pop-up claims it and turns to task 6.
    Recorder().Clear();
    // One close does two things: it claims task 1 and then refills the pop-up from the queue, so
    // the window stays open.
    award->CloseTaskAward();
    EXPECT_EQ(ReadFinishes(), std::vector<int>{1});
    EXPECT_EQ(award->AwardId(), 6);
    award->CloseTaskAward();
    // The finishes add up over the test, so task 1 is still listed in front of 6. With the queue
    // used up, this second close really hides the pop-up.
    EXPECT_EQ(ReadFinishes(), (std::vector<int>{1, 6}));
    EXPECT_FALSE(Windows().IsWindowVisible("TaskAward"));
}

TEST_F(GameTaskTest, ATaskAboveTheRolesLevelIsIgnored)
{
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    Recorder().Clear();
    // Both operations are tried, because a FINISH could otherwise mark a task that never had a
    // card.
    for (Op op : {Op::ADD, Op::FINISH})
        Task(5, op);
    EXPECT_EQ(window->CardOf(5), nullptr);
    EXPECT_TRUE(window->FinishTasks().empty());
    // Not even a switched-off mark is published, so the level is checked before anything else
    // happens.
    EXPECT_TRUE(RedMarks().empty());
}

TEST_F(GameTaskTest, ADailyDeleteTakesItsCardAndNoHint)
{
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    Task(3, Op::ADD);
    Engine::Transform* daily = window->GetGameObject().GetTransform().Find(GameTask::c_DailyGrid);
    ASSERT_EQ(daily->ChildCount(), 1);
    Recorder().Clear();
    Task(3, Op::DELETE, "");
    EXPECT_EQ(window->CardOf(3), nullptr);
    // No frame has run since the delete, so the card has to leave the grid at once and not at the
    // end of a frame.
    EXPECT_EQ(daily->ChildCount(), 0);
    // The task was not marked finished: no wait hint to take down, no pop-up.
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeUiConnectHint).empty());
    EXPECT_TRUE(GameTask::awardtask.empty());
    EXPECT_EQ(RedMarks(), std::vector<bool>{false});
}

TEST_F(GameTaskTest, TheTabsParkTheOtherList)
{
    GameTask* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::Transform& root = window->GetGameObject().GetTransform();
    Engine::Transform* main = root.Find("Container");
    Engine::Transform* daily = root.Find("DailyContainer");
    const Engine::Vector3 parked(1000.0f, 1000.0f, 1000.0f);
    // The list not in use is moved far away and stays active, so its cards can still be filed
    // while the other tab is open.
    EXPECT_EQ(daily->LocalPosition(), parked);
    EXPECT_NE(main->LocalPosition(), parked);
    // Setting the value fires the toggle's change handler, just as a tap would, and the two lists
    // trade places.
    window->dailyToggle.Resolve(*window)->GetGameObject().GetComponent<Ui::UIToggle>()->SetValue(true);
    EXPECT_EQ(main->LocalPosition(), parked);
    EXPECT_NE(daily->LocalPosition(), parked);
}

TEST_F(GameTaskTest, TheGuideFollowsTheMainLineWhileShown)
{
    UITaskGuide* guide = LoadWindow<UITaskGuide>("UI/GameTask/TaskGuide");
    ASSERT_NE(guide, nullptr);
    // With no main-line task known yet, the button is hidden; the daily task that follows must not
    // bring it up.
    EXPECT_FALSE(guide->mainTask.Resolve(*guide)->GetGameObject().ActiveSelf());
    Task(3, Op::ADD);
    EXPECT_FALSE(guide->mainTask.Resolve(*guide)->GetGameObject().ActiveSelf());
    Task(1, Op::ADD);
    EXPECT_TRUE(guide->mainTask.Resolve(*guide)->GetGameObject().ActiveSelf());
    // The guide puts its own prefix before the task's name, while the aim text below is the same
    // as in the detail panel.
    EXPECT_EQ(Text(guide->mainName.Resolve(*guide)), "主线-Task 1");
    EXPECT_EQ(Text(guide->mainLable.Resolve(*guide)), "Clear 1001([ff0000]0[-]/1)");
    EXPECT_EQ(guide->TaskState.Resolve(*guide)->SpriteName(), "doing_word");
    // A deleted task leaves the button as it was.
    Task(1, Op::DELETE, "");
    EXPECT_TRUE(guide->mainTask.Resolve(*guide)->GetGameObject().ActiveSelf());
    // Hidden, it follows nothing; shown again, it asks for the replay.
    guide->GetGameObject().SetActive(false);
    // Made in the set-up and kept; their handlers skip a hidden window.
    EXPECT_EQ(guide->ReceiptCount(), 1u);
    Task(6, Op::ADD);
    // The ADD of task 6 reached a hidden guide and was skipped, so task 1 is still named.
    EXPECT_EQ(Text(guide->mainName.Resolve(*guide)), "主线-Task 1");
    Recorder().Clear();
    guide->GetGameObject().SetActive(true);
    // What was missed while hidden is made good by asking for the missions again; the ADD below
    // plays that answer.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeReloadMissions).size(), 1u);
    Task(6, Op::ADD);
    EXPECT_EQ(Text(guide->mainName.Resolve(*guide)), "主线-Task 6");
    EXPECT_FALSE(TaskGuideCalls::Instance().GotoTargetUI(*LogicSystem::GetMissionDataById(1)));
}

TEST_F(GameTaskTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<GameTask>("UI/GameTask/GameTask"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UITaskGuide>("UI/GameTask/TaskGuide"), std::vector<std::string>{});
    // Cards and item cells have templates of their own, apart from the window's, so their paths
    // are checked on copies made here.
    auto card = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(GameTask::c_CardTemplate, true);
    ASSERT_NE(card, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(*card);
    for (const char* path :
         {"Name", "TaskType", "Schedule", "New", "Award/Money/Label", "Award/Exp/Label", "Award/Diamond/Label"})
        EXPECT_NE(copy->GetTransform().Find(path), nullptr) << path;
    auto item = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(GameTask::c_ItemTemplate, true);
    ASSERT_NE(item, nullptr);
    Engine::GameObject* cell = Engine::Instantiate(*item);
    for (const char* path : {"Frame", "Label"})
        EXPECT_NE(cell->GetTransform().Find(path), nullptr) << path;
}

}
}
