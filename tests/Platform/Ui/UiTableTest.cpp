// Tables: rows and columns sized by their children with padding, both
// directions, sorting, the pending layout laid out once with its
// after-layout callback; and keeping a grid's or a table's contents within
// the panel above.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UITable.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class UiTableTest : public UiTest {
protected:
    // A table under the root with children of the given sizes (centred
    // sprites), named Row0, Row1, ...
    Ui::UITable* MakeTable(const std::vector<Vector2>& sizes, Engine::GameObject* parent = nullptr)
    {
        Engine::GameObject* object = Ui::UITools::AddChild(parent ? *parent : *m_Root, "Table");
        auto* table = object->AddComponent<Ui::UITable>();
        for (std::size_t i = 0; i < sizes.size(); ++i)
            MakeSprite("Row" + std::to_string(i), *object, 2, 0.0f, 0.0f, static_cast<int>(sizes[i].x),
                       static_cast<int>(sizes[i].y), false);
        return table;
    }
    static Vector2 At(Ui::UITable& table, const std::string& child)
    {
        Vector3 p = table.GetTransform().Find(child)->LocalPosition();
        return {p.x, p.y};
    }
};

TEST_F(UiTableTest, RowsAndColumnsTakeTheirChildrensSizesWithPadding)
{
    using Direction = Ui::UITable::Direction;
    struct Case {
        const char* Name;
        int Columns;
        Direction Way;
        Vector2 Padding;
        std::vector<Vector2> Expected;  // Row0, Row1, Row2
    };
    // Children 100 by 40, 60 by 20 and 80 by 60, centred on their origins.
    const Case cases[] = {
        {"one column down, padded", 1, Direction::Down, {0.0f, 5.0f}, {{50, -25}, {30, -65}, {40, -115}}},
        {"one row (no columns)", 0, Direction::Down, {10.0f, 0.0f}, {{60, -20}, {160, -10}, {250, -30}}},
        {"two columns down", 2, Direction::Down, {0.0f, 0.0f}, {{50, -20}, {130, -10}, {40, -70}}},
        {"one column up, padded", 1, Direction::Up, {0.0f, 5.0f}, {{50, 25}, {30, 65}, {40, 115}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ui::UITable* table = MakeTable({{100, 40}, {60, 20}, {80, 60}});
        table->SetColumns(c.Columns);
        table->SetDirection(c.Way);
        table->SetPadding(c.Padding);
        RunFrames(1, 0.016f);
        for (int i = 0; i < 3; ++i) {
            Vector2 at = At(*table, "Row" + std::to_string(i));
            EXPECT_NEAR(at.x, c.Expected[static_cast<std::size_t>(i)].x, 1e-3f) << "Row" << i;
            EXPECT_NEAR(at.y, c.Expected[static_cast<std::size_t>(i)].y, 1e-3f) << "Row" << i;
        }
        Engine::DestroyNow(&table->GetGameObject());
    }
}

// The layout is the table's own: the window around it popping in from
// nothing, far off, turned or enlarged changes no row's place.
TEST_F(UiTableTest, TheWindowAroundTheTableChangesNoRowsPlace)
{
    struct Case {
        const char* Name;
        Vector3 Position;
        Vector3 Turn;
        Vector3 Scale;
    };
    const Case cases[] = {
        {"scaled to nothing", {}, {}, {0.0f, 0.0f, 0.0f}},
        {"flat in x", {}, {}, {0.0f, 1.0f, 1.0f}},
        {"moved and turned", {300.0f, -200.0f, 0.0f}, {0.0f, 0.0f, 30.0f}, {1.0f, 1.0f, 1.0f}},
        {"enlarged", {}, {}, {2.0f, 2.0f, 1.0f}},
    };
    // One column down: children 100 by 40, 60 by 20 and 80 by 60.
    const Vector2 expected[] = {{50, -20}, {30, -50}, {40, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* window = Ui::UITools::AddChild(*m_Root, "Window");
        window->GetTransform().SetLocalPosition(c.Position);
        window->GetTransform().SetLocalEulerAngles(c.Turn);
        window->GetTransform().SetLocalScale(c.Scale);
        Ui::UITable* table = MakeTable({{100, 40}, {60, 20}, {80, 60}}, window);
        table->SetColumns(1);
        RunFrames(1, 0.016f);
        for (int i = 0; i < 3; ++i) {
            Vector2 at = At(*table, "Row" + std::to_string(i));
            EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << "Row" << i;
            EXPECT_NEAR(at.y, expected[i].y, 1e-3f) << "Row" << i;
        }
        Engine::DestroyNow(window);
    }
}

TEST_F(UiTableTest, APendingLayoutSortsOnceAndThenCallsBack)
{
    Ui::UITable* table = MakeTable({{100, 40}, {100, 40}, {100, 40}});
    table->GetTransform().Find("Row0")->GetGameObject().SetName("Charlie");
    table->GetTransform().Find("Row1")->GetGameObject().SetName("Alpha");
    table->GetTransform().Find("Row2")->GetGameObject().SetName("Bravo");
    table->SetColumns(1);
    std::vector<std::string> seen;
    table->OnReposition().Add([&] {
        // After the layout the rows stand where the callback can read them.
        seen.push_back(std::to_string(static_cast<int>(At(*table, "Bravo").y)));
    });
    // Asked before its first frame: laid out once, in the step before it.
    table->Reposition();
    table->SetRepositionNow(true);
    EXPECT_TRUE(table->IsRepositionPending());
    EXPECT_TRUE(seen.empty());
    RunFrames(1, 0.016f);
    EXPECT_EQ(seen, std::vector<std::string>{"-100"});  // child order: the third row
    EXPECT_FALSE(table->IsRepositionPending());

    // Sorted by name, asked three times: one layout at the next update.
    table->SetSorting(Ui::UITable::Sorting::Alphabetic);
    for (int i = 0; i < 3; ++i)
        table->SetRepositionNow(true);
    EXPECT_EQ(seen.size(), 1u);
    RunFrames(2, 0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"-100", "-60"}));
    EXPECT_NEAR(At(*table, "Alpha").y, -20.0f, 1e-3f);
    EXPECT_NEAR(At(*table, "Charlie").y, -100.0f, 1e-3f);

    // A custom comparer: reverse names, laid out at once.
    table->SetCustomSort([](const Engine::Transform& a, const Engine::Transform& b) {
        return b.GetGameObject().Name().compare(a.GetGameObject().Name());
    });
    table->Reposition();
    EXPECT_NEAR(At(*table, "Charlie").y, -20.0f, 1e-3f);
    EXPECT_NEAR(At(*table, "Alpha").y, -100.0f, 1e-3f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UiTableTest, KeepWithinPanelBringsTheContentsBackInside)
{
    struct Case {
        const char* Name;
        bool Grid;
        bool ScrollView;
    };
    const Case cases[] = {
        {"grid in a scroll view", true, true},
        {"grid in a plain panel", true, false},
        {"table in a scroll view", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ui::UIPanel* panel = MakePanel("List", 1);
        panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion(Engine::Vector4(0.0f, 0.0f, 400.0f, 400.0f));
        if (c.ScrollView)
            panel->GetGameObject().AddComponent<Ui::UIScrollView>()->SetMovement(
                Ui::UIScrollView::Movement::Unrestricted);
        Engine::GameObject* holder = Ui::UITools::AddChild(panel->GetGameObject(), "Cells");
        holder->GetTransform().SetLocalPosition(Vector3(-150.0f, 150.0f, 0.0f));
        for (int i = 0; i < 4; ++i)
            MakeSprite("Cell" + std::to_string(i), *holder, 2, 0.0f, 0.0f, 100, 100, false);
        if (c.Grid) {
            auto* grid = holder->AddComponent<Ui::UIGrid>();
            grid->SetCellWidth(100.0f);
            grid->SetCellHeight(100.0f);
            grid->SetMaxPerLine(2);
            grid->SetKeepWithinPanel(true);
        } else {
            auto* table = holder->AddComponent<Ui::UITable>();
            table->SetColumns(2);
            table->SetKeepWithinPanel(true);
        }
        RunFrames(1, 0.016f);
        // The cells pushed off to the lower right, then laid out again.
        holder->GetTransform().SetLocalPosition(Vector3(600.0f, -600.0f, 0.0f));
        if (c.Grid)
            holder->GetComponent<Ui::UIGrid>()->Reposition();
        else
            holder->GetComponent<Ui::UITable>()->Reposition();
        for (int i = 0; i < 4; ++i) {
            Engine::Vector3 world = holder->GetTransform().Find("Cell" + std::to_string(i))->Position();
            EXPECT_TRUE(panel->IsVisible(world)) << "Cell" << i;
        }
        if (c.ScrollView) {  // moved as a scroll: the clip offset follows
            EXPECT_NEAR(panel->ClipOffset().x, -panel->GetTransform().LocalPosition().x, 1e-3f);
        }
        Engine::DestroyNow(&panel->GetGameObject());
    }
}

}
}
