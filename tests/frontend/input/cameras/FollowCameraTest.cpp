// The follow camera's edge cases with its initial settings (distance 7,
// height 6, a chase speed from 20 at 0.5 units to 50 at 50): the chase
// speed, cuts, look-ats, the yaw and its snap, the pause of a shake, the
// drive's conditions, scripted moves and the turn after a scene load.

#include <gtest/gtest.h>

#include <cmath>

#include "CameraFixture.h"
#include "Platform/Engine/Math/Mathf.h"

using namespace CameraTests;

namespace {

// Checks the follow camera's motion against positions and speeds worked out by hand. Messages sent
// to the root object act at once, so what a cut does can be read before any frame runs, while the
// springs need stepped frames to settle. Two characters stand 100 units apart, further than the
// distance at which the chase speed peaks, so a cut between them cannot arrive in one step. Most
// tests first settle the camera on the near one, then change one thing and compare.
class FollowCameraTest : public CameraFixture {
protected:
    static constexpr int c_Near = 1;
    static constexpr int c_Far = 2;

    void SetUp() override
    {
        CameraFixture::SetUp();
        m_NearOne = AddCharacter(c_Near, {0, 0, 0});
        m_FarOne = AddCharacter(c_Far, {100, 0, 0});
    }
    // The camera following the near character, settled.
    void SettleOnNear()
    {
        m_Root->SendMessage("CameraFollowImmediately", c_Near);
        // Two seconds at 0.02 s a frame, long against the 0.3 s smooth times, so the springs have
        // come to rest.
        Frames(100);
    }
    // Callers that look for a message name put it in quotes, so that a longer name containing it
    // does not match.
    int CountWarnings(const std::string& fragment)
    {
        int count = 0;
        for (const std::string& line : Warnings())
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    Engine::GameObject* m_NearOne = nullptr;
    Engine::GameObject* m_FarOne = nullptr;
};

TEST_F(FollowCameraTest, TheChaseSpeedFollowsItsCurveAndMovesThePointByOneFramesStep)
{
    struct Case {
        float Distance;
        float Speed;
    };
    // Between the two ends the speed rises linearly: at 10 units it is 20 + (10 - 0.5) x 30 / (50
    // - 0.5). At or beyond either end it stays at that end's speed.
    const Case cases[] = {
        {10.0f, 20.0f + 9.5f * 30.0f / 49.5f},  // 25.76
        {60.0f, 50.0f},
        {50.0f, 50.0f},
        {0.5f, 20.0f},
        {0.2f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Distance);
        EXPECT_NEAR(m_Follow->GetCurSpeed(c.Distance), c.Speed, 1e-3f);
        // Puts the point at (0, 0.8, 0), since this message raises what it is given by 0.8. The
        // plain look-at below takes its point as it stands, so the same 0.8 there leaves exactly
        // the case's distance along z.
        m_Root->SendMessage("CameraLookatImmediately", std::vector<float>{0, 0, 0});
        // A look-at cut chases once, with the last frame's time.
        m_Root->SendMessage("CameraLookat", std::vector<float>{0, 0.8f, -c.Distance});
        // The point must not pass its goal. At 10 units the step is 25.76 x 0.02 = 0.515; at 0.2
        // units a full step would be 20 x 0.02 = 0.4, so it stops at 0.2.
        const float step = std::fmin(c.Speed * c_Dt, c.Distance);
        ExpectNear(m_Follow->CurTargetPos(), {0, 0.8f, -step});
    }
}

TEST_F(FollowCameraTest, EqualSpeedDistancesGiveTheConstantTerm)
{
    // With both distances at 5 the slope would divide by zero, so the speed becomes a plain
    // switch: 10 up to and including 5 units, 40 beyond.
    m_Root->SendMessage("SetFollowSpeedByStr", std::string("5|5|40|10|2"));
    for (float d : {0.1f, 5.0f, 7.0f})
        EXPECT_FLOAT_EQ(m_Follow->GetCurSpeed(d), d > 5.0f ? 40.0f : 10.0f) << d;
    m_Root->SendMessage("ResetFollowSpeed");
    EXPECT_NEAR(m_Follow->GetCurSpeed(10.0f), 25.7576f, 1e-3f);
}

TEST_F(FollowCameraTest, ACutMovesHeightAndDistanceAtOnceButThePointAtTheCurve)
{
    SettleOnNear();
    // Two seconds of smoothing would barely move height and distance in one step, so reaching 10
    // and 4 below shows that the cut does not wait for these times. It must also leave them set
    // for later frames.
    m_Root->SendMessage("CameraHeight", std::vector<float>{10, 2000});
    m_Root->SendMessage("CameraDistance", std::vector<float>{4, 2000});
    m_Root->SendMessage("CameraFollow", c_Far);
    // 100 away: the point covers the top speed's step, 50 x 0.02.
    ExpectNear(m_Follow->CurTargetPos(), {1, 0, 0});
    EXPECT_NEAR(View().Position().y, 1 + 10, 0.05f);
    EXPECT_NEAR(m_Follow->CurDistance(), 4, 0.01f);
    EXPECT_FLOAT_EQ(m_Follow->HeightSmoothLag(), 2.0f);
    EXPECT_FLOAT_EQ(m_Follow->DistanceSmoothLag(), 2.0f);
    EXPECT_EQ(m_Follow->GetTargetId(), c_Far);

    // Unlike the plain follow, this puts the point on the character without regard to the chase
    // speed.
    m_Root->SendMessage("CameraFollowImmediately", c_Far);
    ExpectNear(m_Follow->CurTargetPos(), {100, 0, 0});
    ExpectNear(m_Follow->GetCenterOffset(), {0, 1, 0});
}

TEST_F(FollowCameraTest, AFollowWithoutAColliderKeepsTheOffsetAndMakesNoCut)
{
    SettleOnNear();
    AddCharacter(3, {20, 0, 0}, false);
    const Engine::Vector3 before = View().Position();
    m_Root->SendMessage("CameraFollowImmediately", 3);
    // The target has changed but no cut was made, and no frame has run to move the view. The
    // offset of 1 checked next is the one taken from the near character's collider.
    ExpectNear(View().Position(), before);
    ExpectNear(m_Follow->GetCenterOffset(), {0, 1, 0});
    EXPECT_EQ(m_Follow->Target()->Name(), "Character3");
    // An id no object has changes nothing.
    m_Root->SendMessage("CameraFollow", 99);
    EXPECT_EQ(m_Follow->GetTargetId(), 3);
}

TEST_F(FollowCameraTest, LookatImmediatelyAtTheOriginLooksAtThePointRaisedByEightTenths)
{
    m_Root->SendMessage("CameraLookatImmediately", std::vector<float>{0, 0, 0});
    EXPECT_EQ(m_Follow->Target(), nullptr);
    ExpectNear(m_Follow->TargetPos(), {0, 0.8f, 0});
    ExpectNear(m_Follow->CurTargetPos(), {0, 0.8f, 0});
    Frames(100);
    // Behind the point by the distance, above it by the height, facing it.
    ExpectNear(View().Position(), {0, 6.8f, -7}, 1e-2f);
    const Engine::Vector3 forward = View().Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    EXPECT_GT(forward.z, 0.0f);
    EXPECT_LT(forward.y, 0.0f);
}

TEST_F(FollowCameraTest, YawHeightAndDistanceTakeTheirCountsAndTheBaseValues)
{
    struct Case {
        const char* Message;
        std::vector<float> Values;
        bool Taken;
    };
    // The values differ from the current yaw, distance of 7 and height of 6, so a yaw, distance or
    // height row taken by mistake would show as a change.
    const Case cases[] = {
        {"CameraYaw", {45}, false},
        {"CameraYaw", {45, 300, 1}, false},
        {"CameraYaw", {45, 300}, true},
        {"CameraDistance", {9}, false},
        {"CameraDistance", {9, 100, 1}, false},
        {"CameraHeight", {9}, false},
        {"CameraHeight", {9, 100, 1, 1}, false},
        {"CameraInit", {9, 4, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message + std::to_string(c.Values.size()));
        ClearLog();
        const float yaw = m_Follow->FixedYaw();
        const float distance = m_Follow->Distance();
        const float height = m_Follow->Height();
        m_Root->SendMessage(c.Message, c.Values);
        const bool changed =
            m_Follow->FixedYaw() != yaw || m_Follow->Distance() != distance || m_Follow->Height() != height;
        EXPECT_EQ(changed, c.Taken);
        EXPECT_EQ(CountWarnings(std::string("\"") + c.Message + "\""), c.Taken ? 0 : 1);
    }
    // Times arrive in milliseconds and are kept in seconds; a yaw message sets the time for the
    // normal turn and for the snap alike.
    EXPECT_FLOAT_EQ(m_Follow->AngularSmoothLag(), 0.3f);
    EXPECT_FLOAT_EQ(m_Follow->SnapSmoothLag(), 0.3f);

    m_Root->SendMessage("CameraInit", std::vector<float>{9, 4});
    // A height of -1 asks for the base height, here the 4 given by "CameraInit". An optional third
    // value sets the offset height; left out or negative, it gives 0.
    m_Root->SendMessage("CameraHeight", std::vector<float>{-1, 500});
    EXPECT_FLOAT_EQ(m_Follow->Height(), 4.0f);
    EXPECT_FLOAT_EQ(m_Follow->HeightSmoothLag(), 0.5f);
    EXPECT_FLOAT_EQ(m_Follow->OffsetHeight(), 0.0f);
    m_Root->SendMessage("CameraHeight", std::vector<float>{3, 100, 2});
    EXPECT_FLOAT_EQ(m_Follow->OffsetHeight(), 2.0f);
    m_Root->SendMessage("CameraHeight", std::vector<float>{3, 100, -1});
    EXPECT_FLOAT_EQ(m_Follow->OffsetHeight(), 0.0f);
    m_Root->SendMessage("CameraDistance", std::vector<float>{-1, 100});
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 9.0f);
    // Changes the current values only. The reset therefore returns to the base of 9 and 4, not to
    // the initial 7 and 6.
    m_Root->SendMessage("SetDistanceAndHeight", std::vector<float>{3, 2});
    m_Root->SendMessage("ResetDistanceAndHeight");
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 9.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 4.0f);
}

TEST_F(FollowCameraTest, AYawTargetAcrossZeroIsReachedTheShortWay)
{
    SettleOnNear();
    // One millisecond of smoothing brings the yaw to 350 well within the 20 frames.
    m_Root->SendMessage("CameraYaw", std::vector<float>{350, 1});
    Frames(20);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(ViewYaw(), 350.0f), 0.0f, 0.05f);
    m_Root->SendMessage("CameraYaw", std::vector<float>{10, 300});
    float previous = ViewYaw();
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        // The signed difference stays small when the yaw passes from 359 to 1. Each step must be
        // forward, since the short way is 20 degrees up, and below 5 degrees, so neither a turn
        // back nor a jump gets through.
        const float step = Engine::Mathf::DeltaAngle(previous, ViewYaw());
        EXPECT_GE(step, -1e-3f) << frame;
        EXPECT_LT(step, 5.0f) << frame;
        previous = ViewYaw();
    }
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(ViewYaw(), 10.0f), 0.0f, 0.05f);
}

