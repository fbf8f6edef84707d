/*
 * Builds small scenes in the engine and checks what the physics queries, trigger steps, character
 * controllers and rigid bodies make of them against distances worked out by hand or against a
 * plain scan of the colliders. The fixture places an object with one collider, and a test then
 * queries it, changes it and queries it again, since much of what is checked is that the spatial
 * index follows changes made after a collider was placed. Table-driven tests call Engine::Reset
 * before they build a case, so pointers from one case must not be used in the next. Trigger and
 * body tests set the fixed time step to the frame time they run, or to less, because their results
 * come out of whole fixed steps. Random tests use constant seeds and compare the index with a
 * scan, in which the order of the results counts for overlap queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/ShapeMath.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::BoxCollider;
using Engine::LayerMask;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

// Position and layer are set before the component is added, so a collider starts out where the
// test wants it and a later move or layer change is a real change. The returned pointer belongs to
// the game object and is dead once that object is destroyed or the engine is reset.
class PhysicsTest : public EngineTest {
protected:
    template <class T = BoxCollider>
    T* Place(const std::string& name, const Vector3& position, int layer = 0)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<T>();
    }
};

TEST_F(PhysicsTest, ARayCastWithALayerMaskHitsOnlyTheMaskedCollider)
{
    // Near stands in the way on layer 3, so a ray that ignored the mask would report 4.5 instead
    // of 9.5. The box at z = 10 is one unit wide, which puts its front face at 9.5.
    Place("Near", {0.0f, 0.0f, 5.0f}, 3);
    BoxCollider* far = Place("Far", {0.0f, 0.0f, 10.0f}, 8);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit, 100.0f, LayerMask::Of(8)));
    EXPECT_EQ(hit.HitCollider, far);
    EXPECT_NEAR(hit.Distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.Point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.Normal.z, -1.0f, 1e-4f);

    // With the default mask the same ray meets Near first, which shows that the mask alone hid it
    // above.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject()->Name(), "Near");
    // A reach of 9.0 ends half a unit short of Far's face, so the right layer is not enough for a
    // hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit, 9.0f, LayerMask::Of(8)));
}

TEST_F(PhysicsTest, EachShapeReportsPointNormalAndDistance)
{
    // The three shapes stand 10 apart on x, so that a ray aimed at one cannot meet another before
    // it. The sphere's front is at 10 - 2 = 8.
    auto* sphere = Place<Engine::SphereCollider>("Sphere", {0.0f, 0.0f, 10.0f});
    sphere->SetRadius(2.0f);
    auto* capsule = Place<Engine::CapsuleCollider>("Capsule", {10.0f, 0.0f, 10.0f});
    capsule->SetRadius(1.0f);
    // The height takes in both caps: with radius 1 the straight part runs from y = -1 to 1 and the
    // tip is at y = 2, so a ray falling from y = 10 travels 8.
    capsule->SetHeight(4.0f);
    auto* box = Place("Box", {20.0f, 0.0f, 10.0f});
    // The scale doubles the one-unit box to half extents of 1, so its near face is 9 from a start
    // 10 away from its centre.
    box->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});

    struct Case {
        Vector3 Origin;
        Vector3 Direction;
        const Engine::Collider* Expected;
        float Distance;
        Vector3 Normal;
    };
    // The capsule is met in three ways: on its tip, on its side at y = 0.5, and on its top cap. In
    // the last the ray passes 0.5 above the cap's centre at y = 1, so the distance is 10 - 0.866 =
    // 9.134 and the normal leans up by 0.5.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, sphere, 8.0f, {0.0f, 0.0f, -1.0f}},
        {{10.0f, 10.0f, 10.0f}, {0.0f, -1.0f, 0.0f}, capsule, 8.0f, {0.0f, 1.0f, 0.0f}},
        {{10.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, capsule, 9.0f, {0.0f, 0.0f, -1.0f}},
        // Above the cylinder: the top cap, sqrt(1 - 0.25) short of the axis.
        {{10.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, capsule, 10.0f - std::sqrt(0.75f), {0.0f, 0.5f, -std::sqrt(0.75f)}},
        {{20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, box, 9.0f, {0.0f, 0.0f, -1.0f}},
        {{30.0f, 0.0f, 10.0f}, {-1.0f, 0.0f, 0.0f}, box, 9.0f, {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Origin.ToString());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.Origin, c.Direction, hit));
        EXPECT_EQ(hit.HitCollider, c.Expected);
        EXPECT_NEAR(hit.Distance, c.Distance, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(hit.Normal, c.Normal), 0.0f, 1e-4f);
        // The point is checked against the origin plus the expected distance along the ray, which
        // ties point and distance together. The tolerance is wider than for the distance alone.
        EXPECT_NEAR(Vector3::Distance(hit.Point, c.Origin + c.Direction * c.Distance), 0.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, RaycastAllListsHitsNearestFirstAndLinecastStopsAtItsEnd)
{
    // Placed out of order, so that a list in order of creation would fail. The faces are at 9.5
    // for A, 19.5 for B and 29.5 for C, and the reach of 25 leaves C out.
    Place("C", {0.0f, 0.0f, 30.0f});
    Place("A", {0.0f, 0.0f, 10.0f});
    Place("B", {0.0f, 0.0f, 20.0f});
    auto hits = Physics::RaycastAll(Engine::Ray({0.0f, 0.0f, 0.0f}, Vector3::Forward()), 25.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].HitObject()->Name(), "A");
    EXPECT_EQ(hits[1].HitObject()->Name(), "B");

    RaycastHit hit;
    // The segment ends at z = 9, half a unit before A's face, though a ray in the same direction
    // would go on to hit it.
    EXPECT_FALSE(Physics::Linecast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 9.0f}, hit));
    // Cast backwards, the segment meets C's far face at z = 30.5 first, so the direction comes
    // from the order of the two end points.
    ASSERT_TRUE(Physics::Linecast({0.0f, 0.0f, 40.0f}, {0.0f, 0.0f, 0.0f}, hit));
    EXPECT_EQ(hit.HitObject()->Name(), "C");
}

TEST_F(PhysicsTest, TheNearestHitKeepsItsTieBreaksMasksAndTriggerRules)
{
    using Trig = Engine::QueryTriggerInteraction;
    // One ray along +z and its expected answer. The trigger mode and the global flag are separate
    // columns because the flag matters just for UseGlobal: Ignore and Collide must give the same
    // answer whatever it says.
    struct Query {
        const char* what;
        Vector3 origin;
        float maxDistance;
        LayerMask mask;
        Trig triggers;
        bool globalHitsTriggers;
        const char* expected;  // "" for no hit
        float distance;
    };
    struct Case {
        const char* name;
        // Run after the reset, so the objects it makes belong to its own case and are shared by
        // that case's queries.
        std::function<void()> build;
        std::vector<Query> queries;
    };
    const Vector3 at{0.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {"equal distances on the grid and off it",
         [&] {
             // All three front faces are at 9.5. With every layer asked for, Wide wins although it
             // was placed last, so a shape kept off the grid goes before those on it. With the
             // mask 0b0110, layers 1 and 2, the tie goes to First, placed before Second. A reach
             // of exactly 9.5 still counts as a hit, and 9.4 does not.
             Place("First", {0.0f, 0.0f, 10.0f}, 1);
             Place("Second", {0.0f, 0.0f, 10.0f}, 2);
             Place("Wide", {0.0f, 0.0f, 10.0f}, 3)->SetSize({400.0f, 1.0f, 1.0f});
         },
         {
             {"every layer", at, Physics::Infinity, Physics::AllLayers, Trig::UseGlobal, true, "Wide", 9.5f},
             {"grid layers", at, Physics::Infinity, LayerMask{0b0110u}, Trig::UseGlobal, true, "First", 9.5f},
             {"second only", at, Physics::Infinity, LayerMask::Of(2), Trig::UseGlobal, true, "Second", 9.5f},
             {"to the face exactly", at, 9.5f, LayerMask{0b0110u}, Trig::UseGlobal, true, "First", 9.5f},
             {"short of the face", at, 9.4f, Physics::AllLayers, Trig::UseGlobal, true, "", 0.0f},
             {"no layer", at, Physics::Infinity, LayerMask{0u}, Trig::UseGlobal, true, "", 0.0f},
         }},
        {"a trigger in front of a solid",
         [&] {
             // The trigger's face is at 4.5 and the solid's at 9.5, so the distance tells which
             // rule was applied. With triggers ignored and a reach of 6, the trigger is passed
             // over and the solid is out of reach, which leaves no hit.
             Place("Trigger", {0.0f, 0.0f, 5.0f})->SetTrigger(true);
             Place("Solid", {0.0f, 0.0f, 10.0f});
         },
         {
             {"global: triggers hit", at, Physics::Infinity, Physics::AllLayers, Trig::UseGlobal, true, "Trigger",
              4.5f},
             {"ignored", at, Physics::Infinity, Physics::AllLayers, Trig::Ignore, true, "Solid", 9.5f},
             {"collide", at, Physics::Infinity, Physics::AllLayers, Trig::Collide, true, "Trigger", 4.5f},
             {"global: triggers missed", at, Physics::Infinity, Physics::AllLayers, Trig::UseGlobal, false, "Solid",
              9.5f},
             {"collide though missed globally", at, Physics::Infinity, Physics::AllLayers, Trig::Collide, false,
              "Trigger", 4.5f},
             {"trigger only, short", at, 6.0f, Physics::AllLayers, Trig::Ignore, true, "", 0.0f},
         }},
        {"a reused slot in a tie",
         [&] {
             // Gone is destroyed after a query has placed it, so that the boxes made later can
             // take over its slot. The tie must still go to Early, whichever slot each of them
             // got.
             BoxCollider* gone = Place("Gone", {0.0f, 0.0f, 10.0f});
             Place("Behind", {0.0f, 0.0f, 20.0f});
             RaycastHit warm;
             // The result is of no interest: the query makes the index take in Gone and Behind
             // before Gone is removed.
             Physics::Raycast(at, Vector3::Forward(), warm);
             Engine::DestroyNow(&gone->GetGameObject());
             Place("Early", {0.0f, 0.0f, 10.0f});
             // A ray that starts at z = 10 is inside both Early and Late and so hits neither. It
             // goes on to Behind, whose face at 19.5 is 9.5 from that start.
             Place("Late", {0.0f, 0.0f, 10.0f});
         },
         {
             {"tie", at, Physics::Infinity, Physics::AllLayers, Trig::UseGlobal, true, "Early", 9.5f},
             {"from inside the tie",
              {0.0f, 0.0f, 10.0f},
              Physics::Infinity,
              Physics::AllLayers,
              Trig::UseGlobal,
              true,
              "Behind",
              9.5f},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same places, so a box left over from the case before would take part
        // in the ties.
        Engine::Reset();
        c.build();
        for (const Query& q : c.queries) {
            SCOPED_TRACE(q.what);
            // The flag is global state that outlasts a query, so it is set anew for each row and
            // no row depends on the one before it.
            Physics::SetQueriesHitTriggers(q.globalHitsTriggers);
            RaycastHit hit;
            bool found = Physics::Raycast(q.origin, Vector3::Forward(), hit, q.maxDistance, q.mask, q.triggers);
            // One comparison catches a wrong object, a missed hit and an unexpected hit alike.
            EXPECT_EQ(found ? hit.HitObject()->Name() : std::string(), q.expected);
            // The checks below need a hit to compare with, so a row that expects none is finished
            // here.
            if (!found)
                continue;
            EXPECT_NEAR(hit.Distance, q.distance, 1e-4f);
            auto all =
                Physics::RaycastAll(Engine::Ray(q.origin, Vector3::Forward()), q.maxDistance, q.mask, q.triggers);
            ASSERT_FALSE(all.empty());
            // The two queries must agree to the last bit, not just within a tolerance. The
            // colliders are not compared here, so this says nothing about the order of tied hits
            // in the list.
            EXPECT_EQ(all.front().Distance, hit.Distance);
            RaycastHit line;
            // The segment is 50 long, beyond the faces in these cases, so it must settle on the
            // same collider as the ray, ties included.
            ASSERT_TRUE(Physics::Linecast(q.origin, q.origin + Vector3::Forward() * 50.0f, line, q.mask, q.triggers));
            EXPECT_EQ(line.HitCollider, hit.HitCollider);
        }
    }
}

TEST_F(PhysicsTest, BadQueriesMeetNothing)
{
    // The box sits across the path of the bad rays: a sound ray from z = -5 along +z would hit it
    // at 4.5. Their misses therefore come from the bad input and not from an empty scene.
    Place("Box", {0.0f, 0.0f, 0.0f});
    RaycastHit hit;
    float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero direction has no line to follow and a NaN origin no place to start. Both must come
    // back as plain misses, as must a negative reach.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -5.0f}, Vector3::Zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -5.0f}, Vector3::Forward(), hit, -1.0f));
    EXPECT_FALSE(Physics::Raycast({nan, 0.0f, -5.0f}, Vector3::Forward(), hit));
    EXPECT_TRUE(Physics::RaycastAll(Engine::Ray({0.0f, 0.0f, -5.0f}, Vector3::Zero())).empty());
    // Both ends are the same point, so the segment has no length and no direction.
    EXPECT_FALSE(Physics::Linecast({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, hit));
    // The sphere's centre is inside the box, so a radius taken by its square or its absolute value
    // would find it.
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, -1.0f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({nan, 0.0f, 0.0f}, 1.0f).empty());
    // A ray starting inside a solid shape does not hit it.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit));
}

TEST_F(PhysicsTest, SphereOverlapKeepsToTheMaskAndToEnabledColliders)
{
    // A's near face is 0.5 from the centre, well within 1.6, and Far's is 9.5 away. The box on
    // layer 5 is as near as A, so the mask alone keeps it out.
    auto* a = Place("A", {1.0f, 0.0f, 0.0f}, 2);
    auto* b = Place<Engine::SphereCollider>("B", {0.0f, 0.0f, 2.0f}, 2);
    Place("Other layer", {0.0f, 1.0f, 0.0f}, 5);
    Place("Far", {10.0f, 0.0f, 0.0f}, 2);
    auto found = Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.6f, LayerMask::Of(2));
    // The vectors are compared element by element, so the order matters too: A was placed before B
    // and must be listed first.
    EXPECT_EQ(found, (std::vector<Engine::Collider*>{a, b}));
    a->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.6f, LayerMask::Of(2)), (std::vector<Engine::Collider*>{b}));
    // Deactivating the object must hide its collider just as disabling the collider itself did for
    // A.
    b->GetGameObject().SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.6f, LayerMask::Of(2)).empty());
}

// Switched off, a collider's place in the index is kept for the next one
// switched on, which may stand on another object: each must then follow its
// own object's moves, and the one switched off none.
TEST_F(PhysicsTest, CollidersSwitchedOffAndOnFollowTheirOwnObjects)
{
    auto* a = Place("A", {0.0f, 0.0f, 0.0f});
    auto* b = Place("B", {20.0f, 0.0f, 0.0f});
    // A small probe of radius 1 on the default layers. The places used in this test are far enough
    // apart for it to meet one of the two boxes at most.
    auto near = [](const Vector3& at) { return Physics::OverlapSphere(at, 1.0f); };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // With both off, B is the first to come back and may be given the place A had. If that
        // place still followed A's transform, the two moves below would be credited to the wrong
        // box.
        a->SetEnabled(false);
        b->SetEnabled(false);
        b->SetEnabled(true);
        // A is moved while it is off, so nothing may turn up at its new place. The z of each round
        // differs, so an entry left from an earlier round does not match exactly.
        a->GetTransform().SetPosition({40.0f, 0.0f, float(round)});
        b->GetTransform().SetPosition({0.0f, 0.0f, float(round)});
        EXPECT_EQ(near({0.0f, 0.0f, float(round)}), (std::vector<Engine::Collider*>{b}));
        EXPECT_TRUE(near({40.0f, 0.0f, float(round)}).empty());
        // A was moved while off and must now be found at the place it went to, not where it was
        // when it was switched off.
        a->SetEnabled(true);
        b->SetEnabled(false);
        EXPECT_EQ(near({40.0f, 0.0f, float(round)}), (std::vector<Engine::Collider*>{a}));
        // The move shows that A follows its own object again after being switched on. B is off by
        // now, so its old place must be empty.
        a->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        EXPECT_EQ(near({0.0f, 0.0f, -10.0f}), (std::vector<Engine::Collider*>{a}));
        EXPECT_TRUE(near({0.0f, 0.0f, float(round)}).empty());
        // Puts both boxes back where the test began, so the next round starts from the same scene
        // with the index slots used once more.
        b->SetEnabled(true);
        a->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        b->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
        EXPECT_EQ(near({20.0f, 0.0f, 0.0f}), (std::vector<Engine::Collider*>{b}));
        // Both colliders are on at the end of a round, so any other count would mean that the
        // switching lost an entry or left a second one behind.
        EXPECT_EQ(Physics::ColliderCount(), 2u);
    }
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheyStandNow)
{
    auto* box = Place("Box", {0.0f, 0.0f, 10.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit));
    // At y = 50 the box reaches down to 49.5, far above the ray. The query before the move is what
    // makes this a test of an update.
    box->GetTransform().SetPosition({0.0f, 50.0f, 10.0f});
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit));
    // The centre stays at y = 50, but a height of 200 reaches from -50 to 150, so the box crosses
    // the ray again through a change of size alone.
    box->SetSize({1.0f, 200.0f, 1.0f});
    EXPECT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit));
}

// Between two queries the index re-places only what changed; each change
// below moves, hides or removes a box that hangs two levels below its root,
// and the second query must see it where it stands now.
TEST_F(PhysicsTest, QueriesBetweenTwoChangesSeeWhatMovedBelowItsRoot)
{
    // Hand is a child of Arm and Arm a child of Rig, while Other is a separate root at y = 30. Arm
    // and Hand both have the local position (0, 0, 5), so the box's centre starts at z = 10 and
    // its face at 9.5. The pointers are good for one case.
    struct Scene {
        Engine::GameObject* Rig;
        Engine::GameObject* Arm;
        BoxCollider* Hand;
        Engine::GameObject* Other;
    };
    // Change runs between two queries, and Query is the second of them. Hit and Distance describe
    // the scene after the change.
    struct Case {
        const char* Name;
        std::function<void(Scene&)> Change;
        Engine::Ray Query;
        const char* Hit;  // null: nothing
        float Distance;
    };
    const Engine::Ray ahead({0.0f, 0.0f, 0.0f}, Vector3::Forward());
    const Engine::Ray aheadHigh({0.0f, 50.0f, 0.0f}, Vector3::Forward());
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}, ahead, "Hand", 9.5f},
        {"the root moves",
         [](Scene& s) {
             // Rig carries the box up to y = 50 with z unchanged, so the higher ray finds it at
             // the same 9.5. The next case makes the same move and looks along the old line, where
             // a stale entry would still answer.
             s.Rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
         },
         aheadHigh, "Hand", 9.5f},
        {"the root moves, the old place is empty",
         [](Scene& s) {
             s.Rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
         },
         ahead, nullptr, 0.0f},
        {"the root turns",
         [](Scene& s) {
             // A quarter turn about y swings the box from +z to +x, 10 away from the root.
             s.Rig->GetTransform().Rotate({0.0f, 90.0f, 0.0f});
         },
         Engine::Ray({0.0f, 0.0f, 0.0f}, Vector3::Right()), "Hand", 9.5f},
        {"the middle scales",
         [](Scene& s) {
             // Scaling Arm stretches the offset below it as well as the box: the centre goes to 5
             // + 2 * 5 = 15 and the half extent to 1, so the face is at 14.
             s.Arm->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
         },
         ahead, "Hand", 14.0f},
        {"the box's object goes under another root",
         [](Scene& s) { s.Hand->GetTransform().SetParent(&s.Other->GetTransform(), false); },
         Engine::Ray({0.0f, 0.0f, 5.0f}, Vector3::Up()), "Hand", 29.5f},
        {"the middle goes under another root and keeps its pose, then that root moves",
         [](Scene& s) {
             // Passing true keeps Arm where it stands in the world. Other then drops from y = 30
             // to 20 and takes the box down by 10, to y = -10. Its lower face at -10.5 is 9.5
             // above the ray's start at -20.
             s.Arm->GetTransform().SetParent(&s.Other->GetTransform(), true);
             s.Other->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
         },
         Engine::Ray({0.0f, -20.0f, 10.0f}, Vector3::Up()), "Hand", 9.5f},
        {"the middle goes under another root, a query, then that root moves",
         [](Scene& s) {
             s.Arm->GetTransform().SetParent(&s.Other->GetTransform(), true);
             RaycastHit hit;
             // The query in the middle lets the index catch up with the new parent before that
             // parent moves. An index that still tied the box to its old root would miss the move
             // that follows.
             Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit);
             s.Other->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
         },
         Engine::Ray({0.0f, -20.0f, 10.0f}, Vector3::Up()), "Hand", 9.5f},
        {"the middle goes to the roots, a query, then the old root moves",
         [](Scene& s) {
             // Without a parent Arm is a root of its own, so the later move of Rig must leave the
             // box at z = 10.
             s.Arm->GetTransform().SetParent(nullptr, true);
             RaycastHit hit;
             Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit);
             s.Rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
         },
         ahead, "Hand", 9.5f},
        {"disabled", [](Scene& s) { s.Hand->SetEnabled(false); }, ahead, nullptr, 0.0f},
        {"disabled, the root moves, enabled again",
         [](Scene& s) {
             // The root moves while the collider is out of the index, so enabling it must place it
             // by its present pose and not by the one it had when it was disabled.
             s.Hand->SetEnabled(false);
             s.Rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
             s.Hand->SetEnabled(true);
         },
         aheadHigh, "Hand", 9.5f},
        {"the middle deactivated while the root moves, then active again",
         [](Scene& s) {
             // Here the box is hidden through its parent object while its own flag stays on, and
             // the move again happens while it is hidden.
             s.Arm->SetActive(false);
             s.Rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
             s.Arm->SetActive(true);
         },
         aheadHigh, "Hand", 9.5f},
        {"resized",
         [](Scene& s) {
             // A depth of 5 about the centre at z = 10 brings the face forward to 7.5.
             s.Hand->SetSize({1.0f, 1.0f, 5.0f});
         },
         ahead, "Hand", 7.5f},
        {"moved and destroyed",
         [](Scene& s) {
             // The move leaves an update waiting for a collider that is destroyed before the next
             // query. That query must neither report the box nor use it.
             s.Hand->GetTransform().SetPosition({0.0f, 50.0f, 10.0f});
             Engine::DestroyNow(&s.Hand->GetGameObject());
         },
         aheadHigh, nullptr, 0.0f},
        {"the root moved and destroyed",
         [](Scene& s) {
             // Destroying the root takes Arm and Hand with it, so an entry two levels down must go
             // as well, although it was just about to be placed anew.
             s.Rig->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
             Engine::DestroyNow(s.Rig);
         },
         aheadHigh, nullptr, 0.0f},
        {"moved, destroyed, a frame later a new box where it went",
         [](Scene& s) {
             // Moving Arm to z = 10 puts Hand at z = 15, with its face at 14.5. Fresh stands at z
             // = 20 with its face at 19.5, so an entry left over from Hand would show in both name
             // and distance.
             s.Arm->GetTransform().SetPosition({0.0f, 50.0f, 10.0f});
             Engine::DestroyNow(s.Rig);
             Engine::RunFrame(0.02f);
             Engine::GameObject* fresh = Engine::CreateGameObject("Fresh");
             fresh->GetTransform().SetPosition({0.0f, 50.0f, 20.0f});
             fresh->AddComponent<BoxCollider>();
         },
         aheadHigh, "Fresh", 19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        Scene scene{};
        scene.Rig = Engine::CreateGameObject("Rig");
        scene.Arm = Engine::CreateGameObject("Arm");
        // The local pose is kept on attaching and set right after, so the box's place is the sum
        // of the offsets down from Rig.
        scene.Arm->GetTransform().SetParent(&scene.Rig->GetTransform(), false);
        scene.Arm->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
        Engine::GameObject* hand = Engine::CreateGameObject("Hand");
        hand->GetTransform().SetParent(&scene.Arm->GetTransform(), false);
        hand->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
        scene.Hand = hand->AddComponent<BoxCollider>();
        scene.Other = Engine::CreateGameObject("Other");
        scene.Other->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        RaycastHit hit;
        // The first query makes the index place the box. Without it the change would come before
        // anything was indexed, and the second query would test a first placement instead of an
        // update.
        ASSERT_TRUE(Physics::Raycast(ahead, hit));
        ASSERT_EQ(hit.HitCollider, scene.Hand);

        c.Change(scene);
        const bool found = Physics::Raycast(c.Query, hit);
        // Stops the test on a mismatch, because a null Hit must not reach the name comparison
        // below.
        ASSERT_EQ(found, c.Hit != nullptr);
        if (found) {
            EXPECT_EQ(hit.HitObject()->Name(), c.Hit);
            EXPECT_NEAR(hit.Distance, c.Distance, 1e-3f);
        }
    }
}

// Many small changes to a forest of objects, each followed by a query: the
// index answers as a scan of every collider where it stands now.
TEST_F(PhysicsTest, TheIndexFollowsMovesReparentsAndRemovalsLikeAScan)
{
    // The seed is constant so that a failing step can be met again. The engine's own numbers are
    // fixed by the standard, but the distributions may turn them into other values with another
    // standard library.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> where(-60.0f, 60.0f);
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    // Held through references that turn false once their object is gone, since a step may destroy
    // an object together with its children.
    std::vector<Engine::ObjectRef<Engine::GameObject>> objects;
    for (int i = 0; i < 120; ++i) {
        Engine::GameObject* object = Engine::CreateGameObject("O" + std::to_string(i));
        // The first 30 objects are roots and the other 90 hang below one of them. Deeper trees
        // come about later through the reparenting step.
        if (i >= 30)
            object->GetTransform().SetParent(&objects[std::size_t(pick(random) % 30)]->GetTransform(), false);
        object->GetTransform().SetLocalPosition({where(random) * 0.2f, 0.0f, where(random) * 0.2f});
        if (i % 3 != 0)
            object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f + float(i % 4));
        objects.emplace_back(object);
    }
    // Run before each step: it drops the references to destroyed objects, so that the pick below
    // gets a live one, and ends the loop when none is left, which also keeps the modulo by the
    // size from dividing by zero.
    auto alive = [&]() {
        std::erase_if(objects, [](const Engine::ObjectRef<Engine::GameObject>& o) { return !o; });
        return !objects.empty();
    };
    for (int step = 0; step < 400 && alive(); ++step) {
        Engine::GameObject* object = objects[std::size_t(pick(random)) % objects.size()].Get();
        Engine::Transform& transform = object->GetTransform();
        // Three of the eight values move the object, so plain moves are the most common change.
        // The value 7 falls through to the default branch.
        switch (pick(random) % 8) {
        case 0:
        case 1:
        case 2:
            transform.SetPosition({where(random), where(random) * 0.1f, where(random)});
            break;
        case 3:
            transform.Rotate({0.0f, float(pick(random) % 360), 0.0f});
            break;
        case 4:
            transform.SetLocalScale(Vector3::One() * (0.5f + float(pick(random) % 4) * 0.5f));
            break;
        case 5: {
            // The pick may be the object itself or one of its descendants, which would close a
            // loop in the tree. In both cases the object is made a root instead. The world pose is
            // kept in about half of the calls.
            Engine::GameObject* parent = objects[std::size_t(pick(random)) % objects.size()].Get();
            transform.SetParent(
                parent == object || parent->GetTransform().IsChildOf(transform) ? nullptr : &parent->GetTransform(),
                pick(random) % 2 == 0);
            break;
        }
        case 6:
            // Switches off either the collider alone or, where there is no sphere, the whole
            // object and with it what hangs below. A second pick of the same object undoes this.
            if (auto* sphere = object->GetComponent<Engine::SphereCollider>())
                sphere->SetEnabled(!sphere->Enabled());
            else
                object->SetActive(!object->ActiveSelf());
            break;
        default:
            // Objects are destroyed on steps divisible by five only, so the forest thins out
            // slowly. On the other steps the object gets a box, which gives colliders to objects
            // that began without one.
            if (step % 5 == 0)
                Engine::DestroyNow(object);
            else
                object->AddComponent<BoxCollider>();
            break;
        }
        // Most steps run no frame, so the queries must be right without one. The frame after each
        // fiftieth step lets in whatever the engine does at the end of a frame.
        if (step % 50 == 49)
            Engine::RunFrame(0.02f);
        const Vector3 origin(where(random), 0.0f, where(random));
        const float radius = 5.0f + float(pick(random) % 30);
        std::vector<Engine::Collider*> expected;
        // The list is fetched anew, as the step may have added, hidden or destroyed colliders. A
        // collider overlaps when its nearest point lies within the radius, compared in squares to
        // avoid a root.
        for (Engine::Collider* collider : Physics::Colliders())
            if ((collider->ClosestPoint(origin) - origin).SqrMagnitude() <= radius * radius)
                expected.push_back(collider);
        // Compares order as well as content, so OverlapSphere must list its finds in the order of
        // Physics::Colliders().
        ASSERT_EQ(Physics::OverlapSphere(origin, radius), expected) << step;
        RaycastHit hit;
        const Engine::Ray down({origin.x, 100.0f, origin.z}, Vector3::Down());
        // Shrinks with every hit, and since it is passed on as the reach, a farther collider
        // cannot replace a nearer one.
        float best = Physics::Infinity;
        Engine::Collider* scanned = nullptr;
        for (Engine::Collider* collider : Physics::Colliders())
            if (RaycastHit candidate; collider->Raycast(down, best, candidate))
                best = candidate.Distance, scanned = collider;
        // Checks whether there is a hit and then how far away it is, but not which collider it is:
        // shapes here may overlap and meet the ray at nearly the same distance.
        ASSERT_EQ(Physics::Raycast(down, hit), scanned != nullptr) << step;
        if (scanned) {
            EXPECT_NEAR(hit.Distance, best, 1e-3f) << step;
        }
    }
}

TEST_F(PhysicsTest, TheIndexAgreesWithAScanOfEveryCollider)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> where(-200.0f, 200.0f);
    std::uniform_real_distribution<float> size(0.2f, 12.0f);
    for (int i = 0; i < 600; ++i) {
        // The scene is wide and flat: up to 200 out on x and z but 20 up or down, so a ray or
        // sphere passes many cells and often meets several shapes.
        Vector3 at(where(random), where(random) * 0.1f, where(random));
        if (i % 3 == 0) {
            Place<Engine::SphereCollider>("S", at, i % 4)->SetRadius(size(random));
        } else {
            Place("B", at, i % 4)->SetSize({size(random), size(random), size(random)});
        }
    }
    // Far larger than the rest, with its top at y = -4.5 below many of them. It is on layer 0,
    // which both masks below contain, so it takes part in every query.
    Place("Terrain", {0.0f, -5.0f, 0.0f})->SetSize({1000.0f, 1.0f, 1000.0f});
    // Fetched once, because nothing is placed, moved or removed while the queries run.
    auto colliders = Physics::Colliders();
    for (int q = 0; q < 200; ++q) {
        Vector3 origin(where(random), where(random) * 0.1f, where(random));
        Vector3 direction = Vector3(where(random), where(random) * 0.2f, where(random)).Normalized();
        // The mask alternates between all layers and layers 0 and 2, while the reach is unlimited
        // on every third query. The two cycles of 2 and 3 give all four combinations within six
        // queries.
        LayerMask mask{q % 2 == 0 ? 0xFFFFFFFFu : 0b0101u};
        float reach = q % 3 == 0 ? Physics::Infinity : 150.0f;
        Engine::Ray ray(origin, direction);
        RaycastHit indexed;
        bool hitIndexed = Physics::Raycast(ray, indexed, reach, mask);
        // Starts at the query's own reach, so the scan gives up at the same distance as the index
        // does.
        float best = reach;
        Engine::Collider* scanned = nullptr;
        for (auto* collider : colliders) {
            RaycastHit hit;
            if (mask.Contains(collider->GetGameObject().Layer()) && collider->Raycast(ray, best, hit)) {
                best = hit.Distance;
                scanned = collider;
            }
        }
        ASSERT_EQ(hitIndexed, scanned != nullptr) << q;
        if (scanned) {
            EXPECT_NEAR(indexed.Distance, best, 1e-3f) << q;
        }

        // Gives radii from 0.4 to 24, from spheres that meet little to ones that cover many cells.
        float radius = size(random) * 2.0f;
        std::vector<Engine::Collider*> expected;
        for (auto* collider : colliders)
            if (mask.Contains(collider->GetGameObject().Layer()) &&
                (collider->ClosestPoint(origin) - origin).SqrMagnitude() <= radius * radius)
                expected.push_back(collider);
        EXPECT_EQ(Physics::OverlapSphere(origin, radius, mask), expected) << q;
    }
}

// A query passes over colliders by the layers its cells hold for them; each
// change below comes after the collider was placed, and the next query must
// see the object's layer of now.
TEST_F(PhysicsTest, QueriesSeeALayerSetAfterTheColliderWasPlaced)
{
    struct Case {
        const char* Name;
        std::function<void(Engine::GameObject&)> Change;
        int Layer;      // the mask the second query asks for
        int HitsAhead;  // the colliders RaycastAll meets on it
    };
    const Case cases[] = {
        {"nothing changes", [](Engine::GameObject&) {}, 0, 2},
        {"to layer 3, asked for 3", [](Engine::GameObject& o) { o.SetLayer(3); }, 3, 2},
        {"to layer 3, asked for 0", [](Engine::GameObject& o) { o.SetLayer(3); }, 0, 0},
        {"to 3 and back to 0",
         [](Engine::GameObject& o) {
             // The layer ends where it began, so a query for 0 must find both colliders, even if
             // the index noted the step to 3.
             o.SetLayer(3);
             o.SetLayer(0);
         },
         0, 2},
        {"to 3 between two queries, then to 5",
         [](Engine::GameObject& o) {
             // The query in between lets the index take in layer 3, so that the step to 5 has to
             // replace a value already updated once.
             o.SetLayer(3);
             RaycastHit hit;
             Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit);
             o.SetLayer(5);
         },
         5, 2},
        {"one collider off, to 3, on again",
         [](Engine::GameObject& o) {
             // The layer changes while the sphere is out of the index and the box is still in it.
             // Two hits on layer 3 need both ways of taking up the new layer to work.
             auto* sphere = o.GetComponent<Engine::SphereCollider>();
             sphere->SetEnabled(false);
             o.SetLayer(3);
             sphere->SetEnabled(true);
         },
         3, 2},
        {"to 3 while inactive, active again",
         [](Engine::GameObject& o) {
             o.SetActive(false);
             o.SetLayer(3);
             o.SetActive(true);
         },
         3, 2},
        {"to 3 and moved",
         [](Engine::GameObject& o) {
             // Layer and place change together, so an update for the move must not bring the old
             // layer back.
             o.SetLayer(3);
             o.GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
         },
         3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        // Crowds of other colliders on layer 0 in the same cells.
        for (int i = 0; i < 6; ++i)
            Place<Engine::SphereCollider>("Crowd", {float(i) * 0.5f + 2.0f, 0.0f, 9.0f})->SetRadius(0.2f);
        // A box and a sphere share one object, so one layer change has to reach two entries. The
        // ray meets the box at 9.5 and the sphere at 9.6. The crowd starts at x = 2 with radius
        // 0.2 and never touches the ray.
        BoxCollider* box = Place("Target", {0.0f, 0.0f, 10.0f});
        box->GetGameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        std::vector<RaycastHit> hits;
        Physics::RaycastAll(Engine::Ray({0.0f, 0.0f, 0.0f}, Vector3::Forward()), hits);
        ASSERT_EQ(hits.size(), 2u);

        c.Change(box->GetGameObject());
        // The vector still holds the two hits of the first query. The expected count of 0 or 2
        // comes out only if RaycastAll replaces what it is given and does not append to it.
        Physics::RaycastAll(Engine::Ray({0.0f, 0.0f, 0.0f}, Vector3::Forward()), hits, Physics::Infinity,
                            LayerMask::Of(c.Layer));
        EXPECT_EQ(hits.size(), std::size_t(c.HitsAhead));
        for (const RaycastHit& hit : hits)
            EXPECT_EQ(hit.HitObject(), &box->GetGameObject());
        RaycastHit hit;
        // The single ray cast must agree with the list on whether there is anything on that layer.
        EXPECT_EQ(
            Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit, Physics::Infinity, LayerMask::Of(c.Layer)),
            c.HitsAhead > 0);
    }
}

// A near query hands a controller's visit the shape the index placed it
// with; once a visit has moved or reshaped anything, the later visits get
// none, and any shape handed out is the controller's shape of now.
TEST_F(PhysicsTest, ANearQueryHandsOutOnlyTheControllerShapesOfNow)
{
    struct Case {
        const char* Name;
        // What the first visit does to the controllers (the query's order).
        std::function<void(std::vector<Engine::CharacterController*>&)> Change;
        int Shapes;  // the visits that get a shape, the first one's included
    };
    const Case cases[] = {
        {"nothing changes", [](std::vector<Engine::CharacterController*>&) {}, 4},
        {"another moves",
         [](std::vector<Engine::CharacterController*>& c) {
             // The list has the visited controller at its front, so indices 1 to 3 are the ones
             // still to be visited. After this move none of them may be handed the shape the index
             // placed it with, which leaves a count of 1.
             c[2]->GetTransform().SetPosition(c[2]->GetTransform().Position() + Vector3(0.3f, 0.0f, 0.0f));
         },
         1},
        {"another grows", [](std::vector<Engine::CharacterController*>& c) { c[1]->SetRadius(0.8f); }, 1},
        {"their parent scales",
         [](std::vector<Engine::CharacterController*>& c) {
             // Scales Rig, which stands at y = 0.5 with the controllers at y = 1, so all four
             // change at once without being touched themselves: their offset of 0.5 doubles and
             // lifts them to 1.5.
             c[3]->GetTransform().Parent()->SetLocalScale({1.0f, 2.0f, 1.0f});
         },
         1},
        // The others stand where they stood: their shapes still hold.
        {"another is switched off", [](std::vector<Engine::CharacterController*>& c) { c[2]->SetEnabled(false); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        Engine::GameObject* rig = Engine::CreateGameObject("Rig");
        rig->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
        std::vector<Engine::CharacterController*> controllers;
        for (int i = 0; i < 4; ++i) {
            auto* controller =
                Place<Engine::CharacterController>("C" + std::to_string(i), {float(i) * 0.6f, 1.0f, 0.0f});
            // The world place is kept, so the controllers stay at y = 1, spaced 0.6 apart on x.
            controller->GetTransform().SetParent(&rig->GetTransform(), true);
            controllers.push_back(controller);
        }
        // A collider that is no controller, so that the query also has a visit for which no
        // capsule may be handed out.
        Place("Wall", {1.0f, 1.0f, 1.0f});
        int visits = 0;
        int shapes = 0;
        std::vector<Engine::CharacterController*> order;
        Engine::Detail::ForEachColliderNear(
            Engine::Bounds({1.0f, 1.0f, 0.0f}, {6.0f, 4.0f, 4.0f}),
            [&](Engine::Collider& collider, const Engine::Detail::IndexedCapsule* indexed) {
                // The object's controller counts only if it is the very collider being visited,
                // since an object could carry another collider beside it.
                auto* controller = collider.GetComponent<Engine::CharacterController>();
                if (controller != &collider)
                    controller = nullptr;
                if (!controller) {
                    EXPECT_EQ(indexed, nullptr);
                } else if (indexed) {
                    ++shapes;
                    Vector3 center;
                    // Computed during the visit, after any change, and compared exactly: a shape
                    // that is handed out must match the present one to the last bit.
                    const Engine::CapsuleShape now = controller->WorldShape(center);
                    EXPECT_EQ(indexed->Center, center) << collider.Name();
                    EXPECT_EQ(indexed->Shape.Bottom, now.Bottom) << collider.Name();
                    EXPECT_EQ(indexed->Shape.Top, now.Top) << collider.Name();
                    EXPECT_EQ(indexed->Shape.Radius, now.Radius) << collider.Name();
                }
                // The change is made inside the first visit, while the query is still running, and
                // this first visit must be to a controller. A failed assertion in the lambda
                // leaves only the lambda, so the query goes on to the next collider.
                if (visits++ == 0) {
                    ASSERT_NE(controller, nullptr);
                    // The others in the order the query visits them.
                    order = controllers;
                    std::erase(order, controller);
                    order.insert(order.begin(), controller);
                    c.Change(order);
                }
            });
        // A controller switched off during the query is not visited any more. The wall adds one
        // visit, which gives 4 with three controllers left and 5 otherwise. The name is compared
        // as a string, because comparing two char pointers would compare addresses.
        const int alive = c.Name == std::string("another is switched off") ? 3 : 4;
        EXPECT_EQ(visits, alive + 1);
        EXPECT_EQ(shapes, c.Shapes);
    }
}

// A controller's move passes over another controller when their axes stand
// too far apart across to touch; that must never pass over one the contact
// test would have met, near the limit and far from the origin alike.
TEST_F(PhysicsTest, UprightCapsulesCalledApartAreNeverMetByTheContactTest)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The last value makes rounding matter: near 1e5 neighbouring floats are about 0.008 apart,
    // close to the largest skin of 0.01.
    const float origins[] = {0.0f, 30.0f, -250.0f, 4000.0f, 1.0e5f};
    // Counts how often each outcome occurs, so that the test cannot pass because the random pairs
    // never came near the limit.
    int apart = 0, near = 0;
    for (float origin : origins)
        for (int i = 0; i < 4000; ++i) {
            const float rA = 0.2f + unit(random), rB = 0.2f + unit(random);
            const float skin = 0.01f * unit(random);
            // Leaves out rB, because it is held against the distance from the first capsule's axis
            // to the nearest point on the other. With rA = 0.5, rB = 0.7 and skin = 0.01 the reach
            // is 0.51 and the axes are 1.21 apart at the limit.
            const float reach = rA + skin;
            // Around the limit: from touching to a little beyond reach.
            const float across = (rA + rB + skin) * (0.9f + 0.2f * unit(random));
            const float angle = 6.2831853f * unit(random);
            const Vector3 a(origin + 5.0f * unit(random), 3.0f * unit(random), origin - 5.0f * unit(random));
            // The height differs by up to 2 either way, so some pairs are clear of each other up
            // and down although their axes stand close.
            const Vector3 b =
                a + Vector3(across * std::cos(angle), 4.0f * unit(random) - 2.0f, across * std::sin(angle));
            const float halfA = unit(random), halfB = unit(random);
            const Engine::CapsuleShape core{a - Vector3(0.0f, halfA, 0.0f), a + Vector3(0.0f, halfA, 0.0f), rA};
            Engine::Detail::IndexedCapsule other{b,
                                                 {b - Vector3(0.0f, halfB, 0.0f), b + Vector3(0.0f, halfB, 0.0f), rB}};
            Vector3 onCore, onOther;
            Engine::Detail::NearestPoints(core, other, onCore, onOther);
            const float distance = (onCore - onOther).Magnitude();
            // Only one kind of mistake fails: a pair called apart that the contact test would
            // meet. A pair out of reach that is not called apart is merely counted in neither
            // total, since it costs a needless test and no wrong result.
            if (Engine::Detail::UprightCapsulesApart(core, other.Shape, reach)) {
                ++apart;
                EXPECT_GE(distance, reach) << origin << " " << i;
            } else if (distance < reach) {
                ++near;
            }
        }
    // Both sides of the limit were met.
    EXPECT_GT(apart, 1000);
    EXPECT_GT(near, 1000);
    // Not upright, or not finite: never called apart.
    const Engine::CapsuleShape leaning{{0.0f, 0.0f, 0.0f}, {0.1f, 2.0f, 0.0f}, 0.5f};
    // It stands 9 away from the others with radii of 0.5, so the refusals below come from the lean
    // or the NaN and not from nearness. The last line shows that two upright capsules at that
    // distance are called apart.
    const Engine::CapsuleShape upright{{9.0f, 0.0f, 0.0f}, {9.0f, 2.0f, 0.0f}, 0.5f};
    EXPECT_FALSE(Engine::Detail::UprightCapsulesApart(leaning, upright, 0.5f));
    EXPECT_FALSE(Engine::Detail::UprightCapsulesApart(upright, leaning, 0.5f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Engine::CapsuleShape lost{{nan, 0.0f, 0.0f}, {nan, 2.0f, 0.0f}, 0.5f};
    // Comparisons with NaN are false, so the check has to be put in such a way that a false
    // comparison means not apart.
    EXPECT_FALSE(Engine::Detail::UprightCapsulesApart(lost, upright, 0.5f));
    EXPECT_TRUE(Engine::Detail::UprightCapsulesApart({{0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, 0.5f}, upright, 0.5f));
}

// Shapes far larger than a cell are kept off the grid, with the box and
// layer the queries test them by; each change below comes after such a
// shape was placed, and the next queries must meet it where and as it is now.
TEST_F(PhysicsTest, QueriesMeetAShapeKeptOffTheGridAsItIsNow)
{
    struct Case {
        const char* Name;
        std::function<void(BoxCollider&)> Change;
        Vector3 Probe;   // a point the shape now covers (or the old one, for none)
        int Layer;       // the ray's mask
        bool Meets;      // whether the ray meets it
        bool NearMeets;  // whether a near query (of any layer) lists it
    };
    // The box is 60 wide and ends at x = 30, so the point at 200 is covered only once the box has
    // moved there.
    const Vector3 inside(0.0f, 0.0f, 0.0f), far(200.0f, 0.0f, 0.0f);
    const Case cases[] = {
        {"nothing changes", [](BoxCollider&) {}, inside, 0, true, true},
        {"moved away: not where it was",
         [](BoxCollider& b) {
             b.GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
         },
         inside, 0, false, false},
        {"moved away: where it went",
         [](BoxCollider& b) {
             b.GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
         },
         far, 0, true, true},
        {"moved by its parent",
         [](BoxCollider& b) {
             // The box gets a parent, a query lets the index see it, and then only the parent
             // moves. The box off the grid must follow a move that was not made on its own
             // transform.
             Engine::GameObject* parent = Engine::CreateGameObject("Parent");
             b.GetTransform().SetParent(&parent->GetTransform(), true);
             RaycastHit hit;
             Physics::Raycast({0.0f, 100.0f, 0.0f}, Vector3::Down(), hit);
             parent->GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
         },
         far, 0, true, true},
        {"shrunk to a cell",
         [](BoxCollider& b) {
             // The probe at (10, 0, 10) was under the wide box but is far outside one that ends at
             // 0.5, so the old bounds would show up as a hit.
             b.SetSize({1.0f, 1.0f, 1.0f});
         },
         {10.0f, 0.0f, 10.0f},
         0,
         false,
         false},
        {"to layer 6, asked for 6", [](BoxCollider& b) { b.GetGameObject().SetLayer(6); }, inside, 6, true, true},
        {"to layer 6, asked for 0", [](BoxCollider& b) { b.GetGameObject().SetLayer(6); }, inside, 0, false, true},
        {"switched off", [](BoxCollider& b) { b.SetEnabled(false); }, inside, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        // Small spheres at the edge, away from the probes, so that the index holds ordinary
        // entries beside the one kept off the grid.
        for (int i = 0; i < 5; ++i)
            Place<Engine::SphereCollider>("Small", {float(i) * 3.0f - 30.0f, 0.0f, -30.0f})->SetRadius(0.3f);
        BoxCollider* big = Place("Big", {0.0f, 0.0f, 0.0f});
        big->SetSize({60.0f, 2.0f, 60.0f});
        RaycastHit hit;
        // Confirms that Big was placed and is met before the change, so a later miss is the work
        // of the change.
        ASSERT_TRUE(Physics::Raycast({0.0f, 100.0f, 0.0f}, Vector3::Down(), hit));
        ASSERT_EQ(hit.HitCollider, big);

        c.Change(*big);
        // The ray starts 100 above the probe, outside the box, since a ray starting inside a solid
        // does not hit it. The collider is compared only after a hit, when the result has been
        // filled in.
        const bool rayMeets = Physics::Raycast(c.Probe + Vector3(0.0f, 100.0f, 0.0f), Vector3::Down(), hit,
                                               Physics::Infinity, LayerMask::Of(c.Layer)) &&
                              hit.HitCollider == big;
        EXPECT_EQ(rayMeets, c.Meets);
        bool nearMeets = false;
        // This query takes no mask, so after the move to layer 6 it still lists the box while the
        // ray for layer 0 misses it. The result is gathered with an or, because a later visit to
        // another collider must not clear it.
        Engine::Detail::ForEachColliderNear(Engine::Bounds(c.Probe, {0.5f, 0.5f, 0.5f}),
                                            [&](Engine::Collider& collider) { nearMeets |= &collider == big; });
        EXPECT_EQ(nearMeets, c.NearMeets);
    }
}

TEST_F(PhysicsTest, TerrainHeightIsSampledFromAMeshBelowThePoint)
{
    auto mesh = std::make_shared<Engine::Mesh>("Ground");
    // A slope that rises from 0 at z = -10 to 4 at z = 10, so the height in the mesh is (z + 10) /
    // 5. The collider's object adds 1: z = 0 gives 2 + 1 = 3 and z = 5 gives 3 + 1 = 4.
    mesh->SetVertices({{-10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, -10.0f}, {10.0f, 4.0f, 10.0f}, {-10.0f, 4.0f, 10.0f}});
    ASSERT_TRUE(mesh->SetTriangles({0, 2, 1, 0, 3, 2}));
    int terrain = 9;
    auto* ground = Place<Engine::MeshCollider>("Terrain", {0.0f, 1.0f, 0.0f}, terrain);
    ground->SetSharedMesh(mesh);
    float height = 0.0f;
    ASSERT_TRUE(Physics::SampleHeight(0.0f, 0.0f, LayerMask::Of(terrain), height));
    EXPECT_NEAR(height, 3.0f, 1e-4f);
    ASSERT_TRUE(Physics::SampleHeight(0.0f, 5.0f, LayerMask::Of(terrain), height));
    EXPECT_NEAR(height, 4.0f, 1e-4f);
    // The mesh ends at x = 10, so there is no ground to sample at 50. The line after it asks above
    // the mesh but for a layer it is not on.
    EXPECT_FALSE(Physics::SampleHeight(50.0f, 0.0f, LayerMask::Of(terrain), height));
    EXPECT_FALSE(Physics::SampleHeight(0.0f, 0.0f, LayerMask::Of(2), height));

    // A degenerate mesh is met by nothing.
    auto flat = std::make_shared<Engine::Mesh>("Flat");
    // Three points on one line span no area. The sample is taken right on that line, where the
    // slope used before would have given 3, so this also shows that the new mesh has replaced it.
    flat->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    flat->SetTriangles({0, 1, 2});
    ground->SetSharedMesh(flat);
    EXPECT_FALSE(Physics::SampleHeight(1.0f, 0.0f, LayerMask::Of(terrain), height));
}

// Records the trigger callbacks it gets.
class TriggerLog : public Engine::Component {
public:
    // Keeps the callbacks in the order they came, named after the other collider, so a test can
    // check repeats and order in one comparison.
    std::vector<std::string> Lines;
    void OnTriggerEnter(Engine::Collider& other) override { Lines.push_back("enter " + other.Name()); }
    void OnTriggerExit(Engine::Collider& other) override { Lines.push_back("exit " + other.Name()); }
};

TEST_F(PhysicsTest, ATriggerVolumeReportsEnterAndExitOnceEach)
{
    Engine::Time::SetFixedDeltaTime(0.02f);
    auto* volume = Place("Volume", {0.0f, 0.0f, 0.0f});
    volume->SetSize({2.0f, 2.0f, 2.0f});
    volume->SetTrigger(true);
    auto* volumeLog = volume->GetGameObject().AddComponent<TriggerLog>();
    auto* mover = Place<Engine::SphereCollider>("Mover", {-5.0f, 0.0f, 0.0f});
    mover->SetRadius(0.5f);
    // The body makes the mover count for trigger pairs. Without gravity it stays on the line that
    // the loop sets for it.
    mover->GetGameObject().AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
    auto* moverLog = mover->GetGameObject().AddComponent<TriggerLog>();

    // The volume ends at 1 and the mover's radius is 0.5, so they overlap between about -1.5 and
    // 1.5. That is several steps long, yet one enter and one exit are expected. Steps of 0.5 are
    // exact in floats, so the loop does reach 5.
    for (float x = -5.0f; x <= 5.0f; x += 0.5f) {
        mover->GetTransform().SetPosition({x, 0.0f, 0.0f});
        Engine::RunFrame(0.02f);
    }
    EXPECT_EQ(volumeLog->Lines, (std::vector<std::string>{"enter Mover", "exit Mover"}));
    EXPECT_EQ(moverLog->Lines, (std::vector<std::string>{"enter Volume", "exit Volume"}));
}

// Adds a log to its object and destroys another of its components at once as
// a trigger enters.
class TriggerMeddler : public Engine::Component {
public:
    // Set by the test to a component of the same object, and null again once it has been
    // destroyed.
    Engine::Component* Victim = nullptr;
    // The log added by the latest enter, kept so that the test can tell which callbacks it heard.
    TriggerLog* Added = nullptr;
    void OnTriggerEnter(Engine::Collider&) override
    {
        Added = GetGameObject().AddComponent<TriggerLog>();
        // The pointer is cleared before the component is destroyed, so no dangling pointer is left
        // and a second enter destroys nothing.
        if (Victim)
            Engine::DestroyNow(std::exchange(Victim, nullptr));
    }
};

// A trigger's callbacks go to the components its object has as they start:
// one that a callback adds hears only the later ones, one that a callback
// destroys hears nothing more, and the others hear each once.
TEST_F(PhysicsTest, TriggerCallbacksReachTheComponentsTheObjectHasAsTheyStart)
{
    Engine::Time::SetFixedDeltaTime(0.02f);
    auto* volume = Place("Volume", {0.0f, 0.0f, 0.0f});
    volume->SetSize({2.0f, 2.0f, 2.0f});
    volume->SetTrigger(true);
    Engine::GameObject& object = volume->GetGameObject();
    // The order of the components matters: the meddler stands before its victim, which must then
    // be skipped, and another log follows the victim, which must still be called although the list
    // changed while it was being walked.
    auto* first = object.AddComponent<TriggerLog>();
    auto* meddler = object.AddComponent<TriggerMeddler>();
    meddler->Victim = object.AddComponent<TriggerLog>();
    auto* last = object.AddComponent<TriggerLog>();
    // The walker starts inside the volume and is a controller, which counts as a body, so the
    // first step reports an enter.
    auto* walker = Place<Engine::CharacterController>("Walker", {0.0f, 0.0f, 0.5f});
    Engine::RunFrame(0.02f);
    EXPECT_EQ(meddler->Victim, nullptr);
    ASSERT_NE(meddler->Added, nullptr);
    EXPECT_EQ(first->Lines, (std::vector<std::string>{"enter Walker"}));
    EXPECT_EQ(last->Lines, (std::vector<std::string>{"enter Walker"}));
    // The new log came while the enter was being handed out and must not hear it. The exit in the
    // next step is the first thing it hears.
    EXPECT_TRUE(meddler->Added->Lines.empty());
    walker->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
    Engine::RunFrame(0.02f);
    EXPECT_EQ(first->Lines, (std::vector<std::string>{"enter Walker", "exit Walker"}));
    EXPECT_EQ(last->Lines, (std::vector<std::string>{"enter Walker", "exit Walker"}));
    EXPECT_EQ(meddler->Added->Lines, (std::vector<std::string>{"exit Walker"}));
}

TEST_F(PhysicsTest, TriggerPairsNeedABodyOnOneSide)
{
    Engine::Time::SetFixedDeltaTime(0.02f);
    auto* volume = Place("Volume", {0.0f, 0.0f, 0.0f});
    volume->SetTrigger(true);
    auto* log = volume->GetGameObject().AddComponent<TriggerLog>();
    // It overlaps the volume, but neither of the two has a body, so the step passes over the pair.
    Place("Static", {0.2f, 0.0f, 0.0f});
    Engine::RunFrame(0.02f);
    EXPECT_TRUE(log->Lines.empty());
    // The walker brings a body and enters. Static is still in place, so the log also shows that
    // its pair goes on being left out.
    Place<Engine::CharacterController>("Walker", {0.0f, 0.0f, 0.5f});
    Engine::RunFrame(0.02f);
    EXPECT_EQ(log->Lines, (std::vector<std::string>{"enter Walker"}));
}

// The trigger step looks only at the colliders the index lists as trigger
// volumes; a flag set after a collider was placed must be seen at the next
// step.
TEST_F(PhysicsTest, TriggerStepsFollowTheFlagSetAfterAColliderWasPlaced)
{
    struct Case {
        const char* Name;
        bool TriggerAtFirst;
        std::function<void(BoxCollider&)> Change;
        std::vector<std::string> Lines;  // the volume's, over both steps
    };
    // The walker stands inside the volume the whole time, so an enter or exit can come only from
    // the change. A volume made solid must let go of the pair it had, though the two still
    // overlap.
    const Case cases[] = {
        {"stays solid", false, [](BoxCollider&) {}, {}},
        {"made a trigger", false, [](BoxCollider& v) { v.SetTrigger(true); }, {"enter Walker"}},
        {"made solid", true, [](BoxCollider& v) { v.SetTrigger(false); }, {"enter Walker", "exit Walker"}},
        {"made a trigger while switched off, then on",
         false,
         [](BoxCollider& v) {
             // The flag changes while the collider is out of the index, so switching it on must
             // list it as a trigger volume.
             v.SetEnabled(false);
             v.SetTrigger(true);
             v.SetEnabled(true);
         },
         {"enter Walker"}},
        {"made a trigger and back",
         false,
         [](BoxCollider& v) {
             // Both changes fall between two steps, so the step sees a solid box and reports
             // nothing.
             v.SetTrigger(true);
             v.SetTrigger(false);
         },
         {}},
        {"made a trigger, then its object deactivated",
         false,
         [](BoxCollider& v) {
             v.SetTrigger(true);
             v.GetGameObject().SetActive(false);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        Engine::Time::SetFixedDeltaTime(0.02f);
        // Solid neighbours first, so that the volume's slot is not the first.
        for (int i = 0; i < 3; ++i)
            Place("Post", {6.0f + float(i), 0.0f, 0.0f});
        // It spans -1 to 1, clear of the posts from x = 5.5 on, so the walker's lines are the only
        // ones that can turn up.
        auto* volume = Place("Volume", {0.0f, 0.0f, 0.0f});
        volume->SetSize({2.0f, 2.0f, 2.0f});
        volume->SetTrigger(c.TriggerAtFirst);
        auto* log = volume->GetGameObject().AddComponent<TriggerLog>();
        Place<Engine::CharacterController>("Walker", {0.0f, 0.0f, 0.5f});
        Engine::RunFrame(0.02f);
        c.Change(*volume);
        // The second step is the one that has to see the change. Its lines are added to those of
        // the first.
        Engine::RunFrame(0.02f);
        EXPECT_EQ(log->Lines, c.Lines);
    }
}

// A crowd of controllers among trigger boxes (turned, scaled, some below a
// moving parent) and trigger controllers: each step reports entered the
// pairs that Detail::Overlaps finds among all the colliders, with a body on
// one side.
TEST_F(PhysicsTest, TriggerStepsEnterThePairsOverlapsFindsAmongEveryCollider)
{
    Engine::Time::SetFixedDeltaTime(0.02f);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> where(-6.0f, 6.0f);
    std::uniform_real_distribution<float> size(0.5f, 3.0f);
    Engine::GameObject* rig = Engine::CreateGameObject("Rig");
    std::vector<Engine::Collider*> colliders;
    for (int i = 0; i < 12; ++i) {
        auto* box = Place("Box" + std::to_string(i), {where(random), where(random) * 0.2f, where(random)});
        box->SetSize({size(random), size(random), size(random)});
        // Gives each box its own turn about y and a tilt of 0, 20 or 40 degrees, so that bounds
        // along the world axes alone would report pairs that do not overlap.
        box->GetTransform().Rotate({0.0f, float(i * 37 % 360), float(i % 3) * 20.0f});
        // One box in four stays solid and can pair only with a trigger controller, which the
        // walkers below include.
        box->SetTrigger(i % 4 != 3);
        // Shifts the shape of every other box off its object's origin, so that taking the object's
        // position for the shape's centre would fail.
        box->SetCenter({float(i % 2) * 0.6f, 0.0f, 0.0f});
        if (i % 3 == 0)
            box->GetTransform().SetParent(&rig->GetTransform(), true);
        box->GetGameObject().AddComponent<TriggerLog>();
        colliders.push_back(box);
    }
    for (int i = 0; i < 40; ++i) {
        auto* walker =
            Place<Engine::CharacterController>("Walker" + std::to_string(i), {where(random), 1.0f, where(random)});
        walker->SetRadius(0.3f + float(i % 3) * 0.2f);
        walker->SetTrigger(i % 10 == 0);
        walker->GetGameObject().AddComponent<TriggerLog>();
        colliders.push_back(walker);
    }
    // A controller is a body by itself and any other collider needs a rigid body attached. The
    // address is compared because the component must be this very collider.
    auto hasBody = [](const Engine::Collider& c) {
        return c.GetComponent<Engine::CharacterController>() == &c || c.AttachedRigidbody() != nullptr;
    };
    for (int step = 0; step < 6; ++step) {
        // Clears the exits logged by the frame that ended the previous step, then scatters the
        // walkers afresh.
        for (Engine::Collider* c : colliders) {
            c->GetComponent<TriggerLog>()->Lines.clear();
            if (c->GetComponent<Engine::CharacterController>() == c)
                c->GetTransform().SetPosition({where(random), 1.0f + where(random) * 0.1f, where(random)});
        }
        // Moves the boxes below Rig without touching their own transforms.
        rig->GetTransform().SetPosition({where(random) * 0.3f, 0.0f, where(random) * 0.3f});
        // The pairs of now: none overlaps after the previous step's pairs
        // were let go, so every overlapping pair enters.
        Engine::RunFrame(0.02f);
        std::vector<std::string> expected, found;
        // Walks the pairs in both orders, so a pair yields one expected line for each side.
        // Overlaps is asked both ways round, as its answer may depend on which shape comes first.
        for (Engine::Collider* a : colliders)
            for (Engine::Collider* b : colliders) {
                if (a == b || !(a->IsTrigger() || b->IsTrigger()) || !(hasBody(*a) || hasBody(*b)))
                    continue;
                if (Engine::Detail::Overlaps(*a, *b) || Engine::Detail::Overlaps(*b, *a))
                    expected.push_back(a->Name() + " enter " + b->Name());
            }
        for (Engine::Collider* a : colliders)
            for (const std::string& line : a->GetComponent<TriggerLog>()->Lines)
                if (line.rfind("enter ", 0) == 0)
                    found.push_back(a->Name() + " " + line);
        // The order in which pairs are reported is not part of what is tested, so both lists are
        // sorted before they are compared.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        // Two empty lists would be equal, so a step without any overlap must not count as a
        // success.
        EXPECT_FALSE(expected.empty()) << step;
        EXPECT_EQ(found, expected) << step;
        // Out of every volume before the next step's places.
        for (Engine::Collider* c : colliders)
            if (c->GetComponent<Engine::CharacterController>() == c)
                c->GetTransform().SetPosition({100.0f + float(c->InstanceId()) * 3.0f, 1.0f, 100.0f});
        // Lets the pairs go, so that the next step reports enters again. Moving the walkers is
        // enough, since two boxes have no body between them. Places 3 apart by instance id keep
        // the walkers, at most 0.7 in radius, off each other.
        Engine::RunFrame(0.02f);
    }
}

TEST_F(PhysicsTest, ACharacterControllerStopsAtAWallAndReportsASideCollision)
{
    auto* wall = Place("Wall", {5.0f, 1.0f, 0.0f});
    // The near face is at x = 4.5, so a controller of radius 0.5 has to stop with its centre near
    // 4.0. The tolerance leaves room for a small gap to the wall.
    wall->SetSize({1.0f, 4.0f, 10.0f});
    auto* controller = Place<Engine::CharacterController>("Hero", {0.0f, 1.0f, 0.0f});
    controller->SetRadius(0.5f);
    controller->SetHeight(2.0f);

    std::uint8_t flags = controller->Move({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(flags, Engine::CollidedSides);
    EXPECT_NEAR(controller->GetTransform().Position().x, 4.0f, 0.02f);
    // Touching a wall is no footing, and there is no floor in this scene.
    EXPECT_FALSE(controller->IsGrounded());

    // Moving along the wall slides: the part into the wall is lost.
    flags = controller->Move({1.0f, 0.0f, 2.0f});
    EXPECT_NEAR(controller->GetTransform().Position().x, 4.0f, 0.02f);
    // The 2 along z is kept in full while the 1 along x is lost. The wall runs to z = 5, so the
    // controller is still beside it.
    EXPECT_NEAR(controller->GetTransform().Position().z, 2.0f, 0.02f);
    EXPECT_TRUE(flags & Engine::CollidedSides);
}

TEST_F(PhysicsTest, ACharacterControllerLandsOnTheGroundAndBumpsACeiling)
{
    Place("Ground", {0.0f, -0.5f, 0.0f})->SetSize({20.0f, 1.0f, 20.0f});
    Place("Ceiling", {0.0f, 4.5f, 0.0f})->SetSize({20.0f, 1.0f, 20.0f});
    auto* controller = Place<Engine::CharacterController>("Hero", {0.0f, 2.0f, 0.0f});

    // The ground's top is at y = 0, so the centre comes to rest one half height above it, near 1.
    // The flags are compared whole, so a side contact reported on landing would fail.
    EXPECT_EQ(controller->Move({0.0f, -5.0f, 0.0f}), Engine::CollidedBelow);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->GetTransform().Position().y, 1.0f, 0.02f);

    // The ceiling's underside is at y = 4, which stops the centre near 3. Leaving the ground must
    // also clear the grounded state from the move before.
    EXPECT_EQ(controller->Move({0.0f, 5.0f, 0.0f}), Engine::CollidedAbove);
    EXPECT_NEAR(controller->GetTransform().Position().y, 3.0f, 0.02f);
    EXPECT_FALSE(controller->IsGrounded());
}

TEST_F(PhysicsTest, ADisabledControllerOrABadMotionDoesNotMove)
{
    auto* controller = Place<Engine::CharacterController>("Hero", {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(controller->Move({std::numeric_limits<float>::infinity(), 0.0f, 0.0f}), Engine::CollisionNone);
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1.0f, 0.0f, 0.0f}), Engine::CollisionNone);
    // One check for both calls: an exact zero shows that neither the infinite motion nor the move
    // of the disabled controller got through, even in part.
    EXPECT_EQ(controller->GetTransform().Position(), Vector3::Zero());
}

TEST_F(PhysicsTest, ARigidBodyFallsAndSettlesOnTheGround)
{
    Engine::Time::SetFixedDeltaTime(0.02f);
    Place("Ground", {0.0f, -0.5f, 0.0f})->SetSize({50.0f, 1.0f, 50.0f});
    auto* capsule = Place<Engine::CapsuleCollider>("Wreck", {0.0f, 5.0f, 0.0f});
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    auto* body = capsule->GetGameObject().AddComponent<Engine::Rigidbody>();
    body->SetAngularDrag(6.0f);
    // The push acts 1 above the centre at y = 5 and along z, so it turns the body about x as well
    // as moving it. An impulse changes the velocities at once, which is why the spin can be
    // checked before a frame has run.
    body->AddForceAtPosition({0.0f, 0.0f, 2.0f}, {0.0f, 6.0f, 0.0f}, Engine::ForceMode::Impulse);
    EXPECT_GT(body->AngularVelocity().Magnitude(), 0.0f);

    RunFrames(60, 0.05f);
    Vector3 rest = body->GetTransform().Position();
    // The bounds admit both ways of coming to rest: lying down the centre is at about 0.5, upright
    // at about 1. The margin below 0.5 allows for sinking in a little.
    EXPECT_GE(rest.y, 0.45f);
    EXPECT_LT(rest.y, 1.6f);
    EXPECT_LT(body->Velocity().Magnitude(), 0.1f);

    // With its collider off nothing holds the body up, so it stays put only because a kinematic
    // body takes no gravity. The position must not change at all.
    body->SetKinematic(true);
    capsule->SetEnabled(false);
    RunFrames(10, 0.05f);
    EXPECT_EQ(body->GetTransform().Position(), rest);
}

TEST_F(PhysicsTest, BodiesIntegrateGravityDragAndFrozenRotation)
{
    Engine::Time::SetFixedDeltaTime(0.1f);
    auto* body = Engine::CreateGameObject("Body")->AddComponent<Engine::Rigidbody>();
    body->SetFreezeRotation(true);
    body->AddTorque({0.0f, 10.0f, 0.0f}, Engine::ForceMode::Impulse);
    // One step of 0.1 s gives a velocity of -9.81 * 0.1 = -0.981 and a fall of 0.981 * 0.1 =
    // 0.0981. The position is moved with the velocity already updated: with the old one the body
    // would not have moved in this step.
    Engine::RunFrame(0.1f);
    EXPECT_NEAR(body->Velocity().y, -0.981f, 1e-4f);
    EXPECT_NEAR(body->GetTransform().Position().y, -0.0981f, 1e-4f);
    // The torque given before the step must leave no trace, so the rotation is compared exactly.
    EXPECT_EQ(body->GetTransform().Rotation(), Engine::Quaternion::Identity());
    body->SetMass(0.0f);
    // A mass of zero is not taken over, which keeps a division by the mass defined.
    EXPECT_EQ(body->Mass(), 1.0f);
    body->AddForce({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    // A single NaN in the velocity would spread to the position with the next step, so such a
    // force must have no effect on it.
    EXPECT_TRUE(std::isfinite(body->Velocity().x));
}

TEST_F(PhysicsTest, CollidersGiveWorldBoundsAndClosestPoints)
{
    auto* box = Place("Box", {1.0f, 2.0f, 3.0f});
    // The centre is an offset from the object, so the box stands at (2, 2, 3) and spans x from 1
    // to 3, y from 0 to 4 and z from 0 to 6. The point at x = 10 is level with the centre, so its
    // closest point is on the face at x = 3.
    box->SetCenter({1.0f, 0.0f, 0.0f});
    box->SetSize({2.0f, 4.0f, 6.0f});
    Engine::Bounds bounds = box->WorldBounds();
    EXPECT_EQ(bounds.Center, Vector3(2.0f, 2.0f, 3.0f));
    EXPECT_EQ(bounds.Size, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(bounds.Contains({2.5f, 3.0f, 5.0f}));
    EXPECT_EQ(box->ClosestPoint({10.0f, 2.0f, 3.0f}), Vector3(3.0f, 2.0f, 3.0f));
    auto* capsule = Place<Engine::CapsuleCollider>("Capsule", {0.0f, 0.0f, 0.0f});
    // An axis out of range ends up as 1. With axis 0 the capsule lies along x, so its bounds are 2
    // long there and 1 across, from a height of 2 and a radius of 0.5.
    capsule->SetDirection(7);
    EXPECT_EQ(capsule->Direction(), 1);
    capsule->SetDirection(0);
    EXPECT_EQ(capsule->WorldBounds().Size, Vector3(2.0f, 1.0f, 1.0f));
}

}
}
