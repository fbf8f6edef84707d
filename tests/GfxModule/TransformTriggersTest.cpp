// The transform and facing triggers: placement relative to the caster, its
// owner, the move target or the world; stored positions; turning; the
// steering window; movement hand-over; and the wait for the ground.

#include <gtest/gtest.h>

#include <cmath>

#include "GfxModule/Skill/Triggers/ImpactTriggers.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

// Runs short skill scripts that place, turn, store or hand over the caster, then checks the scene
// transform, the shared record behind Info or the skill's own state. A test arranges its objects,
// calls Start, which loads the text and replaces m_Skill, then ticks by hand in microseconds while
// the scripts count in milliseconds. Custom data such as a move target goes in after Start,
// because it belongs to that instance, and before the first tick. The caster and its record live
// on between Starts within a test, so loops that need a fixed pose set it again.
constexpr float kPi = 3.1415927f;

class TransformTriggersTest : public CameraMoveFixture {
protected:
    Engine::Vector3 CasterPosition() const { return m_Caster->GetTransform().Position(); }
    // In degrees, while the record's WantFaceDir is in radians: a facing along -x reads 270 here
    // and -pi/2 there.
    float Yaw() const { return m_Caster->GetTransform().EulerAngles().y; }
};

TEST_F(TransformTriggersTest, PlacementByReference)
{
    Engine::GameObject* owner = AddActor(2, "Owner", 102);
    owner->GetTransform().SetPosition({10, 0, 0});
    // With this yaw the owner's local +z runs along world +x, so the scripts' offset (0, 0, 1)
    // lands at (11, 0, 0) and not at (10, 0, 1).
    owner->GetTransform().SetEulerAngles({0, 90, 0});
    Engine::GameObject* hand = Engine::CreateGameObject("Hand");
    hand->GetTransform().SetParent(&owner->GetTransform(), false);
    // The bone's world place is (10, 2, 0), so the same offset taken from Hand gives (11, 2, 0).
    // The height of 2 tells a bone that was found from a fall back to the owner.
    hand->GetTransform().SetLocalPosition({0, 2, 0});
    struct Case {
        const char* Name;
        const char* Script;
        bool HasOwner;
        Engine::Vector3 Position;
        float Yaw;
        bool Attached;
    };
    // The caster starts at (1, 0, 1) unturned. In the self case the offset is applied with the
    // facing from before the turn: (0, 0, 1) gives (1, 0, 2), whereas the new yaw of 90 would have
    // given (2, 0, 1). An unknown bone falls back to the owner's own transform, but an unknown
    // reference leaves place and facing as they were.
    const Case cases[] = {
        {"self",
         "settransform(0, \" \", vector3(0, 0, 1), eular(0, 90, 0), \"RelativeSelf\", false)",
         false,
         {1, 0, 2},
         90,
         false},
        // Without an owner the owner reference falls back to the caster itself.
        {"owner missing",
         "settransform(0, \" \", vector3(0, 0, 1), eular(0, 90, 0), \"RelativeOwner\", false)",
         false,
         {1, 0, 2},
         90,
         false},
        {"owner",
         "settransform(0, \" \", vector3(0, 0, 1), eular(0, 0, 0), \"RelativeOwner\", false)",
         true,
         {11, 0, 0},
         90,
         false},
        {"owner's bone, attached",
         "settransform(0, \"Hand\", vector3(0, 0, 1), eular(0, 0, 0), \"RelativeOwner\", true)",
         true,
         {11, 2, 0},
         90,
         true},
        {"unknown bone",
         "settransform(0, \"Nope\", vector3(0, 0, 1), eular(0, 0, 0), \"RelativeOwner\", false)",
         true,
         {11, 0, 0},
         90,
         false},
        {"world",
         "settransform(0, \" \", vector3(3, 4, 5), eular(0, 180, 0), \"RelativeWorld\", false)",
         false,
         {3, 4, 5},
         180,
         false},
        {"unknown reference",
         "settransform(0, \" \", vector3(3, 4, 5), eular(0, 180, 0), \"Elsewhere\", false)",
         false,
         {1, 0, 1},
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The attached case leaves the caster under Hand, and the case after it expects no parent,
        // so the link is cut before the pose is set.
        m_Caster->GetTransform().SetParent(nullptr, true);
        m_Caster->GetTransform().SetPositionAndRotation({1, 0, 1}, Engine::Quaternion::Identity());
        // The owner object stays in the scene for every case; this id alone decides whether the
        // caster has an owner, with -1 for none.
        Info(c_CasterId)->SummonOwnerActorId = c.HasOwner ? 2 : -1;
        Start(std::string("section(100) { ") + c.Script + "; };");
        Tick();
        ExpectNear(CasterPosition(), c.Position);
        EXPECT_NEAR(Yaw(), c.Yaw, 1e-2f);
        EXPECT_EQ(m_Caster->GetTransform().Parent() != nullptr, c.Attached);
        // The record carries over from case to case. After the world case it holds (3, 4, 5), so
        // the last case passes only if the record has been brought back to (1, 0, 1) as well.
        ExpectNear({Info(c_CasterId)->X, Info(c_CasterId)->Y, Info(c_CasterId)->Z}, c.Position);
        EXPECT_NEAR(Info(c_CasterId)->WantFaceDir, c.Yaw * kPi / 180.0f, 1e-3f);
    }
    // Attached, the caster follows its node.
    m_Caster->GetTransform().SetParent(nullptr, true);
    Info(c_CasterId)->SummonOwnerActorId = 2;
    Start("section(100) { settransform(0, \"Hand\", vector3(0, 0, 1), eular(0, 0, 0), \"RelativeOwner\", true); };");
    Tick();
    // No tick follows this move, so the caster's shift from x = 11 to x = 21 comes from the parent
    // link and not from the trigger running again.
    owner->GetTransform().SetPosition({20, 0, 0});
    ExpectNear(CasterPosition(), {21, 2, 0});
    m_Caster->GetTransform().SetParent(nullptr, true);
}

TEST_F(TransformTriggersTest, PlacementOnTheMoveTargetAndOnTheGround)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({0, 0, 6});
    Engine::GameObject* ground = Engine::CreateGameObject("Ground");
    ground->SetLayer(16);
    ground->GetTransform().SetPosition({0, -1, 0});
    // The box is 0.2 high and centred on y = -1, so its top, where the caster must end up, is at
    // -0.9.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 0.2f, 100});
    Start("section(100) { settransform(0, \" \", vector3(0, 5, -1), eular(0, 0, 0), \"RelativeTarget\", false, true); "
          "};");
    // The target at (0, 0, 6) plus the offset (0, 5, -1) gives (0, 5, 5). The script's final true
    // then drops the height from 5 to the ground's top at -0.9 and leaves x and z alone.
    m_Skill->CustomDatas().AddData(MoveTargetInfo(target, 0, 0, true));
    Tick();
    ExpectNear(CasterPosition(), {0, -0.9f, 5});

    // Without a move target the placement is skipped.
    m_Caster->GetTransform().SetPosition({1, 0, 1});
    // The move target was added to the previous instance's data, so this new instance has none.
    Start("section(100) { settransform(0, \" \", vector3(0, 5, -1), eular(0, 0, 0), \"RelativeTarget\", false); };");
    Tick();
    ExpectNear(CasterPosition(), {1, 0, 1});
}

