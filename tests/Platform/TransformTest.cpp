/*
 * Checks the engine's scene graph: how transforms combine through parents, how hierarchy edits
 * keep order and refuse cycles, how objects are found by name, path and tag, and how layers and
 * the mark for surviving scene loads behave. The tests build small hierarchies of named objects
 * through the fixture, change them through their transforms, then compare world and local values
 * or the resulting order. Later steps in a test start from the state that earlier ones left, so
 * moving a step changes the numbers expected after it. Refused operations are checked by their
 * return value, the unchanged state or the console error.
 */
#include <gtest/gtest.h>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// A failure is reported at a line in this helper, not at the caller's, so each message prints both
// whole vectors to show which comparison broke.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

class TransformTest : public EngineTest {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr)
    {
        GameObject* object = Engine::CreateGameObject(name);
        // False keeps the child's local values, so a new child takes on its parent's pose instead
        // of holding its world position.
        if (parent)
            object->GetTransform().SetParent(&parent->GetTransform(), false);
        return object;
    }
};

// The quarter turn about Y makes mistakes visible, since it carries +Z onto +X and +X onto -Z; the
// scale of 2 then separates points, directions and vectors.
TEST_F(TransformTest, WorldValuesComposeFromTheParents)
{
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});

    // Scale, then rotation, then translation: local (0, 0, 1) becomes (0, 0, 2), turns to (2, 0,
    // 0), and the parent's 10 makes x 12.
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.Right(), {0, 0, -1});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(c.EulerAngles(), {0, 90, 0}, 1e-3f);

    // Setting a world position solves for the local one: (10, 4, 0) less the parent's (10, 0, 0)
    // is (0, 4, 0), the turn about Y leaves it alone, and halving gives (0, 2, 0).
    c.SetPosition({10, 4, 0});
    ExpectNear(c.LocalPosition(), {0, 2, 0});
    // To face the world axes under a parent turned by 90 the child needs -90 locally, which is
    // read back as 270.
    c.SetRotation(Quaternion::Identity());
    ExpectNear(c.LocalEulerAngles(), {0, 270, 0}, 1e-3f);

    // A point takes position, rotation and scale; a direction takes the rotation alone and keeps
    // its length; a vector takes rotation and scale, so its length doubles. Each inverse must
    // bring back the starting value.
    ExpectNear(p.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(p.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(p.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(c.LocalToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), c.Position());
    ExpectNear(c.WorldToLocalMatrix().MultiplyPoint3x4(c.Position()), Vector3::Zero());
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValuesAsAsked)
{
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    a->GetTransform().SetPosition({5, 0, 0});
    a->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    b->GetTransform().SetPosition({1, 2, 3});

    // With true the world pose is held and the local values are recomputed, although the new
    // parent is moved and turned.
    ASSERT_TRUE(b->GetTransform().SetParent(&a->GetTransform(), true));
    ExpectNear(b->GetTransform().Position(), {1, 2, 3});
    ExpectNear(b->GetTransform().Forward(), {0, 0, 1});

    // With false the local values stay and the world pose may jump. Without a parent the two
    // positions must be equal.
    b->GetTransform().SetParent(nullptr, false);
    ExpectNear(b->GetTransform().Position(), b->GetTransform().LocalPosition());

    b->GetTransform().SetLocalPosition({0, 0, 1});
    b->GetTransform().SetParent(&a->GetTransform(), false);
    ExpectNear(b->GetTransform().LocalPosition(), {0, 0, 1});
    // Local (0, 0, 1) turned by 90 about Y is (1, 0, 0), added to the parent's (5, 0, 0).
    ExpectNear(b->GetTransform().Position(), {6, 0, 0});
}

TEST_F(TransformTest, AnObjectCannotGoUnderItselfOrItsDescendants)
{
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    GameObject* grandchild = Make("Grandchild", child);
    // A cycle would leave the climb to the root without an end, so SetParent returns false and
    // changes nothing; the checks below find the old hierarchy intact.
    EXPECT_FALSE(root->GetTransform().SetParent(&grandchild->GetTransform()));
    EXPECT_FALSE(root->GetTransform().SetParent(&root->GetTransform()));
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_EQ(grandchild->GetTransform().Root().GetGameObject().Name(), "Root");
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "cannot go under itself or its descendant"));
    EXPECT_TRUE(grandchild->GetTransform().IsChildOf(root->GetTransform()));
    EXPECT_FALSE(root->GetTransform().IsChildOf(child->GetTransform()));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndices)
{
    GameObject* root = Make("Root");
    GameObject* a = Make("A", root);
    GameObject* b = Make("B", root);
    GameObject* c = Make("C", root);
    Transform& r = root->GetTransform();
    // Joins the child names in sibling order, read afresh on each call, so one string shows the
    // whole order after a move.
    auto names = [&] {
        std::string joined;
        for (int i = 0; i < r.ChildCount(); ++i)
            joined += r.GetChild(i)->Name();
        return joined;
    };
    EXPECT_EQ(names(), "ABC");
    c->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    // The index counts places after the child has been taken out: C leaves AB and goes in at 1,
    // giving ACB.
    c->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "ACB");
    a->GetTransform().SetAsLastSibling();
    EXPECT_EQ(names(), "CBA");
    EXPECT_EQ(b->GetTransform().SiblingIndex(), 1);
    // An index past the end is clamped to the last place, while GetChild below answers null
    // outside the range.
    c->GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(names(), "BAC");
    EXPECT_EQ(r.GetChild(3), nullptr);
    EXPECT_EQ(r.GetChild(-1), nullptr);

    b->GetTransform().SetParent(nullptr);
    EXPECT_EQ(names(), "AC");
    r.DetachChildren();
    EXPECT_EQ(r.ChildCount(), 0);
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
}

