// The view motion of battle mechas: the glide of other mechas toward the
// battle's targets, gravity and the terrain, the own mecha's body turn and
// walk from the stick with its report to the logic, the upper-body bone, the
// collider choice and the footstep sounds of walk states.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "frontend/hallui/PlayerViewAction.h"
#include "frontend/hallui/WalkState.h"
#include "frontend/mecha/MechaMotionFixture.h"

using namespace MechaMotionTests;

namespace {

// Whole turns are taken off until the angle lies between -180 and 180. Both ends of that range are
// kept with their own sign: 540 becomes 180, while -540 becomes -180.
TEST(PlayerViewActionClampAngle, WrapsIntoHalfTurnsEitherWay)
{
    struct Case {
        float angle;
        float wrapped;
    };
    // The last entry covers a huge input: 1e9 is exact as a float and leaves 280 after whole
    // turns, which wraps to -80. -721 drops two turns and keeps its sign as -1.
    const std::vector<Case> cases = {
        {190, -170}, {-190, 170}, {540, 180},   {180, 180}, {-180, -180}, {0, 0},
        {720, 0},    {359, -1},   {-540, -180}, {-721, -1}, {1e9f, -80},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerViewAction::clampAngle(c.angle), c.wrapped) << c.angle;
}

// Each test builds a mecha object, binds a view to it, feeds targets or stick input and steps time
// with Frames. The expected numbers depend on the frame length passed there, so changing one means
// working out the other again.
class PlayerViewActionTest : public MechaMotionFixture {
protected:
    // isSelf has to be set before setActObject, because binding already picks the collider by it.
    // Components and bones that a test needs are put on the object before this call for the same
    // reason.
    PlayerViewAction* Bind(Engine::GameObject* obj, bool self = false)
    {
        auto* view = obj->AddComponent<PlayerViewAction>();
        view->isSelf = self;
        view->setActObject(obj);
        return view;
    }
    // Returns a copy, so a value kept from before a frame does not follow the object and can be
    // compared with the place after it.
    static Engine::Vector3 At(const Engine::GameObject& obj) { return obj.GetTransform().Position(); }

