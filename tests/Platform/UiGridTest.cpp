// The toolkit's grid and spring position: cells by arrangement and line
// length, hidden children, sorts, when a reposition runs, smooth moves, and
// the spring's motion on both clocks.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Ui/SpringPosition.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UiComponents.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Ui::UIGrid;

// Builds grids of named children and single springs in a test engine, and checks where the objects
// end up and when they move. A grid made by MakeGrid lays out nothing until its first frame or,
// when disabled or on an inactive object, until Reposition is called. After that first layout,
// Reposition acts at once, while SetRepositionNow wakes the grid for the next frame. A smooth grid
// hands later moves to SpringPosition components, which then need frames of their own to arrive.
// Expected cells rest on the default cell of 200 by 200, with y going down.
class UiGridTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Ui::RegisterComponents();
    }

    // A grid object with children named by `names`, each at z = its index.
    UIGrid* MakeGrid(const std::vector<std::string>& names, GameObject*& gridObject)
    {
        gridObject = Engine::CreateGameObject("Grid");
        for (std::size_t i = 0; i < names.size(); ++i) {
            GameObject* child = Engine::CreateGameObject(names[i]);
            child->GetTransform().SetParent(&gridObject->GetTransform(), false);
            // (-1, -1) is no cell of the grid, so a child that was never placed is easy to tell,
            // and the index in z shows whether the layout keeps the depth.
            child->GetTransform().SetLocalPosition(Vector3(-1.0f, -1.0f, static_cast<float>(i)));
        }
        // The grid comes last, when its children are already in place.
        return gridObject->AddComponent<UIGrid>();
    }

    static std::vector<std::string> Names(int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back("Item" + std::to_string(i));
        return names;
    }

    // Gives a child's position relative to the grid. The child must exist, as the result of Find
    // is used directly.
    static Vector3 At(const GameObject& grid, const std::string& child)
    {
        return grid.GetTransform().Find(child)->LocalPosition();
    }
};

// With n per line, child i sits at step i % n along its line and on line i / n. In rows of three,
// Item5 has column 2 and row 1, so (400, -200); in columns of three the two swap, giving (200,
// -400).
TEST_F(UiGridTest, CellsFollowTheArrangementAndTheLineLength)
{
    using A = UIGrid::Arrangement;
    struct Case {
        const char* Name;
        A Arrangement;
        // 0 or less means that the line never wraps.
        int MaxPerLine;
        // The x and y of each child by its index; the loop below reads seven of them.
        std::vector<std::pair<float, float>> Expected;
    };
    const Case cases[] = {
        {"rows of three",
         A::Horizontal,
         3,
         {{0, 0}, {200, 0}, {400, 0}, {0, -200}, {200, -200}, {400, -200}, {0, -400}}},
        {"columns of three",
         A::Vertical,
         3,
         {{0, 0}, {0, -200}, {0, -400}, {200, 0}, {200, -200}, {200, -400}, {400, 0}}},
        {"one endless row", A::Horizontal, 0, {{0, 0}, {200, 0}, {400, 0}, {600, 0}, {800, 0}, {1000, 0}, {1200, 0}}},
        {"one endless column",
         A::Vertical,
         0,
         {{0, 0}, {0, -200}, {0, -400}, {0, -600}, {0, -800}, {0, -1000}, {0, -1200}}},
        {"a negative line length is endless",
         A::Horizontal,
         -2,
         {{0, 0}, {200, 0}, {400, 0}, {600, 0}, {800, 0}, {1000, 0}, {1200, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        GameObject* gridObject = nullptr;
        UIGrid* grid = MakeGrid(Names(7), gridObject);
        grid->SetArrangement(c.Arrangement);
        grid->SetMaxPerLine(c.MaxPerLine);
        // No Reposition is asked for: a new grid lays itself out in its first frame.
        RunFrames(1);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            Vector3 position = At(*gridObject, "Item" + std::to_string(i));
            EXPECT_FLOAT_EQ(position.x, c.Expected[static_cast<std::size_t>(i)].first);
            EXPECT_FLOAT_EQ(position.y, c.Expected[static_cast<std::size_t>(i)].second);
            // Each child keeps its depth.
            EXPECT_FLOAT_EQ(position.z, static_cast<float>(i));
        }
    }
    // The fifth child of rows of three with cells of 200 by 200.
    Engine::Reset();
    GameObject* gridObject = nullptr;
    UIGrid* grid = MakeGrid(Names(5), gridObject);
    grid->SetMaxPerLine(3);
    // Before the first frame this only leaves a request, so the frame after it is needed. Item4
    // then gets column 4 % 3 = 1 and row 4 / 3 = 1, and keeps its depth of 4.
    grid->Reposition();
    RunFrames(1);
    EXPECT_EQ(At(*gridObject, "Item4"), Vector3(200.0f, -200.0f, 4.0f));
}

// With Item1 off and hidden, Item2 moves up into cell 1 at x = 200; when inactive children are
// kept, Item1 holds that cell and Item2 stays in cell 2 at x = 400.
TEST_F(UiGridTest, InactiveChildrenTakeACellOnlyWhenNotHidden)
{
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "kept");
        Engine::Reset();
        GameObject* gridObject = nullptr;
        UIGrid* grid = MakeGrid(Names(4), gridObject);
        grid->SetHideInactive(hide);
        gridObject->GetTransform().Find("Item1")->GetGameObject().SetActive(false);
        RunFrames(1);
        EXPECT_FLOAT_EQ(At(*gridObject, "Item2").x, hide ? 200.0f : 400.0f);
        EXPECT_FLOAT_EQ(At(*gridObject, "Item3").x, hide ? 400.0f : 600.0f);
        // The list of placed children follows the same rule: a hidden child is missing from it.
        EXPECT_EQ(grid->PlacedChildren().size(), hide ? 3u : 4u);
    }
}