TEST_F(TransformTriggersTest, ARestoreGoesBackToTheStoredPlaceAndWithoutOneStaysPut)
{
    m_Caster->GetTransform().SetPosition({2, 0, 3});
    Start("section(100) { storepos(0); restorepos(50); };");
    // One tick reaches 20 ms, which runs the store at 0 but not yet the restore at 50. The caster
    // can therefore be moved away in between, and the next 60 ms carry the skill past the restore.
    Tick();
    m_Caster->GetTransform().SetPosition({9, 9, 9});
    TickFor(60000);
    ExpectNear(CasterPosition(), {2, 0, 3});
    ExpectNear({Info(c_CasterId)->X, Info(c_CasterId)->Y, Info(c_CasterId)->Z}, {2, 0, 3});

    Start("section(100) { restorepos(0); };");
    Tick();
    ExpectNear(CasterPosition(), {2, 0, 3});
    // A marker that differs from the caster's real x of 4. It survives only if a restore with
    // nothing stored leaves the record alone too, instead of reporting the current place.
    Info(c_CasterId)->X = 7.0f;
    m_Caster->GetTransform().SetPosition({4, 0, 4});
    Start("section(100) { restorepos(0); };");
    Tick();
    ExpectNear(CasterPosition(), {4, 0, 4});
    EXPECT_FLOAT_EQ(Info(c_CasterId)->X, 7.0f);
}

