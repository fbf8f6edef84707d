// The chest review: the chest's drop row, the cells it paints, the pop-up
// growing out of the chest and back into it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UILabel.h"
#include "StageFixture.h"
#include "frontend/stages/ReviewAward.h"
#include "frontend/stages/UICurrentChapter.h"

namespace FrontendTests {
namespace {

// Shows a one-chapter map for each test and uses the reward pop-up through the chapter page,
// through a chest's click handler, or directly. SetUp fills the window, item, stage and drop
// tables before it enters a role and shows the map, so the page has its data by the time a chest
// is used. The tests take the page and the pop-up from the window manager and read a cell's label
// to see what was painted. Opening and closing are animated, so frames have to run before a final
// position or a hidden window can be checked.
class ReviewAwardTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("9\tSceneSelect\tUI/Stage/SceneSelect\t\t\t\t\t\t\t\t-1\t\t2\n"
                "3012\tReviewAward\tUI/Stage/ReviewAward\t\t\t\t\t\t\t\t0\t1\t\n"
                "90\tSceneIntroduce\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        std::istringstream items("ItemId\tItemName\tItemTrueName\n2001\tBolt\tb\n2002\tNut\tn\n");
        ItemConfigProvider::Instance().Load(&items);
        // Row 0 declares three entries: 2001 once, 2002 twice, and id 0 with a count of 3. The
        // last has a count but no item, so its cell has to stay blank instead of showing X3.
        std::istringstream drops("Id\tItemCount\tWarriorItem0\tCount0\tWarriorItem1\tCount1\tWarriorItem2\tCount2\n"
                                 "0\t3\t2001\t1\t2002\t2\t0\t3\n");
        LoadStages(Chapters(1, 3));
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        EnterRole({});
        {
            // The inner block releases the write lock before the map is shown and frames run.
            auto lock = LobbyClient::Instance().LockForWrite();
            LobbyClient::Instance().CurrentRole()->m_HeroId = 1;
        }
        ShowMap();
        RunFrames(1);
    }
    // Null when the map is not loaded or has no page yet, so callers assert on it before use.
    UICurrentChapter* Page()
    {
        Engine::GameObject* map = Windows().GetWindowGoByName("SceneSelect");
        auto pages = map ? map->GetComponentsInChildren<UICurrentChapter>() : std::vector<UICurrentChapter*>{};
        return pages.empty() ? nullptr : pages.front();
    }
    ReviewAward* Review()
    {
        Engine::GameObject* object = Windows().GetWindowGoByName("ReviewAward");
        return object ? object->GetComponent<ReviewAward>() : nullptr;
    }
    // The item cells start at child 1, so drop entry 0 is read from child 1 and entry 2 from child
    // 3.
    static std::string Count(ReviewAward& review, int child)
    {
        Engine::Transform* cell = review.GetTransform().GetChild(child);
        return cell->Find("Label")->GetGameObject().GetComponent<Ui::UILabel>()->Text();
    }
};

TEST_F(ReviewAwardTest, TheChestsReviewGrowsOutOfItAndBack)
{
    UICurrentChapter* page = Page();
    ASSERT_NE(page, nullptr);
    Ui::UISprite* chest0 = page->Box(0);
    Ui::UISprite* chest1 = page->Box(1);
    ASSERT_NE(chest0, nullptr);
    ASSERT_NE(chest1, nullptr);
    // The two chests get different positions before either opens the pop-up, so the start position
    // tells which chest it came from.
    chest0->GetTransform().SetLocalPosition(Engine::Vector3(100.0f, 50.0f, 0.0f));
    chest1->GetTransform().SetLocalPosition(Engine::Vector3(-20.0f, 10.0f, 0.0f));
    page->ReviewReward(0);
    ReviewAward* review = Review();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(Windows().IsWindowVisible("ReviewAward"));
    EXPECT_EQ(review->ParentPos(), Engine::Vector3(100.0f, 50.0f, 0.0f));
    // The resting place is the chest's position plus (80, 135): 100 + 80 = 180 and 50 + 135 = 185.
    EXPECT_EQ(review->ToPos(), Engine::Vector3(180.0f, 185.0f, 0.0f));
    // Items 2001 × 1, 2002 × 2; the third entry is no item.
    EXPECT_EQ(Count(*review, 1), "X1");
    EXPECT_EQ(Count(*review, 2), "X2");
    EXPECT_EQ(Count(*review, 3), "");
    // Thirty frames of 0.02 seconds give the growth 0.6 seconds, enough to reach the resting place
    // exactly.
    RunFrames(30, 0.02f);
    EXPECT_EQ(review->GetTransform().LocalPosition(), Engine::Vector3(180.0f, 185.0f, 0.0f));
    review->OnCloseClick();
    // Closing starts the way back and does not hide the window at once; it is gone only after the
    // frames below.
    EXPECT_TRUE(Windows().IsWindowVisible("ReviewAward"));
    RunFrames(30, 0.02f);
    EXPECT_FALSE(Windows().IsWindowVisible("ReviewAward"));
    // Opened again from the other chest, it starts there.
    page->ReviewReward(1);
    EXPECT_TRUE(Windows().IsWindowVisible("ReviewAward"));
    EXPECT_EQ(Review()->ParentPos(), Engine::Vector3(-20.0f, 10.0f, 0.0f));
    RunFrames(1, 0.02f);
    // The first opening came to rest at y 185. One frame into the second, the pop-up must still be
    // lower than that.
    EXPECT_LT(Review()->GetTransform().LocalPosition().y, 185.0f);
}

TEST_F(ReviewAwardTest, ABoundChestRequestsItsRewardOrOpensItsReview)
{
    UICurrentChapter* page = Page();
    ASSERT_NE(page, nullptr);
    Engine::GameObject& chest0 = page->Box(0)->GetGameObject();
    Engine::GameObject& chest1 = page->Box(1)->GetGameObject();
    page->AddGetRewardEvent(&chest0, 4, 0, 1);
    page->AddReviewRewardEvent(&chest1, 4, 1, 1);
    // Binding a missing chest must be harmless; nothing is clicked for it later.
    page->AddGetRewardEvent(nullptr, 4, 2, 1);
    // Cleared after the binding, so the count below holds what the click itself published.
    Recorder().Clear();
    Ui::UIEventListener::Get(chest0)->OnClick();
    const auto requests = Recorder().Of(LogicTopics::GeGetChapterReward);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front()->Arg<std::int32_t>(0), 4);
    EXPECT_EQ(requests.front()->Arg<std::int32_t>(1), 0);
    EXPECT_EQ(requests.front()->Arg<std::int32_t>(2), 1);
    EXPECT_FALSE(Windows().IsWindowVisible("ReviewAward"));

