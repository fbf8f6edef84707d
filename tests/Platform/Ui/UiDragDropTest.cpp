// Drag and drop driven by injected touches: the restrictions that start or
// refuse a drag, an item carried from one container onto another and
// re-parented with the surface under the finger, a drop on nothing that
// goes back, and a press-and-hold drag of a copy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ui/UIDragDropItem.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::TouchPhase;
using Restriction = Ui::UIDragDropItem::Restriction;

// Drags an item between two containers with injected touches and checks its parent, its position
// and the release callback at each stage. The fixture puts two slots into one panel and gives a
// second, higher panel the drag root, under which an item hangs while it is carried. On release
// the item goes to the container under the finger or back to the one it left. Each test presses on
// the item first, since the camera picks the object to drag from the press, and then moves and
// releases the same finger.
class UiDragDropTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Ui::UIPanel* bag = MakePanel("Bag", 1);
        // In root-local units this container covers x -350 to -50 and the other x 50 to 350, both
        // y -100 to 100. The gap and everything above y 100 count as nothing for a drop.
        m_From = MakeSprite("BagSlots", bag->GetGameObject(), 1, -200.0f, 0.0f, 300, 200);
        m_From->GetGameObject().AddComponent<Ui::UIDragDropContainer>();
        m_To = MakeSprite("Equip", bag->GetGameObject(), 1, 200.0f, 0.0f, 300, 200);
        m_To->GetGameObject().AddComponent<Ui::UIDragDropContainer>();
        m_DragRoot = MakePanel("DragRoot", 10);
        m_DragRoot->GetGameObject().AddComponent<Ui::UIDragDropRoot>();
        // The position is root-local even below another sprite: the item stays at -200 although
        // its parent is at -200 as well. Depth 5 over the slot's 1 lets the press find the item
        // first.
        m_Item = MakeSprite("Helmet", m_From->GetGameObject(), 5, -200.0f, 0.0f, 80, 80)
                     ->GetGameObject()
                     .AddComponent<Ui::UIDragDropItem>();
        // The surface is null when the item is released over nothing, so it is recorded as a word
        // that the tests can compare.
        m_Item->SetOnRelease(
            [this](Engine::GameObject* surface) { m_Surfaces.push_back(surface ? surface->Name() : "nothing"); });
        RunFrames(1, 0.016f);
    }
    // Screen point of the root's local point.
    static float Sx(float x) { return x + 400.0f; }
    static float Sy(float y) { return y + 320.0f; }
    // The item must have a parent, which holds here both at rest and while it is carried.
    std::string ParentOf(const Ui::UIDragDropItem& item) const
    {
        return item.GetTransform().Parent()->GetGameObject().Name();
    }

    Ui::UISprite* m_From = nullptr;
    Ui::UISprite* m_To = nullptr;
    Ui::UIPanel* m_DragRoot = nullptr;
    Ui::UIDragDropItem* m_Item = nullptr;
    std::vector<std::string> m_Surfaces;
};

// The direction rules compare the two axes of the first move: (10,-20) is mostly vertical, so
// Horizontal refuses it and Vertical starts, while (20,-10) starts under Horizontal.
TEST_F(UiDragDropTest, RestrictionsStartOrRefuseADrag)
{
    struct Case {
        Restriction Rule;
        float HoldSeconds;  // between the press and the first move
        float Dx, Dy;       // the first move, in screen pixels
        bool Starts;
    };
    const Case cases[] = {
        {Restriction::None, 0.0f, 10.0f, -20.0f, true},        {Restriction::Horizontal, 0.0f, 10.0f, -20.0f, false},
        {Restriction::Vertical, 0.0f, 10.0f, -20.0f, true},    {Restriction::Horizontal, 0.0f, 20.0f, -10.0f, true},
        {Restriction::PressAndHold, 0.5f, 20.0f, 0.0f, false}, {Restriction::PressAndHold, 1.0f, 20.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Rule));
        SCOPED_TRACE(c.HoldSeconds);
        m_Item->SetRestriction(c.Rule);
        Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(0.0f));
        // Holds the finger still in frames of 0.05 seconds. The count starts at 0.016 for the
        // frame of the press, and the small margin absorbs rounding. A hold of 0.5 gives 10 frames
        // and 1.0 gives 20; a hold of 0 skips the loop.
        for (float held = 0.016f; held < c.HoldSeconds - 1e-4f; held += 0.05f) {
            Engine::Input::QueueTouch(0, TouchPhase::Stationary, {Sx(-200.0f), Sy(0.0f)});
            Engine::Input::EndQueuedFrame();
            Engine::RunFrame(0.05f);
        }
        Touch(0, TouchPhase::Moved, Sx(-200.0f) + c.Dx, Sy(0.0f) + c.Dy);
        EXPECT_EQ(m_Item->IsDragging(), c.Starts);
        EXPECT_EQ(ParentOf(*m_Item), c.Starts ? "DragRoot" : "BagSlots");
        // Released where it was pressed: back in its own container.
        Touch(0, TouchPhase::Ended, Sx(-200.0f), Sy(0.0f));
        EXPECT_FALSE(m_Item->IsDragging());
        EXPECT_EQ(ParentOf(*m_Item), "BagSlots");
        // Puts the item back at the press point, so that the next case's touch begins on it
        // whatever the drag did to its position.
        m_Item->GetTransform().SetPosition(m_Root->GetTransform().TransformPoint({-200.0f, 0.0f, 0.0f}));
    }
}