// Each case compares the order in PlacedChildren with the expected names, and then the cells, so
// the list and the positions have to agree.
TEST_F(UiGridTest, SortsPlaceChildrenByNamePositionOrAComparerAndKeepEqualsInChildOrder)
{
    using S = UIGrid::Sorting;
    // A comparer gives a negative number when the first child goes before the second, 0 for equal
    // and a positive one otherwise. substr(4) drops "Item", so Item9 against Item10 gives 9 - 10 =
    // -1, where a comparison by text puts Item10 first.
    auto numberInName = [](const Engine::Transform& a, const Engine::Transform& b) {
        return std::stoi(a.GetGameObject().Name().substr(4)) - std::stoi(b.GetGameObject().Name().substr(4));
    };
    // Looks only at the first letter, so b2, b1 and b3 are equal and have to stay in child order;
    // a sort that is not stable could swap them.
    auto byFirstLetter = [](const Engine::Transform& a, const Engine::Transform& b) {
        return a.GetGameObject().Name()[0] - b.GetGameObject().Name()[0];
    };
    struct Case {
        const char* Name;
        std::vector<std::string> Children;
        S Sorting;
        // Empty in the cases that use a built-in sort, which is what the branch in the loop tests.
        UIGrid::Comparer Custom;
        std::vector<std::string> Expected;
    };
    // Names compare by character code: capital "B" (66) goes before "a" (97), and "Item10" before
    // "Item9" because '1' is less than '9'.
    const Case cases[] = {
        {"child order", {"c", "a", "b"}, S::None, {}, {"c", "a", "b"}},
        {"by name", {"c", "a", "b", "B"}, S::Alphabetic, {}, {"B", "a", "b", "c"}},
        {"names compare by text", {"Item9", "Item10", "Item1"}, S::Alphabetic, {}, {"Item1", "Item10", "Item9"}},
        {"by the number in the name",
         {"Item9", "Item10", "Item1"},
         S::Custom,
         numberInName,
         {"Item1", "Item9", "Item10"}},
        {"equal keys keep child order",
         {"b2", "a1", "b1", "a2", "b3"},
         S::Custom,
         byFirstLetter,
         {"a1", "a2", "b2", "b1", "b3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        GameObject* gridObject = nullptr;
        UIGrid* grid = MakeGrid(c.Children, gridObject);
        // The custom branch does not call SetSorting, so setting a comparer has to select the
        // custom sort by itself.
        if (c.Custom)
            grid->SetCustomSort(c.Custom);
        else
            grid->SetSorting(c.Sorting);
        RunFrames(1);
        std::vector<std::string> placed;
        for (Engine::Transform* child : grid->PlacedChildren())
            placed.push_back(child->GetGameObject().Name());
        EXPECT_EQ(placed, c.Expected);
        // No line length is set, so the children form one row and child i is at x = 200 × i.
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_FLOAT_EQ(At(*gridObject, c.Expected[i]).x, 200.0f * static_cast<float>(i));
    }

    // By position: left to right, and top to bottom.
    Engine::Reset();
    GameObject* gridObject = nullptr;
    UIGrid* grid = MakeGrid({"p", "q", "r"}, gridObject);
    gridObject->GetTransform().Find("p")->SetLocalPosition(Vector3(50.0f, -10.0f, 0.0f));
    gridObject->GetTransform().Find("q")->SetLocalPosition(Vector3(-50.0f, 30.0f, 0.0f));
    gridObject->GetTransform().Find("r")->SetLocalPosition(Vector3(0.0f, 10.0f, 0.0f));
    // With x at 50, -50 and 0 for p, q and r, the order is q, r, p.
    grid->SetSorting(S::Horizontal);
    // A disabled grid does not wait for a first frame, so Reposition lays out at once and the list
    // can be read without running frames.
    grid->SetEnabled(false);
    grid->Reposition();
    EXPECT_EQ(grid->PlacedChildren()[0]->GetGameObject().Name(), "q");
    EXPECT_EQ(grid->PlacedChildren()[2]->GetGameObject().Name(), "p");
    // The layout above moved the children into cells, so their positions have to be set again
    // before the next sort.
    gridObject->GetTransform().Find("p")->SetLocalPosition(Vector3(0.0f, 50.0f, 0.0f));
    gridObject->GetTransform().Find("q")->SetLocalPosition(Vector3(0.0f, -50.0f, 0.0f));
    gridObject->GetTransform().Find("r")->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    // Top to bottom means the larger y first: 50, 0, -50 gives p, r, q.
    grid->SetSorting(S::Vertical);
    grid->Reposition();
    EXPECT_EQ(grid->PlacedChildren()[0]->GetGameObject().Name(), "p");
    EXPECT_EQ(grid->PlacedChildren()[2]->GetGameObject().Name(), "q");
}

// The comparer answers at random and contradicts itself. std::sort has undefined behaviour with
// such an order, so the grid's sort must cope with any answers and still neither lose nor repeat a
// child.
TEST_F(UiGridTest, AComparerThatIsNoOrderStillPlacesEveryChildOnce)
{
    GameObject* gridObject = nullptr;
    UIGrid* grid = MakeGrid(Names(40), gridObject);
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(7);
    grid->SetCustomSort(
        [&](const Engine::Transform&, const Engine::Transform&) { return static_cast<int>(random() % 3) - 1; });
    grid->SetMaxPerLine(5);
    RunFrames(1);
    std::vector<int> cells(40, 0);
    for (int i = 0; i < 40; ++i) {
        Vector3 position = At(*gridObject, "Item" + std::to_string(i));
        // Turns a position back into its cell number with five per line: (400, -600) is column 2
        // and row 3, so 2 + 5 × 3 = 17.
        int cell = static_cast<int>(position.x / 200.0f) + 5 * static_cast<int>(-position.y / 200.0f);
        // Fatal checks, because the cell is used as an index into the vector just below.
        ASSERT_GE(cell, 0);
        ASSERT_LT(cell, 40);
        ++cells[static_cast<std::size_t>(cell)];
    }
    // Forty children over forty cells, each hit once: none is lost and no two share a place.
    EXPECT_EQ(cells, std::vector<int>(40, 1));
}

// Follows one grid through its states: waiting for its first frame, resting, woken by a request,
// and laying out at once when Reposition is called. The counter tells one layout from several with
// the same result.
TEST_F(UiGridTest, ARepositionWaitsForTheFirstFrameAndManyAsksLayOutOnce)
{
    GameObject* gridObject = nullptr;
    UIGrid* grid = MakeGrid(Names(3), gridObject);
    int repositions = 0;
    grid->OnReposition().Add([&] { ++repositions; });

    // Before the grid's first frame: only remembered.
    grid->Reposition();
    grid->SetRepositionNow(true);
    EXPECT_TRUE(grid->IsRepositionPending());
    EXPECT_EQ(repositions, 0);
    // Still at the place MakeGrid gave it, so nothing has moved yet.
    EXPECT_EQ(At(*gridObject, "Item1"), Vector3(-1.0f, -1.0f, 1.0f));
    // The step before the first frame lays out, once.
    RunFrames(1);
    EXPECT_EQ(repositions, 1);
    EXPECT_FLOAT_EQ(At(*gridObject, "Item1").x, 200.0f);
    EXPECT_FALSE(grid->IsRepositionPending());
    // Then the grid rests.
    EXPECT_FALSE(grid->Enabled());
    // A resting grid is disabled, so frames alone do not lay it out again.
    RunFrames(3);
    EXPECT_EQ(repositions, 1);

    // Several asks before the next update: one layout.
    GameObject* late = Engine::CreateGameObject("Item3");
    late->GetTransform().SetParent(&gridObject->GetTransform(), false);
    grid->SetRepositionNow(true);
    grid->SetRepositionNow(true);
    // A false between the requests changes nothing in the end, as the next line asks again.
    grid->SetRepositionNow(false);
    grid->SetRepositionNow(true);
    // The request itself switches the resting grid back on; without that no update would come to
    // serve it.
    EXPECT_TRUE(grid->Enabled());
    RunFrames(1);
    EXPECT_EQ(repositions, 2);
    // The new child is fourth, so it takes cell 3 at 3 × 200 = 600.
    EXPECT_FLOAT_EQ(At(*gridObject, "Item3").x, 600.0f);
    EXPECT_FALSE(grid->Enabled());

    // At once, once started.
    grid->SetCellWidth(100.0f);
    // No frame is run before the checks: the first one is past, so the layout happens inside this
    // call, though the grid is disabled. Item3 goes to 3 × 100 = 300.
    grid->Reposition();
    EXPECT_EQ(repositions, 3);
    EXPECT_FLOAT_EQ(At(*gridObject, "Item3").x, 300.0f);

    // A child destroyed by an on-reposition callback is no longer listed.
    grid->OnReposition().Add([&] { Engine::DestroyNow(late); }, true);
    grid->Reposition();
    // Four children were placed before the callback ran. The destroyed one must be gone from the
    // list by the time Reposition returns, or callers would get a dangling pointer.
    EXPECT_EQ(grid->PlacedChildren().size(), 3u);
    RunFrames(1);
    EXPECT_EQ(grid->PlacedChildren().size(), 3u);

    // A grid on an inactive object does not wait.
    GameObject* hiddenObject = nullptr;
    UIGrid* hidden = MakeGrid(Names(2), hiddenObject);
    hiddenObject->SetActive(false);
    hidden->Reposition();
    EXPECT_FLOAT_EQ(At(*hiddenObject, "Item1").x, 200.0f);
}

TEST_F(UiGridTest, ASmoothRepositionSpringsChildrenButTheFirstLayoutJumps)
{
    GameObject* gridObject = nullptr;
    UIGrid* grid = MakeGrid(Names(3), gridObject);
    grid->SetAnimateSmoothly(true);
    // Smooth moves are on, yet the first layout sets positions directly, so a new grid does not
    // start with its children flying into place.
    RunFrames(1);
    EXPECT_FLOAT_EQ(At(*gridObject, "Item2").x, 400.0f);
    // A spring is added to a child only when a later layout needs it.
    EXPECT_EQ(gridObject->GetTransform().Find("Item2")->GetGameObject().GetComponent<Ui::SpringPosition>(), nullptr);

    // Halving the width moves Item2's cell from x = 400 to 200, which gives the spring a distance
    // to cover.
    grid->SetCellWidth(100.0f);
    grid->SetRepositionNow(true);
    RunFrames(1);
    auto* spring = gridObject->GetTransform().Find("Item2")->GetGameObject().GetComponent<Ui::SpringPosition>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->Strength(), UIGrid::kSmoothStrength);
    EXPECT_EQ(spring->Target(), Vector3(200.0f, 0.0f, 2.0f));
    RunFrames(1);
    float x = At(*gridObject, "Item2").x;
    // Strictly between the old and the new cell: the child has left one and not yet reached the
    // other.
    EXPECT_LT(x, 400.0f);
    EXPECT_GT(x, 200.0f);
    RunFrames(20);
    // An exact comparison: the spring ends on the target itself and then switches itself off.
    EXPECT_EQ(At(*gridObject, "Item2"), Vector3(200.0f, 0.0f, 2.0f));
    EXPECT_FALSE(spring->Enabled());
}

TEST_F(UiGridTest, ATemplateCarriesTheGridsSettings)
{
    std::filesystem::path root = m_Temp / "Resources";
    // The children are authored as b, a, c, so the result shows whether the sorting field was
    // read.
    WriteFile(root / "List.prefab", R"({"name": "List", "components": [{"type": "UIGrid", "fields": {
        "arrangement": 1, "maxPerLine": 2, "cellWidth": 120, "cellHeight": 80, "sorting": 1,
        "hideInactive": false, "animateSmoothly": true}}],
        "children": [{"name": "b"}, {"name": "a"}, {"name": "c"}]})");
    Engine::Resources::SetRoot(root.string());
    auto list = Engine::Resources::Load<Engine::ObjectTemplate>("List");
    ASSERT_NE(list, nullptr);
    GameObject* copy = Engine::Instantiate(*list);
    ASSERT_NE(copy, nullptr);
    RunFrames(1);
    // Sorted by name into columns of two with cells of 120 by 80: a and b fill the first column, c
    // starts the second at x = 120.
    EXPECT_EQ(At(*copy, "a"), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(*copy, "b"), Vector3(0.0f, -80.0f, 0.0f));
    EXPECT_EQ(At(*copy, "c"), Vector3(120.0f, 0.0f, 0.0f));
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