TEST_F(FollowCameraTest, TheSnapEndsOnlyWhenBothAnglesInOneTurnDifferByLessThanThree)
{
    SettleOnNear();
    struct Case {
        float FixedYaw;
        float CameraYaw;
        bool StillSnapping;
    };
    // Both yaws are brought into one turn and subtracted without wrapping, so pairs on either side
    // of zero count as far apart. Taking the shortest angle here instead would change the first
    // row's result.
    const Case cases[] = {
        {359.0f, 1.0f, true},                           // 2 degrees apart, but 358 within one turn
        {359.0f, 357.5f, false},                        // 1.5
        {10.0f, 13.5f, true},                           // 3.5
        {10.0f, 12.9f, false},   {0.0f, 357.0f, true},  // exactly 3 away within one turn: 357
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.FixedYaw) + " / " + std::to_string(c.CameraYaw));
        // The 300 ms keep the turn small during the single frame below, so the gap set by hand is
        // still there when the snap is judged.
        m_Root->SendMessage("CameraYaw", std::vector<float>{c.FixedYaw, 300});
        m_Follow->Cut();
        ASSERT_TRUE(m_Follow->IsSnapping());
        View().SetEulerAngles({30, c.CameraYaw, 0});
        Frame();
        EXPECT_EQ(m_Follow->IsSnapping(), c.StillSnapping);
    }
}