TEST_F(UiDragDropTest, AnItemDroppedOnAnotherContainerMovesUnderIt)
{
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(0.0f));
    // Ten moves of 40 take the finger from -200 to 200, and the item has to arrive with it to
    // within a hundredth, so no part of the way may be lost at the start of the drag.
    for (int i = 1; i <= 10; ++i)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + 40.0f * static_cast<float>(i)), Sy(0.0f));
    // Carried above every panel, taking no hits meanwhile.
    EXPECT_EQ(ParentOf(*m_Item), "DragRoot");
    // The item's collider is off while it is carried; otherwise the item would be the hit under
    // the finger and hide the container below it.
    EXPECT_FALSE(m_Item->GetGameObject().GetComponent<Engine::Collider>()->Enabled());
    Engine::Vector3 local = m_Root->GetTransform().InverseTransformPoint(m_Item->GetTransform().Position());
    EXPECT_NEAR(local.x, 200.0f, 1e-2f);
    Touch(0, TouchPhase::Ended, Sx(200.0f), Sy(0.0f));
    EXPECT_EQ(ParentOf(*m_Item), "Equip");
    EXPECT_EQ(m_Surfaces, std::vector<std::string>{"Equip"});
    EXPECT_TRUE(m_Item->GetGameObject().GetComponent<Engine::Collider>()->Enabled());
    // Re-parenting also has to move the sprite from the drag root's panel back to the panel that
    // owns the new container.
    EXPECT_EQ(Ui::UIPanel::Find(m_Item->GetTransform())->GetGameObject().Name(), "Bag");

    // Dropped over nothing: back under the container it came from.
    Touch(0, TouchPhase::Began, Sx(200.0f), Sy(0.0f));
    // The finger climbs in steps of 50 to y 250, well above the container's top at 100. The item
    // then returns to Equip, its latest container, and not to the slots where the test began.
    for (int i = 1; i <= 5; ++i)
        Touch(0, TouchPhase::Moved, Sx(200.0f), Sy(50.0f * static_cast<float>(i)));
    Touch(0, TouchPhase::Ended, Sx(200.0f), Sy(250.0f));
    EXPECT_EQ(ParentOf(*m_Item), "Equip");
    EXPECT_EQ(m_Surfaces, (std::vector<std::string>{"Equip", "nothing"}));
}

TEST_F(UiDragDropTest, APressAndHoldDragCarriesACopyAndLeavesTheItem)
{
    m_Item->SetRestriction(Restriction::PressAndHold);
    m_Item->SetCloneOnDrag(true);
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(0.0f));
    // 21 frames of 0.05 are 1.05 seconds, just over the full second that starts a press-and-hold
    // drag.
    for (int i = 0; i < 21; ++i) {
        Engine::Input::QueueTouch(0, TouchPhase::Stationary, {Sx(-200.0f), Sy(0.0f)});
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.05f);
    }
    for (int i = 1; i <= 10; ++i)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + 40.0f * static_cast<float>(i)), Sy(0.0f));
    // This stops the test if there is no copy, because the next line takes the first child without
    // a check.
    ASSERT_EQ(m_DragRoot->GetTransform().ChildCount(), 1);
    Engine::Transform* copy = m_DragRoot->GetTransform().GetChild(0);
    auto* copied = copy->GetGameObject().GetComponent<Ui::UIDragDropItem>();
    EXPECT_TRUE(copied->IsClone());
    EXPECT_TRUE(copied->IsDragging());
    EXPECT_FALSE(m_Item->IsDragging());
    EXPECT_EQ(ParentOf(*m_Item), "BagSlots");
    EXPECT_NEAR(m_Root->GetTransform().InverseTransformPoint(copy->Position()).x, 200.0f, 1e-2f);
    EXPECT_NEAR(m_Root->GetTransform().InverseTransformPoint(m_Item->GetTransform().Position()).x, -200.0f, 1e-2f);
    Touch(0, TouchPhase::Ended, Sx(200.0f), Sy(0.0f));
    // The copy is counted as gone after one more frame, and the copy's pointers must not be used
    // from here on.
    RunFrames(1, 0.016f);
    // The copy is gone; the item stayed; nobody was told of a drop.
    EXPECT_EQ(m_DragRoot->GetTransform().ChildCount(), 0);
    EXPECT_EQ(m_To->GetTransform().ChildCount(), 0);
    EXPECT_EQ(ParentOf(*m_Item), "BagSlots");
    EXPECT_TRUE(m_Surfaces.empty());
    EXPECT_TRUE(m_Item->GetGameObject().GetComponent<Engine::Collider>()->Enabled());
}

}
}