TEST_F(TransformTriggersTest, ASpinStopsAtTheWindowEndOrWhenRotationIsDisabled)
{
    Start("section(1000) { rotate(0, 500, vector3(0, 90, 0)); };");
    TickFor(1000000);
    // 90 degrees per second over the 500 ms window make 45, although the skill runs on to 1000 ms.
    // The tolerance of 2 leaves room for one tick more or less, which is 1.8 degrees.
    EXPECT_NEAR(Yaw(), 45.0f, 2.0f);

    m_Caster->GetTransform().SetRotation(Engine::Quaternion::Identity());
    Start("section(1000) { rotate(0, 500, vector3(0, 90, 0)); };");
    TickFor(100000);
    // Disabled after 100 ms, at about 9 degrees. Had the spin gone on through the next 300 ms, the
    // yaw would be near 36.
    m_Skill->SetIsRotateEnable(false);
    TickFor(300000);
    EXPECT_NEAR(Yaw(), 9.0f, 1.0f);
}

TEST_F(TransformTriggersTest, FacingTheTargetAtOnceOrAtALimitedSpeed)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({5, 0, 0});
    struct Case {
        const char* Script;
        std::int64_t After;
        float Yaw;
    };
    const Case cases[] = {
        {"facetotarget(0, 500)", 20000, 90},
        // A speed of 0 degrees per second turns at once.
        {"facetotarget(0, 500, 0)", 20000, 90},
        // 90 degrees per second: 13 ticks of 20 ms turn 23.4 degrees.
        {"facetotarget(0, 1000, 90)", 260000, 23.4f},
        // A window already passed at the first execution still turns once.
        {"facetotarget(0, 10)", 60000, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        // The previous case leaves the caster turned towards the target; without this reset the
        // next one would pass without turning at all.
        m_Caster->GetTransform().SetRotation(Engine::Quaternion::Identity());
        Start(std::string("section(2000) { ") + c.Script + "; };");
        m_Skill->CustomDatas().AddData(MoveTargetInfo(target, 0, 0, true));
        // One long tick, so that the trigger's first execution already finds the skill time beyond
        // its 10 ms window.
        if (c.After == 60000)
            Tick(60000);
        else
            TickFor(c.After);
        // One tick at the limited speed turns 1.8 degrees, so a tolerance of 1.5 still catches a
        // turn that is one tick too short or too long.
        EXPECT_NEAR(Yaw(), c.Yaw, 1.5f);
    }
}

TEST_F(TransformTriggersTest, FacingTheParriedAttackerSetsTheWantedFacingToo)
{
    Engine::GameObject* attacker = AddActor(2, "Attacker", 102);
    attacker->GetTransform().SetPosition({-3, 0, 0});
    Start("section(1000) { facetoattacker(0, 200); };");
    // The attacker is handed over as a GameObjectBox, not as the MoveTargetInfo that facetotarget
    // is given.
    m_Skill->CustomDatas().AddData(GameObjectBox(attacker));
    Tick();
    EXPECT_NEAR(Yaw(), 270.0f, 1e-2f);
    EXPECT_NEAR(Info(c_CasterId)->WantFaceDir, -kPi / 2.0f, 1e-3f);
}

TEST_F(TransformTriggersTest, TheSteeringWindowTurnsToTheWantedFacingAndGivesGesturesBack)
{
    std::vector<bool> gestures;
    auto receipt = LogicSystem::EventChannelForGfx().Subscribe(GfxTopics::SetGestureEnable,
                                                               [&](bool enable) { gestures.push_back(enable); });
    Info(c_CasterId)->IsSkillGfxRotateControl = true;
    Info(c_CasterId)->WantFaceDir = kPi;
    Start("section(1000) { enablechangedir(0, 100); };");
    // Dropped so that anything published while the skill was starting does not count; the lists
    // below begin with the first tick.
    gestures.clear();
    Tick();
    EXPECT_EQ(gestures, std::vector<bool>{false});
    // Set to true before the start, so reading false here shows that opening the window cleared
    // it.
    EXPECT_FALSE(Info(c_CasterId)->IsSkillGfxRotateControl);
    EXPECT_NEAR(Yaw(), 180.0f, 1e-2f);
    TickFor(200000);
    // The window's end and the reset that follows each give gestures back.
    EXPECT_EQ(gestures, (std::vector<bool>{false, true, true}));
    // The handler writes to the local vector, so it has to be gone before the test returns. The
    // checks above are EXPECTs, which let a failing test still get here.
    LogicSystem::EventChannelForGfx().Unsubscribe(receipt);
}