// A spring leaves e^(-strength × time) of the gap, so the result depends on the time passed on its
// clock and not on the number of frames.
TEST_F(UiGridTest, ASpringClosesTheSameShareOfTheGapPerSecondOnItsClock)
{
    struct Case {
        const char* Name;
        bool RealTime;
        float TimeScale;
        int Frames;
        float ExpectedX;
    };
    // Strength 10 over 0.1 s gives an exponent of -1, so about 63.2 of the 100 units are covered.
    const float oneFrame = 100.0f * (1.0f - std::exp(-1.0f));
    const Case cases[] = {
        {"game clock", false, 1.0f, 1, oneFrame},
        {"game clock at scale 0 stops", false, 0.0f, 5, 0.0f},
        {"real clock at scale 0 moves", true, 0.0f, 1, oneFrame},
        {"game clock at half speed", false, 0.5f, 2, oneFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        Engine::Time::SetTimeScale(c.TimeScale);
        GameObject* object = Engine::CreateGameObject("Panel");
        Ui::SpringPosition* spring = Ui::SpringPosition::Begin(*object, Vector3(100.0f, 0.0f, 0.0f), 10.0f);
        ASSERT_NE(spring, nullptr);
        // Set after Begin but before any frame, so the whole motion runs on the chosen clock.
        spring->SetIgnoreTimeScale(c.RealTime);
        RunFrames(c.Frames, 0.1f);
        EXPECT_NEAR(object->GetTransform().LocalPosition().x, c.ExpectedX, 1e-3f);
    }
}

TEST_F(UiGridTest, ASpringEndsOnTheTargetWithinItsFinishDistanceWithOneCallback)
{
    GameObject* parent = Engine::CreateGameObject("Parent");
    // An offset parent makes world and local positions differ, so the test can tell which of them
    // the spring steers.
    parent->GetTransform().SetPosition(Vector3(0.0f, 50.0f, 0.0f));
    GameObject* object = Engine::CreateGameObject("Panel");
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    Ui::SpringPosition* spring = Ui::SpringPosition::Begin(*object, Vector3(100.0f, 0.0f, 0.0f), 10.0f);
    spring->SetWorldSpace(true);
    spring->SetFinishDistance(1.0f);
    int finished = 0;
    spring->OnFinished().Add([&] { ++finished; });
    // 100 × e^(−n) first falls within 1 at the fifth frame.
    RunFrames(4);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(spring->Enabled());
    RunFrames(1);
    EXPECT_EQ(finished, 1);
    // Within the finish distance the spring jumps the rest of the way, so the position equals the
    // target exactly.
    EXPECT_EQ(object->GetTransform().Position(), Vector3(100.0f, 0.0f, 0.0f));
    // World y = 0 under a parent at y = 50 is local y = -50.
    EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(100.0f, -50.0f, 0.0f));
    EXPECT_FALSE(spring->Enabled());
    RunFrames(3);
    EXPECT_EQ(finished, 1);

    // A begin on a resting spring aims it again.
    Ui::SpringPosition::Begin(*object, Vector3(0.0f, 0.0f, 0.0f), 1000.0f);
    // Strength 1000 over 0.1 s leaves e^(-100) of the gap, practically nothing, so one frame is
    // enough.
    RunFrames(1);
    // The callback added earlier is still heard, and the component count below stays at one: Begin
    // reuses the spring it finds.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(object->GetComponents<Ui::SpringPosition>().size(), 1u);
}

}
}
