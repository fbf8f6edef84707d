// The achievements window: the summary and detail tabs by the role's
// records, the broad row's stars, rewards and claim, the claim answer, rows
// without records, and the rows reused by position.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIWidget.h"
#include "TaskFixture.h"
#include "frontend/stages/AchievementManager.h"

namespace FrontendTests {
namespace {

// Opens the achievements window on a three-row table and checks what its summary and detail tabs
// show for given role records. A test writes records into the lobby client's role, opens the
// window with or without an achievement id, and reads the widgets through the row components. The
// detail list holds narrow rows and at most one expected broad row, which Broad() looks for.
// Clicks and answers travel as topics, and the window reacts to them only while it is shown.
// Records have to be in place before opening, since that is when the rows are filled.
class AchievementTest : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        // The second window only has to exist, because the claim test asks no more than whether it
        // is visible; a plain template is enough.
        UseRows("3043\tAchievementUI\tUI/Achievement/AchievementUI\t\t\t\t\t\t\t\t-1\t\t\n"
                "95\tGetNewItems\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // Ids 1, 2 and 4: 3 is a gap; the file lists 4 before 2.
        std::istringstream rows("Id\tType\tName\tDescription\tStepConditionList\tStepDropId\n"
                                "1\t1\tVeteran\tClear {0}\t1,5,10\t7,7,7\n"
                                "4\t2\tFighter\tWin {0}\t2,4\t7,7\n"
                                "2\t1\tCollector\tGather {0}\t3\t7\n");
        // Emptied first, so that exactly these three achievements count. The length of the
        // condition list is the number of steps: 3 for id 1, 1 for id 2 and 2 for id 4, and the
        // progress totals in the tests rest on these numbers.
        ResetProvider(AchievementConfigProvider::Instance());
        AchievementConfigProvider::Instance().Load(&rows);
        // Step rewards: four items, more than the broad row's three icons.
        LoadDrops({{.Id = 7, .Items = {{2001, 1}, {3001, 1}, {2001, 2}, {3001, 3}}}});
    }
    // Enters the role first, because CurrentRole() is dereferenced below. Records are keyed by id,
    // so a later one replaces an earlier one with the same id, and one write lock covers the whole
    // loop.
    static void Records(const std::vector<AchievementInfo>& records)
    {
        EnterTaskRole(12);
        auto lock = LobbyClient::Instance().LockForWrite();
        for (const AchievementInfo& r : records)
            LobbyClient::Instance().CurrentRole()->Progress().m_AchievementInfo[r.id] = r;
    }
    // Returns null when the window is missing. ASSERT macros need a void function, so this one
    // only records the failure and each caller asserts the pointer.
    AchievementManager* Open(int specify = -1)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("AchievementUI");
        AchievementManager* window = object ? object->GetComponent<AchievementManager>() : nullptr;
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        // Set before showing, because showing the window reads the id and puts it back to -1.
        window->specifyItemId = specify;
        Windows().ShowWindowByName("AchievementUI");
        return window;
    }
    // State 1 is in progress, 2 has a reward to claim and 3 is obtained. The step is a zero-based
    // index into the condition list: step 1 of "1,5,10" means the value 5.
    static AchievementInfo Record(int id, int state, int step)
    {
        AchievementInfo info;
        info.id = id;
        info.state = state;
        info.step = step;
        return info;
    }
    // The first opened row, or null when every row is narrow; the tests use null as the sign that
    // nothing is open.
    static BroadDetailItemManager* Broad(AchievementManager& window)
    {
        for (Engine::GameObject* row : window.DetailRows())
            if (auto* broad = row->GetComponent<BroadDetailItemManager>())
                return broad;
        return nullptr;
    }
};

