// The toolkit front-end's own grid: when it lays out, its cells, its two
// orders (each key worked out once) and the names the QOR order leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "Platform/Engine/Core/GameObject.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/toolkitui/UIGridForQOR.h"

namespace FrontendTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Builds grids for the tests and reads back their names and positions. The helpers work on m_Grid,
// the grid made last, so MakeGrid has to come before any of them.
class GridForQORTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // Items 1 to 9 have rows; 99 has none.
        std::string rows = "ItemId\tItemName\n";
        for (int id = 1; id <= 9; ++id)
            rows += std::to_string(id) + "\tItem " + std::to_string(id) + "\n";
        std::istringstream stream(rows);
        ItemConfigProvider::Instance().Load(&stream);
    }

    // A grid under the UI root with children named by `names`, each at
    // z = its index.
    UIGridForQOR* MakeGrid(const std::vector<std::string>& names)
    {
        m_Grid = Engine::CreateGameObject("Grid");
        m_Grid->GetTransform().SetParent(&UIRoot()->GetTransform(), false);
        for (std::size_t i = 0; i < names.size(); ++i) {
            GameObject* child = Engine::CreateGameObject(names[i]);
            child->GetTransform().SetParent(&m_Grid->GetTransform(), false);
            // No cell starts at x = -1 and y = -1, so a child still standing there was not laid
            // out. The z value records the child's index and should survive a layout, which
            // changes x and y.
            child->GetTransform().SetLocalPosition(Vector3(-1.0f, -1.0f, static_cast<float>(i)));
        }
        // Added after the children, so the grid already has all of them when its first frame
        // comes.
        return m_Grid->AddComponent<UIGridForQOR>();
    }

    // The index follows the child order under the grid, not the order of the cells. It keeps
    // pointing at the same object after a sort has renamed it.
    GameObject& Child(std::size_t index) const { return m_Grid->GetTransform().Children()[index]->GetGameObject(); }
    // A cell with an item of that id and score change.
    void MakeCell(std::size_t index, int id, int change) const
    {
        auto* cell = Child(index).AddComponent<ItemClick>();
        cell->ID = id;
        cell->fightScoreChange = change;
    }
    std::vector<std::string> ChildNames() const
    {
        std::vector<std::string> names;
        for (Engine::Transform* child : m_Grid->GetTransform().Children())
            names.push_back(child->GetGameObject().Name());
        return names;
    }
    // The names of the children ordered by their cells, line by line.
    std::vector<std::string> NamesInCellOrder() const
    {
        // This is a copy, so sorting it leaves the grid's own child order as it was.
        std::vector<Engine::Transform*> children = m_Grid->GetTransform().Children();
        std::stable_sort(children.begin(), children.end(), [](Engine::Transform* a, Engine::Transform* b) {
            const Vector3 pa = a->LocalPosition();
            const Vector3 pb = b->LocalPosition();
            // Lines run downwards, so a larger y comes first, and within a line a smaller x does.
            // Cells at (200, 0), (0, -200) and (0, 0) are thus read as (0, 0), (200, 0), (0,
            // -200).
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        std::vector<std::string> names;
        for (Engine::Transform* child : children)
            names.push_back(child->GetGameObject().Name());
        return names;
    }

    FreshDataTables m_Tables;
    // Points to the latest grid only. A test that makes several destroys the current one before it
    // calls MakeGrid again.
    GameObject* m_Grid = nullptr;
};

std::vector<std::string> GridChildNames(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Item" + std::to_string(i));
    return names;
}

TEST_F(GridForQORTest, WithNoOrderNoChildMovesButTheCallbackRuns)
{
    UIGridForQOR* grid = MakeGrid(GridChildNames(3));
    int raised = 0;
    grid->onReposition.Add([&] { ++raised; });
    // The first frame raises the callback once without being asked, so the later counts start from
    // 1.
    RunFrames(1);
    EXPECT_EQ(raised, 1);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Child(i).GetTransform().LocalPosition(), Vector3(-1.0f, -1.0f, static_cast<float>(i)));
    grid->SetRepositionNow(true);
    RunFrames(1);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Child(0).GetTransform().LocalPosition(), Vector3(-1.0f, -1.0f, 0.0f));
    // Writing false asks nothing.
    grid->SetRepositionNow(false);
    RunFrames(1);
    EXPECT_EQ(raised, 2);
}