TEST_F(TransformTest, FindByPathAndByName)
{
    GameObject* root = Make("UIRoot");
    GameObject* panel = Make("Panel", root);
    GameObject* button = Make("Button", panel);
    GameObject* label = Make("Label", button);
    GameObject* other = Make("Other", root);
    GameObject* deepLabel = Make("Label", other);
    Transform& r = root->GetTransform();

    struct Case {
        const char* Path;
        GameObject* Expected;
    };
    // A path is matched one level at a time from the children of the searched transform, so
    // "Button" alone misses the grandchild, and doubled or trailing slashes are skipped.
    const Case cases[] = {
        {"Panel", panel},
        {"Panel/Button", button},
        {"Panel/Button/Label", label},
        {"Other/Label", deepLabel},
        {"Panel/Missing", nullptr},
        {"Button", nullptr},
        {"", root},
        {"Panel//Button/", button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        Transform* found = r.Find(c.Path);
        EXPECT_EQ(found ? &found->GetGameObject() : nullptr, c.Expected);
    }

    // Depth first: the label under the first child wins.
    EXPECT_EQ(&r.FindDescendant("Label")->GetGameObject(), label);
    // The label itself stays active, but its parent chain no longer is, so the default search
    // passes over that branch. The true argument brings it back, and Find by path ignores the
    // active state altogether.
    panel->SetActive(false);
    EXPECT_EQ(&r.FindDescendant("Label")->GetGameObject(), deepLabel);
    EXPECT_EQ(&r.FindDescendant("Label", true)->GetGameObject(), label);
    EXPECT_EQ(r.Find("Panel/Button"), &button->GetTransform());
    // The search covers descendants only, not the transform it starts from.
    EXPECT_EQ(r.FindDescendant("UIRoot"), nullptr);
}

TEST_F(TransformTest, TheSceneIsSearchedForActiveObjectsByNameByPathAndByTag)
{
    GameObject* root = Make("Root");
    GameObject* hud = Make("Hud", root);
    GameObject* bar = Make("Bar", hud);
    GameObject* second = Make("Root");
    GameObject* secondBar = Make("Bar", second);
    bar->SetTag("Enemy");
    secondBar->SetTag("Enemy");

    EXPECT_EQ(GameObject::FindActive("Bar"), bar);
    EXPECT_EQ(GameObject::FindActive("Root/Hud/Bar"), bar);
    // Two roots share the name and the first has no direct child "Bar", so the search must go on
    // to the second root instead of giving up at the first match.
    EXPECT_EQ(GameObject::FindActive("/Root/Bar"), secondBar);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), bar);
    EXPECT_EQ(GameObject::FindAllWithTag("Enemy"), (std::vector<GameObject*>{bar, secondBar}));

    // Switching off the middle object hides the bar below it from name, path and tag searches
    // alike, though the bar's own tag is untouched.
    hud->SetActive(false);
    EXPECT_EQ(GameObject::FindActive("Bar"), secondBar);
    EXPECT_EQ(GameObject::FindActive("Root/Hud/Bar"), nullptr);
    EXPECT_EQ(GameObject::FindAllWithTag("Enemy"), (std::vector<GameObject*>{secondBar}));
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);
    EXPECT_TRUE(bar->CompareTag("Enemy"));
    bar->SetTag("");
    EXPECT_EQ(bar->Tag(), "Untagged");
}