    // A parse error fails the test with the parser's message, but does not stop it: the null
    // pointer is still returned to the caller.
    static std::shared_ptr<Engine::AnimatorController> Controller(const std::string& json)
    {
        std::string error;
        auto controller = Engine::AnimatorController::FromJson(json, "Mecha.controller", error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }
};

TEST_F(PlayerViewActionTest, AHalfUnitGlideAtSpeedPointEightTakesFiveEighthsOfASecond)
{
    Engine::GameObject* obj = AddMecha(4);
    PlayerViewAction* view = Bind(obj);
    Frames(1, 0.025f);

    view->setTargetAction({0.5f, 0.0f, 0.0f}, 30.0f);
    // 0.5 units at 0.8 units a second is 0.625 s, or 25 frames of 0.025 s at 0.02 units each. The
    // direction is the offset scaled to length one.
    EXPECT_FLOAT_EQ(view->countTime, 0.625f);
    EXPECT_FLOAT_EQ(view->distance, 0.5f);
    EXPECT_EQ(view->dIrection, Engine::Vector3(1, 0, 0));
    EXPECT_TRUE(view->moving);
    EXPECT_TRUE(view->toturn);
    // The aim takes the angle of the target at once and apart from the body, which below turns to
    // 90 degrees, the way of the walk along +x, and not to 30.
    EXPECT_FLOAT_EQ(view->headAngle, 30.0f);

    // The body faces its way at once; the glide itself is 0.8 units a second.
    Frames(1, 0.025f);
    EXPECT_NEAR(YawOf(*obj), 90.0f, 1e-3f);
    EXPECT_FALSE(view->turning);
    EXPECT_NEAR(At(*obj).x, 0.02f, 1e-5f);
    // With the frame above these make 24 steps of 0.02, so 0.48 units. The 25th covers the last
    // 0.02.
    Frames(23, 0.025f);
    EXPECT_NEAR(At(*obj).x, 0.48f, 1e-4f);
    EXPECT_TRUE(view->moving);
    Frames(1, 0.025f);
    EXPECT_NEAR(At(*obj).x, 0.5f, 1e-5f);
    // The frame after the glide's last one (the sum of frame times may fall a
    // hair short of 0.625 s) stands still.
    Frames(2, 0.025f);
    EXPECT_FALSE(view->moving);
    EXPECT_NEAR(At(*obj).x, 0.5f, 1e-5f);
    EXPECT_NEAR(At(*obj).y, 0.0f, 1e-5f);
}

// Past one second of glide the place is set inside setTargetAction itself, so it is exact before a
// frame has run and no glide time is left over. Only the aim takes the new angle; the body keeps
// its yaw of 0.
TEST_F(PlayerViewActionTest, ATargetBeyondOneSecondOfGlideIsTakenAtOnce)
{
    Engine::GameObject* obj = AddMecha(4);
    PlayerViewAction* view = Bind(obj);
    Frames(1, 0.025f);

    // One unit at 0.8 units a second would take 1.25 s.
    view->setTargetAction({0.0f, 0.0f, 1.0f}, 45.0f);
    EXPECT_EQ(At(*obj), Engine::Vector3(0, 0, 1));
    EXPECT_EQ(view->countTime, 0.0f);
    Frames(2, 0.025f);
    EXPECT_EQ(At(*obj), Engine::Vector3(0, 0, 1));
    EXPECT_FALSE(view->moving);
    EXPECT_FALSE(view->turning);
    EXPECT_NEAR(YawOf(*obj), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(view->headAngle, 45.0f);
}

// The small offset is dropped, not stored up: after five more frames the mecha is still exactly at
// the origin. With toturn unset the body does not swing to -90 degrees, the direction of the
// target, either.
TEST_F(PlayerViewActionTest, ATargetWithinOneFrameOfWalkOnlySetsTheFacing)
{
    Engine::GameObject* obj = AddMecha(4);
    PlayerViewAction* view = Bind(obj);
    Frames(1, 0.025f);

    // 0.8 x 0.025 = 0.02 units: a target 0.01 away is no move.
    view->setTargetAction({-0.01f, 0.0f, 0.0f}, -60.0f);
    EXPECT_FALSE(view->moving);
    EXPECT_FALSE(view->toturn);
    EXPECT_EQ(view->countTime, 0.0f);
    EXPECT_FLOAT_EQ(view->headAngle, -60.0f);
    Frames(5, 0.025f);
    EXPECT_EQ(At(*obj), Engine::Vector3(0, 0, 0));
    EXPECT_NEAR(YawOf(*obj), 0.0f, 1e-3f);
}

TEST_F(PlayerViewActionTest, StopSyncMoveIgnoresTargetsAndHoldsAGlideWhereItIs)
{
    Engine::GameObject* obj = AddMecha(4);
    PlayerViewAction* view = Bind(obj);
    Frames(1, 0.025f);

    // Set before the target arrives, the flag refuses all of it: place, glide time and also the
    // aim angle, which stays 0 although 30 was sent.
    view->stopSyncMove = true;
    view->setTargetAction({0.5f, 0.0f, 0.0f}, 30.0f);
    EXPECT_EQ(view->toPos, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(view->countTime, 0.0f);
    EXPECT_FLOAT_EQ(view->headAngle, 0.0f);
    EXPECT_FALSE(view->moving);

    view->stopSyncMove = false;
    view->setTargetAction({0.5f, 0.0f, 0.0f}, 30.0f);
    Frames(1, 0.025f);
    ASSERT_NEAR(At(*obj).x, 0.02f, 1e-5f);
    // Lifted by something else: neither the glide nor the terrain moves it.
    view->stopSyncMove = true;
    // Both motions would show here: five more glide frames would bring x to 0.12, and a height of
    // 2 would start a fall. The comparison after them is exact, so even a tiny drift fails.
    obj->GetTransform().SetPosition({0.02f, 2.0f, 0.0f});
    Frames(5, 0.025f);
    EXPECT_EQ(At(*obj), Engine::Vector3(0.02f, 2.0f, 0.0f));
}

// The speed grows before the step is made, so the drops are 0.04, 0.08, 0.12 and so on. From
// height 1 that gives 0.96 after one frame, 0.76 after three and 0.16 after six. The seventh drop
// of 0.28 would pass the ground and is cut off at 0.
TEST_F(PlayerViewActionTest, OtherMechasFallUnderGravityOntoTheTerrain)
{
    struct Case {
        const char* what;
        float startY;
        int frames;
        float y;
    };
    // With frames of 0.1 s the fall speed grows by 0.4 each frame.
    const std::vector<Case> cases = {
        {"just above the terrain stands on it", 0.03f, 5, 0.03f}, {"one unit above, first frame", 1.0f, 1, 0.96f},
        {"one unit above, third frame", 1.0f, 3, 0.76f},          {"one unit above, sixth frame", 1.0f, 6, 0.16f},
        {"one unit above lands on the terrain", 1.0f, 7, 0.0f},   {"and stays there", 1.0f, 20, 0.0f},
        {"below the terrain comes up onto it", -0.5f, 1, 0.0f},
    };
    int actor = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++actor;
        // The actor number doubles as the x position, which gives each case its own spot and lets
        // the check below see that a fall leaves x alone.
        Engine::GameObject* obj = AddMecha(actor, {static_cast<float>(actor), c.startY, 5.0f});
        PlayerViewAction* view = Bind(obj);
        Frames(c.frames, 0.1f);
        EXPECT_NEAR(At(*obj).y, c.y, 1e-4f);
        EXPECT_EQ(At(*obj).x, static_cast<float>(actor));
        // Only the 20 frame case gets here. It has rested on the ground for many frames, so a fall
        // speed that kept growing while standing would show up.
        if (c.y == 0.0f && c.frames > 7) {
            EXPECT_EQ(view->speedY, 0.0f);
        }
        Engine::DestroyNow(obj);
    }
}

// Neither gravity nor the stick moves the mecha, yet each frame still posts a report, with the
// unchanged place and the stick as it was pushed. One setInputAction call lasts for all ten
// frames; the stick is held until new input replaces it.
TEST_F(PlayerViewActionTest, AnOwnMechaWithoutACharacterControllerNeitherFallsNorWalks)
{
    Engine::GameObject* obj = AddMecha(1, {3.0f, 1.0f, 4.0f});
    PlayerViewAction* view = Bind(obj, true);
    view->setInputAction({0.0f, 1.0f}, {0.0f, 0.0f}, -1);
    Frames(10, 0.02f);
    EXPECT_EQ(At(*obj), Engine::Vector3(3, 1, 4));
    ASSERT_EQ(m_LogicQueue.Reports().size(), 10u);
    EXPECT_TRUE(m_LogicQueue.Reports().back().Pos.Equals(ScriptRuntime::Vector3(3, 1, 4)));
    EXPECT_EQ(m_LogicQueue.Reports().back().Move.Y, 1.0f);
}

// The body's goal is the aim plus the stick's own angle, with forward as 0 and right as 90. Aim 45
// with the stick pulled back is 45 + 180 = 225, wrapped to -135. The stick's length has no part in
// it: (2, 2) is simply 45 degrees, so aim -30 gives 15.
TEST_F(PlayerViewActionTest, TheStickIsReadRelativeToTheAim)
{
    struct Case {
        float aim;
        Engine::Vector2 stick;
        float bodyYaw;
    };
    const std::vector<Case> cases = {
        {90, {0, 1}, 90}, {90, {1, 0}, 180}, {0, {-1, 0}, -90}, {45, {0, -1}, -135}, {-30, {2, 2}, 15},
    };
    int actor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << c.aim << " stick " << c.stick.x << "," << c.stick.y);
        Engine::GameObject* obj = AddMecha(++actor);
        PlayerViewAction* view = Bind(obj, true);
        // Fast enough to finish within the frame.
        view->angleSpeed = 1e6f;
        view->headAngle = c.aim;
        view->setInputAction(c.stick, {0.0f, 0.0f}, -1);
        Frames(1, 0.02f);
        // The difference is wrapped, not the yaw, so that 180 and -180 or -90 and 270 count as the
        // same heading.
        EXPECT_NEAR(Wrapped(YawOf(*obj) - c.bodyYaw), 0.0f, 1e-2f);
        EXPECT_FALSE(view->turning);
        Engine::DestroyNow(obj);
    }
}

// What counts is the angle left before the frame's own turn. From 120 degrees, eight frames leave
// 91.2, so the ninth is still held; it leaves 87.6 and the tenth walks. From 100, two frames leave
// 92.8, so three are held. 60 is never held.
TEST_F(PlayerViewActionTest, OnlyABodyTurnOfMoreThanNinetyDegreesHoldsTheWalk)
{
    const std::string controllerJson =
        R"({"parameters": [{"name": "move", "type": "bool"}], "defaultState": "Idle", "states": [{"name": "Idle"}]})";
    struct Case {
        float stickDegrees;
        int turningFrames;
    };
    // 180 degrees a second in frames of 0.02 s: 3.6 degrees a frame, and the
    // hold ends once 90 degrees or less are left.
    const std::vector<Case> cases = {{120, 9}, {-120, 9}, {100, 3}, {60, 0}};
    constexpr int kFrames = 40;
    int actor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stickDegrees);
        // Reports of the case before are dropped, as the count after the loop expects one report
        // for each frame of this case alone.
        m_LogicQueue.Posted.clear();
        const int targetActor = 500 + ++actor;
        Engine::GameObject* target = AddMecha(targetActor, {0, 0, 30});
        Engine::GameObject* obj = AddMecha(actor);
        // The own mecha walks through this component, so it has to be there when the view is
        // bound. Without it the stick would turn the body but not move it.
        auto* controller = obj->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0.0f, 1.0f, 0.0f});
        auto* animator = obj->AddComponent<Engine::Animator>();
        animator->SetController(Controller(controllerJson));
        PlayerViewAction* view = Bind(obj, true);
        // The frame counts in the table hold only for this default turn speed, so a changed
        // default stops the test here instead of failing in every frame below.
        ASSERT_EQ(view->angleSpeed, 180.0f);
        // Sine goes to x and cosine to y because 0 degrees is forward on the stick. With the aim
        // at 0 the body's final yaw is then the same number as stickDegrees.
        const float rad = c.stickDegrees * Engine::Mathf::Deg2Rad;
        const Engine::Vector2 stick(std::sin(rad), std::cos(rad));
        for (int frame = 1; frame <= kFrames; ++frame) {
            SCOPED_TRACE(frame);
            const Engine::Vector3 before = At(*obj);
            view->setInputAction(stick, {0.0f, 0.0f}, targetActor);
            Frames(1, 0.02f);
            const bool held = frame <= c.turningFrames;
            EXPECT_EQ(view->turning, held);
            EXPECT_EQ(view->moving, !held);
            // The walk parameter follows the stick and not the walk: it is already true while the
            // turn holds the mecha in place.
            EXPECT_TRUE(animator->GetBool("move"));
            const Engine::Vector3 step = At(*obj) - before;
            // Height is left out, so that a vertical move of the controller does not count as
            // walking. A free frame covers 0.8 x 0.02 = 0.016 units, at full speed even while the
            // body is still turning.
            const float walked = std::sqrt(step.x * step.x + step.z * step.z);
            EXPECT_NEAR(walked, held ? 0.0f : 0.8f * 0.02f, 1e-4f);
            const InputReport report = m_LogicQueue.Reports().back();
            // During the hold the logic is sent a zero stick, or it would walk the mecha on while
            // the view stands still.
            EXPECT_FLOAT_EQ(report.Move.X, held ? 0.0f : stick.x);
            EXPECT_FLOAT_EQ(report.Move.Y, held ? 0.0f : stick.y);
            // The place is the one reached after this frame's step, not the one it started from.
            EXPECT_TRUE(report.Pos.Equals(ScriptRuntime::Vector3(At(*obj).x, At(*obj).y, At(*obj).z)));
            // The view is given the target's actor number, but the report carries the id of its
            // logic entity, which in this fixture is 1000 higher.
            EXPECT_EQ(report.TargetId, targetActor + 1000);
            EXPECT_FALSE(report.StopSyncMove);
        }
        EXPECT_EQ(m_LogicQueue.Reports().size(), static_cast<std::size_t>(kFrames));
        // The turn goes on at 3.6 degrees a frame up to the stick's direction.
        EXPECT_NEAR(Wrapped(YawOf(*obj) - c.stickDegrees), 0.0f, 1e-2f);
        Engine::DestroyNow(obj);
        Engine::DestroyNow(target);
    }
}