TEST_F(FollowCameraTest, AShakePausesTheDriveACutStillMovesAndFollowingAtOnceEndsIt)
{
    SettleOnNear();
    m_Root->SendMessage("BeginShake");
    const Engine::Vector3 held = View().Position();
    m_NearOne->GetTransform().SetPosition({0, 0, 10});
    Frames(10);
    ExpectNear(View().Position(), held);
    // The shake stops only the drive of each frame; a cut moves the view itself and leaves the
    // shake on.
    m_Root->SendMessage("CameraLookat", std::vector<float>{0, 0, -20});
    EXPECT_NE(View().Position().z, held.z);
    EXPECT_TRUE(m_Follow->IsShaking());
    // Following is switched off first, so that the next message has to bring back both: end the
    // shake and enable following.
    m_Root->SendMessage("SetFollowEnable", false);
    m_Root->SendMessage("CameraFollowImmediately", c_Near);
    EXPECT_FALSE(m_Follow->IsShaking());
    EXPECT_TRUE(m_Follow->IsFollowEnable());
    Frames(100);
    // The character stands at z = 10, so the camera ends 7 behind it at z = 3, with height 1 + 6 =
    // 7.
    ExpectNear(View().Position(), {0, 7, 3}, 1e-2f);
    m_Root->SendMessage("EndShake");
    EXPECT_FALSE(m_Follow->IsShaking());
}