TEST_F(TransformTriggersTest, MovementHandOverAndSynchronisation)
{
    // NotSync is the inverse of the movesync argument: movesync(false) must leave notSycnMove
    // true.
    struct Case {
        const char* Script;
        bool Control;
        bool NotSync;
    };
    const Case cases[] = {
        {"movecontrol(true); movesync(false)", true, true},
        // Anything but the exact text "true" gives movement back.
        {"movecontrol(True); movesync(True)", false, true},
        {"movecontrol(false); movesync(true)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        Start(std::string("section(100) { ") + c.Script + "; };");
        Tick();
        EXPECT_EQ(Info(c_CasterId)->IsSkillGfxMoveControl.load(), c.Control);
        // The record and the skill instance each keep their own flag for who moves the caster, and
        // the two must agree.
        EXPECT_EQ(m_Skill->IsControlMove(), c.Control);
        EXPECT_EQ(Info(c_CasterId)->notSycnMove.load(), c.NotSync);
    }
    Start("section(100) { movecontrol(true); simulatemove(0); };");
    Tick();
    // The logic side gets its turn before the snapshot of its notifications is taken. The expected
    // texts name the caster by its logic id 101, not by its actor id 1.
    RunLogic();
    const std::vector<std::string> calls = m_Notification.Snapshot();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OnGfxControlMoveStart 101 9001 True"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OnGfxSimulateMove 101"), calls.end());
}

TEST_F(TransformTriggersTest, TheGroundCheckWaitsUntilTheCasterIsLowEnough)
{
    Engine::GameObject* ground = Engine::CreateGameObject("Ground");
    ground->SetLayer(16);
    ground->GetTransform().SetPosition({0, -0.1f, 0});
    // The top lies at y = 0, so the caster's height is its distance to the ground: 3 is beyond the
    // script's limit of 0.5 and 0.4 is within it. Along x the box ends at 5, which makes x = 50 a
    // gap.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({10, 0.2f, 100});
    m_Caster->GetTransform().SetPosition({0, 3, 0});
    Start("section(2000) { checkonground(0, 0.5, \"landed\"); };");
    TickFor(100000);
    EXPECT_EQ(m_Skill->QueuedMessageCount(), 0u);
    m_Caster->GetTransform().SetPosition({0, 0.4f, 0});
    Tick();
    EXPECT_EQ(m_Skill->QueuedMessageCount(), 1u);

    // Above a gap with no ground within reach it keeps waiting.
    m_Caster->GetTransform().SetPosition({50, 0.4f, 0});
    Start("section(2000) { checkonground(0, 0.5, \"landed\"); };");
    TickFor(200000);
    EXPECT_EQ(m_Skill->QueuedMessageCount(), 0u);
}

TEST_F(TransformTriggersTest, AChildMovesUnderTheNamedNode)
{
    Engine::GameObject* weapon = Engine::CreateGameObject("Weapon");
    weapon->GetTransform().SetParent(&m_Caster->GetTransform(), false);
    weapon->GetTransform().SetLocalPosition({1, 1, 1});
    Engine::GameObject* hand = Engine::CreateGameObject("RightHand");
    hand->GetTransform().SetParent(&m_Caster->GetTransform(), false);
    Start("section(100) { movechild(0, \"Weapon\", \"RightHand\"); };");
    Tick();
    EXPECT_EQ(weapon->GetTransform().Parent(), &hand->GetTransform());
    // The hand stands exactly where the caster does, so keeping the weapon's world place would
    // leave (1, 1, 1) here. Zero shows that the local offset is dropped on the move.
    ExpectNear(weapon->GetTransform().LocalPosition(), {0, 0, 0});
}

}