    Ui::UIEventListener::Get(chest1)->OnClick();
    EXPECT_TRUE(Windows().IsWindowVisible("ReviewAward"));
    // Still the one request from the first chest: opening a review asks for no reward.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGetChapterReward).size(), 1u);
    EXPECT_EQ(Count(*Review(), 2), "X2");
}

TEST_F(ReviewAwardTest, AChestWithoutADropRowOpensNothing)
{
    UICurrentChapter* page = Page();
    ASSERT_NE(page, nullptr);
    // Only a row other than 0 in the drop table.
    SceneConfigProvider::Instance().Reset();
    std::istringstream drops("Id\tItemCount\tWarriorItem0\tCount0\n500\t1\t2001\t1\n");
    SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
    ClearLog();
    page->ReviewReward(0);
    EXPECT_FALSE(Windows().IsWindowVisible("ReviewAward"));
    // One failed lookup logs one line, and the window is never shown.
    EXPECT_EQ(LogLinesWith("has no drop row").size(), 1u);
}

TEST_F(ReviewAwardTest, TwoItemsAndThreeCountsPaintTwoCells)
{
    Engine::GameObject* object = Windows().TryGetWindowGameObject("ReviewAward");
    ReviewAward* review = object->GetComponent<ReviewAward>();
    const std::vector<int> items{2001, 2002};
    const std::vector<int> counts{4, 5, 6};
    // The shorter list sets the number of painted cells, so the third count, 6, has no item and is
    // dropped.
    review->InitReviewAward(&items, &counts, nullptr);
    EXPECT_EQ(Count(*review, 1), "X4");
    EXPECT_EQ(Count(*review, 2), "X5");
    EXPECT_EQ(Count(*review, 3), "");
    // No item list: nothing painted, the pop-up still opens.
    review->InitReviewAward(nullptr, nullptr, nullptr);
    // X4 is left from the call before, which shows that a null list leaves the cells as they were
    // and does not clear them.
    EXPECT_EQ(Count(*review, 1), "X4");
}

TEST_F(ReviewAwardTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<ReviewAward>("UI/Stage/ReviewAward"), std::vector<std::string>{});
}

}
}