TEST_F(AchievementTest, AThreeStepAchievementAtStepOne)
{
    Records({Record(1, 1, 1), Record(2, 3, 1), Record(4, 2, 1)});
    AchievementManager* window = Open(1);
    ASSERT_NE(window, nullptr);
    // The id is used up by opening, so showing the window again later does not jump to the same
    // achievement.
    EXPECT_EQ(window->specifyItemId, -1);
    BroadDetailItemManager* broad = Broad(*window);
    ASSERT_NE(broad, nullptr);
    EXPECT_EQ(broad->config->m_Id, 1);
    // Three steps show three stars and hide the other two. Step 1 lights the stars at index 0 and
    // 1, so the current step's star is lit as well.
    const struct {
        bool Shown;
        bool Lit;
    } stars[] = {{true, true}, {true, true}, {true, false}, {false, false}, {false, false}};
    for (int s = 0; s < BroadDetailItemManager::c_StarCount; ++s) {
        Ui::UIWidget* star = broad->stars[static_cast<std::size_t>(s)].Resolve(*broad);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->GetGameObject().ActiveSelf(), stars[s].Shown) << s;
        if (stars[s].Shown) {
            // A lit star has the plain white tint and an unlit one another colour. The colour of a
            // hidden star does not matter and is not checked.
            EXPECT_EQ(star->GetColor() == Engine::Color::White(), stars[s].Lit) << s;
        }
    }
    // Index 1 of the conditions 1, 5, 10 fills the {0} of "Clear {0}".
    EXPECT_EQ(broad->description.Resolve(*broad)->Text(), "Clear 5");
    // Four reward items, three icons: all three shown.
    for (auto& icon : broad->awardIcons)
        EXPECT_TRUE(icon.Resolve(*broad)->GetGameObject().ActiveSelf());
    // State 1 is still in progress, so there is no reward to claim.
    EXPECT_FALSE(broad->getAwardButton.Resolve(*broad)->GetGameObject().ActiveSelf());
    // Progress: type 0 counts 1 + 3 + 1 of 3 + 1 + 2; type 1 counts 1 + 1 of 3 + 1.
    EXPECT_EQ(window->summaryProgress.Resolve(*window)->Text(), "3/6");
    // Steps are summed, not achievements. The detail tab takes type 1, ids 1 and 2: steps 1 + 1
    // over 3 + 1 give 2/4 and a bar of 0.5. The summary adds id 4 with one more step of two, which
    // makes 3/6.
    EXPECT_EQ(window->detailProgress.Resolve(*window)->Text(), "2/4");
    EXPECT_FLOAT_EQ(window->detailBar.Resolve(*window)->Value(), 0.5f);
}

TEST_F(AchievementTest, TheOpenIdChoosesTheTab)
{
    Records({Record(1, 1, 0), Record(2, 1, 0), Record(4, 1, 0)});
    struct Case {
        int Specify;
        bool Summary;
    };
    // Both -1 and 0 mean that no achievement was asked for; the window then opens on the summary
    // with each row narrow.
    for (const Case& c : {Case{-1, true}, Case{0, true}}) {
        SCOPED_TRACE(c.Specify);
        AchievementManager* window = Open(c.Specify);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->summaryToggle.Resolve(*window)->Value(), c.Summary);
        EXPECT_EQ(Broad(*window), nullptr);
        // Every row of the table in id order, the gap at 3 stopping nothing.
        std::vector<std::string> titles;
        for (Engine::GameObject* row : window->DetailRows())
            if (auto* narrow = row->GetComponent<SnorrowDetailItemManager>())
                titles.push_back(narrow->title.Resolve(*narrow)->Text());
        // The file lists 1, 4, 2, so this order shows that the rows are sorted by id and not taken
        // as loaded.
        EXPECT_EQ(titles, (std::vector<std::string>{"Veteran", "Collector", "Fighter"}));
        // The id is read when the window is shown, so it has to be hidden before the next round
        // can open it anew.
        Windows().HideWindowByName("AchievementUI");
    }
    // A row closed: the detail tab on, every row narrow.
    AchievementManager* window = Open(2);
    ASSERT_NE(window, nullptr);
    // A positive id switches to the detail tab and opens that row. Closing the row keeps the tab,
    // so the two states are independent.
    EXPECT_TRUE(window->detailToggle.Resolve(*window)->Value());
    ASSERT_NE(Broad(*window), nullptr);
    window->DetailClose();
    EXPECT_EQ(Broad(*window), nullptr);
    EXPECT_TRUE(window->detailToggle.Resolve(*window)->Value());
}

