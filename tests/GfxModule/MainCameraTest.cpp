// The follow camera on the camera root: its messages by name, and its own
// positioning behind its target, suspended while a skill holds the camera.

#include <gtest/gtest.h>

#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

// The tests drive the follow camera mostly through SendMessage on the camera root, so the message
// names and argument types are checked along with the behaviour.
class MainCameraTest : public CameraMoveFixture {
protected:
    void SetUp() override
    {
        CameraMoveFixture::SetUp();
        m_Target = Engine::CreateGameObject("Hero");
        m_Follow->SetTarget(m_Target);
    }
    Engine::GameObject* m_Target = nullptr;
};

TEST_F(MainCameraTest, FollowSpeedTextNeedsFiveNumbersAndResetGivesTheConfiguredCurveBack)
{
    struct Case {
        const char* Text;
        float MaxDistance;
        int Power;
    };
    // The text is taken whole or not at all. In the third case the leading 12 is valid, yet the
    // "x" after it leaves the maximum distance at its configured 10.
    const Case cases[] = {
        {"12|1.5|40|3|3", 12.0f, 3},
        {"12|1.5|40|3", 10.0f, 2},
        {"12|x|40|3|3", 10.0f, 2},
        {"", 10.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        m_Follow->ResetFollowSpeed();
        m_CameraRoot->SendMessage("SetFollowSpeedByStr", std::string(c.Text));
        EXPECT_FLOAT_EQ(m_Follow->MaxDistance(), c.MaxDistance);
        EXPECT_EQ(m_Follow->Power(), c.Power);
        m_CameraRoot->SendMessage("ResetFollowSpeed");
        EXPECT_FLOAT_EQ(m_Follow->MaxDistance(), 10.0f);
        EXPECT_EQ(m_Follow->Power(), 2);
    }
}

TEST_F(MainCameraTest, DistanceAndHeightTakeExactlyTwoValues)
{
    m_CameraRoot->SendMessage("SetDistanceAndHeight", std::vector<float>{6.0f, 3.0f, 1.0f});
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 10.0f);
    m_CameraRoot->SendMessage("SetDistanceAndHeight", std::vector<float>{6.0f, 3.0f});
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 6.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 3.0f);
    m_CameraRoot->SendMessage("ResetDistanceAndHeight");
    // A second reset must give the same values, which shows that the first did not use up the
    // configured ones.
    m_CameraRoot->SendMessage("ResetDistanceAndHeight");
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 10.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 8.0f);
}

TEST_F(MainCameraTest, ItCatchesUpWithItsTargetUnlessShakingOrSwitchedOff)
{
    m_Target->GetTransform().SetPosition({0, 0, 20});
    const Engine::Vector3 desired = m_Follow->DesiredPosition();
    // The camera belongs 10 behind the target, 20 - 10 = 10, and 8 above its centre, which lies 1
    // above its position: 8 + 1 = 9.
    ExpectNear(desired, {0, 9, 10});
    for (int i = 0; i < 200; ++i)
        Frame();
    ExpectNear(CameraPosition(), desired, 1e-2f);

    m_CameraRoot->SendMessage("BeginShake");
    m_Target->GetTransform().SetPosition({0, 0, 40});
    for (int i = 0; i < 20; ++i)
        Frame();
    ExpectNear(CameraPosition(), desired, 1e-2f);
    // One positioning step at once, even while shaking.
    m_CameraRoot->SendMessage("Apply");
    // The target's move to z = 40 puts the goal at 30. One step need not arrive there, so the
    // check asks only for progress beyond 10.
    EXPECT_GT(CameraPosition().z, desired.z);
    m_CameraRoot->SendMessage("EndShake");

    m_CameraRoot->SendMessage("SetFollowEnable", false);
    const Engine::Vector3 held = CameraPosition();
    for (int i = 0; i < 20; ++i)
        Frame();
    // The target is still at z = 40, so a camera that went on following would have reason to move.
    ExpectNear(CameraPosition(), held);
}

TEST_F(MainCameraTest, LookAtTargetTurnsTheCameraToTheTargetsCentre)
{
    m_Target->GetTransform().SetPosition({0, 0, 10});
    // Placed at the height of the target's centre, the camera must end up looking level; aiming at
    // the target's feet would tilt it down.
    m_MainCamera->GetTransform().SetPosition({0, 1, 0});
    m_CameraRoot->SendMessage("LookAtTarget");
    ExpectNear(m_MainCamera->GetTransform().Forward(), {0, 0, 1});
}

}
