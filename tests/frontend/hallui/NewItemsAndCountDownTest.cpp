// The new-items list and the count-down effect from their templates: the
// fills (mismatched lists, amounts of zero or less, a second fill) and the
// plays of two enablings, the first one frame after enabling.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/hallui/CountDownAnimation.h"
#include "frontend/hallui/UIGetNewItems.h"

namespace FrontendTests {
namespace {

// Checks two hall widgets loaded from their templates: the list of newly received items and the
// count-down effect. The list is filled through SetNewItems and read back through the cells' count
// labels, so the tests see which entries got a cell and in what order. The count-down is followed
// by its pending and played counters together with the number of effect copies found in the scene.
class NewItemsAndCountDownTest : public HallFixture {
protected:
    // Counts copies by the name an instantiated "Effect" object receives, so the template's own
    // "Effect" is left out. A copy is found through its UILabel.
    static std::size_t EffectCopies()
    {
        std::size_t copies = 0;
        for (Ui::UILabel* label : Engine::FindObjectsOfType<Ui::UILabel>())
            if (label->GetGameObject().Name() == "Effect(Clone)")
                ++copies;
        return copies;
    }
    // Returns one entry per cell, in cell order. A cell without a count label yields a marker
    // text, so the list keeps its length and a failed comparison shows which cell is at fault.
    static std::vector<std::string> CellCounts(const UIGetNewItems& items)
    {
        std::vector<std::string> counts;
        for (const auto& cell : items.Cells()) {
            Engine::Transform* label = cell.Get() ? cell.Get()->GetTransform().Find("Label") : nullptr;
            Ui::UILabel* text = label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
            counts.push_back(text ? text->Text() : std::string("<no count label>"));
        }
        return counts;
    }
};

TEST_F(NewItemsAndCountDownTest, TheNewItemsTemplateFillsItsTableAndReplacesTheLastFill)
{
    FreshDataTables tables;
    std::istringstream rows("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\n"
                            "3001\tPulse\tpulse1\t1\t3001\n"
                            "3011\tPulse II\tpulse2\t1\t3011\n"
                            "101\tGold Coin\ticon_gold\t4\t0\n"
                            "102\tDiamond\ticon_diamond\t4\t0\n"
                            "108\tPopularity\ticon_popularity\t4\t0\n");
    ItemConfigProvider::Instance().Load(&rows);
    auto* items = LoadWindow<UIGetNewItems>("UI/GetNewItems");
    ASSERT_NE(items, nullptr);
    RunFrames(1);
    ASSERT_NE(items->tableContainer.Get(), nullptr);
    ASSERT_NE(items->itemObj.Get(), nullptr);
    ASSERT_NE(items->closeButton.Get(), nullptr);

    // The listed items come first, then the four amounts in argument order. The amounts 0 and -3
    // get no cell, so six inputs leave four cells: X1, X4, X500 and X7.
    items->SetNewItems({3001, 3011}, {1, 4}, 500, 0, -3, 7);
    EXPECT_EQ(CellCounts(*items), (std::vector<std::string>{"X1", "X4", "X500", "X7"}));
    const Engine::GameObject* first = items->Cells().front().Get();

    // Lists of different lengths leave the window as it was.
    items->SetNewItems({3001, 3011, 3021}, {1, 2}, 10, 10, 10, 10);
    EXPECT_EQ(CellCounts(*items), (std::vector<std::string>{"X1", "X4", "X500", "X7"}));
    // The same object as before: the cells were not torn down and rebuilt with equal counts.
    EXPECT_EQ(items->Cells().front().Get(), first);

    // A second fill replaces every cell of the first.
    items->SetNewItems({}, {}, 0, 20, 0, 0);
    EXPECT_EQ(CellCounts(*items), std::vector<std::string>{"X20"});
    // Counts the table's real children, so old cells must have left the hierarchy and not just the
    // Cells() list.
    EXPECT_EQ(items->tableContainer.Get()->GetGameObject().GetTransform().ChildCount(), 1);
}

TEST_F(NewItemsAndCountDownTest, TwoEnablingsPlaySixCopiesTheFirstOneFrameAfterEnabling)
{
    Engine::GameObject* root = LoadTemplate("UI/CountDown");
    ASSERT_NE(root, nullptr);
    auto* countDown = root->GetComponent<CountDownAnimation>();
    ASSERT_NE(countDown, nullptr);
    ASSERT_NE(countDown->effectCount.Get(), nullptr);
    ASSERT_NE(countDown->posCount.Get(), nullptr);
    // The first play has a delay of zero, yet no copy exists until a frame has run: enabling
    // queues the plays and the update starts them.
    EXPECT_FLOAT_EQ(countDown->playTimeCount1, 0.0f);
    EXPECT_EQ(countDown->PendingCount(), 3u);
    EXPECT_EQ(EffectCopies(), 0u);
    RunFrames(1);
    EXPECT_EQ(EffectCopies(), 1u);
    // Enabled again: three more plays, beside the two still waiting.
    countDown->SetEnabled(false);
    countDown->SetEnabled(true);
    // Three were queued and one has played, which leaves two; the second enabling adds three,
    // making five.
    EXPECT_EQ(countDown->PendingCount(), 5u);
    RunFrames(1);
    EXPECT_EQ(EffectCopies(), 2u);
    // 130 frames of 1/60 s are about 2.17 s, enough for every queued play to start and for the
    // first copies to outlive their two seconds.
    RunFrames(2 * 60 + 10, 1.0f / 60.0f);
    EXPECT_EQ(countDown->PendingCount(), 0u);
    EXPECT_EQ(countDown->PlayedCount(), 6u);
    // Each copy lives two seconds: the early ones are gone again.
    EXPECT_LT(EffectCopies(), 6u);
}

}
}