TEST_F(GridForQORTest, AskedBeforeTheFirstFrameItOnlyMarksTheRepositionPending)
{
    UIGridForQOR* grid = MakeGrid(GridChildNames(2));
    grid->sorted = true;
    grid->Reposition();
    EXPECT_TRUE(grid->IsRepositionPending());
    EXPECT_FALSE(grid->IsInitDone());
    EXPECT_EQ(Child(1).GetTransform().LocalPosition(), Vector3(-1.0f, -1.0f, 1.0f));
    RunFrames(1);
    EXPECT_TRUE(grid->IsInitDone());
    EXPECT_FALSE(grid->IsRepositionPending());
    // The second cell is one default cell width of 200 to the right, on the first line, with z
    // still 1.
    EXPECT_EQ(Child(1).GetTransform().LocalPosition(), Vector3(200.0f, 0.0f, 1.0f));
    // The grid then costs nothing per frame.
    EXPECT_FALSE(grid->Enabled());
}

TEST_F(GridForQORTest, CellsFollowTheArrangementAndTheLineLength)
{
    using A = UIGridForQOR::Arrangement;
    struct Case {
        const char* Name;
        A Arrangement;
        int MaxPerLine;
        std::size_t Child;
        Vector3 Expected;
    };
    const Case cases[] = {
        {"zero per line, horizontal: one row", A::Horizontal, 0, 4, {800.0f, 0.0f, 4.0f}},
        {"zero per line, vertical: one column", A::Vertical, 0, 4, {0.0f, -800.0f, 4.0f}},
        {"three per line, horizontal: the fifth child", A::Horizontal, 3, 4, {200.0f, -200.0f, 4.0f}},
        {"three per line, vertical: the fifth child", A::Vertical, 3, 4, {200.0f, -200.0f, 4.0f}},
        {"three per line, vertical: the third child", A::Vertical, 3, 2, {0.0f, -400.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UIGridForQOR* grid = MakeGrid(GridChildNames(5));
        grid->arrangement = c.Arrangement;
        grid->maxPerLine = c.MaxPerLine;
        // Needed for any child to move at all. The names Item0 to Item4 sort into their child
        // order, so a child's index is also its cell number.
        grid->sorted = true;
        RunFrames(1);
        EXPECT_EQ(Child(c.Child).GetTransform().LocalPosition(), c.Expected);
        Engine::Destroy(m_Grid);
        RunFrames(1);
    }
}

TEST_F(GridForQORTest, TheQORSortRenamesByScoreAndALaterNameSortKeepsIt)
{
    UIGridForQOR* grid = MakeGrid({"a", "b", "c", "d", "e", "f"});
    MakeCell(0, 1, -5);  // a: -5
    MakeCell(1, 2, 30);  // b: 30
    // c: no cell, key 0; equal keys keep their child order
    MakeCell(3, 99, 50);  // d: no row, key 0
    MakeCell(4, 3, 7);    // e: 7
    MakeCell(5, 4, -40);  // f: -40
    // Lets the grid finish its first frame before the score order is requested.
    RunFrames(1);
    // Higher scores come first. The keys 30, 7, 0, 0, -5 and -40 belong to b, e, c, d, a and f,
    // which become Item0 to Item5 in that order. Child a is therefore Item4, and f, the sixth,
    // stands at x = 5 * 200 = 1000.
    grid->SetSortRepositionForZQ(true);
    RunFrames(1);
    // Children keep their child order; names and cells follow the score.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item4", "Item0", "Item2", "Item3", "Item1", "Item5"}));
    EXPECT_EQ(NamesInCellOrder(), (std::vector<std::string>{"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"}));
    EXPECT_EQ(Child(1).GetTransform().LocalPosition(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Child(5).GetTransform().LocalPosition(), Vector3(1000.0f, 0.0f, 5.0f));

    // A name-ordered reposition after shuffled positions lays out the same.
    for (std::size_t i = 0; i < 6; ++i)
        Child(i).GetTransform().SetLocalPosition(Vector3(-1.0f, -1.0f, static_cast<float>(i)));
    // Switches to the order by name. The names now carry the ranks from the score order, so child
    // 0, named Item4, returns to x = 4 * 200 = 800.
    grid->sorted = true;
    grid->SetRepositionNow(true);
    RunFrames(1);
    EXPECT_EQ(NamesInCellOrder(), (std::vector<std::string>{"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"}));
    EXPECT_EQ(Child(0).GetTransform().LocalPosition(), Vector3(800.0f, 0.0f, 0.0f));
}

TEST_F(GridForQORTest, InactiveChildrenAreSortedAndPlacedOnlyWhenNotHidden)
{
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hideInactive" : "inactive kept");
        UIGridForQOR* grid = MakeGrid({"x", "y", "z"});
        grid->hideInactive = hide;
        MakeCell(0, 1, 1);
        MakeCell(1, 2, 9);
        MakeCell(2, 3, 5);
        // The inactive child has the highest score, so whether it is counted changes the names of
        // both others. Skipped, z and x become Item0 and Item1 while y keeps its name and place.
        // Counted, y takes Item0 and the first cell, and z and x move back by one.
        Child(1).SetActive(false);
        RunFrames(1);
        grid->SetSortRepositionForZQ(true);
        RunFrames(1);
        if (hide) {
            EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item1", "y", "Item0"}));
            EXPECT_EQ(Child(1).GetTransform().LocalPosition(), Vector3(-1.0f, -1.0f, 1.0f));
        } else {
            EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item2", "Item0", "Item1"}));
            EXPECT_EQ(Child(1).GetTransform().LocalPosition(), Vector3(0.0f, 0.0f, 1.0f));
        }
        Engine::Destroy(m_Grid);
        RunFrames(1);
    }
}

TEST_F(GridForQORTest, TheNameOrderKeepsThePartsRuleOnRandomNames)
{
    // The number is what follows the first four characters, whatever they are. A minus sign and
    // spaces around the digits are accepted. A short name, trailing letters or a value too large
    // for an int gives no number. The last case shows that characters are counted, not bytes.
    EXPECT_EQ(UIGridForQOR::NameNumber("Item10"), 10);
    EXPECT_EQ(UIGridForQOR::NameNumber("Item-3"), -3);
    EXPECT_EQ(UIGridForQOR::NameNumber("Item 7 "), 7);
    EXPECT_EQ(UIGridForQOR::NameNumber("Item"), std::nullopt);
    EXPECT_EQ(UIGridForQOR::NameNumber("Ite"), std::nullopt);
    EXPECT_EQ(UIGridForQOR::NameNumber("Item1x"), std::nullopt);
    EXPECT_EQ(UIGridForQOR::NameNumber("Item99999999999"), std::nullopt);
    EXPECT_EQ(UIGridForQOR::NameNumber("格子格子12"), 12);

    // A fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(54);
    const char* odd[] = {"Cell", "Itemx", "It", "Item+", "Item12a"};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> names;
        const int count = 5 + static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) {
            // About one name in five has no number after its first four characters. The rest run
            // from Item-50 to Item149, so negative numbers and repeated names can occur.
            if (random() % 5 == 0)
                names.push_back(odd[random() % 5]);
            else
                names.push_back("Item" + std::to_string(static_cast<int>(random() % 200) - 50));
        }
        MakeGrid(names);
        std::vector<Engine::Transform*> list = m_Grid->GetTransform().Children();
        const std::vector<Engine::Transform*> before = list;
        UIGridForQOR::Sort(list);
        // The same children, and no pair the Part's rule orders is reversed.
        std::vector<Engine::Transform*> a = before;
        std::vector<Engine::Transform*> b = list;
        // Sorted by address on both sides, so the comparison ignores the order and fails if the
        // sort lost or doubled a child.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
        // Compares every pair and not just neighbours. A rule that gives 0 for some pairs need not
        // carry over from one neighbour to the next, so two names farther apart could still be
        // reversed.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                ASSERT_LE(UIGridForQOR::SortByName(list[i], list[j]), 0)
                    << list[i]->GetGameObject().Name() << " before " << list[j]->GetGameObject().Name();
        Engine::Destroy(m_Grid);
    }
    // Item10 after Item9.
    MakeGrid({"Item10", "Item9"});
    // As plain text "Item10" would come before "Item9", because '1' is less than '9'. The expected
    // result shows that the numbers are compared.
    std::vector<Engine::Transform*> list = m_Grid->GetTransform().Children();
    UIGridForQOR::Sort(list);
    EXPECT_EQ(list[0]->GetGameObject().Name(), "Item9");
}

TEST_F(GridForQORTest, TheQOROrderKeepsThePartsRuleOnRandomScores)
{
    std::mt19937 random(7);
    MakeGrid(GridChildNames(60));
    for (std::size_t i = 0; i < 60; ++i) {
        const int kind = static_cast<int>(random() % 4);
        if (kind == 0)
            continue;  // no cell
        // Kind 1 uses id 99, which has no row, while kinds 2 and 3 use ids 1 to 9. Changes lie
        // between -100 and 100, so cells that count as 0 fall among both higher and lower scores.
        MakeCell(i, kind == 1 ? 99 : 1 + static_cast<int>(random() % 9), static_cast<int>(random() % 201) - 100);
    }
    std::vector<Engine::Transform*> list = m_Grid->GetTransform().Children();
    UIGridForQOR::QORSort(list);
    // Neighbours are enough here, since each child is ordered by a single whole number.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        ASSERT_LE(UIGridForQOR::SortByQOR(list[i], list[i + 1]), 0) << "at " << i;
}

}
}