TEST_F(TransformTest, LookAtTurnsTheForwardAxisTowardsAPoint)
{
    GameObject* eye = Make("Eye");
    Transform& t = eye->GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3(10, 0, 0));
    ExpectNear(t.Forward(), {1, 0, 0});
    // Straight up lies along the usual up axis, a degenerate case for building a look rotation;
    // the forward axis must still come out right.
    t.LookAt(Vector3(0, 10, 0.0f));
    ExpectNear(t.Forward(), {0, 1, 0});
    Quaternion before = t.Rotation();
    // The target is the object's own position, which gives no direction, so the rotation must stay
    // exactly as it was.
    t.LookAt(Vector3(0, 0, 0));
    EXPECT_EQ(t.Rotation(), before);

    t.SetRotation(Quaternion::Identity());
    // Moves and turns are local by default: 2 along Z, a quarter turn, then 1 along the new
    // forward axis +X ends at (1, 0, 2).
    t.Translate({0, 0, 2});
    t.Rotate({0, 90, 0});
    t.Translate({0, 0, 1});
    ExpectNear(t.Position(), {1, 0, 2});
    // A second quarter turn, now about the world axis, brings the forward axis from +X to -Z.
    t.Rotate({0, 90, 0}, Engine::Space::World);
    ExpectNear(t.Forward(), {0, 0, -1});
}

TEST_F(TransformTest, LayersAreNamedAndValidated)
{
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Default"), 0);
    // Needs a layer table in which "Player" is not yet defined; -1 is the answer for an unknown
    // name.
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Player"), -1);
    EXPECT_TRUE(Engine::LayerMask::DefineLayer(8, "Player"));
    EXPECT_TRUE(Engine::LayerMask::DefineLayer(9, "Terrains"));
    // Refused in turn: a name already in use, the layer held by "Default", and an index past 31.
    EXPECT_FALSE(Engine::LayerMask::DefineLayer(10, "Player"));
    EXPECT_FALSE(Engine::LayerMask::DefineLayer(0, "Other"));
    EXPECT_FALSE(Engine::LayerMask::DefineLayer(32, "Other"));
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(Engine::LayerMask::LayerToName(9), "Terrains");
    // Unknown names add no bit, so the mask is 256 + 512 = 768.
    EXPECT_EQ(Engine::LayerMask::GetMask({"Player", "Terrains", "Unknown"}).Value, (1u << 8) | (1u << 9));
    EXPECT_TRUE(Engine::LayerMask::Of(8).Contains(8));

    GameObject* object = Make("A");
    object->SetLayer(8);
    // An index out of range is reported and leaves the earlier layer 8 in place.
    object->SetLayer(40);
    EXPECT_EQ(object->Layer(), 8);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "a layer is 0 to 31"));
}

TEST_F(TransformTest, KeptObjectsAreMarkedOnTheirRoot)
{
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    // The mark goes to the root of the child's tree, and the child reads it from there.
    Engine::KeepAcrossSceneLoads(*child);
    EXPECT_TRUE(root->IsKeptAcrossSceneLoads());
    EXPECT_TRUE(child->IsKeptAcrossSceneLoads());
    // Taken out of the kept tree, it stays kept; put under another tree, it goes with that one.
    child->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child->IsKeptAcrossSceneLoads());
    GameObject* plain = Make("Plain");
    child->GetTransform().SetParent(&plain->GetTransform());
    EXPECT_FALSE(child->IsKeptAcrossSceneLoads());
}

}
}
