// The curve movement triggers: sections of constant acceleration in the
// caster's own space or in a frame kept at its start rotation, adapted to
// the move target at the start, ending each section at its exact end time.

#include <gtest/gtest.h>

#include <cmath>

#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

// AimAt puts the target into the running skill's custom data, so it has to come after Start, which
// provides m_Skill, and before the tick that starts the trigger. Reported() is the position in the
// caster's shared info, compared with the transform to show that both were moved.
class CurveMoveTest : public CameraMoveFixture {
protected:
    Engine::Vector3 CasterPosition() const { return m_Caster->GetTransform().Position(); }
    Engine::Vector3 Reported() { return {Info(c_CasterId)->X, Info(c_CasterId)->Y, Info(c_CasterId)->Z}; }
    void AimAt(Engine::GameObject* target, float ratio = 0.0f, float constDistance = 0.0f, bool adjust = true)
    {
        m_Skill->CustomDatas().AddData(MoveTargetInfo(target, ratio, constDistance, adjust));
    }
};

// Each section is seven numbers: seconds, speed x y z, acceleration x y z. With 30 ms steps the
// 17th tick reaches 510 ms: the caster stops at z 2.0, not 2.04, and the 10 ms left over count for
// the sideways section on the next tick.
TEST_F(CurveMoveTest, ASectionEndsExactlyAtItsEndAndTheOvershootMovesUnderTheNext)
{
    // 0.5 s at 4 units/s forward, then 0.5 s at 2 units/s to the right.
    for (const std::int64_t step : {20000, 30000, 70000}) {
        SCOPED_TRACE(step);
        m_Caster->GetTransform().SetPosition({0, 0, 0});
        Start("section(3000) { startcurvemove(0, true, false, 0.5, 0, 0, 4, 0, 0, 0, 0.5, 2, 0, 0, 0, 0, 0); };");
        Tick(0);
        while (CasterPosition().z < 1.999f) {
            Tick(step);
            ASSERT_LT(m_Skill->CurTime(), 2000);
        }
        // The tick that passed 0.5 s put the caster exactly at the first
        // section's end; the time past it moves under the second next tick.
        EXPECT_NEAR(CasterPosition().z, 2.0f, 1e-4f);
        EXPECT_EQ(CasterPosition().x, 0.0f);
        EXPECT_LE(m_Skill->CurTime(), 500 + step / 1000);
        Tick(step);
        EXPECT_GT(CasterPosition().x, 0.0f);
        EXPECT_NEAR(CasterPosition().z, 2.0f, 1e-4f);
        TickFor(1000000, step);
        ExpectNear(CasterPosition(), {1.0f, 0, 2.0f}, 1e-4f);
        ExpectNear(Reported(), CasterPosition(), 1e-4f);
    }
}

// 40 units/s for 200 ms is 8 units, cut into 3, 3 and 2. The single tick must still cover the
// whole way.
TEST_F(CurveMoveTest, ALongStepIsTakenInPiecesOfAtMostThreeUnits)
{
    Start("section(3000) { startcurvemove(0, true, false, 1, 0, 0, 40, 0, 0, 0); };");
    Tick(0);
    Tick(200000);
    EXPECT_NEAR(CasterPosition().z, 8.0f, 1e-3f);
}

TEST_F(CurveMoveTest, MoveScaleZeroHaltsAndDisablingCurveMovesStopsWhereTheCasterStands)
{
    Start("section(3000) { startcurvemove(0, true, false, 1, 0, 0, 1, 0, 0, 0); };");
    Tick(0);
    TickFor(200000);
    const float z = CasterPosition().z;
    EXPECT_NEAR(z, 0.2f, 1e-4f);
    m_Skill->SetMoveScale(0.0f);
    TickFor(200000);
    EXPECT_FLOAT_EQ(CasterPosition().z, z);
    // The scale goes back to 1 first, so that the disabled flag alone can hold the caster. The
    // curve's second is not over: 400 ms have passed, and the check ends at 800 ms.
    m_Skill->SetMoveScale(1.0f);
    m_Skill->SetIsCurveMoveEnable(false);
    TickFor(400000);
    EXPECT_FLOAT_EQ(CasterPosition().z, z);
}

// The percentage applies to the distance alone: 6 * 1.5 + 1 = 10, whereas (6 + 1) * 1.5 would be
// 10.5. The planned 2 units are stretched by 5, so the speed becomes 10 units/s and the duration
// stays 1 s. The target info is used up by the start.
TEST_F(CurveMoveTest, AMoveTargetTurnsTheCasterAndStretchesTheForwardMotionToItsDistance)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({6, 0, 0});
    // Planned forward distance 2; the target is 6 away, plus 1 and 50 percent: 10.
    Start("section(3000) { startcurvemove(0, true, false, 1, 0, 0, 2, 0, 0, 0); };");
    AimAt(target, 0.5f, 1.0f);
    TickFor(1200000);
    ExpectNear(CasterPosition(), {10.0f, 0, 0}, 1e-3f);
    EXPECT_EQ(m_Skill->CustomDatas().GetData<MoveTargetInfo>(), nullptr);
    EXPECT_NEAR(Info(c_CasterId)->FaceDir, 3.1415927f / 2.0f, 1e-4f);
}