TEST_F(FollowCameraTest, NoDriveBeforeALoginNorInAFrameOfNoTime)
{
    SettleOnNear();
    const Engine::Vector3 held = View().Position();
    m_NearOne->GetTransform().SetPosition({0, 0, 10});
    LobbyClient::Instance().Reset();
    Frames(10);
    ExpectNear(View().Position(), held);

    // With a role logged in again, the zero frame time is the only thing left that can hold the
    // camera.
    LogIn();
    Frames(3, 0.0f);
    ExpectNear(View().Position(), held);
    // Not even a cut moves it in a frame of no time.
    Send("CameraLookat", Floats({0, 0, -20}));
    Frame(0.0f);
    ExpectNear(View().Position(), held);
    Frame();
    EXPECT_NE(View().Position().z, held.z);
}

TEST_F(FollowCameraTest, ASecondScriptedMoveStartsFromNoProgress)
{
    SettleOnNear();
    // A skill holds the camera while it moves it.
    m_Root->SendMessage("BeginShake");
    const Engine::Vector3 start = View().Position();
    const Engine::Quaternion end = Engine::Quaternion::Euler(20, 45, 0);
    // The routine runs its first step as it starts, before any frame. A step uses the current
    // factor and then raises it by 0.25, so the point is still at the start while the factor
    // already reads 0.25.
    Engine::RoutineHandle first = m_Follow->StartRoutine(m_Follow->MoveCamera({10, 0, 0}, {0, 0, 2}, 0.25f, end));
    // The first step looks at the start, raised by 0.8.
    ExpectNear(m_Follow->CurTargetPos(), start + Engine::Vector3(0, 0.8f, 0));
    EXPECT_FLOAT_EQ(m_Follow->MoveFactor(), 0.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(m_Follow->MoveFactor(), 0.75f);
    // Stopping at 0.75 leaves a part-way factor behind, which the second move must not carry on
    // from.
    m_Follow->StopRoutine(first);

    const Engine::Vector3 restart = View().Position();
    // Starts from where the first move was stopped, so the path runs from there to (10, 0, 0) +
    // (0, 0, 2).
    Engine::RoutineHandle second = m_Follow->StartRoutine(m_Follow->MoveCamera({10, 0, 0}, {0, 0, 2}, 0.25f, end));
    EXPECT_FLOAT_EQ(m_Follow->MoveFactor(), 0.25f);
    ExpectNear(m_Follow->CurTargetPos(), restart + Engine::Vector3(0, 0.8f, 0));
    Frames(3);
    // At a factor of 0.75 it looks at three quarters of the way to (10, 0, 2).
    ExpectNear(m_Follow->CurTargetPos(),
               restart + (Engine::Vector3(10, 0, 2) - restart) * 0.75f + Engine::Vector3(0, 0.8f, 0));
    Frames(3);
    // Three more frames are enough to use the factor of 1, end the routine and leave the view at
    // the requested rotation.
    EXPECT_FALSE(m_Follow->IsRoutineRunning(second));
    EXPECT_LT(Engine::Quaternion::Angle(View().LocalRotation(), end), 0.01f);
}

TEST_F(FollowCameraTest, AfterASceneLoadWithALookAtPointTheCameraTurnsToYawZeroAtOnce)
{
    SettleOnNear();
    m_Root->SendMessage("CameraYaw", std::vector<float>{90, 1});
    Frames(20);
    ASSERT_NEAR(ViewYaw(), 90.0f, 0.1f);
    m_Follow->LookAtSceneStart({5, 0, 5});
    EXPECT_EQ(m_Follow->Target(), nullptr);
    EXPECT_FLOAT_EQ(m_Follow->FixedYaw(), 0.0f);
    // One millisecond for both times makes the turn from 90 degrees to 0 finish within the two
    // frames below.
    EXPECT_FLOAT_EQ(m_Follow->AngularSmoothLag(), 0.001f);
    EXPECT_FLOAT_EQ(m_Follow->SnapSmoothLag(), 0.001f);
    Frames(2);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(ViewYaw(), 0.0f), 0.0f, 0.5f);
    // The short snap time lasts only until the next yaw message, which sets its own.
    m_Root->SendMessage("CameraYaw", std::vector<float>{30, 300});
    EXPECT_FLOAT_EQ(m_Follow->SnapSmoothLag(), 0.3f);
}

}

namespace {

TEST_F(FollowCameraTest, DelayedCallsReachTheNamedOperations)
{
    SettleOnNear();
    m_Root->SendMessage("SetDistanceAndHeight", std::vector<float>{3, 2});
    // A delay of 0.1 s is five frames of 0.02 s. After three frames the distance is still 3; after
    // seven both calls are done, with slack for rounding in the summed time.
    ASSERT_TRUE(m_Follow->InvokeLater("ResetDistanceAndHeight", 0.1f));
    ASSERT_TRUE(m_Follow->InvokeLater("Cut", 0.1f));
    Frames(3);
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 3.0f);
    Frames(4);
    // No "CameraInit" was sent here, so the reset returns to the initial 7 and 6.
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 7.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 6.0f);
    EXPECT_FALSE(m_Follow->IsAnyInvokePending());
    EXPECT_TRUE(Warnings().empty());
}

}
