// A reference by a path that may step up to parents: children, siblings and
// cousins of the owner's object, the owner itself, paths that lead nowhere,
// and a copy that finds its own tree's widget.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/RelativeRef.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UiComponents.h"

namespace UiTests {
namespace {

// Checks how a reference stored as a path finds a UILabel, starting from the object of the
// component handed to Resolve. LabelNeighbour only carries such a reference; the fixture registers
// it and Child builds the small trees. One test runs a table of paths over a single tree. The
// other copies a tree with Instantiate and compares a reference set by path with one set by code.
class LabelNeighbour : public Engine::Component {
public:
    Ui::RelativeRef<Ui::UILabel> Target;
};

class UiRelativeRefTest : public EngineTests::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Ui::RegisterComponents();
        Engine::ComponentRegistry::Register<LabelNeighbour>("LabelNeighbour");
    }
    // With label false the object exists but carries no UILabel, so a path can reach it and still
    // resolve to null.
    Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, bool label)
    {
        Engine::GameObject* child = Engine::CreateGameObject(name);
        child->GetTransform().SetParent(&parent.GetTransform(), false);
        if (label)
            child->AddComponent<Ui::UILabel>();
        return child;
    }
};

TEST_F(UiRelativeRefTest, APathStepsUpOnceForEachLeadingParentStep)
{
    // Top / { Panel / { Owner / Tip, Side }, Other / Deep }
    Engine::GameObject* top = Engine::CreateGameObject("Top");
    Engine::GameObject* panel = Child(*top, "Panel", true);
    Engine::GameObject* owner = Child(*panel, "Owner", true);
    Engine::GameObject* tip = Child(*owner, "Tip", true);
    Engine::GameObject* side = Child(*panel, "Side", true);
    Engine::GameObject* other = Child(*top, "Other", false);
    Engine::GameObject* deep = Child(*other, "Deep", true);
    auto* user = owner->AddComponent<LabelNeighbour>();
    struct Case {
        const char* Path;
        Engine::GameObject* Expected;
    };
    // In "../../Other/Deep" the first step up from Owner gives Panel and the second Top; Other and
    // Deep are then found by name. The empty path and the single dot both stay on Owner.
    const Case cases[] = {
        {"Tip", tip},
        {".", owner},
        {"", owner},
        {"..", panel},
        {"../Side", side},
        {"../../Other/Deep", deep},
        {"../../Other", nullptr},  // no label there
        {"../Missing", nullptr},
        {"../../../Top", nullptr},  // above the top of the tree
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        // One reference serves all rows, so a new path must drop the widget found for the row
        // before, or the rows that expect null would fail.
        user->Target.SetPath(c.Path);
        Ui::UILabel* found = user->Target.Resolve(*user);
        EXPECT_EQ(found ? &found->GetGameObject() : nullptr, c.Expected);
    }
}

TEST_F(UiRelativeRefTest, ACopyFindsTheNeighbourInItsOwnTree)
{
    Engine::GameObject* top = Engine::CreateGameObject("Top");
    Engine::GameObject* owner = Child(*top, "Owner", false);
    Child(*top, "Side", true);
    auto* user = owner->AddComponent<LabelNeighbour>();
    user->Target.SetPath("../Side");
    // The original resolves before it is copied, so the copy is made from a reference that has
    // already found the first tree's Side.
    ASSERT_NE(user->Target.Resolve(*user), nullptr);
    Engine::GameObject* copy = Engine::Instantiate(*top);
    auto* copied = copy->GetTransform().Find("Owner")->GetGameObject().GetComponent<LabelNeighbour>();
    Ui::UILabel* found = copied->Target.Resolve(*copied);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->GetGameObject(), &copy->GetTransform().Find("Side")->GetGameObject());

    // Set by code: no path, and copies keep the same widget.
    auto* outside = Engine::CreateGameObject("Outside")->AddComponent<Ui::UILabel>();
    // The label lies outside the tree under Top, so a copy of that tree holds no counterpart that
    // could take its place.
    user->Target.Set(outside);
    EXPECT_FALSE(user->Target.Path().has_value());
    Engine::GameObject* second = Engine::Instantiate(*top);
    auto* secondUser = second->GetTransform().Find("Owner")->GetGameObject().GetComponent<LabelNeighbour>();
    EXPECT_EQ(secondUser->Target.Resolve(*secondUser), outside);
}

}
}