TEST_F(PlayerViewActionTest, TheAimTurnsWithTheTurnPadAndIsReported)
{
    Engine::GameObject* obj = AddMecha(1);
    PlayerViewAction* view = Bind(obj, true);
    ASSERT_NE(view->toForward(), nullptr);
    // 0.3 degrees a frame per unit of turn input, wrapped.
    view->headAngle = 179.0f;
    view->setInputAction({0.0f, 0.0f}, {10.0f, 0.5f}, -1);
    Frames(1, 0.02f);
    // An input of 10 adds 3 degrees: 179 + 3 = 182, which wraps to -178. The second part of the
    // pad, 0.5, does not change the aim.
    EXPECT_FLOAT_EQ(view->headAngle, -178.0f);
    EXPECT_NEAR(Wrapped(view->toForward()->EulerAngles().y + 178.0f), 0.0f, 1e-3f);
    const InputReport report = m_LogicQueue.Reports().back();
    // Face is the raw turn input and NowFace the aim that came out of it. Swapping them would
    // still compile, so both are checked.
    EXPECT_FLOAT_EQ(report.Face, 10.0f);
    EXPECT_FLOAT_EQ(report.NowFace, -178.0f);
    EXPECT_EQ(report.TargetId, -1);
    // Without the stick the body stays.
    EXPECT_NEAR(YawOf(*obj), 0.0f, 1e-3f);
}