TEST_F(AchievementTest, AClaimAndItsAnswer)
{
    Records({Record(1, 2, 1)});
    AchievementManager* window = Open(1);
    ASSERT_NE(window, nullptr);
    BroadDetailItemManager* broad = Broad(*window);
    ASSERT_NE(broad, nullptr);
    // State 2 is what brings up the button; without it the click below would prove nothing.
    ASSERT_TRUE(broad->getAwardButton.Resolve(*broad)->GetGameObject().ActiveSelf());
    Recorder().Clear();
    broad->OnGetAwardClick();
    ASSERT_EQ(Recorder().Of(LogicTopics::GeAchievementReward).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAchievementReward).front()->Arg<std::int32_t>(0), 1);
    // The button goes with the click, before any answer has come, so a second tap cannot send the
    // claim twice.
    EXPECT_FALSE(broad->getAwardButton.Resolve(*broad)->GetGameObject().ActiveSelf());
    // A refusal only tips.
    const int made = window->RowsMade();
    // The first argument is the result, where 0 is success, and the second is the achievement id.
    // After the 5 no row is made and no items are shown.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeGetAchievementAward, 5, 1);
    EXPECT_EQ(window->RowsMade(), made);
    EXPECT_FALSE(Windows().IsWindowVisible("GetNewItems"));
    // The answer: the step just rewarded shows its items.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeGetAchievementAward, 0, 1);
    EXPECT_TRUE(Windows().IsWindowVisible("GetNewItems"));
    // Hidden, the window follows nothing: the answer shows no items again.
    Windows().HideWindowByName("GetNewItems");
    // The item window was hidden just before, so if it were visible after the next answer, only
    // that answer could have shown it.
    Windows().HideWindowByName("AchievementUI");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeGetAchievementAward, 0, 1);
    EXPECT_FALSE(Windows().IsWindowVisible("GetNewItems"));
}

TEST_F(AchievementTest, RowsWithoutRecords)
{
    // No records: 0/0, the bars at 0, rows in progress at step 0, nothing to claim.
    Records({});
    // Id 4 has no record, yet its row still opens, with default values.
    AchievementManager* window = Open(4);
    ASSERT_NE(window, nullptr);
    // The total counts only achievements that have a record: the table holds six steps, but the
    // text is 0/0 and not 0/6.
    EXPECT_EQ(window->summaryProgress.Resolve(*window)->Text(), "0/0");
    // Zero over zero must give an empty bar and not a value that is no number.
    EXPECT_FLOAT_EQ(window->summaryBar.Resolve(*window)->Value(), 0.0f);
    BroadDetailItemManager* broad = Broad(*window);
    ASSERT_NE(broad, nullptr);
    EXPECT_EQ(broad->info.state, 1);
    EXPECT_EQ(broad->info.step, 0);
    // Step 0 takes the first of the conditions 2 and 4.
    EXPECT_EQ(broad->description.Resolve(*broad)->Text(), "Win 2");
    EXPECT_FALSE(broad->getAwardButton.Resolve(*broad)->GetGameObject().ActiveSelf());
    // A step past the last condition shows the last value; a record missing
    // between two leaves the list whole.
    LobbyClient::Instance().Reset();
    Records({Record(1, 3, 3), Record(4, 1, 1)});
    // Rebuilds the list in the open window with no id to open, so all three rows are narrow.
    window->InitDetail(0);
    const std::vector<Engine::GameObject*> rows = window->DetailRows();
    ASSERT_EQ(rows.size(), 3u);
    auto* first = rows[0]->GetComponent<SnorrowDetailItemManager>();
    ASSERT_NE(first, nullptr);
    // Step 3 lies past the last index, 2, of the conditions 1, 5, 10; the row stays at the last
    // value, 10.
    EXPECT_EQ(first->description.Resolve(*first)->Text(), "Clear 10");
    // Position 1 is id 2, the one without a record: it keeps its place and reads as in progress.
    EXPECT_EQ(rows[1]->GetComponent<SnorrowDetailItemManager>()->info.state, 1);
}

