/*
 * Tests when the engine calls component hooks, and how components and objects are found, added and
 * destroyed. Most tests put a Recorder on an object; its hooks write lines such as "A.OnUpdate"
 * into one shared journal, and the test compares the journal with the expected order. TakeJournal
 * hands over the lines and empties the journal, so a comparison sees just what happened since the
 * previous take. Small helper components and a subsystem defined between the tests cause the
 * special situations, such as spawning, throwing or destroying in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Core/World.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Strings = std::vector<std::string>;

class ComponentLifecycleTest : public EngineTest {
protected:
    // The large fixed step is set after the base set-up, so nothing done there can replace it.
    // Frames add up far too slowly to reach 1000, which keeps OnFixedUpdate out of the expected
    // journals; a test that wants fixed steps sets its own value.
    void SetUp() override
    {
        EngineTest::SetUp();
        // Out of the way unless a test is about fixed steps.
        Engine::Time::SetFixedDeltaTime(1000.0f);
    }
};

// With a fixed step of 0.05, a frame of 0.1 holds two steps and a frame of 0.05 holds one. The
// first frame of 0.03 holds none; the second brings the sum to 0.06, which pays for one step and
// leaves 0.01.
TEST_F(ComponentLifecycleTest, AScriptedRunOfFramesCallsTheHooksInOrder)
{
    Engine::Time::SetFixedDeltaTime(0.05f);
    GameObject* object = Engine::CreateGameObject("A");
    object->AddComponent<Recorder>();
    // OnCreate and OnEnable run inside AddComponent, before any frame. OnStart waits for the next
    // frame.
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnCreate", "A.OnEnable"}));

    Engine::RunFrame(0.1f);
    EXPECT_EQ(TakeJournal(),
              (Strings{"A.OnStart", "A.OnFixedUpdate", "A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}));

    Engine::RunFrame(0.05f);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}));

    // Less than a fixed step: no fixed update this frame, the time carries over.
    Engine::RunFrame(0.03f);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnUpdate", "A.OnLateUpdate"}));
    Engine::RunFrame(0.03f);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}));

    object->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable"}));
    // While the object is inactive a frame calls none of its hooks, not even the fixed ones.
    Engine::RunFrame(0.05f);
    EXPECT_TRUE(TakeJournal().empty());

    object->SetActive(true);
    Engine::RunFrame(0.05f);
    // Created and started once only.
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnEnable", "A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}));

    // DestroyNow acts at once, so both hooks are in the journal without another frame. An enabled
    // component is disabled before it is destroyed.
    Engine::DestroyNow(object);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable", "A.OnDestroy"}));
}

// Object A is created first but B gets its component first, and B leads in the journal: the order
// comes from the components, not from the objects. Updates of both components finish before the
// first late update begins.
TEST_F(ComponentLifecycleTest, UpdatesRunInTheOrderComponentsWereEnabled)
{
    GameObject* a = Engine::CreateGameObject("A");
    GameObject* b = Engine::CreateGameObject("B");
    b->AddComponent<Recorder>();
    a->AddComponent<Recorder>();
    RunFrames(1);
    // Drops the lines of creation and of the first frame, which holds OnStart, so that the next
    // take shows one ordinary frame.
    TakeJournal();
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Strings{"B.OnUpdate", "A.OnUpdate", "B.OnLateUpdate", "A.OnLateUpdate"}));
}

// Adding a component below an inactive parent delays even OnCreate. Activating the parent then
// runs OnCreate and OnEnable at once, without a frame.
TEST_F(ComponentLifecycleTest, AComponentOnAnInactiveObjectWaitsForActivation)
{
    GameObject* parent = Engine::CreateGameObject("Parent");
    GameObject* child = Engine::CreateGameObject("Child");
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetActive(false);
    child->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // ActiveSelf is the object's own flag and stays true; ActiveInHierarchy also depends on the
    // parents.
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Strings{"Child.OnCreate", "Child.OnEnable"}));
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(ComponentLifecycleTest, DisablingAComponentStopsItsFrameHooksButNotItsObject)
{
    GameObject* object = Engine::CreateGameObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    RunFrames(1);
    TakeJournal();
    // OnDisable comes once, from this call, and the two frames after it add nothing. Enabling
    // again brings OnEnable but no second OnStart, since the component started in its first frame.
    recorder->SetEnabled(false);
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable"}));
    recorder->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnEnable", "A.OnUpdate", "A.OnLateUpdate"}));
}

// The component is disabled before its first frame, so that frame does not start it. Each later
// switch calls its hook at once, while OnStart comes a single time, in the first frame that begins
// with the component enabled.
TEST_F(ComponentLifecycleTest, StartWaitsUntilTheComponentIsFirstEnabledAtAFrameStart)
{
    GameObject* object = Engine::CreateGameObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    RunFrames(1);
    TakeJournal();
    recorder->SetEnabled(true);
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(),
              (Strings{"A.OnEnable", "A.OnDisable", "A.OnEnable", "A.OnStart", "A.OnUpdate", "A.OnLateUpdate"}));
}

// Instantiates a recorder in its first update; the new one starts a frame later.
class Spawner : public Engine::Component {
public:
    void OnUpdate() override
    {
        // OnUpdate runs every frame. Without this flag the test's second frame would spawn another
        // recorder and add a second OnCreate and OnEnable to the journal.
        if (m_Done)
            return;
        m_Done = true;
        GameObject* spawned = Engine::CreateGameObject("Spawned");
        spawned->AddComponent<Recorder>();
    }
    bool m_Done = false;
};

// The spawned recorder is created and enabled in the middle of the first frame, during the
// updates. Its OnLateUpdate is not called in that frame either, although the late updates are
// still to come; OnStart and the frame hooks all begin with the next frame.
TEST_F(ComponentLifecycleTest, ComponentsAddedDuringAFrameJoinTheFrameListsNextFrame)
{
    Engine::CreateGameObject("Spawner")->AddComponent<Spawner>();
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Strings{"Spawned.OnCreate", "Spawned.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Strings{"Spawned.OnStart", "Spawned.OnUpdate", "Spawned.OnLateUpdate"}));
}

class Thrower : public Engine::Component {
public:
    void OnUpdate() override { throw std::runtime_error("boom"); }
};

TEST_F(ComponentLifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    // Bad is added first, so its exception comes before Good's update in each frame. Good still
    // gets both updates, which shows that the rest of the list runs.
    Engine::CreateGameObject("Bad")->AddComponent<Thrower>();
    Engine::CreateGameObject("Good")->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "OnUpdate of 'Bad': boom"));
    // Journal gives access to the lines without emptying them, so begin and end belong to the same
    // container here.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Good.OnUpdate"), 2);
}

// Which hooks a type has is known per type, through ComponentType. The object holds a Transform, a
// Mover and a Ticker, but just the Ticker has an update hook, so the update list counts 1.
TEST_F(ComponentLifecycleTest, OnlyComponentsWithAnUpdateHookAreOnTheFrameList)
{
    GameObject* object = Engine::CreateGameObject("A");
    object->AddComponent<Mover>();
    object->AddComponent<Ticker>();
    EXPECT_TRUE(Engine::ComponentType::Of<Ticker>().Has(Engine::HookUpdate));
    EXPECT_FALSE(Engine::ComponentType::Of<Mover>().Has(Engine::HookUpdate));
    EXPECT_FALSE(Engine::ComponentType::Of<Ticker>().Has(Engine::HookLateUpdate));
    EXPECT_FALSE(Engine::ComponentType::Of<Engine::Transform>().Has(Engine::HookUpdate));
    EXPECT_EQ(Engine::Detail::World::Instance().UpdateListCount(), 1u);
}

// Destroys another object in its update; the other's update in this frame must not run.
class Killer : public Engine::Component {
public:
    // The test sets this before the first frame and runs a single frame, so it is used once, while
    // the object still exists.
    GameObject* Victim = nullptr;
    void OnUpdate() override { Engine::DestroyNow(Victim); }
};

TEST_F(ComponentLifecycleTest, AnObjectDestroyedDuringTheUpdatesIsNotUpdatedAfterwards)
{
    GameObject* killer = Engine::CreateGameObject("Killer");
    GameObject* victim = Engine::CreateGameObject("Victim");
    victim->AddComponent<Recorder>();
    killer->AddComponent<Killer>()->Victim = victim;
    RunFrames(1);
    // Kept in a variable because the take empties the journal: a second call for the end iterator
    // would return another, empty list.
    Strings journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Victim.OnUpdate"), 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Victim.OnDestroy"), journal.end());
}

// The objects form a chain, Root above A above B. Searches through children or parents include
// further levels, while GetComponent, by type or by name, looks at the one object alone.
TEST_F(ComponentLifecycleTest, GetComponentFindsByTypeInChildrenAndParents)
{
    GameObject* root = Engine::CreateGameObject("Root");
    GameObject* a = Engine::CreateGameObject("A");
    GameObject* b = Engine::CreateGameObject("B");
    a->GetTransform().SetParent(&root->GetTransform());
    b->GetTransform().SetParent(&a->GetTransform());
    auto* rootRecorder = root->AddComponent<Recorder>();
    auto* aMover = a->AddComponent<Mover>();
    auto* bRecorder = b->AddComponent<Recorder>();
    auto* bSecond = b->AddComponent<Recorder>();

    EXPECT_EQ(root->GetComponent<Recorder>(), rootRecorder);
    EXPECT_EQ(root->GetComponent<Mover>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Mover>(), aMover);
    EXPECT_EQ(b->GetComponentInParent<Mover>(), aMover);
    EXPECT_EQ(b->GetComponents<Recorder>(), (std::vector<Recorder*>{bRecorder, bSecond}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{rootRecorder, bRecorder, bSecond}));
    EXPECT_EQ(root->GetComponent("Mover"), nullptr);
    EXPECT_EQ(a->GetComponent("Mover"), aMover);

    // Deactivating A also takes B out of the default searches, since B lies below it. Passing true
    // includes inactive objects again, which brings the count back to 3.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{rootRecorder}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(root->GetComponentInChildren<Mover>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Mover>(true), aMover);

    // The forms that fill a list the caller keeps clear it first.
    std::vector<Recorder*> kept{bSecond, bSecond};
    root->GetComponentsInChildren(kept);
    EXPECT_EQ(kept, (std::vector<Recorder*>{rootRecorder}));
    root->GetComponentsInChildren(kept, true);
    EXPECT_EQ(kept, (std::vector<Recorder*>{rootRecorder, bRecorder, bSecond}));
    b->GetComponents(kept);
    EXPECT_EQ(kept, (std::vector<Recorder*>{bRecorder, bSecond}));

    // Returns the component already there when one exists, and adds one otherwise, as with the
    // Mover below.
    EXPECT_EQ(root->GetOrAddComponent<Recorder>(), rootRecorder);
    Mover* added = root->GetOrAddComponent<Mover>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(root->GetComponent<Mover>(), added);
    EXPECT_EQ(root->GetComponent<Engine::Transform>(), &root->GetTransform());
}

class SpecialRecorder final : public Recorder { };

TEST_F(ComponentLifecycleTest, GetComponentFindsSubclassesOfTheTypeAskedFor)
{
    GameObject* object = Engine::CreateGameObject("A");
    object->AddComponent<Mover>();
    auto* special = object->AddComponent<SpecialRecorder>();
    EXPECT_EQ(object->GetComponent<Recorder>(), special);
    EXPECT_EQ(object->GetComponent<SpecialRecorder>(), special);
    // The three are the Transform that the object has from the start, the Mover and the
    // SpecialRecorder; asking for the base type matches them all.
    EXPECT_EQ(object->GetComponents<Engine::Component>().size(), 3u);
    EXPECT_EQ(object->GetComponent<Ticker>(), nullptr);
}

TEST_F(ComponentLifecycleTest, AddingByTypeNameGoesThroughTheRegistry)
{
    GameObject* object = Engine::CreateGameObject("A");
    Engine::Component* added = object->AddComponent("Mover");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->TypeName(), "Mover");
    EXPECT_NE(dynamic_cast<Mover*>(added), nullptr);

    EXPECT_EQ(object->AddComponent("NoSuchType"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "unknown component type NoSuchType"));
    // Transform is a registered name, but adding a second one is refused. Neither failed call
    // leaves anything behind: the count of 2 is the Transform and the Mover.
    EXPECT_EQ(object->AddComponent("Transform"), nullptr);
    EXPECT_EQ(object->ComponentCount(), 2u);
}

// Registering the same type again under its own name succeeds. A different type under that name is
// refused, and the lookup below still finds the first type.
TEST_F(ComponentLifecycleTest, TheRegistryRefusesANameTakenByAnotherType)
{
    EXPECT_TRUE(Engine::ComponentRegistry::Register<Mover>("Mover"));
    EXPECT_FALSE(Engine::ComponentRegistry::Register<Ticker>("Mover"));
    EXPECT_EQ(Engine::ComponentRegistry::Find("Mover")->Info, &typeid(Mover));
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("Transform"));
}

TEST_F(ComponentLifecycleTest, DestroyingOneComponentLeavesTheOthers)
{
    GameObject* object = Engine::CreateGameObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    auto* mover = object->AddComponent<Mover>();
    Engine::Destroy(recorder);
    // Destroy only marks the component for later, so the pointer may still be read here. After the
    // next frame the test no longer uses it.
    EXPECT_FALSE(recorder->IsDestroyed());
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Mover>(), mover);
    EXPECT_EQ(object->ComponentCount(), 2u);

    // A Transform cannot be destroyed by itself: the call logs an error and the object keeps it.
    Engine::DestroyNow(&object->GetTransform());
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "goes only with its object"));
}

TEST_F(ComponentLifecycleTest, VisibilityAndApplicationEventsReachLiveComponents)
{
    GameObject* object = Engine::CreateGameObject("A");
    object->AddComponent<Recorder>();
    GameObject* hidden = Engine::CreateGameObject("Hidden");
    hidden->AddComponent<Recorder>();
    // Hidden was enabled and is now disabled. It therefore gets neither the pause nor the quit
    // event, and its destruction adds OnDestroy without another OnDisable.
    hidden->SetActive(false);
    TakeJournal();

    Engine::ReportVisibility(*object, true);
    // Reporting the same visibility again calls no hook, so the journal holds one OnBecameVisible.
    Engine::ReportVisibility(*object, true);
    Engine::ReportVisibility(*object, false);
    Engine::SetApplicationPaused(true);
    Engine::Shutdown();
    // Shut-down destroys the newest roots first.
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnBecameVisible", "A.OnBecameInvisible", "A.OnApplicationPause(true)",
                                      "A.OnApplicationQuit", "Hidden.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(Engine::SceneObjectCount(), 0u);
}

// Writes to the same journal as the recorders, so one list shows how subsystem calls and component
// hooks interleave.
class JournalSubsystem : public Engine::EngineSubsystem {
public:
    void OnFixedStep() override { Journal().push_back("subsystem.OnFixedStep"); }
    void OnAfterUpdate() override { Journal().push_back("subsystem.OnAfterUpdate"); }
    void OnEndOfFrame() override { Journal().push_back("subsystem.OnEndOfFrame"); }
    void OnReset() override { Journal().push_back("subsystem.OnReset"); }
};

TEST_F(ComponentLifecycleTest, SubsystemsRunAtTheirPlacesInTheFrame)
{
    JournalSubsystem subsystem;
    Engine::AddSubsystem(subsystem);
    // Adding the same subsystem twice has no further effect: each of its lines appears once per
    // frame below.
    Engine::AddSubsystem(subsystem);
    Engine::Time::SetFixedDeltaTime(0.1f);
    Engine::CreateGameObject("A")->AddComponent<Recorder>();
    RunFrames(1);
    TakeJournal();
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnFixedUpdate", "subsystem.OnFixedStep", "A.OnUpdate",
                                      "subsystem.OnAfterUpdate", "A.OnLateUpdate", "subsystem.OnEndOfFrame"}));
    // Reset calls OnReset while the objects still exist, then destroys them. It also drops the
    // subsystem, as the empty journal after the next frame shows; nothing calls the local object
    // once the test has returned.
    Engine::Reset();
    EXPECT_EQ(TakeJournal(), (Strings{"subsystem.OnReset", "A.OnDisable", "A.OnDestroy"}));
    RunFrames(1);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ComponentLifecycleTest, ObjectRefReadsNullOnceTheObjectIsDestroyed)
{
    GameObject* object = Engine::CreateGameObject("A");
    Engine::ObjectRef<GameObject> ref(object);
    EXPECT_EQ(ref.Get(), object);
    Engine::Destroy(object);
    // Destroy waits for the frame, so the reference still holds here. Afterwards it reads null but
    // keeps its id, which then finds nothing.
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Engine::Object::FindByInstanceId(ref.InstanceId()), nullptr);
}

// Enough objects to span several pages of the id table: every live one is
// found by its id, every destroyed one reads null (also once the whole page
// its id was on is gone), the count follows, and ids never handed out read
// null.
TEST_F(ComponentLifecycleTest, InstanceIdsFindTheLiveObjectsOnlyAcrossManyObjects)
{
    // Objects may be alive before the test begins, so the counts below are compared with this
    // starting value.
    const std::size_t before = Engine::Object::LiveCount();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 10000; ++i)
        objects.push_back(Engine::CreateGameObject("O"));
    const std::size_t made = Engine::Object::LiveCount() - before;
    // At least, not equal: an object brings its Transform along, which may count as a live object
    // too.
    EXPECT_GE(made, objects.size());
    std::vector<int> gone;
    std::vector<GameObject*> kept;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The first 5,000 all go (whole pages), then every third.
        if (i < 5000 || i % 3 == 0) {
            // The id has to be read before the object is destroyed. Of the 10,000 objects 6,667
            // go: the first 5,000 and the 1,667 multiples of three after them. The other 3,333 are
            // kept.
            gone.push_back(objects[i]->InstanceId());
            Engine::DestroyNow(objects[i]);
        } else {
            kept.push_back(objects[i]);
        }
    }
    for (int id : gone)
        ASSERT_EQ(Engine::Object::FindByInstanceId(id), nullptr) << id;
    for (GameObject* object : kept)
        ASSERT_EQ(Engine::Object::FindByInstanceId(object->InstanceId()), object);
    EXPECT_LT(Engine::Object::LiveCount(), before + made);
    // More objects after the freed pages: their ids are new and found.
    GameObject* later = Engine::CreateGameObject("Later");
    EXPECT_GT(later->InstanceId(), kept.back()->InstanceId());
    EXPECT_EQ(Engine::Object::FindByInstanceId(later->InstanceId()), later);
    // Probes zero, negative ids, ids a little and far past the newest one, and the largest int;
    // each must read null rather than reach outside the table.
    for (int id : {0, -1, -100000, later->InstanceId() + 1000, later->InstanceId() + 100000, 2147483647})
        EXPECT_EQ(Engine::Object::FindByInstanceId(id), nullptr) << id;
    const std::size_t live = Engine::Object::LiveCount();
    for (GameObject* object : kept)
        Engine::DestroyNow(object);
    // Each kept object lowers the count by at least one. It may be more, because its components go
    // with it.
    EXPECT_LE(Engine::Object::LiveCount() + kept.size(), live);
}

}
}