// The bone moves by at most 9 degrees a frame and never past its goal. Aim 120 has the goal 30,
// reached as 9, 18, 27, 30; aim 95 has the goal 5, less than one full step, so it arrives in the
// first frame.
TEST_F(PlayerViewActionTest, TheUpperBodyBoneFollowsTheAimAtItsTurnRate)
{
    struct Case {
        float headAngle;
        std::vector<float> yaws;
    };
    // 90 degrees a second in frames of 0.1 s: 9 degrees a frame toward aim - 90.
    const std::vector<Case> cases = {
        {120, {9, 18, 27, 30, 30}},
        {60, {-9, -18, -27, -30}},
        {95, {5, 5}},
    };
    int actor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headAngle);
        Engine::GameObject* obj = AddMecha(++actor);
        Engine::Transform* head = nullptr;
        Engine::Transform* parent = &obj->GetTransform();
        // Each new object becomes the parent of the next, and head ends up as the innermost one,
        // which is the bone the view must find by itself.
        for (const char* name : {"Bip001", "Bip001 Pelvis", "Bip001 Head"}) {
            head = &Engine::CreateGameObject(name)->GetTransform();
            head->SetParent(parent, false);
            parent = head;
        }
        PlayerViewAction* view = Bind(obj);
        ASSERT_EQ(view->headTrans(), head);
        view->headAngle = c.headAngle;
        for (float yaw : c.yaws) {
            Frames(1, 0.1f);
            EXPECT_NEAR(Wrapped(head->EulerAngles().y), yaw, 1e-3f);
            EXPECT_NEAR(head->EulerAngles().x, 0.0f, 1e-3f);
            EXPECT_NEAR(head->EulerAngles().z, 270.0f, 1e-3f);
            // lastAngle keeps its sign, such as -9, while the engine may give the same yaw as 351;
            // that is why only the bone's yaw is wrapped above.
            EXPECT_NEAR(view->lastAngle, yaw, 1e-3f);
        }
        Engine::DestroyNow(obj);
    }
}