TEST_F(AchievementTest, ARebuildReusesTheRowsByPosition)
{
    Records({Record(1, 1, 0), Record(2, 1, 0), Record(4, 1, 0)});
    AchievementManager* window = Open(-1);
    ASSERT_NE(window, nullptr);
    const std::vector<Engine::GameObject*> before = window->DetailRows();
    const int made = window->RowsMade();
    // Opening row 2 remakes position 1 only.
    window->DetailOpen(*AchievementConfigProvider::Instance().GetConfigById(2));
    // Rows are compared by pointer, so an equal entry means the same object and not just equal
    // content.
    const std::vector<Engine::GameObject*> after = window->DetailRows();
    ASSERT_EQ(after.size(), 3u);
    // Only the opened position changes its kind from narrow to broad and needs a new object.
    // Positions 0 and 2 stay narrow and are reused.
    EXPECT_EQ(window->RowsMade() - made, 1);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    ASSERT_NE(after[1]->GetComponent<BroadDetailItemManager>(), nullptr);
}

// A reused narrow row is written only when what it shows changed: a rebuild
// leaves a row with the same achievement and record as it was (its stale
// title stays), and rewrites it once the record moves on.
TEST_F(AchievementTest, AReusedRowIsRewrittenOnlyWhenItsRecordChanged)
{
    Records({Record(1, 1, 0), Record(2, 1, 0), Record(4, 1, 0)});
    AchievementManager* window = Open(-1);
    ASSERT_NE(window, nullptr);
    // Fetches the row anew on each use, because a rebuild may put another object at position 0. An
    // empty list makes at() throw, which fails the test instead of reading past the end.
    auto first = [&] { return window->DetailRows().at(0)->GetComponent<SnorrowDetailItemManager>(); };
    ASSERT_NE(first(), nullptr);
    // A marker that the data could never produce: it disappears only if the row is written again.
    first()->title.Resolve(*first())->SetText("stale");
    // Opening id 4 rebuilds the whole list, while the record behind position 0 stays the same.
    window->DetailOpen(*AchievementConfigProvider::Instance().GetConfigById(4));
    EXPECT_EQ(first()->title.Resolve(*first())->Text(), "stale");
    {
        // The inner block ends the write lock before the rebuild below reads the records.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Progress().m_AchievementInfo[1] = Record(1, 3, 2);
    }
    // The same call as before with id 4 already open, so the changed record of id 1 is the only
    // reason to rewrite position 0.
    window->DetailOpen(*AchievementConfigProvider::Instance().GetConfigById(4));
    EXPECT_EQ(first()->title.Resolve(*first())->Text(), "Veteran");
    // Step 2 is the last of 1, 5, 10, and state 3 brings up the obtained mark.
    EXPECT_EQ(first()->description.Resolve(*first())->Text(), "Clear 10");
    EXPECT_TRUE(first()->obtained.Resolve(*first())->GetGameObject().ActiveSelf());
}

