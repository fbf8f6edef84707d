/*
 * Copies and destroys small object trees and checks that names, fields, parent links and hook
 * calls come out right. SetUp builds the tree every test starts from, and the object counts rest
 * on its three objects. Copying runs the copy's creation hooks at once, so the journal can be read
 * straight after Instantiate. Destruction comes in two forms: DestroyNow marks objects and runs
 * their hooks at once, while Destroy leaves that to the end of a frame. Pointers to destroyed
 * objects are read before the next frame is run and not after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Every parent and child link agrees, and no destroyed object is reachable.
void ExpectConsistent(const GameObject& object)
{
    const Transform& transform = object.GetTransform();
    EXPECT_FALSE(object.IsDestroyed()) << object.Name();
    for (Transform* child : transform.Children()) {
        // Goes down the tree by child links and compares each child's parent link, so a link
        // changed on one side alone is found.
        EXPECT_EQ(child->Parent(), &transform) << child->Name();
        ExpectConsistent(child->GetGameObject());
    }
}

class InstantiateTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Time::SetFixedDeltaTime(1000.0f);
        m_Original = Engine::CreateGameObject("Hero");
        m_Original->SetTag("Player");
        m_Original->SetLayer(3);
        m_Original->GetTransform().SetPosition({1, 2, 3});
        m_Original->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
        auto* mover = m_Original->AddComponent<Mover>();
        mover->Speed = 7.5f;
        mover->Waypoints = {1, 2};
        GameObject* weapon = Engine::CreateGameObject("Weapon");
        weapon->GetTransform().SetParent(&m_Original->GetTransform(), false);
        weapon->GetTransform().SetLocalPosition({0, 1, 0});
        weapon->AddComponent<Recorder>()->Label = "weapon";
        GameObject* holster = Engine::CreateGameObject("Holster");
        holster->GetTransform().SetParent(&m_Original->GetTransform(), false);
        holster->SetActive(false);
        // Creating the recorder has already journalled its hooks; dropping them leaves the tests
        // with the entries they cause themselves.
        TakeJournal();
    }

    GameObject* m_Original = nullptr;
};

TEST_F(InstantiateTest, ACopyHasTheWholeTreeWithItsComponentsAndFields)
{
    GameObject* copy = Engine::Instantiate(*m_Original);
    ASSERT_NE(copy, nullptr);
    // The suffix goes to the root of the copy; the child further down is still plain Weapon.
    EXPECT_EQ(copy->Name(), "Hero(Clone)");
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->Layer(), 3);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 2);
    EXPECT_EQ(copy->GetTransform().GetChild(0)->Name(), "Weapon");
    EXPECT_FALSE(copy->GetTransform().Find("Holster")->GetGameObject().ActiveSelf());
    auto* mover = copy->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_NE(mover, m_Original->GetComponent<Mover>());
    EXPECT_EQ(mover->Speed, 7.5f);
    EXPECT_EQ(mover->Waypoints, (std::vector<int>{1, 2}));
    EXPECT_EQ(&mover->GetGameObject(), copy);
    EXPECT_EQ(copy->GetComponentInChildren<Recorder>()->Label, "weapon");
    // The entries bear the label and not the name Weapon, so fields are copied before OnCreate
    // runs. No frame has run yet; Instantiate itself called both hooks.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"weapon.OnCreate", "weapon.OnEnable"}));
    ExpectConsistent(*copy);
    ExpectConsistent(*m_Original);
    EXPECT_EQ(Engine::SceneObjectCount(), 6u);
}

TEST_F(InstantiateTest, TheCopyIsPlacedAsAsked)
{
    GameObject* anchor = Engine::CreateGameObject("Anchor");
    // The offset of 10 tells local from world values: the original's (1, 2, 3) taken as local
    // gives (11, 2, 3), kept as world pose it stays (1, 2, 3).
    anchor->GetTransform().SetPosition({10, 0, 0});

    struct Case {
        const char* Name;
        // Called inside the loop, so each copy is made when its case is reached and the anchor
        // gathers children from case to case.
        std::function<GameObject*()> Make;
        Vector3 Position;
        Transform* Parent;
    };
    const Case cases[] = {
        {"as a root, where the original stands", [&] { return Engine::Instantiate(*m_Original); }, {1, 2, 3}, nullptr},
        {"under a parent, with the original's local values",
         [&] { return Engine::Instantiate(*m_Original, &anchor->GetTransform()); },
         {11, 2, 3},
         &anchor->GetTransform()},
        {"under a parent, keeping the world pose",
         [&] { return Engine::Instantiate(*m_Original, &anchor->GetTransform(), true); },
         {1, 2, 3},
         &anchor->GetTransform()},
        {"at a given pose",
         [&] { return Engine::Instantiate(*m_Original, Vector3(5, 5, 5), Quaternion::Identity()); },
         {5, 5, 5},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* copy = c.Make();
        ASSERT_NE(copy, nullptr);
        Vector3 position = copy->GetTransform().Position();
        EXPECT_NEAR(position.x, c.Position.x, 1e-4f);
        EXPECT_NEAR(position.y, c.Position.y, 1e-4f);
        EXPECT_NEAR(position.z, c.Position.z, 1e-4f);
        EXPECT_EQ(copy->GetTransform().Parent(), c.Parent);
        ExpectConsistent(*anchor);
    }
}

// Looks at its parent when it is created: the copy must already be in place.
class ParentProbe : public Engine::Component {
public:
    std::string ParentName;
    void OnCreate() override
    {
        // The parent is noted during OnCreate, since a look after Instantiate would also pass if
        // the copy were moved there late.
        Transform* parent = GetTransform().Parent();
        ParentName = parent ? parent->Name() : "(none)";
    }
};

TEST_F(InstantiateTest, HooksOfTheCopySeeItInPlace)
{
    GameObject* anchor = Engine::CreateGameObject("Anchor");
    GameObject* probe = Engine::CreateGameObject("Probe");
    probe->AddComponent<ParentProbe>();
    GameObject* copy = Engine::Instantiate(*probe, &anchor->GetTransform());
    EXPECT_EQ(copy->GetComponent<ParentProbe>()->ParentName, "Anchor");
}

TEST_F(InstantiateTest, DestroyingAMiddleObjectTakesItsSubtreeAndLeavesTheRestWhole)
{
    GameObject* copy = Engine::Instantiate(*m_Original);
    Transform* weapon = copy->GetTransform().Find("Weapon");
    GameObject* scope = Engine::CreateGameObject("Scope");
    scope->GetTransform().SetParent(weapon);
    // The reference turns false once its object is destroyed, while the raw pointer can still be
    // asked IsDestroyed until the next frame is run.
    Engine::ObjectRef<GameObject> scopeRef(scope);
    TakeJournal();

    Engine::DestroyNow(&weapon->GetGameObject());
    EXPECT_TRUE(weapon->GetGameObject().IsDestroyed());
    EXPECT_TRUE(scope->IsDestroyed());
    EXPECT_FALSE(scopeRef);
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_EQ(copy->GetTransform().Find("Weapon"), nullptr);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"weapon.OnDisable", "weapon.OnDestroy"}));
    ExpectConsistent(*copy);
    RunFrames(1);
    // Three originals, three copies and Scope make 7; Weapon and Scope are gone, which leaves 5.
    EXPECT_EQ(Engine::SceneObjectCount(), 5u);
}

TEST_F(InstantiateTest, DestroyWaitsForTheEndOfTheFrameOrItsDelay)
{
    GameObject* now = Engine::Instantiate(*m_Original);
    GameObject* later = Engine::Instantiate(*m_Original);
    Engine::ObjectRef<GameObject> laterRef(later);
    Engine::Destroy(now);
    // Nine objects exist here. The first frame's end takes the three of now and leaves 6; the
    // delay of 0.25 seconds is over in the third frame, which leaves the 3 originals.
    Engine::Destroy(later, 0.25f);
    EXPECT_TRUE(now->IsDestroyPending());
    EXPECT_FALSE(now->IsDestroyed());
    RunFrames(1);
    EXPECT_EQ(Engine::SceneObjectCount(), 6u);
    RunFrames(1);
    EXPECT_TRUE(laterRef);
    RunFrames(1);
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(Engine::SceneObjectCount(), 3u);
}

// Destroys its own object in an update, then goes on using itself.
class SelfDestroyer : public Engine::Component {
public:
    bool StillReadable = false;
    void OnUpdate() override
    {
        Engine::DestroyNow(&GetGameObject());
        // Name() is read as well as the flags, because it needs the object's data to be still
        // there.
        StillReadable = IsDestroyed() && GetGameObject().IsDestroyed() && Name() == "Self";
        Journal().push_back(StillReadable ? "readable" : "unreadable");
    }
};

TEST_F(InstantiateTest, AnObjectDestroyedDuringAFrameStaysReadableUntilTheFrameEnds)
{
    Engine::CreateGameObject("Self")->AddComponent<SelfDestroyer>();
    RunFrames(2);
    std::vector<std::string> journal = TakeJournal();
    // One entry in two frames also shows that a destroyed component gets no further update.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "readable"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unreadable"), 0);
}

TEST_F(InstantiateTest, ADestroyedOriginalCannotBeCopied)
{
    Engine::DestroyNow(m_Original);
    EXPECT_EQ(Engine::Instantiate(*m_Original), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "the original is destroyed"));
}

class NotCopyable : public Engine::Component {
public:
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
    std::unique_ptr<int> Value = std::make_unique<int>(0);
    // Copies the number and not the pointer, so original and copy each own an int. The cast relies
    // on the source being a NotCopyable too.
    void CopyFieldsFrom(const Engine::Component& source) override
    {
        *Value = *static_cast<const NotCopyable&>(source).Value;
    }
};

TEST_F(InstantiateTest, AComponentThatCannotBeCopyConstructedCopiesItsFields)
{
    *m_Original->AddComponent<NotCopyable>()->Value = 42;
    GameObject* copy = Engine::Instantiate(*m_Original);
    EXPECT_EQ(*copy->GetComponent<NotCopyable>()->Value, 42);
}

}
}