TEST_F(PlayerViewActionTest, BindingChoosesTheBodysColliderAndKeepsOneAimChild)
{
    struct Case {
        const char* what;
        bool self;
        bool capsule;
        bool controllerEnabled;
        bool capsuleEnabled;
    };
    const std::vector<Case> cases = {
        {"own mecha", true, true, true, false},
        {"other mecha", false, true, false, true},
        {"other mecha without a capsule keeps its controller", false, false, true, false},
    };
    int actor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* obj = AddMecha(++actor, {1.0f, 0.0f, 2.0f}, 250.0f);
        auto* controller = obj->AddComponent<Engine::CharacterController>();
        // Where both colliders exist they start in the opposite state of what is expected, so
        // binding has to switch both. In the case without a capsule the controller starts enabled
        // and must be left so, or the mecha would have no collider.
        controller->SetEnabled(!c.self);
        Engine::CapsuleCollider* capsule = c.capsule ? obj->AddComponent<Engine::CapsuleCollider>() : nullptr;
        if (capsule)
            capsule->SetEnabled(c.self);
        PlayerViewAction* view = Bind(obj, c.self);
        EXPECT_EQ(controller->Enabled(), c.controllerEnabled);
        if (capsule) {
            EXPECT_EQ(capsule->Enabled(), c.capsuleEnabled);
        }
        EXPECT_EQ(view->playerMain(), obj);
        EXPECT_EQ(view->playerControl(), controller);
        // The target starts at the mecha's own place and both angles at its own yaw, so a fresh
        // view has nothing to glide or turn to. The yaw is taken over as 250, without wrapping.
        EXPECT_EQ(view->toPos, Engine::Vector3(1, 0, 2));
        EXPECT_NEAR(view->headAngle, 250.0f, 1e-3f);
        EXPECT_NEAR(view->toAngle, 250.0f, 1e-3f);
        // A pooled view bound again has still one aim child.
        view->setActObject(obj);
        int aims = 0;
        for (const Engine::Transform* child : obj->GetTransform().Children())
            aims += child->GetGameObject().Name() == PlayerViewAction::c_FaceDirName ? 1 : 0;
        EXPECT_EQ(aims, 1);
        EXPECT_EQ(view->toForward()->LocalPosition(), Engine::Vector3::Zero());
        Engine::DestroyNow(obj);
    }
}

