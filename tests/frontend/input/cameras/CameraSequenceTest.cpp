// A camera sequence as the world and the room send it, queued through the
// bridge: the camera row's distance, height and base values, a follow at
// once of the player's view, the player running for 120 frames, a yaw with
// a smooth time, then a cut to another character; the camera's pose at
// chosen frames.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraFixture.h"
#include "Platform/Engine/Math/Mathf.h"
#include "frontend/input/cameras/CameraDamp.h"

using namespace CameraTests;

namespace {

class CameraSequenceTest : public CameraFixture { };

TEST_F(CameraSequenceTest, ThePoseFollowsTheQueuedMessagesFrameByFrame)
{
    // The camera row of the player's mecha: distance 9, height 5, 500 ms.
    constexpr float c_Distance = 9.0f;
    constexpr float c_Height = 5.0f;
    constexpr float c_RunSpeed = 3.0f;
    constexpr int c_Player = 1;
    constexpr int c_Other = 2;
    Engine::GameObject* player = AddCharacter(c_Player, {0, 0, 0});
    AddCharacter(c_Other, {30, 0, 10});

    Send("CameraDistance", Floats({c_Distance, 500}));
    Send("CameraHeight", Floats({c_Height, 500}));
    Send("CameraInit", Floats({c_Distance, c_Height}));
    Send("CameraFollowImmediately", c_Player);
    Frame();
    ASSERT_TRUE(Warnings().empty());

    // Where the camera stands behind a centre at a yaw: the collider's
    // centre is 1 above the feet.
    auto pose = [&](const Engine::Vector3& feet, float yaw) {
        const float r = yaw * Engine::Mathf::Deg2Rad;
        return Engine::Vector3(feet.x - c_Distance * std::sin(r), feet.y + 1 + c_Height,
                               feet.z - c_Distance * std::cos(r));
    };
    struct Check {
        int Frame;
        bool YawFromReference;
    };
    const std::vector<Check> checks{{0, false}, {30, false}, {59, false}, {61, true}, {80, true}, {119, true}};

    ExpectNear(View().Position(), pose({0, 0, 0}, 0), 0.02f);
    float referenceYaw = 0;
    float referenceVelocity = 0;
    std::size_t next = 1;
    for (int frame = 1; frame <= 120; ++frame) {
        if (frame == 60)
            Send("CameraYaw", Floats({90, 500}));
        if (frame == 120)
            Send("CameraFollow", c_Other);
        else
            player->GetTransform().SetPosition({c_RunSpeed * c_Dt * frame, 0, 0});
        Frame();
        if (frame > 60)
            referenceYaw = CameraDamp::DampAngle(referenceYaw, 90, referenceVelocity, 0.5f, 6.5535e8f, c_Dt);
        if (next < checks.size() && checks[next].Frame == frame) {
            SCOPED_TRACE(frame);
            const Engine::Vector3 feet = player->GetTransform().Position();
            // The point keeps up with a run slower than the lowest chase speed.
            ExpectNear(m_Follow->CurTargetPos(), feet);
            EXPECT_NEAR(Engine::Mathf::DeltaAngle(ViewYaw(), referenceYaw), 0, 0.05f);
            ExpectNear(View().Position(), pose(feet, referenceYaw), 0.02f);
            ++next;
        }
    }
    // The cut: height and distance hold, the point sets off at the curve's
    // speed for the 25 units to the other character.
    const Engine::Vector3 from{c_RunSpeed * c_Dt * 119, 0, 0};
    const Engine::Vector3 to{30, 0, 10};
    const float moved = Engine::Vector3::Distance(from, m_Follow->CurTargetPos());
    EXPECT_NEAR(moved, m_Follow->GetCurSpeed(Engine::Vector3::Distance(from, to)) * c_Dt, 1e-3f);
    Frames(100);
    ExpectNear(m_Follow->CurTargetPos(), to);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(ViewYaw(), 90), 0, 0.05f);
    ExpectNear(View().Position(), pose(to, 90), 0.02f);
    EXPECT_TRUE(Warnings().empty());
}

}