// The target is 6 straight ahead, so an end at z 2 shows that no stretching took place. With
// nothing planned, the factor would be 6 / 0. The last two rows set the third argument to true,
// which makes the forward motion depend on IsMoving; that flag must therefore be set before the
// first tick.
TEST_F(CurveMoveTest, TargetAdaptationEdgeCases)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({0, 0, 6});
    struct Case {
        const char* Name;
        const char* Script;
        bool Adjust;
        bool Moving;
        float EndZ;
    };
    const Case cases[] = {
        // A planned forward distance of 0 leaves the speeds as they are.
        {"nothing planned", "startcurvemove(0, true, false, 1, 1, 0, 0, 0, 0, 0)", true, false, 0.0f},
        {"target not to adjust to", "startcurvemove(0, true, false, 1, 0, 0, 2, 0, 0, 0)", false, false, 2.0f},
        // The caster stood still: the forward motion is dropped.
        {"standing caster", "startcurvemove(0, true, true, 1, 0, 0, 2, 0, 0, 0)", false, false, 0.0f},
        {"moving caster", "startcurvemove(0, true, true, 1, 0, 0, 2, 0, 0, 0)", false, true, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Caster->GetTransform().SetPosition({0, 0, 0});
        Start(std::string("section(3000) { ") + c.Script + "; };");
        m_Skill->SetIsMoving(c.Moving);
        AimAt(target, 0.0f, 0.0f, c.Adjust);
        TickFor(1200000);
        EXPECT_NEAR(CasterPosition().z, c.EndZ, 1e-3f);
    }
}

TEST_F(CurveMoveTest, AScaledCasterMovesProportionallyFurther)
{
    m_Caster->GetTransform().SetLocalScale({2, 2, 2});
    Start("section(3000) { startcurvemove(0, true, false, 1, 0, 0, 1, 0, 0, 0); };");
    TickFor(1200000);
    EXPECT_NEAR(CasterPosition().z, 2.0f, 1e-3f);
}

// The forward run covers the straight-line distance, the root of 9 + 16, so z ends at 5 although
// the target's own z is 4. The extra second adds 4 more, giving 9.
TEST_F(CurveMoveTest, TheTimeFreeCurveReachesTheTargetsDistanceAndHeightAndFliesOnForASecond)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({0, 3, 4});
    Start("section(5000) { startcurvemovewithouttime(0, true, 0, 0.1, 1, 0, 0, 4, 0, 0, 0); };");
    m_Skill->SetTarget(target);
    Tick(0);
    // 5 units away at 4 units/s: 1.25 s to the target's distance and height.
    TickFor(1250000);
    EXPECT_NEAR(CasterPosition().y, 3.0f, 0.05f);
    EXPECT_NEAR(CasterPosition().z, 5.0f, 0.05f);
    // Then a second more, and no further.
    TickFor(1000000);
    EXPECT_NEAR(CasterPosition().z, 9.0f, 0.05f);
    const Engine::Vector3 end = CasterPosition();
    TickFor(500000);
    ExpectNear(CasterPosition(), end, 1e-4f);
}

// Travel time is distance over forward speed, here 8 / 0. The target is given in both ways because
// the time-free curve reads the skill's target and the homing one the target info.
TEST_F(CurveMoveTest, AZeroForwardSpeedGivesNoInfiniteMovement)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({0, 0, 8});
    Start("section(3000) { startcurvemovewithouttime(0, true, 0, 0, 1, 0, 0, 0, 0, 0, 0); "
          "startcurvemovefortarget(0, true, 1, 0, 0, 0, 0, 0, 0, 10, 1.5, 2); };");
    m_Skill->SetTarget(target);
    AimAt(target);
    TickFor(2000000);
    const Engine::Vector3 position = CasterPosition();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z))
        << position.ToString();
    ExpectNear(position, {0, 0, 0});
}

// The point aimed at lies 1 above the target's position. The smallest distance of the whole run is
// kept, so the path has to touch that point but need not end there.
TEST_F(CurveMoveTest, TheHomingCurveArrivesAtTheTargetAndItsFrameIsGoneAfterReset)
{
    Engine::GameObject* target = AddActor(2, "Target", 102);
    target->GetTransform().SetPosition({0, 0, 10});
    Start("section(6000) { startcurvemovefortarget(0, true, 1, 1, 0, 5, 0, 0, 0, 10, 1.5, 2); };");
    AimAt(target);
    float nearest = 1e9f;
    for (int i = 0; i < 150; ++i) {
        Tick();
        nearest = std::fmin(nearest, Engine::Vector3::Distance(CasterPosition(), {0, 1, 10}));
    }
    EXPECT_LT(nearest, 0.3f);
    EXPECT_EQ(m_Skill->CustomDatas().GetData<MoveTargetInfo>(), nullptr);
    EXPECT_NE(Engine::GameObject::FindActive("CurveMoveFrame"), nullptr);
    m_Skill->Reset();
    Frame();
    EXPECT_EQ(Engine::GameObject::FindActive("CurveMoveFrame"), nullptr);
}

}

namespace {

// A tick at 1e20 units/s is finite but gives far too many pieces of 3 units. The move is refused
// as a whole and the caster stays put. The log is emptied after Start, so the first error comes
// from the ticks.
TEST_F(CurveMoveTest, AStepTooLongToCutIsRefusedWithAnErrorLine)
{
    Start("section(1000) { startcurvemove(0, true, false, 1, 0, 0, 100000000000000000000, 0, 0, 0); };");
    ClearLog();
    Tick(0);
    Tick();
    ExpectNear(CasterPosition(), {0, 0, 0});
    const std::vector<std::string> errors = LogLines(Log_Type::LT_Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("curve move: a step of"), std::string::npos) << errors.front();
}

}