TEST_F(PlayerViewActionTest, NonFiniteTargetsAreRefused)
{
    Engine::GameObject* obj = AddMecha(4, {1.0f, 0.0f, 1.0f});
    PlayerViewAction* view = Bind(obj);
    Frames(1, 0.025f);
    view->setTargetAction({NAN, 0.0f, 0.0f}, 0.0f);
    // The place is fine here and only the angle is infinite, yet the whole target is refused. A
    // NaN or infinity let in would spread through every later sum of positions and angles. Each
    // refusal logs one error line.
    view->setTargetAction({0.3f, 0.0f, 0.0f}, INFINITY);
    Frames(3, 0.025f);
    EXPECT_EQ(At(*obj), Engine::Vector3(1, 0, 1));
    EXPECT_EQ(view->toPos, Engine::Vector3(1, 0, 1));
    EXPECT_EQ(LogLines(Log_Type::LT_Error).size(), 2u);
}

TEST_F(PlayerViewActionTest, AWalkStateGetsAFootstepSoundThatPlaysWhileTheMechaWalks)
{
    // The controller text names its behaviour by the string WalkState, so the class has to be
    // registered before the animator builds its states.
    WalkState::Register();
    BridgeTests::WriteText(m_Root / "Resources/Sound/plb/moveSound.prefab",
                           R"({"name": "moveSound", "components": [{"type": "AudioSource"}]})");
    const std::string controllerJson = R"({
        "parameters": [{"name": "move", "type": "bool"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "move", "mode": "if"}]}]},
            {"name": "Walk", "length": 0.5, "behaviours": ["WalkState"],
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "move", "mode": "ifNot"}]}]}
        ]})";
    Engine::GameObject* obj = AddMecha(4);
    auto* animator = obj->AddComponent<Engine::Animator>();
    animator->SetController(Controller(controllerJson));
    PlayerViewAction* view = Bind(obj);

    ASSERT_EQ(animator->Behaviours("Walk").size(), 1u);
    auto* walk = dynamic_cast<WalkState*>(animator->Behaviours("Walk")[0]);
    ASSERT_NE(walk, nullptr);
    // The source is already there after binding, before any frame: it is made from the prefab
    // written above and hung under the mecha. That prefab has no clip, so the test supplies one
    // further down.
    Engine::AudioSource* source = walk->audio.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Enabled());
    EXPECT_EQ(source->GetTransform().Parent(), &obj->GetTransform());
    EXPECT_EQ(source->GetTransform().LocalPosition(), Engine::Vector3::One());
    source->SetClip(std::make_shared<Engine::AudioClip>("step", 1.0f, 1, 44100, 44100));

    Frames(1, 0.025f);
    EXPECT_FALSE(source->IsPlaying());
    view->setTargetAction({0.5f, 0.0f, 0.0f}, 0.0f);
    Frames(3, 0.025f);
    EXPECT_EQ(animator->CurrentState().Name, "Walk");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Pitch(), 0.751f * 2.0f / 0.5f);
    // The glide is over after 0.625 s: the walk state is left and the step stops.
    Frames(30, 0.025f);
    EXPECT_EQ(animator->CurrentState().Name, "Idle");
    EXPECT_FALSE(source->IsPlaying());
}

}

