// The follow camera on the camera root: its messages by name, and its own
// positioning behind its target, suspended while a skill holds the camera.

#include <gtest/gtest.h>

#include "CameraFixture.h"

using namespace CameraTests;

namespace {

// Adds a configured follow camera and one character to the shared camera fixture. Tests steer the
// camera through messages sent to the root object, then read the result from the follow component
// or from the view's transform.
class MainCameraTest : public CameraFixture {
protected:
    // A battle's follow camera: distance 10, height 8, and a chase curve
    // from 2 units a second at 0.5 to 30 at 10.
    static constexpr MainCameraSettings c_Settings{.Distance = 10.0f,
                                                   .Height = 8.0f,
                                                   .MaxSpeedDistance = 10.0f,
                                                   .MinSpeedDistance = 0.5f,
                                                   .MaxSpeed = 30.0f,
                                                   .MinSpeed = 2.0f,
                                                   .Power = 2};
    static constexpr int c_HeroId = 7;

    void SetUp() override
    {
        // The base fixture has to run first, since m_Follow and the scene the character joins come
        // from it.
        CameraFixture::SetUp();
        m_Follow->Configure(c_Settings);
        // Its collider's centre stands 1 above its feet.
        m_Target = AddCharacter(c_HeroId, {0, 0, 0});
    }
    Engine::Vector3 CameraPosition() const { return View().Position(); }
    Engine::GameObject* m_Target = nullptr;
};

TEST_F(MainCameraTest, FollowSpeedTextNeedsFiveNumbersAndResetGivesTheConfiguredCurveBack)
{
    struct Case {
        const char* Text;
        float MaxDistance;
        int Power;
    };
    // The first number becomes the maximum speed distance and the last the power. A bad text is
    // refused as a whole: in "12|x|40|3|3" the 12 is readable, yet the distance stays at 10.
    const Case cases[] = {
        {"12|1.5|40|3|3", 12.0f, 3},
        {"12|1.5|40|3", 10.0f, 2},
        {"12|x|40|3|3", 10.0f, 2},
        {"", 10.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        m_Root->SendMessage("ResetFollowSpeed");
        m_Root->SendMessage("SetFollowSpeedByStr", std::string(c.Text));
        EXPECT_FLOAT_EQ(m_Follow->MaxSpeedDistance(), c.MaxDistance);
        EXPECT_EQ(m_Follow->Power(), c.Power);
        m_Root->SendMessage("ResetFollowSpeed");
        EXPECT_FLOAT_EQ(m_Follow->MaxSpeedDistance(), 10.0f);
        EXPECT_EQ(m_Follow->Power(), 2);
    }
}

TEST_F(MainCameraTest, DistanceAndHeightTakeExactlyTwoValues)
{
    // Three values are not cut down to the first two; the message changes nothing.
    m_Root->SendMessage("SetDistanceAndHeight", std::vector<float>{6.0f, 3.0f, 1.0f});
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 10.0f);
    m_Root->SendMessage("SetDistanceAndHeight", std::vector<float>{6.0f, 3.0f});
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 6.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 3.0f);
    m_Root->SendMessage("ResetDistanceAndHeight");
    // The second reset shows that resetting restores the configured values, rather than swapping
    // them with the current ones.
    m_Root->SendMessage("ResetDistanceAndHeight");
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 10.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 8.0f);
}

TEST_F(MainCameraTest, ItCatchesUpWithItsTargetUnlessShakingOrSwitchedOff)
{
    // The target's centre is then at (0, 1, 20). Taking 10 off z and adding 8 to y gives the
    // resting place (0, 9, 10).
    m_Target->GetTransform().SetPosition({0, 0, 20});
    m_Root->SendMessage("CameraFollow", c_HeroId);
    // Behind the collider's centre (1 up) by the distance, the height above it.
    const Engine::Vector3 desired{0, 9, 10};
    // The chase slows down as the gap closes, so it gets 200 frames to settle within the
    // tolerance.
    for (int i = 0; i < 200; ++i)
        Frame();
    ExpectNear(CameraPosition(), desired, 1e-2f);

    m_Root->SendMessage("BeginShake");
    m_Target->GetTransform().SetPosition({0, 0, 40});
    for (int i = 0; i < 20; ++i)
        Frame();
    ExpectNear(CameraPosition(), desired, 1e-2f);
    // One positioning step at once, even while shaking.
    m_Root->SendMessage("Apply");
    // A single step covers only part of the way to the new resting place at z = 30, so just the
    // direction of the movement is checked.
    EXPECT_GT(CameraPosition().z, desired.z);
    // The shake has to end here, or it could be what holds the camera still in the next part.
    m_Root->SendMessage("EndShake");

    m_Root->SendMessage("SetFollowEnable", false);
    // Taken after Apply has moved the camera. The target is still well ahead, so a camera that
    // went on following would drift away from this point.
    const Engine::Vector3 held = CameraPosition();
    for (int i = 0; i < 20; ++i)
        Frame();
    ExpectNear(CameraPosition(), held);
}

TEST_F(MainCameraTest, LookAtTargetTurnsTheCameraToTheTargetsCentre)
{
    m_Target->GetTransform().SetPosition({0, 0, 10});
    m_Root->SendMessage("CameraFollow", c_HeroId);
    // The camera stands at the height of the collider's centre, 1 above the ground, so a look at
    // the centre is level. A look at the feet would tip forward downwards.
    View().SetPosition({0, 1, 0});
    m_Root->SendMessage("LookAtTarget");
    ExpectNear(View().Forward(), {0, 0, 1});
}

}