// A narrow row's tap tells the shown window to open that achievement, the
// broad row's tap to close it; the hidden window no longer listens.
TEST_F(AchievementTest, TheRowsTapsReachTheShownWindowThroughTheirTopics)
{
    Records({Record(1, 1, 0), Record(2, 1, 0), Record(4, 1, 0)});
    AchievementManager* window = Open(-1);
    ASSERT_NE(window, nullptr);
    // Looked up for each use: opening and closing replace the object at position 1, so a kept
    // pointer would be the old row.
    auto row = [&](std::size_t index) { return window->DetailRows().at(index); };
    Recorder().Clear();
    Ui::UIEventListener::Get(*row(1))->OnClick();
    ASSERT_EQ(Recorder().Of(GfxTopics::AchievementDetailOpen).size(), 1u);
    // The event carries the achievement's configuration itself, not just its id; position 1 is id
    // 2.
    EXPECT_EQ(Recorder().Of(GfxTopics::AchievementDetailOpen)[0]->Arg<AchievementConfig>(0).m_Id, 2);
    ASSERT_NE(row(1)->GetComponent<BroadDetailItemManager>(), nullptr) << "row 2 opened";
    EXPECT_EQ(Broad(*window), row(1)->GetComponent<BroadDetailItemManager>());

    // This is now the broad row, whose tap closes it, so the same position publishes the other
    // topic.
    Ui::UIEventListener::Get(*row(1))->OnClick();
    EXPECT_EQ(Recorder().Of(GfxTopics::AchievementDetailClose).size(), 1u);
    EXPECT_EQ(Broad(*window), nullptr);

    Windows().HideWindowByName("AchievementUI");
    // Published directly, without a tap, to test the window's subscription alone. Each row was
    // closed before hiding, so a broad row now could only come from this event.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::AchievementDetailOpen,
                                                       *AchievementConfigProvider::Instance().GetConfigById(4));
    EXPECT_EQ(Broad(*window), nullptr) << "a hidden window does not listen";
}

TEST_F(AchievementTest, EveryPathTheCodeLooksUpExists)
{
    // Covers the window's own template; the rows come from separate ones and are checked on live
    // copies below.
    EXPECT_EQ(CheckWindowTemplate<AchievementManager>("UI/Achievement/AchievementUI"), std::vector<std::string>{});
    Records({Record(1, 2, 0)});
    AchievementManager* window = Open(1);
    ASSERT_NE(window, nullptr);
    // One record gives one summary row, while the detail list holds a row for each of the three
    // achievements.
    ASSERT_EQ(window->SummaryRows().size(), 1u);
    auto* summary = window->SummaryRows().front()->GetComponent<AchievementItemManager>();
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summary->progress.Resolve(*summary), nullptr);
    // Opening id 1 makes its row broad and leaves 2 and 4 narrow, so one pass reaches both kinds
    // of row.
    for (Engine::GameObject* row : window->DetailRows()) {
        if (auto* broad = row->GetComponent<BroadDetailItemManager>()) {
            EXPECT_NE(broad->title.Resolve(*broad), nullptr);
            EXPECT_NE(broad->description.Resolve(*broad), nullptr);
            EXPECT_NE(broad->awardContainer.Resolve(*broad), nullptr);
            EXPECT_NE(broad->getAwardButton.Resolve(*broad), nullptr);
            EXPECT_NE(broad->obtained.Resolve(*broad), nullptr);
            for (auto& icon : broad->awardIcons)
                EXPECT_NE(icon.Resolve(*broad), nullptr);
            for (auto& star : broad->stars)
                EXPECT_NE(star.Resolve(*broad), nullptr);
        } else if (auto* narrow = row->GetComponent<SnorrowDetailItemManager>()) {
            EXPECT_NE(narrow->title.Resolve(*narrow), nullptr);
            EXPECT_NE(narrow->description.Resolve(*narrow), nullptr);
            EXPECT_NE(narrow->obtained.Resolve(*narrow), nullptr);
        } else {
            // A row of neither kind is reported, so it cannot slip through the loop unchecked.
            ADD_FAILURE() << row->Name() << " carries no row component";
        }
    }
}

}
}
