// The toolkit's object pools, filled from the window table's templates and
// handed out in a ring; a number still showing is reset before it goes out
// again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "ToolkitFixture.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/toolkitui/GameObjectManager.h"

namespace FrontendTests {
namespace {

// Fills pools with one overload of NewObject and takes objects out with the other: an int and a
// panel add that many objects, while a float hands out the next one. The index starts at -1 and is
// stepped before each hand-out, so the first object goes out first. The manager is a shared
// instance, and Count and Index expose its state to the tests.
class GameObjectManagerTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // Stranger uses the same template as ScreenTip, so any difference between the two comes
        // from the name alone.
        UseRows("1\tAttackEffect\tUI/Battle/AttackEffect\t\t\t\t\t\t\t\t-1\t\t\n"
                "2\tDamageForCutHero\tUI/Battle/DamageForCutHero\t\t\t\t\t\t\t\t-1\t\t\n"
                "3\tScreenTip\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n"
                "4\tStranger\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n");
        m_Panel = Layer("Normal");
    }

    GameObjectManager& Pools() { return GameObjectManager::Instance(); }
    Engine::GameObject* m_Panel = nullptr;
};

TEST_F(GameObjectManagerTest, ARingOfSixHandedOutSevenTimesResetsTheFirstIfItIsStillShowing)
{
    Pools().NewObject("DamageForCutHero", 6, m_Panel);
    RunFrames(1);
    ASSERT_EQ(Pools().Count("DamageForCutHero"), 6u);
    std::vector<Engine::GameObject*> out;
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject* number = Pools().NewObject("DamageForCutHero", 10.0f);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(&number->GetTransform().Parent()->GetGameObject(), m_Panel);
        out.push_back(number);
    }
    // A set drops duplicates, so a size of 6 proves that no object went out twice in the first
    // round.
    EXPECT_EQ(std::set<Engine::GameObject*>(out.begin(), out.end()).size(), 6u);
    auto* first = out[0]->GetComponent<BloodAnimationScript>();
    first->PlayAnimation();
    // The object is left playing and at double scale, so a reset that missed either would be seen
    // when it comes round again.
    out[0]->GetTransform().SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
    ASSERT_TRUE(first->IsActive());
    // Six hand-outs move the index from -1 to 5; the next step wraps it to 0, the first object.
    EXPECT_EQ(Pools().NewObject("DamageForCutHero", 10.0f), out[0]) << "the seventh is the first again";
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(out[0]->GetTransform().LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(out[0]->GetTransform().LocalPosition(), BloodAnimationScript::outPos);
}

TEST_F(GameObjectManagerTest, FillingAndClearingFollowTheKindsOnly)
{
    Pools().NewObject("ScreenTip", 10, m_Panel);
    Pools().NewObject("ScreenTip", 10, m_Panel);
    // Filling adds to the pool and does not replace it: 10 and 10 make 20.
    EXPECT_EQ(Pools().Count("ScreenTip"), 20u) << "a kind filled twice";
    Pools().NewObject("Stranger", 3, m_Panel);
    Pools().NewObject("AttackEffect", 0, m_Panel);
    EXPECT_EQ(Pools().Count("Stranger"), 0u) << "not one of the eight kinds";
    EXPECT_EQ(Pools().Count("AttackEffect"), 0u);
    EXPECT_EQ(Pools().NewObject("AttackEffect", 10.0f), nullptr) << "an empty pool hands out nothing";
    EXPECT_EQ(Pools().NewObject("Stranger", 10.0f), nullptr);

    const Engine::ObjectRef<Engine::GameObject> first(Pools().NewObject("ScreenTip", 10.0f));
    Pools().NewObject("ScreenTip", 10.0f);
    // Two hand-outs step the index from -1 to 0 and then to 1.
    EXPECT_EQ(Pools().Index("ScreenTip"), 1);
    Pools().ClearObjectList("ScreenTip");
    EXPECT_EQ(Pools().Count("ScreenTip"), 0u);
    EXPECT_EQ(Pools().Index("ScreenTip"), -1);
    EXPECT_EQ(Pools().NewObject("ScreenTip", 10.0f), nullptr) << "a cleared pool hands out nothing";
    // The objects go when a frame has run, so the reference is read after it.
    RunFrames(1);
    EXPECT_EQ(first.Get(), nullptr) << "the pool destroyed its objects";
    Pools().NewObject("ScreenTip", 2, m_Panel);
    Pools().NewObject("ScreenTip", 10.0f);
    EXPECT_EQ(Pools().Index("ScreenTip"), 0) << "after a clear the first object goes out first";
}

TEST_F(GameObjectManagerTest, TheRingStep)
{
    // A size of 0 also gives 0, which is no valid index in an empty pool, so NewObject has to deal
    // with an empty pool separately.
    EXPECT_EQ(GameObjectManager::PlusOne(-1, 0), 0);
    EXPECT_EQ(GameObjectManager::PlusOne(-1, 6), 0);
    EXPECT_EQ(GameObjectManager::PlusOne(4, 6), 5);
    // 5 is the last index of a ring of six, so the step goes back to 0 instead of 6.
    EXPECT_EQ(GameObjectManager::PlusOne(5, 6), 0);
}

}
}