namespace {

// Under auto fight the room relays the own mecha's moves: with no stick held
// it glides to them as another mecha does, and reports where it got to; a
// held stick wins over a relayed target.
TEST_F(PlayerViewActionTest, AnOwnMechaGlidesToARelayedTargetWhileNoStickIsHeld)
{
    Engine::GameObject* obj = AddMecha(4);
    PlayerViewAction* view = Bind(obj, true);
    Frames(1, 0.025f);
    view->setTargetAction({0.5f, 0.0f, 0.0f}, 90.0f);
    EXPECT_FLOAT_EQ(view->countTime, 0.625f);
    // 40 frames are one second, more than the 0.625 s needed. There is no character controller
    // here, so the relayed glide, unlike the stick's walk, does not depend on one.
    Frames(40, 0.025f);
    EXPECT_NEAR(At(*obj).x, 0.5f, 1e-4f);
    EXPECT_NEAR(At(*obj).z, 0.0f, 1e-4f);
    ASSERT_FALSE(m_LogicQueue.Reports().empty());
    EXPECT_NEAR(m_LogicQueue.Reports().back().Pos.X, 0.5f, 1e-4f);

    // 0.4 units are half a second of glide, so this target is not taken at once. If the glide won
    // over the stick, ten frames would move z by 0.2.
    view->setTargetAction({0.5f, 0.0f, 0.4f}, 0.0f);
    view->setInputAction({1.0f, 0.0f}, {0.0f, 0.0f}, -1);
    const Engine::Vector3 before = At(*obj);
    Frames(10, 0.025f);
    // The stick drives it (no walk without a character controller), not the glide.
    EXPECT_EQ(At(*obj), before);
}

}
